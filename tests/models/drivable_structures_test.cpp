/*
 * Checks the structures a vehicle can drive on, together with the treasure chest: part counts, key
 * positions, colours and use of the random generator. Tests set a known start state, run one
 * builder and compare the models with fixed numbers. Where a builder draws, a Replay started from
 * the same state repeats the draws in order, and its final state must equal g_rng, so one draw too
 * many or too few shows up.
 */
#include "models/colours.h"
#include "models/library.h"
#include "models/parking_garage.h"
#include "models/ramps.h"
#include "models/vehicle.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace libtest;

namespace {

constexpr uint32_t START = 0x5EED1234u;

// Builds the garages afresh for each test with paint family 11. The previous family is restored in
// TearDown, which runs even when an ASSERT ends the test body early.
class Garages : public ::testing::Test {
protected:
    void SetUp() override {
        library_reset(START);
        // Cleared so that the floor counts read later must come from this build.
        memset(g_garage_floors, 0, sizeof g_garage_floors);
        saved_family = g_paint_family;
        g_paint_family = 11;
        parking_garage_models_build();
    }
    void TearDown() override { g_paint_family = saved_family; }
    uint32_t saved_family = 0;
};

}  // namespace

TEST_F(Garages, FloorsPartsAndSign) {
    const uint8_t floors[6] = {2, 3, 3, 4, 2, 4};
    EXPECT_EQ(g_model_variant_count[KIND_PARKING_GARAGE], 6);
    for (int v = 0; v < 6; v++) {
        EXPECT_EQ(g_garage_floors[v], floors[v]);
        const Model &m = model_of(KIND_PARKING_GARAGE, v);
        // Four parts per floor and eleven shared ones: 19, 23 or 27 parts for 2, 3 or 4 floors.
        EXPECT_EQ(m.part_count, 4 * floors[v] + 11) << v;
        const ModelPart *board = first_coloured(m, 0x285AC8);
        ASSERT_NE(board, nullptr);
        EXPECT_FLOAT_EQ(board->pos[1], 3.4f * floors[v] + 1.6f);
        EXPECT_EQ(board->flags, PART_NIGHT_GLOW);
    }
    // Worked out by hand for the four-floor garage, as a check on the formulas above: 3.4 * 4 +
    // 1.6 = 15.2.
    EXPECT_EQ(model_of(KIND_PARKING_GARAGE, 3).part_count, 27);
    EXPECT_FLOAT_EQ(first_coloured(model_of(KIND_PARKING_GARAGE, 3), 0x285AC8)->pos[1], 15.2f);
}

TEST_F(Garages, ColoursFollowTheDrawsAndThePaintFamily) {
    Replay r{START};
    for (int v = 0; v < 6; v++) {
        float u = r.unit();
        // The wall grey, each channel cut down to a whole number: u = 0 gives 176, 172, 164 and u
        // = 0.5 gives 163, 163, 162. This draw must come before the accent's.
        uint32_t g = (uint32_t)(int)(176.0f - 26.0f * u) << 16 | (uint32_t)(int)(172.0f - 18.0f * u) << 8 |
                     (uint32_t)(int)(164.0f - 4.0f * u);
        uint32_t accent = PAINT_FAMILIES[11][r.choice(5)];
        const Model &m = model_of(KIND_PARKING_GARAGE, v);
        int floors = GARAGE_FLOOR_COUNTS[v];
        int parapets_accent = 0, stripes = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Parts carry no name, so parapets, stripes and ramps are recognised by their exact
            // sizes. Changing a size in the builder makes the part slip past these filters; for
            // parapets and stripes the counts below then fail.
            if (p.size[1] == 0.9f && p.size[2] == 0.25f) {  // parapet
                // The top parapet stands on the roof, its centre half of 0.9 above it: 7.25 for
                // two floors. It alone takes the accent colour.
                bool top = fabsf(p.pos[1] - (3.4f * floors + 0.45f)) < 1e-4f;
                EXPECT_EQ(p.colour, top ? accent : g) << v;
                EXPECT_EQ(p.paint_slot, top ? 1 : 0) << v;
                parapets_accent += top;
            }
            if (p.size[1] == 0.3f && p.size[2] == 0.27f) {  // accent stripe, every floor
                EXPECT_EQ(p.colour, accent);
                EXPECT_EQ(p.paint_slot, 1);
                EXPECT_EQ(p.flags, PART_DETAIL);
                stripes++;
            }
            if (p.size[2] == 5.0f) {
                EXPECT_EQ(p.colour, colour_shade(g, 0.92f));  // ramps
            }
        }
        EXPECT_EQ(parapets_accent, 1);
        EXPECT_EQ(stripes, floors);
    }
    EXPECT_EQ(r.s, g_rng);
    // The garages use the current paint family but must not replace it.
    EXPECT_EQ(g_paint_family, 11u);
}

