/*
 * Checks the vehicle builder by replaying its random draws next to it. A build starts from a given
 * state, and its colour choice takes the first four or five draws, a number the tests call cd;
 * draw cd + n is then the n-th draw of the vehicle itself. From those draws the tests predict
 * parts, colours, paint slots, sizes and the number of draws, and compare them with the returned
 * Built. Forced paint and hub are globals set through ForcedPaint, so a plain build for comparison
 * has to be made while no such object is alive.
 */
#include "models/vehicle.h"

#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "world/hash.h"

#include "models/vehicle_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace vt;

namespace {

// Draws the colour choice takes from a state: five when the third draw
// passes the 0.45 test.
int colour_draws(uint32_t seed) { return unit_after(seed, 3) < 0.45f ? 5 : 4; }

// Forces paint and hub for as long as the object lives. The destructor also runs when an ASSERT
// leaves the test early, so a failure does not carry forced paint into the next test.
struct ForcedPaint {
    ForcedPaint(uint8_t forced, uint32_t colour, int32_t hub) {
        g_vehicle_paint_forced = forced;
        g_vehicle_paint_colour = colour;
        g_vehicle_hub_choice = hub;
    }
    ~ForcedPaint() {
        // The globals go back to their neutral values, not to those found by the constructor.
        // Nested objects would therefore end the outer forcing too early.
        g_vehicle_paint_forced = 0;
        g_vehicle_paint_colour = 0;
        g_vehicle_hub_choice = -1;
    }
};

// Seeds used across the table tests: the vehicle seeds of variants 0..255
// and a run of plain states.
std::vector<uint32_t> test_seeds(uint32_t kind) {
    std::vector<uint32_t> s;
    // Variant seeds are odd because vehicle_seed sets the lowest bit. The multiples added after
    // them also bring in even states, making 3256 seeds in all.
    for (uint32_t v = 0; v < 256; v++) s.push_back(vehicle_seed(kind, v));
    for (uint32_t i = 1; i <= 3000; i++) s.push_back(i * 2654435761u);
    return s;
}

// Finds a state for which `pred` holds on the build of `kind`.
template <class Pred>
uint32_t find_seed(uint32_t kind, Pred pred, int cap = 48) {
    // Builds one vehicle per candidate until the predicate accepts one. The predicate gets the
    // seed as well, so it can judge the draws without looking at the parts.
    for (uint32_t i = 1; i < 200000; i++) {
        uint32_t seed = i * 2246822519u + 7u;
        Built b = build_vehicle(kind, seed, cap);
        if (pred(b, seed)) return seed;
    }
    // Zero means that nothing was found, so callers must assert a nonzero seed before they use it.
    return 0;
}

}  // namespace

TEST(VehicleKinds, NamesFollowTheKinds) {
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_SEDAN], "Sedan");
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_BUS], "Bus");
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_SPORTS_CAR], "Sports Car");
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_ICE_CREAM_TRUCK], "Ice Cream Truck");
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_POLICE_CAR], "Police Car");
    EXPECT_STREQ(VEHICLE_NAMES[VEHICLE_RESCUE_TRUCK], "Rescue Truck");
    // The rescue truck has to stay the last kind, since the emergency tests run from
    // VEHICLE_POLICE_CAR up to it.
    EXPECT_EQ(VEHICLE_RESCUE_TRUCK + 1, VEHICLE_KIND_COUNT);
}

TEST(VehicleSeed, MatchesTheHashChainAndIsNeverZero) {
    for (uint32_t kind = 0; kind < 21; kind++) {
        for (uint32_t v = 0; v < 256; v++) {
            // The hash is written out again instead of being called, so a change in its constants
            // or shifts shows up here. Such a change would give existing kind and variant pairs a
            // different look.
            uint32_t h = kind * 374761393u + v * 668265263u;
            h ^= h >> 13;
            h *= 1274126177u;
            h ^= h >> 16;
            h = h * 374761393u + 0x5A79DF1Au;
            h ^= h >> 13;
            h *= 1274126177u;
            h ^= h >> 16;
            uint32_t seed = vehicle_seed(kind, v);
            // Setting the lowest bit rules out a seed of 0, from which every draw would be 0. It
            // also means that two hashes differing only in that bit share a seed.
            ASSERT_EQ(seed, h | 1u);
            ASSERT_NE(seed, 0u);
        }
    }
}

TEST(VehicleSeed, LeavesTheRandomStateAndRepeatsALook) {
    // Any recognisable value will do. Computing a seed must not advance the shared generator, or
    // asking for one would shift the draws of whatever is built next.
    g_rng = 0x1234567u;
    uint32_t seed = vehicle_seed(VEHICLE_FIRE_ENGINE, 77);
    EXPECT_EQ(g_rng, 0x1234567u);
    for (uint32_t kind = 0; kind < 21; kind++) {
        uint32_t s = vehicle_seed(kind, 77);
        Built a = build_vehicle(kind, s);
        Built b = build_vehicle(kind, s);
        EXPECT_TRUE(same_parts(a.parts, b.parts)) << VEHICLE_NAMES[kind];
        // Equal end states show that both builds took the same draws, including those that leave
        // no trace in the parts.
        EXPECT_EQ(a.end_state, b.end_state);
    }
    (void)seed;
}

TEST(VehicleBuilder, KindsAboveTwentyBuildTheBus) {
    // The last two values are negative when read as signed integers, so a signed range check in
    // the builder would treat them differently from 21 or 200.
    const uint32_t kinds[] = {21u, 22u, 200u, 0x80000000u, 0xFFFFFFFFu};
    for (uint32_t i = 0; i < 50; i++) {
        uint32_t seed = vehicle_seed(VEHICLE_BUS, i);
        Built bus = build_vehicle(VEHICLE_BUS, seed);
        // The lamps are counted apart because lamp_parts() gives the number present in this build,
        // and the tests must hold for whatever it returns.
        EXPECT_EQ((int)bus.parts.size(), 9 + lamp_parts());
        for (uint32_t k : kinds) {
            Built b = build_vehicle(k, seed);
            ASSERT_TRUE(same_parts(b.parts, bus.parts)) << k;
            EXPECT_EQ(b.dims.half_length, 5.5f);
            EXPECT_EQ(b.dims.half_width, 1.25f);
            EXPECT_EQ(b.dims.height, 3.2f);
            EXPECT_EQ(b.end_state, bus.end_state);
        }
    }
}

