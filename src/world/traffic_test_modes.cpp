/*
 * Sets up repeatable traffic scenes and reports the state of traffic cars. The scenes share the
 * globals for the player's car, the traffic slots and the spawn timer. Most move the player's car
 * to a chosen spot and then run a burst of spawn attempts there, while the line-up fills the first
 * slots itself around the car where it stands. Searches and range checks come before any change,
 * so a scene that returns false has altered none of these globals.
 */
#include "world/traffic_test_modes.h"

#include <SDL_log.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "game/player_car.h"
#include "world/biome.h"
#include "world/chunks.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/surface.h"
#include "world/world_update.h"
#include "world/world_params.h"

namespace {

constexpr int TEST_STREAM_CHUNKS = 1000;
constexpr int TL_SPAWN_ATTEMPTS = 60;
constexpr int HWY_SPAWN_ATTEMPTS = 60;
constexpr int TONE_SPAWN_ATTEMPTS = 20;

void spawn_attempts(int n) {
    for (int k = 0; k < n; k++) traffic_spawn();
}

}  // namespace

// Keeps the smallest squared distance over 17 × 25 line pairs; on a tie the earlier pair stays.
// The outputs are written only on a hit, so they are untouched when the result is false.
bool test_tl_crossing_find(int32_t *out_i, int32_t *out_j, float *out_x, float *out_z) {
    bool found = false;
    float best = 0.0f;
    for (int32_t i = -8; i <= 8; i++) {
        for (int32_t j = -12; j <= 12; j++) {
            float x, z;
            if (!road_crossing(i, j, &x, &z)) continue;
            float d2 = x * x + z * z;
            if (found && d2 >= best) continue;
            found = true;
            best = d2;
            *out_i = i;
            *out_j = j;
            *out_x = x;
            *out_z = z;
        }
    }
    return found;
}

bool test_mode_tl(const char *value) {
    int32_t i, j;
    float cx, cz;
    if (!test_tl_crossing_find(&i, &j, &cx, &cz)) return false;
    // Null is tested before the first character is read, so a missing value gives 50.
    float back = (value && value[0] == '2') ? 22.0f : 50.0f;
    float z = cz - back;
    // The road's x is taken at the car's own z, not at the crossing's, since the road may bend
    // between them.
    car_place_on_road(road_ns_x(i, z), z, 0.0f);
    chunks_ensure(TEST_STREAM_CHUNKS, g_car_pos[0], g_car_pos[2]);
    spawn_attempts(TL_SPAWN_ATTEMPTS);
    SDL_Log("lights at %.0f %.0f", (double)cx, (double)cz);
    return true;
}

void test_mode_hwy() {
    car_place_on_road(road_ns_x(1, 300.0f), 300.0f, 0.0f);
    spawn_attempts(HWY_SPAWN_ATTEMPTS);
}

// Overwrites whatever the slots held. The loop stops at the last kind: kind 19 fills slots 0 and 1
// with kinds 19 and 20 and leaves slot 2 as it was.
bool test_mode_lineup(int kind) {
    if (kind < 0 || kind >= (int)VEHICLE_KIND_COUNT) return false;
    // Together the two rows form a diagonal from near left to far right, each car 4.2 further
    // ahead and 7.5 further right than the one before.
    static const float AHEAD[3] = {9.0f, 13.2f, 17.4f};
    static const float RIGHT[3] = {-7.5f, 0.0f, 7.5f};
    float h = g_car_yaw[0];
    float fx = sinf(h), fz = cosf(h);
    float rx = fz, rz = -fx;   // the car's +x side, to its right
    // The model builder works through the global part cursor, which is pointed at each car's own
    // parts in turn. The caller's cursor is saved here and must be put back after the loop.
    ModelPart *saved_out = g_part_out;
    int32_t saved_count = g_part_count, saved_cap = g_part_cap;
    for (int s = 0; s < 3 && kind + s < (int)VEHICLE_KIND_COUNT; s++) {
        TrafficCar *car = &g_traffic[s];
        memset(car, 0, sizeof *car);
        car->kind = (uint8_t)(kind + s);
        g_part_out = car->parts;
        g_part_cap = TRAFFIC_VEHICLE_PARTS;
        g_part_count = 0;
        vehicle_model_build(car->kind, &car->dims);
        car->part_count = (uint8_t)g_part_count;
        // Knocked and damaged, the car stands where it is put.
        car->active = 1;
        car->knocked = 1;
        car->health = 100.0f;
        car->damaged = 1;
        car->trait = 1.0f;
        // About a quarter turn from the player's heading, so the vehicles stand side-on.
        car->heading = h - 1.5708f;
        car->pos[0] = g_car_pos[0] + AHEAD[s] * fx + RIGHT[s] * rx;
        car->pos[2] = g_car_pos[2] + AHEAD[s] * fz + RIGHT[s] * rz;
        // The height depends on the x and z set just above, so it has to come after them.
        car->pos[1] = surface_height(car->pos[0], car->pos[2], g_car_pos[1] + 3.0f);
    }
    g_part_out = saved_out;
    g_part_count = saved_count;
    g_part_cap = saved_cap;
    // Near 1e9 neighbouring floats are 64 apart, so taking off a frame time of a fraction of a
    // second changes nothing and the countdown in world_update does not run out.
    g_tick_timer = 1e9f;
    return true;
}

