#include "models/library.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace libtest;

namespace {

// Wing tips: 0.16 × 0.025 × 0.14 (species 3's belly shares their colour).
int tips_of(const Model &m, const ModelPart *out[2]) {
    int n = 0;
    for (int i = 0; i < m.part_count && n < 2; i++)
        if (m.parts[i].size[0] == 0.16f && m.parts[i].size[1] == 0.025f) out[n++] = &m.parts[i];
    return n;
}

// The two spread wings are the parts of size 0.46 × 0.02 × 0.2.
int wings_of(const Model &m, const ModelPart *out[2]) {
    int n = 0;
    for (int i = 0; i < m.part_count && n < 2; i++)
        if (m.parts[i].size[0] == 0.46f && m.parts[i].size[2] == 0.2f) out[n++] = &m.parts[i];
    return n;
}

class Birds : public ::testing::Test {
protected:
    void SetUp() override {
        library_reset(0x2468ACE1u);
        bird_models_build();
    }
};

}  // namespace

TEST_F(Birds, SixSpeciesInFourPosesWithoutDraws) {
    EXPECT_EQ(g_model_variant_count[BIRD], 24);
    EXPECT_EQ(g_rng, 0x2468ACE1u);
    for (int v = 0; v < 24; v++) {
        int species = v / 4, pose = v % 4;
        int expected = 7 + (species == 4) + (species == 3 && pose > 0 ? 2 : 0);
        EXPECT_EQ(model_of(BIRD, v).part_count, expected) << v;
        EXPECT_GE(model_of(BIRD, v).part_count, 7);
        EXPECT_LE(model_of(BIRD, v).part_count, 9);
    }
}

TEST_F(Birds, WingAnglesOfThePoses) {
    struct Case {
        int pose;
        float y;
        bool level;
    };
    const Case cases[] = {{1, 0.148f, false}, {2, 0.0f, true}, {3, -0.110f, false}};
    for (const Case &c : cases) {
        const ModelPart *w[2];
        ASSERT_EQ(wings_of(model_of(BIRD, c.pose), w), 2);
        EXPECT_NEAR(w[0]->pos[1], c.y, 0.0005f) << c.pose;
        EXPECT_LT(w[0]->pos[0], 0.0f);  // left wing first
        EXPECT_GT(w[1]->pos[0], 0.0f);
        if (c.level) {
            EXPECT_NEAR(w[0]->pos[0], -0.31f, 1e-6f);
            EXPECT_NEAR(w[1]->pos[0], 0.31f, 1e-6f);
            EXPECT_TRUE(is_identity(w[0]->rot));
        } else {
            EXPECT_FALSE(is_identity(w[0]->rot));
        }
    }
    const ModelPart *folded[2];
    EXPECT_EQ(wings_of(model_of(BIRD, 0), folded), 0);
}

TEST_F(Birds, WingTipsMoveButDoNotTurn) {
    // Variant 13 is species 3 in pose 1; the tips follow the wing angle only.
    const ModelPart *tips[2];
    ASSERT_EQ(tips_of(model_of(BIRD, 13), tips), 2);
    for (const ModelPart *p : tips) {
        EXPECT_EQ(p->colour, 0xF0F0ECu);
        EXPECT_TRUE(is_identity(p->rot));
        EXPECT_NEAR(fabsf(p->pos[0]), 0.08f + 0.36f * cosf(0.7f), 1e-6f);
        EXPECT_NEAR(p->pos[1], 0.36f * sinf(0.7f), 1e-6f);
        EXPECT_EQ(p->flags, PART_DETAIL);
    }
    EXPECT_LT(tips[0]->pos[0], 0.0f);
    EXPECT_EQ(tips_of(model_of(BIRD, 12), tips), 0);  // folded: no tips
    EXPECT_EQ(tips_of(model_of(BIRD, 9), tips), 0);   // other species: none
    // Variant 23 is species 5 in pose 3: wings lowered, in its own wing colour.
    const ModelPart *w[2];
    ASSERT_EQ(wings_of(model_of(BIRD, 23), w), 2);
    EXPECT_EQ(w[0]->colour, 0x1A1A20u);
    EXPECT_LT(w[0]->pos[1], 0.0f);
}

TEST_F(Birds, TailLengthAndBodyFirst) {
    for (int v = 0; v < 24; v++) {
        const Model &m = model_of(BIRD, v);
        EXPECT_EQ(m.parts[0].size[2], 0.42f) << v;  // the body stays the main part
    }
    // Species 3 has the long tail 0.42, placed behind the body.
    const Model &m = model_of(BIRD, 12);
    bool found = false;
    for (int i = 0; i < m.part_count; i++) {
        if (m.parts[i].size[1] == 0.02f && m.parts[i].size[2] == 0.42f) {
            EXPECT_NEAR(m.parts[i].pos[2], -0.41f, 1e-6f);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}