// One row per kind: part counts without the four lamps, sizes, and the
// kind's own draws after the colour choice.
struct KindRow {
    uint32_t kind;
    // A value of -1 turns the part count check off.
    int parts_min, parts_max;
    float l_min, l_max;   // inclusive bounds of L
    float w_min, w_max;
    float h_a, h_b;       // the possible heights
    // The draws of the colour choice are not included, as their number changes with the seed.
    int own_min, own_max;
};

// The Sports Car has no count here because its parts come from the garage car builder, which may
// be absent. The Pickup spans 4 to 23 own draws: an empty bed needs 4, while three pieces of cargo
// put the last draw at 5 + 6 * 3 = 23.
static const KindRow KIND_ROWS[21] = {
    {VEHICLE_SEDAN, 8, 12, 4.4f, 4.9f, 1.7f, 1.86f, 1.45f, 1.45f, 7, 8},
    {VEHICLE_HATCHBACK, 8, 12, 3.7f, 4.1f, 1.7f, 1.86f, 1.45f, 1.45f, 7, 8},
    {VEHICLE_WAGON, 8, 12, 4.4f, 4.9f, 1.7f, 1.86f, 1.45f, 1.45f, 7, 8},
    {VEHICLE_PICKUP, 11, 16, 5.2f, 5.8f, 1.9f, 2.0f, 1.85f, 1.85f, 4, 23},
    {VEHICLE_VAN, 7, 9, 4.8f, 5.4f, 2.0f, 2.0f, 2.05f, 2.05f, 1, 1},
    {VEHICLE_BOX_TRUCK, 9, 9, 7.0f, 8.0f, 2.4f, 2.4f, 3.4f, 3.4f, 2, 5},
    {VEHICLE_RV, 12, 12, 7.5f, 9.0f, 2.4f, 2.4f, 3.6f, 3.6f, 1, 3},
    {VEHICLE_BUS, 9, 9, 11.0f, 11.0f, 2.5f, 2.5f, 3.2f, 3.2f, 1, 1},
    {VEHICLE_SPORTS_CAR, -1, -1, 4.3f, 5.5f, 1.95f, 2.0f, 1.15f, 1.27f, 4, 5},
    {VEHICLE_SUV, 7, 10, 4.5f, 5.0f, 1.9f, 2.0f, 1.95f, 1.95f, 5, 5},
    {VEHICLE_COUPE, 6, 9, 4.2f, 4.6f, 1.85f, 1.85f, 1.32f, 1.32f, 3, 4},
    {VEHICLE_OFF_ROADER, 12, 12, 3.8f, 4.2f, 1.8f, 1.8f, 2.15f, 2.15f, 1, 1},
    {VEHICLE_BUBBLE_CAR, 6, 7, 2.5f, 2.9f, 1.5f, 1.5f, 1.58f, 1.58f, 1, 1},
    {VEHICLE_LIMO, 10, 10, 6.8f, 7.6f, 1.95f, 1.95f, 1.36f, 1.36f, 2, 2},
    {VEHICLE_ICE_CREAM_TRUCK, 11, 11, 5.0f, 5.6f, 2.1f, 2.1f, 4.0f, 4.0f, 4, 4},
    {VEHICLE_TOW_TRUCK, 9, 9, 6.2f, 6.8f, 2.2f, 2.2f, 2.6f, 2.6f, 1, 1},
    {VEHICLE_CLASSIC, 15, 15, 4.6f, 5.0f, 1.85f, 1.85f, 1.62f, 1.62f, 1, 1},
    {VEHICLE_POLICE_CAR, 17, 17, 4.6f, 5.0f, 1.84f, 1.98f, 1.6f, 2.05f, 4, 4},
    {VEHICLE_AMBULANCE, 17, 23, 6.2f, 6.8f, 2.2f, 2.2f, 3.3f, 3.3f, 2, 2},
    {VEHICLE_FIRE_ENGINE, 24, 30, 8.5f, 9.4f, 2.5f, 2.5f, 3.4f, 3.4f, 3, 3},
    {VEHICLE_RESCUE_TRUCK, 15, 16, 4.8f, 5.2f, 2.0f, 2.0f, 2.15f, 2.15f, 2, 2},
};

TEST(VehicleBuilder, EveryKindStaysInItsPartCountsSizesAndDraws) {
    const int lamps = lamp_parts();
    for (const KindRow &row : KIND_ROWS) {
        SCOPED_TRACE(VEHICLE_NAMES[row.kind]);
        // The start values lie outside any real count, so the first seed replaces them.
        int seen_min = 1000, seen_max = -1, own_min = 1000, own_max = -1;
        for (uint32_t seed : test_seeds(row.kind)) {
            Built b = build_vehicle(row.kind, seed);
            int n = (int)b.parts.size();
            seen_min = std::min(seen_min, n);
            seen_max = std::max(seen_max, n);
            // Subtracting the predicted colour draws leaves what the kind itself took, whether the
            // seed used four or five for its colours.
            int own = b.draws - colour_draws(seed);
            own_min = std::min(own_min, own);
            own_max = std::max(own_max, own);
            float L = 2.0f * b.dims.half_length, W = 2.0f * b.dims.half_width;
            // Lengths and widths only have to lie within the bounds, with a little room for
            // rounding. Part and draw counts are stricter and must reach both ends over the whole
            // run.
            ASSERT_GE(L, row.l_min - 1e-5f);
            ASSERT_LE(L, row.l_max + 1e-5f);
            ASSERT_GE(W, row.w_min - 1e-5f);
            ASSERT_LE(W, row.w_max + 1e-5f);
            ASSERT_TRUE(b.dims.height == row.h_a || b.dims.height == row.h_b);
            // The largest vehicle is the fire engine with 30 parts and four lamps, which makes 34.
            ASSERT_LE(n, 34);
        }
        if (row.parts_min >= 0) {
            EXPECT_EQ(seen_min, row.parts_min + lamps);
            EXPECT_EQ(seen_max, row.parts_max + lamps);
        }
        EXPECT_EQ(own_min, row.own_min);
        EXPECT_EQ(own_max, row.own_max);
    }
}

