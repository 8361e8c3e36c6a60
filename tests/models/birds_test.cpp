/*
 * Checks the 24 bird variants: six species in four poses, where variant v is species v / 4 in pose
 * v % 4. Pose 0 has folded wings, pose 1 raised, pose 2 level and pose 3 lowered ones. The fixture
 * builds the birds afresh for each test; two finders then pick wings and wing tips out of the
 * parts by size, and the tests work out angles and hinge points from them.
 */
#include "models/library.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace libtest;

namespace {

// Wing tips: 0.16 × 0.025 × 0.14 (species 3's belly shares their colour).
int tips_of(const Model &m, const ModelPart *out[2]) {
    // Writes at most two pointers and returns how many. Entries of out past that number are left
    // unset, so callers check the count before they read.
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
    // The state is still the one the fixture set, so the builder took no draws.
    EXPECT_EQ(g_rng, 0x2468ACE1u);
    for (int v = 0; v < 24; v++) {
        int species = v / 4, pose = v % 4;
        // Seven parts for each bird, one more for species 4 and two wing tips for species 3 when
        // its wings are spread. Variant 13 has 9 parts, variant 12 has 7.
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
    // y is the height of the wing's centre, half of 0.46 out from the hinge: 0.23 * sin(0.7) =
    // 0.148 and 0.23 * sin(-0.5) = -0.110. A level wing is centred at 0.08 + 0.23 = 0.31 in x.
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
        // The tip's centre is 0.36 along the wing from the hinge at 0.08, which puts it near x =
        // 0.355 and y = 0.232.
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

TEST_F(Birds, SpreadWingsHingeAtTheBodyWithTheTipsOnTheirOuterEnds) {
    const float ANGLES[4] = {0.0f, 0.7f, 0.0f, -0.5f};
    for (int species = 0; species < 6; species++) {
        for (int pose = 1; pose < 4; pose++) {
            const Model &m = model_of(BIRD, species * 4 + pose);
            SCOPED_TRACE(testing::Message() << "species " << species << " pose " << pose);
            const ModelPart *w[2], *tips[2];
            ASSERT_EQ(wings_of(m, w), 2);
            int n_tips = tips_of(m, tips);
            EXPECT_EQ(n_tips, species == 3 ? 2 : 0);
            const float a = ANGLES[pose];
            for (int side = 0; side < 2; side++) {
                const ModelPart &wing = *w[side];
                // wings_of gives the parts in stored order with the left wing first, hence side 0
                // is negative.
                const float sg = side == 0 ? -1.0f : 1.0f;
                // The wing's own x axis, pointed outward.
                float out[3] = {wing.rot[0], wing.rot[3], wing.rot[6]};
                // The axis may point inward on one side; turning it outward lets the same sums
                // find the inner and outer ends of both wings.
                if (out[0] * sg < 0.0f)
                    for (float &c : out) c = -c;
                const float half = wing.size[0] / 2.0f;
                float inner[3], outer[3];
                for (int k = 0; k < 3; k++) {
                    inner[k] = wing.pos[k] - out[k] * half;
                    outer[k] = wing.pos[k] + out[k] * half;
                }
                EXPECT_NEAR(inner[0], sg * 0.08f, 1e-5f) << "side " << side;
                EXPECT_NEAR(inner[1], 0.0f, 1e-5f) << "side " << side;
                EXPECT_NEAR(inner[2], 0.0f, 1e-6f) << "side " << side;
                // The outer end rises (or falls) by the wing angle.
                EXPECT_NEAR(outer[0], sg * (0.08f + 0.46f * cosf(a)), 1e-5f) << "side " << side;
                EXPECT_NEAR(outer[1], 0.46f * sinf(a), 1e-5f) << "side " << side;
                if (n_tips != 2) continue;
                // The white tip's centre lies on the wing's axis, in its
                // outer half, and the tip ends inside the wing's span.
                float d[3];
                for (int k = 0; k < 3; k++) d[k] = tips[side]->pos[k] - inner[k];
                // along is the distance from the hinge down the wing's axis, and off is what
                // remains beside it. With the tip at 0.36, past the half of 0.23, its far edge is
                // at 0.36 + 0.08 = 0.44, inside the span of 0.46.
                float along = d[0] * out[0] + d[1] * out[1] + d[2] * out[2];
                float off[3] = {d[0] - along * out[0], d[1] - along * out[1], d[2] - along * out[2]};
                EXPECT_LT(sqrtf(off[0] * off[0] + off[1] * off[1] + off[2] * off[2]), 1e-5f) << "side " << side;
                EXPECT_GT(along, half) << "side " << side;
                EXPECT_LE(along + tips[side]->size[0] / 2.0f, wing.size[0] + 1e-5f) << "side " << side;
            }
        }
    }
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
        // The body is also 0.42 long, so the thickness of 0.02 is needed to single out the tail.
        if (m.parts[i].size[1] == 0.02f && m.parts[i].size[2] == 0.42f) {
            EXPECT_NEAR(m.parts[i].pos[2], -0.41f, 1e-6f);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}
