/*
 * Moves and draws the rain, snow and lightning in screen space. screen_weather_draw first sets the
 * flash level, then turns the camera's yaw change into a sideways shift and passes it to the rain
 * and snow steps. Both work on the same particle arrays in g_sky_fx, which are scattered once
 * before first use. The wind advances only while rain is drawn, and sets the rain's amount, slant
 * and fall speed. Bolts are rebuilt each frame from a stored seed, so one strike keeps its shape.
 */
#include "game/screen_weather.h"
#include "render/lowbias.h"

#include <cmath>
#include <cstring>

#include "game/angles.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "models/rng.h"
#include "render/canvas.h"
#include "world/clamp.h"

// Four runs of 110 floats, then four single words from 440 on. Both timers start at zero, so the
// first wind step picks new targets at once.
float g_sky_fx[SKY_FX_WORDS];
uint8_t g_sky_fx_ready;
float g_sky_fx_yaw;
float g_wind[4] = {0.3f, 1.0f, 0.3f, 1.0f};

constexpr int PX = 0, PY = SKY_FX_PARTICLES, PSPEED = 2 * SKY_FX_PARTICLES, PSIZE = 3 * SKY_FX_PARTICLES;
constexpr uint16_t BOLT_COLOUR = 0xF79F;

// Each call advances g_weather_rng, so adding or dropping a draw changes all the values after it.
static float weather_u() { return rng_unit_of(xorshift32(g_weather_rng)); }