TEST(VehicleBuilder, PartCountsPerKindForOneSeed) {
    // A fixed state for every kind; printed so the figures can be quoted.
    const uint32_t seed = 0x92D68CA2u;
    const int lamps = lamp_parts();
    // Without the four lamps; the Sports Car is whatever the garage car is.
    const int expected[21] = {10, 10, 10, 13, 9, 9, 12, 9, -1, 8, 8, 12, 7, 10, 11, 9, 15, 17, 23,
                              24, 15};
    for (uint32_t kind = 0; kind < 21; kind++) {
        Built b = build_vehicle(kind, seed);
        // Draws and dims are only printed here. The test can fail on the part counts alone.
        printf("  %-16s parts %2d  draws %2d  dims %.4f %.4f %.4f\n", VEHICLE_NAMES[kind],
               (int)b.parts.size(), b.draws, b.dims.half_length, b.dims.half_width, b.dims.height);
        if (expected[kind] >= 0) {
            EXPECT_EQ((int)b.parts.size(), expected[kind] + lamps) << kind;
        }
    }
}

// Forced paint must still use up the draws it replaces. If it skipped them, the length would come
// from another draw and the same seed would give a car of another size.
TEST(VehicleBuilder, ColourChoiceTakesFourOrFiveDrawsAlsoWhenForced) {
    int seen[2] = {0, 0};
    for (uint32_t i = 1; i < 400; i++) {
        uint32_t seed = i * 747796405u + 1u;
        int cd = colour_draws(seed);
        // cd is 4 or 5, so this counts the two cases at index 0 and 1. The checks after the loop
        // make sure that both were met.
        seen[cd - 4]++;
        // The Classic's only own draw is its length, right after the colours.
        float L = 4.6f + unit_after(seed, cd + 1) * 0.4f;
        Built plain = build_vehicle(VEHICLE_CLASSIC, seed);
        EXPECT_EQ(plain.draws, cd + 1);
        EXPECT_EQ(plain.dims.half_length, L / 2.0f);
        EXPECT_EQ(g_paint_family, state_after(seed, 1) % 28u);
        // Created after the plain build and destroyed at the end of each pass, so the next plain
        // build is unforced again.
        ForcedPaint f(1, 0xc81e1e, 4);
        Built forced = build_vehicle(VEHICLE_CLASSIC, seed);
        EXPECT_EQ(forced.draws, cd + 1);
        EXPECT_EQ(forced.dims.half_length, L / 2.0f);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST(VehicleBuilder, ColoursComeFromTheFamilyAndHubTable) {
    for (uint32_t i = 1; i < 300; i++) {
        uint32_t seed = i * 2891336453u;
        // Draw 1 picks the family, draw 2 the body shade and draw 3 decides on a second shade. If
        // there is one, draw 4 picks it, and the hub always takes the last colour draw, which is
        // number cd.
        uint32_t family = state_after(seed, 1) % 28u;
        uint32_t body = PAINT_FAMILIES[family][state_after(seed, 2) % 5u];
        int cd = colour_draws(seed);
        // Without a second shade the body colour stands in for it, so later comparisons need no
        // separate case.
        uint32_t second = cd == 5 ? PAINT_FAMILIES[family][state_after(seed, 4) % 5u] : body;
        uint32_t hub = HUB_COLOURS[state_after(seed, cd) % 6u];
        Built b = build_vehicle(VEHICLE_SEDAN, seed);
        ASSERT_GE(b.parts.size(), 2u);
        EXPECT_EQ(b.parts[0].colour, body);
        EXPECT_EQ(b.parts[0].paint_slot, 1);
        EXPECT_EQ(b.parts[1].colour, second);
        // A second shade that equals the body goes into slot 1 with it. Slot 2 is used only when
        // the two colours really differ.
        EXPECT_EQ(b.parts[1].paint_slot, second == body ? 1 : 2);
        int wheels = 0;
        for (const ModelPart &p : b.parts)
            if (is_wheel(p)) {
                wheels++;
                EXPECT_EQ(p.colour2, hub);
            }
        EXPECT_EQ(wheels, 4);
    }
}

TEST(VehicleBuilder, SecondShadeDrawnEqualToTheBodyActsUndrawn) {
    // Every draw of state 0 is 0: family 0, shade 0 twice.
    Built van = build_vehicle(VEHICLE_VAN, 0u);
    // The zero third draw passes the 0.45 test, so a second shade is drawn but comes out the same
    // as the first. The van then has 7 parts instead of the 9 it has with stripes.
    EXPECT_EQ(van.parts[0].colour, 0xc4623eu);
    EXPECT_EQ((int)van.parts.size(), 7 + lamp_parts());   // no side stripes
    Built sedan = build_vehicle(VEHICLE_SEDAN, 0u);
    EXPECT_EQ(sedan.parts[1].paint_slot, 1);
    // With no separate second colour the tow truck falls back to this yellow for part 2.
    Built tow = build_vehicle(VEHICLE_TOW_TRUCK, 0u);
    EXPECT_EQ(tow.parts[2].colour, 0xdcb428u);
    // The bubble car leaves out its optional seventh part for the same reason.
    Built bubble = build_vehicle(VEHICLE_BUBBLE_CAR, 0u);
    EXPECT_EQ((int)bubble.parts.size(), 6 + lamp_parts());
}

TEST(VehicleBuilder, ForcedPaintAndHub) {
    ForcedPaint f(1, 0xc81e1e, 4);
    // Kinds whose first part may keep a colour of its own.
    const uint32_t own_colours[] = {VEHICLE_SPORTS_CAR, VEHICLE_LIMO, VEHICLE_ICE_CREAM_TRUCK,
                                    VEHICLE_BUS, VEHICLE_RV};
    for (uint32_t kind = 0; kind < 21; kind++) {
        // The emergency kinds are the last four, so one comparison finds them. They take the
        // forced colour but never a paint slot.
        bool emergency = kind >= VEHICLE_POLICE_CAR;
        bool own = std::find(std::begin(own_colours), std::end(own_colours), kind) !=
                   std::end(own_colours);
        for (uint32_t v = 0; v < 40; v++) {
            Built b = build_vehicle(kind, vehicle_seed(kind, v));
            SCOPED_TRACE(VEHICLE_NAMES[kind]);
            for (const ModelPart &p : b.parts) {
                if (p.colour == 0xc81e1eu) {
                    ASSERT_EQ(p.paint_slot, emergency ? 0 : 1);
                }
                // A forced colour does away with the second shade, so nothing may land in slot 2.
                ASSERT_NE(p.paint_slot, 2);
                // The Classic and the Sports Car choose their own hubs. On the other kinds hub
                // choice 4 gives 0xc82828.
                if (is_wheel(p) && kind != VEHICLE_CLASSIC && kind != VEHICLE_SPORTS_CAR) {
                    ASSERT_EQ(p.colour2, 0xc82828u);
                }
            }
            if (!own) {
                ASSERT_EQ(b.parts[0].colour, 0xc81e1eu);
            }
        }
    }
}

// Colour 0 and hub -1 each mean that nothing is chosen, even with the forced flag set. Parts and
// end state must then match the plain build.
TEST(VehicleBuilder, ForcingWithoutColourOrHubChangesNothing) {
    for (uint32_t kind = 0; kind < 21; kind++) {
        for (uint32_t v = 0; v < 20; v++) {
            uint32_t seed = vehicle_seed(kind, v);
            Built plain = build_vehicle(kind, seed);
            ForcedPaint f(1, 0, -1);
            Built forced = build_vehicle(kind, seed);
            ASSERT_TRUE(same_parts(plain.parts, forced.parts)) << kind;
            ASSERT_EQ(plain.end_state, forced.end_state);
        }
    }
}

TEST(VehicleBuilder, TyresInTheBodyColourTakeSlotOne) {
    // Slots follow the colour of a part, not its role. The tyres have the fixed colour 0x1e1e20,
    // so a body in that same shade puts them into slot 1 as well.
    uint32_t seed = find_seed(VEHICLE_SEDAN, [](const Built &b, uint32_t) {
        return b.parts[0].colour == 0x1e1e20u;
    });
    ASSERT_NE(seed, 0u);
    Built b = build_vehicle(VEHICLE_SEDAN, seed);
    // The shade is reached through family 25, and the global still holds the family of the build
    // just made.
    EXPECT_EQ(g_paint_family, 25u);
    int wheels = 0;
    for (const ModelPart &p : b.parts)
        if (is_wheel(p)) {
            wheels++;
            EXPECT_EQ(p.paint_slot, 1);
        }
    EXPECT_EQ(wheels, 4);
}

TEST(VehicleBuilder, EmergencyVehiclesKeepSlotZero) {
    // A forced colour that is also a family shade.
    for (uint32_t forced : {0u, 0xc4623eu, 0x1e1e20u}) {
        // The 0 in the list stands for an unforced build, since it also clears the flag. The last
        // value equals the tyre colour, which would give the tyres slot 1 on an ordinary car.
        ForcedPaint f(forced ? 1 : 0, forced, -1);
        for (uint32_t kind = VEHICLE_POLICE_CAR; kind <= VEHICLE_RESCUE_TRUCK; kind++)
            for (uint32_t v = 0; v < 60; v++) {
                Built b = build_vehicle(kind, vehicle_seed(kind, v));
                for (const ModelPart &p : b.parts) ASSERT_EQ(p.paint_slot, 0) << kind;
            }
    }
}

TEST(VehicleBuilder, FireEngineWithCabRoofAndLadderFillsATrafficCar) {
    const int lamps = lamp_parts();
    // This selects the fullest fire engine from the draws alone: the first own draw must leave 1
    // when divided by 3, and the second must be below 0.5.
    uint32_t seed = find_seed(VEHICLE_FIRE_ENGINE, [](const Built &, uint32_t s) {
        int cd = colour_draws(s);
        return state_after(s, cd + 1) % 3u == 1u && unit_after(s, cd + 2) < 0.5f;
    });
    ASSERT_NE(seed, 0u);
    Built full = build_vehicle(VEHICLE_FIRE_ENGINE, seed);
    EXPECT_EQ((int)full.parts.size(), 30 + lamps);
    EXPECT_NE(find_size(full.parts, 2.4f, 0.1f, 2.3f), nullptr);   // white cab roof
    // g_part_spill is filled with a known pattern and copied. If the pattern is still there after
    // the build, no part was written to the spill slot.
    memset(&g_part_spill, 0xAB, sizeof g_part_spill);
    ModelPart sentinel = g_part_spill;
    // A capacity of 34 leaves no room at all: 30 parts and four lamps fill it to the last entry.
    Built traffic = build_vehicle(VEHICLE_FIRE_ENGINE, seed, 34);
    EXPECT_TRUE(same_parts(traffic.parts, full.parts));
    // Without the lamps the vehicle has fewer than 34 parts and the limit is not really tried, so
    // these checks are left out.
    if (lamps == 4) {
        EXPECT_EQ((int)traffic.parts.size(), 34);
        EXPECT_EQ(memcmp(&g_part_spill, &sentinel, sizeof sentinel), 0);
    }
}

TEST(VehicleBuilder, PreviewAndCarArraysNeverSpill) {
    for (uint32_t kind = 0; kind < 21; kind++)
        for (uint32_t v = 0; v < 256; v++) {
            uint32_t seed = vehicle_seed(kind, v);
            // The roomy array gives the reference. The build into 40 entries must match it part
            // for part, which would fail if anything had been cut off.
            Built big = build_vehicle(kind, seed, 48);
            ASSERT_LE((int)big.parts.size(), 34);
            // The pattern is written again for each vehicle, so a failure names the kind that
            // caused it.
            memset(&g_part_spill, 0xCD, sizeof g_part_spill);
            ModelPart sentinel = g_part_spill;
            Built preview = build_vehicle(kind, seed, 40);
            ASSERT_TRUE(same_parts(preview.parts, big.parts));
            ASSERT_EQ(memcmp(&g_part_spill, &sentinel, sizeof sentinel), 0) << kind;
        }
}

TEST(VehicleBuilder, FullArrayKeepsDrawsAndDims) {
    for (uint32_t kind = 0; kind < 21; kind++) {
        uint32_t seed = vehicle_seed(kind, 3);
        Built big = build_vehicle(kind, seed, 48);
        // Five entries are too few for any vehicle. Parts that do not fit must still use their
        // draws, or the end state and the sizes would depend on the room in the array.
        Built small = build_vehicle(kind, seed, 5);
        EXPECT_EQ(small.end_state, big.end_state);
        EXPECT_EQ(small.dims.half_length, big.dims.half_length);
        EXPECT_EQ(small.dims.half_width, big.dims.half_width);
        EXPECT_EQ(small.dims.height, big.dims.height);
        ASSERT_LE(small.parts.size(), 5u);
        // What is kept must be the beginning of the full list, byte for byte.
        for (size_t i = 0; i < small.parts.size(); i++)
            EXPECT_EQ(memcmp(&small.parts[i], &big.parts[i], sizeof(ModelPart)), 0);
    }
}

TEST(VehicleBuilder, AppendsAfterPartsAlreadyWritten) {
    uint32_t seed = vehicle_seed(VEHICLE_SUV, 9);
    Built alone = build_vehicle(VEHICLE_SUV, seed);
    // The setup is done by hand because a part has to be in the array before the vehicle is built.
    // The state is set to the same seed so that both vehicles match.
    g_rng = seed;
    target(48);
    // This part has the body colour on purpose. If slots were given to the whole array and not
    // just to the new parts, it would end up in slot 1.
    part_add(nullptr, alone.parts[0].colour, 1, 1, 1, 0, 0, 0);   // keeps slot 0
    VehicleDims d;
    vehicle_model_build(VEHICLE_SUV, &d);
    EXPECT_EQ(g_scratch[0].paint_slot, 0);
    EXPECT_EQ(g_part_count, (int)alone.parts.size() + 1);
    // The vehicle starts at index 1 and must equal the one built alone, so neither positions nor
    // slots may depend on where it begins.
    EXPECT_EQ(memcmp(&g_scratch[1], alone.parts.data(), alone.parts.size() * sizeof(ModelPart)), 0);
}

TEST(VehicleParts, WheelsStandOnTheGroundWithTheirAxisAlongX) {
    Built b = build_vehicle(VEHICLE_SEDAN, 0u);
    std::vector<ModelPart> w;
    for (const ModelPart &p : b.parts)
        if (is_wheel(p)) w.push_back(p);
    ASSERT_EQ(w.size(), 4u);
    // The cosine of a float close to a right angle is not exactly 0, so the expectation repeats
    // the call instead of using 0.
    EXPECT_EQ(w[0].rot[0], cosf(1.57079637f));
    EXPECT_EQ(w[0].rot[4], cosf(1.57079637f));
    // The expected order is negative x first, and on each side positive z before negative z.
    // Multiplying a position by its sign makes it positive when the wheel is in the right corner.
    const float sx[4] = {-1, -1, 1, 1}, sz[4] = {1, -1, 1, -1};
    for (int i = 0; i < 4; i++) {
        // The centre is at half the diameter, 0.64 / 2 = 0.32, so the wheel just touches y = 0.
        EXPECT_EQ(w[i].pos[1], 0.32f);
        EXPECT_EQ(w[i].size[0], 0.64f);
        EXPECT_EQ(w[i].size[1], 0.22f);
        EXPECT_GT(w[i].pos[0] * sx[i], 0.0f);
        EXPECT_GT(w[i].pos[2] * sz[i], 0.0f);
    }
}

TEST(Cars, SedanPartsInOrderWithEveryOption) {
    Built b = build_vehicle(VEHICLE_SEDAN, 0u);   // every chance passes
    const int lamps = lamp_parts();
    ASSERT_EQ((int)b.parts.size(), 12 + lamps);
    EXPECT_EQ(b.parts[0].size[2], 4.4f);
    EXPECT_EQ(b.parts[1].size[1], 0.46f);
    // Parts 2 and 3 sit at both ends of the body: L is 4.4 here, so they are at 2.2 and -2.2.
    EXPECT_EQ(b.parts[2].pos[2], 2.2f);
    EXPECT_EQ(b.parts[3].pos[2], -2.2f);
    EXPECT_EQ(b.parts[2].colour, 0x1c1c1eu);
    EXPECT_EQ(b.parts[4].pos[0], -0.33f * 1.7f);
    EXPECT_EQ(b.parts[5].pos[0], 0.33f * 1.7f);
    EXPECT_EQ(b.parts[6].size[1], 0.07f);   // spoiler
    EXPECT_EQ(b.parts[6].colour, 0x1c1c1eu);
    EXPECT_EQ(b.parts[7].colour, 0xfad228u);   // taxi sign
    EXPECT_EQ(b.parts[7].flags, PART_DETAIL | PART_GLOW);
    // The lamps come before the wheels, so the first wheel moves with their number: index 8
    // without lamps and 12 with four.
    EXPECT_TRUE(is_wheel(b.parts[8 + lamps]));
}

TEST(Cars, SedanWithoutOptionsAndTheTaxiDraw) {
    const int lamps = lamp_parts();
    int none = 0;
    for (uint32_t seed : test_seeds(VEHICLE_SEDAN)) {
        Built b = build_vehicle(VEHICLE_SEDAN, seed);
        // The spoiler is 0.85 of the car's width, so the width has to be recovered from the dims
        // before it can be looked up by size.
        bool spoiler = find_size(b.parts, 0.85f * (2.0f * b.dims.half_width), 0.07f, 0.22f);
        bool taxi = find_size(b.parts, 0.5f, 0.22f, 0.25f) != nullptr;
        int cd = colour_draws(seed);
        // A spoiler costs one more draw, which moves the taxi draw from the seventh to the eighth
        // own draw. Reading the wrong one would compare the sign with an unrelated number.
        float taxi_u = unit_after(seed, cd + (spoiler ? 8 : 7));
        ASSERT_EQ(taxi, taxi_u < 0.06f);
        // Eight parts without lamps is a sedan with no option at all. The check after the loop
        // makes sure that the seeds include one.
        if ((int)b.parts.size() == 8 + lamps) none++;
    }
    EXPECT_GT(none, 0);
}

TEST(Cars, ClassicAndLimoKeepTheirOwnColours) {
    ForcedPaint f(1, 0xc81e1e, 4);
    for (uint32_t v = 0; v < 30; v++) {
        Built classic = build_vehicle(VEHICLE_CLASSIC, vehicle_seed(VEHICLE_CLASSIC, v));
        for (const ModelPart &p : classic.parts)
            if (is_wheel(p)) {
                // The Classic keeps its pale hubs although hub choice 4 is forced.
                EXPECT_EQ(p.colour2, 0xf0f0ecu);
            }
        Built limo = build_vehicle(VEHICLE_LIMO, vehicle_seed(VEHICLE_LIMO, v));
        // The limo is dark or pale whatever colour is forced, and stays in slot 0. Its hubs do
        // follow the forced choice, as checked below.
        EXPECT_TRUE(limo.parts[0].colour == 0x18181cu || limo.parts[0].colour == 0xf0f0ecu);
        EXPECT_EQ(limo.parts[1].colour, limo.parts[0].colour);
        EXPECT_EQ(limo.parts[0].paint_slot, 0);
        for (const ModelPart &p : limo.parts)
            if (is_wheel(p)) {
                EXPECT_EQ(p.colour2, 0xc82828u);
            }
    }
}

TEST(Cars, SportsCarStyleDrawsAndDims) {
    for (uint32_t v = 0; v < 200; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_SPORTS_CAR, v);
        int cd = colour_draws(seed);
        uint32_t body = state_after(seed, cd + 1) % 4u;
        bool stripe = unit_after(seed, cd + 4) < 0.3f;
        // Colour 0 leaves the paint alone, so only the hub is forced. It must have no effect,
        // because this kind takes its hubs from its own second draw.
        ForcedPaint f(1, 0, 2);   // a forced hub is not used
        Built b = build_vehicle(VEHICLE_SPORTS_CAR, seed);
        // The stripe colour is drawn only when there is a stripe, which makes four or five own
        // draws.
        EXPECT_EQ(b.draws, cd + 4 + (stripe ? 1 : 0));
        // The override is shared state, so the build has to leave it at 0 or a garage car built
        // later would inherit this body colour.
        EXPECT_EQ(g_garage_paint_override, 0u);
        if (body == 3) {
            EXPECT_EQ(b.dims.half_length, 2.75f);
            EXPECT_EQ(b.dims.half_width, 1.0f);
            EXPECT_EQ(b.dims.height, 1.27f);
        } else {
            EXPECT_EQ(b.dims.half_length, 2.15f);
            EXPECT_EQ(b.dims.half_width, 0.975f);
            EXPECT_EQ(b.dims.height, 1.15f);
        }
        for (const ModelPart &p : b.parts) {
            // Parts meant for the car view only would carry this flag, and a traffic vehicle must
            // have none of them.
            EXPECT_EQ(p.flags & PART_CAR_VIEW, 0);
            if (is_wheel(p)) {
                EXPECT_EQ(p.colour2, HUB_COLOURS[state_after(seed, cd + 2) % 6u]);
            }
        }
    }
}

TEST(Cars, SportsCarIsTheGarageCarInTheBodyColour) {
    // A count of 0 shows that the garage car builder is absent, and then there is nothing to
    // compare with.
    if (garage_parts(0, 0, 0) == 0) GTEST_SKIP() << "garage car builder not linked in";
    for (uint32_t v = 0; v < 100; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_SPORTS_CAR, v);
        int cd = colour_draws(seed);
        int body = (int)(state_after(seed, cd + 1) % 4u);
        int wing = (int)(state_after(seed, cd + 3) % 3u);
        bool striped = unit_after(seed, cd + 4) < 0.3f;
        // Stripe 0 means none, so the five colours are numbered from 1: a remainder of 4 gives
        // stripe 5. The fifth own draw may be read only when the car is striped.
        int stripe = striped ? 1 + (int)(state_after(seed, cd + 5) % 5u) : 0;
        Built b = build_vehicle(VEHICLE_SPORTS_CAR, seed);
        EXPECT_EQ((int)b.parts.size(), garage_parts(body, wing, stripe));
        EXPECT_EQ(b.parts[0].paint_slot, 1);
    }
}

