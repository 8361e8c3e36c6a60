/*
 * Checks the two helpers that append parts to the model under construction: building_add_facade,
 * which dresses a block in one of six styles, and model_add_strut, which lays a beam along a
 * stroke in a plane. Both write through the globals g_part_out, g_part_count and g_part_cap, so
 * target must point these at the local buffer before a call. Struts also read their frame from
 * g_strut_yaw and g_strut_origin. Expected values come from repeating the draws on a copy of g_rng
 * or from plain arithmetic.
 */
#include "models/facade.h"
#include "models/library_support.h"
#include "models/model.h"
#include "models/rng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

ModelPart g_target[64];

// Sends new parts to an emptied g_target. The clearing keeps parts of an earlier call from passing
// a check, and cap must not exceed the 64 slots of the buffer.
void target(int cap) {
    memset(g_target, 0, sizeof g_target);
    g_part_out = g_target;
    g_part_count = 0;
    g_part_cap = cap;
}

// Two different colours, so a part shows which of the two arguments it was given.
constexpr uint32_t TRIM = 0x112233;
constexpr uint32_t WINDOW = 0x445566;

}  // namespace

TEST(Facade, DrawsPerStyleWhateverTheBlockSize) {
    // Draws by style index. They must not depend on the size: a block too small for its decoration
    // still has to move the generator on by the same amount, or all later models would change.
    const int draws[6] = {2, 4, 2, 0, 2, 3};
    const float sizes[][3] = {{1.0f, 0.5f, 1.0f}, {10.0f, 2.0f, 12.0f}, {14.0f, 5.0f, 9.0f},
                              {18.0f, 26.0f, 16.0f}, {12.0f, 72.0f, 12.0f}};
    for (int style = 0; style < 6; style++) {
        for (const auto &s : sizes) {
            target(48);
            g_rng = 0x1234567u + (uint32_t)style;
            uint32_t before = g_rng;
            building_add_facade(TRIM, WINDOW, style, s[0], s[1], s[2], 0.0f, 0.0f, 0.0f);
            EXPECT_EQ(draws_between(before, g_rng), draws[style]) << "style " << style << " h " << s[1];
        }
    }
}

TEST(Facade, StyleFiveWritesNothing) {
    target(48);
    g_rng = 77u;
    // Style 5 still takes its three draws, as the table above demands, though it adds no part.
    building_add_facade(TRIM, WINDOW, 5, 12.0f, 30.0f, 12.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_part_count, 0);
}

TEST(Facade, BandsOnALowBlockTakeTheirDrawsButWriteNoParts) {
    target(48);
    g_rng = 99u;
    uint32_t before = g_rng;
    // The floor pitch is at least 2.6, so a block 2 high has room for no band.
    building_add_facade(TRIM, WINDOW, 0, 10.0f, 2.0f, 10.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_part_count, 0);
    EXPECT_EQ(draws_between(before, g_rng), 2);
}

TEST(Facade, BandsSpanTheBlockAndFollowTheFloorPitch) {
    target(48);
    g_rng = 5u;
    // A copy, so working out the expected values does not advance g_rng before the call.
    uint32_t s = g_rng;
    float u1 = rng_unit_of(xorshift32(s));
    float u2 = rng_unit_of(xorshift32(s));
    float pitch = 2.6f + 1.6f * u1;
    // A pitch between 2.6 and 4.2 gives 4 to 7 bands at height 20, so the limit of 8 is not
    // reached here.
    int n = (int)(20.0f / pitch);
    building_add_facade(TRIM, WINDOW, 0, 10.0f, 20.0f, 8.0f, 1.0f, 3.0f, -2.0f);
    ASSERT_EQ(g_part_count, n > 8 ? 8 : n);
    // The second band is checked, because the first has a zero step and would not show the
    // spacing.
    const ModelPart &p = g_target[1];
    // 0.12 wider than the block, so the band stands out 0.06 on each side and is not hidden in the
    // wall.
    EXPECT_FLOAT_EQ(p.size[0], 10.12f);
    EXPECT_FLOAT_EQ(p.size[1], 0.7f + 1.1f * u2);
    EXPECT_FLOAT_EQ(p.size[2], 8.12f);
    EXPECT_FLOAT_EQ(p.pos[0], 1.0f);
    // Base 3, an offset of 2.2, then the height less 3 shared out over the bands: with 5 bands the
    // second is at 5.2 + 3.4 = 8.6.
    EXPECT_FLOAT_EQ(p.pos[1], 3.0f + 2.2f + 17.0f * 1.0f / (float)g_part_count);
    EXPECT_FLOAT_EQ(p.pos[2], -2.0f);
    EXPECT_EQ(p.colour, WINDOW);
    EXPECT_EQ(p.flags, 0x29);
}

