// sky_paint: the gradient, stars, sun, flare and moon of the frame, then
// the clouds, all into the overlay; then the copy into the sky image.
#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "models/colours.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "render/scene_stages.h"
#include "render/sky.h"
#include "world/clamp.h"
#include "world/game_time.h"
#include "world/game_time.h"
#include "world/world_update.h"

// Paints the sky back to front, using g_overlay as scratch. The gradient overwrites every pixel,
// so it comes first, and the stars, one of two suns, the moon and the clouds then go over it.
// Bodies are held as directions and placed by sky_project, so they stay put in the world while the
// camera turns. Once the picture is copied to g_sky_img, the overlay is wiped to OVERLAY_CLEAR.
// The camera, sun, night and weather globals must be set for the frame before sky_paint runs.
const float NEON_SUN_DIRECTION[3] = {-0.90562105f, 0.035218596f, 0.42262316f};
const float FLARE_OFFSETS[4] = {0.55f, 0.8f, 1.25f, 1.55f};
const float FLARE_RADII[4] = {7.0f, 4.0f, 11.0f, 5.0f};

static constexpr float TWO_PI = 6.2831853f;

// Clamps each channel before shifting, so a sum slightly out of range cannot spill into its
// neighbour.
static uint32_t rgb_pack(int r, int g, int b) {
    return (uint32_t)clamp255(r) << 16 | (uint32_t)clamp255(g) << 8 | (uint32_t)clamp255(b);
}

static void sky_gradient() {
    // The vertical part of the view direction. Rounding could push it just past 1, where asinf
    // returns NaN, hence the clamp.
    float fy = g_cam_rot[7];
    if (fy < -1.0f) fy = -1.0f;
    if (fy > 1.0f) fy = 1.0f;
    // A level direction lands at cy + focal·tan(pitch): looking up moves the
    // horizon down the image, so the gradient starts where the fogged land
    // meets the sky.
    float hy = g_screen_c[1] + tanf(asinf(fy)) * g_focal;
    for (int k = 0; k < CANVAS_H; k++) {
        // 0 at the horizon and below it, 1 from 216 rows above it. With hy = 150, row 42 gives 108
        // / 216 = 0.5.
        float t = clampf((hy - (float)k) / 216.0f, 0.0f, 1.0f);
        // Both blends give g_sky_mid at t = 0.3, so no seam shows where they meet.
        uint32_t c = t < 0.3f ? colour_lerp(g_fog_rgb, g_sky_mid, t / 0.3f)
                              : colour_lerp(g_sky_mid, g_sky_zenith, (t - 0.3f) / 0.7f);
        uint16_t p = rgb_to_565(c);
        uint16_t *row = g_overlay + k * g_canvas_w;
        for (int x = 0; x < g_canvas_w; x++) row[x] = p;
    }
}

// Azimuth turns from +z toward +x. Scaling the horizontal parts by the cosine keeps the vector at
// unit length, which the depth limit in sky_project relies on.
static void sky_direction(float azimuth, float elevation, float d[3]) {
    float ce = cosf(elevation);
    d[0] = sinf(azimuth) * ce;
    d[1] = sinf(elevation);
    d[2] = cosf(azimuth) * ce;
}

static void sky_stars(float clear) {
    if (!(g_star_amount > 0.2f && clear > 0.1f)) return;
    // 70 stars at full amount under a clear sky, 35 at clear = 0.5. Each star depends on its index
    // alone, so a falling count drops the last ones and leaves the others in place.
    int n = (int)(g_star_amount * 70.0f * clear);
    for (int i = 0; i < n; i++) {
        uint32_t ui = (uint32_t)i;
        float azimuth = lowbias_unit(3u * ui + 1u) * TWO_PI;
        // Between 0.08 and 1.38 radians, so no star sits on the horizon or straight overhead.
        float elevation = lowbias_unit(3u * ui + 2u) * 1.3f + 0.08f;
        float d[3], x, y;
        sky_direction(azimuth, elevation, d);
        if (!sky_project(d, &x, &y)) continue;
        // The pixel is written below with no further clipping, so this test guards the buffer. It
        // runs on the floats because -0.5 would truncate to a valid 0.
        if (!(x >= 0.0f && x < (float)g_canvas_w && y >= 0.0f && y < (float)CANVAS_H)) continue;
        uint32_t h = lowbias32(ui);
        // Each star has its own rate, from 2 up to 5 radians per unit of game time, and its index
        // as phase, so they do not pulse together.
        float twinkle = sinf(g_game_time * ((float)(h & 0xFFFFu) / 65536.0f * 3.0f + 2.0f) + (float)i);
        // The twinkle factor swings between 0.2 and 1.0, so a star dims but does not go out.
        int r = (int)(g_star_amount * (0.4f * twinkle + 0.6f) * 255.0f);
        int s = clamp255(r);
        uint32_t c;
        // Two of the eight values of the low bits, about a quarter of the stars, turn magenta or
        // cyan at night.
        if (g_night > 0.5f && (h & 7u) <= 1u) {
            int a = clamp255((int)(0.4f * (float)r));
            c = (h & 7u) == 0u ? rgb_pack(s, a, s) : rgb_pack(a, s, s);
        } else {
            // The constant 25 tints dim stars blue: r = 51 gives blue 70, while r = 255 gives 254,
            // almost white.
            c = rgb_pack(s, s, (int)(0.9f * (float)r) + 25);
        }
        g_overlay[(int)y * g_canvas_w + (int)x] = rgb_to_565(c);
    }
}

