// The side rails of high overpass decks and surface steps too high to climb.
#include <cmath>

#include "game/car_state.h"
#include "game/collisions.h"
#include "game/game_random.h"
#include "game/game_services.h"
#include "game/game_state.h"

void overpass_rail_apply(float z_road, float deck, float old_z) {
    const float z = g_car_pos[2];
    if (!(g_car_pos[1] > deck - 1.2f)) return;
    if (!(fabsf(z - z_road) > RAIL_OFFSET) || fabsf(old_z - z_road) > 5.05f) return;
    // Leaving the deck sideways: back onto the rail.
    const float side = z > z_road ? 1.0f : -1.0f;
    const float out_speed = side * g_car_vel[2];
    if (out_speed > 6.0f) player_damage((out_speed - 6.0f) * 1.2f);
    g_car_pos[2] = z_road + RAIL_OFFSET * side;
    if (out_speed > 0.0f) g_car_vel[2] = -0.3f * g_car_vel[2];
    for (int i = 0; i < 4; i++) {
        float d[3];
        random_direction(d);
        game_particle(PARTICLE_SPARK, g_car_pos[0], g_car_pos[1], g_car_pos[2], 5.0f * d[0], 5.0f * d[1] + 2.0f,
                      5.0f * d[2], 0.5f, 0.2f);
    }
}

void overpass_rail_step(float old_x, float old_z) {
    const float x = g_car_pos[0], z = g_car_pos[2];
    const int32_t j = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    float cross_x = 1e30f, cross_z = 0.0f;
    const float rise = overpass_rise(j, &cross_x, &cross_z, x);
    // Only near the crest of an overpass.
    if (!(rise > 7.225f) || !(fabsf(x - cross_x) < 22.0f)) return;
    const float z_road = road_ew_z(j, x);
    // The deck's own height on its centre line: the cached terrain there
    // already holds the embankment, which would lift the deck by up to the
    // whole rise away from the crossing.
    const float deck = overpass_deck_height(x, z_road);
    // Where the car was on the deck is its offset from the centre line where
    // it was: on a curving deck the line under the car moves with each
    // frame's travel, so a car held at the rail would otherwise count as
    // already past it at a low frame rate.
    const float old_offset = old_z - road_ew_z(j, old_x);
    overpass_rail_apply(z_road, deck, z_road + old_offset);
}

// A rise above the step height over a whole frame's travel may be a slope
// that a shorter frame would climb a little at a time: walked in pieces no
// longer than STEP_PROBE, ending at the ground found after the move, it is a
// step only where one piece rises above the step height.
static bool slope_climbed(float ground, float old_x, float old_z) {
    const float dx = g_car_pos[0] - old_x, dz = g_car_pos[2] - old_z;
    const int pieces = (int)ceilf(sqrtf(dx * dx + dz * dz) / STEP_PROBE);
    if (pieces <= 1) return false;
    float h = g_car_pos[1];
    for (int k = 1; k < pieces; k++) {
        const float f = (float)k / (float)pieces;
        const float s = surface_height(old_x + dx * f, old_z + dz * f, h + 0.6f);
        if (g_under_ramp || s > h + STEP_HEIGHT) return false;
        h = s;
    }
    return !(ground > h + STEP_HEIGHT);
}

float step_block_apply(float ground, float old_x, float old_z, float *v) {
    if (!(ground > g_car_pos[1] + STEP_HEIGHT) && !g_under_ramp) return ground;
    if (!g_under_ramp && slope_climbed(ground, old_x, old_z)) return ground;
    g_car_pos[0] = old_x;
    g_car_pos[2] = old_z;
    if (fabsf(*v) > 6.0f) player_damage((fabsf(*v) - 6.0f) * 0.8f);
    g_car_vel[0] *= -0.2f;
    g_car_vel[2] *= -0.2f;
    *v *= -0.2f;
    g_car_speed *= -0.2f;
    return surface_height(old_x, old_z, g_car_pos[1] + 0.6f);
}