TEST(Facade, StripsComeInPairsAcrossBothFaces) {
    target(48);
    g_rng = 31u;
    uint32_t s = g_rng;
    // The remainder 0 to 3 plus 2 gives 2 to 5 pairs.
    int n = (int)(xorshift32(s) % 4u) + 2;
    building_add_facade(TRIM, WINDOW, 1, 10.0f, 30.0f, 14.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(g_part_count, 2 * n);
    for (int j = 0; j < n; j++) {
        EXPECT_FLOAT_EQ(g_target[2 * j].size[2], 14.12f);      // spans the depth: front and back
        EXPECT_FLOAT_EQ(g_target[2 * j + 1].size[0], 10.12f);  // spans the width: both sides
        EXPECT_EQ(g_target[2 * j].flags, 0x29);
    }
}

TEST(Facade, PilastersOnAFiveHighBlock) {
    target(48);
    g_rng = 1234u;
    uint32_t s = g_rng;
    int n = (int)(xorshift32(s) % 4u) + 2;
    building_add_facade(TRIM, WINDOW, 2, 10.0f, 5.0f, 10.0f, 0.0f, 1.0f, 0.0f);
    // One window part comes first, then n pairs of pilasters, so 5 to 11 parts in all.
    ASSERT_EQ(g_part_count, 1 + 2 * n);
    EXPECT_FLOAT_EQ(g_target[0].pos[1], 1.0f + 2.4f);
    EXPECT_EQ(g_target[0].flags, 0x29);
    for (int i = 1; i < g_part_count; i++) {
        const ModelPart &p = g_target[i];
        EXPECT_FLOAT_EQ(p.size[1], 1.5f);
        // The pilasters run from 2 above the base to 1.5 below the top of the block.
        EXPECT_FLOAT_EQ(p.pos[1] - p.size[1] / 2.0f, 1.0f + 2.0f);
        EXPECT_FLOAT_EQ(p.pos[1] + p.size[1] / 2.0f, 1.0f + 3.5f);
        EXPECT_EQ(p.colour, TRIM);
        EXPECT_EQ(p.flags, 0x09);
    }
}

TEST(Facade, GlassWallSlabs) {
    struct Case { float h; int parts; };
    // The counts fit one wall part plus a slab for each full 3.6 of height, at most eight: height
    // 10 gives 1 + 2 = 3, while 40 would hold 11 slabs and stops at 9 parts. The pair 3.59 and 3.6
    // sits on either side of the first step.
    const Case cases[] = {{3.0f, 1}, {3.59f, 1}, {3.6f, 2}, {10.0f, 3}, {40.0f, 9}, {80.0f, 9}};
    for (const Case &c : cases) {
        target(48);
        // No generator state is set, since style 3 takes no draws.
        building_add_facade(TRIM, WINDOW, 3, 10.0f, c.h, 10.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(g_part_count, c.parts) << "h " << c.h;
        EXPECT_FLOAT_EQ(g_target[0].size[0], 10.08f);
        EXPECT_FLOAT_EQ(g_target[0].pos[1], c.h / 2.0f + 0.4f);
        EXPECT_EQ(g_target[0].flags, 0x29);
        if (c.parts > 1) {
            EXPECT_EQ(g_target[1].flags, 0x09);
        }
    }
}

TEST(Facade, GridStopsAtFourRows) {
    target(48);
    g_rng = 8u;
    building_add_facade(TRIM, WINDOW, 4, 12.0f, 200.0f, 12.0f, 0.0f, 0.0f, 0.0f);
    // Four rows of five parts, so index 5 below is the first part of the second row.
    EXPECT_EQ(g_part_count, 20);
    // Odd rows are shifted by half a column.
    EXPECT_FLOAT_EQ(g_target[0].pos[0], 0.9f * 12.0f * (0.25f / 3.0f - 0.5f));
    // The first row starts at -4.5 and this one at -2.7: 1.8 apart, half of the 3.6 column width.
    EXPECT_FLOAT_EQ(g_target[5].pos[0], 0.9f * 12.0f * (0.75f / 3.0f - 0.5f));
    target(48);
    building_add_facade(TRIM, WINDOW, 4, 12.0f, 3.4f, 12.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_part_count, 0);
}

TEST(Facade, FullModelKeepsWhatFitsAndFlagsTheSpill) {
    // Room for half of the 20 parts the same call writes above. The rest go to g_part_spill, whose
    // flags are cleared first so that the value read later must come from this call.
    target(10);
    g_part_spill.flags = 0;
    building_add_facade(TRIM, WINDOW, 4, 12.0f, 200.0f, 12.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_part_count, 10);
    EXPECT_EQ(g_target[9].flags, 0x29);
    EXPECT_EQ(g_part_spill.flags, 0x29);
}

TEST(Strut, HorizontalStrokeIsAnUnrotatedBox) {
    target(48);
    g_strut_yaw = 0.0f;
    g_strut_origin[0] = g_strut_origin[1] = g_strut_origin[2] = 0.0f;
    model_add_strut(0xFF00FF, 0.0f, 0.0f, 2.0f, 0.0f, 0.2f);
    ASSERT_EQ(g_part_count, 1);
    const ModelPart &p = g_target[0];
    // The stroke is 2 long and the beam 0.12 longer; with its centre at 1 it reaches 0.06 past
    // both ends.
    EXPECT_FLOAT_EQ(p.size[0], 2.12f);
    EXPECT_FLOAT_EQ(p.size[1], 0.2f);
    EXPECT_FLOAT_EQ(p.size[2], 0.2f);
    EXPECT_FLOAT_EQ(p.pos[0], 1.0f);
    EXPECT_FLOAT_EQ(p.pos[1], 0.0f);
    EXPECT_FLOAT_EQ(p.pos[2], 0.0f);
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; i++) EXPECT_NEAR(p.rot[i], id[i], 1e-6f);
    EXPECT_EQ(p.colour, 0xFF00FFu);
    EXPECT_EQ(p.colour2, 0xFF00FFu);
    EXPECT_EQ(p.flags, PART_GLOW);
}

TEST(Strut, VerticalStrokeStandsUpright) {
    target(48);
    g_strut_yaw = 0.0f;
    g_strut_origin[0] = g_strut_origin[1] = g_strut_origin[2] = 0.0f;
    model_add_strut(0x00FF00, 0.0f, 0.0f, 0.0f, 2.0f, 0.2f);
    const ModelPart &p = g_target[0];
    EXPECT_FLOAT_EQ(p.size[0], 2.12f);
    EXPECT_FLOAT_EQ(p.pos[1], 1.0f);
    float expect[9];
    part_rotation(expect, 0.0f, 0.0f, -1.5707963f);
    for (int i = 0; i < 9; i++) EXPECT_NEAR(p.rot[i], expect[i], 1e-6f);
    // The beam's own x axis points straight up.
    EXPECT_NEAR(p.rot[0], 0.0f, 1e-6f);
    // Entries 0, 3 and 6 form the first column of the matrix, the direction of the beam's length.
    EXPECT_NEAR(p.rot[3], 1.0f, 1e-6f);
    EXPECT_NEAR(p.rot[6], 0.0f, 1e-6f);
}

TEST(Strut, PlaneIsTurnedAndMovedByTheFrame) {
    target(48);
    g_strut_yaw = 1.5707963f;
    g_strut_origin[0] = 5.0f;
    g_strut_origin[1] = 2.0f;
    g_strut_origin[2] = -3.0f;
    // The stroke's middle is (2, 1) in the plane: 2 along -z and 1 up from the origin (5, 2, -3)
    // gives (5, 3, -5).
    model_add_strut(0x123456, 1.0f, 1.0f, 3.0f, 1.0f, 0.1f);
    const ModelPart &p = g_target[0];
    // The plane's u axis runs along (cos yaw, 0, −sin yaw) = −z here.
    EXPECT_NEAR(p.pos[0], 5.0f, 1e-5f);
    EXPECT_NEAR(p.pos[1], 3.0f, 1e-5f);
    EXPECT_NEAR(p.pos[2], -5.0f, 1e-5f);
    EXPECT_NEAR(p.rot[0], 0.0f, 1e-6f);
    EXPECT_NEAR(p.rot[6], -1.0f, 1e-6f);
    // The frame is global, so it is put back for code that expects an unturned plane at the
    // origin.
    g_strut_yaw = 0.0f;
    g_strut_origin[0] = g_strut_origin[1] = g_strut_origin[2] = 0.0f;
}

TEST(Strut, FullModelGlowsOnTheSpillPart) {
    // With no room at all the strut still needs a part to write its glow flag to, and that is the
    // spill part.
    target(0);
    g_part_spill.flags = 0;
    model_add_strut(0x123456, 0.0f, 0.0f, 1.0f, 1.0f, 0.1f);
    EXPECT_EQ(g_part_count, 0);
    EXPECT_EQ(g_part_spill.flags & PART_GLOW, PART_GLOW);
}
