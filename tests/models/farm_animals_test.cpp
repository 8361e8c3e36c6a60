/*
 * Checks the seven farm animal kinds that one build step makes, 32 variants each. The
 * parameterised tests run from three start states; the main one replays the draws in build order
 * (cows, horses, pigs, then the smaller deer) and predicts part counts and colours. Sheep, goats,
 * rabbits and the first four deer take no draws, so they are checked against fixed rules and must
 * come out the same from different generator states.
 */
#include "models/colours.h"
#include "models/library.h"
#include "library_state.h"

#include <gtest/gtest.h>

using namespace libtest;

namespace {

// Coats go by variant index: v mod 6 for cows and horses, with the five goat coats used in the
// same cyclic way.
const uint32_t COW_COATS[6] = {0xF0EEE8, 0x1E1C1C, 0x8C3E24, 0xC49660, 0xB06632, 0x78685A};
const uint32_t HORSE_COATS[6] = {0x784024, 0xA65428, 0x221E1E, 0xDCD8D2, 0xCEA860, 0x96928C};
const uint32_t GOAT_COATS[5] = {0xECE8E0, 0x825634, 0x282422, 0xBEA078, 0x96928C};

// Compares field by field and leaves out the parts pointers, which differ between two builds even
// when the animals are equal. The floats must match bit for bit.
bool parts_equal(const Model &a, const Model &b) {
    if (a.part_count != b.part_count) return false;
    for (int i = 0; i < a.part_count; i++) {
        const ModelPart &p = a.parts[i], &q = b.parts[i];
        if (p.mesh != q.mesh || p.colour != q.colour || p.colour2 != q.colour2 || p.flags != q.flags ||
            p.paint_slot != q.paint_slot || memcmp(p.rot, q.rot, sizeof p.rot) != 0 ||
            memcmp(p.size, q.size, sizeof p.size) != 0 || memcmp(p.pos, q.pos, sizeof p.pos) != 0)
            return false;
    }
    return a.radius == b.radius && a.height == b.height;
}

class FarmAnimals : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override {
        library_reset(GetParam());
        farm_animal_models_build();
    }
};

}  // namespace

TEST_P(FarmAnimals, ThirtyTwoVariantsOfEachKind) {
    for (int kind = KIND_COW; kind <= KIND_RABBIT; kind++) EXPECT_EQ(g_model_variant_count[kind], 32) << kind;
}

// Replays every draw of the seven kinds in order and checks each variant's
// part count and the drawn looks against the models.
TEST_P(FarmAnimals, DrawsReplayInOrder) {
    Replay r{GetParam()};
    for (int v = 0; v < 32; v++) {
        int m = v % 6;
        // Separate statements keep the three draws in the builder's order; inside one expression
        // C++ would not fix that order.
        float t = r.span(0.0f, 0.12f);
        bool horns = r.chance(0.35f);
        bool udder = r.chance(0.5f);
        const Model &cow = model_of(KIND_COW, v);
        EXPECT_EQ(cow.parts[0].colour, colour_lerp(COW_COATS[m], 0x806E60, t)) << v;
        // Nine parts are common to the cows. Variant 0 with horns and udder has 9 + 1 + 1 + 3 =
        // 14.
        int expected = 9 + horns + udder + (m == 4) + (m == 0 ? 3 : 0);
        EXPECT_EQ(cow.part_count, expected) << "cow " << v;
        if (m == 0) {
            int seen = 0;
            for (int i = 0; i < cow.part_count; i++) {
                const ModelPart &p = cow.parts[i];
                // The three patches of coat 0 are found by colour and take four draws each, in the
                // order read here: two sizes, then two positions.
                if (p.colour != 0x1C1A1A) continue;
                EXPECT_EQ(p.size[1], r.span(0.35f, 0.35f));
                EXPECT_EQ(p.size[2], r.span(0.4f, 0.4f));
                EXPECT_EQ(p.pos[1], r.span(1.0f, 0.4f));
                EXPECT_EQ(p.pos[2], r.span(-0.7f, 1.4f));
                seen++;
            }
            EXPECT_EQ(seen, 3);
        }
    }
    for (int v = 0; v < 32; v++) {
        int m = v % 6;
        bool grazing = v % 3 == 0;
        int socks = 0;
        // One draw per leg whether or not it gets a sock, so the draws do not depend on the
        // outcome.
        for (int leg = 0; leg < 4; leg++) socks += r.chance(0.3f);
        bool blaze = r.chance(0.3f);
        // The && matters: a horse of another coat must not take the draw.
        bool dapples = m == 3 && r.chance(0.5f);
        // Twelve draws for three dapples; their values are passed over, but the state has to move
        // on.
        if (dapples) r.skip(12);
        const Model &horse = model_of(KIND_HORSE, v);
        // A grazing horse has one part fewer. Variant 3 with dapples but no socks or blaze has 1 +
        // 4 + 2 + 3 + 1 = 11.
        EXPECT_EQ(horse.part_count, 1 + 4 + socks + (grazing ? 2 : 3) + blaze + (dapples ? 3 : 0) + 1) << v;
        EXPECT_EQ(parts_coloured(horse, 0x784628), dapples ? 3 : 0) << v;
        for (int i = 0; i < horse.part_count; i++) {
            const ModelPart &p = horse.parts[i];
            if (p.colour == 0xECE8E2 && p.size[0] == 0.1f) {  // the blaze sits on the head, up or lowered
                EXPECT_EQ(p.pos[1], grazing ? 0.6f : 2.3f) << v;
            }
        }
    }
    for (int v = 0; v < 32; v++) {
        // Pigs draw only where v mod 4 is 1; those have 11 parts, remainder 2 has 9 and the others
        // 8.
        if (v % 4 == 1) r.skip(12);
        EXPECT_EQ(model_of(KIND_PIG, v).part_count, 8 + (v % 4 == 1 ? 3 : 0) + (v % 4 == 2)) << v;
    }
    // Starts at 4 because the first four deer take no draws; replaying them would put every later
    // colour out of step.
    for (int v = 4; v < 32; v++) {
        float u = r.unit();
        uint32_t k = (uint32_t)(int)(150.0f - 30.0f * u) << 16 | (uint32_t)(int)(104.0f - 18.0f * u) << 8 |
                     (uint32_t)(int)(62.0f - 8.0f * u);
        EXPECT_EQ(model_of(KIND_DEER, v).parts[0].colour, k) << v;
    }
    // The end states agree, so no draw was missed anywhere in the step.
    EXPECT_EQ(r.s, g_rng);
}

