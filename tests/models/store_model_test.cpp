#include "models/colours.h"
#include "models/facade.h"
#include "models/library.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace libtest;

namespace {

const uint32_t ACCENTS[8] = {0xFF50C8, 0x6EBEFF, 0x28EBD7, 0xFAE132, 0xFF8C28, 0x50E65A, 0xFF463C, 0xB978FF};

// Parts of the building and sign without the emblem strokes.
int frame_parts(int zone, int site) {
    static const int BUILDING[8] = {26, 29, 26, 28, 31, 29, 28, 14};
    bool pole = site % 2 == 1 || zone == 7;
    return BUILDING[zone] + (pole ? 2 : 3);
}

// Strokes of the emblem: beams of the shape, then three bars except for the arrow.
int emblem_struts(int zone, int site) {
    static const int BEAMS[6] = {4, 14, 10, 4, 3, 8};
    int e = (3 * zone + 5 * site) % 6;
    return BEAMS[e] + (e == 4 ? 0 : 3);
}

// Whether model_add_strut is the real writer (one part per call) in this build.
bool struts_write_parts() {
    ModelPart scratch[2];
    ModelPart *out = g_part_out;
    int count = g_part_count, cap = g_part_cap;
    g_part_out = scratch;
    g_part_count = 0;
    g_part_cap = 2;
    model_add_strut(0xFFFFFF, 0.0f, 0.0f, 2.0f, 0.0f, 0.2f);
    bool real = g_part_count == 1;
    g_part_out = out;
    g_part_count = count;
    g_part_cap = cap;
    return real;
}

struct StoreDraws {
    float w, d, h, r;
};

class Stores : public ::testing::Test {
protected:
    StoreDraws draws[32];
    void SetUp() override {
        library_reset(RNG_LIBRARY_SEED);
        Replay r{RNG_LIBRARY_SEED};
        for (StoreDraws &s : draws) {
            s.w = r.span(12.0f, 3.0f);
            s.d = r.span(9.0f, 2.0f);
            s.h = r.span(4.4f, 1.0f);
            s.r = r.span(2.0f, 0.7f);
        }
        end_state = r.s;
        store_models_build();
    }
    uint32_t end_state = 0;
};

const ModelPart *part_where(const Model &m, uint32_t colour, float sx) {
    for (int i = 0; i < m.part_count; i++)
        if (m.parts[i].colour == colour && m.parts[i].size[0] == sx) return &m.parts[i];
    return nullptr;
}

}  // namespace

TEST_F(Stores, FourDrawsPerStore) {
    EXPECT_EQ(g_model_variant_count[STORE], 32);
    EXPECT_EQ(g_rng, end_state);
    EXPECT_EQ(draws_between(RNG_LIBRARY_SEED, g_rng), 128);
}

TEST_F(Stores, PartCountsAndTheCap) {
    bool real = struts_write_parts();
    for (int v = 0; v < 32; v++) {
        int zone = v / 4, site = v % 4;
        int want = frame_parts(zone, site) + (real ? emblem_struts(zone, site) : 0);
        EXPECT_EQ(model_of(STORE, v).part_count, want < 48 ? want : 48) << v;
    }
    // The ring emblem on a gabled store with a chimney needs one part more
    // than a model holds; on a gabled store without one it just fits.
    EXPECT_EQ(frame_parts(1, 2) + emblem_struts(1, 2), 49);
    EXPECT_EQ(frame_parts(5, 2) + emblem_struts(5, 2), 49);
    EXPECT_EQ(frame_parts(3, 2) + emblem_struts(3, 2), 48);
    int over = 0;
    for (int v = 0; v < 32; v++) over += frame_parts(v / 4, v % 4) + emblem_struts(v / 4, v % 4) > 48;
    EXPECT_EQ(over, 2);
    if (real) {
        // Stores 6 and 22 lose their last bar; store 14 keeps all three.
        const int cases[3][2] = {{6, 2}, {22, 2}, {14, 3}};
        for (const auto &c : cases) {
            int zone = c[0] / 4;
            uint32_t light = colour_lerp(ACCENTS[zone], 0xFAF6EC, 0.55f);
            int bars = 0;
            const Model &m = model_of(STORE, c[0]);
            for (int i = 0; i < m.part_count; i++) bars += m.parts[i].colour == light && m.parts[i].size[1] == 0.12f;
            EXPECT_EQ(bars, c[1]) << c[0];
        }
    }
}

