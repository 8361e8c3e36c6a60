/*
 * Checks where roads and streets run, which one is nearest to a point, and how bridges lift the
 * east-west roads, against repeated formulas and values worked by hand. Nearly everything rests on
 * road_ns_x and road_ew_z: the nearest query measures from those lines, the overpass rise is
 * centred on their crossing, and road_point combines line, bed height and rise. The queries read
 * the shared settings, so a test sets its rows first and queries afterwards. The pinned numbers
 * hold for seed 777.
 */
#include <cmath>
#include <cstring>

#include "world/biome.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world_test_env.h"

class RoadTest : public WorldTest {};

TEST_F(RoadTest, WideLinesAndHalfWidths) {
    struct Case {
        int32_t i;
        bool wide;
    };
    // Every third north-south line is wide, those of the form 3k + 1. Negative lines follow the
    // same rule: -5 = 3 * -2 + 1.
    const Case cases[] = {{-5, true}, {-4, false}, {-3, false}, {-2, true}, {-1, false},
                          {0, false}, {1, true},   {2, false},  {4, true},  {7, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(road_ns_is_wide(c.i), c.wide) << c.i;
        EXPECT_EQ(road_half_width(ROAD_NS, c.i), c.wide ? 8.2f : 4.4f);
        EXPECT_EQ(road_half_width(ROAD_EW, c.i), 4.4f);
        EXPECT_EQ(road_half_width(STREET_NS, c.i), 3.6f);
        EXPECT_EQ(road_half_width(STREET_EW, c.i), 3.6f);
    }
    // These are 1536 / 7 and 1024 / 5, so every seventh north-south street line and every fifth
    // east-west one falls on a nominal road line.
    EXPECT_EQ(STREET_NS_SPACING, 219.42857f);
    EXPECT_EQ(STREET_EW_SPACING, 204.8f);
}

TEST_F(RoadTest, LineFormulas) {
    const int32_t i = -3;
    const float z = 5000.5f;
    // Compared exactly, so the order of the operations is part of the expectation. The leading
    // 1.0f is the curve factor, and the term in i gives each line its own stretch of noise.
    float want = (1.0f * 230.0f * noise1(777 + 51, z / 900.0f + 17.31f * (float)i) + 1536.0f * (float)i) +
                 1.0f * 46.0f * noise1_octave(777 + 52, z / 170.0f + 5.17f * (float)i);
    EXPECT_EQ(road_ns_x(i, z), want);
    const int32_t j = 2;
    const float x = -777.0f;
    float want_z = (1.0f * 160.0f * noise1(777 + 61, x / 820.0f + 11.73f * (float)j) + 1024.0f * (float)j) +
                   1.0f * 34.0f * noise1_octave(777 + 62, x / 150.0f + 3.31f * (float)j);
    EXPECT_EQ(road_ew_z(j, x), want_z);
}

TEST_F(RoadTest, LinesStayWithinTheirCurveAmplitude) {
    const float curves[5] = {0.25f, 0.6f, 1.0f, 1.5f, 2.0f};
    for (int level = 0; level < 5; level++) {
        set_row(SETTING_ROAD_CURVES, level);
        for (int32_t i = -4; i <= 4; i++) {
            for (float t = -9000.0f; t < 9000.0f; t += 97.0f) {
                // 276 is the sum of the two noise amplitudes, 230 + 46, and 194 is 160 + 34. At
                // the highest level, a factor of 2, a north-south line may stray 552.
                EXPECT_LE(fabsf(road_ns_x(i, t) - 1536.0f * (float)i), curves[level] * 276.0f + 0.01f);
                EXPECT_LE(fabsf(road_ew_z(i, t) - 1024.0f * (float)i), curves[level] * 194.0f + 0.01f);
            }
        }
    }
}

TEST_F(RoadTest, NearestOnTheCentreLines) {
    for (float z = -3000.0f; z < 3000.0f; z += 250.0f) {
        if (fabsf(z - road_ew_z((int32_t)floorf(z / 1024.0f + 0.5f), 0.0f)) < 60.0f) continue;
        RoadHit hit;
        float d = road_nearest(&hit, 0, road_ns_x(0, z), z);
        EXPECT_EQ(d, hit.distance);
        EXPECT_EQ(hit.type, ROAD_NS);
        EXPECT_EQ(hit.index, 0);
        EXPECT_NEAR(hit.distance, 0.0f, 1e-3f);
        // A wide road reads 3.8 nearer.
        road_nearest(&hit, 0, road_ns_x(1, z), z);
        EXPECT_EQ(hit.index, 1);
        EXPECT_NEAR(hit.distance, -3.8f, 1e-3f);
        road_nearest(&hit, 0, road_ns_x(-2, z), z);
        EXPECT_EQ(hit.index, -2);
        EXPECT_NEAR(hit.distance, -3.8f, 1e-3f);
    }
}

TEST_F(RoadTest, SideSigns) {
    const float z = 400.0f;
    RoadHit hit;
    float xc = road_ns_x(0, z);
    road_nearest(&hit, 0, xc + 3.0f, z);
    // The side is relative to the direction of road_point: dz * ox - dx * oz for an offset (ox,
    // oz). North-south roads run towards +z, so an offset of +x gives 1; east-west roads run
    // towards +x, so an offset of +z gives -1.
    EXPECT_EQ(hit.side, 1.0f);
    road_nearest(&hit, 0, xc - 3.0f, z);
    EXPECT_EQ(hit.side, -1.0f);
    const float x = 700.0f;
    float zc = road_ew_z(0, x);
    road_nearest(&hit, 0, x, zc + 3.0f);
    EXPECT_EQ(hit.type, ROAD_EW);
    EXPECT_EQ(hit.side, -1.0f);
    road_nearest(&hit, 0, x, zc - 3.0f);
    EXPECT_EQ(hit.side, 1.0f);
}

// A transcription of the query with no skip test, to compare against.
static float nearest_without_skip(float x, float z, int32_t *type, int32_t *index) {
    float b = 1e9f;
    *type = 0;
    *index = 0;
    // Takes the nearest nominal line and one on each side, because a curved neighbour can come
    // closer than the nominal nearest.
    int32_t n = (int32_t)floorf(x / 1536.0f + 0.5f);
    for (int32_t i = n - 1; i <= n + 1; i++) {
        float g = 0.5f * (road_ns_x(i, z + 1.0f) - road_ns_x(i, z - 1.0f));
        // Dividing by the root turns the offset along x into a distance square to the road: an
        // offset of 10 at slope 0.75 becomes 10 / 1.25 = 8. The comparison is strict, so on a tie
        // the earlier candidate stays, north-south before east-west.
        float d = fabsf(x - road_ns_x(i, z)) / sqrtf(g * g + 1.0f) - (road_ns_is_wide(i) ? 3.8f : 0.0f);
        if (d < b) b = d, *type = ROAD_NS, *index = i;
    }
    int32_t m = (int32_t)floorf(z / 1024.0f + 0.5f);
    for (int32_t j = m - 1; j <= m + 1; j++) {
        float g = 0.5f * (road_ew_z(j, x + 1.0f) - road_ew_z(j, x - 1.0f));
        float d = fabsf(z - road_ew_z(j, x)) / sqrtf(g * g + 1.0f);
        if (d < b) b = d, *type = ROAD_EW, *index = j;
    }
    return b;
}

TEST_F(RoadTest, SkipTestKeepsEveryNearRoad) {
    // Within 40 of a road the skip test can never drop the winner.
    int near = 0;
    for (float x = -5000.0f; x < 5000.0f; x += 41.3f) {
        for (float z = -4000.0f; z < 4000.0f; z += 97.1f) {
            int32_t type, index;
            float want = nearest_without_skip(x, z, &type, &index);
            // Beyond 40 the query may answer differently, because it can skip a road there, so
            // only near points are compared.
            if (want > 40.0f) continue;
            RoadHit hit;
            road_nearest(&hit, 0, x, z);
            EXPECT_EQ(hit.distance, want);
            EXPECT_EQ(hit.type, type);
            EXPECT_EQ(hit.index, index);
            near++;
        }
    }
    EXPECT_GT(near, 100);
}

// A point 2 east of north-south line i and 1.5 north of east-west line j,
// found by iterating to the fixed point.
static void point_near_crossing(int32_t i, int32_t j, float *x, float *z) {
    *z = 1024.0f * (float)j;
    // Each round takes x from the latest z and z from the new x. The last x is set after the loop,
    // so x fits z exactly while z is only as close as the rounds have brought it, which the caller
    // checks.
    for (int k = 0; k < 40; k++) {
        *x = road_ns_x(i, *z) + 2.0f;
        *z = road_ew_z(j, *x) + 1.5f;
    }
    *x = road_ns_x(i, *z) + 2.0f;
}

TEST_F(RoadTest, WideRoadWinsNearACrossing) {
    // Nearer the east-west centre line, yet the wide road reads 3.8 nearer.
    float x, z;
    point_near_crossing(1, 0, &x, &z);
    ASSERT_NEAR(z - road_ew_z(0, x), 1.5f, 0.01f);
    RoadHit hit;
    road_nearest(&hit, 0, x, z);
    EXPECT_EQ(hit.type, ROAD_NS);
    EXPECT_EQ(hit.index, 1);
    // At an ordinary line the nearer east-west road wins.
    point_near_crossing(0, 0, &x, &z);
    road_nearest(&hit, 0, x, z);
    EXPECT_EQ(hit.type, ROAD_EW);
    EXPECT_EQ(hit.index, 0);
}

TEST_F(RoadTest, TownStreets) {
    set_start_anywhere(0);                // the origin is a town
    set_row(SETTING_ROAD_CURVES, 0);      // roads within 69 of their nominal line
    const float x = 219.42857f + 1.0f, z = 100.0f;
    RoadHit hit;
    float d = road_nearest(&hit, ROAD_FLAG_STREETS, x, z);
    EXPECT_EQ(hit.type, STREET_NS);
    EXPECT_EQ(hit.index, 1);
    EXPECT_EQ(hit.side, 1.0f);
    // The point is 1.0 from the street's centre, but a street is 0.8 narrower per side than a road
    // (4.4 - 3.6) and reads that much farther: 1.0 + 0.8 = 1.8.
    EXPECT_NEAR(d, 1.8f, 1e-4f);
    // Without the flag only roads count.
    road_nearest(&hit, 0, x, z);
    EXPECT_NE(hit.type, STREET_NS);
    // East-west street 2 at z = 409.6, point just below it.
    road_nearest(&hit, ROAD_FLAG_STREETS, 100.0f, 409.6f - 0.5f);
    EXPECT_EQ(hit.type, STREET_EW);
    EXPECT_EQ(hit.index, 2);
    EXPECT_EQ(hit.side, 1.0f);
    // Street lines that coincide with road lines are never streets.
    for (float t = -400.0f; t < 400.0f; t += 10.0f) {
        // 7 * 219.42857 is 1536, the nominal place of north-south road 1.
        road_nearest(&hit, ROAD_FLAG_STREETS, 7.0f * 219.42857f, t);
        EXPECT_FALSE(hit.type == STREET_NS && hit.index % 7 == 0);
        road_nearest(&hit, ROAD_FLAG_STREETS, t, 0.0f);
        EXPECT_FALSE(hit.type == STREET_EW && hit.index % 5 == 0);
    }
    // Outside every town there are no streets.
    set_start_anywhere(1);
    for (float t = -2000.0f; t < 2000.0f; t += 37.0f) {
        // Towns exist away from the start too, so points inside one are passed over.
        if (town_at(t, 100.0f)) continue;
        road_nearest(&hit, ROAD_FLAG_STREETS, t, 100.0f);
        EXPECT_TRUE(hit.type == ROAD_NS || hit.type == ROAD_EW);
    }
}

TEST_F(RoadTest, BridgeTestByBridgesLevel) {
    set_row(SETTING_BRIDGES, 0);
    for (int32_t i = -10; i <= 10; i++)
        for (int32_t j = -10; j <= 10; j++) EXPECT_FALSE(overpass_bridge_at(i, j));
    set_row(SETTING_BRIDGES, 4);
    for (int32_t i = -30; i <= 30; i++) {
        for (int32_t j = -30; j <= 30; j++) {
            uint32_t h = hash_mix(lattice_hash(i, j) * 374761393u + 777u * 3603474187u + 1868356504u);
            // The low 16 bits of the hash must lie below the level's limit. At level 4 a single
            // value, 0xFFFF, fails.
            EXPECT_EQ(overpass_bridge_at(i, j), (h & 0xFFFFu) != 0xFFFFu);
        }
    }
    // Pinned from the rule by hand: the crossings (0, 0) and (1, 0) of seed
    // 777 have 63414 and 39841, so level 3 (limit 52428) bridges only (1, 0).
    set_row(SETTING_BRIDGES, 3);
    EXPECT_FALSE(overpass_bridge_at(0, 0));
    EXPECT_TRUE(overpass_bridge_at(1, 0));
}

// A crossing (u, j) with a bridge at Bridges level 4, and its crossing point.
static bool find_bridge(int32_t *u, int32_t *j, float *xc, float *zc) {
    for (int32_t a = -3; a <= 3; a++) {
        for (int32_t b = -3; b <= 3; b++) {
            if (!overpass_bridge_at(a, b)) continue;
            // The nominal x is only a first guess; one round through both line functions brings it
            // close enough to the crossing to be on the raised part.
            float x = 1536.0f * (float)a;
            float r = overpass_rise(b, xc, zc, road_ns_x(a, road_ew_z(b, x)));
            // xc and zc may already have been written when a candidate is accepted, but u and j
            // are set only on success, so the outputs count only when the result is true.
            if (r <= 0.0f) continue;
            *u = a;
            *j = b;
            return true;
        }
    }
    return false;
}

TEST_F(RoadTest, OverpassProfile) {
    set_row(SETTING_BRIDGES, 4);
    int32_t u, j;
    float xc, zc;
    ASSERT_TRUE(find_bridge(&u, &j, &xc, &zc));
    struct Case {
        float a, want;
    };
    // Flat at 8.5 out to 24 from the crossing, then falling to 0 by about 134. Halfway, at (24 +
    // 134) / 2 = 79, the rise is half of 8.5.
    const Case cases[] = {{0.0f, 8.5f}, {20.0f, 8.5f}, {24.0f, 8.5f}, {79.0f, 4.25f}, {134.5f, 0.0f}, {150.0f, 0.0f}};
    for (const Case &c : cases) {
        for (float sign : {1.0f, -1.0f}) {
            float ox = -1.0f, oz = -1.0f;
            float r = overpass_rise(j, &ox, &oz, xc + sign * c.a);
            EXPECT_NEAR(r, c.want, 1e-3f) << c.a;
            // The crossing point is one fixed-point round from x, so it
            // moves a little with x.
            if (c.a < 130.0f) {
                // Checked only where there is still a rise; farther out the outputs may keep the
                // -1 they were given.
                EXPECT_NEAR(ox, xc, 4.0f);
                EXPECT_NEAR(oz, zc, 4.0f);
            }
        }
    }
    // The profile falls smoothly in between.
    float last = 8.5f;
    for (float a = 24.0f; a <= 134.0f; a += 5.0f) {
        float r = overpass_rise(j, nullptr, nullptr, xc + a);
        EXPECT_LE(r, last + 1e-6f);
        last = r;
    }
}

TEST_F(RoadTest, OverpassOutputsUntouchedWithoutABridge) {
    set_row(SETTING_BRIDGES, 0);
    float ox = 123.0f, oz = 456.0f;
    // Asks right at the crossing, where a bridge would give the full rise, so the 0 comes from the
    // missing bridge and not from distance.
    EXPECT_EQ(overpass_rise(0, &ox, &oz, road_ns_x(0, road_ew_z(0, 0.0f))), 0.0f);
    EXPECT_EQ(ox, 123.0f);
    EXPECT_EQ(oz, 456.0f);
    set_row(SETTING_BRIDGES, 3);   // (0, 0) of seed 777 has no bridge at this level
    EXPECT_EQ(overpass_rise(0, &ox, &oz, road_ns_x(0, road_ew_z(0, 0.0f))), 0.0f);
    EXPECT_EQ(ox, 123.0f);
    EXPECT_EQ(oz, 456.0f);
}

TEST_F(RoadTest, RoadPointOnEveryType) {
    float p[3], dx, dz;
    // The last argument is the coordinate along the road: z for north-south types, x for east-west
    // ones.
    road_point(ROAD_NS, 2, p, &dx, &dz, 900.0f);
    EXPECT_EQ(p[0], road_ns_x(2, 900.0f));
    EXPECT_EQ(p[2], 900.0f);
    EXPECT_NEAR(dx * dx + dz * dz, 1.0f, 1e-6f);
    EXPECT_GT(dz, 0.0f);
    BiomeSample s;
    biome_sample(&s, p[0], p[2]);
    EXPECT_EQ(p[1], road_bed_height(&s, p[0], p[2]));
    EXPECT_GE(p[1], 1.5f);

    road_point(ROAD_EW, -1, p, &dx, &dz, -300.0f);
    EXPECT_EQ(p[0], -300.0f);
    EXPECT_EQ(p[2], road_ew_z(-1, -300.0f));
    EXPECT_NEAR(dx * dx + dz * dz, 1.0f, 1e-6f);
    EXPECT_GT(dx, 0.0f);

    // A street at a road index is allowed here; the caller is trusted.
    road_point(STREET_NS, 7, p, &dx, &dz, 50.0f);
    // Streets are straight, so the position is index times spacing and the direction is exactly
    // along an axis.
    EXPECT_EQ(p[0], 7.0f * 219.42857f);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dz, 1.0f);
    road_point(STREET_EW, -3, p, &dx, &dz, 50.0f);
    EXPECT_EQ(p[2], -3.0f * 204.8f);
    EXPECT_EQ(dx, 1.0f);
    EXPECT_EQ(dz, 0.0f);
}

