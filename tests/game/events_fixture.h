// A fixture for the driving frame's gameplay events: a known world and
// random state, the car at rest on the driving page, no keys held, empty
// chunk ring, particles, birds, rockets and saucer, and stand-in models for
// the kinds a test places.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/bird_flight.h"
#include "game/car.h"
#include "game/events_steps.h"
#include "game/flying.h"
#include "game/game_state.h"
#include "models/model.h"
#include "models/rng.h"
#include "ui/input.h"
#include "ui/ui_services.h"
#include "world/birds.h"
#include "world/chunks.h"
#include "world/explosions.h"
#include "world/game_time.h"
#include "world/particles.h"
#include "world/rockets.h"
#include "world/terrain.h"
#include "world/world_test_env.h"

// SetUp saves the random state, key state, car stats, tuning, environment cache and model tables,
// and TearDown puts them back; the car, saucer, birds and rockets return to a fixed start through
// gameplay_reset instead. A derived fixture that overrides either method must call the one here,
// as this one calls WorldTest's: base set up first, base torn down last.
class EventsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        saved_rng_ = g_rng;
        g_rng = 0x2545F491u;
        g_page = PAGE_DRIVING;
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        saved_key_state_ = g_key_state;
        g_key_state = nullptr;

        gameplay_reset();
        saved_stats_ = g_car_stats;
        // Fixed sizes, so that a test's numbers do not depend on the car an earlier test left
        // behind.
        g_car_stats.half_length = 2.2f;
        g_car_stats.eye_height = 1.1f;
        memcpy(saved_tuning_, g_car_tuning, sizeof saved_tuning_);
        memcpy(saved_env_, g_test_env_cache, sizeof saved_env_);
        g_test_env_cache[TEST_ENV_FIRE] = 0;   // VK_FIRE off unless a test turns it on
        g_test_env_cache[TEST_ENV_ROCKET_SIDE] = 1;

        chunk_ring_alloc();
        // g_chunks gets its memory from chunk_ring_alloc, so the clearing has to follow it. Zeroed
        // slots read as not ready, which makes chunk_at claim them afresh.
        memset(g_chunks, 0, CHUNK_RING_SLOTS * sizeof(Chunk));
        particle_pool_alloc();
        particles_clear();
        memcpy(saved_models_, g_model_variants, sizeof saved_models_);
        memcpy(saved_counts_, g_model_variant_count, sizeof saved_counts_);
    }

    void TearDown() override {
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        g_key_state = saved_key_state_;
        // The table may point into stand_ins_, which dies with this fixture, so the old pointers
        // have to be back before then.
        memcpy(g_model_variants, saved_models_, sizeof saved_models_);
        memcpy(g_model_variant_count, saved_counts_, sizeof saved_counts_);
        memset(g_chunks, 0, CHUNK_RING_SLOTS * sizeof(Chunk));
        particles_clear();
        memcpy(g_car_tuning, saved_tuning_, sizeof saved_tuning_);
        memcpy(g_test_env_cache, saved_env_, sizeof saved_env_);
        g_car_stats = saved_stats_;
        gameplay_reset();
        g_page = PAGE_GARAGE;
        g_rng = saved_rng_;
        WorldTest::TearDown();
    }

    // The car at rest at the origin, every message, score and flag cleared.
    static void gameplay_reset() {
        for (int i = 0; i < 3; i++) {
            g_car_pos[i] = 0.0f;
            g_car_vel[i] = 0.0f;
            g_car_yaw[i] = 0.0f;
        }
        const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        // The rotation matrix has to agree with the zero heading, pitch and roll in g_car_yaw, so
        // it is the identity; a zeroed matrix would flatten the car to a point.
        memcpy(g_car_rot, id, sizeof id);
        g_car_speed = g_car_vspeed = 0.0f;
        g_car_health = 100.0f;
        g_car_wrecked = g_car_airborne = g_cruise_on = g_flying = 0;
        g_cruise_speed = 0.0f;
        g_fly_speed = g_fly_side_speed = g_fly_climb = g_fly_hover_turn = 0.0f;
        g_soft_landing = 0;
        g_score = 0;
        g_toast_corner[0] = 0;
        g_toast_corner_time = 0.0f;
        g_shake = 0.0f;
        g_game_time = 0.0f;
        g_rocket_cooldown = 0.0f;

        g_saucer_state = SAUCER_NONE;
        g_saucer_variant = 0;
        g_saucer_timer = g_saucer_descend = 0.0f;
        g_saucer_idle = 25.0f;
        g_saucer_key_prev = 0;
        for (int i = 0; i < 3; i++) g_saucer_pos[i] = g_saucer_vel[i] = g_saucer_dest[i] = 0.0f;

        memset(g_birds, 0, sizeof g_birds);
        memset(g_rockets, 0, sizeof g_rockets);
        g_bird_timer = 0.0f;
        memset(&g_last_blast, 0, sizeof g_last_blast);
    }

    // One stand-in model of a kind, as variant 0.
    Model *model_stand_in(int kind, float radius, float height, float roof_top = -1.0f) {
        // There is one slot per kind: a second call for the same kind overwrites the first model,
        // also for objects already placed.
        Model &m = stand_ins_[kind];
        memset(&m, 0, sizeof m);
        m.radius = radius;
        m.height = height;
        m.roof_top = roof_top;
        g_model_variants[kind] = &m;
        g_model_variant_count[kind] = 1;
        return &m;
    }

    // A ready chunk holding (x, z), and an object appended to it.
    Chunk *chunk_at(float x, float z) {
        // floorf and not a bare cast, which rounds toward zero: x = -1 belongs to chunk -1, but a
        // cast would put it in chunk 0 together with x = 1.
        const int32_t cx = (int32_t)floorf(x / CHUNK_SIZE_F), cz = (int32_t)floorf(z / CHUNK_SIZE_F);
        Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
        // A slot held by another chunk is wiped and taken over, so objects placed there earlier
        // are gone and pointers to them from object_put no longer hold.
        if (!c->ready || c->cx != cx || c->cz != cz) {
            memset(c, 0, sizeof *c);
            c->cx = cx;
            c->cz = cz;
            c->ready = 1;
        }
        return c;
    }
    WorldObject *object_put(int kind, float x, float y, float z, float scale = 1.0f) {
        Chunk *c = chunk_at(x, z);
        WorldObject &o = c->objects[c->object_count++];
        memset(&o, 0, sizeof o);
        o.kind = (uint8_t)kind;
        o.x = x;
        o.y = y;
        o.z = z;
        o.scale = scale;
        o.hp = 100.0f;
        o.present = 1;
        // The count has already gone up, so a chunk's first object gets 1001. Ids are distinct
        // within a chunk only: the first object of the next chunk is 1001 too.
        o.id = 1000u + c->object_count;
        return &o;
    }

    static int particles_of(int kind) {
        int n = 0;
        for (int i = 0; i < PARTICLES_MAX; i++)
            if (g_particles[i].active && g_particles[i].kind == kind) n++;
        return n;
    }
    // A key stays down over all following frames until it is released here or TearDown clears the
    // keys.
    static void key_hold(uint16_t sc, bool held = true) { g_virtual_keys[sc] = held ? 1 : 0; }

private:
    uint32_t saved_rng_ = 0;
    const uint8_t *saved_key_state_ = nullptr;
    CarStats saved_stats_ = {};
    // SetUp and TearDown both copy as many bytes as this array has, so its length has to follow
    // g_car_tuning.
    int32_t saved_tuning_[10] = {};
    int32_t saved_env_[TEST_ENV_SLOTS] = {};
    Model *saved_models_[MODEL_KIND_COUNT] = {};
    uint16_t saved_counts_[MODEL_KIND_COUNT] = {};
    Model stand_ins_[MODEL_KIND_COUNT] = {};
};
