// The frame set-up of the scene (sky palette, fog, light colour and
// direction, ring count) and the fixed order of the drawing stages.
#include "render/scene.h"

#include "game/game_state.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/scene_stages.h"
#include "world/biome.h"
#include "world/clamp.h"

#include <cmath>

namespace {

// Both arguments are 0xRRGGBB, so sh is 16 for red, 8 for green and 0 for blue.
inline int channel(uint32_t c, int sh) { return (int)((c >> sh) & 255u); }

// Each channel trunc(a + (b − a)·t); the top byte 0.
uint32_t colour_move(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0;
    for (int sh = 16; sh >= 0; sh -= 8) {
        int ca = channel(a, sh), cb = channel(b, sh);
        // The difference is taken in signed ints so that a falling channel works too: 200 toward
        // 100 at t = 0.25 gives 175.
        int v = (int)((float)ca + (float)(cb - ca) * t);
        out |= (uint32_t)(v & 255) << sh;
    }
    return out;
}

SkyPalette palette_lerp(const SkyPalette &a, const SkyPalette &b, float t) {
    return {colour_move(a.horizon, b.horizon, t), colour_move(a.mid, b.mid, t), colour_move(a.zenith, b.zenith, t),
            colour_move(a.light, b.light, t)};
}

// A grey of the same brightness as c: Y = (b + 6g + 3r) / 10.
uint32_t overcast_grey(uint32_t c) {
    // Integer weights over 10. The result is darker than c and slightly blue, not neutral: white
    // has Y = 255 and comes out as 219, 224, 242.
    int y = (channel(c, 0) + 6 * channel(c, 8) + 3 * channel(c, 16)) / 10;
    return (uint32_t)(86 * y / 100) << 16 | (uint32_t)(88 * y / 100) << 8 | (uint32_t)(95 * y / 100);
}

inline int min255(int v) { return v > 255 ? 255 : v; }

// Pulls a stored setting into 0..count − 1 so that it can index a table directly; count must be at
// least 1.
int setting_row(int index, int count) {
    int v = g_settings[index];
    return v < 0 ? 0 : (v >= count ? count - 1 : v);
}

float draw_factor() { return DRAW_DISTANCE_FACTORS[setting_row(SETTING_DRAW_DISTANCE, 4)]; }

// The detail scale counts only while automatic quality is on. Otherwise the factor is 1, and the
// fog distance follows the draw-distance setting and the weather alone.
float quality() { return g_settings[SETTING_AUTO_QUALITY] ? g_detail_scale : 1.0f; }

// A horizon base of 0 marks "not set yet": the first call takes the biome's colours outright, and
// later calls move 2% of the way, so crossing a biome border fades the sky instead of switching
// it.
void sky_bases_ease(int biome) {
    uint32_t th = SKY_HORIZON_COLOURS[biome], tz = SKY_ZENITH_COLOURS[biome];
    if (g_sky_horizon_base == 0) {
        g_sky_horizon_base = th;
        g_sky_zenith_base = tz;
        return;
    }
    g_sky_horizon_base = colour_move(g_sky_horizon_base, th, 0.02f);
    g_sky_zenith_base = colour_move(g_sky_zenith_base, tz, 0.02f);
}

// Time 0.25 puts the sun on the horizon, 0.5 at its highest and 0.75 back on the horizon. The
// constant 0.42 tilts the arc, so the unit vector's height at noon is 1/1.085, about 0.92, rather
// than 1.
void sun_arc_set() {
    float th = (g_time_of_day - 0.25f) * 6.2831855f;
    float v[3] = {0.9f * cosf(th), sinf(th), 0.42f};
    float len = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 1e-9f) {
        g_sun_arc[0] = v[0] / len;
        g_sun_arc[1] = v[1] / len;
        g_sun_arc[2] = v[2] / len;
    } else {
        g_sun_arc[0] = 0.0f;
        g_sun_arc[1] = 1.0f;
        g_sun_arc[2] = 0.0f;
    }
}

