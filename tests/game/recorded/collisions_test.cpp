/*
 * Places scenery objects or traffic cars around the player's car, runs one collision or damage
 * function, and compares the car's globals and the recorded calls with worked figures. The fixture
 * owns the chunk ring, the traffic slots and the models, and points the game's globals at them. A
 * test therefore adds its objects, sets the car with car_at, overrides its height if needed, and
 * then makes the call. Effects on neighbouring systems, such as damage, sparks and object hits,
 * are read from g_calls, which has to be reset between two scenes in the same test. The later
 * tests do without scenery and step the timers for smoke, repair, water and wrecks.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "game/collisions.h"
#include "game/recorded/game_fixture.h"

namespace {

// A chunk ring, and model variants for a few kinds, for the length of a test.
struct Collide : GameTest {
    // Backing store for g_chunks. Tests clear it with an assign of the same size, which keeps the
    // storage in place, so g_chunks stays valid.
    std::vector<Chunk> ring;
    std::vector<TrafficCar> traffic;
    // Copies of the game's variant tables, taken in SetUp and put back in TearDown, because the
    // tables are pointed at members that die with the fixture.
    Model *kept_models[MODEL_KIND_COUNT];
    uint16_t kept_counts[MODEL_KIND_COUNT];
    Model models[MODEL_KIND_COUNT];

    void SetUp() override {
        // The base SetUp sets g_chunks and g_traffic to null, so it has to run before they are
        // pointed at the vectors.
        GameTest::SetUp();
        ring.assign(CHUNK_RING_SLOTS, Chunk{});
        traffic.assign(TRAFFIC_SLOTS, TrafficCar{});
        g_chunks = ring.data();
        g_traffic = traffic.data();
        memcpy(kept_models, g_model_variants, sizeof kept_models);
        memcpy(kept_counts, g_model_variant_count, sizeof kept_counts);
        memset(models, 0, sizeof models);
        // One variant per kind makes the chosen model certain. With radius 1 the contact distance
        // of a solid object is 0.85 x 1 + 1.2 = 2.05, which many figures below rest on.
        for (int k = 0; k < MODEL_KIND_COUNT; k++) {
            models[k].radius = 1.0f;
            models[k].height = 3.0f;
            models[k].roof_top = -1.0f;
            g_model_variants[k] = &models[k];
            g_model_variant_count[k] = 1;
        }
        models[KIND_BUILDING].radius = 10.0f;
        models[KIND_BUILDING].height = 20.0f;
        models[PRIZE].height = 2.0f;
    }
    // The globals are cleared here because the vectors are destroyed with the fixture and would
    // leave them dangling.
    void TearDown() override {
        memcpy(g_model_variants, kept_models, sizeof kept_models);
        memcpy(g_model_variant_count, kept_counts, sizeof kept_counts);
        g_chunks = nullptr;
        g_traffic = nullptr;
        GameTest::TearDown();
    }

    // Chunk (cx, cz) made ready, and one object added to it.
    WorldObject *object_add(int kind, float x, float z, float y = 0.0f) {
        // floorf, not a plain cast, keeps negative positions in the right chunk: x = -1 gives
        // chunk -1, where truncation would give 0.
        const int32_t cx = (int32_t)floorf(x / 64.0f), cz = (int32_t)floorf(z / 64.0f);
        // The ring is 64 by 64 and indexed by the low six bits of each coordinate. Chunk -1 lands
        // in column 63, and chunks 0 and 64 share column 0, so the stored cx and cz tell which one
        // is loaded.
        Chunk &c = ring[((cz & 63) << 6) | (cx & 63)];
        c.cx = cx;
        c.cz = cz;
        c.ready = 1;
        WorldObject &o = c.objects[c.object_count++];
        o = WorldObject{};
        o.x = x;
        o.y = y;
        o.z = z;
        o.scale = 1.0f;
        o.kind = (uint8_t)kind;
        o.present = 1;
        // Hit points start from the kind table, so the expected values below, such as 500 for a
        // building and 220 for a house, follow that table.
        o.hp = KIND_PROPERTIES[kind].hp;
        return &o;
    }
    // Height is set to 0 as well, so a test that needs the car higher must write g_car_pos[1]
    // after this call. g_car_speed is left alone.
    void car_at(float x, float z, float vx, float vz) {
        g_car_pos[0] = x;
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = z;
        g_car_vel[0] = vx;
        g_car_vel[1] = 0.0f;
        g_car_vel[2] = vz;
    }
};

}  // namespace

// Pins the rows that later tests lean on. In those tests mode 0 is smashed at either speed tried,
// mode 2 stands solid, mode 3 is passed over by scenery_collide and mode 4 is met through its
// pillars.
TEST_F(Collide, KindTableRows) {
    EXPECT_EQ(KIND_PROPERTIES[KIND_BUILDING].break_mode, 2);
    EXPECT_EQ(KIND_PROPERTIES[KIND_TRAFFIC_CONE].break_mode, 0);
    EXPECT_FLOAT_EQ(KIND_PROPERTIES[KIND_TRAFFIC_CONE].hit_radius, 0.3f);
    EXPECT_EQ(KIND_PROPERTIES[BRIDGE].break_mode, 4);
    EXPECT_EQ(KIND_PROPERTIES[KIND_PARKING_GARAGE].break_mode, 3);
    EXPECT_FLOAT_EQ(KIND_PROPERTIES[KIND_ELEPHANT].hit_radius, 1.4f);
    EXPECT_FLOAT_EQ(KIND_PROPERTIES[KIND_DUMPSTER].hit_radius, 1.1f);
    EXPECT_EQ(KIND_PROPERTIES[KIND_DUMPSTER].hp, 8);
}

TEST_F(Collide, HeadOnIntoASolidBuilding) {
    WorldObject *b = object_add(KIND_BUILDING, 32.0f, 32.0f);
    // 8.5 + 1.2 = 9.7, so a car 9 from the centre is 0.7 inside and has to be pushed out to x =
    // 22.3.
    const float reach = 0.85f * 10.0f + 1.2f;
    car_at(32.0f - 9.0f, 32.0f, 20.0f, 0.0f);
    scenery_collide();
    // The contact normal is shortened by its 0.0001 guard, so the figures
    // hold to about a thousandth.
    ASSERT_EQ(g_calls.damage.size(), 1u);
    // This figure and the 7.5 found at speed 10 in later tests both fit 1.5 x (speed - 5): 1.5 x
    // 15 = 22.5 and 1.5 x 5 = 7.5.
    EXPECT_NEAR(g_calls.damage[0], 22.5f, 1e-3f);
    EXPECT_NEAR(g_car_vel[0], -9.0f, 1e-3f);   // bounced back at 0.45 x 20
    // The object loses 4 hit points per unit of closing speed, 4 x 20 = 80 here. With 420 left it
    // is not broken, so no object hit is recorded.
    EXPECT_NEAR(b->hp, 500.0f - 80.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b->hit_flash, 0.15f);
    EXPECT_NEAR(g_car_pos[0], 32.0f - reach, 1e-3f);   // on the reach circle
    EXPECT_EQ(g_calls.particles_of(PARTICLE_SPARK), 6);
    EXPECT_TRUE(g_calls.object_hits.empty());
    EXPECT_EQ(b->present, 1);
}

TEST_F(Collide, SolidObjectBrokenWhenItsHitPointsRunOut) {
    WorldObject *b = object_add(KIND_HOUSE, 10.0f, 10.0f);
    // Less than the 4 x 10 = 40 this hit takes. The result is -10, which shows that hit points are
    // not clamped at zero.
    b->hp = 30.0f;
    car_at(10.0f - 1.5f, 10.0f, 10.0f, 0.0f);
    scenery_collide();
    EXPECT_NEAR(b->hp, -10.0f, 1e-2f);
    ASSERT_EQ(g_calls.object_hits.size(), 1u);
    EXPECT_FLOAT_EQ(g_calls.object_hits[0].force, 4.0f);
    // The normal points from the house to the car, -1 along x, so the hit is reported at x = 11,
    // on the side away from the car.
    EXPECT_NEAR(g_calls.object_hits[0].x, 10.0f - (-1.0f), 1e-4f);   // p - n
}

// At 3 the contact costs neither side anything, but the position and velocity are still corrected.
TEST_F(Collide, SlowTouchOfASolidObjectOnlyPushesOut) {
    WorldObject *b = object_add(KIND_HOUSE, 10.0f, 10.0f);
    car_at(10.0f, 10.0f - 1.0f, 0.0f, 3.0f);
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
    EXPECT_EQ(b->hp, 220.0f);
    // Taking away 1.45 times the closing speed leaves -0.45 x 3 = -1.35, the same bounce share as
    // in the fast hit on a building.
    EXPECT_NEAR(g_car_vel[2], 3.0f - 1.45f * 3.0f, 2e-3f);
    EXPECT_NEAR(g_car_pos[2], 10.0f - (0.85f + 1.2f), 1e-3f);
}

TEST_F(Collide, TrafficConeIsSmashedAtAnySpeed) {
    for (float speed : {2.0f, 10.0f}) {
        calls_reset();
        // Without this the cone of the first pass would still stand at the same spot and the
        // second pass would record two hits.
        ring.assign(CHUNK_RING_SLOTS, Chunk{});
        WorldObject *cone = object_add(KIND_TRAFFIC_CONE, 5.0f, 5.0f);
        car_at(5.0f - 1.0f, 5.0f, speed, 0.0f);
        scenery_collide();
        ASSERT_EQ(g_calls.object_hits.size(), 1u) << "speed " << speed;
        EXPECT_EQ(g_calls.object_hits[0].obj, cone);
        // The force has a floor of 4: speed 2 gives 1.8 and is raised to 4, while speed 10 gives
        // 9.
        EXPECT_NEAR(g_calls.object_hits[0].force, fmaxf(0.9f * speed, 4.0f), 1e-2f);
        EXPECT_NEAR(g_calls.object_hits[0].x, 5.0f - 0.08f * speed, 1e-5f);
        // A smashed object costs the car 3 percent of its speed and does not stop it: 10 becomes
        // 9.7.
        EXPECT_NEAR(g_car_vel[0], 0.97f * speed, 1e-5f);
        EXPECT_FLOAT_EQ(g_car_pos[0], 4.0f);   // not pushed out
        EXPECT_TRUE(g_calls.damage.empty());
    }
}

// The same tree is hit at 15 and at 10, which puts the breaking speed between them. Breaking
// through costs 3.2 damage and leaves 12.3 of the speed; the slower hit treats the tree as solid,
// so it costs 7.5 and throws the car back at 4.5.
TEST_F(Collide, TreeBreaksOnlyWhenHitHard) {
    object_add(KIND_TREE, 5.0f, 5.0f);
    car_at(4.0f, 5.0f, 15.0f, 0.0f);
    scenery_collide();
    ASSERT_EQ(g_calls.object_hits.size(), 1u);
    EXPECT_NEAR(g_car_vel[0], 0.82f * 15.0f, 1e-4f);
    ASSERT_EQ(g_calls.damage.size(), 1u);
    EXPECT_NEAR(g_calls.damage[0], 2.0f + 0.08f * 15.0f, 1e-3f);

    calls_reset();
    ring.assign(CHUNK_RING_SLOTS, Chunk{});
    object_add(KIND_TREE, 5.0f, 5.0f);
    car_at(4.0f, 5.0f, 10.0f, 0.0f);
    scenery_collide();
    EXPECT_TRUE(g_calls.object_hits.empty());
    ASSERT_EQ(g_calls.damage.size(), 1u);
    EXPECT_NEAR(g_calls.damage[0], 7.5f, 1e-2f);
    EXPECT_NEAR(g_car_vel[0], -4.5f, 1e-2f);
}

// Five objects stand within half a unit of the car and are handled in one call, so one kind must
// not end the search for the others. The prize and the chest go to their own services, and the cow
// is reported as a hit with force 0.
TEST_F(Collide, PickUpsAnimalsAndSkippedKinds) {
    WorldObject *prize = object_add(PRIZE, 5.0f, 5.0f);
    WorldObject *chest = object_add(TREASURE_CHEST, 5.0f, 5.5f);
    WorldObject *cow = object_add(KIND_COW, 5.5f, 5.0f);
    // The ramp and the garage overlap the car on purpose: if scenery_collide treated them as
    // solid, the velocity would change.
    object_add(KIND_RAMP, 5.0f, 4.5f);
    object_add(KIND_PARKING_GARAGE, 4.5f, 5.0f);
    car_at(5.0f, 5.0f, 8.0f, 0.0f);
    scenery_collide();
    ASSERT_EQ(g_calls.prizes.size(), 1u);
    EXPECT_EQ(g_calls.prizes[0], prize);
    ASSERT_EQ(g_calls.coins.size(), 1u);
    EXPECT_EQ(g_calls.coins[0], chest);
    ASSERT_EQ(g_calls.object_hits.size(), 1u);
    EXPECT_EQ(g_calls.object_hits[0].obj, cow);
    EXPECT_EQ(g_calls.object_hits[0].force, 0.0f);
    EXPECT_EQ(g_car_vel[0], 8.0f);   // no bounce
    EXPECT_TRUE(g_calls.damage.empty());
}

TEST_F(Collide, PrizeAboveItsTopIsNotPickedUp) {
    object_add(PRIZE, 5.0f, 5.0f);
    car_at(5.0f, 5.0f, 0.0f, 0.0f);
    g_car_pos[1] = 2.5f;   // the model is 2 high
    scenery_collide();
    EXPECT_TRUE(g_calls.prizes.empty());
    // An object standing more than 1.2 above the car is not met either.
    calls_reset();
    // The house base is at 5 and the car at 3, a gap of 2. The prize is still in the ring, but its
    // top at 2 stays below the car.
    object_add(KIND_HOUSE, 5.0f, 5.0f, 5.0f);
    g_car_pos[1] = 3.0f;
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
    // The car is at rest, so its unmoved position is what shows that no contact was resolved.
    EXPECT_FLOAT_EQ(g_car_pos[0], 5.0f);
}

TEST_F(Collide, ObjectsInChunksNotLoadedAreNotMet) {
    WorldObject *b = object_add(KIND_BUILDING, 32.0f, 32.0f);
    // 64 and 0 have the same low six bits, so the lookup still reaches this slot and has to
    // compare cx to reject it.
    ring[0].cx = 64;   // the slot now holds another chunk
    car_at(25.0f, 32.0f, 20.0f, 0.0f);
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
    EXPECT_EQ(b->hp, 500.0f);
    // Absent objects are not met either.
    ring[0].cx = 0;
    b->present = 0;
    // The first call met nothing, so the car still has its position and speed from car_at and
    // would hit a present building.
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
}

TEST_F(Collide, BuildingRoofCarriesTheCar) {
    // Lower than the model height of 20, so a car at 17.9 is beside the model by height alone, and
    // it is the roof rule that spares it.
    models[KIND_BUILDING].roof_top = 18.0f;
    object_add(KIND_BUILDING, 32.0f, 32.0f);
    car_at(30.0f, 32.0f, 20.0f, 0.0f);
    g_car_pos[1] = 17.9f;   // within 0.6 of the roof
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
    g_car_pos[1] = 10.0f;   // against the wall
    scenery_collide();
    // The first call recorded no damage, so the single entry belongs to the wall hit.
    EXPECT_EQ(g_calls.damage.size(), 1u);
}

TEST_F(Collide, BridgePillars) {
    WorldObject *bridge = object_add(BRIDGE, 32.0f, 32.0f);
    // Heading 0 keeps the pillar offsets along the world axes, so the expected contact can be
    // worked out along x alone.
    bridge->heading = 0.0f;
    // The pillar at (+3.4, +7.5); the car runs into it from -x at 10.
    car_at(32.0f + 3.4f - 2.0f, 32.0f + 7.5f, 10.0f, 0.0f);
    scenery_collide();
    ASSERT_EQ(g_calls.damage.size(), 1u);
    EXPECT_NEAR(g_calls.damage[0], 7.5f, 1e-2f);
    // The car starts 2 from the pillar, just inside the contact distance of 2.05, and is moved
    // back by 0.05.
    EXPECT_NEAR(g_car_pos[0], 32.0f + 3.4f - 2.05f, 1e-3f);
    EXPECT_NEAR(g_car_vel[0], -4.5f, 1e-2f);
    // On the deck the pillars are not met.
    calls_reset();
    // The first contact moved the car and reversed its velocity, so the approach is set up again
    // before only the height is changed.
    car_at(32.0f + 3.4f - 2.0f, 32.0f + 7.5f, 10.0f, 0.0f);
    g_car_pos[1] = 7.5f;
    scenery_collide();
    EXPECT_TRUE(g_calls.damage.empty());
}

// The arguments are the road centre, the deck height and the car's z before the move. The rail
// stands 5 from the centre and acts when the car was within it before and is beyond it now.
TEST_F(Collide, LeavingAHighOverpassSideways) {
    // Deck at 9, road centre at z = 0; the car was on the deck and is now out.
    car_at(0.0f, 5.4f, 0.0f, 10.0f);
    g_car_pos[1] = 9.0f;
    overpass_rail_apply(0.0f, 9.0f, 4.9f);
    ASSERT_EQ(g_calls.damage.size(), 1u);
    EXPECT_NEAR(g_calls.damage[0], 4.8f, 1e-4f);
    EXPECT_FLOAT_EQ(g_car_pos[2], 5.0f);
    // 0.3 of the outward speed comes back inward: 10 becomes -3, and -2 on the other side becomes
    // 0.6.
    EXPECT_NEAR(g_car_vel[2], -3.0f, 1e-5f);
    EXPECT_EQ(g_calls.particles_of(PARTICLE_SPARK), 4);

    // On the other side, slowly: held by the rail, no damage.
    calls_reset();
    car_at(0.0f, -5.2f, 0.0f, -2.0f);
    g_car_pos[1] = 9.0f;
    // A previous position of exactly -5 still counts as on the deck.
    overpass_rail_apply(0.0f, 9.0f, -5.0f);
    EXPECT_TRUE(g_calls.damage.empty());
    EXPECT_FLOAT_EQ(g_car_pos[2], -5.0f);
    EXPECT_NEAR(g_car_vel[2], 0.6f, 1e-6f);

    // Below the deck, or already off it before the move: no rail.
    calls_reset();
    car_at(0.0f, 5.4f, 0.0f, 10.0f);
    g_car_pos[1] = 7.0f;
    // At 7 the car is 2 under the deck, so it may pass the rail line freely.
    overpass_rail_apply(0.0f, 9.0f, 4.9f);
    EXPECT_FLOAT_EQ(g_car_pos[2], 5.4f);
    g_car_pos[1] = 9.0f;
    // The height fits now, but 5.2 was already outside the rail, so the car is not pulled back up
    // to the edge.
    overpass_rail_apply(0.0f, 9.0f, 5.2f);
    EXPECT_FLOAT_EQ(g_car_pos[2], 5.4f);
}

TEST_F(Collide, StepTooHighPutsTheCarBack) {
    car_at(3.0f, 4.0f, 10.0f, 0.0f);
    g_car_speed = 10.0f;
    float v = 10.0f;
    // The arguments are the rise in ground height, the previous x and z, and the caller's speed.
    // The blocked car returns to that previous position, and the local speed, g_car_speed and the
    // velocity must all become -0.2 of what they were, or they would disagree in the next step.
    step_block_apply(2.0f, 1.0f, 2.0f, &v);
    EXPECT_EQ(g_car_pos[0], 1.0f);
    EXPECT_EQ(g_car_pos[2], 2.0f);
    ASSERT_EQ(g_calls.damage.size(), 1u);
    EXPECT_NEAR(g_calls.damage[0], 3.2f, 1e-5f);
    EXPECT_FLOAT_EQ(v, -2.0f);
    EXPECT_FLOAT_EQ(g_car_speed, -2.0f);
    EXPECT_FLOAT_EQ(g_car_vel[0], -2.0f);
    // A rise of 0.9 is still climbed.
    calls_reset();
    car_at(3.0f, 4.0f, 10.0f, 0.0f);
    v = 10.0f;
    // A climbed step is returned unchanged, with position and speed untouched.
    EXPECT_EQ(step_block_apply(0.9f, 1.0f, 2.0f, &v), 0.9f);
    EXPECT_EQ(g_car_pos[0], 3.0f);
    EXPECT_EQ(v, 10.0f);
}

namespace {

TrafficCar &traffic_car_at(std::vector<TrafficCar> &slots, int i, int kind, float x, float z, float heading) {
    TrafficCar &t = slots[(size_t)i];
    t = TrafficCar{};
    t.active = 1;
    t.kind = (uint8_t)kind;
    t.pos[0] = x;
    t.pos[2] = z;
    t.heading = heading;
    t.dims = VehicleDims{2.3f, 0.9f, 1.5f};
    t.health = kind == VEHICLE_BUS ? 160.0f : 100.0f;
    return t;
}

}  // namespace

TEST_F(Collide, TrafficHitsAtMinusTenForBothMassClasses) {
    struct Case {
        int kind;
        float bounce, impulse, health;
        uint32_t damaged;
    };
    // Both rows close at 10. The sedan gets a push of -6.05 and the player leaves at 3.05; the bus
    // gets only -3.3 and the player leaves at 5.3. Each loses 50 health, which marks the sedan at
    // 50 as damaged but not the bus at 110.
    const Case cases[] = {{VEHICLE_SEDAN, -10.0f + 10.0f * 1.45f * 0.9f, -10.0f * 0.55f * 1.1f, 50.0f, 1},
                          {VEHICLE_BUS, -10.0f + 10.0f * 1.7f * 0.9f, -10.0f * 0.3f * 1.1f, 110.0f, 0}};
    for (const Case &c : cases) {
        calls_reset();
        TrafficCar &t = traffic_car_at(traffic, 3, c.kind, 10.0f, 0.0f, 0.0f);
        // 1.5 from the centre is inside 0.9 + 1.05 = 1.95, so the car is moved out to x = 11.95.
        car_at(11.5f, 0.0f, -10.0f, 0.0f);
        traffic_collide();
        EXPECT_NEAR(g_car_pos[0], 10.0f + 0.9f + 1.05f, 1e-5f);   // pushed out
        EXPECT_NEAR(g_car_vel[0], c.bounce, 1e-4f) << "kind " << c.kind;
        ASSERT_EQ(g_calls.traffic_hits.size(), 1u);
        EXPECT_EQ(g_calls.traffic_hits[0].car, &t);
        EXPECT_NEAR(g_calls.traffic_hits[0].ix, c.impulse, 1e-4f);
        EXPECT_EQ(g_calls.traffic_hits[0].iz, 0.0f);
        EXPECT_NEAR(t.health, c.health, 1e-4f);
        EXPECT_EQ(t.damaged, c.damaged);
        ASSERT_EQ(g_calls.damage.size(), 1u);
        EXPECT_NEAR(g_calls.damage[0], 6.6f, 1e-4f);
        EXPECT_EQ(g_calls.particles_of(PARTICLE_SPARK), 8);
        EXPECT_TRUE(g_calls.explosions.empty());
    }
}

// A car already knocked loose has its velocity changed in place and no traffic hit is requested.
// Closing speed counts its own motion: -3 - 1 = -4, so the push is -2.42 and it ends at -1.42.
TEST_F(Collide, KnockedCarTakesThePushDirectly) {
    TrafficCar &t = traffic_car_at(traffic, 0, VEHICLE_SEDAN, 10.0f, 0.0f, 0.0f);
    t.knocked = 1;
    t.vel[0] = 1.0f;
    car_at(11.5f, 0.0f, -3.0f, 0.0f);
    traffic_collide();
    EXPECT_TRUE(g_calls.traffic_hits.empty());
    // Closing speed -4 against the car's own 1: the push is added to it.
    EXPECT_NEAR(t.vel[0], 1.0f + -4.0f * 0.55f * 1.1f, 1e-5f);
    EXPECT_TRUE(g_calls.damage.empty());   // -4 is not below -4
}

TEST_F(Collide, HeadOnAtThirtyExplodesABus) {
    TrafficCar &t = traffic_car_at(traffic, 0, VEHICLE_BUS, 0.0f, 10.0f, 0.0f);
    // Nose to nose the contact distance is 2.3 + 1.05 = 3.35, so 3 is a hit.
    car_at(0.0f, 10.0f - 3.0f, 0.0f, 30.0f);
    traffic_collide();
    ASSERT_EQ(g_calls.explosions.size(), 1u);
    EXPECT_EQ(g_calls.explosions[0], &t);
}

TEST_F(Collide, TrailerIsTestedBehindTheBody) {
    TrafficCar &t = traffic_car_at(traffic, 0, VEHICLE_PICKUP, 0.0f, 0.0f, 0.0f);
    t.trailer = 1;
    t.trailer_heading = 0.0f;
    t.trailer_dims = VehicleDims{3.0f, 1.0f, 2.0f};
    // Trailer centre: 2.3 + 3 behind the body along -z.
    car_at(1.5f, -5.3f, -5.0f, 0.0f);
    traffic_collide();
    // The trailer's own half width of 1 is used here, not the 0.9 of the body.
    EXPECT_NEAR(g_car_pos[0], 1.0f + 1.05f, 1e-5f);
    ASSERT_EQ(g_calls.traffic_hits.size(), 1u);
    // A hit on the trailer takes health from the vehicle that pulls it, 5 per unit of closing
    // speed.
    EXPECT_NEAR(t.health, 100.0f - 25.0f, 1e-4f);
}

TEST_F(Collide, WideShortShapeIsACircle) {
    TrafficCar &t = traffic_car_at(traffic, 0, VEHICLE_SEDAN, 0.0f, 0.0f, 0.0f);
    t.dims = VehicleDims{1.0f, 3.0f, 1.5f};   // wider than long
    // The half width 3 serves as the radius in every direction, giving a reach of 4.05. By the
    // half length of 1 the reach would be 2.05 and this car would not touch.
    car_at(0.0f, 3.5f, 0.0f, 0.0f);
    traffic_collide();
    EXPECT_NEAR(g_car_pos[2], 3.0f + 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(g_car_pos[0], 0.0f);
    // Standing exactly on the centre: pushed out to the shape's right.
    car_at(0.0f, 0.0f, 0.0f, 0.0f);
    // With no distance between the centres there is no direction to normalise, so a fallback is
    // needed to avoid dividing by zero.
    traffic_collide();
    EXPECT_NEAR(g_car_pos[0], 3.0f + 1.05f, 1e-5f);
    EXPECT_TRUE(std::isfinite(g_car_pos[2]));
}

TEST_F(Collide, TrafficFarAboveOrInactiveIsNotMet) {
    TrafficCar &t = traffic_car_at(traffic, 0, VEHICLE_SEDAN, 0.0f, 0.0f, 0.0f);
    t.pos[1] = 5.0f;
    // Only 1 from the centre, where a met car would be pushed out to 1.95, so the unchanged x
    // proves both cases.
    car_at(1.0f, 0.0f, -10.0f, 0.0f);
    traffic_collide();
    EXPECT_FLOAT_EQ(g_car_pos[0], 1.0f);
    t.pos[1] = 0.0f;
    t.active = 0;
    traffic_collide();
    EXPECT_FLOAT_EQ(g_car_pos[0], 1.0f);
    EXPECT_TRUE(g_calls.traffic_hits.empty());
}

TEST_F(Collide, SmokeRates) {
    struct Case {
        float health, per_second;
    };
    for (const Case c : {Case{49.0f, 0.12f}, Case{10.0f, 4.8f}}) {
        calls_reset();
        // Puffs are drawn at random, so a fixed seed makes the counted rate repeatable.
        g_rng = 0x2545F491u;
        const float dt = 0.05f;
        const int frames = 200000;   // 10000 s
        for (int i = 0; i < frames; i++) {
            // Both values are restored each frame because the function counts the timer and
            // repairs the car, which would change the rate being measured.
            g_car_health = c.health;
            g_car_hit_time = 0.0f;
            car_damage_bookkeeping(dt);
        }
        // At 0.12 a second about 1200 puffs are expected in 10000 s, enough for a tolerance of a
        // tenth.
        const float rate = (float)g_calls.particles_of(PARTICLE_SMOKE) / (frames * dt);
        EXPECT_NEAR(rate, c.per_second, c.per_second * 0.1f) << "health " << c.health;
    }
    // At 50 the car no longer smokes, and the puff starts near the front.
    calls_reset();
    g_car_health = 50.0f;
    // These 50 s would give about 6 puffs at the rate for health 49, so none at all is telling.
    for (int i = 0; i < 1000; i++) car_damage_bookkeeping(0.05f);
    EXPECT_EQ(g_calls.particles_of(PARTICLE_SMOKE), 0);
    g_car_health = 0.1f;
    g_car_hit_time = 0.0f;
    while (g_calls.particles.empty()) car_damage_bookkeeping(0.05f);
    const ParticleCall &p = g_calls.particles[0];
    // The car is at the origin with no turn, so the world position equals the offset from the car:
    // 0.7 up and 1.4 towards the nose.
    EXPECT_FLOAT_EQ(p.pos[1], 0.7f);
    EXPECT_FLOAT_EQ(p.pos[2], 1.4f);
    EXPECT_GE(p.vel[1], 1.0f);
    EXPECT_GE(p.life, 0.8f);
}

TEST_F(Collide, RepairStartsSixSecondsAfterTheLastDamage) {
    // The timer is counted first, then compared.
    g_car_health = 60.0f;
    // 5.96 + 0.05 = 6.01 is past six seconds, so this same frame repairs 4 x 0.05 = 0.2. From 5.9
    // the timer reaches only 5.95 and nothing is repaired.
    g_car_hit_time = 5.96f;
    car_damage_bookkeeping(0.05f);
    EXPECT_NEAR(g_car_health, 60.0f + 0.2f, 1e-4f);
    g_car_health = 60.0f;
    g_car_hit_time = 5.9f;
    car_damage_bookkeeping(0.05f);
    EXPECT_EQ(g_car_health, 60.0f);
    // A step of 0.5 s would add 2, so this checks the cap at 100.
    g_car_health = 99.9f;
    g_car_hit_time = 10.0f;
    car_damage_bookkeeping(0.5f);
    EXPECT_EQ(g_car_health, 100.0f);
}

TEST_F(Collide, SplashRecoveryAfterTwoAndAHalfSeconds) {
    g_car_health = 40.0f;
    // An eighth is exact in binary, so 20 steps add up to exactly 2.5. The limit has to be passed,
    // not just reached, and the 21st call returns true.
    const float dt = 0.125f;
    int frames = 0;
    while (!water_step(1.0f, 0.0f, dt)) {
        frames++;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 20);   // 2.5 s is not yet past
    EXPECT_STREQ(g_toast, "Splash");
    EXPECT_FLOAT_EQ(g_toast_time, 2.4f);
    EXPECT_EQ(g_car_health, 100.0f);
    EXPECT_EQ(g_car_water_time, 0.0f);
    // Shallow water resets the count.
    g_car_water_time = 2.0f;
    // A depth of 0.4 does not count as deep, so the two seconds already gathered are dropped
    // whatever the speed.
    EXPECT_FALSE(water_step(0.4f, 5.0f, dt));
    EXPECT_EQ(g_car_water_time, 0.0f);
}

TEST_F(Collide, SplashesWhileMovingInDeepWater) {
    g_rng = 5u;
    // 19 steps make 2.375 s, short of the recovery at 2.5 s, which would otherwise cut into the
    // run.
    for (int i = 0; i < 19; i++) water_step(1.0f, 10.0f, 0.125f);
    EXPECT_GT(g_calls.particles_of(PARTICLE_SPLASH), 5);
    calls_reset();
    g_car_water_time = 0.0f;
    for (int i = 0; i < 19; i++) water_step(1.0f, 2.0f, 0.125f);
    EXPECT_EQ(g_calls.particles_of(PARTICLE_SPLASH), 0);
}

TEST_F(Collide, WreckStandsFourSecondsThenGoesBackOnTheRoad) {
    g_car_wrecked = 1;
    g_car_health = 0.0f;
    g_wreck_time = 0.0f;
    // Eight halves are exactly 4 s and the wreck still stands; the ninth step passes the limit and
    // restores it.
    for (int i = 0; i < 8; i++) car_wreck_step(0.5f);
    EXPECT_EQ(g_car_wrecked, 1);
    car_wreck_step(0.5f);
    EXPECT_EQ(g_car_wrecked, 0);
    EXPECT_EQ(g_car_health, 100.0f);
    EXPECT_EQ(g_car_hit_time, 0.0f);
}
