// The clouds of one weather: their colours from the frame's light and sky,
// and each cloud's place and shape from its id alone.
#include <cmath>

#include "game/game_state.h"
#include "models/colours.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "render/sky.h"
#include "world/game_time.h"
#include "world/game_time.h"
#include "world/world_update.h"

// Draws the clouds of one weather over the sky already in the overlay. clouds_draw first rebuilds
// the shared palette g_cloud_rgb565, which cloud_draw reads, then walks the weather's recipe and
// hands cloud_draw a type and an id. cloud_draw hashes the id into bearing, height, size and
// variant, so nothing is stored per cloud between frames and only g_game_time moves one along.
// Each cloud is a handful of overlapping ellipses, where later ones cover earlier ones.
const CloudRecipe CLOUD_RECIPES[6][3] = {
    {{1, 5}, {0, 3}, {2, 1}},    // Clear
    {{0, 10}, {2, 2}, {1, 2}},   // Clouds
    {{3, 5}, {0, 6}, {2, 0}},    // Rain
    {{4, 3}, {3, 4}, {0, 3}},    // Storm
    {{0, 0}, {0, 0}, {0, 0}},    // Fog
    {{3, 5}, {2, 3}, {0, 2}},    // Snow
};

// Indexed by the type number that cloud_draw switches on. Type 5 appears in no recipe; clouds_draw
// adds it for the mountain biome.
const CloudShape CLOUD_SHAPES[6] = {
    {0.06f, 0.07f, 0.07f, 0.30f, 0.004f},   // heaped cumulus
    {0.10f, 0.10f, 0.28f, 0.40f, 0.012f},   // thin streaks
    {0.10f, 0.06f, 0.20f, 0.25f, 0.004f},   // rows of small puffs
    {0.25f, 0.20f, 0.03f, 0.07f, 0.004f},   // flat layer
    {0.13f, 0.06f, 0.04f, 0.05f, 0.004f},   // storm tower
    {0.10f, 0.05f, 0.10f, 0.12f, 0.004f},   // mountain wisps
};

uint16_t g_cloud_rgb565[4];

static constexpr int WEATHER_STORM = 3;
static constexpr int WEATHER_FOG = 4;
static constexpr int BIOME_MOUNTAIN_ID = 1;

// min(trunc(factor) × light, 255), truncated.
static int lit_channel(float factor, float light) {
    // A factor of 229 under light 1.2 gives 274.8 and is held at 255.
    float v = (float)(int)factor * light;
    if (v > 255.0f) v = 255.0f;
    return v < 0.0f ? 0 : (int)v;
}

// Shifts without clamping, so it depends on lit_channel keeping each channel within 0 to 255.
static uint32_t rgb_of(int r, int g, int b) { return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }

static void cloud_colours_set() {
    // Larger values darken the clouds: the lit top goes from (252, 252, 255) at 0 to (206, 211,
    // 228) at 1, before the light is applied.
    float o = g_weather_params[1];
    float n = g_star_amount;
    uint32_t lit0 = rgb_of(lit_channel(252.0f - 46.0f * o, g_light_rgb[0]), lit_channel(252.0f - 41.0f * o, g_light_rgb[1]),
                           lit_channel(255.0f - 27.0f * o, g_light_rgb[2]));
    // As the stars come out, the daylight colour gives way to a mix of zenith and fog, so night
    // clouds stay close to the sky behind them.
    uint32_t c0 = colour_lerp(lit0, colour_lerp(g_sky_zenith, g_fog_rgb, 0.4f), n);
    uint32_t lit1 = rgb_of(lit_channel(208.0f - 58.0f * o, g_light_rgb[0]), lit_channel(222.0f - 68.0f * o, g_light_rgb[1]),
                           lit_channel(240.0f - 76.0f * o, g_light_rgb[2]));
    uint32_t c1 = colour_lerp(lit1, colour_lerp(g_sky_zenith, g_fog_rgb, 0.75f), n);
    uint32_t c2 = colour_lerp(c1, 0x282A32u, 0.45f);
    // Drawing is opaque, so thin cloud is imitated by a colour still 40% zenith.
    uint32_t c3 = colour_lerp(g_sky_zenith, colour_lerp(c0, g_fog_rgb, 0.45f), 0.6f);
    g_cloud_rgb565[0] = rgb_to_565(c0);
    g_cloud_rgb565[1] = rgb_to_565(c1);
    g_cloud_rgb565[2] = rgb_to_565(c2);
    g_cloud_rgb565[3] = rgb_to_565(c3);
}

int32_t cloud_recipe_count(int32_t weather, int32_t pair, float amount) {
    // Rounds to the nearest count: 5 clouds at a share of 0.5 give 3, and at 0.05 none.
    return (int32_t)((float)CLOUD_RECIPES[weather][pair].count * amount + 0.5f);
}

void clouds_draw(int32_t weather, float amount) {
    if (amount <= 0.01f) return;
    // The weather indexes CLOUD_RECIPES, so a value outside the table draws nothing.
    if (weather < 0 || weather > 5) return;
    cloud_colours_set();
    // Fewer clouds of a fading weather as its share falls; the ids keep
    // each cloud in its place.
    for (int32_t j = 0; j < 3; j++) {
        int32_t m = cloud_recipe_count(weather, j, amount);
        // Each weather owns 64 ids and each pair 16, so ids stay distinct while a pair has at most
        // 16 clouds; the largest count is 10. Weather 3, pair 1, cloud 2 is 192 + 16 + 2 = 210.
        for (int32_t i = 0; i < m; i++) cloud_draw(CLOUD_RECIPES[weather][j].type, weather * 64 + j * 16 + i);
    }
    if (weather != WEATHER_STORM && weather != WEATHER_FOG && g_current_biome == BIOME_MOUNTAIN_ID) {
        int32_t m = (int32_t)(2.0f * amount + 0.5f);
        // Ids from 900 lie beyond the recipe ids. They do not depend on the weather, so the wisps
        // hold their place when it changes.
        for (int32_t i = 0; i < m; i++) cloud_draw(5, 900 + i);
    }
}

