/*
 * Checks what model_finish derives from a list of parts: its bounds, roof, main part, panels and
 * use of the pool. A test calls model_begin to aim the part writer at the free end of the pool,
 * adds boxes, then calls model_finish to register the result under a kind and read it back through
 * last(). The writer state is global (g_part_out, g_part_count, g_part_cap, g_parts_used), so the
 * order begin, add, finish matters, and the fixture resets the library around each test. Capacity
 * limits are probed by filling a model, a kind or the pool to its edge.
 */
#include "models/model.h"
#include "render/mesh.h"
#include "models/library_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Registers models into a cleared library, and clears it again afterwards so
// no other test sees these models.
class ModelFinishTest : public ::testing::Test {
protected:
    int32_t saved_used = 0;

    void SetUp() override {
        meshes_build();
        library_reset();
        model_variants_alloc();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // missing pool.
        ASSERT_NE(g_part_pool, nullptr);
        saved_used = g_parts_used;
    }
    void TearDown() override { library_reset(); }
    // Needs at least one registered model of the kind, because the index is the count minus one.
    const Model &last(int kind) { return g_model_variants[kind][g_model_variant_count[kind] - 1]; }
};

void box(float sx, float sy, float sz, float x, float y, float z) { part_add(g_mesh_box, 0x808080, sx, sy, sz, x, y, z); }

}  // namespace

TEST_F(ModelFinishTest, EmptyModel) {
    model_begin();
    model_finish(KIND_ROCK);
    const Model &m = last(KIND_ROCK);
    EXPECT_EQ(m.part_count, 0);
    EXPECT_FLOAT_EQ(m.radius, 0.0f);
    EXPECT_FLOAT_EQ(m.height, 0.0f);
    // A roof_top of -1 means the model has no roof, which keeps it apart from a roof at height 0.
    EXPECT_FLOAT_EQ(m.roof_top, -1.0f);
    EXPECT_EQ(g_parts_used, saved_used);
}

TEST_F(ModelFinishTest, FortyNinthPartSpills) {
    model_begin();
    // A model holds at most 48 parts. Further adds return the shared g_part_spill, so callers can
    // still write through the pointer, but the count stays at 48.
    for (int i = 0; i < 48; i++) EXPECT_NE(part_add(g_mesh_box, 1, 1, 1, 1, 0, 0, 0), &g_part_spill);
    EXPECT_EQ(part_add(g_mesh_box, 1, 1, 1, 1, 0, 0, 0), &g_part_spill);
    EXPECT_EQ(part_add_rotated(g_mesh_box, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1), &g_part_spill);
    EXPECT_EQ(g_part_count, 48);
    model_finish(KIND_ROCK);
    EXPECT_EQ(last(KIND_ROCK).part_count, 48);
    EXPECT_EQ(g_parts_used, saved_used + 48);
}

TEST_F(ModelFinishTest, WheelsAtFortySixWriteTwo) {
    model_begin();
    // 46 boxes leave two free slots, so just the first two wheels land, both at x = -0.8, one at
    // each end. The centre height equals the radius 0.33, which puts the wheel's lowest point at y
    // = 0, and the diameter is 2 × 0.33 = 0.66.
    for (int i = 0; i < 46; i++) box(1, 1, 1, 0, 0, 0);
    part_add_wheels(0.8f, 1.4f, 0.33f);
    ASSERT_EQ(g_part_count, 48);
    EXPECT_FLOAT_EQ(g_part_out[46].pos[0], -0.8f);
    EXPECT_FLOAT_EQ(g_part_out[46].pos[2], -1.4f);
    EXPECT_FLOAT_EQ(g_part_out[47].pos[0], -0.8f);
    EXPECT_FLOAT_EQ(g_part_out[47].pos[2], 1.4f);
    EXPECT_FLOAT_EQ(g_part_out[47].pos[1], 0.33f);
    EXPECT_EQ(g_part_out[47].mesh, g_mesh_prism12);
    EXPECT_FLOAT_EQ(g_part_out[47].size[0], 0.66f);
    EXPECT_FLOAT_EQ(g_part_out[47].size[1], 0.18f);
    EXPECT_EQ(g_part_out[47].flags, 0);
}

