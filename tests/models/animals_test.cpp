/*
 * Builds the animal and acacia models and holds their part counts, sizes, colours and numbers of
 * random draws against fixed figures. Some tests run animal_models_build once from a known state
 * and walk over the 32 variants of a kind; others use build_one, which clears the library and
 * builds a single variant, read back through only. g_rng carries the draws in both cases, so the
 * start state settles the looks that are drawn, and Replay can follow the builder draw by draw. A
 * single build goes library_reset, model_begin, the builder, model_finish.
 */
#include "models/animals.h"
#include "models/colours.h"
#include "models/library.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace libtest;

namespace {

using VariantBuilder = void (*)(int);

struct KindCase {
    int kind;
    VariantBuilder build;
    int parts;   // over all 32 variants
};

// The tests pick kinds by position, such as ANIMALS[8] for the giraffe, so the order must stay.
// The llama's 331 is 10 parts for each of 32 variants plus one more for the 11 variants with v % 3
// == 1.
const KindCase ANIMALS[10] = {
    {KIND_DOG, dog_model_build, 373},         {KIND_CAT, cat_model_build, 347},
    {KIND_LIZARD, lizard_model_build, 536},   {KIND_OSTRICH, ostrich_model_build, 224},
    {KIND_CAMEL, camel_model_build, 336},     {KIND_LLAMA, llama_model_build, 331},
    {KIND_BEAR, bear_model_build, 320},       {KIND_ZEBRA, zebra_model_build, 836},
    {KIND_GIRAFFE, giraffe_model_build, 768}, {KIND_ELEPHANT, elephant_model_build, 426},
};

// Builds one variant into a clean library; returns the draws it took.
int64_t build_one(const KindCase &k, int v, uint32_t start) {
    // The reset comes first: it sets the state that the draws are counted from and empties the
    // kind, so the model lands in slot 0 whatever v is.
    library_reset(start);
    model_begin();
    k.build(v);
    model_finish(k.kind);
    return draws_between(start, g_rng);
}

const Model &only(int kind) { return model_of(kind, 0); }

int count_if_size(const Model &m, float sx, float sy, float sz) {
    int n = 0;
    for (int i = 0; i < m.part_count; i++) {
        const float *s = m.parts[i].size;
        n += fabsf(s[0] - sx) < 1e-6f && fabsf(s[1] - sy) < 1e-6f && fabsf(s[2] - sz) < 1e-6f;
    }
    return n;
}

}  // namespace

TEST(Animals, VariantsPartsAndDrawsPerKind) {
    library_reset(RNG_LIBRARY_SEED);
    animal_models_build();
    const int kinds[11] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 65};
    for (int k : kinds) EXPECT_EQ(g_model_variant_count[k], 32) << k;
    int total = 0;
    for (const KindCase &k : ANIMALS) {
        EXPECT_EQ(kind_parts(k.kind), k.parts) << k.kind;
        total += kind_parts(k.kind);
    }
    EXPECT_EQ(total, 4497);
    for (int v = 0; v < 32; v++) {
        int p = model_of(KIND_ACACIA_TREE, v).part_count;
        EXPECT_GE(p, 4);
        EXPECT_LE(p, 7);
    }
    EXPECT_EQ(g_parts_used, total + kind_parts(KIND_ACACIA_TREE));

    // Draws of one variant, by kind; the five draw-free kinds keep the state.
    for (const KindCase &k : ANIMALS) {
        for (int v = 0; v < 32; v++) {
            int64_t want = 0;
            // A single draw varies the coat of the camel, bear and elephant. The zebra takes one
            // for each stripe; the giraffe takes 2 for coat and height and 4 for each of 10 spots,
            // which makes 42.
            if (k.kind == KIND_CAMEL || k.kind == KIND_BEAR || k.kind == KIND_ELEPHANT) want = 1;
            if (k.kind == KIND_ZEBRA) want = 6 + v % 4;
            if (k.kind == KIND_GIRAFFE) want = 42;
            EXPECT_EQ(build_one(k, v, 0x31415926u), want) << k.kind << " " << v;
        }
    }
}

