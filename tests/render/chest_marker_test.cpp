/*
 * Checks the chest's two sets of parts: the glowing marker, built in place, and the chest model,
 * copied from the variant table. The marker test notes the shared part-writer globals first and
 * expects them unchanged after the build. The copy test runs chest_model_copy with the variant
 * count at zero and then at one, and puts back the globals it replaced.
 */
#include "render/chest_marker.h"

#include <gtest/gtest.h>

#include <cstring>

#include "render/mesh.h"

namespace {

TEST(ChestMarker, FourGlowingPartsAtTheOrigin) {
    ModelPart *out = g_part_out;
    int32_t count = g_part_count, cap = g_part_cap;
    chest_marker_build();
    EXPECT_EQ(g_chest_marker_lit, 1);
    EXPECT_EQ(g_part_out, out) << "the writer state is given back";
    EXPECT_EQ(g_part_count, count);
    EXPECT_EQ(g_part_cap, cap);

    const float sizes[4][3] = {{3.2f, 0.5f, 0.5f}, {0.5f, 3.2f, 0.5f}, {0.5f, 0.5f, 3.2f}, {1.3f, 1.3f, 1.3f}};
    const uint32_t colours[4] = {0xFFD646, 0xFFD646, 0xFFD646, 0xFFF6C8};
    // The cosine and sine of 0.785 radians, just short of 45 degrees, which is why the two differ
    // slightly. The turn is about the z axis and applies to the three bars; the ball keeps the
    // identity.
    const float tilt[9] = {0.707388f, 0.706825f, 0, -0.706825f, 0.707388f, 0, 0, 0, 1};
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < CHEST_MARKER_PARTS; i++) {
        const ModelPart &p = g_chest_marker_parts[i];
        EXPECT_EQ(p.mesh, i < 3 ? g_mesh_box : g_mesh_ball) << i;
        EXPECT_EQ(p.flags, PART_GLOW) << i;
        EXPECT_EQ(p.paint_slot, 0) << i;
        EXPECT_EQ(p.colour, colours[i]) << i;
        EXPECT_EQ(p.colour2, colours[i]) << i;
        for (int k = 0; k < 3; k++) {
            EXPECT_FLOAT_EQ(p.size[k], sizes[i][k]) << i;
            EXPECT_FLOAT_EQ(p.pos[k], 0.0f) << i;
        }
        for (int k = 0; k < 9; k++) EXPECT_FLOAT_EQ(p.rot[k], i < 3 ? tilt[k] : identity[k]) << i << "," << k;
    }
}

TEST(ChestModel, CopyIsEmptyWhileTheKindHasNoVariant) {
    // The copy is put back afterwards: left pointing at the part on this
    // stack, it made a later test that draws the chest crash.
    const Model kept = g_chest_model;
    uint16_t count = g_model_variant_count[TREASURE_CHEST];
    g_model_variant_count[TREASURE_CHEST] = 0;
    // The 0x5A fill makes the pointer and the count nonzero, so the null and the 0 below must come
    // from the copy.
    memset(&g_chest_model, 0x5A, sizeof g_chest_model);
    chest_model_copy();
    EXPECT_EQ(g_chest_model.parts, nullptr);
    EXPECT_EQ(g_chest_model.part_count, 0);

    model_variants_alloc();
    ModelPart part = {};
    part.colour = 0x123456;
    Model first = {};
    first.parts = &part;
    first.part_count = 1;
    first.radius = 2.5f;
    // This slot will point at the local part too, so it is restored along with the count.
    Model saved = g_model_variants[TREASURE_CHEST][0];
    g_model_variants[TREASURE_CHEST][0] = first;
    g_model_variant_count[TREASURE_CHEST] = 1;
    chest_model_copy();
    EXPECT_EQ(g_chest_model.parts, &part);
    EXPECT_EQ(g_chest_model.part_count, 1);
    EXPECT_FLOAT_EQ(g_chest_model.radius, 2.5f);
    g_model_variants[TREASURE_CHEST][0] = saved;
    g_model_variant_count[TREASURE_CHEST] = count;
    g_chest_model = kept;
}

}  // namespace
