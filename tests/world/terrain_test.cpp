/*
 * Checks ground height and ground colour two ways: evaluated directly, and read through the cell
 * cache. Expected values are worked out again in the tests from the same building blocks, and many
 * comparisons are exact, so a change of rounding or of arithmetic order counts as a failure. The
 * cache is a shared global with two rows of slots, indexed by the low seven bits of the cell
 * coordinates. Fetching one cell can therefore overwrite another, and tests copy heights and
 * colours out before the next fetch. Several expected values assume world seed 777.
 */
#include <cmath>
#include <vector>

#include "world/biome.h"
#include "world/ground_colour.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/terrain.h"
#include "world/terrain_cache.h"
#include "world_test_env.h"

class TerrainTest : public WorldTest {};

TEST_F(TerrainTest, OnAndBesideRoadsTheGroundIsTheRoadLevel) {
    int checked = 0;
    for (float z = -4000.0f; z < 4000.0f; z += 31.0f) {
        for (float off : {-6.5f, -3.0f, 0.0f, 2.0f, 5.0f, 6.9f}) {
            // The offset runs along x, not square to the road, so the true distance is measured
            // again on the next line and samples beyond 7 are dropped.
            float x = road_ns_x(0, z) + off;
            float d = road_nearest(nullptr, ROAD_FLAG_STREETS, x, z);
            if (d > 7.0f) continue;
            BiomeSample s;
            biome_sample(&s, x, z);
            float h = hill_height(&s, x, z);
            // The comparison below is exact, so this expression has to keep the grouping used by
            // terrain_eval; an equivalent rearrangement could differ in the last bit.
            float r = overpass_embankment(x, z) + fmaxf(h, 1.5f) -
                      0.9f * (1.0f - smoothstep01((d - 4.4f - 0.3f) / 2.6f));
            EXPECT_EQ(terrain_eval(&s, x, z), r);
            checked++;
        }
    }
    // Guards against the distance filter skipping nearly everything, which would let the loop pass
    // without testing much.
    EXPECT_GT(checked, 500);
    // On the centre line the ground is 0.9 under the road bed.
    float z = 1500.0f, x = road_ns_x(0, z);
    BiomeSample s;
    biome_sample(&s, x, z);
    EXPECT_NEAR(terrain_height(x, z), road_bed_height(&s, x, z) - 0.9f, 1e-4f);
}