TEST_P(FarmAnimals, FixedMarkings) {
    for (int v = 0; v < 32; v++) {
        const Model &sheep = model_of(KIND_SHEEP, v);
        EXPECT_EQ(sheep.part_count, 7);
        const Model &goat = model_of(KIND_GOAT, v);
        EXPECT_EQ(parts_coloured(goat, 0xAA9678), v % 4 == 3 ? 0 : 2) << v;
        EXPECT_EQ(goat.part_count, 10 - (v % 4 == 3 ? 2 : 0) + v % 2);
        if (v % 2 == 1) {
            // The second part takes the coat two places on, wrapping round: v = 1 uses coat 3 and
            // v = 3 uses coat 0.
            EXPECT_EQ(goat.parts[1].colour, GOAT_COATS[(v + 2) % 5]) << v;
        }
        const Model &deer = model_of(KIND_DEER, v);
        int antler_parts = parts_coloured(deer, 0xD6C4A0);
        // Among the first four deer, all but number 3 have two antler parts; from 4 on, odd
        // indices have four and even ones none.
        EXPECT_EQ(antler_parts, v < 4 ? (v == 3 ? 0 : 2) : (v % 2 == 1 ? 4 : 0)) << v;
        EXPECT_EQ(model_of(KIND_RABBIT, v).part_count, 5);
    }
    EXPECT_EQ(model_of(KIND_DEER, 0).parts[0].colour, 0x463428u);
    EXPECT_EQ(model_of(KIND_DEER, 0).parts[0].size[0], 0.42f * 1.5f);
    // A grazing horse (v mod 3 = 0) has no mane: only the tail takes the mane colour.
    uint32_t mane = colour_shade(HORSE_COATS[3], 0.7f);
    EXPECT_EQ(parts_coloured(model_of(KIND_HORSE, 3), mane), 1);
    // Horse 5 is not grazing, so both mane and tail take the shaded colour.
    EXPECT_EQ(parts_coloured(model_of(KIND_HORSE, 5), colour_shade(HORSE_COATS[5], 0.7f)), 2);
}

TEST(FarmAnimalsRng, DrawFreeKindsIgnoreTheRandomState) {
    library_reset(0x12345678u);
    farm_animal_models_build();
    Model first[4][32];
    const int kinds[4] = {KIND_SHEEP, KIND_GOAT, KIND_RABBIT, KIND_DEER};
    // Copies the Model records, whose parts pointers still lead to the first build's parts in the
    // pool.
    for (int k = 0; k < 4; k++)
        for (int v = 0; v < 32; v++) first[k][v] = model_of(kinds[k], v);
    // Keep the first build's parts: the second build goes after them in the pool.
    int used = g_parts_used;
    // Clears the variant counts but not g_parts_used. Resetting the pool as well would overwrite
    // the parts that first still points to.
    for (int k = 0; k < MODEL_KIND_COUNT; k++) g_model_variant_count[k] = 0;
    g_rng = 0xCAFEF00Du;
    farm_animal_models_build();
    EXPECT_GT(g_parts_used, used);
    for (int k = 0; k < 4; k++) {
        int last = kinds[k] == KIND_DEER ? 4 : 32;  // only the large deer are free of draws
        for (int v = 0; v < last; v++) EXPECT_TRUE(parts_equal(first[k][v], model_of(kinds[k], v))) << k << " " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, FarmAnimals, ::testing::Values(RNG_LIBRARY_SEED, 0x0BADBEEFu, 0x7F4A7C15u));
