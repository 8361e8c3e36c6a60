// The populated world over the real model library, as every test finds it
// (the other world tests put a small stand-in library in its place).
#include <string>
#include <vector>

#include "models/parking_garage.h"
#include "models/ramps.h"
#include "models/vehicle.h"
#include "world/chunk_test_env.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/test_modes.h"

namespace {

std::vector<std::string> g_census;
void census_capture(const char *line) { g_census.push_back(line); }

int census_count(const std::string &line, const std::string &word) {
    size_t p = line.find(" " + word + " ");
    if (p == std::string::npos) return -1;
    return std::stoi(line.substr(p + word.size() + 2));
}

}  // namespace

class FullLibraryWorldTest : public ChunkWorldTest {
protected:
    bool stand_in_library() const override { return false; }
};

// Needs the complete model library: "parts 16066 of 44000" and objects of
// the common kinds around the default start, streamed as the first frames
// of a drive do.
TEST_F(FullLibraryWorldTest, CensusFromTheDefaultStart) {
    g_rings = 12;
    chunks_ensure(1000, road_ns_x(0, 0.0f), 0.0f);
    g_census.clear();
    test_census_head(census_capture);
    test_census_tail(census_capture);
    ASSERT_EQ(g_census.size(), 3u);
    EXPECT_EQ(g_census[0].rfind("parts 16066 of 44000, count: ", 0), 0u) << g_census[0];
    for (const char *word : {"deer", "bear", "dog", "lizard"})
        EXPECT_GT(census_count(g_census[0] + " " + g_census[2], word), 0) << word;
}

// Needs the complete model library: the tables the surface queries read.
TEST_F(FullLibraryWorldTest, GarageFloorsAndRampShapesMatchTheModels) {
    const uint8_t floors[GARAGE_VARIANTS] = {2, 3, 3, 4, 2, 4};
    for (int v = 0; v < GARAGE_VARIANTS; v++) EXPECT_EQ(g_garage_floors[v], floors[v]) << v;
    EXPECT_EQ(g_model_variant_count[KIND_PARKING_GARAGE], GARAGE_VARIANTS);
    EXPECT_EQ(g_model_variant_count[KIND_RAMP], RAMP_VARIANTS);
    EXPECT_EQ(RAMP_SHAPES[2].top, 2.0f);
    EXPECT_EQ(RAMP_SHAPES[3].top, 9.0f);
    EXPECT_EQ(RAMP_SHAPES[6].height, 2.8f);
}

// Needs the complete model library: every kind the population names has
// variants, and the chunk population places each of the common ones over a
// wide area.
TEST_F(FullLibraryWorldTest, EveryPopulatedKindAppears) {
    EXPECT_EQ(g_model_variant_count[KIND_BUILDING], 64);
    EXPECT_EQ(g_model_variant_count[STORE], 32);
    EXPECT_EQ(g_model_variant_count[PRIZE], 256);
    EXPECT_EQ(g_model_variant_count[KIND_TRAFFIC_LIGHT], 2);
    EXPECT_EQ(g_model_variant_count[BRIDGE], 2);
    int counts[MODEL_KIND_COUNT] = {};
    static Chunk c;
    for (int32_t cz = -60; cz < 60; cz++)
        for (int32_t cx = -60; cx < 60; cx++) {
            chunk_generate(&c, cx, cz);
            for (int i = 0; i < c.object_count; i++) counts[c.objects[i].kind]++;
        }
    for (int k : {KIND_PINE_TREE, KIND_TREE, KIND_ROCK, KIND_BUILDING, KIND_HOUSE, KIND_COW, KIND_SHEEP, KIND_DEER,
                  KIND_FARM_FENCE, KIND_BARN, KIND_SILO, PRIZE, STORE, KIND_PARKING_GARAGE, KIND_STREET_LAMP})
        EXPECT_GT(counts[k], 0) << k;
}