TEST_F(ModelFinishTest, VariantLimits) {
    struct Row {
        int kind;
        int limit;
    };
    const Row rows[] = {{KIND_TREE, 32}, {KIND_BUILDING, 64}, {PRIZE, 256}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(model_variant_limit(r.kind), r.limit);
        int start = g_model_variant_count[r.kind];
        // Fills the kind exactly to its limit, starting from whatever count it already has.
        for (int v = start; v < r.limit; v++) {
            model_begin();
            box(1, 1, 1, 0, 0, 0);
            model_finish(r.kind);
        }
        ASSERT_EQ(g_model_variant_count[r.kind], r.limit);
        // One more is dropped: nothing registered, its pool space reused.
        int32_t used = g_parts_used;
        model_begin();
        ModelPart *dropped_at = g_part_out;
        box(2, 2, 2, 0, 0, 0);
        // Set by hand to show that a dropped model_finish leaves the panel count alone; the next
        // model_begin is what clears it.
        g_model_panel_count = 1;
        model_finish(r.kind);
        EXPECT_EQ(g_model_variant_count[r.kind], r.limit);
        EXPECT_EQ(g_parts_used, used);
        EXPECT_EQ(g_model_panel_count, 1);   // left for the next begin step
        model_begin();
        // The same write address as before proves that the dropped model's parts will be
        // overwritten.
        EXPECT_EQ(g_part_out, dropped_at);
        EXPECT_EQ(g_model_panel_count, 0);
    }
}

TEST_F(ModelFinishTest, RadiusAndHeight) {
    // Non-prize kinds ignore the rotation: max(sx, sz) either way.
    model_begin();
    // Half of max(4, 1) is 2, added to the centre on both axes: x reaches 3 + 2 = 5 and z reaches
    // 0 + 2 = 2. The radius is 0.85 times the length of (5, 2), about 4.58.
    part_add_rotated(g_mesh_box, 1, 4, 1, 1, 3, 0.5f, 0, 1.5707964f, 0, 0);
    model_finish(KIND_ROCK);
    float plain = last(KIND_ROCK).radius;
    EXPECT_FLOAT_EQ(plain, 0.85f * sqrtf(5.0f * 5.0f + 2.0f * 2.0f));
    // A prize uses its rotated extents: the long side now lies along z.
    model_begin();
    // After the quarter turn the half extents are 0.5 in x and 2 in z, so the reach is (3.5, 2)
    // and the radius about 3.43.
    part_add_rotated(g_mesh_box, 1, 4, 1, 1, 3, 0.5f, 0, 1.5707964f, 0, 0);
    model_finish(PRIZE);
    EXPECT_NEAR(last(PRIZE).radius, 0.85f * sqrtf(3.5f * 3.5f + 2.0f * 2.0f), 1e-4f);
    // Height: the highest centre y + half the largest size; never below 0.
    model_begin();
    // Centre and size are paired per part: 3 + 2/2 = 4 and 1 + 6/2 = 4. Mixing the first box's
    // centre with the second's size would give 6.
    box(1, 2, 1, 0, 3, 0);
    box(6, 1, 1, 0, 1, 0);
    model_finish(KIND_ROCK);
    EXPECT_FLOAT_EQ(last(KIND_ROCK).height, 4.0f);
    model_begin();
    // The box tops out at -5 + 0.5 = -4.5, so the height is clamped to 0.
    box(1, 1, 1, 0, -5, 0);
    model_finish(KIND_ROCK);
    EXPECT_FLOAT_EQ(last(KIND_ROCK).height, 0.0f);
}

TEST_F(ModelFinishTest, Roof) {
    struct Row {
        float sx, sz;
        float roof_top;
    };
    // Both footprint sides must reach about 5; 4.98 on either one is refused. The top is the
    // centre 4 plus half the thickness 1, giving 4.5.
    const Row rows[] = {{5.0f, 5.0f, 4.5f}, {4.98f, 5.0f, -1.0f}, {5.0f, 4.98f, -1.0f}, {9.0f, 6.0f, 4.5f}};
    for (const Row &r : rows) {
        model_begin();
        box(r.sx, 1, r.sz, 1, 4, 2);
        model_finish(KIND_BUILDING);
        const Model &m = last(KIND_BUILDING);
        EXPECT_FLOAT_EQ(m.roof_top, r.roof_top) << r.sx << " " << r.sz;
        if (r.roof_top > 0) {
            EXPECT_FLOAT_EQ(m.roof_half[0], r.sx / 2);
            EXPECT_FLOAT_EQ(m.roof_centre[0], 1.0f);
            EXPECT_FLOAT_EQ(m.roof_centre[1], 2.0f);
        }
    }
    // A lower later roof does not replace a higher one; an equal one neither.
    model_begin();
    // The tops are 8.5, 2.5 and 8.5. The first box stays the roof, so the half extent is 6/2 = 3
    // and not 5 or 3.5.
    box(6, 1, 6, 0, 8, 0);
    box(10, 1, 10, 3, 2, 0);
    box(7, 1, 7, 5, 8, 0);
    model_finish(KIND_BUILDING);
    const Model &m = last(KIND_BUILDING);
    EXPECT_FLOAT_EQ(m.roof_top, 8.5f);
    EXPECT_FLOAT_EQ(m.roof_half[0], 3.0f);
    // A quarter turn swaps the footprint's half extents.
    model_begin();
    // The 8 by 5 footprint becomes 5 by 8, giving halves 2.5 and 4. The float angle is not exactly
    // a quarter turn, hence the tolerance.
    part_add_rotated(g_mesh_box, 1, 8, 1, 5, 0, 1, 0, 1.5707964f, 0, 0);
    model_finish(KIND_BUILDING);
    EXPECT_NEAR(last(KIND_BUILDING).roof_half[0], 2.5f, 1e-5f);
    EXPECT_NEAR(last(KIND_BUILDING).roof_half[1], 4.0f, 1e-5f);
}

