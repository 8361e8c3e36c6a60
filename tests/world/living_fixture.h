// A fixture for the living-world tests: the model library built, the pools
// and the chunk ring empty, the player's car parked far from the origin,
// and hand-made chunks whose objects a test places itself.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/car.h"
#include "game/game_state.h"
#include "models/library_support.h"
#include "models/model.h"
#include "models/rng.h"
#include "persist/kv_store.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "world/birds.h"
#include "world/chunks.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/giants_flee.h"
#include "world/gone_ids.h"
#include "world/kind_properties.h"
#include "world/particles.h"
#include "world/rockets.h"
#include "world/store_scan.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_caches.h"
#include "world/world_update.h"

// Gives every test the same starting world, since the code under test works on globals that would
// otherwise carry state from one test to the next. SetUp saves the settings, readies the caches
// and pools, empties them, then puts the car, score and timers at fixed values. A test fills the
// world through object_put, which finds or makes the chunk in the ring and appends to it, or
// through traffic_put, and can count the resulting particles and debris. TearDown puts the
// settings back and empties the world again.
class LivingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test that sets up again for its next case keeps what it found
        // first.
        if (!settings_saved_) memcpy(saved_settings_, g_settings, sizeof saved_settings_);
        // Without this flag a second SetUp would save the test's own values, such as seed 777, and
        // TearDown would restore those.
        settings_saved_ = true;
        // Relies on the setting ids between these two being contiguous; an id inserted between
        // them is set to 2 as well.
        for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) g_settings[r] = 2;
        // Written before world_caches_clear below, so nothing cached under an earlier seed reaches
        // the test.
        g_settings[SETTING_SEED] = 777;
        g_settings[SETTING_FORCED_VARIANT] = -1;
        ASSERT_TRUE(terrain_caches_alloc());
        world_caches_clear();
        particle_pool_alloc();
        particles_clear();
        debris_pool_alloc();
        debris_pool_clear();
        pending_blasts_clear();
        chunk_ring_alloc();
        // Zero bytes mean ready = 0 and object_count = 0, so no slot passes for a finished chunk.
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        traffic_slots_clear();
        memset(g_rockets, 0, sizeof g_rockets);
        memset(g_birds, 0, sizeof g_birds);
        memset(g_flee, 0, sizeof g_flee);
        // The ids, their count and the write position are reset together: a leftover id could make
        // a generated object absent in a later test.
        memset(g_gone_ids, 0, sizeof g_gone_ids);
        g_gone_count = 0;
        g_gone_next = 0;
        kv_clear();

        memset(g_car_pos, 0, sizeof g_car_pos);
        g_car_pos[0] = 5000.0f;   // out of every blast unless a test moves it
        g_car_pos[2] = 5000.0f;
        memset(g_car_vel, 0, sizeof g_car_vel);
        memset(g_car_yaw, 0, sizeof g_car_yaw);
        g_car_speed = 0.0f;
        g_car_vspeed = 0.0f;
        g_car_health = 100.0f;
        g_car_wrecked = 0;
        g_car_airborne = 0;
        g_car_hit_time = 5.0f;
        g_wreck_time = 5.0f;
        g_flying = 0;
        g_car_tuning[7] = 1;   // Normal toughness
        g_car_part_count = 0;
        g_car_emergency = 0;
        g_shake = 0.0f;
        g_hit_flash = 0.0f;
        g_score = 0;
        g_best_score = 0;
        g_coins = 0;
        memset(g_found_bits, 0, sizeof g_found_bits);
        memset(g_toast, 0, sizeof g_toast);
        memset(g_toast_corner, 0, sizeof g_toast_corner);
        g_toast_time = 0.0f;
        g_toast_corner_time = 0.0f;
        g_chest_active = 0;
        g_saucer_state = 0;
        memset(g_saucer_pos, 0, sizeof g_saucer_pos);
        memset(g_saucer_vel, 0, sizeof g_saucer_vel);
        g_game_time = 0.0f;
        g_color_seed = 0;
        g_rng = 0x12345678u;
    }
    void TearDown() override {
        // Restored before world_caches_clear at the end, so the caches are emptied with the
        // original settings in force.
        memcpy(g_settings, saved_settings_, sizeof saved_settings_);
        settings_saved_ = false;
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        traffic_slots_clear();
        particles_clear();
        debris_pool_clear();
        pending_blasts_clear();
        kv_clear();
        world_caches_clear();
    }

    // A ready, empty chunk (cx, cz) in its ring slot.
    static Chunk *chunk_make(int32_t cx, int32_t cz) {
        // The slot is picked from the coordinates, and the ring is finite: a chunk that maps to an
        // occupied slot wipes it, along with the objects behind pointers returned earlier.
        Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
        memset(c, 0, sizeof *c);
        c->cx = cx;
        c->cz = cz;
        c->ready = 1;
        return c;
    }
    // An object placed by hand in the chunk that holds (x, z).
    static WorldObject *object_put(int kind, int variant, float x, float y, float z, float scale = 1.0f) {
        // floorf is needed because a cast alone truncates towards zero: x = -10 gives -0.16, which
        // belongs to chunk -1, not 0.
        int32_t cx = (int32_t)floorf(x / 64.0f), cz = (int32_t)floorf(z / 64.0f);
        Chunk *c = chunk_lookup(cx, cz);
        if (!c) c = chunk_make(cx, cz);
        // The count before the increment is the object's index, and its id is built from that
        // index.
        int n = c->object_count++;
        WorldObject *o = &c->objects[n];
        memset(o, 0, sizeof *o);
        o->x = x;
        o->y = y;
        o->z = z;
        o->scale = scale;
        o->id = chunk_object_id(cx, cz, n);
        // Taken straight from the table, so a building's height does not change it as it does in
        // chunk_object_add. Spacing and terrain play no part here either.
        o->hp = KIND_PROPERTIES[kind].hp;
        o->kind = (uint8_t)kind;
        o->variant = (uint8_t)variant;
        o->present = 1;
        return o;
    }
    static const Model &model(int kind, int variant) { return g_model_variants[kind][variant]; }

    static int particles_of(int kind) {
        int n = 0;
        for (int i = 0; i < PARTICLES_MAX; i++) n += g_particles[i].active && g_particles[i].kind == kind;
        return n;
    }
    static int debris_active() {
        int n = 0;
        // The sum is a count only while active holds 0 or 1.
        for (int i = 0; i < DEBRIS_MAX; i++) n += g_debris[i].active;
        return n;
    }
    static TrafficCar *traffic_put(int slot, float x, float y, float z, float half_length, float half_width,
                                   float height, float health) {
        TrafficCar &c = g_traffic[slot];
        // Fields that are not set below, such as any motion, stay zero.
        memset(&c, 0, sizeof c);
        c.active = 1;
        c.pos[0] = x;
        c.pos[1] = y;
        c.pos[2] = z;
        c.dims.half_length = half_length;
        c.dims.half_width = half_width;
        c.dims.height = height;
        c.health = health;
        return &c;
    }

private:
    int32_t saved_settings_[SETTING_COUNT];
    bool settings_saved_ = false;
};
