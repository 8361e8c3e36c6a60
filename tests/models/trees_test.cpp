/*
 * Checks the rules of the tree models over 32 variants of each kind. A build call, variant_draws
 * or library_build_steps, comes first in each tree test because the models are then read from the
 * shared g_model_variants table. The tests recognise trunks, tiers and fronds by exact colour or
 * size, and from those counts derive the expected part and draw totals. Changing such a colour or
 * size in a builder therefore needs the same change here.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Returns a reference into the shared table without an index check, so v must stay within the
// variants that were built.
const Model &variant(int kind, int v) { return g_model_variants[kind][v]; }

int count_colour(const Model &m, uint32_t colour) {
    int n = 0;
    for (int i = 0; i < m.part_count; i++) n += m.parts[i].colour == colour;
    return n;
}

// Compares red, green and blue one by one, since a plain integer comparison would let a higher red
// hide a lower green or blue. Equal channels pass.
bool channels_at_least(uint32_t a, uint32_t b) {
    for (int sh = 0; sh <= 16; sh += 8)
        if (((a >> sh) & 255u) < ((b >> sh) & 255u)) return false;
    return true;
}

}  // namespace

TEST(TiltDirection, MatchesTheLocalUpAxisOfARolledPart) {
    const float cases[][2] = {{0.0f, 0.0f}, {0.3f, 0.2f}, {2.0f, 1.1f}, {4.5f, 0.7f}, {6.0f, 1.3f}};
    for (const auto &c : cases) {
        float d[3], r[9];
        tilt_direction(c[0], c[1], d);
        part_rotation(r, c[0], 0.0f, c[1]);
        // Elements 1, 4 and 7 form the second column of the row-major matrix, which is where the
        // local up axis ends up after the rotation.
        EXPECT_NEAR(r[1], d[0], 1e-6f);
        EXPECT_NEAR(r[4], d[1], 1e-6f);
        EXPECT_NEAR(r[7], d[2], 1e-6f);
    }
}

TEST(PineTree, TakesTwelveDrawsAndFourPerTier) {
    long draws[32];
    variant_draws(1, 32, pine_tree_model_build, draws);
    for (int v = 0; v < 32; v++) {
        // The trunk is a single part and the others are tiers, so two tiers mean 20 draws and six
        // mean 36.
        int tiers = variant(KIND_PINE_TREE, v).part_count - 1;
        EXPECT_GE(tiers, 2);
        EXPECT_LE(tiers, 6);
        EXPECT_EQ(draws[v], 12 + 4 * tiers) << "variant " << v;
    }
}

TEST(PineTree, LowestTierKeepsTheBaseColourAndHigherTiersAreLighter) {
    library_build_steps(1);
    for (int v = 0; v < 32; v++) {
        const Model &m = variant(KIND_PINE_TREE, v);
        // The trunk is the one part with a blue channel of 45.
        int lowest = -1;
        // The first pass finds the tier with the lowest centre. The second compares each tier with
        // it, and the lowest passes against itself because equal channels count.
        for (int i = 0; i < m.part_count; i++) {
            if ((m.parts[i].colour & 255u) == 45u && m.parts[i].size[0] == m.parts[i].size[2]) continue;
            if (lowest < 0 || m.parts[i].pos[1] < m.parts[lowest].pos[1]) lowest = i;
        }
        ASSERT_GE(lowest, 0);
        for (int i = 0; i < m.part_count; i++) {
            if ((m.parts[i].colour & 255u) == 45u && m.parts[i].size[0] == m.parts[i].size[2]) continue;
            EXPECT_TRUE(channels_at_least(m.parts[i].colour, m.parts[lowest].colour)) << "variant " << v;
        }
    }
}

TEST(BirchTree, LeanDependsOnTheTrunkCountAndDrawsFollowTheBalls) {
    long draws[32];
    variant_draws(2, 32, birch_tree_model_build, draws);
    for (int v = 0; v < 32; v++) {
        const Model &m = variant(KIND_BIRCH_TREE, v);
        int trunks = count_colour(m, 0xE2E0D6);
        ASSERT_GE(trunks, 1);
        ASSERT_LE(trunks, 3);
        // Each trunk accounts for three parts, only one of them in the bark colour counted above.
        // Two trunks and 12 parts leave 6 balls, which makes 2 + 8 + 36 = 46 draws.
        int balls = m.part_count - 3 * trunks;
        EXPECT_EQ(draws[v], 2 + 4 * trunks + 6 * balls) << "variant " << v;
        for (int i = 0; i < m.part_count; i++) {
            if (m.parts[i].colour != 0xE2E0D6) continue;
            // Element 4 is the cosine of the lean. Rounding can lift it just above 1, where acosf
            // would return NaN, so it is capped first.
            float lean = acosf(fminf(m.parts[i].rot[4], 1.0f));
            if (trunks == 1) {
                EXPECT_LE(lean, 0.0601f) << "variant " << v;
            } else {
                EXPECT_GE(lean, 0.0399f) << "variant " << v;
            }
        }
    }
}

TEST(Tree, ColumnFormsAndTwinTrunks) {
    long draws[32];
    variant_draws(3, 32, [](int v) { leafy_tree_model_build(KIND_TREE, v); }, draws);
    for (int v = 0; v < 32; v++) {
        const Model &m = variant(KIND_TREE, v);
        // The column form is decided before the twin trunks: variant 29 meets both conditions and
        // must still be a column of two parts.
        if (v % 6 == 5) {
            EXPECT_EQ(m.part_count, 2) << "variant " << v;
            EXPECT_EQ(draws[v], 4) << "variant " << v;
            continue;
        }
        EXPECT_EQ(count_colour(m, 0x64462D), v % 5 == 4 ? 2 : 1) << "variant " << v;
    }
}

TEST(AutumnTree, NeverAColumnAndTwinTrunksByVariant) {
    library_build_steps(4);
    for (int v = 0; v < 32; v++) {
        const Model &m = variant(KIND_AUTUMN_TREE, v);
        int trunks = count_colour(m, 0x543C2C);
        // There is no column form here, so variant 29 has two trunks like 4, 9, 14, 19 and 24.
        EXPECT_EQ(trunks, v % 5 == 4 ? 2 : 1) << "variant " << v;
        EXPECT_GE(m.part_count, 2 * trunks);
    }
}

TEST(PalmTree, SegmentsChainFromTheOriginAndTwinPalmsHaveTwoCrowns) {
    library_build_steps(5);
    for (int v = 0; v < 32; v++) {
        const Model &m = variant(KIND_PALM_TREE, v);
        int trunks = v % 4 == 3 ? 2 : 1;
        EXPECT_LE(m.part_count, 25);
        // Two trunks of at most four segments fill these arrays exactly. The assertion in the loop
        // stops the test before a ninth segment could be written past the end.
        float bottoms[8][3], tops[8][3];
        int segments = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            if (!(p.size[0] == 0.34f && p.size[2] == 0.34f)) continue;
            ASSERT_LT(segments, 8);
            for (int c = 0; c < 3; c++) {
                // The up axis of the part is the second column of its rotation. Half the height
                // along it, either way from the centre, gives the two ends.
                bottoms[segments][c] = p.pos[c] - p.rot[3 * c + 1] * p.size[1] / 2.0f;
                tops[segments][c] = p.pos[c] + p.rot[3 * c + 1] * p.size[1] / 2.0f;
            }
            segments++;
        }
        EXPECT_GE(segments, 3 * trunks);
        EXPECT_LE(segments, 4 * trunks);
        int at_origin = 0;
        // A segment must start at the origin or at the top of another segment. Both trunks of a
        // twin palm start at the origin, so the number of such starts equals the number of trunks.
        for (int s = 0; s < segments; s++) {
            float r = fabsf(bottoms[s][0]) + fabsf(bottoms[s][1]) + fabsf(bottoms[s][2]);
            if (r < 1e-4f) {
                at_origin++;
                continue;
            }
            bool joined = false;
            for (int t = 0; t < segments; t++) {
                float dd = fabsf(bottoms[s][0] - tops[t][0]) + fabsf(bottoms[s][1] - tops[t][1]) +
                           fabsf(bottoms[s][2] - tops[t][2]);
                joined = joined || dd < 1e-4f;
            }
            EXPECT_TRUE(joined) << "variant " << v << " segment " << s;
        }
        EXPECT_EQ(at_origin, trunks) << "variant " << v;
        int fronds = 0;
        for (int i = 0; i < m.part_count; i++)
            fronds += m.parts[i].size[0] == 0.7f && m.parts[i].size[1] == 0.12f;
        // One part is neither segment nor frond, even with two trunks. The largest palm is 1 + 8 +
        // 16 = 25 parts, which is the limit checked above.
        EXPECT_EQ(m.part_count, 1 + segments + fronds);
        EXPECT_GE(fronds, 5 * trunks);
        EXPECT_LE(fronds, 8 * trunks);
    }
}
