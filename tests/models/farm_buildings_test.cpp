/*
 * Checks the models that the library builders leave in g_model_variants for houses, hay bales,
 * barns, silos, water towers, windmills and farm fences. A test first brings the library to a
 * known build step, then inspects the finished models or calls a builder itself and measures how
 * far g_rng moved. Builders draw from that one shared state, so builders called by hand must run
 * in build order for each model to get its usual draws.
 */
#include "models/colours.h"
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_builders.h"
#include "models/vehicle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The reference points into the live library, so a later reset or rebuild changes what it shows.
const Model &model(int kind, int v) { return g_model_variants[kind][v]; }

}  // namespace

TEST(House, DrawsWindowsChimneyAndGarage) {
    long draws[32];
    variant_draws(13, 32, house_model_build, draws);
    for (int v = 0; v < 32; v++) {
        const Model &m = model(KIND_HOUSE, v);
        const ModelPart *body = nullptr, *garage = nullptr;
        int windows = 0;
        bool chimney = false, two_storeys = false;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Slot 9 paints both the main block and the garage; only the block is centred on x =
            // 0, which tells them apart.
            if (p.paint_slot == 9) (p.pos[0] == 0.0f ? body : garage) = &p;
            if (p.flags == (PART_DETAIL | PART_NIGHT_WINDOW)) {
                windows++;
                // A window centred at exactly 4.3 can only be on the upper floor, so one such
                // window marks the house as two-storeyed.
                two_storeys = two_storeys || p.pos[1] == 4.3f;
            }
            chimney = chimney || ((p.flags & PART_DETAIL) && p.size[0] == 0.7f && p.size[2] == 0.7f);
        }
        ASSERT_NE(body, nullptr);
        if (two_storeys) {
            EXPECT_TRUE(windows == 4 || windows == 8) << "variant " << v;
        } else {
            EXPECT_TRUE(windows == 2 || windows == 4) << "variant " << v;
        }
        // Windows split evenly over storeys and then over the two sides: 4 windows on two storeys
        // give 4 / 2 / 2 = 1 per side. Only single windows have the fixed offset checked below, so
        // the loop does not run for 2 per side.
        int per_side = (two_storeys ? windows / 2 : windows) / 2;
        for (int i = 0; i < m.part_count && per_side == 1; i++) {
            if (m.parts[i].flags == (PART_DETAIL | PART_NIGHT_WINDOW)) {
                EXPECT_FLOAT_EQ(fabsf(m.parts[i].pos[0]), 0.42f * body->size[0]);
            }
        }
        if (garage) {
            // The garage touches the side wall, so the centres lie half of both widths apart: a
            // body 10 wide and a garage 4 wide give 7. Either side is allowed.
            EXPECT_FLOAT_EQ(fabsf(garage->pos[0]), (body->size[0] + garage->size[0]) / 2.0f);
        }
        EXPECT_EQ(draws[v], 16 + (chimney ? 4 : 0) + (garage ? 2 : 0)) << "variant " << v;
    }
}

TEST(HayBale, TwoFixedOnePartBales) {
    library_build_steps(14);
    ASSERT_EQ(g_model_variant_count[KIND_HAY_BALE], 2);
    EXPECT_EQ(model(KIND_HAY_BALE, 0).part_count, 1);
    EXPECT_EQ(model(KIND_HAY_BALE, 1).part_count, 1);
    EXPECT_NEAR(model(KIND_HAY_BALE, 0).parts[0].rot[3], -1.0f, 1e-6f);  // lying on its side
}

TEST(Barn, VariantParityAloneDecidesTheRoof) {
    library_build_steps(27);
    for (int v = 0; v < 32; v++) {
        const Model &m = model(KIND_BARN, v);
        int roofs = 0;
        for (int i = 0; i < m.part_count; i++) roofs += m.parts[i].paint_slot == 18;
        EXPECT_EQ(roofs, v % 2 == 1 ? 2 : 1) << "variant " << v;
    }
}

TEST(Silo, SilosAndBinGroupsTakeTheirDraws) {
    library_build_steps(26);
    // The barns go first because their draws decide the random state in which silo 0 starts.
    for (int v = 0; v < 32; v++) barn_model_build(v);
    long draws[32];
    for (int v = 0; v < 32; v++) {
        uint32_t before = g_rng;
        silo_model_build(v);
        draws[v] = draws_between(before, g_rng);
    }
    const int bins[6] = {2, 1, 3, 2, 1, 3};
    for (int v = 0; v < 32; v++) {
        const Model &m = model(KIND_SILO, v);
        // Every fifth variant is a group of bins, with 5 parts and 2 draws per bin. Variant 14
        // reads bins[2] = 3, so it has 15 parts and takes 6 draws.
        if (v % 5 == 4) {
            int n = bins[v / 5];
            EXPECT_EQ(m.part_count, 5 * n) << "variant " << v;
            EXPECT_EQ(draws[v], 2 * n) << "variant " << v;
        } else {
            EXPECT_EQ(m.part_count, 7) << "variant " << v;
            EXPECT_EQ(draws[v], v % 5 == 1 ? 2 : 3) << "variant " << v;
        }
    }
}