TEST_F(RoadTest, RoadPointRisesOverAnOverpass) {
    set_row(SETTING_BRIDGES, 4);
    int32_t u, j;
    float xc, zc;
    ASSERT_TRUE(find_bridge(&u, &j, &xc, &zc));
    float p[3], dx, dz;
    road_point(ROAD_EW, j, p, &dx, &dz, xc);
    BiomeSample s;
    biome_sample(&s, xc, p[2]);
    EXPECT_NEAR(p[1] - road_bed_height(&s, xc, p[2]), 8.5f, 1e-4f);
    // The road point and the deck query must agree to the bit, or whatever follows one would not
    // match the surface of the other.
    EXPECT_EQ(p[1], overpass_deck_height(xc, p[2]));
}

TEST_F(RoadTest, RoadBedNeverSinksBelowOnePointFive) {
    // Where the hill field lies below the sea, the road bed stays at 1.5.
    int below_sea = 0;
    for (float t = -30000.0f; t < 30000.0f; t += 53.0f) {
        for (int32_t type : {ROAD_NS, ROAD_EW}) {
            float p[3], dx, dz;
            road_point(type, 0, p, &dx, &dz, t);
            BiomeSample s;
            biome_sample(&s, p[0], p[2]);
            float h = hill_height(&s, p[0], p[2]);
            if (h >= 1.5f) continue;
            // Over a bridge the road lies above its bed, so the floor of 1.5 cannot be read there.
            if (type == ROAD_EW && overpass_rise(0, nullptr, nullptr, t) > 0.0f) continue;
            EXPECT_EQ(p[1], 1.5f);
            // Counts points below 0 separately, to show that the floor was tested under the sea
            // and not just on low land between 0 and 1.5.
            below_sea += h < 0.0f;
        }
    }
    EXPECT_GT(below_sea, 0);
}
