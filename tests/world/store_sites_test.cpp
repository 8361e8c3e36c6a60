// Store sites: candidates, the validity test, the cache and the query order.
#include <cmath>
#include <cstdio>

#include "world/biome.h"
#include "world/chunk_test_env.h"
#include "world/hash.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/store_sites.h"

class StoreSitesTest : public ChunkWorldTest {};

TEST_F(StoreSitesTest, CandidateHashes) {
    uint32_t s = 777u;
    EXPECT_EQ(store_candidate_key_raw(3, -2, 0),
              hash_mix(lattice_hash(3, -2) * 374761393u + (uint32_t)(-855485691LL * s - 973469210LL)));
    EXPECT_EQ(store_candidate_key_raw(3, -2, 1),
              hash_mix(lattice_hash(3 + 7919, -2) * 374761393u + (uint32_t)(-855485691LL * s - 973469210LL)));
    EXPECT_EQ(store_candidate_value(-4, 9, 1),
              hash_mix(lattice_hash(-4 + 131, 9) * 374761393u + (uint32_t)(533198441LL * s + 901494754LL)));
}

TEST_F(StoreSitesTest, SitesNearTheStartAreValidAndOrdered) {
    StoreSite sites[200];
    int n = store_sites_near(sites, 200, 0.0f, 0.0f, 9000.0f);
    ASSERT_GT(n, 10);
    for (int i = 0; i < n; i++) {
        const StoreSite &s = sites[i];
        EXPECT_EQ(s.valid, 1);
        EXPECT_EQ(s.reserved, 0);
        EXPECT_EQ(s.id & 1u, 1u);
        EXPECT_LT(s.variant, 4);
        EXPECT_EQ(s.zone, biome_zone(s.x, s.z));
        EXPECT_GT(fabsf(s.x) + fabsf(s.z), 220.0f);
        EXPECT_LE(s.x * s.x + s.z * s.z, 9000.0f * 9000.0f);
    }
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) EXPECT_NE(sites[i].id, sites[j].id);
}

// The query order follows the candidate order: line by line, then along
// each line, north-south lines first. Rebuild the expected list from the
// candidates themselves.
TEST_F(StoreSitesTest, QueryOrderIsLineOrder) {
    const float x = 1200.0f, z = -700.0f, radius = 4000.0f;
    StoreSite expect[200];
    int m = 0;
    for (int32_t t = 0; t < 2; t++) {
        float spacing = t == 0 ? 1536.0f : 1024.0f;
        int32_t L0 = (int32_t)floorf((t == 0 ? x : z) / spacing + 0.5f);
        int32_t R = (int32_t)(radius / spacing);
        float c = t == 0 ? z : x;
        for (int32_t L = L0 - R - 1; L <= L0 + R + 1; L++)
            for (int32_t k = (int32_t)floorf((c - radius) / 1300.0f); k <= (int32_t)floorf((c + radius) / 1300.0f); k++) {
                StoreSite s = store_candidate_judge(L, k, t);
                float dx = s.x - x, dz = s.z - z;
                if (s.valid && dx * dx + dz * dz <= radius * radius) expect[m++] = s;
            }
    }
    StoreSite got[200];
    int n = store_sites_near(got, 200, x, z, radius);
    ASSERT_EQ(n, m);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(got[i].id, expect[i].id) << i;
        EXPECT_EQ(got[i].x, expect[i].x);
        EXPECT_EQ(got[i].z, expect[i].z);
        EXPECT_EQ(got[i].facing, expect[i].facing);
        EXPECT_EQ(got[i].zone, expect[i].zone);
        EXPECT_EQ(got[i].variant, expect[i].variant);
    }
    // With max 6 the first six in that order come back, not the nearest.
    StoreSite six[6];
    ASSERT_EQ(store_sites_near(six, 6, x, z, radius), 6);
    for (int i = 0; i < 6; i++) EXPECT_EQ(six[i].id, expect[i].id);
}

TEST_F(StoreSitesTest, RadiusZeroFindsOnlyASiteExactlyThere) {
    StoreSite sites[64];
    int n = store_sites_near(sites, 64, 0.0f, 0.0f, 6000.0f);
    ASSERT_GT(n, 0);
    StoreSite one[4];
    EXPECT_EQ(store_sites_near(one, 4, sites[0].x, sites[0].z, 0.0f), 1);
    EXPECT_EQ(one[0].id, sites[0].id);
    EXPECT_EQ(store_sites_near(one, 4, sites[0].x + 0.5f, sites[0].z, 0.0f), 0);
}