void cloud_draw(int32_t type, int32_t id) {
    const CloudShape &shape = CLOUD_SHAPES[type];
    // Clouds are 7 hash inputs apart and each uses four, n + 11 to n + 14, so no two ids share a
    // random value.
    uint32_t n = 7u * (uint32_t)id;
    // At a drift of 0.004 a cloud takes about 1570 seconds to circle the sky; the thin streaks go
    // three times as fast.
    float azimuth = lowbias_unit(n + 11u) * 6.2831853f + shape.drift * g_game_time;
    float u1 = lowbias_unit(n + 13u), u2 = lowbias_unit(n + 12u);
    float size = shape.s0 + shape.s1 * u1;
    float elevation = shape.e0 + shape.e1 * u2;
    float ce = cosf(elevation);
    float d[3] = {sinf(azimuth) * ce, sinf(elevation), cosf(azimuth) * ce};
    float x, y;
    if (!sky_project(d, &x, &y)) return;
    // 1 at the horizon, falling to 0 at 0.6 radians and above.
    float l = 1.0f - fminf(elevation, 0.6f) / 0.6f;
    // The unit, in pixels, for all the offsets below. With a focal length of 200, size 0.1 and
    // elevation 0.3 it is 0.8 × 200 × 0.1 = 16.
    float v = (0.6f + 0.4f * l) * g_focal * size;
    // The margins scale with the cloud. The widest shape reaches about 2.05 v sideways, so 2.5 v
    // does not cut off a cloud still partly in view.
    if (x < -2.5f * v || x > (float)g_canvas_w + 2.5f * v || y < -2.5f * v || y > 240.0f + v) return;
    float r = lowbias_unit(n + 14u);
    const uint16_t *c = g_cloud_rgb565;
    switch (type) {
    case 0: {
        // Chooses 0, 1 or 2 in about equal shares: three puffs, a fourth at the right, or also a
        // fifth on top. The main body is drawn last and covers where they join.
        int k = (int)(r * 2.99f);
        image_ellipse_fill(c[0], c[1], x - 0.9f * v, y + 0.15f * v, 0.8f * v, 0.42f * v);
        image_ellipse_fill(c[0], c[1], x + 0.9f * v, y + 0.2f * v, 0.7f * v, 0.36f * v);
        if (k >= 1) image_ellipse_fill(c[0], c[1], x + 1.6f * v, y + 0.3f * v, 0.45f * v, 0.25f * v);
        if (k == 2) image_ellipse_fill(c[0], c[1], x - 0.3f * v, y - 0.45f * v, 0.55f * v, 0.4f * v);
        image_ellipse_fill(c[0], c[1], x, y - 0.05f * v, v, 0.55f * v);
        break;
    }
    case 1: {
        // A slope from -0.25 to 0.25 that staggers the three streaks differently for each cloud.
        float q = (r - 0.5f) * 0.5f;
        for (int j = 0; j < 3; j++) {
            float a = v * (float)(j - 1);
            image_ellipse_fill(c[3], c[3], x + 0.35f * a, y + 0.22f * a + 0.35f * a * q,
                               v * (0.9f - 0.2f * (float)(j % 2)), 1.3f);
        }
        break;
    }
    case 2: {
        float h = 0.08f * v;
        for (int j = 0; j < 3; j++) {
            float a = v * (float)(j - 1);
            for (int o = 0; o < 4; o++) {
                uint32_t m = 31u * (uint32_t)id + 5u * (uint32_t)j + (uint32_t)o;
                // Four puffs half a v apart, centred on x. The middle row is shifted by a quarter
                // of v so the rows interlock, and the hash moves each puff by up to 0.075 v.
                float px = x + 0.5f * v * (0.5f * (float)(j % 2) + (float)o - 1.5f) + 0.15f * v * (lowbias_unit(m) - 0.5f);
                float hw = v * (0.14f + 0.06f * lowbias_unit(m + 1u));
                image_ellipse_fill(c[0], c[1], px, y + 0.2f * a, hw, h);
            }
        }
        break;
    }
    case 3:
        image_ellipse_fill(c[1], c[1], x, y, 1.6f * v, 0.09f * v);
        image_ellipse_fill(c[1], c[2], x + (r - 0.5f) * v, y - 0.06f * v, v, 0.07f * v);
        break;
    case 4:
        // Built from the dark base upward, each ellipse overlapping the one below, ending in a
        // wide flat cap.
        image_ellipse_fill(c[2], c[2], x, y, 1.3f * v, 0.35f * v);
        image_ellipse_fill(c[0], c[2], x - 0.1f * v, y - 0.55f * v, 0.75f * v, 0.45f * v);
        image_ellipse_fill(c[0], c[1], x + 0.05f * v, y - 1.1f * v, 0.6f * v, 0.4f * v);
        image_ellipse_fill(c[0], c[1], x + 0.35f * v, y - 1.55f * v, 1.5f * v, 0.17f * v);
        break;
    default:   // mountain wisps
        for (int j = 0; j < 3; j++) {
            // Three layers going up, narrowing from 1.3 v to 1.0 v and 0.7 v.
            image_ellipse_fill(c[0], c[1], x, y - 0.16f * v * (float)j, v * (1.3f - 0.3f * (float)j), 0.09f * v);
        }
        break;
    }
}
