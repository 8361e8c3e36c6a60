// The lane census over the real model library: nothing that stops a car
// stands in a lane of any road or street, on several seeds.
#include <map>
#include <string>

#include "models/kind_names.h"
#include "world/lane_census.h"
#include "world/living_fixture.h"
#include "world/place_rng.h"

namespace {

std::string census_text(const std::vector<LaneCensusHit> &hits) {
    std::map<int, int> by_kind;
    for (const LaneCensusHit &h : hits) by_kind[h.kind]++;
    std::string out;
    char line[160];
    for (auto &[k, n] : by_kind) {
        snprintf(line, sizeof line, "%s%d x %d", out.empty() ? "" : ", ", n, k);
        out += line;
    }
    for (const LaneCensusHit &h : hits) {
        snprintf(line, sizeof line, "\n  kind %d at (%.1f, %.1f) %.2f from a centre line, chunk %d %d #%d", h.kind,
                 h.x, h.z, h.distance, h.cx, h.cz, h.index);
        out += line;
    }
    return out;
}

}  // namespace

class LaneCensusTest : public LivingTest {
protected:
    void seed_set(int32_t s) {
        g_settings[SETTING_SEED] = s;
        world_caches_clear();
    }
};

TEST_F(LaneCensusTest, NothingSolidInTheLanesOnFourSeeds) {
    for (int32_t seed : {777, 31337, 90210, 5}) {
        seed_set(seed);
        const std::vector<LaneCensusHit> hits = lane_census(0.0f, 0.0f, 3000.0f);
        EXPECT_EQ(hits.size(), 0u) << "seed " << seed << ": " << census_text(hits);
    }
}

TEST_F(LaneCensusTest, NothingSolidInTheLanesAroundTheBoatOverpass) {
    const std::vector<LaneCensusHit> hits = lane_census(4600.0f, -3000.0f, 1000.0f);
    EXPECT_EQ(hits.size(), 0u) << census_text(hits);
}

namespace {

struct KeptObject {
    int kind, variant;
    float x, z, heading, scale;
    int present;   // 0: kept off a road
};

struct KeptChunk {
    const char *what;
    int32_t cx, cz;
    uint32_t rng_after;   // the placement state once the chunk is done
    int count;
    KeptObject objects[10];
};

// Seed 777 chunks with pieces in the lanes of another road, and their
// objects as they were before those pieces were kept off: the farmstead on
// road 1 (its barn, two hay bales, a pen fence and a dog), the overpass of
// east-west road -3 (the boat across road 3 below) and a town crossing (the
// car parked across a street).
const KeptChunk KEPT[] = {
    {"farmstead", 23, -32, 0xd90deef5u, 9,
     {
      {KIND_BARN, 19, 1475.3918f, -2036.1476f, 2.5661f, 1.0000f, 0},
      {KIND_SILO, 30, 1484.1210f, -2026.5378f, 2.5661f, 1.0000f, 1},
      {KIND_HAY_BALE, 1, 1472.9243f, -2045.6733f, 5.4160f, 1.0000f, 0},
      {KIND_HAY_BALE, 0, 1478.7227f, -2045.5811f, 0.7470f, 1.0000f, 0},
      {KIND_FARM_FENCE, 0, 1472.6481f, -2018.3783f, 0.9953f, 1.0000f, 0},
      {KIND_DOG, 27, 1483.4091f, -2047.7173f, 2.9926f, 1.0180f, 0},
      {KIND_TREE, 31, 1513.8423f, -2022.8135f, 4.5171f, 1.2951f, 1},
      {KIND_FENCE, 0, 1482.1335f, -1998.1798f, -0.1691f, 1.0000f, 1},
      {KIND_HAY_BALE, 0, 1513.4144f, -2017.0690f, 4.2611f, 1.0000f, 1}}},
    {"overpass", 71, -49, 0xa7a94e36u, 2,
     {
      {KIND_BOAT, 1, 4560.5645f, -3133.6584f, 4.5532f, 1.0000f, 0},
      {KIND_BOAT, 0, 4570.1890f, -3092.3711f, -0.2013f, 1.0000f, 1}}},
    {"town crossing", -11, 12, 0xf6a7c88eu, 10,
     {
      {KIND_STREET_LAMP, 0, -701.2377f, 812.6924f, 0.0000f, 1.0000f, 1},
      {KIND_TREE, 25, -685.9247f, 801.0665f, 5.7005f, 0.9064f, 1},
      {KIND_STREET_LAMP, 0, -664.7563f, 775.5157f, 1.5708f, 1.0000f, 1},
      {KIND_BUILDING, 37, -698.5246f, 784.0828f, 0.0000f, 1.0000f, 1},
      {KIND_BILLBOARD, 2, -644.0225f, 808.2006f, -1.5708f, 1.0000f, 1},
      {KIND_STREET_LAMP, 0, -665.0591f, 826.6120f, 1.5708f, 1.0000f, 1},
      {PARKED_CAR, 0, -660.7455f, 813.8257f, 1.5708f, 1.0000f, 0},
      {KIND_TREE, 12, -694.9948f, 811.7528f, 0.0000f, 1.0984f, 1},
      {KIND_PLANTER, 1, -666.7905f, 770.4719f, 1.5708f, 1.0000f, 1},
      {PARKED_CAR, 1, -642.0261f, 813.6605f, 1.5708f, 1.0000f, 1}}},
};

}  // namespace

// A piece kept off the roads takes every draw, index and room it took, so
// the rest of its chunk stands where it stood, with the same ids, and the
// placement state ends where it ended.
TEST_F(LaneCensusTest, PiecesKeptOffTheRoadsChangeNothingElse) {
    static Chunk c;
    for (const KeptChunk &k : KEPT) {
        SCOPED_TRACE(k.what);
        chunk_generate(&c, k.cx, k.cz);
        EXPECT_EQ(g_place_rng, k.rng_after);
        ASSERT_EQ(c.object_count, k.count);
        for (int i = 0; i < k.count; i++) {
            const WorldObject &o = c.objects[i];
            const KeptObject &w = k.objects[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(o.kind, w.kind);
            EXPECT_EQ(o.variant, w.variant);
            EXPECT_NEAR(o.x, w.x, 1e-3f);
            EXPECT_NEAR(o.z, w.z, 1e-3f);
            EXPECT_NEAR(o.heading, w.heading, 1e-3f);
            EXPECT_NEAR(o.scale, w.scale, 1e-3f);
            EXPECT_EQ(o.id, chunk_object_id(k.cx, k.cz, i));
            EXPECT_EQ(o.present, w.present);
        }
    }
}