TEST_F(ModelFinishTest, MainPart) {
    // The largest is swapped to the front.
    model_begin();
    box(1, 1, 1, 0, 0, 0);
    box(3, 3, 3, 1, 0, 0);
    box(2, 2, 2, 2, 0, 0);
    model_finish(KIND_ROCK);
    const Model &a = last(KIND_ROCK);
    EXPECT_FLOAT_EQ(a.parts[0].size[0], 3.0f);
    EXPECT_FLOAT_EQ(a.parts[1].size[0], 1.0f);
    // Equal volumes: the earlier one wins.
    model_begin();
    box(1, 1, 1, 0, 0, 0);
    box(2, 2, 2, 1, 0, 0);
    box(2, 2, 2, 2, 0, 0);
    model_finish(KIND_ROCK);
    EXPECT_FLOAT_EQ(last(KIND_ROCK).parts[0].pos[0], 1.0f);
    // PART_NOT_MAIN is never chosen.
    model_begin();
    box(1, 1, 1, 0, 0, 0);
    // The flag has to be set before model_finish, which picks the main part. This box has volume
    // 729 against 1 and still loses.
    part_add(g_mesh_box, 1, 9, 9, 9, 1, 0, 0)->flags |= PART_NOT_MAIN;
    model_finish(KIND_ROCK);
    EXPECT_FLOAT_EQ(last(KIND_ROCK).parts[0].size[0], 1.0f);
    // Every part NOT_MAIN: the written order stays.
    model_begin();
    part_add(g_mesh_box, 1, 1, 1, 1, 0, 0, 0)->flags |= PART_NOT_MAIN;
    part_add(g_mesh_box, 1, 5, 5, 5, 1, 0, 0)->flags |= PART_NOT_MAIN;
    model_finish(KIND_ROCK);
    EXPECT_FLOAT_EQ(last(KIND_ROCK).parts[0].size[0], 1.0f);
}

TEST_F(ModelFinishTest, Panels) {
    model_begin();
    box(1, 1, 1, 0, 0, 0);
    model_panel_add(1, 2, 3, 0.5f, 0.25f, 0.7f);
    model_panel_add(4, 5, 6, 1.5f, 1.25f, 1.7f);
    model_panel_add(7, 8, 9, 1, 1, 1);   // a third is dropped
    model_finish(KIND_BILLBOARD);
    const Model &m = last(KIND_BILLBOARD);
    // A model keeps two panels. After a successful registration the pending count is back at zero,
    // unlike after a dropped one.
    EXPECT_EQ(m.panel_count, 2);
    EXPECT_FLOAT_EQ(m.panels[1].centre[2], 6.0f);
    EXPECT_FLOAT_EQ(m.panels[0].yaw, 0.7f);
    EXPECT_EQ(g_model_panel_count, 0);
}

TEST_F(ModelFinishTest, NoPoolSpillsEverything) {
    ModelPart *pool = g_part_pool;
    g_part_pool = nullptr;
    model_begin();
    EXPECT_EQ(g_part_cap, 0);
    EXPECT_EQ(part_add(g_mesh_box, 1, 1, 1, 1, 0, 0, 0), &g_part_spill);
    EXPECT_EQ(g_part_count, 0);
    // The checks above are non-fatal, so this line is reached even when one fails and the pool
    // pointer is put back before TearDown.
    g_part_pool = pool;
}

TEST_F(ModelFinishTest, NearTheEndOfThePool) {
    // With ten parts left in the pool the capacity drops from 48 to 10, so two of the twelve boxes
    // spill. Finishing then uses up the pool and the next model gets capacity 0.
    g_parts_used = PART_POOL_SIZE - 10;
    model_begin();
    EXPECT_EQ(g_part_cap, 10);
    for (int i = 0; i < 12; i++) box(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(g_part_count, 10);
    model_finish(KIND_ROCK);
    EXPECT_EQ(g_parts_used, PART_POOL_SIZE);
    model_begin();
    EXPECT_EQ(g_part_cap, 0);
}