bool test_tone_spot_find(const char *value, float *out_x, float *out_z) {
    bool light = value && value[0] == 'u';
    // The arithmetic is unsigned so that a large seed wraps around instead of overflowing a signed
    // integer.
    int32_t seed = (int32_t)((uint32_t)world_seed() * 5u + 77u);
    bool found = false;
    float best = 0.0f;
    for (int gz = -60; gz <= 60; gz++) {
        for (int gx = -60; gx <= 60; gx++) {
            float x = 64.0f * (float)gx, z = 64.0f * (float)gz;
            float d2 = x * x + z * z;
            // A point no nearer than the best is dropped first, which spares it the biome, road
            // and noise lookups.
            if (found && d2 >= best) continue;
            BiomeSample s;
            biome_sample(&s, x, z);
            if (s.dominant != BIOME_CITY || s.weight[BIOME_CITY] <= 0.85f) continue;
            if (road_nearest(nullptr, ROAD_FLAG_STREETS, x, z) > 30.0f) continue;
            float n = noise2(seed, x / 650.0f, z / 650.0f);
            // A noise of 0.5 suits only a value starting with u, −0.5 only the others, and 0.1
            // neither.
            if (light ? !(n > 0.4f) : !(n < -0.4f)) continue;
            found = true;
            best = d2;
            *out_x = x;
            *out_z = z;
        }
    }
    return found;
}

bool test_mode_tone(const char *value) {
    float x, z;
    if (!test_tone_spot_find(value, &x, &z)) return false;
    car_place_on_road(x, z, g_car_yaw[0]);
    spawn_attempts(TONE_SPAWN_ATTEMPTS);
    return true;
}

int traffic_census_line(int slot, char *buf, size_t size) {
    const TrafficCar &c = g_traffic[slot];
    float x = c.pos[0], y = c.pos[1], z = c.pos[2];
    // Off every road (a knocked car in the field) the surface under it counts.
    float road = road_surface_height(x, z, y);
    // A height below −1e8 means that there is no road here; the overpass deck uses the same mark.
    if (road < -1e8f) road = surface_height(x, z, y);
    float deck = overpass_deck_height(x, z);
    // A deck at 12 over terrain at 4 gives 8; without a deck the figure is 0.
    float bridge = deck < -1e8f ? 0.0f : deck - terrain_height_cached(x, z);
    return snprintf(buf, size,
                    "veh %d kind %d who %d act %d lat %.1f cur %.1f brk %d state %d above road %.2f pitch %.3f "
                    "bridge %.1f bp %.3f br %.3f",
                    slot, c.kind, c.personality, c.state, (double)c.lateral, (double)c.speed, c.brake_lit, c.knocked,
                    (double)(y - road), (double)c.pitch, (double)bridge, (double)c.sway[0], (double)c.sway[1]);
}

void traffic_census_log() {
    char line[256];
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        if (!g_traffic[s].active) continue;
        traffic_census_line(s, line, sizeof line);
        SDL_Log("%s", line);
    }
}
