// The traffic step of one frame: every active car of a full pool driven (or
// knocked) by traffic_car_tick, and one spawn attempt.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/game_state.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "render/mesh.h"
#include "world/road_lines.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_caches.h"
#include "world/world_update.h"

namespace {

TrafficCar g_start_cars[TRAFFIC_SLOTS];

// A full pool on the highways around a player on north-south line 1.
int traffic_pool_fill() {
    for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) g_settings[r] = 2;
    g_settings[SETTING_TRAFFIC] = 4;
    g_settings[SETTING_SEED] = 777;
    terrain_caches_alloc();
    world_caches_clear();
    meshes_build();
    traffic_slots_alloc();
    traffic_slots_clear();
    g_rng = 0x2545F491u;
    g_car_pos[0] = road_ns_x(1, 300.0f);
    g_car_pos[1] = 0.0f;
    g_car_pos[2] = 300.0f;
    g_car_yaw[0] = 0.0f;
    int n = 0;
    // Spacing can leave a slot or two free around one spot: spawn on along
    // the road until all 14 are in use, then stand back at the start.
    for (int round = 0; round < 20 && n < TRAFFIC_SLOTS; round++) {
        g_car_pos[2] = 300.0f + 150.0f * (float)round;
        g_car_pos[0] = road_ns_x(1, g_car_pos[2]);
        for (int i = 0; i < 2000; i++) traffic_spawn();
        n = 0;
        for (int s = 0; s < TRAFFIC_SLOTS; s++) n += g_traffic[s].active;
    }
    g_car_pos[2] = 300.0f;
    g_car_pos[0] = road_ns_x(1, 300.0f);
    memcpy(g_start_cars, g_traffic, sizeof g_start_cars);
    return n;
}

}  // namespace

static void BM_TrafficStep14(benchmark::State &state) {
    int cars = traffic_pool_fill();
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        // Every ten seconds the pool starts over, so the cars stay near.
        if (++frame == 600) {
            frame = 0;
            memcpy(g_traffic, g_start_cars, sizeof g_start_cars);
        }
        g_game_time += dt;
        g_signal_time = g_game_time;
        for (int s = 0; s < TRAFFIC_SLOTS; s++)
            if (g_traffic[s].active) traffic_car_tick(&g_traffic[s], s, dt);
        benchmark::DoNotOptimize(g_traffic);
    }
    state.counters["cars"] = cars;
}
BENCHMARK(BM_TrafficStep14);

static void BM_TrafficSpawnAttempt(benchmark::State &state) {
    traffic_pool_fill();
    for (auto _ : state) {
        // One free slot to fill each time.
        g_traffic[TRAFFIC_SLOTS - 1].active = 0;
        traffic_spawn();
        benchmark::DoNotOptimize(g_traffic);
    }
}
BENCHMARK(BM_TrafficSpawnAttempt);