TEST_F(Stores, BodiesFollowTheDraws) {
    const uint32_t BEACH[4] = {0xF0C8D2, 0xBEE6F6, 0xFAECB4, 0xF0C8D2};
    for (int v = 0; v < 28; v++) {
        const Model &m = model_of(STORE, v);
        const StoreDraws &s = draws[v];
        EXPECT_EQ(m.parts[0].size[0], s.w) << v;
        EXPECT_EQ(m.parts[0].size[1], s.h) << v;
        EXPECT_EQ(m.parts[0].size[2], s.d) << v;
        if (v / 4 == 2) {
            EXPECT_EQ(m.parts[0].colour, BEACH[v % 4]) << v;
        }
    }
}

TEST_F(Stores, HutTakesTheDepthDrawButNotItsValue) {
    for (int v = 28; v < 32; v++) {
        const Model &m = model_of(STORE, v);
        const StoreDraws &s = draws[v];
        const ModelPart *body = part_where(m, 0xCCA468, s.w);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->size[2], s.w);
        const ModelPart *pole = part_where(m, 0x787A80, 0.35f);
        ASSERT_NE(pole, nullptr) << v;  // always a pole sign
        EXPECT_FLOAT_EQ(pole->pos[2], s.w / 2.0f + 4.0f);
        EXPECT_FLOAT_EQ(pole->size[1], 2.1f * s.h + 3.0f);
        EXPECT_EQ(parts_coloured(m, 0xFFE6A0), 6);  // six of the twelve lanterns
    }
}

TEST_F(Stores, RoofSignsStandOnTheRidgeOrTowardTheFront) {
    // Even site variants in zones 0..6 have roof signs on two posts.
    const int flat_zones[] = {0, 2, 4}, gable_zones[] = {1, 3, 5, 6};
    for (int zone : flat_zones) {
        int v = zone * 4;
        const ModelPart *post = part_where(model_of(STORE, v), 0x5A5C62, 0.2f);
        ASSERT_NE(post, nullptr);
        EXPECT_FLOAT_EQ(post->pos[2], 0.3f * draws[v].d);
        EXPECT_FLOAT_EQ(post->pos[0], -0.7f * draws[v].r);
        EXPECT_FLOAT_EQ(post->pos[1], draws[v].h + 0.6f + (draws[v].r + 0.9f) / 2.0f - 0.2f);
    }
    for (int zone : gable_zones) {
        int v = zone * 4 + 2;
        const ModelPart *post = part_where(model_of(STORE, v), 0x5A5C62, 0.2f);
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(post->pos[2], 0.0f);
        float roof = draws[v].h + tanf(zone == 1 || zone == 5 ? 0.62f : 0.48f) * (draws[v].w / 2.0f + 0.5f);
        EXPECT_NEAR(post->pos[1], roof + (draws[v].r + 0.9f) / 2.0f - 0.2f, 1e-4f);
    }
}

TEST_F(Stores, EmblemShapesPerZone) {
    // Frame boards are 3.4 r wide, the others 2.4 r square; zone 0 gets the
    // frame, octagon, arrow and diamond, and every zone four different shapes.
    for (int zone = 0; zone < 8; zone++) {
        bool seen[6] = {};
        for (int site = 0; site < 4; site++) {
            int e = (3 * zone + 5 * site) % 6;
            EXPECT_FALSE(seen[e]);
            seen[e] = true;
            int v = zone * 4 + site;
            float r = draws[v].r;
            const ModelPart *board = part_where(model_of(STORE, v), 0x222228, e == 0 ? 3.4f * r : 2.4f * r);
            ASSERT_NE(board, nullptr) << v;
            EXPECT_EQ(board->size[1], e == 0 ? 2.2f * r : 2.4f * r);
            bool turned = site % 2 == 1 || zone == 7;
            EXPECT_NEAR(board->rot[2], turned ? 1.0f : 0.0f, 1e-6f) << v;  // pole boards face +x
        }
    }
}

TEST_F(Stores, TurnedSignStrokesRunAlongZ) {
    if (!struts_write_parts()) GTEST_SKIP() << "strut writer not linked in this build";
    // Store 1 (zone 0, site 1): octagon on a pole board facing +x.
    const Model &m = model_of(STORE, 1);
    float board_x = draws[1].w / 2.0f + 2.5f;
    int strokes = 0;
    for (int i = 0; i < m.part_count; i++) {
        const ModelPart &p = m.parts[i];
        if (!(p.flags & PART_GLOW) || p.size[1] != 0.16f) continue;
        EXPECT_NEAR(p.pos[0], board_x, 1e-4f);
        strokes++;
    }
    EXPECT_EQ(strokes, 8);
}