// Replays the whole builder's draws, checking the drawn looks of every kind
// that draws and where the acacias branch, so a draw out of order shows.
TEST(Animals, WholeSequenceReplays) {
    const uint32_t start = 0x600DF00Du;
    library_reset(start);
    animal_models_build();
    // The loops below must keep the builder's order of kinds, as r moves through one unbroken
    // sequence. The dog, cat, lizard, ostrich and llama have no loop because they take no draws.
    Replay r{start};
    for (int v = 0; v < 32; v++) {
        float u = r.unit();
        uint32_t coat = rgb_truncated(196.0f - 46.0f * u, 156.0f - 46.0f * u, 100.0f - 30.0f * u);
        EXPECT_EQ(model_of(KIND_CAMEL, v).parts[0].colour, coat) << v;
    }
    const uint32_t BEAR_COATS[3] = {0x644228, 0x221E1E, 0x966038};
    for (int v = 0; v < 32; v++) {
        float u = r.unit();
        EXPECT_EQ(model_of(KIND_BEAR, v).parts[0].colour, colour_lerp(BEAR_COATS[v % 3], 0x503C28, 0.15f * u));
    }
    for (int v = 0; v < 32; v++) {
        const Model &m = model_of(KIND_ZEBRA, v);
        int stripes = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Stripes are known by their exact width and height, and each takes the next draw in
            // part order. The tilt runs from -0.3 to 0.3 and is 0 at u = 0.5.
            if (p.size[0] != 0.62f || p.size[1] != 0.7f) continue;
            float u = r.unit();
            EXPECT_FLOAT_EQ(p.rot[5], sinf(0.6f * u - 0.3f)) << v;
            stripes++;
        }
        EXPECT_EQ(stripes, v % 4 + 6);
    }
    for (int v = 0; v < 32; v++) {
        const Model &m = model_of(KIND_GIRAFFE, v);
        // The two draws are taken in separate statements because their order matters: the first
        // sets the coat, the second the height h, from 1.8 up to 2.1.
        float u1 = r.unit();
        float u2 = r.unit();
        float h = 1.8f + 0.3f * u2;
        EXPECT_EQ(m.parts[0].colour, rgb_truncated(230.0f - 16.0f * u1, 196.0f - 20.0f * u1, 130.0f - 20.0f * u1));
        EXPECT_FLOAT_EQ(m.parts[0].pos[1], h + 0.35f);
        int spots = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            if (p.flags != (PART_DETAIL | PART_NOT_MAIN)) continue;
            // Declarators are evaluated from left to right, so these are the spot's four draws in
            // the builder's order: height, length, then the place in y and in z.
            float ua = r.unit(), ub = r.unit(), uc = r.unit(), ud = r.unit();
            EXPECT_EQ(p.size[1], 0.18f + 0.12f * ua);
            EXPECT_EQ(p.size[2], 0.18f + 0.12f * ub);
            EXPECT_EQ(p.pos[1], h + 0.1f + 0.6f * uc);
            EXPECT_EQ(p.pos[2], -0.7f + 1.4f * ud);
            spots++;
        }
        EXPECT_EQ(spots, 10);
    }
    for (int v = 0; v < 32; v++) {
        float u = r.unit();
        uint32_t coat = rgb_truncated(140.0f - 30.0f * u, 136.0f - 32.0f * u, 132.0f - 32.0f * u);
        EXPECT_EQ(model_of(KIND_ELEPHANT, v).parts[0].colour, coat) << v;
    }
    for (int v = 0; v < 32; v++) {
        r.skip(5);
        // The low bit gives 2 or 3 branches and the remainder 1 to 3 balls. Draws of 7 and 4 would
        // mean 3 branches, 2 balls and 1 + 3 + 2 = 6 parts.
        int nb = (int)((r.next() & 1u) | 2u);
        r.skip(2 * nb);
        int nc = (int)(r.next() % 3u) + 1;
        r.skip(7 * nc);
        const Model &m = model_of(KIND_ACACIA_TREE, v);
        EXPECT_EQ(m.part_count, 1 + nb + nc) << v;
        int branches = 0;
        for (int i = 0; i < m.part_count; i++) branches += m.parts[i].size[0] == 0.18f;
        EXPECT_EQ(branches, nb) << v;
    }
    // Ending on the same state shows that the replay used as many draws as the builder, including
    // those it only skipped.
    EXPECT_EQ(r.s, g_rng);
}