// Striped neon sun of the neon night looks.
static void sky_neon_sun(float vis) {
    // With the real sun at or below 0.02, the fixed direction just above the horizon stands in, so
    // the neon sun stays up through the night.
    const float *dir = g_sun_arc[1] > 0.02f ? g_sun_arc : NEON_SUN_DIRECTION;
    float sx, sy;
    if (!sky_project(dir, &sx, &sy)) return;
    int first = (int)(sy - 24.0f), last = (int)(sy + 24.0f);
    if (first < 0) first = 0;
    if (last > CANVAS_H - 1) last = CANVAS_H - 1;
    float mr = (float)((g_sky_mid >> 16) & 255u), mg = (float)((g_sky_mid >> 8) & 255u),
          mb = (float)(g_sky_mid & 255u);
    for (int k = first; k <= last; k++) {
        float dy = (float)k + 0.5f - sy;
        float v = (dy + 24.0f) / 48.0f;
        // Horizontal gaps that widen toward the bottom.
        if (!(v <= 0.45f || ((int)(dy + 100.0f) % 5) > (int)((v - 0.45f) * 6.0f))) continue;
        // 576 is the radius 24 squared. The first and last rows can fall just outside the circle,
        // where the root would be NaN.
        float w2 = 576.0f - dy * dy;
        if (w2 < 0.0f) continue;
        float w = sqrtf(w2);
        int c0 = (int)(sx - w), c1 = (int)(sx + w);
        if (c0 < 0) c0 = 0;
        if (c1 > g_canvas_w - 1) c1 = g_canvas_w - 1;
        if (c0 > c1) continue;
        float nr = 255.0f, ng = 236.0f - 182.0f * v, nb = 110.0f + 46.0f * v;
        // Pixels are overwritten, not blended, so haze is imitated by moving the neon colour
        // toward g_sky_mid: vis = 0.4 moves it 60% of the way.
        float m = 1.0f - vis;
        nr += (mr - nr) * m;
        ng += (mg - ng) * m;
        nb += (mb - nb) * m;
        float pr = 255.0f, pg = 250.0f - 40.0f * v, pb = 220.0f - 100.0f * v;
        // g_night slides the disc from the pale day colours to the neon ones.
        uint16_t p = rgb_to_565(rgb_pack((int)(pr + (nr - pr) * g_night), (int)(pg + (ng - pg) * g_night),
                                         (int)(pb + (nb - pb) * g_night)));
        uint16_t *row = g_overlay + k * g_canvas_w;
        for (int c = c0; c <= c1; c++) row[c] = p;
    }
}

static void sky_natural_sun(float vis, float clear) {
    float g = g_sun_arc[1];
    float sx, sy;
    if (!(g > -0.06f && vis > 0.05f)) return;
    if (!sky_project(g_sun_arc, &sx, &sy)) return;
    // 0 while the sun stands at 0.3 or higher, 1 at the horizon. At g = 0.15 it is 0.5: glow
    // radius 14, disc radius 5.5, and a colour shifted halfway to orange.
    float low = clampf(1.0f - g / 0.3f, 0.0f, 1.0f);
    // The glow goes first because the solid disc then covers its middle.
    image_disc_add(sx, sy, 11.0f + 6.0f * low, (int)(3.0f * vis), (int)(5.0f * vis), (int)(2.0f * vis));
    image_disc_fill(rgb_to_565(rgb_pack(255, (int)(252.0f - 82.0f * low), (int)(236.0f - 146.0f * low))), sx, sy,
                    4.5f + 2.0f * low);
    if (!(g > 0.1f && clear > 0.4f)) return;
    if (!(sx > -20.0f && sx < (float)g_canvas_w + 20.0f && sy > -20.0f && sy < 240.0f)) return;
    // Each cap plus its addend equals the field's ceiling (30 + 1 = 31, 60 + 3 = 63), so the sums
    // cannot overflow a 5-6-5 field. Keep that when changing either.
    static const int GHOST_CAP[3] = {30, 60, 28}, GHOST_ADD[3] = {1, 3, 3};
    static const int SPARK_CAP[3] = {29, 59, 29}, SPARK_ADD[3] = {2, 4, 2};
    for (int k = 0; k < 4; k++) {
        float f = FLARE_OFFSETS[k], r = FLARE_RADII[k];
        // Ghosts lie on the line from the sun through the screen centre, and f = 1 would be the
        // centre itself. With the sun at x = 100 and the centre at 160, f = 1.25 lands at 175, on
        // the far side.
        float gx = sx + (g_screen_c[0] - sx) * f, gy = sy + (g_screen_c[1] - sy) * f;
        image_disc_cap_add(gx, gy, r, GHOST_CAP, GHOST_ADD);
        image_disc_cap_add(gx - 0.35f * r, gy - 0.35f * r, 0.3f * r, SPARK_CAP, SPARK_ADD);
    }
}

