// Store sites: candidates, the validity test, the cache and the query order.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

#include "world/biome.h"
#include "world/chunk_test_env.h"
#include "world/hash.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/store_scan.h"
#include "world/store_sites.h"

class StoreSitesTest : public ChunkWorldTest {};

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

// Whether a site stands at its design distance from some road line near it:
// 25.2 from a wide north-south line, 21.4 from any other.
static bool beside_a_road(const StoreSite &s) {
    const int32_t n = (int32_t)floorf(s.x / ROAD_NS_SPACING + 0.5f);
    const int32_t m = (int32_t)floorf(s.z / ROAD_EW_SPACING + 0.5f);
    for (int32_t L = n - 1; L <= n + 1; L++)
        if (fabsf(centre_line_distance(0, L, s.x, s.z) - (road_ns_is_wide(L) ? 25.2f : 21.4f)) < 0.1f) return true;
    for (int32_t L = m - 1; L <= m + 1; L++)
        if (fabsf(centre_line_distance(1, L, s.x, s.z) - 21.4f) < 0.1f) return true;
    return false;
}

// The player changes a world row on the World page and leaves it: the world
// restarts, and every store the world step then lists near the car stands
// beside a road of the new world, judged afresh.
TEST_F(StoreSitesTest, ARowChangeOnTheWorldPageMovesTheStoresWithTheRoads) {
    struct Case {
        const char *name;
        int cursor;   // World page row
        int setting;
    };
    const Case cases[] = {
        {"Hills", 1, SETTING_HILLS}, {"Road Curves", 2, SETTING_ROAD_CURVES}, {"Area Size", 8, SETTING_AREA_SIZE}};
    const float saved_pos[3] = {g_car_pos[0], g_car_pos[1], g_car_pos[2]};
    const int32_t saved_page = g_page, saved_return = g_return_page;
    for (const Case &c : cases) {
        // Each case from a fresh world; the fixture's own set-up made the first.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        g_rings = 2;
        g_new_world = 0;
        g_car_pos[0] = road_ns_x(2, 5200.0f);
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = 5200.0f;
        g_store_scan_timer = 0.0f;
        store_scan_step(0.016f);
        ASSERT_GT(g_near_store_count, 0) << c.name;

        g_page = PAGE_WORLD;
        g_return_page = PAGE_PAUSE;
        g_world_cursor = 0;
        for (int i = 0; i < c.cursor; i++) ui_key_action(KEY_DOWN);
        ui_key_action(KEY_RIGHT);
        ASSERT_EQ(g_settings[c.setting], 3) << c.name;
        ui_key_action(KEY_ESCAPE);
        ASSERT_EQ(g_page, PAGE_PAUSE) << c.name;

        // The first world step after the restart lists the new stores.
        store_scan_step(0.016f);
        StoreSite sites[STORE_LIST_MAX];
        const int n = store_sites_near(sites, STORE_LIST_MAX, g_car_pos[0], g_car_pos[2], 4200.0f);
        ASSERT_GT(n, 4) << c.name;
        int astray = 0;
        for (int i = 0; i < n; i++) {
            astray += beside_a_road(sites[i]) ? 0 : 1;
            // The cached answer is the judgement the new world gives.
            bool fresh = false;
            for (int32_t t = 0; t < 2 && !fresh; t++)
                for (int32_t L = -8; L <= 8 && !fresh; L++)
                    for (int32_t k = -8; k <= 8 && !fresh; k++)
                        if ((store_candidate_key_raw(L, k, t) | 1u) == sites[i].id) {
                            StoreSite f = store_candidate_judge(L, k, t);
                            EXPECT_EQ(memcmp(&f, &sites[i], sizeof f), 0) << c.name << " site " << i;
                            fresh = true;
                        }
            EXPECT_TRUE(fresh) << c.name << " site " << i;
        }
        int near_astray = 0;
        for (int i = 0; i < g_near_store_count; i++) {
            near_astray += beside_a_road(g_near_stores[i]) ? 0 : 1;
            // The HUD's stores are stores of the new world.
            bool listed = false;
            for (int j = 0; j < n && !listed; j++) listed = memcmp(&sites[j], &g_near_stores[i], sizeof(StoreSite)) == 0;
            EXPECT_TRUE(listed) << c.name << " nearest " << i;
        }
        printf("after %s: %d of %d stores within 4200 away from every road, %d of the %d nearest\n", c.name, astray,
               n, near_astray, g_near_store_count);
        EXPECT_EQ(astray, 0) << c.name;
        EXPECT_EQ(near_astray, 0) << c.name;
    }
    memcpy(g_car_pos, saved_pos, sizeof saved_pos);
    g_page = saved_page;
    g_return_page = saved_return;
}

// The cache still answers for the same seed and rows: a candidate judged
// invalid is not judged again, and a query repeated after a row goes back
// to what it was finds the same sites.
TEST_F(StoreSitesTest, TheCacheHoldsWhileTheWorldStaysTheSame) {
    StoreSite first[200], again[200];
    const int n = store_sites_near(first, 200, 0.0f, 0.0f, 3000.0f);
    ASSERT_GT(n, 2);
    // Plant a judgement no fresh look would make: it is served while the
    // world stays the same.
    int planted = -1;
    for (int i = 0; i < STORE_SITE_CACHE_SIZE && planted < 0; i++)
        if (g_site_cache[i].id == first[0].id) planted = i;
    ASSERT_GE(planted, 0);
    g_site_cache[planted].x += 1.0f;
    EXPECT_EQ(store_sites_near(again, 200, 0.0f, 0.0f, 3000.0f), n);
    EXPECT_EQ(again[0].x, first[0].x + 1.0f);
    // A changed row empties the cache; going back judges afresh.
    set_row(SETTING_HILLS, 4);
    store_sites_near(again, 200, 0.0f, 0.0f, 3000.0f);
    set_row(SETTING_HILLS, 2);
    EXPECT_EQ(store_sites_near(again, 200, 0.0f, 0.0f, 3000.0f), n);
    for (int i = 0; i < n; i++) EXPECT_EQ(memcmp(&again[i], &first[i], sizeof(StoreSite)), 0) << i;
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
