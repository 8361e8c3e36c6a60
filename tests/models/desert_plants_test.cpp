/*
 * Checks desert plants by tying the number of random draws a variant takes to the parts it ends up
 * with. For the cactus and the Joshua tree, variant_draws builds 32 variants and records the draws
 * of each; the test then works back from the part count to arms, pads or branches and predicts the
 * draws. The yucca test looks at part counts alone.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_builders.h"

#include <gtest/gtest.h>

namespace {

int count_detail(const Model &m) {
    int n = 0;
    for (int i = 0; i < m.part_count; i++) n += (m.parts[i].flags & PART_DETAIL) != 0;
    return n;
}

}  // namespace

TEST(Cactus, EachFormTakesTheDrawsOfItsParts) {
    long draws[32];
    variant_draws(6, 32, cactus_model_build, draws);
    for (int v = 0; v < 32; v++) {
        const Model &m = g_model_variants[KIND_CACTUS][v];
        int n = m.part_count;
        int flowers = count_detail(m);
        long expect = 0;
        switch (v % 5) {
        case 0:  // saguaro: trunk and two parts per arm
            ASSERT_EQ(n % 2, 1) << "variant " << v;
            EXPECT_LE(n, 9);
            EXPECT_EQ(flowers, 0);
            // Six draws for the plant and four per arm: 9 parts mean 4 arms and 6 + 16 = 22 draws.
            expect = 6 + 4 * (n - 1) / 2;
            break;
        case 1: {  // barrels: body, top and a flower on half of them
            // Flowers are the detail parts; what remains must split into pairs, which the next
            // check confirms.
            int barrels = (n - flowers) / 2;
            EXPECT_EQ(barrels * 2 + flowers, n);
            EXPECT_GE(barrels, 1);
            EXPECT_LE(barrels, 3);
            // Two extra draws for each barrel after the first: 3 barrels with 1 flower take 4 + 12
            // + 4 + 1 = 21.
            expect = 4 + 4 * barrels + 2 * (barrels - 1) + flowers;
            break;
        }
        case 2: {  // pads: a parent choice for every pad after the first
            int pads = n - flowers;
            EXPECT_GE(pads, 5);
            EXPECT_LE(pads, 11);
            // Flowers do not enter the sum, so a pad costs the same with or without one: 5 pads
            // take 4 + 4 + 25 = 33.
            expect = 4 + (pads - 1) + 5 * pads;
            break;
        }
        case 3:  // stems
            EXPECT_GE(n, 5);
            EXPECT_LE(n, 10);
            expect = 4 + 5 * n;
            break;
        default: {  // whips: all tipped or none
            EXPECT_TRUE(flowers == 0 || flowers * 2 == n) << "variant " << v;
            int whips = n - flowers;
            EXPECT_GE(whips, 7);
            EXPECT_LE(whips, 12);
            // Tips add no draws: 7 whips take 8 + 21 = 29 either way.
            expect = 8 + 3 * whips;
            break;
        }
        }
        EXPECT_EQ(draws[v], expect) << "variant " << v;
    }
}

TEST(Yucca, OnlyClumpedVariantsGrowPastOneClump) {
    library_build_steps(7);
    int many = 0;
    for (int v = 0; v < 32; v++) {
        int n = g_model_variants[KIND_YUCCA][v].part_count;
        EXPECT_GE(n, 9);
        // More than 16 parts is taken as the sign of a second clump, allowed where v mod 3 is 2.
        if (n > 16) {
            EXPECT_EQ(v % 3, 2) << "variant " << v;
            many += n > 40;
        }
    }
    EXPECT_GE(many, 1);
}

TEST(JoshuaTree, EverySegmentTakesItsTurnDraw) {
    long draws[32];
    variant_draws(8, 32, joshua_tree_model_build, draws);
    for (int v = 0; v < 32; v++) {
        int rest = g_model_variants[KIND_JOSHUA_TREE][v].part_count - 1;
        // rest = segments + 5 per branch, with one or two segments a branch.
        int branches = 0;
        // The ranges are 12 to 14, 18 to 21 and 24 to 28. They do not overlap, so the part count
        // fixes the number of branches.
        for (int b = 2; b <= 4; b++)
            if (rest >= 6 * b && rest <= 7 * b) branches = b;
        ASSERT_NE(branches, 0) << "variant " << v;
        int segments = rest - 5 * branches;
        // With rest = 13 there are 2 branches and 3 segments, giving 8 + 20 + 9 = 37 draws.
        EXPECT_EQ(draws[v], 8 + 10 * branches + 3 * segments) << "variant " << v;
    }
}
