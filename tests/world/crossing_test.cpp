#include <cmath>

#include "world/biome.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/signal.h"
#include "world/game_time.h"
#include "world/world_update.h"
#include "world_test_env.h"

class CrossingTest : public WorldTest {};

TEST_F(CrossingTest, KeysArePinnedAndNeverZero) {
    EXPECT_EQ(crossing_key(0, 0), 0x432F139Fu);   // worked out by hand for seed 777
    for (int32_t i = -20; i <= 20; i++)
        for (int32_t j = -20; j <= 20; j++) EXPECT_EQ(crossing_key(i, j) & 1u, 1u);
}

TEST_F(CrossingTest, PointIsOnBothLines) {
    for (int32_t i = -3; i <= 3; i++) {
        for (int32_t j = -3; j <= 3; j++) {
            float x, z;
            road_crossing(i, j, &x, &z);
            // Two rounds put the point on the north-south line and within a
            // few units of the east-west one.
            EXPECT_EQ(x, road_ns_x(i, z));
            EXPECT_NEAR(z, road_ew_z(j, x), 8.0f);
            float z1 = road_ew_z(j, 1536.0f * (float)i);
            float x1 = road_ns_x(i, z1);
            float z2 = road_ew_z(j, x1);
            EXPECT_EQ(z, z2);
            EXPECT_EQ(x, road_ns_x(i, z2));
        }
    }
}

TEST_F(CrossingTest, EvictedEntriesAreRecomputedIdentically) {
    // Two crossings whose keys share a slot.
    int32_t a = 0, b = -1;
    uint32_t slot = crossing_key(0, 0) & 63u;
    for (int32_t j = 1; j < 5000 && b < 0; j++)
        if ((crossing_key(0, j) & 63u) == slot) b = j;
    ASSERT_GE(b, 0);
    float ax, az, bx, bz;
    int32_t la = road_crossing(0, a, &ax, &az);
    int32_t lb = road_crossing(0, b, &bx, &bz);
    EXPECT_EQ(g_crossing_cache.key[slot], crossing_key(0, b));
    for (int k = 0; k < 3; k++) {
        float x, z;
        EXPECT_EQ(road_crossing(0, a, &x, &z), la);
        EXPECT_EQ(x, ax);
        EXPECT_EQ(z, az);
        EXPECT_EQ(road_crossing(0, b, &x, &z), lb);
        EXPECT_EQ(x, bx);
        EXPECT_EQ(z, bz);
    }
}

TEST_F(CrossingTest, LightsOnlyAtCityCrossingsWithoutOverpass) {
    set_start_anywhere(0);   // crossing (0, 0) lies in the origin town
    set_row(SETTING_BRIDGES, 0);
    float x, z;
    EXPECT_EQ(road_crossing(0, 0, &x, &z), 1);
    // Every crossing: lights exactly where City dominates above 0.55.
    for (int32_t i = -8; i <= 8; i++) {
        for (int32_t j = -8; j <= 8; j++) {
            int32_t lights = road_crossing(i, j, &x, &z);
            BiomeSample s;
            biome_sample(&s, x, z);
            EXPECT_EQ(lights, (s.dominant == BIOME_CITY && s.weight[BIOME_CITY] > 0.55f) ? 1 : 0);
        }
    }
    // With a bridge at every crossing the City crossing loses its lights.
    set_row(SETTING_BRIDGES, 4);
    ASSERT_TRUE(overpass_bridge_at(0, 0));
    EXPECT_EQ(road_crossing(0, 0, &x, &z), 0);
}

TEST_F(CrossingTest, CacheFollowsTheSeedAndRowsWithoutAnExplicitClear) {
    set_start_anywhere(0);
    set_row(SETTING_BRIDGES, 0);
    float x0, z0;
    EXPECT_EQ(road_crossing(0, 0, &x0, &z0), 1);
    // Change rows behind the cache's back: the answer is still fresh.
    g_settings[SETTING_BRIDGES] = 4;
    float x, z;
    EXPECT_EQ(road_crossing(0, 0, &x, &z), 0);
    g_settings[SETTING_ROAD_CURVES] = 4;
    road_crossing(0, 0, &x, &z);
    float z1 = road_ew_z(0, 0.0f);
    float x1 = road_ns_x(0, z1);
    float z2 = road_ew_z(0, x1);
    EXPECT_EQ(z, z2);
    EXPECT_EQ(x, road_ns_x(0, z2));
    g_settings[SETTING_SEED] = 31337;
    road_crossing(3, 2, &x, &z);
    crossing_cache_clear();
    float fx, fz;
    road_crossing(3, 2, &fx, &fz);
    EXPECT_EQ(x, fx);
    EXPECT_EQ(z, fz);
}

// A bridge crossing at Bridges level 4 and its crossing point.
static bool find_bridge(int32_t *u, int32_t *j, float *xc, float *zc) {
    for (int32_t a = -3; a <= 3; a++) {
        for (int32_t b = -3; b <= 3; b++) {
            if (!overpass_bridge_at(a, b)) continue;
            if (overpass_rise(b, xc, zc, road_ns_x(a, road_ew_z(b, 1536.0f * (float)a))) <= 0.0f) continue;
            *u = a;
            *j = b;
            return true;
        }
    }
    return false;
}

