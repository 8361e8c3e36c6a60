// The world's frame: its order (read back from what each step leaves
// behind: the particle ring records who emitted when, the decays show what
// ran before them), the traffic clock, fleeing giants, the sticky biome and
// the store scan with its toast and entry.
#include "world/living_fixture.h"

#include <string>

#include "world/biome.h"
#include "world/seen_cars.h"
#include "world/store_sites.h"
#include "world/terrain.h"

namespace {

class WorldFrame : public LivingTest {
protected:
    void SetUp() override {
        LivingTest::SetUp();
        g_tick_timer = 1e9f;   // no traffic spawns unless a test wants them
        g_store_scan_timer = 0.0f;
        g_near_store_count = 0;
        g_store_announced = 0;
        g_store_left = 0;
        g_current_biome = -1;
        g_biome_frames = 0;
        g_page = PAGE_DRIVING;
    }
    void TearDown() override {
        g_tick_timer = 0.0f;
        g_page = PAGE_GARAGE;
        LivingTest::TearDown();
    }
    void car_at(float x, float z) {
        g_car_pos[0] = x;
        g_car_pos[2] = z;
        g_car_pos[1] = terrain_height(x, z);
    }
};

TEST_F(WorldFrame, StepsRunInTheirFixedOrder) {
    const float dt = 0.2f;   // long enough that every chance below comes true
    float cx = 300.0f, cz = 300.0f;
    car_at(cx, cz);
    float gy = g_car_pos[1];
    // Step 2: a queued blast, due this frame, beside a fence that it smashes.
    explosion_schedule(cx + 20.0f, gy, cz, 1.0f, 0.1f);
    object_put(KIND_FENCE, 0, cx + 22.0f, gy, cz);
    // Step 7: a giant elephant close to the car starts to flee.
    WorldObject *giant = object_put(KIND_ELEPHANT, 0, cx - 30.0f, gy, cz, 3.0f);
    // Step 8: a rocket in flight, high above everything.
    g_rockets[0] = {{cx, gy + 300.0f, cz}, {0.0f, 0.0f, 120.0f}, 3.0f, 1};
    // Step 13: the chest sparkle.
    g_chest_active = 1;
    g_chest_pos[0] = cx;
    g_chest_pos[1] = gy;
    g_chest_pos[2] = cz - 30.0f;

    world_update(dt);

    // Step 1 then 3: the clock and the traffic-light clock.
    EXPECT_FLOAT_EQ(g_game_time, dt);
    EXPECT_EQ(g_signal_time, g_game_time);
    // The ring, in emission order: the blast and the smashed fence's six
    // sparks, the giant's dust, the rocket's trail and puff, the sparkle.
    ASSERT_EQ(g_particle_next, 52 + 6 + 1 + 2 + 1);
    for (int i = 0; i < 26; i++) EXPECT_EQ(g_particles[i].kind, PARTICLE_FIRE) << i;
    for (int i = 26; i < 38; i++) EXPECT_EQ(g_particles[i].kind, PARTICLE_SMOKE) << i;
    for (int i = 38; i < 58; i++) EXPECT_EQ(g_particles[i].kind, PARTICLE_SPARK) << i;
    EXPECT_EQ(g_particles[58].kind, PARTICLE_DUST);
    EXPECT_EQ(g_particles[59].kind, PARTICLE_TRAIL);
    EXPECT_EQ(g_particles[60].kind, PARTICLE_PUFF);
    EXPECT_EQ(g_particles[61].kind, PARTICLE_SPARKLE);
    // Step 9 aged everything emitted before it, and nothing after it.
    for (int i = 0; i < 61; i++) EXPECT_FLOAT_EQ(g_particles[i].age, dt) << i;
    EXPECT_EQ(g_particles[61].age, 0.0f);
    EXPECT_NEAR(g_particles[61].pos[1], gy + 1.2f, 1e-4f);
    // Step 10 decayed what step 2 raised: the blast's shake and the "+20".
    float shake = (1.0f - 20.0f / 120.0f) * 0.6f;
    EXPECT_NEAR(g_shake, shake - 1.6f * dt, 1e-5f);
    EXPECT_STREQ(g_toast_corner, "+20");
    EXPECT_NEAR(g_toast_corner_time, 1.2f - dt, 1e-6f);
    EXPECT_EQ(g_flee[0].object, giant);
}

TEST_F(WorldFrame, ABlastOfStepTwoHasHitTheTrafficThatStepSixMoves) {
    car_at(300.0f, 300.0f);
    float gy = g_car_pos[1];
    TrafficCar *car = traffic_put(0, 310.0f, gy, 300.0f, 2.5f, 1.0f, 1.5f, 160.0f);
    car->knocked = 1;   // lying still: only a push moves it
    car->rest_time = 0.5f;
    explosion_schedule(305.0f, gy, 300.0f, 1.0f, 0.01f);
    world_update(0.05f);
    EXPECT_GT(car->vel[0], 0.0f);
    EXPECT_GT(car->pos[0], 310.0f) << "moved by the push in the same frame";
}

TEST_F(WorldFrame, TrafficSpawnClockRestartsAtItsPeriod) {
    g_tick_timer = -5.0f;
    world_update(0.06f);
    EXPECT_FLOAT_EQ(g_tick_timer, 0.35f);
    int resets = 0;
    for (int f = 0; f < 60; f++) {
        float before = g_tick_timer;
        world_update(0.06f);
        resets += g_tick_timer > before;
    }
    EXPECT_EQ(resets, 10) << "one attempt per 0.35 s: every sixth 0.06 s frame";
}

TEST_F(WorldFrame, FarTrafficLeavesThePool) {
    car_at(300.0f, 300.0f);
    float gy = g_car_pos[1];
    TrafficCar *near = traffic_put(0, 300.0f + 429.0f, gy, 300.0f, 2.5f, 1.0f, 1.5f, 100.0f);
    TrafficCar *far = traffic_put(1, 300.0f, gy + 100.0f, 300.0f + 420.0f, 2.5f, 1.0f, 1.5f, 100.0f);
    near->knocked = 1;
    world_update(0.02f);
    EXPECT_EQ(near->active, 1);
    EXPECT_EQ(far->active, 0) << "distance counts in three dimensions";
}

TEST_F(WorldFrame, GiantsFleeWhenTheCarComesNearAndVanish) {
    car_at(1000.0f, 1000.0f);
    float gy = g_car_pos[1];
    WorldObject *near = object_put(KIND_ELEPHANT, 0, 1000.0f + 51.9f, gy, 1000.0f, 3.0f);
    WorldObject *edge = object_put(KIND_ELEPHANT, 0, 1000.0f, gy, 1000.0f - 52.1f, 3.0f);
    WorldObject *small = object_put(KIND_COW, 0, 1000.0f + 5.0f, gy, 1000.0f + 5.0f, 1.0f);
    world_update(0.02f);
    EXPECT_EQ(g_flee[0].object, near);
    EXPECT_EQ(g_flee[1].object, nullptr);
    EXPECT_GT(near->x, 1000.0f + 51.9f) << "runs away along +x";
    EXPECT_FLOAT_EQ(near->y, terrain_height(near->x, near->z));
    float t = 0.02f;
    while (near->present && t < 3.0f) {
        world_update(0.02f);
        t += 0.02f;
    }
    EXPECT_NEAR(t, 1.8f, 0.03f);
    EXPECT_EQ(near->present, 0);
    EXPECT_EQ(g_gone_ids[0], near->id);
    EXPECT_EQ(edge->present, 1);
    EXPECT_EQ(small->present, 1);
    EXPECT_EQ(small->x, 1005.0f) << "normal-sized animals never flee";
}

TEST_F(WorldFrame, OnlyFourGiantsFleeAtATime) {
    car_at(1000.0f, 1000.0f);
    float gy = g_car_pos[1];
    WorldObject *g[5];
    for (int k = 0; k < 5; k++) g[k] = object_put(KIND_ELEPHANT, 0, 1000.0f + 20.0f + 6.0f * k, gy, 1010.0f, 3.0f);
    world_update(0.02f);
    for (int k = 0; k < 4; k++) EXPECT_EQ(g_flee[k].object, g[k]);
    float x5 = g[4]->x;
    world_update(0.02f);
    EXPECT_EQ(g[4]->x, x5) << "the fifth waits";
    while (g[0]->present) world_update(0.05f);
    world_update(0.02f);
    bool fifth = false;
    for (const FleeSlot &s : g_flee) fifth |= s.object == g[4];
    EXPECT_TRUE(fifth);
}

TEST_F(WorldFrame, BiomeSticksAfterTwentyOneFramesAboveTheWeight) {
    // A point deep in one biome.
    float px = 0.0f, pz = 0.0f;
    int biome = -1;
    for (float r = 0.0f; r < 30000.0f && biome < 0; r += 500.0f) {
        for (int k = 0; k < 12 && biome < 0; k++) {
            float x = r * cosf(0.5236f * k), z = r * sinf(0.5236f * k);
            BiomeSample s;
            biome_sample(&s, x, z);
            if (s.dominant >= 0 && s.weight[s.dominant] > 0.8f) {
                biome = s.dominant;
                px = x;
                pz = z;
            }
        }
    }
    ASSERT_GE(biome, 0);
    car_at(px, pz);
    g_current_biome = (biome + 1) % 6;
    for (int f = 0; f < 20; f++) {
        world_update(0.01f);
        EXPECT_NE(g_current_biome, biome) << "frame " << f;
    }
    EXPECT_EQ(g_biome_frames, 20);
    world_update(0.01f);
    EXPECT_EQ(g_current_biome, biome) << "the 21st frame";
    world_update(0.01f);
    EXPECT_EQ(g_biome_frames, 0);

    // An interrupted run starts counting again.
    g_current_biome = (biome + 1) % 6;
    for (int f = 0; f < 15; f++) world_update(0.01f);
    g_current_biome = biome;   // the same biome for a frame: the counter resets
    world_update(0.01f);
    EXPECT_EQ(g_biome_frames, 0);
    g_current_biome = (biome + 1) % 6;
    for (int f = 0; f < 20; f++) world_update(0.01f);
    EXPECT_NE(g_current_biome, biome);
    world_update(0.01f);
    EXPECT_EQ(g_current_biome, biome);
}

TEST_F(WorldFrame, DecaysStopAtZeroAndToastsCountDown) {
    g_shake = 0.05f;
    g_hit_flash = 0.05f;
    g_toast_time = 1.0f;
    g_toast_corner_time = -0.5f;
    world_update(0.05f);
    EXPECT_EQ(g_shake, 0.0f);
    EXPECT_EQ(g_hit_flash, 0.0f);
    EXPECT_FLOAT_EQ(g_toast_time, 0.95f);
    EXPECT_EQ(g_toast_corner_time, -0.5f);
}

class StoreScan : public WorldFrame {
protected:
    StoreSite site{};
    void SetUp() override {
        WorldFrame::SetUp();
        StoreSite list[200];
        int n = store_sites_near(list, 200, 0.0f, 0.0f, 9000.0f);
        ASSERT_GT(n, 1) << "stores near the origin";
        site = list[0];
    }
    // The car at distance d from the site, away from its door.
    void car_off(float d) {
        car_at(site.x - d * sinf(site.facing), site.z - d * cosf(site.facing));
    }
};

TEST_F(StoreScan, NearestStoresRefreshEveryHalfSecond) {
    car_off(100.0f);
    world_update(0.125f);
    ASSERT_GE(g_near_store_count, 1);
    EXPECT_EQ(g_near_stores[0].id, site.id);
    EXPECT_FLOAT_EQ(g_store_scan_timer, 0.5f);
    g_near_store_count = 0;
    for (int f = 0; f < 3; f++) {
        world_update(0.125f);
        EXPECT_EQ(g_near_store_count, 0) << f;
    }
    world_update(0.125f);
    EXPECT_GE(g_near_store_count, 1);
    // Nearest first.
    for (int i = 1; i < g_near_store_count; i++) {
        auto d2 = [&](const StoreSite &s) {
            float dx = s.x - g_car_pos[0], dz = s.z - g_car_pos[2];
            return dx * dx + dz * dz;
        };
        EXPECT_LE(d2(g_near_stores[i - 1]), d2(g_near_stores[i]));
    }
}

TEST_F(StoreScan, NameShowsOnApproachAndNotAgainWhileCircling) {
    std::string want = std::string(BIOME_NAMES[site.zone]) + " Store";
    car_off(30.0f);
    world_update(0.01f);
    EXPECT_EQ(g_toast_corner_time, 0.0f) << "30 away: not yet";
    car_off(25.0f);
    world_update(0.01f);
    EXPECT_EQ(std::string(g_toast_corner), want);
    EXPECT_FLOAT_EQ(g_toast_corner_time, 2.5f);
    EXPECT_EQ(g_store_announced, site.id);
    // Circling within 60: no repeat.
    g_toast_corner_time = 0.0f;
    for (float d : {50.0f, 59.0f, 20.0f}) {
        car_off(d);
        world_update(0.01f);
        EXPECT_EQ(g_toast_corner_time, 0.0f) << d;
    }
    // Beyond 60 it is forgotten, so the next approach names it again.
    car_off(61.0f);
    world_update(0.01f);
    EXPECT_EQ(g_store_announced, 0u);
    car_off(20.0f);
    world_update(0.01f);
    EXPECT_FLOAT_EQ(g_toast_corner_time, 2.5f);
}

TEST_F(StoreScan, TheDoorOpensTheStoreUnlessJustLeftFlyingOrMoving) {
    float door_x = site.x + 10.0f * sinf(site.facing), door_z = site.z + 10.0f * cosf(site.facing);
    car_at(door_x, door_z);
    g_car_speed = 3.5f;
    world_update(0.01f);
    EXPECT_EQ(g_page, PAGE_DRIVING) << "too fast";
    g_car_speed = 0.0f;
    g_flying = 1;
    world_update(0.01f);
    EXPECT_EQ(g_page, PAGE_DRIVING) << "flying";
    g_flying = 0;

    // Just left this store: no re-entry until more than 40 from the exit.
    g_store_left = 1;
    g_store_exit[0] = door_x;
    g_store_exit[1] = door_z;
    world_update(0.01f);
    EXPECT_EQ(g_page, PAGE_DRIVING);
    EXPECT_EQ(g_store_left, 1);
    car_at(door_x + 41.0f, door_z);
    world_update(0.01f);
    EXPECT_EQ(g_store_left, 0);
    EXPECT_EQ(g_page, PAGE_DRIVING);
    car_at(door_x + 3.0f, door_z + 3.0f);
    g_car_vel[0] = 2.0f;
    world_update(0.01f);
    EXPECT_EQ(g_page, PAGE_STORE);
    EXPECT_EQ(g_store_visit.id, site.id);
    EXPECT_EQ(g_car_vel[0], 0.0f);
}

}  // namespace
