// The lane census over the real model library: nothing that stops a car
// stands in a lane of any road or street, on several seeds.
#include <map>
#include <string>

#include "models/kind_names.h"
#include "world/lane_census.h"
#include "world/living_fixture.h"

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