// Channels must already be within 0 to 255; a larger one would spill into its neighbour's bits.
static uint16_t rgb565(int r, int g, int b) {
    return (uint16_t)(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}


// Depends on x alone and leaves g_weather_rng untouched; the result is at least 0 and below 1.
static float bolt_unit(uint32_t x) { return (float)(lowbias32(x) & 0xFFFFu) / 65536.0f; }

// Plots at (trunc fx, trunc fy) when that lies in the image; NaN never does.
static void overlay_plot(float fx, float fy, uint16_t colour) {
    const int w = g_canvas_w;
    // Tested as floats first, because casting a NaN or a huge value to int is undefined. Values
    // between -1 and 0 truncate to 0 and are kept.
    if (!(fx > -1.0f && fx < (float)w && fy > -1.0f && fy < (float)CANVAS_H)) return;
    const int ix = (int)fx, iy = (int)fy;
    if (ix < 0 || ix >= w || iy < 0 || iy >= CANVAS_H) return;
    g_overlay[iy * w + ix] = colour;
}

void overlay_line(float x0, float y0, float x1, float y1, uint16_t colour) {
    if (!g_overlay || g_canvas_w <= 0) return;
    const float dx = x1 - x0, dy = y1 - y0;
    float m = fmaxf(fabsf(dx), fabsf(dy));
    // Bounds the loop and also catches NaN; a longer line is drawn with gaps.
    if (!(m < 800.0f)) m = 800.0f;
    const int n = (int)m;
    for (int k = 0; k <= n; k++) {
        const float t = n > 0 ? (float)k / (float)n : 0.0f;
        overlay_plot(x0 + dx * t + 0.5f, y0 + dy * t + 0.5f, colour);
    }
}

// Keeps a streak's x within [-10, W + 10]; a big camera turn can carry it
// several widths at once.
static float rain_x_wrap(float x, float w) {
    // With w = 320 the span is 340: x = -15 becomes 325. x = 700 first becomes 360, still outside,
    // and fmodf then brings it to 20.
    const float span = w + 20.0f;
    if (x < -10.0f) x += span;
    else if (x > w + 10.0f) x -= span;
    if (!(x >= -10.0f && x <= w + 10.0f)) {
        float r = fmodf(x + 10.0f, span);
        if (r < 0.0f) r += span;
        x = r - 10.0f;
        if (!(x >= -10.0f && x <= w + 10.0f)) x = 0.0f;   // NaN or infinity
    }
    return x;
}

// Speed factors fall in 0.6 to 1.4 and sizes in 0.45 to 1.15. Later respawns leave the speed
// factor as it is set here.
static void sky_fx_scatter(float w) {
    for (int i = 0; i < SKY_FX_PARTICLES; i++) {
        float u = weather_u();
        g_sky_fx[PX + i] = u * w;
        u = weather_u();
        g_sky_fx[PY + i] = u * (float)CANVAS_H;
        u = weather_u();
        g_sky_fx[PSPEED + i] = 0.6f + 0.8f * u;
        u = weather_u();
        g_sky_fx[PSIZE + i] = 0.45f + 0.7f * u;
    }
    g_sky_fx_ready = 1;
}

static void wind_step(float dt) {
    g_sky_fx[SKY_FX_WIND_TIMER] -= dt;
    if (g_sky_fx[SKY_FX_WIND_TIMER] <= 0.0f) {
        // All three are drawn before the choice, so every change of wind uses up the same number
        // of random values.
        const float u0 = weather_u();
        const float u1 = weather_u();
        const float u2 = weather_u();
        float target, next;
        // A strong gust is always followed by a lull of 0.1 to 0.4. Otherwise u0 picks the band:
        // u0 = 0.2 with u1 = 0.5 gives a target of 0.6, held for 3 to 9 seconds.
        if (g_wind[2] > 0.85f) {
            target = 0.1f + 0.3f * u1;
            next = 4.0f + 6.0f * u2;
        } else if (u0 < 0.1f) {
            target = 0.9f + 0.1f * u1;
            next = 1.5f + 3.0f * u2;
        } else if (u0 < 0.35f) {
            target = 0.45f + 0.3f * u1;
            next = 3.0f + 6.0f * u2;
        } else if (u0 < 0.5f) {
            target = 0.04f + 0.1f * u1;
            next = 3.0f + 8.0f * u2;
        } else {
            target = 0.14f + 0.3f * u1;
            next = 4.0f + 8.0f * u2;
        }
        g_wind[2] = target;
        g_sky_fx[SKY_FX_WIND_TIMER] = next;
    }
    // The wind rises twice as fast as it drops. The cap at 1 stops a long frame from overshooting
    // the target.
    const float rate = g_wind[2] > g_wind[0] ? 0.9f : 0.45f;
    g_wind[0] += (g_wind[2] - g_wind[0]) * fminf(dt * rate, 1.0f);

    g_sky_fx[SKY_FX_RAIN_TIMER] -= dt;
    if (g_sky_fx[SKY_FX_RAIN_TIMER] <= 0.0f) {
        // Steady targets end at 1.15 and bursts begin at 1.4, so 1.2 tells them apart: a burst is
        // always followed by a steady spell, and a steady spell by another seven times in ten.
        bool steady = g_wind[3] > 1.2f;
        if (!steady) steady = weather_u() < 0.7f;
        const float u1 = weather_u();
        const float u2 = weather_u();
        if (steady) {
            g_wind[3] = 0.8f + 0.35f * u1;
            g_sky_fx[SKY_FX_RAIN_TIMER] = 2.0f + 5.0f * u2;
        } else {
            g_wind[3] = 1.4f + 0.8f * u1;
            g_sky_fx[SKY_FX_RAIN_TIMER] = 0.5f + 1.5f * u2;
        }
    }
    g_wind[1] += (g_wind[3] - g_wind[1]) * fminf(2.5f * dt, 1.0f);
}

// Starts from the fog colour so that drops suit the scene, pulls it 55% towards a pale tint, then
// up to 70% towards a cyan one as night falls. The four shades run from dark to bright.
static void drop_shades(uint16_t out[4]) {
    float c[3] = {(float)((g_fog_rgb >> 16) & 255), (float)((g_fog_rgb >> 8) & 255), (float)(g_fog_rgb & 255)};
    static const float TOWARD_DAY[3] = {236.0f, 244.0f, 255.0f};
    static const float TOWARD_NIGHT[3] = {120.0f, 230.0f, 255.0f};
    static const float SHADES[4] = {0.5f, 0.72f, 0.94f, 1.16f};
    const float night = clampf(g_night, 0.0f, 1.0f);
    for (int k = 0; k < 3; k++) {
        c[k] += (TOWARD_DAY[k] - c[k]) * 0.55f;
        c[k] += (TOWARD_NIGHT[k] - c[k]) * 0.7f * night;
    }
    for (int s = 0; s < 4; s++) {
        int ch[3];
        for (int k = 0; k < 3; k++) {
            const float v = c[k] * SHADES[s];
            ch[k] = v >= 255.0f ? 255 : (v > 0.0f ? (int)v : 0);
        }
        out[s] = rgb565(ch[0], ch[1], ch[2]);
    }
}

static void rain_draw(float dt, float r, float speed, float shift, float w) {
    wind_step(dt);
    uint16_t shades[4];
    drop_shades(shades);
    const float t = g_game_time;
    const float w0 = g_wind[0], w1 = g_wind[1];
    // The sines vary the count between 76% and 100%. With r = 1 and wind 0.3 it is at most 23
    // streaks.
    float count = fminf(0.7f * r, 1.0f) * 110.0f * w0 * (0.88f + 0.12f * sinf(2.3f * t) * sinf(0.71f * t));
    const int n = count > 0.0f ? (count < (float)SKY_FX_PARTICLES ? (int)count : SKY_FX_PARTICLES) : 0;
    const float len = (0.12f * speed + 5.0f) * (0.25f * w1 + 0.8f);
    const float lean = (r + 1.2f) * w1;
    // Streaks past n are neither moved nor drawn; they wait where they are until the count grows.
    for (int i = 0; i < n; i++) {
        float &x = g_sky_fx[PX + i];
        float &y = g_sky_fx[PY + i];
        const float spd = g_sky_fx[PSPEED + i];
        float &size = g_sky_fx[PSIZE + i];
        y += w1 * dt * 260.0f * spd;
        x += lean * dt * 30.0f - shift;
        // The streak trails upwards from y, so y may pass the bottom by len before it restarts
        // above the top. The negated test also restarts a NaN.
        if (!(y <= len + 240.0f)) {
            float u = weather_u();
            y = -20.0f * u;
            u = weather_u();
            x = (w + 40.0f) * u - 20.0f;
            u = weather_u();
            size = 0.45f + 0.7f * u;
        }
        x = rain_x_wrap(x, w);
        // Maps sizes 0.45 to 1.15 onto 0 to 3.99, hence shades 0 to 3; larger drops are brighter.
        const float sf = (size - 0.45f) * 5.7f;
        const int shade = sf >= 3.0f ? 3 : (sf > 0.0f ? (int)sf : 0);
        overlay_line(x, y, x - 0.25f * len * lean, y - spd * len, shades[shade]);
    }
}

static void snow_draw(float dt, float amount, float speed, float shift, float w) {
    // The added 0.45 keeps flakes visible without light: red and green are then 112.
    const float b = fminf((g_light_rgb[0] + g_light_rgb[1] + g_light_rgb[2]) / 3.0f + 0.45f, 1.0f);
    const float cr = 250.0f * b, cb = 255.0f * b;
    const int rg = cr >= 255.0f ? 255 : (cr > 0.0f ? (int)cr : 0);
    const int bb = cb >= 255.0f ? 255 : (cb > 0.0f ? (int)cb : 0);
    const uint16_t colour = rgb565(rg, rg, bb);
    const float t = g_game_time;
    const float fn = 110.0f * amount;
    const int n = fn > 0.0f ? (fn < (float)SKY_FX_PARTICLES ? (int)fn : SKY_FX_PARTICLES) : 0;
    const int wi = g_canvas_w;
    for (int i = 0; i < n; i++) {
        float &x = g_sky_fx[PX + i];
        float &y = g_sky_fx[PY + i];
        const float spd = g_sky_fx[PSPEED + i];
        y += dt * 0.6f * speed + (22.0f * spd + 28.0f) * dt;
        // The index in the phase keeps the flakes from swaying in step.
        x += -shift + dt * 14.0f * sinf((float)i + 1.7f * t);
        if (!(y <= (float)CANVAS_H)) {
            y = -2.0f;
            const float u = weather_u();
            x = u * w;
            continue;
        }
        x = fmodf(x, w);
        if (x < 0.0f) x += w;
        // Adding w to a tiny negative x can round to w itself, which is outside the image.
        if (!(x >= 0.0f && x < w)) x = 0.0f;
        if (!(x > -1.0f && x < w && y > -1.0f && y < (float)CANVAS_H)) continue;
        const int ix = (int)x, iy = (int)y;
        // The fastest flakes are drawn as 2 x 2 blocks where they fit, so they look nearer.
        if (spd > 1.1f && iy < CANVAS_H - 1 && ix + 1 < wi) {
            overlay_plot((float)ix, (float)iy, colour);
            overlay_plot((float)(ix + 1), (float)iy, colour);
            overlay_plot((float)ix, (float)(iy + 1), colour);
            overlay_plot((float)(ix + 1), (float)(iy + 1), colour);
        } else {
            overlay_plot(x, y, colour);
        }
    }
}

static void bolt_draw(float w) {
    uint32_t seed;
    // The word holds the seed's raw bits; reading it as a float value would change the number.
    memcpy(&seed, &g_sky_fx[SKY_FX_BOLT_SEED], sizeof seed);
    // The caller draws only above 0.6, so a last level at or below that marks a new strike. The
    // forced low bit keeps the seed from being 0, which means none yet.
    if (g_sky_fx[SKY_FX_LAST_FLASH] <= 0.6f || seed == 0) {
        const float ms = truncf(g_game_time * 1000.0f);
        const uint32_t m = ms >= 0.0f && ms < 4.0e9f ? (uint32_t)ms : 0u;
        seed = lowbias32(m) | 1u;
        memcpy(&g_sky_fx[SKY_FX_BOLT_SEED], &seed, sizeof seed);
    }
    float x = 30.0f + (w - 60.0f) * bolt_unit(seed);
    float y = 0.0f;
    // Each piece drops 8 to 16 pixels and strays up to 13 sideways, so a bolt ends 56 to 112
    // pixels down.
    for (uint32_t i = 0; i < 7; i++) {
        const float ny = y + 8.0f + 8.0f * bolt_unit(seed + 17u * i);
        const float nx = x + (bolt_unit(seed + 31u * i) - 0.5f) * 26.0f;
        overlay_line(x, y, nx, ny, BOLT_COLOUR);
        overlay_line(x + 1.0f, y, nx + 1.0f, ny, BOLT_COLOUR);
        x = nx;
        y = ny;
    }
}

void hit_flash_level() {
    // Leaves g_flash alone when there is no hit. The cap keeps the product within int32; a hit
    // flash of 0.5 gives 7.
    if (g_hit_flash > 0.0f) g_flash = (int32_t)(fminf(g_hit_flash, 1.0e6f) * 14.0f);
}

void screen_weather_draw(float dt) {
    // Comes before the early return, so the flash level is set even without an overlay.
    hit_flash_level();
    if (!g_overlay || g_canvas_w <= 0) return;
    const float w = (float)g_canvas_w;
    const float cam_yaw = atan2f(g_cam_rot[6], g_cam_rot[8]);
    // Wrapped, so that crossing the half-turn counts as a small turn and not almost a full one.
    const float dyaw = angle_wrap(cam_yaw - g_sky_fx_yaw);
    g_sky_fx_yaw = cam_yaw;
    // Everything shifts against the camera's turn, so the particles stay
    // fixed to the world's directions.
    float shift = dyaw * g_focal;
    if (!std::isfinite(shift)) shift = 0.0f;
    if (!g_sky_fx_ready) sky_fx_scatter(w);

    const float speed = sqrtf(g_car_vel[0] * g_car_vel[0] + g_car_vel[1] * g_car_vel[1] + g_car_vel[2] * g_car_vel[2]);
    const float rain = g_weather_params[4], snow = g_weather_params[5];
    if (rain > 0.05f) rain_draw(dt, rain, speed, shift, w);
    if (snow > 0.05f) snow_draw(dt, snow, speed, shift, w);
    if (g_lightning > 0.6f) bolt_draw(w);
    // Remembered every frame, so that each new strike draws a new bolt.
    g_sky_fx[SKY_FX_LAST_FLASH] = g_lightning;
}