TEST(Animals, Dogs) {
    const KindCase &dog = ANIMALS[0];
    build_one(dog, 0, 1u);
    const Model &d0 = only(KIND_DOG);
    EXPECT_EQ(d0.part_count, 11);
    EXPECT_FLOAT_EQ(d0.parts[0].size[0], 0.231f);
    EXPECT_FLOAT_EQ(d0.parts[0].size[1], 0.231f);
    EXPECT_FLOAT_EQ(d0.parts[0].size[2], 0.55f);
    EXPECT_FLOAT_EQ(d0.parts[0].pos[1], 0.3355f);
    EXPECT_EQ(d0.parts[0].colour, 0xD6A85Au);
    EXPECT_EQ(parts_coloured(d0, colour_shade(0xD6A85A, 0.9f)), 2);  // pricked ears
    EXPECT_EQ(parts_coloured(d0, 0xC82828), 0);
    // Dog 3 has pricked ears (3 mod 3 = 0), the white patch, a raised tail and the collar.
    build_one(dog, 3, 1u);
    const Model &d3 = only(KIND_DOG);
    EXPECT_EQ(d3.part_count, 13);
    EXPECT_EQ(parts_coloured(d3, 0xF0ECE4), 1);
    EXPECT_EQ(parts_coloured(d3, colour_shade(0x82502C, 0.9f)), 2);
    EXPECT_EQ(parts_coloured(d3, 0xC82828), 1);
    // The raised tail has no colour of its own; it is told from the other coat-coloured parts by
    // its turn, seen as a rot[5] below -0.5.
    int raised = 0;
    for (int i = 0; i < d3.part_count; i++)
        raised += d3.parts[i].colour == 0x82502C && d3.parts[i].rot[5] < -0.5f;
    EXPECT_EQ(raised, 1);
    build_one(dog, 1, 1u);
    EXPECT_EQ(parts_coloured(only(KIND_DOG), 0xAA7846), 1);
    EXPECT_EQ(parts_coloured(only(KIND_DOG), colour_shade(0x24201E, 0.75f)), 2);  // hanging ears
    for (int v : {17, 31}) {
        build_one(dog, v, 1u);
        EXPECT_EQ(only(KIND_DOG).part_count, 13) << v;
    }
    build_one(dog, 24, 1u);
    EXPECT_EQ(only(KIND_DOG).parts[0].size[1], 0.36f);
}

