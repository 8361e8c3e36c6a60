// Whatever ran before it (a partial rebuild, a stand-in kind, a part of a
// test's own in a slot), a test finds the library that start-up builds: the
// same parts, variants and chest copy as a build from the start state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "models/library_support.h"
#include "models/model.h"
#include "render/chest_marker.h"

namespace {

bool models_equal(const Model &a, const Model &b) {
    return a.parts == b.parts && a.part_count == b.part_count && a.panel_count == b.panel_count &&
           memcmp(&a.radius, &b.radius, sizeof a.radius) == 0 && memcmp(&a.height, &b.height, sizeof a.height) == 0 &&
           memcmp(&a.roof_top, &b.roof_top, sizeof a.roof_top) == 0 &&
           memcmp(a.roof_half, b.roof_half, sizeof a.roof_half) == 0 &&
           memcmp(a.roof_centre, b.roof_centre, sizeof a.roof_centre) == 0 &&
           memcmp(a.panels, b.panels, sizeof a.panels) == 0;
}

TEST(LibraryGuard, EveryTestFindsTheLibraryStartUpBuilds) {
    ASSERT_NE(g_part_pool, nullptr);
    const int32_t used = g_parts_used;
    EXPECT_EQ(used, 16066);
    const std::vector<ModelPart> parts(g_part_pool, g_part_pool + used);
    std::vector<std::vector<Model>> variants(MODEL_KIND_COUNT);
    std::vector<uint16_t> counts(g_model_variant_count, g_model_variant_count + MODEL_KIND_COUNT);
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        ASSERT_NE(g_model_variants[k], nullptr) << k;
        variants[k].assign(g_model_variants[k], g_model_variants[k] + model_variant_limit(k));
    }
    const Model chest = g_chest_model;

    library_rebuild();
    chest_model_copy();
    ASSERT_EQ(g_parts_used, used);
    for (int i = 0; i < used; i++) ASSERT_TRUE(parts_equal(parts[(size_t)i], g_part_pool[i])) << "part " << i;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        EXPECT_EQ(counts[(size_t)k], g_model_variant_count[k]) << "kind " << k;
        for (int v = 0; v < model_variant_limit(k); v++)
            EXPECT_TRUE(models_equal(variants[(size_t)k][(size_t)v], g_model_variants[k][v])) << k << "," << v;
    }
    EXPECT_TRUE(models_equal(chest, g_chest_model)) << "the chest's copy is the chest kind's first variant";
    EXPECT_NE(chest.parts, nullptr);
}

}  // namespace
