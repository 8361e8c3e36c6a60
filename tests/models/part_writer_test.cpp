/*
 * Tests the part writer and its rotation matrix without the library pool, by pointing the global
 * write cursor at a local array. Writes beyond the capacity must go to g_part_spill and leave the
 * count and the stored parts unchanged.
 */
#include "models/model.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
ModelPart g_parts[64];

void target(int cap) {
    memset(g_parts, 0, sizeof g_parts);
    g_part_out = g_parts;
    g_part_count = 0;
    g_part_cap = cap;
}
}  // namespace

TEST(PartWriter, FullTargetSendsToSpill) {
    target(48);
    for (int i = 0; i < 48; i++) part_add(nullptr, 0x112233, 1, 1, 1, 0, 0, 0);
    // The spill part is shared and keeps old flags, so it is cleared before the detail flag is
    // checked.
    g_part_spill.flags = 0;
    ModelPart *p = part_add_detail(nullptr, 0x445566, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(p, &g_part_spill);
    EXPECT_EQ(g_part_count, 48);
    EXPECT_EQ(g_part_spill.flags & PART_DETAIL, PART_DETAIL);
    EXPECT_EQ(g_parts[47].flags, 0);
}

TEST(PartWriter, WheelsStopAtCapacity) {
    target(48);
    for (int i = 0; i < 46; i++) part_add(nullptr, 0, 1, 1, 1, 0, 0, 0);
    part_add_wheels(0.8f, 1.3f, 0.35f);
    ASSERT_EQ(g_part_count, 48);
    EXPECT_FLOAT_EQ(g_parts[46].pos[0], -0.8f);
    EXPECT_FLOAT_EQ(g_parts[46].pos[2], -1.3f);
    EXPECT_FLOAT_EQ(g_parts[47].pos[0], -0.8f);
    EXPECT_FLOAT_EQ(g_parts[47].pos[2], 1.3f);
    EXPECT_EQ(g_parts[46].colour2, 0x1E1E22u);
}

TEST(PartWriter, RotationConvention) {
    float r[9];
    // The matrix is row-major: r[5] is the y component of the turned z axis.
    part_rotation(r, 0.0f, 0.3f, 0.0f);
    EXPECT_GT(r[5], 0.0f);      // positive pitch raises +z
    part_rotation(r, 0.0f, 0.0f, 0.3f);
    EXPECT_LT(r[3], 0.0f);      // positive roll lowers +x
    part_rotation(r, 0.4f, 0.0f, 0.0f);
    EXPECT_GT(r[2], 0.0f);      // positive yaw turns +z toward +x
}