// The cache keeps a judgement once made: a world row that changes the
// terrain at the same seed leaves a cached site as it was judged, even when
// a fresh judgement would now reject it.
TEST_F(StoreSitesTest, CachedJudgementsSurviveARowChange) {
    StoreSite sites[200];
    int n = store_sites_near(sites, 200, 0.0f, 0.0f, 9000.0f);
    int checked = 0;
    for (int i = 0; i < n && checked == 0; i++) {
        set_row(SETTING_HILLS, 4);
        // Which candidate is this? Search the lines near it.
        for (int32_t t = 0; t < 2 && checked == 0; t++) {
            for (int32_t L = -8; L <= 8 && checked == 0; L++) {
                for (int32_t k = -8; k <= 8; k++) {
                    if ((store_candidate_key_raw(L, k, t) | 1u) != sites[i].id) continue;
                    StoreSite fresh = store_candidate_judge(L, k, t);
                    if (fresh.valid) break;
                    StoreSite one[4];
                    int m = store_sites_near(one, 4, sites[i].x, sites[i].z, 0.5f);
                    if (m == 1) {
                        EXPECT_EQ(memcmp(&one[0], &sites[i], sizeof(StoreSite)), 0);
                        checked++;
                    }
                    break;
                }
            }
        }
        set_row(SETTING_HILLS, 2);
    }
    EXPECT_EQ(checked, 1);
}

TEST_F(StoreSitesTest, InvalidCandidatesAreCachedToo) {
    StoreSite sites[200];
    store_sites_near(sites, 200, 0.0f, 0.0f, 9000.0f);
    int invalid = 0, valid = 0;
    for (const StoreSite &c : g_site_cache) {
        if (c.id == 0) continue;
        if (c.valid) {
            valid++;
        } else {
            invalid++;
            EXPECT_EQ(c.zone, 0);
            EXPECT_EQ(c.variant, 0);
        }
    }
    EXPECT_GT(invalid, 0);
    EXPECT_GT(valid, 0);
}

// The true distance from (x, z) to the centre line L of direction t,
// searched along the line.
static float centre_line_distance(int32_t t, int32_t L, float x, float z) {
    float best = 1e9f;
    for (float u = -60.0f; u <= 60.0f; u += 0.05f) {
        float px = t == 0 ? road_ns_x(L, z + u) : x + u;
        float pz = t == 0 ? z + u : road_ew_z(L, x + u);
        best = fminf(best, sqrtf((x - px) * (x - px) + (z - pz) * (z - pz)));
    }
    return best;
}

// Sites on the wide north-south lines stand 25.2 from the centre line, the
// others 21.4: 17 from the edge on every road. Over a large area a wide
// line keeps about as many of its candidates as the other lines do, and
// every valid site stands at its design distance from its own line.
TEST_F(StoreSitesTest, WideLineSitesStandLikeTheOthers) {
    struct Tally {
        int candidates = 0, valid = 0;
    };
    Tally wide, narrow, ew;
    int off_distance = 0;
    auto judge = [&](int32_t L, int32_t k, int32_t t, Tally *tally) {
        StoreSite s = store_candidate_judge(L, k, t);
        tally->candidates += ((store_candidate_value(L, k, t) >> 24) & 7u) != 0;
        if (!s.valid) return;
        tally->valid++;
        const float design = t == 0 && road_ns_is_wide(L) ? 25.2f : 21.4f;
        const float d = centre_line_distance(t, L, s.x, s.z);
        if (fabsf(d - design) > 0.1f) {
            off_distance++;
            printf("site %d/%d of direction %d stands %.2f from its line\n", L, k, t, d);
        }
    };
    for (int32_t L = -12; L <= 12; L++)
        for (int32_t k = -14; k <= 13; k++) judge(L, k, 0, road_ns_is_wide(L) ? &wide : &narrow);
    for (int32_t L = -18; L <= 18; L++)
        for (int32_t k = -14; k <= 13; k++) judge(L, k, 1, &ew);
    printf("store sites: wide north-south %d of %d candidates, other north-south %d of %d, east-west %d of %d\n",
           wide.valid, wide.candidates, narrow.valid, narrow.candidates, ew.valid, ew.candidates);
    ASSERT_GT(wide.candidates, 100);
    ASSERT_GT(narrow.valid, 50);
    // The wide lines keep at least two thirds of the other lines' share.
    const float wide_share = (float)wide.valid / (float)wide.candidates;
    const float narrow_share = (float)narrow.valid / (float)narrow.candidates;
    EXPECT_GT(wide_share, 0.667f * narrow_share) << wide_share << " against " << narrow_share;
    EXPECT_EQ(off_distance, 0);
}

// From the car on a wide highway the world step's scan lists stores beside
// that highway.
TEST_F(StoreSitesTest, TheScanFromAWideHighwayFindsItsStores) {
    StoreSite sites[160];
    const float z = 3000.0f;
    const int n = store_sites_near(sites, 160, road_ns_x(1, z), z, 4200.0f);
    int beside = 0;
    for (int i = 0; i < n; i++) {
        RoadHit hit;
        road_nearest(&hit, ROAD_FLAG_STREETS, sites[i].x, sites[i].z);
        if (hit.type == ROAD_NS && hit.index == 1) {
            beside++;
            EXPECT_NEAR(hit.distance + WIDE_ROAD_EXTRA, 25.2f, 0.5f);
        }
    }
    EXPECT_GT(beside, 0);
}
