/*
 * Checks the world's biome layout against values the tests work out on their own. A seed and a
 * start setting decide the biome at each lattice point; a sample blends the surrounding points
 * into weights, a dominant biome and terrain parameters; the town, zone and height queries are
 * then compared with that result. Seed, start, area size and hills are shared settings, so a test
 * sets what it needs before it samples. Tests that set no seed rely on the environment starting at
 * 777, which the noise checks add their offsets to. Several tests search the lattice for a
 * suitable place and then assert that one was found.
 */
#include "world/biome.h"

#include <cmath>
#include <cstring>

#include "world/hash.h"
#include "world/hills.h"
#include "world_test_env.h"

class BiomeTest : public WorldTest {};

TEST_F(BiomeTest, TablesAndNames) {
    const char *names[] = {"City", "Mountain", "Beach", "Farm", "Desert", "Pine Forest", "Autumn Woods", "Savanna"};
    for (int b = 0; b < BIOME_COUNT; b++) EXPECT_STREQ(BIOME_NAMES[b], names[b]);
    EXPECT_EQ(BIOME_TERRAIN[BIOME_MOUNTAIN].ridge, 62.0f);
    EXPECT_EQ(BIOME_TERRAIN[BIOME_BEACH].base, -10.0f);
    EXPECT_EQ(BIOME_TERRAIN[BIOME_DESERT].dune, 6.0f);
    EXPECT_EQ(BIOME_TERRAIN[BIOME_CITY].road_blend, 14.0f);
    EXPECT_EQ(BIOME_TERRAIN[BIOME_PINE_FOREST].hill, 7.0f);
    EXPECT_EQ(TOWN_EXTENT, 0.42f);
}

TEST_F(BiomeTest, LatticeBiomesForSeed777) {
    // Worked out by hand from the hash rule, I and J from −2 to 2.
    const int32_t want[25] = {1, 2, 1, 3, 1, 2, 3, 5, 0, 1, 1, 4, 2, 5, 1, 3, 5, 5, 1, 3, 5, 0, 3, 4, 3};
    int k = 0;
    // The inner loop is J, so entry 12 is the point (0, 0). Its value 2 is Beach, which agrees
    // with the origin expected below once the start is no longer forced.
    for (int32_t i = -2; i <= 2; i++)
        for (int32_t j = -2; j <= 2; j++) EXPECT_EQ(lattice_biome(i, j), want[k++]) << i << "," << j;
}

TEST_F(BiomeTest, StartInCityForcesTheOrigin) {
    // Zero forces City at the origin whatever the seed, including negative seeds and the largest
    // 32-bit one.
    set_start_anywhere(0);
    const int32_t seeds[] = {777, 1, -99, 2147483647, 123456789};
    for (int32_t seed : seeds) {
        set_seed(seed);
        EXPECT_EQ(lattice_biome(0, 0), BIOME_CITY);
        BiomeSample s;
        biome_sample(&s, 0.0f, 0.0f);
        // Exactly on a lattice point the offset into the cell is zero, so one corner carries all
        // the weight and exact comparison works.
        EXPECT_EQ(s.weight[BIOME_CITY], 1.0f);
        EXPECT_EQ(s.dominant, BIOME_CITY);
        EXPECT_EQ(s.base, 4.0f);
        EXPECT_TRUE(town_at(0.0f, 0.0f));
    }
    set_start_anywhere(1);
    set_seed(777);
    EXPECT_EQ(lattice_biome(0, 0), BIOME_BEACH);
}

