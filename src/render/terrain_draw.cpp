/*
 * Walks a square of grid cells centred on the camera, culls each by depth and sideways distance,
 * and splits the survivors into two triangles from cached corner heights. Each triangle then picks
 * its colour and ground kind from height and slope, gets one light and one fog value, and goes to
 * tri_emit as a flat face. Pattern settings travel through the shared g_emit_state and
 * g_shape_state, so they must be filled before the emit and the pattern switched off after it.
 */
#include "render/terrain_draw.h"

#include <cmath>

#include "game/game_state.h"
#include "models/colours.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/ground_shade.h"
#include "render/shape.h"
#include "world/biome.h"
#include "world/terrain_cache.h"
#include "world/game_time.h"
#include "world/world_update.h"

enum GroundKind { GROUND_WATER, GROUND_SNOW, GROUND_SAND, GROUND_ROCK, GROUND_GRASS };

// Pattern choice of a ground triangle, by ground kind and Art Texture.
static void ground_pattern_set(GroundKind ground, uint32_t colour, int art, float L, float f) {
    // Values for kinds that do not override them. Art Texture 0 takes the fabric patterns and any
    // other value that gets here the second set; 2 never does, as terrain_tri_draw skips the call.
    int strength = 190, kind;
    float scale = 0.5f, shine = 0.05f, power = 8.0f;
    uint32_t pattern = colour_scale(colour, 0.72f);
    bool fabric = art == 0;
    switch (ground) {
    case GROUND_WATER:
        kind = fabric ? 9 : 31;
        shine = 0.9f;
        power = 40.0f;
        break;
    case GROUND_SNOW:
        kind = fabric ? 11 : 33;
        shine = 0.3f;
        power = 10.0f;
        break;
    case GROUND_SAND: kind = fabric ? 5 : 22; break;
    case GROUND_ROCK: kind = fabric ? 2 : 32; break;
    default:
        if (fabric) {
            if (g_current_biome == BIOME_CITY) {
                kind = 12;
                strength = 130;
            } else if (g_current_biome == BIOME_PINE_FOREST) {
                kind = 15;
            } else {
                kind = 7;
                scale = 0.25f;
            }
            shine = 0.25f;
            power = 6.0f;
        } else {
            kind = 21;
            // Replaces the darkened colour set above with one 60% of the way to a fixed tint.
            pattern = colour_lerp(colour, 0xBEB45Au, 0.6f);
        }
        break;
    }
    g_emit_state.use_pattern = 1;
    g_emit_state.kind = (uint8_t)kind;
    g_emit_state.animation = 0;
    g_emit_state.shine = shine;
    g_emit_state.pattern_colour = pattern;
    // The pattern gets the same light and fog as the face, so the two fade together with distance.
    g_emit_state.pattern565 = ground_lit565(pattern, L, f);
    g_shape_state.strength = (uint8_t)strength;
    g_shape_state.scale = scale;
    g_shape_state.power = power;
}

