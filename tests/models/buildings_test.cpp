/*
 * Checks the parts and panels the library gives to 64 building variants. Each test first runs the
 * library steps through build_buildings, then reads the shared variant table through building. The
 * index decides the form: 0 to 31 are towers, 32 to 47 hold glass towers and garden blocks, 48 to
 * 63 hold shops and row houses, and the index modulo 4 picks the form inside a range.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Model &building(int v) { return g_model_variants[KIND_BUILDING][v]; }

void build_buildings() { library_build_steps(12); }

}  // namespace

TEST(Building, EveryTowerEndsWithItsDoor) {
    build_buildings();
    for (int v = 0; v < 32; v++) {
        const Model &m = building(v);
        // A model at the cap may have lost its last parts, so the final slot would no longer have
        // to be the door.
        ASSERT_LT(m.part_count, MAX_PARTS_PER_MODEL);
        const ModelPart &door = m.parts[m.part_count - 1];
        EXPECT_EQ(door.colour, 0x3C3228u) << "variant " << v;
        EXPECT_EQ(door.paint_slot, 19) << "variant " << v;
        EXPECT_FLOAT_EQ(door.size[0], 3.0f);
        EXPECT_FLOAT_EQ(door.size[1], 2.6f);
    }
}

TEST(Building, ShortTowersCarryNoSpireOrPad) {
    build_buildings();
    // Short towers are the indices divisible by 4: 0, 4, 8 up to 28.
    for (int v = 0; v < 32; v += 4) {
        const Model &m = building(v);
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            EXPECT_NE(p.colour, 0x3C3E42u) << "pad on short tower " << v;
            // Only the stair hut is slot 18 on a short tower, and it is a detail.
            if (p.paint_slot == 18) {
                EXPECT_TRUE(p.flags & PART_DETAIL) << "variant " << v;
            }
            // One box tier in a body paint slot that is not lightened.
            if (p.paint_slot == 9) ADD_FAILURE() << "tall-tower paint on short tower " << v;
        }
    }
}

TEST(Building, OnlyTowersHavePanelsFacingFrontOrSide) {
    build_buildings();
    // Counted so that the test cannot pass on a library with no panels at all.
    int billboards = 0, signs = 0;
    for (int v = 0; v < 64; v++) {
        const Model &m = building(v);
        if (v >= 32) {
            EXPECT_EQ(m.panel_count, 0) << "variant " << v;
            continue;
        }
        EXPECT_LE(m.panel_count, 2);
        for (int i = 0; i < m.panel_count; i++) {
            float yaw = m.panels[i].yaw;
            if (yaw == 0.0f) {
                billboards++;
            } else {
                // A sign may hang on either side wall, so a quarter turn of either sign is
                // accepted.
                EXPECT_NEAR(fabsf(yaw), 1.5707963f, 1e-6f) << "variant " << v;
                signs++;
                // The side sign sits just outside a side wall.
                EXPECT_EQ(m.panels[i].centre[2], 0.0f);
            }
        }
    }
    EXPECT_GT(billboards, 0);
    EXPECT_GT(signs, 0);
}

TEST(Building, GlassIsNeverTheMainPart) {
    build_buildings();
    for (int v = 0; v < 64; v++) EXPECT_FALSE(building(v).parts[0].flags & PART_NOT_MAIN) << "variant " << v;
}

TEST(Building, LandmarkAndBlockFormsByIndex) {
    build_buildings();
    for (int j = 0; j < 16; j++) {
        // Variant 32 + j: j = 4 is variant 36, a glass tower, and j = 7 is variant 39, a garden
        // block.
        const Model &m = building(32 + j);
        if (j % 4 == 0) {
            EXPECT_EQ(m.part_count, 18) << "glass tower " << j;
        }
        if (j % 4 == 3) {
            EXPECT_EQ(m.part_count, 12) << "garden block " << j;
        }
        // Only the garden block's canopy has a paint slot.
        for (int i = 0; i < m.part_count; i++)
            if (m.parts[i].paint_slot != 0) {
                EXPECT_EQ(j % 4, 3);
                EXPECT_EQ(m.parts[i].paint_slot, 3);
            }
    }
    for (int j = 0; j < 16; j++) {
        const Model &m = building(48 + j);
        if (j % 4 == 2) {
            EXPECT_EQ(m.part_count, 13) << "shop " << j;
        }
    }
}

TEST(Building, RowHousesStepThroughTheBlockColoursByTwos) {
    build_buildings();
    // j runs 3, 7, 11, 15, which are variants 51, 55, 59 and 63.
    for (int j = 3; j < 16; j += 4) {
        const Model &m = building(48 + j);
        int houses = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // House bodies are told apart from the other parts by having no flags, no paint slot
            // and a height of at least 7.
            if (p.flags != 0 || p.paint_slot != 0 || p.size[1] < 7.0f) continue;
            bool expected = false;
            // For j = 3 the indices are 3, 5 and 1; since j is odd, the step of two keeps to the
            // odd colours. The order of the houses is not checked.
            for (int k = 0; k < 3; k++) expected = expected || p.colour == BLOCK_WALL_COLOURS[(j + 2 * k) % 6];
            EXPECT_TRUE(expected) << "block " << j;
            houses++;
        }
        EXPECT_GE(houses, 2);
        EXPECT_LE(houses, 3);
        // Eight parts a house: 16 for two houses, 24 for three.
        EXPECT_EQ(m.part_count, 8 * houses);
    }
}
