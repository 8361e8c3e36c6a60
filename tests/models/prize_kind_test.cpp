/*
 * Checks the prize models built into the library and the table of their names. Each test resets
 * the library with a known random state and builds the prizes, so an unchanged state afterwards
 * shows that no random number was drawn. A prize's number is also its variant index and its index
 * in PRIZE_NAMES, which makes the build order significant. Models lie back to back in the pool, so
 * one prize's part count fixes where the next begins.
 */
#include "models/library.h"
#include "models/prize_names.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

using namespace libtest;

namespace {

// Part counts of prizes 0 to 31; they add up to 193, the size of the block compared further down.
const int FIRST_PRIZE_PARTS[32] = {4, 22, 5, 4, 9, 4, 4, 6, 2, 7, 5, 4, 12, 3, 8, 6,
                                   4, 4, 7, 6, 3, 8, 6, 3, 4, 5, 6, 7, 7, 3, 7, 8};

class Prizes : public ::testing::Test {
protected:
    void SetUp() override {
        library_reset(0xA5A5A5A5u);
        prize_models_build();
    }
};

}  // namespace

TEST_F(Prizes, TwoHundredFiftySixVariantsWithoutDraws) {
    EXPECT_EQ(g_model_variant_count[PRIZE], 256);
    EXPECT_EQ(g_rng, 0xA5A5A5A5u);
    int total = 0;
    for (int v = 0; v < 32; v++) {
        EXPECT_EQ(model_of(PRIZE, v).part_count, FIRST_PRIZE_PARTS[v]) << PRIZE_NAMES[v];
        total += model_of(PRIZE, v).part_count;
    }
    EXPECT_EQ(total, 193);
    // Variant v is prize v: the models follow one another in the pool.
    for (int v = 1; v < 256; v++)
        EXPECT_EQ(model_of(PRIZE, v).parts, model_of(PRIZE, v - 1).parts + model_of(PRIZE, v - 1).part_count);
}

TEST_F(Prizes, OnlyDetailGlowAndNightGlowNoSlots) {
    for (int v = 0; v < 32; v++) {
        const Model &m = model_of(PRIZE, v);
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Masks out the three permitted flags, so what remains must be zero.
            EXPECT_EQ(p.flags & ~(PART_DETAIL | PART_GLOW | PART_NIGHT_GLOW), 0) << v;
            EXPECT_EQ(p.paint_slot, 0);
            EXPECT_EQ(p.colour2, p.colour);
        }
    }
}

TEST_F(Prizes, RegisteredBounds) {
    const Model &gumball = model_of(PRIZE, 4);
    EXPECT_NEAR(gumball.radius, 0.78f, 0.005f);
    EXPECT_NEAR(gumball.height, 2.35f, 1e-5f);
    // Registration puts the main part first, so index 0 need not be the first part written.
    EXPECT_EQ(gumball.parts[0].colour, 0xC8E6FAu);  // the globe is the main part
    EXPECT_NEAR(gumball.parts[3].pos[0], 0.42f, 0.005f);
    EXPECT_NEAR(gumball.parts[3].pos[2], 0.27f, 0.005f);
    EXPECT_NEAR(model_of(PRIZE, 31).height, 3.13f, 0.005f);  // the turned sail reaches higher
    const Model &duck = model_of(PRIZE, 0);
    EXPECT_EQ(duck.parts[0].size[2], 2.0f);  // the body stays part 0
    // Cones turned point down still use their rotated extents.
    EXPECT_NEAR(model_of(PRIZE, 6).parts[0].rot[4], -1.0f, 1e-6f);
    EXPECT_NEAR(model_of(PRIZE, 6).height, 2.975f, 1e-4f);
    const Model &top = model_of(PRIZE, 24);
    int turned = 0;
    // rot[4] is the y component of the part's own y axis; near -1 the part is upside down.
    for (int i = 0; i < top.part_count; i++) turned += top.parts[i].rot[4] < -0.99f;
    EXPECT_EQ(turned, 1);
}

TEST(PrizesRng, SameModelsFromAnyState) {
    library_reset(1u);
    prize_models_build();
    ModelPart first[193];
    // Copied out because the second build overwrites the same start of the pool. The 193 parts
    // cover the first 32 prizes.
    memcpy(first, g_part_pool, sizeof first);
    library_reset(0xFFFFFFFFu);
    prize_models_build();
    EXPECT_EQ(g_rng, 0xFFFFFFFFu);
    EXPECT_EQ(memcmp(first, g_part_pool, sizeof first), 0);
}

TEST(PrizeNames, AllTwoHundredFiftySix) {
    EXPECT_STREQ(PRIZE_NAMES[0], "Rubber Duck");
    EXPECT_STREQ(PRIZE_NAMES[4], "Gumball Machine");
    EXPECT_STREQ(PRIZE_NAMES[31], "Kite");
    EXPECT_STREQ(PRIZE_NAMES[32], "Apple");
    EXPECT_STREQ(PRIZE_NAMES[127], "Message in a Bottle");
    EXPECT_STREQ(PRIZE_NAMES[255], "Dollhouse");
    std::set<std::string> names;
    for (const char *n : PRIZE_NAMES) {
        ASSERT_NE(n, nullptr);
        EXPECT_GT(strlen(n), 0u);
        EXPECT_LT(strlen(n), 28u);  // fits a collection item's name
        names.insert(n);
    }
    // A set drops duplicates, so 256 entries prove the names are distinct.
    EXPECT_EQ(names.size(), 256u);
}
