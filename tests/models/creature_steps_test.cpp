// The library steps built here, run in their library order from one start
// state: variant counts, and two runs identical part for part.
#include "models/library.h"
#include "models/parking_garage.h"
#include "models/vehicle.h"
#include "library_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace libtest;

namespace {

// The order matters: the steps share g_rng and g_paint_family, so a step starts from whatever the
// ones before it left there. Swapping two steps that draw would change the models of both.
void steps_in_order() {
    farm_animal_models_build();
    animal_models_build();
    prize_models_build();
    bird_models_build();
    store_models_build();
    parking_garage_models_build();
    treasure_chest_model_build();
    ramp_models_build();
    bridge_models_build();
}

// What one run leaves behind, copied out because the next run builds over the same globals. The
// copied models still point into g_part_pool, not into the parts vector here.
struct Snapshot {
    std::vector<ModelPart> parts;
    std::vector<Model> models;
    uint32_t rng;
    uint32_t family;
};

Snapshot run_from(uint32_t start) {
    library_reset(start);
    // Set by hand, since the start value passed to library_reset covers the generator and both
    // runs must also begin with the same paint family.
    g_paint_family = 0;
    steps_in_order();
    Snapshot s;
    s.parts.assign(g_part_pool, g_part_pool + g_parts_used);
    for (int k = 0; k < MODEL_KIND_COUNT; k++)
        for (int v = 0; v < g_model_variant_count[k]; v++) s.models.push_back(g_model_variants[k][v]);
    s.rng = g_rng;
    s.family = g_paint_family;
    return s;
}

}  // namespace

TEST(CreatureSteps, VariantCounts) {
    uint32_t saved = g_paint_family;
    library_reset(RNG_LIBRARY_SEED);
    steps_in_order();
    // Put back before the checks, so the paint family left by these steps does not reach other
    // tests.
    g_paint_family = saved;
    for (int k = KIND_COW; k <= KIND_ELEPHANT; k++) EXPECT_EQ(g_model_variant_count[k], 32) << k;
    const int counts[][2] = {{KIND_ACACIA_TREE, 32}, {PRIZE, 256}, {BIRD, 24}, {STORE, 32},
                             {KIND_PARKING_GARAGE, 6}, {TREASURE_CHEST, 1}, {KIND_RAMP, 8}, {BRIDGE, 2}};
    for (const auto &c : counts) EXPECT_EQ(g_model_variant_count[c[0]], c[1]) << c[0];
    // Slot arrays keep their full size whatever a kind registers.
    EXPECT_EQ(model_variant_limit(PRIZE), 256);
    EXPECT_EQ(model_variant_limit(TREASURE_CHEST), 32);
}

TEST(CreatureSteps, TwoRunsAreIdentical) {
    uint32_t saved = g_paint_family;
    Snapshot a = run_from(RNG_LIBRARY_SEED);
    Snapshot b = run_from(RNG_LIBRARY_SEED);
    g_paint_family = saved;
    ASSERT_EQ(a.parts.size(), b.parts.size());
    // Compares raw bytes, so floats must match bit for bit and not just within a tolerance.
    EXPECT_EQ(memcmp(a.parts.data(), b.parts.data(), a.parts.size() * sizeof(ModelPart)), 0);
    ASSERT_EQ(a.models.size(), b.models.size());
    for (size_t i = 0; i < a.models.size(); i++) {
        EXPECT_EQ(a.models[i].part_count, b.models[i].part_count);
        // Compared as an offset into the pool: the index of a model's first part must be the same
        // in both runs.
        EXPECT_EQ(a.models[i].parts - g_part_pool, b.models[i].parts - g_part_pool);
        EXPECT_EQ(a.models[i].radius, b.models[i].radius);
        EXPECT_EQ(a.models[i].height, b.models[i].height);
        EXPECT_EQ(a.models[i].roof_top, b.models[i].roof_top);
    }
    EXPECT_EQ(a.rng, b.rng);
    EXPECT_EQ(a.family, b.family);
    // Shows that the steps did draw; otherwise two equal end states would prove little.
    EXPECT_NE(a.rng, RNG_LIBRARY_SEED);
}

TEST(CreatureSteps, AnotherStartChangesOnlyDrawnModels) {
    uint32_t saved = g_paint_family;
    Snapshot a = run_from(RNG_LIBRARY_SEED);
    Snapshot b = run_from(0x1u);
    g_paint_family = saved;
    EXPECT_NE(a.rng, b.rng);
    // The size test comes first so that memcmp never reads past the shorter vector.
    bool same = a.parts.size() == b.parts.size() &&
                memcmp(a.parts.data(), b.parts.data(), a.parts.size() * sizeof(ModelPart)) == 0;
    EXPECT_FALSE(same);
    // Floor counts come from a fixed table, so another start state must leave them alone.
    for (int v = 0; v < 6; v++) EXPECT_EQ(g_garage_floors[v], GARAGE_FLOOR_COUNTS[v]);
}

// In the whole library the animal builder starts from the state every step
// before it leaves: its 352 models then hold 4,670 parts, and the full
// sequence brings two stores past the 48-part cap and one exactly to it.
TEST(CreatureSteps, InTheWholeLibrary) {
    uint32_t saved = g_paint_family;
    library_reset(0u);
    model_library_build();
    g_paint_family = saved;
    const int kinds[11] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 65};
    int parts = 0, models = 0;
    for (int k : kinds) {
        parts += kind_parts(k);
        models += g_model_variant_count[k];
    }
    EXPECT_EQ(models, 352);
    EXPECT_EQ(parts, 4670);
    EXPECT_EQ(kind_parts(KIND_ACACIA_TREE), 173);
    for (int v = 0; v < 32; v++) {
        // part_count stops at 48, so a store that ran past the cap and one that just reached it
        // look the same here. The comparison also fails if another store is full.
        bool full = v == 6 || v == 14 || v == 22;
        EXPECT_EQ(model_of(STORE, v).part_count == 48, full) << v;
    }
    int all = 0;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) all += g_model_variant_count[k];
    EXPECT_EQ(all, 1527);
    for (int v = 0; v < 6; v++) EXPECT_EQ(g_garage_floors[v], GARAGE_FLOOR_COUNTS[v]);
}