TEST(Animals, CatsLizardsOstrichesCamels) {
    struct Case {
        int kind_index, v, parts;
    };
    // kind_index is a position in ANIMALS: 1 cat, 2 lizard, 3 ostrich, 4 camel. So {1, 0, 14} says
    // that cat 0 has 14 parts.
    const Case cases[] = {
        {1, 1, 6},  {1, 0, 14}, {1, 2, 14}, {1, 5, 7},  {1, 4, 12}, {2, 1, 19}, {2, 3, 19}, {2, 2, 15},
        {2, 6, 15}, {2, 0, 14}, {2, 4, 14}, {3, 0, 7},  {3, 5, 7},  {4, 1, 10}, {4, 0, 11}, {4, 31, 10},
    };
    for (const Case &c : cases) {
        build_one(ANIMALS[c.kind_index], c.v, 7u);
        EXPECT_EQ(only(ANIMALS[c.kind_index].kind).part_count, c.parts) << c.kind_index << " " << c.v;
    }
    build_one(ANIMALS[1], 5, 7u);
    EXPECT_EQ(parts_coloured(only(KIND_CAT), 0xF0EEEA), 1);  // bib
    EXPECT_EQ(parts_coloured(only(KIND_CAT), 0xE6D23C), 1);  // yellow eyes
    build_one(ANIMALS[1], 4, 7u);
    EXPECT_EQ(parts_coloured(only(KIND_CAT), 0x282424), 1);
    for (int v = 0; v < 32; v++) {
        build_one(ANIMALS[3], v, 7u);
        bool grazes = v % 4 == 2;
        // The count of 1 comes first, since the loop below would pass without checking anything if
        // no part had this size.
        EXPECT_EQ(count_if_size(only(KIND_OSTRICH), 0.12f, 0.12f, 0.2f), 1);
        for (int i = 0; i < only(KIND_OSTRICH).part_count; i++) {
            const ModelPart &p = only(KIND_OSTRICH).parts[i];
            if (p.size[0] == 0.12f && p.size[2] == 0.2f) {
                EXPECT_EQ(p.pos[1], grazes ? 1.0f : 2.4f) << v;
            }
        }
    }
    // With every draw 0 the camel is RGB(196, 156, 100).
    build_one(ANIMALS[4], 0, 0u);
    EXPECT_EQ(only(KIND_CAMEL).parts[0].colour, 0xC49C64u);
    EXPECT_EQ(parts_coloured(only(KIND_CAMEL), 0xB48F5C), 4);
}

TEST(Animals, LlamasBearsZebras) {
    for (int v = 0; v < 32; v++) {
        build_one(ANIMALS[5], v, 9u);
        EXPECT_EQ(only(KIND_LLAMA).part_count, v % 3 == 1 ? 11 : 10) << v;
    }
    build_one(ANIMALS[5], 1, 9u);
    EXPECT_EQ(parts_coloured(only(KIND_LLAMA), 0xDCC496), 1);
    build_one(ANIMALS[5], 4, 9u);
    EXPECT_EQ(parts_coloured(only(KIND_LLAMA), 0x96643C), 1);

    const uint32_t bases[3] = {0x644228, 0x221E1E, 0x966038};
    for (int v = 0; v < 3; v++) {
        // With state 0 each draw is 0, so the coat keeps its base colour with nothing mixed in.
        build_one(ANIMALS[6], v, 0u);
        const Model &b = only(KIND_BEAR);
        EXPECT_EQ(b.part_count, 10);
        EXPECT_EQ(b.parts[0].colour, bases[v]);
        uint32_t muzzle = v == 1 ? 0x96785Au : colour_shade(bases[v], 1.2f);
        EXPECT_EQ(parts_coloured(b, muzzle), 1);
    }
    // The channels 150, 96 and 56 times 1.2 come to 180, 115.2 and 67.2, stored as 180, 115 and
    // 67.
    EXPECT_EQ(colour_shade(0x966038, 1.2f), 0xB47343u);

    build_one(ANIMALS[7], 0, 9u);
    EXPECT_EQ(only(KIND_ZEBRA).part_count, 22);
    build_one(ANIMALS[7], 7, 9u);
    EXPECT_EQ(only(KIND_ZEBRA).part_count, 29);
}