// g is the sun's height and h, which must be positive, stretches every band. With h = 0.2, day
// holds from 0.2 up, the sun palette is pure at 0.04, twilight at −0.07, and night from −0.2 down.
// Each divisor is its band's width, so neighbouring bands meet on the same palette without a jump.
SkyPalette phase_palette(float g, float h, bool natural) {
    bool morning = g_time_of_day < 0.5f;
    const SkyPalette &sun = morning ? SKY_SUNRISE : SKY_SUNSET;
    const SkyPalette &twilight = morning ? SKY_DAWN : SKY_DUSK;
    const SkyPalette &night = natural ? SKY_NIGHT_NATURAL : SKY_NIGHT_NEON;
    SkyPalette day = {g_sky_horizon_base, colour_move(g_sky_horizon_base, g_sky_zenith_base, 0.42f),
                      g_sky_zenith_base, 0xFFFFFF};
    if (g >= h) return day;
    if (g >= 0.2f * h) return palette_lerp(sun, day, (g - 0.2f * h) / (0.8f * h));
    if (g >= -0.35f * h) return palette_lerp(twilight, sun, (g + 0.35f * h) / (0.55f * h));
    if (g >= -h) return palette_lerp(night, twilight, (g + h) / (0.65f * h));
    return night;
}

// Runs after g_darkness has been set from the sun, because it only ever raises it: the darkest
// cause wins and causes do not add up. The lightning flash is mixed last so that grey and haze
// cannot dull it.
void weather_apply(SkyPalette &pal) {
    const float *p = g_weather_params;
    if (p[1] > 0.0f) {
        pal.horizon = colour_move(pal.horizon, overcast_grey(pal.horizon), p[1]);
        pal.mid = colour_move(pal.mid, overcast_grey(pal.mid), p[1]);
        pal.zenith = colour_move(pal.zenith, overcast_grey(pal.zenith), p[1]);
    }
    if (p[6] > 0.0f) {
        float dark = 0.5f * p[6];
        if (dark > g_darkness) g_darkness = dark;
        uint32_t l = pal.light;
        // 2550 is 10 × 255, which brings the weighted sum to 0..1. The haze therefore dims with
        // the palette's light instead of glowing at night.
        float yl = (float)(channel(l, 0) + 6 * channel(l, 8) + 3 * channel(l, 16)) / 2550.0f;
        uint32_t haze = (uint32_t)min255((int)(214.0f * yl)) << 16 | (uint32_t)min255((int)(218.0f * yl)) << 8 |
                        (uint32_t)min255((int)(224.0f * yl));
        pal.zenith = colour_move(pal.zenith, haze, 0.6f * p[6]);
        pal.mid = colour_move(pal.mid, haze, 0.8f * p[6]);
        // Haze is thickest at the horizon: at p[6] = 1 it replaces that colour completely but
        // covers only 60% of the zenith.
        pal.horizon = colour_move(pal.horizon, haze, 1.0f * p[6]);
    }
    if (p[2] < 0.7f) {
        // Weak light counts as darkness: p[2] = 0.5 gives 0.6.
        float dark = (0.7f - p[2]) * 3.0f;
        if (dark > g_darkness) g_darkness = dark;
    }
    if (g_lightning > 0.0f) {
        const uint32_t flash = 0xE2E2FF;
        pal.horizon = colour_move(pal.horizon, flash, 0.7f * g_lightning);
        pal.mid = colour_move(pal.mid, flash, 0.7f * g_lightning);
        pal.zenith = colour_move(pal.zenith, flash, 0.7f * g_lightning);
    }
}

void sun_dir_set(float g) {
    // s works out as g / 0.08 held to −1..1. Below the horizon x and y are therefore mirrored, and
    // the light still comes from above; at g = 0 only the z part is left, which keeps the vector
    // from vanishing during the swap.
    float b = clampf((g + 0.08f) / 0.16f, 0.0f, 1.0f);
    float s = 2.0f * b - 1.0f;
    float d[3] = {g_sun_arc[0] * s, g_sun_arc[1] * s, g_sun_arc[2]};
    float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (len > 1e-9f) {
        g_sun_dir[0] = d[0] / len;
        g_sun_dir[1] = d[1] / len;
        g_sun_dir[2] = d[2] / len;
    } else {
        g_sun_dir[0] = 0.0f;
        g_sun_dir[1] = 1.0f;
        g_sun_dir[2] = 0.0f;
    }
    // Rotates the direction into camera space, where shape_draw has its face normals; g_cam_rot
    // must already hold this frame's camera.
    for (int r = 0; r < 3; r++)
        g_sun_view[r] = g_cam_rot[3 * r] * g_sun_dir[0] + g_cam_rot[3 * r + 1] * g_sun_dir[1] +
                        g_cam_rot[3 * r + 2] * g_sun_dir[2];
}

