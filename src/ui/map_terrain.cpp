/*
 * Paints the map's terrain image a few rows per call, colouring each sampled world point by an
 * estimate of its height and biome. map_terrain_rows_paint resumes at g_map_row, turns pixels into
 * world points around g_map_center and stores the result of map_terrain_colour as RGB565. Once
 * g_map_row reaches CANVAS_H it does nothing until the row is reset.
 */
#include <cmath>

#include "persist/settings.h"
#include "render/canvas.h"
#include "ui/map_page.h"
#include "world/biome.h"
#include "world/hash.h"
#include "world/road_nearest.h"
#include "world/world_params.h"

const uint32_t MAP_BIOME_COLOURS[6] = {0x969692, 0x607E50, 0xDECE9A, 0x82B050, 0xDEAC70, 0x346236};

namespace {

// Below this the map's height estimate is water, below the second deep.
constexpr float WATER_LEVEL = -0.5f;
constexpr float DEEP_LEVEL = -6.0f;
// Roads and streets this near keep their banks dry on the map.
constexpr float ROAD_BANK = 12.0f;
// Ridge amount above which the ground turns to rock.
constexpr float ROCK_RIDGE = 20.0f;

// Two octaves of value noise at one scale, about −1..1.
float octaves(uint32_t k1, uint32_t k2, float x, float z, float scale) {
    float a = noise2(world_seed_plus(k1), x / scale, z / scale);
    float b = noise2(world_seed_plus(k2), 2.03f * x / scale, 2.03f * z / scale);
    // Dividing by the summed weights, 1 + 0.5, keeps the result in the range of a single octave.
    return (a + 0.5f * b) / 1.5f;
}

// The fraction f must lie in 0..1, or the channel could leave 0..255 and spill into its neighbours
// when packed.
int channel_toward(int c, int target, float f) { return (int)((float)c + (float)(target - c) * f); }

}  // namespace

uint16_t rgb565_of(uint32_t c) { return (uint16_t)(((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31)); }

uint32_t map_terrain_colour(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    const float k = world_level(SETTING_HILLS);
    const float q1 = octaves(11, 142, x, z, 620.0f);
    const float q2 = octaves(13, 144, x, z, 190.0f);
    const float h = s.base + k * (15.0f * q1 + 7.0f * q2);
    // The road search runs only for points low enough to be water.
    if (h < WATER_LEVEL && !(road_nearest(nullptr, ROAD_FLAG_STREETS, x, z) < ROAD_BANK))
        return h < DEEP_LEVEL ? MAP_DEEP_WATER : MAP_SHALLOW_WATER;
    const int dominant = (s.dominant >= 0 && s.dominant < 6) ? s.dominant : 0;
    uint32_t c = MAP_BIOME_COLOURS[dominant];
    if (s.ridge > ROCK_RIDGE) {
        const float q3 = octaves(31, 162, x, z, 300.0f);
        // Rock grows with the ridge and varies with the noise: ridge 60 with q3 at 0 gives 0.25,
        // ridge 120 with q3 at 1 gives 1.
        float f = (0.5f + 0.5f * q3) * s.ridge * 0.5f / 60.0f;
        if (f < 0.0f) f = 0.0f;
        if (f > 1.0f) f = 1.0f;
        int r = channel_toward((int)(c >> 16), (int)(MAP_ROCK >> 16), f);
        int g = channel_toward((int)((c >> 8) & 255), (int)((MAP_ROCK >> 8) & 255), f);
        int b = channel_toward((int)(c & 255), (int)(MAP_ROCK & 255), f);
        c = (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    }
    return c;
}

void map_terrain_rows_paint() {
    if (!g_map_img) return;
    const int w = g_canvas_w, half = g_canvas_w / 2;
    for (int pair = 0; pair < MAP_ROW_PAIRS_PER_FRAME && g_map_row < CANVAS_H; pair++) {
        const int r = g_map_row < 0 ? 0 : g_map_row;
        // The inverse of map_py: row 0 lies 120 pixels' worth of z above the centre.
        const float z = g_map_center[1] - (float)(r - 120) * g_map_scale;
        uint16_t *row0 = g_map_img + r * w;
        // On a last row without a partner both pointers share it, so nothing is written past the
        // image.
        uint16_t *row1 = r + 1 < CANVAS_H ? row0 + w : row0;
        for (int c = 0; c + 1 < w; c += 2) {
            const float x = g_map_center[0] + (float)(c - half) * g_map_scale;
            // One sample colours a block of 2 by 2 pixels, a quarter of the work.
            const uint16_t v = rgb565_of(map_terrain_colour(x, z));
            row0[c] = v;
            row0[c + 1] = v;
            row1[c] = v;
            row1[c + 1] = v;
        }
        g_map_row = r + 2;
    }
}
