// The world's frame, in its fixed order: later steps see what earlier ones
// did (a blast of step 2 has already hit the traffic that step 6 moves).
#include "world/world_update.h"

#include <cmath>

#include "game/car.h"
#include "game/game_state.h"
#include "models/rng.h"
#include "persist/collection.h"
#include "world/biome.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/giants_flee.h"
#include "world/particles.h"
#include "world/rockets.h"
#include "world/seen_cars.h"
#include "world/store_scan.h"
#include "world/traffic.h"

float g_game_time = 0.0f;
float g_signal_time = 0.0f;
float g_tick_timer = 0.0f;
int32_t g_current_biome = -1;
int32_t g_biome_frames = 0;

namespace {

constexpr float TRAFFIC_SPAWN_PERIOD = 0.35f;   // seconds between spawn attempts
constexpr float TRAFFIC_KEEP_DISTANCE = 430.0f;  // farther cars leave the pool

bool driven_lights_on() {
    // The index can lie outside the collection, so it is checked before the item is read.
    if (g_driven_item < 0 || g_driven_item >= g_collection_count) return false;
    const CollectionItem &it = g_collection[g_driven_item];
    return it.kind >= 200 && it.lights != 0;
}

void traffic_step(float dt) {
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        TrafficCar &car = g_traffic[s];
        if (!car.active) continue;
        float dx = car.pos[0] - g_car_pos[0], dy = car.pos[1] - g_car_pos[1], dz = car.pos[2] - g_car_pos[2];
        // Both sides are squared to avoid a root. The limit is 184900, so a car 300 away in x and
        // 310 in z (186100) leaves the pool without being ticked.
        if (dx * dx + dy * dy + dz * dz > TRAFFIC_KEEP_DISTANCE * TRAFFIC_KEEP_DISTANCE) {
            car.active = 0;
            continue;
        }
        traffic_car_tick(&car, s, dt);
    }
}

void decays_step(float dt) {
    if (g_shake > 0.0f) {
        // Falls by 1.6 a second, so a shake of 0.8 lasts half a second; the clamp stops the last
        // step from leaving it negative.
        g_shake -= 1.6f * dt;
        if (g_shake < 0.0f) g_shake = 0.0f;
    }
    if (g_hit_flash > 0.0f) {
        g_hit_flash -= 2.5f * dt;
        if (g_hit_flash < 0.0f) g_hit_flash = 0.0f;
    }
    // The toast timers are not clamped and may rest slightly below zero, so expiry means zero or
    // less.
    if (g_toast_time > 0.0f) g_toast_time -= dt;
    if (g_toast_corner_time > 0.0f) g_toast_corner_time -= dt;
}

// About six sparkles a second rise over a placed treasure chest.
void chest_sparkle(float dt) {
    if (g_chest_active != 1) return;
    float u = rng_float();
    // The chance scales with the frame time: 0.1 a frame at 1/60 s, 0.2 at 1/30 s, which gives the
    // same rate at either.
    if (!(u < 6.0f * dt)) return;
    u = rng_float();
    float px = g_chest_pos[0] + 1.2f * u - 0.6f;
    u = rng_float();
    float pz = g_chest_pos[2] + 1.2f * u - 0.6f;
    u = rng_float();
    float pos[3] = {px, g_chest_pos[1] + 1.2f, pz}, vel[3] = {0.0f, 1.0f + 2.0f * u, 0.0f};
    particle_emit(PARTICLE_SPARKLE, pos, vel, 0.7f, 0.25f);
}

// The dominant biome must hold above 0.62 for 21 frames before it sticks.
void biome_track() {
    BiomeSample bs;
    biome_sample(&bs, g_car_pos[0], g_car_pos[2]);
    int b = bs.dominant;
    float w = (b >= 0 && b < TERRAIN_BIOME_COUNT) ? bs.weight[b] : 0.0f;
    if (w > 0.62f && b != g_current_biome) {
        // Twenty frames raise the count to 20 and the next one adopts the biome. A frame with a
        // weaker weight, or back in the current biome, starts the count over.
        if (g_biome_frames < 20) {
            g_biome_frames++;
            return;
        }
        g_current_biome = b;
        return;
    }
    g_biome_frames = 0;
}

}  // namespace

void world_update(float dt) {
    g_game_time += dt;
    pending_blasts_step(dt);
    g_signal_time = g_game_time;
    if (g_car_emergency == 1) light_bar_flash(g_car_parts, g_car_part_count, driven_lights_on() ? 1 : 0, g_game_time);
    g_tick_timer -= dt;
    if (g_tick_timer <= 0.0f) {
        // The timer is set to the full period, not increased by it, so one long frame makes a
        // single attempt instead of several to catch up.
        g_tick_timer = TRAFFIC_SPAWN_PERIOD;
        traffic_spawn();
    }
    // Runs after the spawn, so a car added this frame is also moved or dropped in it.
    traffic_step(dt);
    giants_flee_step(dt);
    rockets_step(dt);
    debris_step(dt);
    particles_step(dt);
    decays_step(dt);
    store_scan_step(dt);
    seen_cars_update();
    chest_sparkle(dt);
    biome_track();
}