TEST(Trucks, PickupLoadsBeaconAndCargo) {
    const int lamps = lamp_parts();
    bool seen[5] = {};
    for (uint32_t seed : test_seeds(VEHICLE_PICKUP)) {
        Built b = build_vehicle(VEHICLE_PICKUP, seed);
        int cd = colour_draws(seed);
        float load = unit_after(seed, cd + 3);
        // The beacon takes the last draw, and its position depends on the load. Each piece of
        // cargo uses six draws after the one for the count, so one piece puts the beacon at 11 and
        // three put it at 23.
        int n_cargo = 0, beacon_at;
        if (load < 0.3f) beacon_at = 5;
        else if (load < 0.5f) beacon_at = 4;
        else if (load < 0.65f) {
            n_cargo = 1 + (int)(state_after(seed, cd + 4) % 3u);
            beacon_at = 5 + 6 * n_cargo;
        } else beacon_at = 4;
        bool beacon = unit_after(seed, cd + beacon_at) < 0.3f;
        // These totals include four lamps, which are taken off again below in favour of the actual
        // number. Two pieces of cargo give 15 + 2 = 17, or 13 without lamps.
        int base = load < 0.3f ? 16 : load < 0.5f ? 19 : load < 0.65f ? 15 + n_cargo : 15;
        ASSERT_EQ((int)b.parts.size(), base - 4 + lamps + (beacon ? 1 : 0));
        ASSERT_EQ(b.draws, cd + beacon_at);
        seen[load < 0.3f ? 0 : load < 0.5f ? 1 : load < 0.65f ? 2 : 3] = true;
        // The fifth entry records the fullest pickup, a beacon together with the second kind of
        // load, which has 16 parts without lamps.
        if (beacon && load >= 0.3f && load < 0.5f) seen[4] = true;
        float L = 2.0f * b.dims.half_length;
        // The bed starts at zf and is Lb long. For L = 5.2 it runs from -0.25 to -2.6, and cargo
        // centres must lie between -0.65 and -2.2.
        float zf = L / 2.0f - 2.85f, Lb = L - 2.85f;
        int slot = 3;
        for (const ModelPart &p : b.parts)
            if (p.paint_slot >= 3) {
                // Each piece of cargo has a slot of its own, counted up from 3 in the order of the
                // parts. Afterwards slot - 3 is the number of pieces found.
                ASSERT_EQ(p.paint_slot, slot++);
                ASSERT_LE(p.pos[2], zf - 0.4f + 1e-5f);
                ASSERT_GE(p.pos[2], zf - Lb + 0.4f - 1e-5f);
            }
        ASSERT_EQ(slot - 3, n_cargo);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST(Trucks, SecondColourDetailsTakeTheirOtherFormUnderForcedPaint) {
    ForcedPaint f(1, 0xc81e1e, -1);
    const int lamps = lamp_parts();
    for (uint32_t v = 0; v < 40; v++) {
        Built van = build_vehicle(VEHICLE_VAN, vehicle_seed(VEHICLE_VAN, v));
        // Forced paint leaves no second colour, so the van has no stripes and keeps its smallest
        // count.
        EXPECT_EQ((int)van.parts.size(), 7 + lamps);
        Built tow = build_vehicle(VEHICLE_TOW_TRUCK, vehicle_seed(VEHICLE_TOW_TRUCK, v));
        EXPECT_EQ(tow.parts[2].colour, 0xdcb428u);
        EXPECT_EQ(tow.parts[2].rot[5], sinf(0.5f));
        uint32_t seed = vehicle_seed(VEHICLE_BOX_TRUCK, v);
        Built box = build_vehicle(VEHICLE_BOX_TRUCK, seed);
        uint32_t family = state_after(seed, 1) % 28u;
        bool white = unit_after(seed, colour_draws(seed) + 2) < 0.35f;
        // With no second colour to use, both stripes draw a family shade. A box that is not white
        // takes one more draw for its own shade.
        EXPECT_EQ(box.draws, colour_draws(seed) + (white ? 4 : 5));
        for (int s = 3; s <= 4; s++) {
            const ModelPart &p = box.parts[s];
            // The shades come from the drawn family even though the body is forced, so the family
            // is read from the seed as usual.
            bool in_family = std::find(PAINT_FAMILIES[family], PAINT_FAMILIES[family] + 5,
                                       p.colour) != PAINT_FAMILIES[family] + 5;
            EXPECT_TRUE(in_family);
            // A stripe whose shade happens to equal the forced colour joins the body in slot 1.
            EXPECT_EQ(p.paint_slot, p.colour == 0xc81e1eu ? 1 : 4);
        }
        Built rv = build_vehicle(VEHICLE_RV, vehicle_seed(VEHICLE_RV, v));
        // The motorhome also draws its stripe here, so it takes the most draws it can, three.
        EXPECT_EQ(rv.draws, colour_draws(vehicle_seed(VEHICLE_RV, v)) + 3);
        EXPECT_EQ(rv.parts[2].paint_slot, rv.parts[2].colour == 0xc81e1eu ? 1 : 4);
    }
}

TEST(Trucks, BoxTruckShadeDraws) {
    int second_stripes = 0;
    for (uint32_t v = 0; v < 200; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_BOX_TRUCK, v);
        Built b = build_vehicle(VEHICLE_BOX_TRUCK, seed);
        int cd = colour_draws(seed);
        bool white = unit_after(seed, cd + 2) < 0.35f;
        // A white box is a fixed colour and stays in slot 0. Any other box uses slot 3.
        EXPECT_EQ(b.parts[1].colour == 0xecece6u && b.parts[1].paint_slot == 0, white);
        if (!white) {
            EXPECT_EQ(b.parts[1].paint_slot, 3);
        }
        bool second = b.parts[3].paint_slot == 2;
        if (second) second_stripes++;
        EXPECT_EQ(b.parts[4].paint_slot == 2, second);
        // A white box with second-colour stripes needs just the first two own draws. A coloured
        // box with drawn stripes needs 2 + 1 + 2 = 5.
        EXPECT_EQ(b.draws, cd + 2 + (white ? 0 : 1) + (second ? 0 : 2));
    }
    EXPECT_GT(second_stripes, 0);
}

TEST(Trucks, IceCreamTruckIgnoresForcedPaintButTakesAForcedHub) {
    ForcedPaint f(1, 0xc81e1e, 4);
    const uint32_t pastels[4] = {0xfac8dc, 0xbee6fa, 0xfaf6c8, 0xc8f6d6};
    for (uint32_t v = 0; v < 60; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_ICE_CREAM_TRUCK, v);
        int cd = colour_draws(seed);
        uint32_t b = state_after(seed, cd + 2) % 4u;
        uint32_t k = b != 0 ? 1 : 0;
        // k is only ever 0 or 1. With b = 0 the stripe index is 1, 2 or 3; with any other b it is
        // 2, 3 or 0. For b = 1 and a remainder of 2 it is (1 + 1 + 2) % 4 = 0.
        uint32_t stripe = pastels[(1 + k + state_after(seed, cd + 3) % 3u) % 4u];
        Built t = build_vehicle(VEHICLE_ICE_CREAM_TRUCK, seed);
        EXPECT_EQ(t.parts[0].colour, pastels[b]);
        EXPECT_EQ(t.parts[1].colour, stripe);
        // Element 4 is the upward share of the part's own up axis, so -1 means it is turned upside
        // down.
        EXPECT_EQ(t.parts[5].rot[4], -1.0f);   // cone point down
        for (const ModelPart &p : t.parts) {
            EXPECT_NE(p.colour, 0xc81e1eu);
            if (is_wheel(p)) {
                EXPECT_EQ(p.colour2, 0xc82828u);
            }
        }
    }
}