TEST(WaterTower, BandsComeFromTheCurrentPaintFamily) {
    library_build_steps(26);
    // Read before the barns, silos and towers are built; the last check shows that none of them
    // picks a new family.
    uint32_t family = g_paint_family;
    for (int v = 0; v < 32; v++) barn_model_build(v);
    for (int v = 0; v < 32; v++) silo_model_build(v);
    for (int v = 0; v < 32; v++) {
        uint32_t before = g_rng;
        water_tower_model_build(v);
        EXPECT_EQ(draws_between(before, g_rng), 2) << "variant " << v;
        const Model &m = model(KIND_WATER_TOWER, v);
        const int parts[3] = {7, 3, 3};
        EXPECT_EQ(m.part_count, parts[v % 3]);
        for (int i = 0; i < m.part_count; i++) {
            if (!(m.parts[i].flags & PART_DETAIL)) continue;
            bool in_family = false;
            for (int c = 0; c < 5; c++) in_family = in_family || m.parts[i].colour == PAINT_FAMILIES[family][c];
            EXPECT_TRUE(in_family) << "variant " << v;
        }
    }
    EXPECT_EQ(g_paint_family, family);
}

TEST(WaterTower, LegsLeanInwards) {
    library_build_steps(27);
    const Model &m = model(KIND_WATER_TOWER, 0);
    int legs = 0;
    for (int i = 0; i < m.part_count; i++) {
        const ModelPart &p = m.parts[i];
        if (p.colour != 0x96969C) continue;
        legs++;
        // The z part of a leg's up axis is close to −rot[5], so rot[5] with the same sign as
        // pos[2] tips the top towards the centre.
        EXPECT_GT(p.rot[5] * p.pos[2], 0.0f);   // pitch −0.08 on the −z side
        EXPECT_GT(p.rot[3] * p.pos[0], 0.0f);   // roll +0.08 on the −x side
        EXPECT_NEAR(fabsf(p.rot[5]), sinf(0.08f), 1e-6f);
    }
    EXPECT_EQ(legs, 4);
}

TEST(Windmill, FanBladesByVariantAndNoSpin) {
    library_build_steps(27);
    for (int v = 0; v < 32; v++) {
        const Model &m = model(KIND_WINDMILL, v);
        for (int i = 0; i < m.part_count; i++) EXPECT_FALSE(m.parts[i].flags & PART_SPIN);
        if (v % 3 != 0) {
            EXPECT_EQ(m.part_count, v % 3 == 1 ? 7 : 5) << "variant " << v;
            continue;
        }
        // The count cycles through 12, 14, 16 and 18: variant 3 has 2 * 3 + 12 = 18 blades and 23
        // parts in all.
        int blades = 2 * (v % 4) + 12;
        EXPECT_EQ(m.part_count, 4 + blades + 1) << "variant " << v;
        int up = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // The exact rot[0] of 1 keeps out a blade turned half way round, which would have −1
            // there.
            if (p.size[0] == 0.25f && p.size[1] == 1.4f && p.pos[0] == 0.0f && p.rot[0] == 1.0f) up++;
        }
        EXPECT_EQ(up, 1) << "blade 0 straight up, variant " << v;
    }
}

TEST(FarmFence, LaterVariantsRepeatTheFirstFormsWithoutDraws) {
    library_build_steps(27);
    for (int v = 0; v < 8; v++) {
        uint32_t before = g_rng;
        farm_fence_model_build(v);
        // Variants 5, 6 and 7 map to forms 0, 1 and 2, which take no draws, so their repeats can
        // match bit for bit.
        int form = v < 5 ? v : v - 5;
        EXPECT_EQ(draws_between(before, g_rng), form >= 3 ? 1 : 0) << "variant " << v;
    }
    const int parts[5] = {7, 8, 8, 2, 1};
    for (int v = 0; v < 8; v++) EXPECT_EQ(model(KIND_FARM_FENCE, v).part_count, parts[v < 5 ? v : v - 5]);
    for (int v = 5; v < 8; v++) {
        const Model &a = model(KIND_FARM_FENCE, v - 5), &b = model(KIND_FARM_FENCE, v);
        ASSERT_EQ(a.part_count, b.part_count);
        for (int i = 0; i < a.part_count; i++) EXPECT_TRUE(parts_equal(a.parts[i], b.parts[i]));
    }
}
