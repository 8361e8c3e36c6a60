/*
 * Picks the chest's next spot by trial: random points around the car, pulled toward a road when
 * far from one and rejected when on one, until one lies on land. If no try succeeds, a fixed point
 * east of the car is taken without a land check, so g_chest_active is 1 after every placement.
 * Slopes and obstacles are not tested here; clearing g_chest_settled hands the spot to
 * chest_settle_step.
 */
#include <cmath>

#include "game/chest.h"
#include "game/player_car.h"
#include "game/game_state.h"
#include "models/rng.h"
#include "world/biome.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/terrain.h"

namespace {

constexpr float TWO_PI = 6.2831855f;
// A candidate this far from every road is pulled back toward one.
constexpr float ROAD_FAR = 70.0f;
// A candidate this near a road lies on it.
constexpr float ROAD_NEAR = 22.0f;
// Where nothing on land was found: due east of the car.
constexpr float FALLBACK_EAST = 400.0f;

}  // namespace

float chest_ground_height(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    return terrain_eval(&s, x, z);
}

float chest_road_along(int type, float x, float z) { return (type == ROAD_NS || type == STREET_NS) ? z : x; }

static void chest_spot_choose() {
    const float car_x = g_car_pos[0], car_z = g_car_pos[2];
    g_chest_settled = 0;
    g_chest_moves = 0;
    for (int attempt = 0; attempt < CHEST_PLACE_TRIES; attempt++) {
        float a = rng_float() * TWO_PI;
        float d = rng_span(250.0f, 350.0f);
        float qx = car_x + sinf(a) * d;
        float qz = car_z + cosf(a) * d;
        RoadHit hit;
        float r = road_nearest(&hit, ROAD_FLAG_STREETS, qx, qz);
        if (r > ROAD_FAR) {
            float p[3], dx, dz;
            road_point(hit.type, hit.index, p, &dx, &dz, chest_road_along(hit.type, qx, qz));
            float o = rng_span(25.0f, 35.0f);
            float s = hit.side;
            // (dz, -dx) is at right angles to the road's direction, so the point lands o to one
            // side of it.
            qx = p[0] + dz * o * s;
            qz = p[2] - dx * o * s;
        } else if (r < ROAD_NEAR) {
            // A rejected candidate still uses up one of the tries.
            continue;
        }
        float h = chest_ground_height(qx, qz);
        if (h >= CHEST_LAND_HEIGHT) {
            g_chest_pos[0] = qx;
            g_chest_pos[1] = h;
            g_chest_pos[2] = qz;
            g_chest_active = 1;
            return;
        }
    }
    const float x = car_x + FALLBACK_EAST;
    g_chest_pos[0] = x;
    g_chest_pos[1] = chest_ground_height(x, car_z);
    g_chest_pos[2] = car_z;
    g_chest_active = 1;
}

uint8_t g_face_chest = 0;

void chest_face() {
    if (!g_chest_active) return;
    const float dx = g_chest_pos[0] - g_car_pos[0], dz = g_chest_pos[2] - g_car_pos[2];
    // With no direction to the chest, the heading is kept; atan2f(0, 0) would turn the car to 0.
    if (dx == 0.0f && dz == 0.0f) return;
    g_car_yaw[0] = atan2f(dx, dz);
    car_rot_from_angles(g_car_rot);
}

void chest_place() {
    chest_spot_choose();
    if (g_face_chest) chest_face();
}