TEST(Emergency, PoliceLiveriesHubsAndForcedPaint) {
    const int lamps = lamp_parts();
    for (uint32_t v = 0; v < 120; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_POLICE_CAR, v);
        int cd = colour_draws(seed);
        uint32_t livery = state_after(seed, cd + 1) % 4u;
        // The hub is decided by the fourth and last own draw, dark in six cases out of ten.
        float hub_u = unit_after(seed, cd + 4);
        Built plain = build_vehicle(VEHICLE_POLICE_CAR, seed);
        ASSERT_EQ((int)plain.parts.size(), 17 + lamps);
        for (const ModelPart &p : plain.parts)
            if (is_wheel(p)) {
                EXPECT_EQ(p.colour2, hub_u < 0.6f ? 0x28282cu : 0xc8ccd2u);
            }
        const uint32_t bar[4] = {0xff2424, 0xff2424, 0x286eff, 0x286eff};
        // Parts 5 to 8 form the light bar, two red and then two blue. The exact flag check also
        // rules out PART_DETAIL, which other glowing parts may carry.
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(plain.parts[5 + i].colour, bar[i]);
            EXPECT_EQ(plain.parts[5 + i].flags, PART_GLOW);
        }
        {
            // The braces end this forcing before the next one starts. Only the colour is forced,
            // so the hub is still drawn and the number of draws stays the same.
            ForcedPaint f(1, 0x2850be, -1);
            Built forced = build_vehicle(VEHICLE_POLICE_CAR, seed);
            EXPECT_EQ(forced.parts[0].colour, 0x2850beu);
            // Livery 0 keeps its pale second part, while the other three take the forced colour
            // there too.
            EXPECT_EQ(forced.parts[1].colour, livery == 0 ? 0xf0f0ecu : 0x2850beu);
            EXPECT_EQ(forced.draws, plain.draws);
        }
        {
            ForcedPaint f(1, 0, 2);
            Built hub = build_vehicle(VEHICLE_POLICE_CAR, seed);
            // A forced hub skips the hub draw. This is harmless to the rest of the car because it
            // is the last draw.
            EXPECT_EQ(hub.draws, plain.draws - 1);
            for (const ModelPart &p : hub.parts)
                if (is_wheel(p)) {
                    EXPECT_EQ(p.colour2, 0xd2aa46u);
                }
        }
    }
}