TEST_F(BiomeTest, WeightsSumToOneAndBlendTheRows) {
    // Steps of 377 and 411 don't divide the 1100 lattice spacing, so the samples fall at varied
    // offsets within the cells.
    for (float x = -3000.0f; x < 3000.0f; x += 377.0f) {
        for (float z = -3000.0f; z < 3000.0f; z += 411.0f) {
            BiomeSample s;
            biome_sample(&s, x, z);
            float sum = 0.0f, base = 0.0f, ridge = 0.0f;
            for (int b = 0; b < TERRAIN_BIOME_COUNT; b++) {
                sum += s.weight[b];
                base += s.weight[b] * BIOME_TERRAIN[b].base;
                ridge += s.weight[b] * BIOME_TERRAIN[b].ridge;
                // Comparing each weight with the dominant one proves that the dominant biome has
                // the largest share, ties included.
                EXPECT_LE(s.weight[b], s.weight[s.dominant]);
            }
            EXPECT_NEAR(sum, 1.0f, 1e-5f);
            EXPECT_NEAR(s.base, base, 1e-3f);
            EXPECT_NEAR(s.ridge, ridge, 1e-3f);
        }
    }
}

TEST_F(BiomeTest, PointOnALatticeLineTakesOneColumnOfCorners) {
    const float f = 1100.0f;
    for (int32_t i = -3; i <= 3; i++) {
        // With x on a lattice line the corners at i + 1 weigh nothing, which leaves the two at i,
        // split by the smoothed z offset.
        float x = (float)i * f, z = 0.3f * f;
        BiomeSample s;
        biome_sample(&s, x, z);
        float sz = smoothstep01(0.3f);
        float want[TERRAIN_BIOME_COUNT] = {};
        // Added rather than assigned, because both corners may hold the same biome, which must
        // then total 1.
        want[lattice_biome(i, 0)] += 1.0f - sz;
        want[lattice_biome(i, 1)] += sz;
        for (int b = 0; b < TERRAIN_BIOME_COUNT; b++) EXPECT_NEAR(s.weight[b], want[b], 1e-6f) << i << " " << b;
    }
}

TEST_F(BiomeTest, DiagonalTieGoesToTheLowerBiome) {
    int found = 0;
    for (int32_t i = -60; i < 60 && found < 5; i++) {
        for (int32_t j = -60; j < 60 && found < 5; j++) {
            int32_t a = lattice_biome(i, j), b = lattice_biome(i + 1, j);
            // Keeps only cells whose diagonals match, a and b on one side and b and a on the
            // other. At the centre each corner weighs a quarter, so both biomes reach exactly 0.5.
            // With a = 3 and b = 1 the dominant biome must be 1.
            if (a == b || lattice_biome(i + 1, j + 1) != a || lattice_biome(i, j + 1) != b) continue;
            BiomeSample s;
            biome_sample(&s, ((float)i + 0.5f) * 1100.0f, ((float)j + 0.5f) * 1100.0f);
            EXPECT_EQ(s.weight[a], 0.5f);
            EXPECT_EQ(s.weight[b], 0.5f);
            EXPECT_EQ(s.dominant, a < b ? a : b);
            found++;
        }
    }
    // Without this, a search that found no such cell would pass with nothing tested.
    EXPECT_GT(found, 0);
}

TEST_F(BiomeTest, TownExtent) {
    set_start_anywhere(0);
    // The lattice spacing becomes 500, so a town reaches 0.42 * 500 = 210 from its centre. 205 is
    // inside and 215 outside. Each axis is tested on its own: (205, 215) fails on z alone.
    set_row(SETTING_AREA_SIZE, 0);   // 500
    struct Case {
        float x, z;
        bool in;
    };
    const Case cases[] = {
        {0.41f * 500.0f, 0.0f, true},   {0.43f * 500.0f, 0.0f, false}, {-0.41f * 500.0f, 0.2f * 500.0f, true},
        {0.41f * 500.0f, 0.43f * 500.0f, false}, {-0.43f * 500.0f, 0.0f, false},
    };
    for (const Case &c : cases) EXPECT_EQ(town_at(c.x, c.z), c.in) << c.x << "," << c.z;
    // A lattice point that is not City has no town.
    for (int32_t i = 1; i < 30; i++) {
        // Skips City points until the first other biome; one such point is enough.
        if (lattice_biome(i, 0) == BIOME_CITY) continue;
        EXPECT_FALSE(town_at((float)i * 500.0f, 0.0f));
        break;
    }
}