TEST(Ramps, OnlyTheCarTransporterDraws) {
    library_reset(START);
    uint32_t saved = g_paint_family;
    g_paint_family = 4;
    ramp_models_build();
    EXPECT_EQ(g_model_variant_count[KIND_RAMP], 8);
    Replay r{START};
    // First the family, then one of its five colours; swapping the two would pick another deck
    // colour.
    uint32_t family = r.choice(28);
    uint32_t deck = PAINT_FAMILIES[family][r.choice(5)];
    // Equal states after these two draws mean that the other seven ramps take none.
    EXPECT_EQ(g_rng, r.s);
    // Unlike the garages, this step leaves its drawn family behind for the steps after it.
    EXPECT_EQ(g_paint_family, family);
    const Model &m = model_of(KIND_RAMP, 3);
    const ModelPart *d = first_coloured(m, deck);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->paint_slot, 1);
    EXPECT_EQ(d->size[2], 9.0f);
    g_paint_family = saved;

    const int parts[8] = {4, 3, 3, 8, 4, 4, 4, 3};
    for (int v = 0; v < 8; v++) EXPECT_EQ(model_of(KIND_RAMP, v).part_count, parts[v]) << v;
}

TEST(Ramps, ShapesAndTheTwoSidedKicker) {
    library_reset(START);
    uint32_t saved = g_paint_family;
    ramp_models_build();
    g_paint_family = saved;
    EXPECT_EQ(RAMP_SHAPES[2].top, 2.0f);
    EXPECT_EQ(RAMP_SHAPES[3].top, 9.0f);
    EXPECT_EQ(RAMP_SHAPES[6].height, 2.8f);
    // Record 2: slopes of 7 on both sides of a 2-long top, 16 long in all,
    // centred on the origin.
    const Model &k = model_of(KIND_RAMP, 2);
    // Starts beyond any real part, so the first part sets both ends. A half turn leaves a wedge's
    // length along z as it was, so the position plus or minus half the size is enough.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < k.part_count; i++) {
        const ModelPart &p = k.parts[i];
        lo = fminf(lo, p.pos[2] - p.size[2] / 2.0f);
        hi = fmaxf(hi, p.pos[2] + p.size[2] / 2.0f);
    }
    EXPECT_FLOAT_EQ(lo, -8.0f);
    EXPECT_FLOAT_EQ(hi, 8.0f);
    // Every rising slope is a wedge turned half a turn; the down slope is not.
    const ModelPart *down = first_coloured(k, 0x866646);
    ASSERT_NE(down, nullptr);
    EXPECT_TRUE(is_identity(down->rot));
    // The top reaches from -1 to 1 and the slope is 7 long, so its centre lies at 1 + 3.5 = 4.5.
    EXPECT_FLOAT_EQ(down->pos[2], 4.5f);
    const ModelPart *up = first_coloured(k, 0x8C6C48);
    ASSERT_NE(up, nullptr);
    EXPECT_NEAR(up->rot[0], -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(up->pos[2], -4.5f);
    // Steel lip at the high end of the slope.
    const ModelPart *lip = first_coloured(model_of(KIND_RAMP, 0), 0xF0C828);
    ASSERT_NE(lip, nullptr);
    // Half of the 6.5 long slope less 0.18 puts the lip's centre at 3.07.
    EXPECT_FLOAT_EQ(lip->pos[2], 6.5f / 2.0f - 0.18f);
}

TEST(Bridges, ConcreteAndSteel) {
    library_reset(START);
    bridge_models_build();
    EXPECT_EQ(g_rng, START);
    EXPECT_EQ(g_model_variant_count[BRIDGE], 2);
    EXPECT_EQ(model_of(BRIDGE, 0).part_count, 11);
    EXPECT_EQ(model_of(BRIDGE, 1).part_count, 29);
    const Model &steel = model_of(BRIDGE, 1);
    int posts = 0;
    // Counts parts whose flags are exactly PART_DETAIL; one with a further flag would not count as
    // a post.
    for (int i = 0; i < steel.part_count; i++) posts += steel.parts[i].flags == PART_DETAIL;
    EXPECT_EQ(posts, 18);
    // The deck's top is at 8.45.
    const Model &concrete = model_of(BRIDGE, 0);
    int decks = 0;
    for (int i = 0; i < concrete.part_count; i++) {
        const ModelPart &p = concrete.parts[i];
        // The deck is found by its width of 11; the count after the loop makes sure that exactly
        // one part matched.
        if (p.size[0] != 11.0f) continue;
        EXPECT_FLOAT_EQ(p.pos[1] + p.size[1] / 2.0f, 8.45f);
        EXPECT_EQ(p.size[2], 44.0f);
        decks++;
    }
    EXPECT_EQ(decks, 1);
    EXPECT_EQ(parts_coloured(steel, 0xB0ACA4), 4);  // steel bridges keep concrete piers
}

TEST(TreasureChest, OneVariantNoDraws) {
    library_reset(START);
    treasure_chest_model_build();
    // An unchanged state shows that the chest can be built without shifting the draws of later
    // steps.
    EXPECT_EQ(g_rng, START);
    EXPECT_EQ(g_model_variant_count[TREASURE_CHEST], 1);
    const Model &m = model_of(TREASURE_CHEST, 0);
    EXPECT_EQ(m.part_count, 3);
    EXPECT_EQ(m.parts[0].colour, 0x784C28u);
    EXPECT_EQ(m.parts[2].flags, PART_DETAIL);
}
