/*
 * Checks the library's saucers, parked cars and boats against the vehicle builders they are made
 * from. The expected parts are built first into a scratch array from a chosen random state, then
 * the library step runs from that same state and its models are compared with them. Random state
 * is threaded from one build to the next, so the order of builds is part of the result, and equal
 * end states show that both paths advanced the generator alike. The fixture starts the pool and
 * variant counts at zero, which lets tests use absolute variant numbers and pool totals.
 */
#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"

#include "models/vehicle_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace vt;

namespace {

// Builds into the library pool from a clean start and puts the pool and the
// three kinds' counts back afterwards.
class LibraryVehicles : public ::testing::Test {
protected:
    void SetUp() override {
        part_pool_alloc();
        model_variants_alloc();
        saved_used_ = g_parts_used;
        // Indexing by SAUCER + k relies on the three kinds having consecutive numbers.
        for (int k = 0; k < 3; k++) saved_count_[k] = g_model_variant_count[SAUCER + k];
        g_parts_used = 0;
        for (int k = 0; k < 3; k++) g_model_variant_count[SAUCER + k] = 0;
        // Vehicle builds change the global paint family, so it is saved along with the counts.
        saved_family_ = g_paint_family;
    }
    void TearDown() override {
        g_parts_used = saved_used_;
        for (int k = 0; k < 3; k++) g_model_variant_count[SAUCER + k] = saved_count_[k];
        g_paint_family = saved_family_;
    }
    int32_t saved_used_ = 0;
    uint16_t saved_count_[3] = {};
    uint32_t saved_family_ = 0;
};

// Searches instead of comparing by index, because registration moves the main part to the front.
// The match is bytewise, so position, colour, flags and rotation must be identical.
bool contains_part(const Model &m, const ModelPart &p) {
    for (int i = 0; i < m.part_count; i++)
        if (memcmp(&m.parts[i], &p, sizeof p) == 0) return true;
    return false;
}

}  // namespace

TEST_F(LibraryVehicles, SaucersTakeNoDrawsAndShareOneShape) {
    g_rng = RNG_LIBRARY_SEED;
    saucer_models_build();
    EXPECT_EQ(g_rng, RNG_LIBRARY_SEED);
    ASSERT_EQ(g_model_variant_count[SAUCER], 3);
    const uint32_t hulls[3] = {0xbec4ce, 0x78c878, 0xaa96d2};
    for (int v = 0; v < 3; v++) {
        const Model &m = g_model_variants[SAUCER][v];
        ASSERT_EQ(m.part_count, 9);
        EXPECT_EQ(m.parts[0].colour, hulls[v]);
        EXPECT_EQ(m.parts[1].colour, colour_shade(hulls[v], 0.75f));
        EXPECT_EQ(m.parts[1].rot[4], -1.0f);   // upside down
        // The centre minus half the height is the underside of the lower hull, which must sit at y
        // = -0.9.
        EXPECT_EQ(m.parts[1].pos[1] - m.parts[1].size[1] / 2.0f, -0.9f);
        const ModelPart &light3 = m.parts[6];
        EXPECT_FLOAT_EQ(light3.pos[0], -3.9f);
        // The small z offset pins the angle used: at radius 3.9 an angle of 3.141 gives 3.9 ×
        // sin(3.141) = 0.0023, while an exact half turn would give about 0 and fail.
        EXPECT_NEAR(light3.pos[2], 0.0023f, 0.00005f);
        EXPECT_EQ(light3.colour, 0xfae650u);
        EXPECT_EQ(light3.flags, PART_DETAIL | PART_GLOW | PART_SPIN);
        // Parts 0 and 1 carry the hull colour; from part 2 on, positions and colours must equal
        // those of variant 0.
        for (int i = 2; i < 9; i++) {
            const ModelPart &a = m.parts[i];
            const ModelPart &b = g_model_variants[SAUCER][0].parts[i];
            EXPECT_EQ(memcmp(a.pos, b.pos, sizeof a.pos), 0);
            EXPECT_EQ(a.colour, b.colour);
        }
    }
    // Three saucers of nine parts each.
    EXPECT_EQ(g_parts_used, 27);
}

TEST_F(LibraryVehicles, ParkedCarsAreVehicleBuildsInTheRunningSequence) {
    const uint32_t kinds[8] = {VEHICLE_SEDAN, VEHICLE_HATCHBACK, VEHICLE_WAGON, VEHICLE_PICKUP,
                               VEHICLE_VAN,   VEHICLE_SPORTS_CAR, VEHICLE_SEDAN, VEHICLE_SPORTS_CAR};
    const uint32_t start = 0x5EED1234u;
    // The same builds into a scratch array, one after another.
    std::vector<Built> expect;
    uint32_t s = start;
    for (uint32_t k : kinds) {
        Built b = build_vehicle(k, s);
        // Each car starts where the previous one left the generator, so changing the order of
        // kinds or the number of draws in one car alters the cars after it.
        s = b.end_state;
        expect.push_back(b);
    }
    g_rng = start;
    parked_car_models_build();
    EXPECT_EQ(g_rng, s);
    ASSERT_EQ(g_model_variant_count[PARKED_CAR], 8);
    for (int v = 0; v < 8; v++) {
        const Model &m = g_model_variants[PARKED_CAR][v];
        ASSERT_EQ(m.part_count, (int)expect[v].parts.size());
        for (const ModelPart &p : expect[v].parts) EXPECT_TRUE(contains_part(m, p)) << v;
    }
    const Model &a = g_model_variants[PARKED_CAR][0];
    const Model &b = g_model_variants[PARKED_CAR][6];
    // Variants 0 and 6 are both sedans, yet they differ in length because the random sequence has
    // moved on between them.
    EXPECT_NE(a.parts[0].size[2], b.parts[0].size[2]);
}

