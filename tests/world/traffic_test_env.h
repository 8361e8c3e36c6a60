// A fixture for the traffic tests: the world rows of WorldTest, the meshes,
// empty traffic slots and pools, the player far from everything, and every
// global the traffic writes put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/car.h"
#include "game/game_state.h"
#include "models/rng.h"
#include "persist/collection.h"
#include "render/mesh.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/particles.h"
#include "world/road_axis.h"
#include "world/road_point.h"
#include "world/traffic.h"
#include "world/world_test_env.h"
#include "world/world_update.h"

// Puts the traffic globals into a known state around a test and gives it single cars to drive.
// SetUp runs the base first, then readies meshes and pools, and saves the shared values before
// overwriting them; TearDown empties the pools, restores those values and runs the base last. The
// helpers write straight into g_car_pos, g_car_yaw and g_traffic, which the traffic code reads, so
// tests place things first and then call that code. limit_from_step works backwards from a
// finished driving step.
class TrafficTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        meshes_build();
        traffic_slots_alloc();
        traffic_slots_clear();
        particle_pool_alloc();
        particles_clear();
        debris_pool_alloc();
        debris_pool_clear();
        pending_blasts_clear();
        saved_rng_ = g_rng;
        memcpy(saved_pos_, g_car_pos, sizeof saved_pos_);
        memcpy(saved_vel_, g_car_vel, sizeof saved_vel_);
        memcpy(saved_yaw_, g_car_yaw, sizeof saved_yaw_);
        saved_time_ = g_game_time;
        saved_signal_ = g_signal_time;
        saved_score_ = g_score;
        // A fixed seed makes each test repeatable. It must not be zero, because a xorshift
        // generator never leaves that state.
        g_rng = 0x1234567u;
        player_at(1.0e5f, 0.0f, 1.0e5f, 0.0f);
        g_car_wrecked = 0;
        g_flying = 0;
        g_car_emergency = 0;
        g_driven_item = -1;
        g_game_time = 0.0f;
        g_signal_time = 0.0f;
        g_score = 0;
        g_hit_flash = 0.0f;
    }
    void TearDown() override {
        traffic_slots_clear();
        particles_clear();
        debris_pool_clear();
        pending_blasts_clear();
        g_rng = saved_rng_;
        memcpy(g_car_pos, saved_pos_, sizeof saved_pos_);
        memcpy(g_car_vel, saved_vel_, sizeof saved_vel_);
        memcpy(g_car_yaw, saved_yaw_, sizeof saved_yaw_);
        g_game_time = saved_time_;
        g_signal_time = saved_signal_;
        g_score = saved_score_;
        WorldTest::TearDown();
    }

    static void player_at(float x, float y, float z, float heading) {
        g_car_pos[0] = x;
        g_car_pos[1] = y;
        g_car_pos[2] = z;
        g_car_vel[0] = g_car_vel[1] = g_car_vel[2] = 0.0f;
        g_car_yaw[0] = heading;
        g_car_yaw[1] = g_car_yaw[2] = 0.0f;
    }

    // A driving car of the kind in slot s on a road at parameter t, in its
    // lane, with a chosen personality (the first-frame choice skipped).
    static TrafficCar *car_on_road(int s, uint32_t kind, int32_t type, int32_t index, float t, int dir,
                                   float speed, uint8_t personality = PERSONALITY_STEADY) {
        TrafficCar *car = &g_traffic[s];
        memset(car, 0, sizeof *car);
        // Building a car draws from g_rng for its trailer, so the state is put back and placing a
        // car does not change a test's later draws.
        uint32_t keep = g_rng;
        traffic_car_build(car, kind, (uint8_t)(17 + s));
        g_rng = keep;
        // Whatever trailer the build chose is dropped, so the car behaves the same for any seed.
        car->trailer = TRAILER_NONE;
        car->trailer_part_count = 0;
        car->active = 1;
        car->health = 100.0f;
        car->road_type = (uint8_t)type;
        car->road_index = index;
        car->road_t = t;
        car->dir = (int8_t)dir;
        float p[3], dx, dz;
        road_point(type, index, p, &dx, &dz, t);
        // The sign of dir moves the car to its own side of the centre line, by the same rule that
        // traffic_spawn follows.
        float lane = road_lane_offset(type, index) * (float)dir;
        car->pos[0] = p[0] + lane * dz;
        car->pos[1] = p[1] + 0.3f;
        car->pos[2] = p[2] - lane * dx;
        car->heading = atan2f(dx * (float)dir, dz * (float)dir);
        car->cruise_speed = speed;
        // Speed and heading match their previous values, so the first frame sees no sudden change.
        car->speed = car->prev_speed = speed;
        car->prev_heading = car->heading;
        car->trait = 0.5f;
        car->personality = personality;
        return car;
    }

    // The limit a driving frame steered toward, read back from its speed step.
    static float limit_from_step(const TrafficCar *car, float old_speed, float dt, float response) {
        float rate_fall = 1.6f;
        bool heavy = traffic_kind_is_heavy(car->kind);
        // Slowing down uses 1.6 for all kinds; only speeding up depends on weight.
        float rate = car->speed < old_speed ? rate_fall : (heavy ? 0.6f : 1.0f);
        float k = 1.0f - expf(-0.5f * dt * response * rate);
        // A step moves the speed by the fraction k of the gap to the limit, so dividing the change
        // by k gives the gap back. With dt 0.1, response 2 and rate 1, k is 0.095, and a step from
        // 20 to 20.95 means a limit of 30. dt and response must be above zero, or k is 0.
        return old_speed + (car->speed - old_speed) / k;
    }

private:
    uint32_t saved_rng_ = 0;
    float saved_pos_[3], saved_vel_[3], saved_yaw_[3];
    float saved_time_ = 0, saved_signal_ = 0;
    int32_t saved_score_ = 0;
};