static void sky_moon(float vis) {
    if (!(g_star_amount > 0.3f && vis > 0.1f)) return;
    float g = g_sun_arc[1];
    // Sideways and in height the moon runs against the sun, so it climbs as the sun sinks. The
    // vector is not of unit length, hence the division below.
    float d[3] = {-g_sun_arc[0], 0.15f - g, 0.3f - 0.3f * g_sun_arc[2]};
    float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (len <= 1e-9f) return;
    for (int k = 0; k < 3; k++) d[k] /= len;
    float sx, sy;
    if (!sky_project(d, &sx, &sy)) return;
    float p = g_moon_phase;
    float pc = cosf(TWO_PI * p);
    // The lit share of the face: 0 at phase 0, a half at 0.25, full at 0.5. Below 0.03 neither
    // moon nor glow is drawn.
    float lit = (1.0f - pc) / 2.0f;
    if (lit < 0.03f) return;
    image_disc_add(sx, sy, 10.0f, (int)(2.0f * lit + 0.5f), (int)(4.0f * lit + 0.5f), (int)(5.0f * lit + 0.5f));
    int first = (int)(sy - 4.5f), last = (int)(sy + 4.5f);
    if (first < 0) first = 0;
    if (last > CANVAS_H - 1) last = CANVAS_H - 1;
    for (int k = first; k <= last; k++) {
        float dy = (float)k + 0.5f - sy;
        float w2 = 20.25f - dy * dy;
        if (w2 < 0.0f) continue;
        float w = sqrtf(w2);
        int c0, c1;
        // The edge of the shadow is the disc's half-width scaled by pc. At p = 0.25 pc is 0 and
        // the right half is lit; at p = 0.5 pc is -1 and the other branch fills the whole row.
        if (p < 0.5f) {   // waxing: lit from the right
            // The half-pixel shifts keep the columns whose centres lie inside the lit span. A very
            // thin crescent can leave c0 above c1, and the row stays empty.
            c0 = (int)floorf(sx + pc * w + 0.5f);
            c1 = (int)floorf(sx + w - 0.5f);
        } else {
            c0 = (int)floorf(sx - w + 0.5f);
            c1 = (int)floorf(sx - pc * w - 0.5f);
        }
        if (c0 < 0) c0 = 0;
        if (c1 > g_canvas_w - 1) c1 = g_canvas_w - 1;
        uint16_t *row = g_overlay + k * g_canvas_w;
        for (int c = c0; c <= c1; c++) {
            float dx = (float)c + 0.5f - sx;
            // Two round spots measured from the moon's centre, so they keep their place while the
            // phase moves across them.
            bool crater = (dx + 1.6f) * (dx + 1.6f) + (dy - 1.2f) * (dy - 1.2f) < 1.4f ||
                          (dx - 1.0f) * (dx - 1.0f) + (dy + 1.0f) * (dy + 1.0f) < 2.2f;
            row[c] = crater ? 0xCE98 : 0xEF7B;
        }
    }
}

void sky_paint() {
    if (!g_overlay || !g_sky_img) return;
    const float *p = g_weather_params;
    float vis = clampf(1.0f - 0.6f * p[0] - p[6], 0.0f, 1.0f);
    // Unlike vis this is not clamped and may go negative; the users compare it with positive
    // limits before using it.
    float clear = 1.0f - 0.85f * p[0] - p[6];
    sky_gradient();
    sky_stars(clear);
    // One sun at most is drawn, and the neon one takes over as soon as g_night passes 0.02.
    if (g_night > 0.02f && vis > 0.1f) sky_neon_sun(vis);
    else sky_natural_sun(vis, clear);
    sky_moon(vis);
    float b = settings_weather_blend();
    // During a change of weather the old clouds thin out beneath the new: b = 0.7 draws the old at
    // 0.3 and then the new at 0.7 over them.
    if (b < 1.0f) clouds_draw(g_weather_prev, 1.0f - b);
    clouds_draw(g_weather, b);
    size_t n = (size_t)g_canvas_w * CANVAS_H;
    // The copy has to precede the wipe below, which destroys the painted sky.
    memcpy(g_sky_img, g_overlay, n * sizeof(uint16_t));
    g_sky_dirty = 1;
    for (size_t k = 0; k < n; k++) g_overlay[k] = OVERLAY_CLEAR;
}