TEST_F(CrossingTest, DeckEdge) {
    set_row(SETTING_BRIDGES, 4);
    int32_t u, j;
    float xc, zc;
    ASSERT_TRUE(find_bridge(&u, &j, &xc, &zc));
    float x = xc + 10.0f;
    float c = road_ew_z(j, x);
    EXPECT_GT(overpass_deck_height(x, c), 8.0f);
    EXPECT_GT(overpass_deck_height(x, c + 5.9f), 8.0f);
    EXPECT_GT(overpass_deck_height(x, c - 5.85f), 8.0f);
    EXPECT_EQ(overpass_deck_height(x, c + 6.0f), NO_SURFACE);
    EXPECT_EQ(overpass_deck_height(x, c - 6.0f), NO_SURFACE);
    // Where the rise is below 0.3 there is no deck.
    EXPECT_EQ(overpass_deck_height(xc + 140.0f, road_ew_z(j, xc + 140.0f)), NO_SURFACE);
    // The deck height is rise plus the road bed at the centre line.
    BiomeSample s;
    biome_sample(&s, x, c);
    EXPECT_EQ(overpass_deck_height(x, c + 3.0f), overpass_rise(j, nullptr, nullptr, x) + road_bed_height(&s, x, c));
    set_row(SETTING_BRIDGES, 0);
    EXPECT_EQ(overpass_deck_height(x, c), NO_SURFACE);
}

TEST_F(CrossingTest, Embankment) {
    set_row(SETTING_BRIDGES, 4);
    int32_t u, j;
    float xc, zc;
    ASSERT_TRUE(find_bridge(&u, &j, &xc, &zc));
    // Full height a little way from the north-south road, beside the deck.
    float x = xc + 40.0f;
    float c = road_ew_z(j, x);
    float r = overpass_rise(j, nullptr, nullptr, x);
    EXPECT_NEAR(overpass_embankment(x, c), r, 1e-4f);
    EXPECT_NEAR(overpass_embankment(x, c + 5.0f), r, 1e-4f);
    EXPECT_GT(overpass_embankment(x, c + 15.0f), 0.0f);
    EXPECT_LT(overpass_embankment(x, c + 15.0f), r);
    EXPECT_EQ(overpass_embankment(x, c + 26.5f), 0.0f);
    EXPECT_EQ(overpass_embankment(x, c - 30.0f), 0.0f);
    // Over the north-south road itself the ground stays down.
    float half = road_ns_is_wide(u) ? 8.2f : 4.4f;
    for (float off : {0.0f, half, half + 5.0f}) {
        float z = c;
        float xr = road_ns_x(u, z) + off;
        EXPECT_EQ(overpass_embankment(xr, road_ew_z(j, xr)), 0.0f) << off;
    }
    for (float a = -40.0f; a <= 40.0f; a += 4.0f) EXPECT_GE(overpass_embankment(xc + a, zc), 0.0f);
    set_row(SETTING_BRIDGES, 0);
    EXPECT_EQ(overpass_embankment(x, c), 0.0f);
}

TEST_F(CrossingTest, SignalPhaseCycle) {
    const float saved = g_signal_time;
    g_signal_time = 0.0f;
    // Worked out by hand from the hash rule.
    EXPECT_NEAR(signal_phase(0, 0), 1.08f, 1e-5f);
    EXPECT_NEAR(signal_phase(3, -2), 7.78f, 1e-5f);
    EXPECT_NEAR(signal_phase(-1, -1), 3.36f, 1e-5f);
    // The phase does not depend on the seed.
    set_seed(1);
    EXPECT_NEAR(signal_phase(3, -2), 7.78f, 1e-5f);
    // It runs with the clock and wraps every 24 seconds.
    g_signal_time = 10.0f;
    EXPECT_NEAR(signal_phase(3, -2), 17.78f, 1e-4f);
    g_signal_time = 20.0f;
    EXPECT_NEAR(signal_phase(3, -2), 3.78f, 1e-4f);
    g_signal_time = 24.0f * 1000.0f + 5.0f;
    EXPECT_NEAR(signal_phase(3, -2), 12.78f, 1e-2f);
    for (float t = 0.0f; t < 100.0f; t += 0.7f) {
        g_signal_time = t;
        float p = signal_phase(5, 9);
        EXPECT_GE(p, 0.0f);
        EXPECT_LT(p, 24.0f);
    }
    g_signal_time = saved;

    struct Case {
        float phase;
        int32_t light;
    };
    const Case cases[] = {{0.0f, SIGNAL_GREEN}, {8.99f, SIGNAL_GREEN}, {9.0f, SIGNAL_AMBER}, {11.99f, SIGNAL_AMBER},
                          {12.0f, SIGNAL_RED},  {23.99f, SIGNAL_RED}};
    for (const Case &c : cases) EXPECT_EQ(signal_light(c.phase), c.light) << c.phase;
    // The east-west road runs half a cycle on: green one way is red the other.
    for (float p = 0.0f; p < 9.0f; p += 0.5f) EXPECT_EQ(signal_light(fmodf(p + 12.0f, 24.0f)), SIGNAL_RED);
}