TEST_F(TerrainTest, FarFromRoadsTheReliefIsFull) {
    // With roads 100+ away and blended fully, the height is hills + detail.
    int checked = 0;
    for (float x = -9000.0f; x < 9000.0f; x += 311.0f) {
        for (float z = -9000.0f; z < 9000.0f; z += 293.0f) {
            BiomeSample s;
            biome_sample(&s, x, z);
            float d = road_nearest(nullptr, ROAD_FLAG_STREETS, x, z);
            // Inside 7 + road_blend the road still pulls on the height, so those points say
            // nothing about the bare relief.
            if (d < 7.0f + s.road_blend) continue;
            float h = hill_height(&s, x, z);
            float t = terrain_height(x, z);
            // Below these three thresholds no detail is added, and the height must match the hills
            // bit for bit.
            if (s.hill <= 0.05f && s.ridge <= 0.5f && s.dune <= 0.3f) {
                EXPECT_EQ(t, h);
            }
            // Detail adds at most hill + ridge + dune worth of relief.
            EXPECT_LE(fabsf(t - h), s.hill + s.ridge + s.dune + 1e-3f);
            checked++;
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST_F(TerrainTest, CachedCellsEqualDirectEvaluation) {
    for (int row = 0; row < 2; row++) {
        float size = TERRAIN_CELL_SIZES[row];
        for (int32_t cz = -70; cz < 70; cz += 3) {
            for (int32_t cx = -70; cx < 70; cx += 5) {
                const TerrainCell *c = terrain_cell_get(row, cx, cz);
                BiomeSample s;
                // A cell holds the height at its low corner, index times size, not at its centre:
                // cell 3 of the first row stands for 24.
                biome_sample(&s, (float)cx * size, (float)cz * size);
                EXPECT_EQ(c->height, terrain_eval(&s, (float)cx * size, (float)cz * size));
                EXPECT_EQ(c->colour, ground_colour(&s, cx, cz, size));
                EXPECT_EQ(c->cx, cx);
                EXPECT_EQ(c->cz, cz);
                EXPECT_EQ(c->valid, 1);
            }
        }
    }
    EXPECT_EQ(TERRAIN_CELL_SIZES[0], 8.0f);
    EXPECT_EQ(TERRAIN_CELL_SIZES[1], 24.0f);
}

TEST_F(TerrainTest, SlotsAliasEvery128Cells) {
    const TerrainCell *a = terrain_cell_get(0, 5, 9);
    // Copied now because a and b turn out to be the same slot; after the next fetch a->height is
    // the other cell's height.
    float ha = a->height;
    const TerrainCell *b = terrain_cell_get(0, 5 + 128, 9);
    EXPECT_EQ(a, b);
    float hb = b->height;
    const TerrainCell *c = terrain_cell_get(0, 5, 9 - 128);
    EXPECT_EQ(a, c);
    EXPECT_EQ(terrain_height((5 + 128) * 8.0f, 9 * 8.0f), hb);
    // These three fetches take turns on one slot, so a hit must compare the stored cell indices
    // and refill on a mismatch.
    EXPECT_EQ(terrain_cell_get(0, 5, 9)->height, ha);
    EXPECT_EQ(terrain_cell_get(0, 5 + 128, 9)->height, hb);
    EXPECT_EQ(terrain_cell_get(0, 5, 9)->height, ha);
    // Negative indices use the low seven bits: −1 is column and row 127.
    EXPECT_EQ(terrain_cell_get(0, -1, 0), &g_terrain_cache[0][127]);
    EXPECT_EQ(terrain_cell_get(1, 0, -1), &g_terrain_cache[1][127 << 7]);
    // −129 has low seven bits 127 and −2 has 126, so the slot is 126 × 128 + 127 = 16255.
    EXPECT_EQ(terrain_cell_get(1, -129, -2), &g_terrain_cache[1][(126 << 7) | 127]);
}

TEST_F(TerrainTest, WaterCellsStoreNegativeHeightsButReadAsZero) {
    int found = 0;
    for (int32_t cz = -400; cz < 400 && found < 3; cz += 7) {
        for (int32_t cx = -400; cx < 400 && found < 3; cx += 7) {
            float h = terrain_cell_get(0, cx, cz)->height;
            // Half a unit below zero keeps cells right at the waterline out of the sample.
            if (h >= -0.5f) continue;
            EXPECT_EQ(h, terrain_height(cx * 8.0f, cz * 8.0f));
            EXPECT_EQ(terrain_height_cached(cx * 8.0f, cz * 8.0f), 0.0f);
            found++;
        }
    }
    EXPECT_EQ(found, 3);
}

TEST_F(TerrainTest, CachedHeightInterpolatesTheCellTriangles) {
    for (float x = -300.0f; x < 300.0f; x += 13.7f) {
        for (float z = -300.0f; z < 300.0f; z += 17.3f) {
            float h = terrain_height_cached(x, z);
            EXPECT_GE(h, 0.0f);
            // floorf matters for negative positions: x = −4 gives −0.5 and so cell −1, where a
            // plain cast would give cell 0.
            int32_t i = (int32_t)floorf(x / 8.0f), k = (int32_t)floorf(z / 8.0f);
            float lo = 1e9f, hi = -1e9f;
            for (int32_t a = 0; a < 2; a++)
                for (int32_t b = 0; b < 2; b++) {
                    // Corners are clamped to zero before they are blended, so the bounds use
                    // clamped corners too; raw water heights would set them too low.
                    float c = fmaxf(terrain_cell_get(0, i + a, k + b)->height, 0.0f);
                    lo = fminf(lo, c);
                    hi = fmaxf(hi, c);
                }
            EXPECT_GE(h, lo - 1e-3f);
            EXPECT_LE(h, hi + 1e-3f);
        }
    }
    // Exactly at a corner the cell's own height (clamped) comes back.
    EXPECT_EQ(terrain_height_cached(16.0f, -24.0f), fmaxf(terrain_cell_get(0, 2, -3)->height, 0.0f));
}

// A point with equal fractions lies on the edge shared by both triangles of a cell. With corners
// h00 = 1, h10 = 3, h01 = 2, h11 = 5 and f = 0.375 both formulas give 2.5. The exact check settles
// which triangle handles the tie; the other may differ by rounding.
TEST_F(TerrainTest, DiagonalPointsAgreeBetweenBothTriangles) {
    for (int32_t i = -5; i < 5; i++) {
        float h00 = fmaxf(terrain_cell_get(0, i, 3)->height, 0.0f);
        float h10 = fmaxf(terrain_cell_get(0, i + 1, 3)->height, 0.0f);
        float h01 = fmaxf(terrain_cell_get(0, i, 4)->height, 0.0f);
        float h11 = fmaxf(terrain_cell_get(0, i + 1, 4)->height, 0.0f);
        const float f = 0.375f;
        float first = h00 + (h11 - h01) * f + (h01 - h00) * f;
        float second = h00 + (h10 - h00) * f + (h11 - h10) * f;
        float got = terrain_height_cached((float)i * 8.0f + 3.0f, 3.0f * 8.0f + 3.0f);
        EXPECT_EQ(got, first);
        EXPECT_NEAR(first, second, 1e-4f);
    }
}

TEST_F(TerrainTest, SameSeedRepeatsAfterFlushInAnotherOrder) {
    struct Cell {
        float height;
        uint32_t colour;
    };
    std::vector<Cell> first;
    for (int32_t cz = -60; cz < 60; cz++)
        for (int32_t cx = -60; cx < 60; cx++) {
            const TerrainCell *c = terrain_cell_get(0, cx, cz);
            first.push_back({c->height, c->colour});
        }
    // Another seed in between, then back and refilled in reverse order.
    set_seed(4242);
    // Puts cells of the other seed into slots that the last pass reads again. If they stayed valid
    // after the switch back, their heights would be returned for seed 777.
    for (int32_t cz = -60; cz < 60; cz += 2) terrain_cell_get(0, 1, cz);
    set_seed(777);
    for (int32_t cz = 59; cz >= -60; cz--)
        for (int32_t cx = 59; cx >= -60; cx--) {
            const TerrainCell *c = terrain_cell_get(0, cx, cz);
            // Index in the order of the first pass: cell (−60, −60) is 0 and (59, 59) is 119 × 120
            // + 119 = 14399.
            const Cell &f = first[(size_t)((cz + 60) * 120 + (cx + 60))];
            EXPECT_EQ(c->height, f.height);
            EXPECT_EQ(c->colour, f.colour);
        }
}

// Each channel of c is base × k truncated with k within ±6 %.
static bool jittered_from(uint32_t c, uint32_t base) {
    for (int sh = 16; sh >= 0; sh -= 8) {
        // One unit of slack on both sides allows for truncation and float rounding. A base byte of
        // 150 accepts values from 140 up to about 160.
        float b = (float)((base >> sh) & 255u), v = (float)((c >> sh) & 255u);
        if (v < floorf(b * 0.94f) - 1.0f || v > fminf(b * 1.06f, 255.0f) + 1.0f) return false;
    }
    return true;
}

TEST_F(TerrainTest, GroundColoursByBiome) {
    int seen[TERRAIN_BIOME_COUNT] = {};
    for (int32_t cz = -2000; cz < 2000; cz += 37) {
        for (int32_t cx = -2000; cx < 2000; cx += 41) {
            BiomeSample s;
            biome_sample(&s, (float)cx * 8.0f, (float)cz * 8.0f);
            uint32_t c = ground_colour(&s, cx, cz, 8.0f);
            seen[s.dominant]++;
            bool ok = false;
            // A biome can show several base colours, and a sample passes if its colour lies within
            // the jitter of one of them.
            switch (s.dominant) {
            case BIOME_CITY: ok = jittered_from(c, 0x608450) || jittered_from(c, 0x969690); break;
            case BIOME_MOUNTAIN:
                ok = jittered_from(c, 0xAA78BE) || jittered_from(c, 0x709C4E) || jittered_from(c, 0x4E7642);
                break;
            case BIOME_BEACH: ok = jittered_from(c, 0xDECC96); break;
            case BIOME_FARM:
                for (uint32_t k = 0; k < 16; k++) {
                    uint32_t crop = CROP_COLOURS[k];
                    uint32_t furrow = (((crop >> 16 & 255u) * 9u / 10u) << 16);
                    // For furrowed cells just the top byte is bounded: a crop byte of 200 gives
                    // 180, so values up to 196 pass. The exact furrow colour is checked in
                    // CropFieldsAndFurrows.
                    ok = ok || jittered_from(c, crop) || (c >> 16) <= (furrow >> 16) + 16u;
                }
                break;
            case BIOME_DESERT:
                ok = jittered_from(c, 0xB27048) || jittered_from(c, 0xC4704E) || jittered_from(c, 0xECD4A8) ||
                     jittered_from(c, 0xDEAA6E);
                for (uint32_t k = 0; k < 4; k++) ok = ok || jittered_from(c, SAVANNA_GROUND_COLOURS[k]);
                break;
            default:
                ok = jittered_from(c, 0x789646) || jittered_from(c, 0x608C46) || jittered_from(c, 0x366234);
                for (uint32_t k = 0; k < 4; k++) ok = ok || jittered_from(c, AUTUMN_GROUND_COLOURS[k]);
                break;
            }
            EXPECT_TRUE(ok) << std::hex << c << " biome " << s.dominant;
        }
    }
    // Without this, a biome missing from the sampled area would leave its colours unchecked.
    for (int b = 0; b < TERRAIN_BIOME_COUNT; b++) EXPECT_GT(seen[b], 0) << b;
}

TEST_F(TerrainTest, CropFieldsAndFurrows) {
    // A Farm corner: the colour is its field's crop, darkened on odd cells
    // of furrowed fields, then jittered by the cell hash.
    BiomeSample s = {};
    // A hand-made sample with full farm weight keeps blending with other biomes out of the
    // expected colour.
    s.dominant = BIOME_FARM;
    s.weight[BIOME_FARM] = 1.0f;
    int furrowed = 0;
    for (int32_t cz = -50; cz < 50; cz++) {
        for (int32_t cx = -50; cx < 50; cx++) {
            float xc = (float)cx * 8.0f + 4.0f, zc = (float)cz * 8.0f + 4.0f;
            int32_t row = (int32_t)floorf(zc / 56.0f);
            int32_t width = 36 + 14 * (int32_t)(lattice_hash(row, 777 + 5) % 5u);
            ASSERT_TRUE(width == 36 || width == 50 || width == 64 || width == 78 || width == 92);
            // Columns shift by 23 per row, which staggers the field borders. For xc = 4 in row −1
            // the shifted position is −19, so the column is −1.
            int32_t column = (int32_t)floorf((xc + 23.0f * (float)row) / (float)width);
            uint32_t f = lattice_hash_seeded(column, row, 777 + 7);
            uint32_t crop = CROP_COLOURS[f & 15u];
            // The mask ignores bit 2, so crops 3 and 7 are the furrowed ones.
            bool furrow = ((cx + cz) & 1) && (f & 0xBu) == 3u;
            uint32_t base = crop;
            if (furrow) {
                base = 0;
                // Truncated here and again after the jitter; doing both in one multiplication
                // could give a value one lower or higher.
                for (int sh = 16; sh >= 0; sh -= 8) base |= (uint32_t)((float)((crop >> sh) & 255u) * 0.9f) << sh;
                furrowed++;
            }
            uint32_t h = lattice_hash_seeded(cx, cz, 777 + 99);
            // The low hash byte maps 0 to 0.94 and 255 to 1.06, so a base byte of 180 ends between
            // 169 and 190.
            float k = ((float)(h & 0xFFu) / 255.0f - 0.5f) * 0.12f + 1.0f;
            uint32_t want = 0;
            for (int sh = 16; sh >= 0; sh -= 8) {
                uint32_t v = (uint32_t)((float)((base >> sh) & 255u) * k);
                want |= (v > 255u ? 255u : v) << sh;
            }
            EXPECT_EQ(ground_colour(&s, cx, cz, 8.0f), want);
        }
    }
    EXPECT_GT(furrowed, 0);
}

TEST_F(TerrainTest, RestartClearsBothRows) {
    terrain_cell_get(0, 3, 3);
    terrain_cell_get(1, 3, 3);
    world_caches_clear();
    for (int row = 0; row < 2; row++)
        for (int k = 0; k < TERRAIN_CACHE_CELLS; k += 97) EXPECT_EQ(g_terrain_cache[row][k].valid, 0);
}
