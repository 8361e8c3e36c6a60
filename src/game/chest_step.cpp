/*
 * Each chest_step examines an unsettled chest's spot, then tests whether the car touches the
 * chest. A spot that is too low, too steep or too near an object is left for one beside the
 * nearest road, and after CHEST_SETTLE_MOVES such moves the chest is placed anew. Opening pays
 * coins, shows a toast, saves the counters and places the next chest. The pickup looks only at
 * g_chest_active, so an unsettled chest can be opened too.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/chest.h"
#include "game/game_random.h"
#include "game/game_state.h"
#include "game/unlocks.h"
#include "models/model.h"
#include "models/rng.h"
#include "persist/coins.h"
#include "persist/kv_store.h"
#include "world/chunks.h"
#include "world/kind_properties.h"
#include "world/road_nearest.h"
#include "world/road_point.h"

namespace {

// Neighbours this far out may differ from the spot by at most the step.
constexpr float SLOPE_PROBE = 4.0f;
// Over the probe distance of 4 this allows a slope of about 29 degrees.
constexpr float SLOPE_STEP_MAX = 2.2f;
// Room an object needs around it: its radius × scale × this + the margin.
constexpr float OBJECT_ROOM_FACTOR = 1.15f;
constexpr float OBJECT_ROOM_MARGIN = 2.5f;
// The car touches the chest within these per-axis distances.
constexpr float OPEN_REACH_XZ = 3.2f;
constexpr float OPEN_REACH_Y = 3.0f;
constexpr float UNLOCK_TOAST_SECONDS = 4.0f;
constexpr float COINS_TOAST_SECONDS = 2.4f;

// Kinds the chest may stand beside: drivable structures and coin piles.
bool kind_ignored(int kind) {
    return kind == TREASURE_CHEST || kind == KIND_RAMP || kind == BRIDGE || kind == KIND_PARKING_GARAGE;
}

// A kind without a hit radius falls back on its model variant's radius. Where neither is known the
// result is 0, and the object still gets OBJECT_ROOM_MARGIN around it.
float object_radius(const WorldObject &o) {
    if (o.kind >= MODEL_KIND_COUNT) return 0.0f;
    float r = KIND_PROPERTIES[o.kind].hit_radius;
    if (r == 0.0f && g_model_variants[o.kind] && o.variant < g_model_variant_count[o.kind])
        r = g_model_variants[o.kind][o.variant].radius;
    return r;
}

// SPOT_WAIT means a chunk around the spot is not there yet; the chest stays put, spends no move
// and is checked again on the next step.
enum SpotCheck { SPOT_GOOD, SPOT_BAD, SPOT_WAIT };

SpotCheck spot_check(float x, float z) {
    float h0 = chest_ground_height(x, z);
    bool bad = h0 < CHEST_LAND_HEIGHT;
    const float probes[4][2] = {{SLOPE_PROBE, 0.0f}, {-SLOPE_PROBE, 0.0f}, {0.0f, SLOPE_PROBE}, {0.0f, -SLOPE_PROBE}};
    for (int i = 0; i < 4 && !bad; i++) {
        float h = chest_ground_height(x + probes[i][0], z + probes[i][1]);
        if (fabsf(h - h0) > SLOPE_STEP_MAX) bad = true;
    }
    // floorf keeps negative coordinates in the right chunk: -0.5 belongs to chunk -1, while a
    // plain cast would give 0.
    const int32_t ccx = (int32_t)floorf(x / CHUNK_SIZE_F), ccz = (int32_t)floorf(z / CHUNK_SIZE_F);
    const Chunk *around[9];
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            // The lookups run even when the ground is already bad, so waiting wins over SPOT_BAD.
            // The neighbours count because an object across a chunk border can still be too close.
            around[j * 3 + i] = chunk_lookup(ccx + i - 1, ccz + j - 1);
            if (!around[j * 3 + i]) return SPOT_WAIT;
        }
    for (int n = 0; n < 9 && !bad; n++) {
        const Chunk *c = around[n];
        const int count = c->object_count < CHUNK_MAX_OBJECTS ? c->object_count : CHUNK_MAX_OBJECTS;
        for (int k = 0; k < count; k++) {
            const WorldObject &o = c->objects[k];
            if (!o.present || kind_ignored(o.kind)) continue;
            float dx = o.x - x, dz = o.z - z;
            // Radius 2 at scale 1.5 needs 2 * 1.5 * 1.15 + 2.5 = 5.95 between the centres.
            float room = object_radius(o) * o.scale * OBJECT_ROOM_FACTOR + OBJECT_ROOM_MARGIN;
            if (sqrtf(dx * dx + dz * dz) < room) {
                bad = true;
                break;
            }
        }
    }
    return bad ? SPOT_BAD : SPOT_GOOD;
}

// Next to the nearest road, a little along it, on a random side.
void chest_move_near_road() {
    const float x = g_chest_pos[0], z = g_chest_pos[2];
    RoadHit hit;
    road_nearest(&hit, ROAD_FLAG_STREETS, x, z);
    float u = rng_float();
    // Shifts the point up to 40 along the road either way, so that repeated moves try different
    // places.
    float t = chest_road_along(hit.type, x, z) + (80.0f * u - 40.0f);
    float p[3], dx, dz;
    road_point(hit.type, hit.index, p, &dx, &dz, t);
    float o = rng_span(14.0f, 16.0f);
    if (rng_float() < 0.5f) o = -o;
    const float nx = p[0] + dz * o, nz = p[2] - dx * o;
    g_chest_pos[0] = nx;
    g_chest_pos[1] = chest_ground_height(nx, nz);
    g_chest_pos[2] = nz;
}

// The world's particle kind of a sparkle.
constexpr int SPARKLE_PARTICLE = 5;

void sparkles_burst() {
    const float x = g_chest_pos[0], y = g_chest_pos[1] + 1.0f, z = g_chest_pos[2];
    for (int i = 0; i < CHEST_SPARKLES; i++) {
        float dir[3];
        random_direction(dir);
        float speed = rng_span(3.0f, 6.0f);
        float life = rng_span(0.8f, 1.2f);
        game_particle(SPARKLE_PARTICLE, x, y, z, dir[0] * speed, dir[1] * speed + 7.0f, dir[2] * speed, life, 0.35f);
    }
}

}  // namespace

void chest_settle_step() {
    if (g_chest_active != 1 || g_chest_settled != 0) return;
    SpotCheck check = spot_check(g_chest_pos[0], g_chest_pos[2]);
    if (check == SPOT_WAIT) return;
    if (check == SPOT_GOOD) {
        g_chest_settled = 1;
        return;
    }
    // Read before the count goes up: 24 bad checks move the chest and the next one places it anew.
    // The increment must also precede chest_place, which resets the count to 0.
    const bool may_move = g_chest_moves < CHEST_SETTLE_MOVES;
    g_chest_moves++;
    if (may_move) chest_move_near_road();
    else chest_place();
}

// chest_place has to come last, because the sparkles burst from g_chest_pos while it still holds
// the opened chest.
void chest_open() {
    g_chests_opened += 1;
    g_coins = coins_add(g_coins, CHEST_COINS);
    sparkles_burst();
    // A hand-edited save may hold a negative step; it counts as none done.
    if (g_unlock_step < 0) g_unlock_step = 0;
    // The step is the index of the next unlock: at 0, entry 0 is announced and 1 is saved. Once
    // the list is used up, a chest announces only its coins.
    if (g_unlock_step < UNLOCK_COUNT) {
        const uint8_t *e = UNLOCK_ORDER[g_unlock_step];
        g_unlock_step += 1;
        char msg[48];
        unlock_message(msg, sizeof msg, e);
        memcpy(g_toast, msg, sizeof g_toast);
        g_toast_time = UNLOCK_TOAST_SECONDS;
    } else {
        snprintf(g_toast, sizeof g_toast, "Treasure, Coins +1000");
        g_toast_time = COINS_TOAST_SECONDS;
    }
    kv_set("vk_unl", g_unlock_step);
    kv_set("vk_chests", g_chests_opened);
    kv_set("vk_coins", g_coins);
    chest_place();
}

void chest_pickup_test() {
    if (g_chest_active != 1) return;
    // The reach is a box, not a circle, so along a diagonal the car can open the chest from about
    // 4.5 away.
    if (fabsf(g_car_pos[0] - g_chest_pos[0]) < OPEN_REACH_XZ && fabsf(g_car_pos[2] - g_chest_pos[2]) < OPEN_REACH_XZ &&
        fabsf(g_car_pos[1] - g_chest_pos[1]) < OPEN_REACH_Y)
        chest_open();
}

void chest_step() {
    // Settling goes first, so the pickup is tested where the chest stands after any move in this
    // step.
    chest_settle_step();
    chest_pickup_test();
}
