/*
 * Checks rocks, boulders and mesas by two routes: how many random draws each variant takes, and
 * the geometry left in the global variant table. The draw counts matter because a builder that
 * takes more or fewer shifts the random sequence for whatever draws after it.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_builders.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Rock, DrawsFollowTheLumpCount) {
    const int steps[2] = {9, 10};
    const int kinds[2] = {KIND_ROCK, KIND_BOULDER};
    for (int r = 0; r < 2; r++) {
        long draws[32];
        variant_draws(steps[r], 32, [&](int v) { rock_model_build(kinds[r], v); }, draws);
        for (int v = 0; v < 32; v++) {
            int lumps = g_model_variants[kinds[r]][v].part_count;
            EXPECT_GE(lumps, r == 0 ? 1 : 2);
            // The first lump accounts for 9 draws and each further one for 7, so three lumps take
            // 9 + 14 = 23.
            EXPECT_EQ(draws[v], 9 + 7 * (lumps - 1)) << "kind " << kinds[r] << " variant " << v;
        }
    }
}

TEST(Rock, SingleLumpSitsOnTheCentre) {
    library_build_steps(9);
    int singles = 0;
    for (int v = 0; v < 32; v++) {
        const Model &m = g_model_variants[KIND_ROCK][v];
        if (m.part_count != 1) continue;
        singles++;
        const ModelPart &p = m.parts[0];
        // Recovers the scale from the width, then tests the rest against it: a width of 2.6 gives
        // S = 2, height 0.7 and depth 2.2.
        float S = p.size[0] / 1.3f;
        EXPECT_EQ(p.pos[0], 0.0f);
        EXPECT_EQ(p.pos[2], 0.0f);
        EXPECT_NEAR(p.pos[1], 0.35f * S, 1e-5f);
        EXPECT_NEAR(p.size[2], 1.1f * S, 1e-5f);
    }
    // Fails if no variant had a single lump, as the loop would then have tested nothing.
    EXPECT_GT(singles, 0);
}

TEST(Mesa, ThreeStacksOfFourLayersWithAFlatRoof) {
    long draws[3];
    variant_draws(11, 3, mesa_model_build, draws);
    EXPECT_EQ(g_model_variant_count[KIND_MESA], 3);
    for (int v = 0; v < 3; v++) {
        const Model &m = g_model_variants[KIND_MESA][v];
        EXPECT_EQ(draws[v], 3);
        ASSERT_EQ(m.part_count, 4);
        float top = 0.0f, narrowest = 1e9f;
        for (int i = 0; i < 4; i++) {
            // Centre plus half the height is a layer's upper face; the highest must equal
            // roof_top.
            top = fmaxf(top, m.parts[i].pos[1] + m.parts[i].size[1] / 2.0f);
            narrowest = fminf(narrowest, fminf(m.parts[i].size[0], m.parts[i].size[2]));
        }
        EXPECT_GE(narrowest, 5.0f);
        EXPECT_FLOAT_EQ(m.roof_top, top);
    }
}
