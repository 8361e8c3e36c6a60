/*
 * Runs library_build_steps to a given step and checks the props finished by then against fixed
 * part counts, positions and colours. Variants are read straight from g_model_variants, so a test
 * must build far enough before it looks at a kind. Part order counts too, as several checks name a
 * part by its index.
 */
#include "models/colours.h"
#include "models/library_support.h"
#include "models/model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Model &model(int kind, int v) { return g_model_variants[kind][v]; }

void expect_inward_legs(const Model &m, uint32_t colour, float lean) {
    int legs = 0;
    for (int i = 0; i < m.part_count; i++) {
        const ModelPart &p = m.parts[i];
        // rot[4] is 1 for a part whose y axis still points straight up; such a part may share the
        // colour but is no leaning leg.
        if (p.colour != colour || p.rot[4] == 1.0f) continue;
        legs++;
        EXPECT_GT(p.rot[5] * p.pos[2], 0.0f);   // pitch sign from the z side
        EXPECT_GT(p.rot[3] * p.pos[0], 0.0f);   // roll sign from the x side
        EXPECT_NEAR(fabsf(p.rot[5]), sinf(lean), 1e-6f);
    }
    EXPECT_EQ(legs, 4);
}

}  // namespace

TEST(BeachUmbrella, OneDrawEachFromTheStartFamily) {
    library_build_steps(18);
    uint32_t before = g_rng;
    library_build_steps(19);
    // The state after step 18 is the baseline, so the difference is what step 19 drew: one draw
    // for each of the four umbrellas.
    EXPECT_EQ(draws_between(before, g_rng), 4);
    for (int v = 0; v < 4; v++) {
        const Model &m = model(KIND_BEACH_UMBRELLA, v);
        ASSERT_EQ(m.part_count, 2);
        // The colour is drawn, so the test asks only that it belongs to the first paint family,
        // not which of the five it is.
        bool found = false;
        for (int i = 0; i < 2; i++)
            if (m.parts[i].paint_slot == 1)
                for (int c = 0; c < 5; c++) found = found || m.parts[i].colour == PAINT_FAMILIES[0][c];
        EXPECT_TRUE(found) << "variant " << v;
    }
}

TEST(BeachShack, OnlyTheWallsDiffer) {
    library_build_steps(19);
    const uint32_t walls[3] = {0x50AABE, 0xF0C878, 0xC878A0};
    for (int v = 0; v < 3; v++) {
        const Model &m = model(KIND_BEACH_SHACK, v);
        ASSERT_EQ(m.part_count, 3);
        EXPECT_EQ(m.parts[0].colour, walls[v]);
        for (int i = 1; i < 3; i++) EXPECT_TRUE(parts_equal(m.parts[i], model(KIND_BEACH_SHACK, 0).parts[i]));
    }
}

TEST(Cabin, ThreeIdenticalVariants) {
    library_build_steps(20);
    ASSERT_EQ(g_model_variant_count[KIND_CABIN], 3);
    for (int v = 1; v < 3; v++)
        for (int i = 0; i < 5; i++) EXPECT_TRUE(parts_equal(model(KIND_CABIN, v).parts[i], model(KIND_CABIN, 0).parts[i]));
    EXPECT_EQ(model(KIND_CABIN, 0).part_count, 5);
}

TEST(LogPile, TopLogIsTheSecondPart) {
    library_build_steps(20);
    const Model &m = model(KIND_LOG_PILE, 0);
    ASSERT_EQ(m.part_count, 3);
    EXPECT_FLOAT_EQ(m.parts[0].pos[0], -0.5f);
    EXPECT_FLOAT_EQ(m.parts[1].pos[1], 0.7f);
    EXPECT_FLOAT_EQ(m.parts[2].pos[0], 0.5f);
    // Lying along z.
    EXPECT_NEAR(fabsf(m.parts[1].rot[5]), 1.0f, 1e-6f);
}

TEST(OilDerrickAndRangerTower, LegsLeanLikeTheWaterTowerLegs) {
    library_build_steps(22);
    EXPECT_EQ(model(KIND_OIL_DERRICK, 0).part_count, 9);
    // Of the nine parts exactly four may lean in this colour; the slant of 0.1 is checked through
    // its sine, about 0.0998.
    expect_inward_legs(model(KIND_OIL_DERRICK, 0), 0x46464A, 0.1f);
    EXPECT_EQ(model(KIND_RANGER_TOWER, 0).part_count, 6);
    expect_inward_legs(model(KIND_RANGER_TOWER, 0), 0x785638, 0.06f);
}

TEST(Tumbleweed, OneBall) {
    library_build_steps(36);
    ASSERT_EQ(g_model_variant_count[KIND_TUMBLEWEED], 1);
    const Model &m = model(KIND_TUMBLEWEED, 0);
    ASSERT_EQ(m.part_count, 1);
    EXPECT_EQ(m.parts[0].colour, 0x967846u);
    EXPECT_FLOAT_EQ(m.parts[0].pos[1], 0.4f);
}
