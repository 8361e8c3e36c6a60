// Smoke and self-repair of a damaged car, the wreck and its recovery, and
// deep water.
#include <cmath>
#include <cstdio>

#include "game/car_state.h"
#include "game/collisions.h"
#include "game/game_random.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "models/rng.h"

void car_damage_bookkeeping(float dt) {
    g_car_hit_time += dt;
    if (g_car_health < SMOKE_HEALTH) {
        float u = rng_float();
        if (u < dt * (SMOKE_HEALTH - g_car_health) * 0.12f) {
            // Near the front of the car, placed with last frame's rotation.
            u = rng_float();
            const float lx = 0.8f * u - 0.4f, ly = 0.7f, lz = 1.4f;
            const float *m = g_car_rot;
            const float px = m[0] * lx + m[1] * ly + m[2] * lz + g_car_pos[0];
            const float py = m[3] * lx + m[4] * ly + m[5] * lz + g_car_pos[1];
            const float pz = m[6] * lx + m[7] * ly + m[8] * lz + g_car_pos[2];
            u = rng_float();
            const float vx = 0.6f * u - 0.3f;
            u = rng_float();
            const float vy = 1.0f + u;
            u = rng_float();
            const float vz = 0.6f * u - 0.3f;
            u = rng_float();
            const float size = 0.5f + 0.5f * u;
            u = rng_float();
            const float life = 0.8f + 0.6f * u;
            game_particle(PARTICLE_SMOKE, px, py, pz, vx, vy, vz, life, size);
        }
    }
    if (g_car_hit_time > REPAIR_DELAY && g_car_health < 100.0f)
        g_car_health = fminf(g_car_health + 4.0f * dt, 100.0f);
}

void car_recover_on_road() {
    g_car_wrecked = 0;
    g_car_health = 100.0f;
    g_car_hit_time = 0.0f;
    car_rebuild();
    car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
}

void car_wreck_step(float dt) {
    g_wreck_time += dt;
    if (g_wreck_time > WRECK_TIME) car_recover_on_road();
}

bool water_step(float w, float v, float dt) {
    // Only a car in the water counts and sprays: one in the air above the
    // water surface (a jump, a beam) neither, and its count waits for it to
    // come down. A car dropping into the water counts from below the surface.
    const bool in_water = !g_car_airborne || g_car_pos[1] < WATER_LEVEL;
    if (w > DEEP_WATER && in_water) {
        g_car_water_time += dt;
        if (fabsf(v) > 3.0f) {
            float u = rng_float();
            if (u < 30.0f * dt) {
                const float h = g_car_yaw[0];
                u = rng_float();
                const float vx = 6.0f * u - 3.0f;
                u = rng_float();
                const float vy = 3.0f + 4.0f * u;
                u = rng_float();
                const float vz = 6.0f * u - 3.0f;
                game_particle(PARTICLE_SPLASH, g_car_pos[0] + 2.2f * sinf(h), g_car_pos[1],
                              g_car_pos[2] + 2.2f * cosf(h), vx, vy, vz, 0.8f, 0.4f);
            }
        }
    }
    if (g_car_water_time > SPLASH_TIME) {
        snprintf(g_toast, sizeof g_toast, "Splash");
        g_toast_time = 2.4f;
        car_recover_on_road();
        return true;
    }
    if (w <= DEEP_WATER) g_car_water_time = 0.0f;
    return false;
}