TEST_F(BiomeTest, ZonesComeFromDesertAndPineForest) {
    int savanna = 0, autumn = 0;
    for (float x = -20000.0f; x < 20000.0f; x += 613.0f) {
        for (float z = -20000.0f; z < 20000.0f; z += 587.0f) {
            BiomeSample s;
            biome_sample(&s, x, z);
            int32_t zone = biome_zone(x, z);
            if (s.dominant == BIOME_DESERT) {
                // The offset, scale and threshold must match those behind biome_zone, or points
                // near the threshold would land in different zones.
                bool sav = noise2(777 + 67, x / 800.0f, z / 800.0f) > 0.1f;
                EXPECT_EQ(zone, sav ? BIOME_SAVANNA : BIOME_DESERT);
                savanna += sav;
            } else if (s.dominant == BIOME_PINE_FOREST) {
                bool aut = noise2(777 + 61, x / 700.0f, z / 700.0f) > 0.05f;
                EXPECT_EQ(zone, aut ? BIOME_AUTUMN_WOODS : BIOME_PINE_FOREST);
                autumn += aut;
            } else {
                EXPECT_EQ(zone, s.dominant);
            }
        }
    }
    // Both counts must be above zero, or the split inside each biome would not have been
    // exercised.
    EXPECT_GT(savanna, 0);
    EXPECT_GT(autumn, 0);
}

TEST_F(BiomeTest, HillFieldFollowsBaseAndHillsFactor) {
    const float x = 1234.5f, z = -987.25f;
    BiomeSample s;
    biome_sample(&s, x, z);
    // Two noise layers, 620 and 190 wide, each with a second octave at 2.03 times the frequency
    // and half the strength. Dividing by 1.5 undoes the extra gain of 1 + 0.5.
    float a = noise2(777 + 11, x / 620.0f, z / 620.0f);
    float b = noise2(777 + 142, (x / 620.0f) * 2.03f, (z / 620.0f) * 2.03f);
    float e = noise2(777 + 13, x / 190.0f, z / 190.0f);
    float g = noise2(777 + 144, (x / 190.0f) * 2.03f, (z / 190.0f) * 2.03f);
    float want = s.base + 1.0f * (15.0f * (a + 0.5f * b) / 1.5f + 7.0f * (e + 0.5f * g) / 1.5f);
    // Compared exactly, so the order of the floating-point operations above matters, not just the
    // formula.
    EXPECT_EQ(hill_height(&s, x, z), want);
    set_row(SETTING_HILLS, 4);
    // Row 4 scales the relief by 2.2 and leaves the base alone, so the earlier sample can be
    // reused.
    EXPECT_NEAR(hill_height(&s, x, z) - s.base, 2.2f * (want - s.base), 1e-4f);
}

TEST_F(BiomeTest, BeachHillsLieBelowTheSeaWhileTheRoadBedDoesNot) {
    set_row(SETTING_HILLS, 0);   // 0.3: relief of at most ±6.6 around the base
    int found = 0;
    for (int32_t i = -20; i <= 20 && found < 6; i++) {
        for (int32_t j = -20; j <= 20 && found < 6; j++) {
            if (lattice_biome(i, j) != BIOME_BEACH) continue;
            float x = (float)i * 1100.0f, z = (float)j * 1100.0f;
            BiomeSample s;
            biome_sample(&s, x, z);
            EXPECT_EQ(s.base, -10.0f);
            // The highest possible point is -10 + 0.3 * (15 + 7) = -3.4, so this holds whatever
            // the noise gives.
            EXPECT_LT(hill_height(&s, x, z), 0.0f);
            EXPECT_EQ(road_bed_height(&s, x, z), 1.5f);
            found++;
        }
    }
    // The search stops at six, so equality means that enough Beach points were found.
    EXPECT_EQ(found, 6);
}