TEST_F(LibraryVehicles, BoatsTowTheirTrailerBehindThePickup) {
    const int types[3] = {1, 2, 1};
    const uint32_t start = 0xC0FFEE11u;
    uint32_t s = start;
    std::vector<std::vector<ModelPart>> expect;
    std::vector<float> shift;
    for (int v = 0; v < 3; v++) {
        g_rng = s;
        target(48);
        VehicleDims d, td;
        vehicle_model_build(VEHICLE_PICKUP, &d);
        // Marks where the pickup ends, so that the shift below moves the trailer's parts and
        // leaves the pickup in place.
        int first = g_part_count;
        trailer_model_build(types[v], &td);
        // The trailer is built around its own origin; moving it by the pickup's half length
        // towards -z puts it behind the pickup.
        for (int i = first; i < g_part_count; i++) g_scratch[i].pos[2] -= d.half_length;
        expect.emplace_back(g_scratch, g_scratch + g_part_count);
        shift.push_back(d.half_length);
        s = g_rng;
    }
    // Taken before the library build, this is the family left by the last scratch trailer, and the
    // library must end with the same one.
    uint32_t family = g_paint_family;
    g_rng = start;
    boat_models_build();
    EXPECT_EQ(g_rng, s);
    EXPECT_EQ(g_paint_family, family);   // the last trailer's family
    ASSERT_EQ(g_model_variant_count[KIND_BOAT], 3);
    for (int v = 0; v < 3; v++) {
        const Model &m = g_model_variants[KIND_BOAT][v];
        ASSERT_EQ(m.part_count, (int)expect[v].size());
        for (const ModelPart &p : expect[v]) EXPECT_TRUE(contains_part(m, p)) << v;
    }
    // Variant 1 tows the caravan (eight parts), the others the boat (nine).
    const int lamps = lamp_parts();
    for (int v = 0; v < 3; v++) {
        // Taking off the trailer's parts leaves the pickup's own count, which varies between 11
        // and 16 before lamps are added.
        int pickup = g_model_variants[KIND_BOAT][v].part_count - (types[v] == 1 ? 9 : 8);
        EXPECT_GE(pickup, 11 + lamps);
        EXPECT_LE(pickup, 16 + lamps);
    }
}

TEST_F(LibraryVehicles, BoatShiftCoversOnlyWrittenParts) {
    // Leave room for 20 parts: the pickup fills most of it and the trailer spills.
    g_rng = 0x600DF00Du;
    target(20);
    VehicleDims d, td;
    vehicle_model_build(VEHICLE_PICKUP, &d);
    int first = g_part_count;
    trailer_model_build(1, &td);
    // Stops at g_part_count, so trailer parts that went to the spill are not shifted.
    for (int i = first; i < g_part_count; i++) g_scratch[i].pos[2] -= d.half_length;
    std::vector<ModelPart> expect(g_scratch, g_scratch + g_part_count);

    // Gives the first boat the same 20-part capacity as the scratch build. It uses up the pool,
    // and the later variants are still registered, but with no parts.
    g_parts_used = PART_POOL_SIZE - 20;
    g_rng = 0x600DF00Du;
    boat_models_build();
    ASSERT_EQ(g_model_variant_count[KIND_BOAT], 3);
    const Model &m = g_model_variants[KIND_BOAT][0];
    ASSERT_EQ(m.part_count, 20);
    for (const ModelPart &p : expect) EXPECT_TRUE(contains_part(m, p));
    EXPECT_EQ(g_parts_used, PART_POOL_SIZE);
    EXPECT_EQ(g_model_variants[KIND_BOAT][2].part_count, 0);
}

TEST_F(LibraryVehicles, DrawsOfTheThreeStepsFromTheLibraryStart) {
    // Figures for one start state; the library's real state at these steps
    // depends on every kind built before them.
    g_rng = RNG_LIBRARY_SEED;
    saucer_models_build();
    int saucer = draws_between(RNG_LIBRARY_SEED, g_rng);
    // Each step begins at the state the previous one ended in, so the counts belong to this
    // running order.
    uint32_t s0 = g_rng;
    parked_car_models_build();
    int parked = draws_between(s0, g_rng);
    uint32_t s1 = g_rng;
    boat_models_build();
    int boats = draws_between(s1, g_rng);
    printf("  draws from 0x%08X: saucers %d, parked cars %d, boats %d; end 0x%08X, family %u, "
           "parts %d\n",
           RNG_LIBRARY_SEED, saucer, parked, boats, g_rng, g_paint_family, g_parts_used);
    EXPECT_EQ(saucer, 0);
    EXPECT_GT(parked, 0);
    EXPECT_GT(boats, 0);
}