void frame_setup() {
    float q = quality();
    float f = draw_factor();
    float fq = f * q;
    // g_fog_far still holds the previous call's value here, since it is rewritten further down. A
    // distance of 640 with fq at or below 1 gives n = 10 and 11 rings; the limits keep g_rings
    // within 6..31.
    int n = (int)(g_fog_far * (fq > 1.0f ? fq : 1.0f) / 64.0f);
    n = n < 5 ? 5 : (n > 30 ? 30 : n);
    g_rings = n + 1;
    g_shape_faces = 0;
    g_face_count = 0;

    BiomeSample bs;
    biome_sample(&bs, g_cam_pos[0], g_cam_pos[2]);
    int biome = bs.dominant < 0 || bs.dominant > 5 ? 0 : bs.dominant;
    sky_bases_ease(biome);

    sun_arc_set();
    float g = g_sun_arc[1];
    float h = SUNSET_THRESHOLDS[setting_row(SETTING_SUNSET_LENGTH, 4)];
    bool natural = g_settings[SETTING_NIGHT_LOOK] == 0;
    SkyPalette pal = phase_palette(g, h, natural);

    // With h = 0.2 the stars start at g = 0.02 and are full at −0.12, while darkness starts
    // earlier, at 0.07, and is full at −0.02.
    g_star_amount = clampf((0.1f * h - g) / (0.7f * h), 0.0f, 1.0f);
    g_night = natural ? 0.0f : g_star_amount;
    g_darkness = clampf((0.35f * h - g) / (0.45f * h), 0.0f, 1.0f);

    weather_apply(pal);
    // Fog takes the finished horizon colour, so distant faces fade into the sky behind them.
    g_fog_rgb = pal.horizon;
    g_sky_mid = pal.mid;
    g_sky_zenith = pal.zenith;

    // Lightning can push k above 1, so lit channels may pass 255; they are clamped when packed.
    float k = g_weather_params[2] + 0.8f * g_lightning;
    g_light_rgb[0] = k * (float)channel(pal.light, 16) / 255.0f;
    g_light_rgb[1] = k * (float)channel(pal.light, 8) / 255.0f;
    g_light_rgb[2] = k * (float)channel(pal.light, 0) / 255.0f;

    g_fog_far = g_weather_params[3] * f * q;
    g_fog_near = 0.3f * g_fog_far;

    sun_dir_set(g);
    g_spot_count = 0;

    sky_paint();

    // Needs the darkness after weather and the new g_sun_dir. Full darkness leaves a fifth of the
    // strength, full g_night none, and a sun direction lower than 0.25 fades it out.
    g_sun_strength = (1.0f - 0.8f * g_darkness) * (1.0f - g_night) * clampf(4.0f * g_sun_dir[1], 0.0f, 1.0f);
}

}  // namespace

// frame_setup must come first: it zeroes the face and spot counters and sets the light and fog
// that shape_draw reads. The total is copied only after the last stage, so readers of g_face_total
// get a finished count.
void scene_build(int mode) {
    frame_setup();
    scene_stage_player_car(mode);
    scene_stage_birds();
    scene_stage_particles();
    scene_stage_rockets();
    scene_stage_treasure();
    scene_stage_preview();
    scene_stage_debris();
    scene_stage_traffic();
    scene_stage_saucer();
    scene_stage_world_objects();
    scene_stage_roads();
    scene_stage_terrain();
    scene_stage_horizon();
    scene_stage_ground_lights();
    g_face_total = g_face_count;
}
