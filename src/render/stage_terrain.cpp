// The terrain in the scene: the fine ring, the neon grid over it on neon
// nights, and the coarse ring beyond with a hole for the fine one.
#include <cmath>

#include "models/colours.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/frame.h"
#include "render/lamp_spots.h"
#include "render/lowbias.h"
#include "render/model_draw.h"
#include "render/shape.h"
#include "render/sprites.h"
#include "world/traffic.h"
#include "render/ground_shade.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "render/shape.h"
#include "render/stage_ground.h"
#include "render/terrain_draw.h"
#include "world/terrain_cache.h"

// Draws the ground in two rings of cells around the eye, the coarse one leaving out what the fine
// one covers. The grid colour is chosen before the first ring and cleared after the last, so it
// holds only within the stage; a zero colour skips the grid.
uint16_t g_grid_color = 0;

static constexpr int NIGHT_LOOK_NEON_GRID = 2;

int scene_near_ring_cells() {
    int row = g_settings[SETTING_DETAIL];
    // The row is clamped because it indexes DETAIL_FACTORS.
    row = row < 0 ? 0 : (row > 3 ? 3 : row);
    int n = (int)(12.0f * DETAIL_FACTORS[row]);
    return n < 62 ? n : 62;
}

int scene_far_ring_cells() {
    int k = (int)(g_fog_far / 24.0f);
    // Fog at 240 gives 10 cells, raised to 19 and returned as 21; from 1440 on the result stays at
    // 62.
    if (k < 20) k = 19;
    return (k < 60 ? k : 60) + 2;
}

static void neon_grid_draw(int n) {
    float ex = g_cam_pos[0], ez = g_cam_pos[2];
    int32_t ci = (int32_t)floorf(ex / 8.0f), cj = (int32_t)floorf(ez / 8.0f);
    float spread = g_screen_c[0] / g_focal;
    for (int32_t i = ci - n; i <= ci + n - 1; i++) {
        for (int32_t j = cj - n; j <= cj + n - 1; j++) {
            float h = terrain_cell_get(0, i, j)->height;
            if (!(h > 0.02f)) continue;   // water has no grid
            float centre[3] = {((float)i + 0.5f) * 8.0f, h, ((float)j + 0.5f) * 8.0f}, c[3];
            world_to_camera(centre, c);
            float d = c[2];
            if (d < -10.4f || d > g_fog_far + 10.4f || fabsf(c[0]) > (d + 10.4f) * spread + 15.6f) continue;
            // A neighbour below water is lifted to level 0, so lines at the shore stop at the
            // surface.
            float hx = fmaxf(terrain_cell_get(0, i + 1, j)->height, 0.0f);
            float hz = fmaxf(terrain_cell_get(0, i, j + 1)->height, 0.0f);
            // The 0.03 lift keeps the lines just above the ground they follow.
            float p[3] = {8.0f * (float)i, h + 0.03f, 8.0f * (float)j};
            float qx[3] = {8.0f * (float)(i + 1), hx + 0.03f, 8.0f * (float)j};
            float qz[3] = {8.0f * (float)i, hz + 0.03f, 8.0f * (float)(j + 1)};
            // Each cell draws just the two edges leaving its own corner, so an edge shared by two
            // cells is not drawn twice.
            line_emit(g_grid_color, p, qx);
            line_emit(g_grid_color, p, qz);
        }
    }
}

void scene_stage_terrain() {
    g_grid_color = 0;
    if (g_outlines && g_settings[SETTING_NIGHT_LOOK] == NIGHT_LOOK_NEON_GRID && g_night > 0.35f) {
        uint32_t c = colour_lerp(g_fog_rgb, 0xFF3CC8u, g_night);
        g_grid_color = rgb565_pack((int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u));
    }
    int n = scene_near_ring_cells();
    terrain_ring_draw(0, n, 0.0f);
    if (g_grid_color != 0 && n > 0) neon_grid_draw(n);
    // The hole is given in coarse cells: 12 fine cells of 8 units make 96 units, or 4 cells of 24.
    terrain_ring_draw(1, scene_far_ring_cells(), (float)n * 8.0f / 24.0f);
    g_grid_color = 0;
}