TEST(Emergency, AmbulanceAndRescueTruckCounts) {
    const int lamps = lamp_parts();
    for (uint32_t v = 0; v < 120; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_AMBULANCE, v);
        uint32_t livery = state_after(seed, colour_draws(seed) + 1) % 3u;
        Built a = build_vehicle(VEHICLE_AMBULANCE, seed);
        // Livery 2 adds six parts to the ambulance. On the rescue truck livery 1 adds a single
        // one.
        EXPECT_EQ((int)a.parts.size(), (livery == 2 ? 23 : 17) + lamps);
        seed = vehicle_seed(VEHICLE_RESCUE_TRUCK, v);
        livery = state_after(seed, colour_draws(seed) + 1) % 3u;
        Built r = build_vehicle(VEHICLE_RESCUE_TRUCK, seed);
        EXPECT_EQ((int)r.parts.size(), (livery == 1 ? 16 : 15) + lamps);
    }
}

TEST(Emergency, FireEngineForcedPaintReachesTheHoseBedNotTheCabRoof) {
    ForcedPaint f(1, 0x288c46, -1);
    int hose = 0, roof = 0;
    for (uint32_t v = 0; v < 200; v++) {
        uint32_t seed = vehicle_seed(VEHICLE_FIRE_ENGINE, v);
        Built b = build_vehicle(VEHICLE_FIRE_ENGINE, seed);
        // Both parts are optional and are looked up by their exact size, so these numbers must
        // follow any change in the builder.
        const ModelPart *cover = find_size(b.parts, 2.0f, 0.35f, 2.4f);
        if (cover) {
            hose++;
            EXPECT_EQ(cover->colour, 0x288c46u);
        }
        const ModelPart *cab_roof = find_size(b.parts, 2.4f, 0.1f, 2.3f);
        if (cab_roof) {
            roof++;
            EXPECT_EQ(cab_roof->colour, 0xf4f4f0u);
        }
        EXPECT_EQ(b.parts[0].colour, 0x288c46u);
    }
    // The colours are checked only where the parts exist. These counts keep the test from passing
    // without having seen either of them.
    EXPECT_GT(hose, 0);
    EXPECT_GT(roof, 0);
}