TEST(Animals, GiraffesAndElephants) {
    build_one(ANIMALS[8], 0, 0u);
    const Model &g = only(KIND_GIRAFFE);
    EXPECT_EQ(g.part_count, 24);
    // u2 = 0 gives h = 1.8, so the body's centre lies at 1.8 + 0.35 = 2.15.
    EXPECT_FLOAT_EQ(g.parts[0].pos[1], 2.15f);
    EXPECT_EQ(count_if_size(g, 0.12f, 1.8f, 0.12f), 2);
    EXPECT_EQ(count_if_size(g, 0.12f, 1.95f, 0.12f), 2);
    EXPECT_EQ(g.parts[0].colour, rgb_truncated(230.0f, 196.0f, 130.0f));

    struct Case {
        int v, parts;
        float scale;
        bool raised;
    };
    const Case cases[] = {{2, 14, 0.7f, true}, {7, 14, 1.0f, true}, {6, 12, 1.0f, false}, {0, 12, 0.7f, false}};
    for (const Case &c : cases) {
        build_one(ANIMALS[9], c.v, 3u);
        const Model &e = only(KIND_ELEPHANT);
        EXPECT_EQ(e.part_count, c.parts) << c.v;
        EXPECT_FLOAT_EQ(e.parts[0].size[2], 2.8f * c.scale) << c.v;
        int trunk = 0;
        for (int i = 0; i < e.part_count; i++) {
            // Trunk pieces are found by their height, 0.55 times the scale, compared exactly. If
            // the builder formed that product in another way, they could go unseen here and the
            // count of 3 would fail.
            if (e.parts[i].size[1] == 0.55f * c.scale) {
                EXPECT_NEAR(e.parts[i].rot[5], sinf(c.raised ? 0.9f : 0.15f), 1e-6f);
                trunk++;
            }
        }
        EXPECT_EQ(trunk, 3);
    }
}

TEST(Animals, AcaciaWithEveryDrawZero) {
    library_reset(0u);
    model_begin();
    acacia_model_build(0);
    model_finish(KIND_ACACIA_TREE);
    // xorshift turns 0 into 0, so the state stays put and each draw is 0. That gives (0 & 1) | 2 =
    // 2 branches and 0 % 3 + 1 = 1 ball.
    EXPECT_EQ(g_rng, 0u);
    const Model &a = only(KIND_ACACIA_TREE);
    ASSERT_EQ(a.part_count, 4);  // trunk, two branches, one canopy ball
    const ModelPart *trunk = nullptr, *canopy = nullptr;
    for (int i = 0; i < 4; i++) {
        // The parts are looked up by width and colour because index 0 belongs to the main part,
        // here the canopy and not the trunk.
        if (a.parts[i].size[0] == 0.35f) trunk = &a.parts[i];
        if (a.parts[i].colour == 0x637634) canopy = &a.parts[i];
    }
    ASSERT_NE(trunk, nullptr);
    ASSERT_NE(canopy, nullptr);
    EXPECT_EQ(trunk->colour, 0x604C38u);
    EXPECT_FLOAT_EQ(trunk->size[1], 3.125f);
    EXPECT_FLOAT_EQ(trunk->pos[1], 0.3625f);
    EXPECT_FLOAT_EQ(canopy->size[0], 2.7f);
    EXPECT_FLOAT_EQ(canopy->size[1], 0.8f);
    EXPECT_FLOAT_EQ(canopy->size[2], 2.25f);
    EXPECT_FLOAT_EQ(canopy->pos[0], -0.675f);
    EXPECT_FLOAT_EQ(canopy->pos[1], 3.3f);
    EXPECT_FLOAT_EQ(canopy->pos[2], -0.675f);
    EXPECT_EQ(a.parts[0].colour, 0x637634u);  // the canopy is the main part
}

TEST(Animals, AcaciaDrawCounts) {
    // 5 + 1 + 2 nb + 1 + 7 nc draws for nb branches and nc canopy balls.
    for (uint32_t seed = 1; seed <= 64; seed++) {
        library_reset(seed * 2654435761u);
        uint32_t start = g_rng;
        model_begin();
        acacia_model_build(0);
        model_finish(KIND_ACACIA_TREE);
        const Model &a = only(KIND_ACACIA_TREE);
        int nb = 0;
        for (int i = 0; i < a.part_count; i++) nb += a.parts[i].size[0] == 0.18f;
        // What is left after the trunk and the branches are canopy balls. Two branches and one
        // ball take 7 + 4 + 7 = 18 draws, three of each 7 + 6 + 21 = 34.
        int nc = a.part_count - 1 - nb;
        EXPECT_EQ(draws_between(start, g_rng), 7 + 2 * nb + 7 * nc);
        EXPECT_TRUE(nb == 2 || nb == 3);
        EXPECT_TRUE(nc >= 1 && nc <= 3);
    }
}