void terrain_tri_draw(uint32_t colour, int row, const float p1[3], const float p2[3], const float p3[3]) {
    float e1[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    float e2[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    // Back faces: the camera-space dot product equals the world one.
    float to1[3] = {p1[0] - g_cam_pos[0], p1[1] - g_cam_pos[1], p1[2] - g_cam_pos[2]};
    // The sign is enough here, so this runs before the square root. Edge-on triangles and those
    // with a zero normal give 0 and are dropped too.
    if (n[0] * to1[0] + n[1] * to1[1] + n[2] * to1[2] >= 0.0f) return;
    float nl = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (nl > 1e-9f) {
        n[0] /= nl;
        n[1] /= nl;
        n[2] /= nl;
    } else {
        n[0] = 0.0f;
        n[1] = 1.0f;
        n[2] = 0.0f;
    }

    GroundKind ground = GROUND_GRASS;
    float a = (p1[1] + p2[1] + p3[1]) / 3.0f;
    uint32_t c = colour;
    // The order of these tests decides: a steep triangle below 1.2 is sand, not rock, outside the
    // city. Submerged corners arrive from terrain_ring_draw raised to exactly 0, which makes them
    // pass as water.
    if (p1[1] <= 0.02f && p2[1] <= 0.02f && p3[1] <= 0.02f) {
        c = WATER_COLOUR;
        ground = GROUND_WATER;
    } else if (a < 1.2f && g_current_biome != BIOME_CITY) {
        c = SAND_COLOUR;
        ground = GROUND_SAND;
    } else if (n[1] < 0.72f) {
        c = colour_lerp(c, ROCK_COLOUR, 0.75f);
        ground = GROUND_ROCK;
    }
    // Tested after the chain above so that height wins over slope: at a mean height of 80 with
    // n[1] = 0.65, a face just marked as rock turns to snow. Steeper faces stay rock.
    if (n[1] > 0.6f && a > 78.0f) {
        c = SNOW_COLOUR;
        ground = GROUND_SNOW;
    } else if (g_snow_cover > 0.02f && p1[1] > 0.02f && n[1] > 0.5f) {
        // Falling snow only tints the colour, by at most 75% at full cover; the ground kind and
        // its pattern stay as chosen.
        c = colour_lerp(c, SNOW_COVER_COLOUR, 0.75f * g_snow_cover);
    }

    float nd = n[0] * g_sun_dir[0] + n[1] * g_sun_dir[1] + n[2] * g_sun_dir[2];
    float L = 0.58f + 0.42f * (nd > 0.0f ? nd : 0.0f);
    float q1[3], q2[3], q3[3];
    world_to_camera(p1, q1);
    world_to_camera(p2, q2);
    world_to_camera(p3, q3);
    float f = ground_fog((q1[2] + q2[2] + q3[2]) / 3.0f);
    uint16_t face = ground_lit565(c, L, f);

    int art = g_settings[SETTING_ART_TEXTURE];
    if (art != 2) {
        ground_pattern_set(ground, c, art, L, f);
        const float *w[3] = {p1, p2, p3};
        // Pattern coordinates are world x and z, so the pattern stays fixed to the ground as the
        // camera moves and runs on across cell borders.
        for (int k = 0; k < 3; k++) {
            g_emit_state.u[k] = w[k][0];
            g_emit_state.v[k] = w[k][2];
        }
        float nc[3];
        // The highlights take camera-space corners, so the normal is turned into that space as
        // well. Shine and power are read back from the values ground_pattern_set has just stored.
        for (int r = 0; r < 3; r++) nc[r] = g_cam_rot[3 * r] * n[0] + g_cam_rot[3 * r + 1] * n[1] + g_cam_rot[3 * r + 2] * n[2];
        ground_highlights(nc, q1, q2, q3, g_emit_state.shine, g_shape_state.power);
    }
    // The coarse ring sits behind the fine one where they overlap.
    tri_emit(face, 0, 0, row == 1 ? -40 : 0, q1, q2, q3);
    g_shape_faces++;
    // Cleared so that faces emitted later by other code do not inherit the ground's pattern.
    g_emit_state.use_pattern = 0;
    g_emit_state.animation = 0;
}

void terrain_ring_draw(int row, int radius, float hole) {
    if (radius < 1) return;
    float size = TERRAIN_CELL_SIZES[row];
    const float *right = &g_cam_rot[0], *fwd = &g_cam_rot[6];
    float ex = g_cam_pos[0], ey = g_cam_pos[1], ez = g_cam_pos[2];
    // The hole is counted in 24-unit cells around the camera's cell, the same units as i and j for
    // row 1. With hole 5 and the camera in cell 0, cells -4 to 4 are left out, so the outermost
    // cells of the hole are still drawn and overlap the fine ring.
    int32_t hole_h = (int32_t)floorf(ex / 24.0f), hole_v = (int32_t)floorf(ez / 24.0f);
    // The margin exceeds half a cell's diagonal, so a cell whose centre is just outside the view
    // keeps its visible corner: 10.4 for 8-unit cells and 23.2 for 24-unit ones.
    float m = 0.8f * size + 4.0f;
    float spread = g_screen_c[0] / g_focal;
    int32_t ci = (int32_t)floorf(ez / size), cj = (int32_t)floorf(ex / size);
    for (int32_t i = ci - radius; i <= ci + radius - 1; i++) {
        bool hole_row = hole > 0.0f && (float)i >= (float)hole_v - hole + 1.0f && (float)i <= (float)hole_v + hole - 1.0f;
        for (int32_t j = cj - radius; j <= cj + radius - 1; j++) {
            if (hole_row && (float)j >= (float)hole_h - hole + 1.0f && (float)j <= (float)hole_h + hole - 1.0f) continue;
            // Height and colour are copied out before the neighbours are fetched, so p is not read
            // after another cache call.
            const TerrainCell *p = terrain_cell_get(row, j, i);
            float h00 = p->height;
            uint32_t colour = p->colour;
            float dx = (float)j * size + size / 2.0f - ex, dy = h00 - ey, dz = (float)i * size + size / 2.0f - ez;
            float d = fwd[0] * dx + fwd[1] * dy + fwd[2] * dz;
            float s = right[0] * dx + right[1] * dy + right[2] * dz;
            if (d < -m || d > m + g_fog_far || fabsf(s) > (m + d) * spread + 1.5f * m) continue;
            float h10 = terrain_cell_get(row, j + 1, i)->height;
            float h01 = terrain_cell_get(row, j, i + 1)->height;
            float h11 = terrain_cell_get(row, j + 1, i + 1)->height;
            // Water is flat.
            h00 = fmaxf(h00, 0.0f);
            h10 = fmaxf(h10, 0.0f);
            h01 = fmaxf(h01, 0.0f);
            h11 = fmaxf(h11, 0.0f);
            float x0 = size * (float)j, x1 = x0 + size, z0 = size * (float)i, z1 = z0 + size;
            // Corners run so that the cross product in terrain_tri_draw points up; reversing them
            // would make the ground vanish from above. Both triangles share the diagonal from a to
            // c.
            const float a[3] = {x0, h00, z0}, b[3] = {x0, h01, z1}, c[3] = {x1, h11, z1}, e[3] = {x1, h10, z0};
            terrain_tri_draw(colour, row, a, b, c);
            terrain_tri_draw(colour, row, a, c, e);
        }
    }
}
