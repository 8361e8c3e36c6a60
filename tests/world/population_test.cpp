// Chunk population: determinism, and the invariants every generated chunk
// keeps, checked over a few thousand chunks.
#include <cmath>
#include <vector>

#include "models/parking_garage.h"
#include "world/biome.h"
#include "world/chunk_test_env.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/road_clear.h"
#include "world/road_nearest.h"
#include "world/size_jitter.h"
#include "world/store_sites.h"
#include "world/terrain.h"
#include "world/world_params.h"

namespace {

// A square of chunks: cx runs from cx0 up to but not including cx0 + side, and cz likewise. {-30,
// -30, 60} covers chunks -30 to 29 both ways. The three squares hold 3600 + 400 + 400 = 4400
// chunks in all.
struct Region {
    int32_t cx0, cz0, side;
};

// The floors of the six garage variants, as the library fills them.
const uint8_t GARAGE_FLOOR_COUNTS_FOR_TEST[GARAGE_VARIANTS] = {2, 3, 3, 4, 2, 4};

// Three blocks: around the origin, out east and far south-west.
const Region REGIONS[3] = {{-30, -30, 60}, {90, -60, 20}, {-300, 210, 20}};

// Half open on both axes, so a point on a shared border belongs to one chunk only: x = 64 is in
// chunk 1, not chunk 0, and chunk -1 runs from -64 up to but not including 0.
bool inside(const Chunk &c, float x, float z) {
    float x0 = 64.0f * (float)c.cx, z0 = 64.0f * (float)c.cz;
    return x >= x0 && x < x0 + 64.0f && z >= z0 && z < z0 + 64.0f;
}

// Reads the biome at one point, 32 in from each edge. An object near the border may stand on other
// ground, so checks against this value are about the chunk and not about the object's own spot.
int32_t centre_biome(const Chunk &c) {
    BiomeSample s;
    biome_sample(&s, 64.0f * (float)c.cx + 32.0f, 64.0f * (float)c.cz + 32.0f);
    return s.dominant;
}

// The kinds whose position the invariants test holds inside their own chunk. A kind left out of
// this list is not claimed to cross the border; it is just not checked here.
bool road_side_only(int kind) {
    return kind == KIND_STREET_LAMP || kind == KIND_FIRE_HYDRANT || kind == KIND_BUS_STOP || kind == KIND_MAILBOX ||
           kind == KIND_POWER_POLE || kind == KIND_ROAD_SIGN || kind == KIND_PLANTER;
}

}  // namespace

class PopulationTest : public ChunkWorldTest {
protected:
    // Generates every chunk of the regions into a scratch slot and calls
    // check on each.
    template <typename F>
    int each_chunk(F check) {
        // One slot is reused for the whole walk, so the reference given to check is overwritten by
        // the next chunk. A check that needs data later must copy it out, as the bridge span test
        // does with its coordinates.
        static Chunk c;
        int n = 0;
        for (const Region &r : REGIONS)
            for (int32_t cz = r.cz0; cz < r.cz0 + r.side; cz++)
                for (int32_t cx = r.cx0; cx < r.cx0 + r.side; cx++) {
                    chunk_generate(&c, cx, cz);
                    check(c);
                    n++;
                }
        // The count lets a caller confirm that the walk really covered the regions.
        return n;
    }
};

TEST_F(PopulationTest, SameChunkSameObjectsWhateverCameBetween) {
    set_start_anywhere(0);   // a town at the origin
    static Chunk a, b, other;
    chunk_generate(&a, 0, 0);
    // The 39 chunks in between overwrite whatever the generator leaves behind, such as the
    // placement random state. If a chunk depended on the one generated before it, b would differ
    // from a.
    for (int32_t k = 1; k < 40; k++) chunk_generate(&other, k * 7, -k * 3);
    chunk_generate(&b, 0, 0);
    expect_same_chunk(a, b);
    // Two empty chunks would also compare equal, so the chunk has to hold something.
    EXPECT_GT(a.object_count, 0);
}

TEST_F(PopulationTest, SeedChangesThePopulationButNotTheIds) {
    static Chunk a, b;
    int differ = 0;
    for (int32_t k = 0; k < 30; k++) {
        set_seed(777);
        chunk_generate(&a, k, 2 * k - 9);
        set_seed(778);
        chunk_generate(&b, k, 2 * k - 9);
        // The two seeds may give different counts, so only the slots that both chunks have are
        // compared.
        int n = a.object_count < b.object_count ? a.object_count : b.object_count;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(a.objects[i].id, b.objects[i].id);
            // A slot counts once if its x or its kind changed. Some slots may agree by chance,
            // which is why only a total is asserted after the loop.
            if (a.objects[i].x != b.objects[i].x || a.objects[i].kind != b.objects[i].kind) differ++;
        }
    }
    EXPECT_GT(differ, 20);
}

TEST_F(PopulationTest, InvariantsOfEveryChunk) {
    int stores = 0, lights = 0, umbrellas = 0, saucers = 0, chests = 0, prizes = 0, giants = 0, absent = 0;
    int n = each_chunk([&](const Chunk &c) {
        // Inside a lambda a failed ASSERT leaves only the lambda: the rest of this chunk is
        // skipped, which keeps the loop below from reading past the array, and the walk goes on
        // with the next chunk.
        ASSERT_LE(c.object_count, CHUNK_MAX_OBJECTS);
        EXPECT_EQ(c.ready, 1);
        float x0 = 64.0f * (float)c.cx, z0 = 64.0f * (float)c.cz;
        int32_t b = centre_biome(c);
        StoreSite sites[6];
        int site_count = store_sites_near(sites, 6, x0 + 32.0f, z0 + 32.0f, 75.44f);
        for (int i = 0; i < c.object_count; i++) {
            const WorldObject &o = c.objects[i];
            SCOPED_TRACE(testing::Message() << "chunk " << c.cx << "," << c.cz << " object " << i << " kind "
                                            << (int)o.kind);
            // An id follows from the chunk and the slot alone. Adding or dropping an object early
            // in the list therefore shifts the ids of all that come after it.
            EXPECT_EQ(o.id, chunk_object_id(c.cx, c.cz, i));
            EXPECT_LT(o.variant, g_model_variant_count[o.kind]);
            EXPECT_EQ(o.hit_flash, 0.0f);
            // With no gone ids, only a piece that would stand in a road's
            // traffic is absent.
            if (!o.present) {
                // An absent piece keeps its slot and its id, with present at 0. The test goes one
                // way: absent implies that it reaches a road.
                absent++;
                EXPECT_TRUE(object_reaches_road(o.kind, kind_model(o.kind, o.variant), o.x, o.z, o.heading, o.scale));
            }
            if (o.kind == KIND_RAMP) {
                // The 5 by 5 block of chunks around the origin has no ramps. Chunk (2, -2) is in
                // that block; chunk (3, 0) is outside it and may have one.
                EXPECT_FALSE(abs(c.cx) <= 2 && abs(c.cz) <= 2);
            }
            if (o.kind == STORE) {
                stores++;
                bool matched = false;
                // A store must come from one of the sites near the chunk. Positions are compared
                // exactly, so the generator has to hand on the site's floats unchanged.
                for (int s = 0; s < site_count; s++)
                    if (sites[s].x == o.x && sites[s].z == o.z) {
                        matched = true;
                        // Variants are grouped four to a zone: zone 2 with site variant 1 gives 2
                        // * 4 + 1 = 9.
                        EXPECT_EQ(o.variant, sites[s].zone * 4 + sites[s].variant);
                        EXPECT_EQ(o.heading, sites[s].facing);
                    }
                EXPECT_TRUE(matched);
            }
            if (o.kind == KIND_BEACH_UMBRELLA) {
                umbrellas++;
                float h = terrain_height(o.x, o.z);
                EXPECT_LE(h, 5.0f);
                EXPECT_GE(h, 0.4f);
            }
            if (o.kind == SAUCER) {
                saucers++;
                EXPECT_NE(b, BIOME_CITY);
                // Above the lowest ground under its reach.
                float e = 0.6f * o.scale * g_model_variants[SAUCER][o.variant].radius;
                // Starts from the ground under the centre and lowers it with the four corners of a
                // square of half side e. With scale 1 and radius 10, e is 6, so the corners lie 6
                // away on each axis.
                float g = terrain_height(o.x, o.z);
                for (float sx : {-e, e})
                    for (float sz : {-e, e}) g = fminf(g, terrain_height(o.x + sx, o.z + sz));
                // The clearance is 14 to 36 over the lowest of those five samples; the 1e-3 only
                // absorbs float rounding. Measured from the centre alone, a saucer over a slope
                // could seem too low.
                EXPECT_GE(o.y - g, 14.0f - 1e-3f);
                EXPECT_LE(o.y - g, 36.0f + 1e-3f);
            }
            if (o.kind == TREASURE_CHEST) {
                chests++;
                EXPECT_TRUE(inside(c, o.x, o.z));
                // A null hit asks for the distance only.
                EXPECT_GT(road_nearest(nullptr, 1, o.x, o.z), 25.0f);
                EXPECT_GT(terrain_height(o.x, o.z), 0.5f);
            }
            if (o.kind == PRIZE) {
                prizes++;
                // Tighter than inside(): a prize keeps 0.1 away from each edge of its chunk.
                EXPECT_GE(o.x, x0 + 0.1f);
                EXPECT_LE(o.x, x0 + 63.9f);
                EXPECT_GE(o.z, z0 + 0.1f);
                EXPECT_LE(o.z, z0 + 63.9f);
            }
            if (road_side_only(o.kind)) {
                EXPECT_TRUE(inside(c, o.x, o.z));
            }
            if (o.kind == KIND_PINE_TREE || o.kind == KIND_CACTUS) {
                float d = road_nearest(nullptr, 1, o.x, o.z);
                // A wide road reads 3.8 nearer than its centre line, so beside one this bound
                // means at least 11.8 from the centre.
                EXPECT_GE(d, 8.0f);
                EXPECT_LE(d, 255.0f);
            }
            if (o.kind == KIND_CAT) {
                EXPECT_NE(b, BIOME_BEACH);
            }
            if (o.kind == KIND_LLAMA) {
                EXPECT_NE(b, BIOME_PINE_FOREST);
            }
            // A range test on the enum: a kind inserted between KIND_COW and KIND_ELEPHANT falls
            // under these checks as well.
            if (o.kind >= KIND_COW && o.kind <= KIND_ELEPHANT) {
                EXPECT_TRUE(inside(c, o.x, o.z));
                EXPECT_GE(terrain_height(o.x, o.z), 0.6f);
                // Scale alone tells a giant from an ordinary animal. The smallest giant allowed in
                // GiantSetsAndRoadDistance is 5.0 * 0.85 = 4.25, well over 3.0.
                if (o.scale > 3.0f) {
                    giants++;
                    EXPECT_GE(road_nearest(nullptr, 1, o.x, o.z), 70.0f);
                    EXPECT_TRUE(b == BIOME_FARM || b == BIOME_DESERT);
                }
            }
            if (o.kind == KIND_TRAFFIC_LIGHT) lights++;
        }
    });
    // The checks above sit behind tests of the kind, so they would pass without running if a kind
    // never turned up. These tallies show that they ran.
    EXPECT_GT(n, 2500);
    EXPECT_GT(stores, 0);
    EXPECT_GT(umbrellas, 0);
    EXPECT_GT(saucers, 0);
    EXPECT_GT(chests, 0);
    EXPECT_GT(prizes, 0);
    EXPECT_GT(lights, 0);
    // With 4400 chunks this allows fewer than 440 absent pieces in total, not per chunk.
    EXPECT_LT(absent, n / 10) << "a few pieces in a road's traffic";
    (void)giants;
}

// Every lit crossing inside a chunk gets its four lights at the corners:
// variant 0 facing the north-south road, variant 1 the east-west road; the
// light of a corner that a slanting road runs over is absent.
TEST_F(PopulationTest, TrafficLightsStandAtTheirCorners) {
    int crossings = 0, slanted = 0;
    each_chunk([&](const Chunk &c) {
        float x0 = 64.0f * (float)c.cx, z0 = 64.0f * (float)c.cz;
        // Rounds to the nearest nominal line: x0 = 1000 gives 0.65 + 0.5, floored to 1. Curves
        // move a real crossing off the nominal grid, so the loops also try one line to each side.
        int32_t i0 = (int32_t)floorf(x0 / 1536.0f + 0.5f), j0 = (int32_t)floorf(z0 / 1024.0f + 0.5f);
        for (int32_t i = i0 - 1; i <= i0 + 1; i++)
            for (int32_t j = j0 - 1; j <= j0 + 1; j++) {
                float x, z;
                // Crossings in other chunks are passed over, so each one is counted and checked
                // only by the chunk that holds it.
                if (!road_crossing(i, j, &x, &z) || !inside(c, x, z)) continue;
                crossings++;
                // Lines with floor_mod(i, 3) == 1 are the wide ones, and their lights stand 3.8
                // farther out, the same as the difference in half width (8.2 - 4.4). A plain %
                // would give -2 for i = -2 and miss that wide line.
                float off = floor_mod(i, 3) == 1 ? 9.8f : 6.0f;
                // Each row is x, z, heading and variant, one row per corner. Positions are matched
                // exactly below, so even the grouping of the additions matters in these
                // expressions.
                const float want[4][4] = {
                    {x + off, z - 7.2f, 0.0f, 0.0f},
                    {x - off, z + 7.2f, 3.14159265f, 0.0f},
                    {x - (off + 0.6f), z - 6.6f, 1.57079633f, 1.0f},
                    {x + off + 0.6f, z + 6.6f, -1.57079633f, 1.0f},
                };
                for (auto &w : want) {
                    int found = 0;
                    // A road crossing at a slant runs over the corner: the
                    // light there is absent.
                    const bool on_road = road_nearest(nullptr, ROAD_FLAG_STREETS, w[0], w[1]) < 4.4f + 0.25f;
                    for (int k = 0; k < c.object_count; k++) {
                        const WorldObject &o = c.objects[k];
                        if (o.kind != KIND_TRAFFIC_LIGHT || o.x != w[0] || o.z != w[1]) continue;
                        found++;
                        EXPECT_EQ(o.heading, w[2]);
                        EXPECT_EQ(o.variant, (int)w[3]);
                        EXPECT_EQ(o.y, terrain_height(o.x, o.z));
                        EXPECT_EQ(o.scale, 1.0f);
                        // At a square crossing a corner reads 6.0 from the north-south road (9.8 -
                        // 3.8 on a wide one) and at least 6.6 from the east-west road. Both exceed
                        // 4.4 + 0.25 = 4.65, so its light is present.
                        EXPECT_EQ(o.present, on_road ? 0 : 1);
                    }
                    // An absent light still has its slot, so exactly one is found whether or not a
                    // road runs over the corner.
                    EXPECT_EQ(found, 1) << "crossing " << i << "," << j;
                    slanted += on_road;
                }
            }
        for (int k = 0; k < c.object_count; k++)
            if (c.objects[k].kind == KIND_TRAFFIC_LIGHT) {
                EXPECT_LE(c.objects[k].variant, 1);
            }
    });
    EXPECT_GT(crossings, 0);
    EXPECT_LT(slanted, 4 * crossings) << "most corners are clear of the roads";
}

TEST_F(PopulationTest, RampsAndBridgesFollowTheirRows) {
    set_world_row(SETTING_RAMPS, 4);
    set_world_row(SETTING_BRIDGES, 4);
    int ramps = 0, bridges = 0;
    each_chunk([&](const Chunk &c) {
        for (int i = 0; i < c.object_count; i++) {
            const WorldObject &o = c.objects[i];
            if (o.kind == KIND_RAMP) {
                ramps++;
                EXPECT_FALSE(abs(c.cx) <= 2 && abs(c.cz) <= 2);
                EXPECT_GE(o.scale, 0.75f);
                EXPECT_LT(o.scale, 1.15f);
            }
            if (o.kind == BRIDGE) {
                bridges++;
                EXPECT_TRUE(inside(c, o.x, o.z));
                EXPECT_LE(o.variant, 1);
                BiomeSample s;
                biome_sample(&s, o.x, o.z);
                // The span carries the height of the road bed beneath it, without the rise of the
                // deck.
                EXPECT_EQ(o.y, road_bed_height(&s, o.x, o.z));
                int32_t j = (int32_t)floorf(o.z / 1024.0f + 0.5f);
                // A central difference over two units, from x - 1 to x + 1, hence the 0.5. A
                // straight road has slope 0, and atan2f(1, 0) gives a heading of a quarter turn.
                float slope = 0.5f * (road_ew_z(j, o.x + 1.0f) - road_ew_z(j, o.x - 1.0f));
                EXPECT_EQ(o.heading, atan2f(1.0f, slope));
            }
        }
    });
    EXPECT_GT(ramps, 20);
    EXPECT_GT(bridges, 0);

    // The same regions are walked again at level 0, so the missing ramps and bridges can only come
    // from the settings.
    set_world_row(SETTING_RAMPS, 0);
    set_world_row(SETTING_BRIDGES, 0);
    each_chunk([&](const Chunk &c) {
        for (int i = 0; i < c.object_count; i++) {
            EXPECT_NE(c.objects[i].kind, KIND_RAMP);
            EXPECT_NE(c.objects[i].kind, BRIDGE);
        }
    });
}

// Only the chunk holding an overpass crossing adds its span.
TEST_F(PopulationTest, OneBridgeSpanPerOverpass) {
    set_world_row(SETTING_BRIDGES, 4);
    std::vector<std::pair<float, float>> spans;
    each_chunk([&](const Chunk &c) {
        for (int i = 0; i < c.object_count; i++)
            if (c.objects[i].kind == BRIDGE) spans.push_back({c.objects[i].x, c.objects[i].z});
    });
    ASSERT_FALSE(spans.empty());
    // Two chunks that both claimed one crossing would work out the same floats, so an exact match
    // of two positions reveals a double span.
    for (size_t a = 0; a < spans.size(); a++)
        for (size_t b = a + 1; b < spans.size(); b++)
            EXPECT_FALSE(spans[a].first == spans[b].first && spans[a].second == spans[b].second);
}

TEST_F(PopulationTest, CityCoreBuildingsMostlyTakeDistrictVariants) {
    int core = 0, district = 0, edge = 0, edge_district = 0;
    static Chunk c;
    for (int32_t cz = -60; cz < 60; cz++)
        for (int32_t cx = -60; cx < 60; cx++) {
            float xc = 64.0f * (float)cx + 32.0f, zc = 64.0f * (float)cz + 32.0f;
            BiomeSample s;
            biome_sample(&s, xc, zc);
            if (s.dominant != BIOME_CITY) continue;
            // Must repeat the generator's own district noise, seed and scale included, sampled at
            // the chunk centre. Otherwise chunks are sorted into the wrong group and the variant
            // checks fail.
            float v = noise2(world_seed() * 5 + 77, xc / 650.0f, zc / 650.0f);
            // The middle band from -0.25 to 0.25 is neither core nor edge, so it is left out
            // before the cost of generating the chunk.
            if (fabsf(v) <= 0.25f) continue;
            chunk_generate(&c, cx, cz);
            for (int i = 0; i < c.object_count; i++) {
                if (c.objects[i].kind != KIND_BUILDING) continue;
                int var = c.objects[i].variant;
                if (v > 0.25f) {
                    core++;
                    // Variants 32 to 47 belong to the core and 48 upward to the edge. A building
                    // may take an ordinary variant below 32 in either, but never one from the
                    // other district.
                    if (var >= 32 && var < 48) district++;
                    EXPECT_FALSE(var >= 48);
                } else {
                    edge++;
                    if (var >= 48) edge_district++;
                    EXPECT_FALSE(var >= 32 && var < 48);
                }
            }
        }
    // A total above 60 means that at least one group exceeds 30, so at least one of the two share
    // checks below is run.
    ASSERT_GT(core + edge, 60);
    if (core > 30) {
        // The share in whole-number form: more than 55 and less than 85 percent. With 100 core
        // buildings, 56 to 84 district variants pass.
        EXPECT_GT(district * 100, core * 55);
        EXPECT_LT(district * 100, core * 85);
    }
    if (edge > 30) {
        EXPECT_GT(edge_district * 100, edge * 55);
        EXPECT_LT(edge_district * 100, edge * 85);
    }
}

// Without 64 building variants no district draw happens at all.
TEST_F(PopulationTest, DistrictDrawNeedsAllBuildingVariants) {
    // District variants start at 32, so with the count cut to 32 a draw that still happened would
    // show up as a variant of 32 or more.
    g_model_variant_count[KIND_BUILDING] = 32;
    static Chunk c;
    for (int32_t cz = -40; cz < 40; cz++)
        for (int32_t cx = -40; cx < 40; cx++) {
            chunk_generate(&c, cx, cz);
            for (int i = 0; i < c.object_count; i++)
                if (c.objects[i].kind == KIND_BUILDING) {
                    ASSERT_LT(c.objects[i].variant, 32);
                }
        }
}

TEST_F(PopulationTest, RoofPrizesStandOnRoofsAndDecks) {
    // The floor counts must be in place before the first chunk is generated, because the deck
    // heights are worked out from them.
    for (int v = 0; v < GARAGE_VARIANTS; v++) g_garage_floors[v] = GARAGE_FLOOR_COUNTS_FOR_TEST[v];
    int on_roof = 0;
    static Chunk c;
    for (const Region &r : REGIONS)
        for (int32_t cz = r.cz0; cz < r.cz0 + r.side; cz++)
            for (int32_t cx = r.cx0; cx < r.cx0 + r.side; cx++) {
                chunk_generate(&c, cx, cz);
                for (int i = 0; i < c.object_count; i++) {
                    const WorldObject &p = c.objects[i];
                    if (p.kind != PRIZE) continue;
                    // Its roof: a building or garage of the chunk whose roof
                    // height it carries.
                    bool found = false;
                    // Only earlier slots are searched, so the test also requires a prize to come
                    // after the roof that it stands on.
                    for (int k = 0; k < i && !found; k++) {
                        const WorldObject &o = c.objects[k];
                        float y = -1e9f;
                        if (o.kind == KIND_BUILDING) {
                            const Model &m = g_model_variants[KIND_BUILDING][o.variant];
                            // A building with no roof height offers nothing to stand on.
                            if (m.roof_top <= 0.0f) continue;
                            float w, h;
                            object_size_jitter(&o, &w, &h);
                            // The height jitter is worked out again from the object. The product
                            // must be formed as in the generator, since the heights are compared
                            // exactly. For example, o.y 2, h 1.1, roof_top 10 and scale 1 give 13.
                            y = o.y + h * m.roof_top * o.scale;
                        } else if (o.kind == KIND_PARKING_GARAGE) {
                            // Each floor is 3.4 high, so a garage of 4 floors has its deck 13.6
                            // above its base.
                            y = o.y + (float)g_garage_floors[o.variant] * 3.4f;
                        }
                        if (y == p.y) found = true;
                    }
                    EXPECT_TRUE(found);
                    on_roof++;
                }
            }
    for (int v = 0; v < GARAGE_VARIANTS; v++) g_garage_floors[v] = 0;
    EXPECT_GT(on_roof, 0);
}

TEST_F(PopulationTest, HerdOfNoneStillTakesItsHeadingDraw) {
    static Chunk c;
    c = {};
    c.cx = 3;
    c.cz = 3;
    g_place_rng = 0xBEEFu;
    uint32_t expect = 0xBEEFu;
    // Advances the expected state by one draw. If an empty herd skipped that draw, everything
    // placed after it in the chunk would shift.
    xorshift32(expect);
    herd_scatter(&c, KIND_COW, 0, 200.0f, 200.0f, 5.0f);
    EXPECT_EQ(g_place_rng, expect);
    EXPECT_EQ(c.object_count, 0);
}

TEST_F(PopulationTest, GiantSetsAndRoadDistance) {
    float saved = g_giant_chance;
    // Raises the chance to 1 for the attempts. Some may still place nothing, so an empty chunk is
    // skipped below.
    g_giant_chance = 1.0f;
    static Chunk c;
    int placed[2] = {};
    for (int set = 0; set < 2; set++)
        for (int32_t k = 0; k < 3000; k++) {
            // Lays k out in rows of 60: cx runs from -30 to 29 and cz from -25 to 24. k = 125
            // gives cx = -25 and cz = -23.
            int32_t cx = (k % 60) - 30, cz = k / 60 - 25;
            // The slot is reused, so it is cleared to make object_count start at 0 and leave the
            // giant, if one is placed, in slot 0.
            c = {};
            c.cx = cx;
            c.cz = cz;
            c.ready = 1;
            g_place_rng = place_rng_seed_for(cx, cz, 1234 + set);
            giant_try_place(&c, set, 64.0f * (float)cx, 64.0f * (float)cz);
            ASSERT_LE(c.object_count, 1);
            if (c.object_count == 0) continue;
            const WorldObject &o = c.objects[0];
            placed[set]++;
            EXPECT_GE(road_nearest(nullptr, 1, o.x, o.z), 70.0f);
            if (set == 1) {
                EXPECT_NE(o.kind, KIND_COW);
                EXPECT_TRUE(o.kind == KIND_ELEPHANT || o.kind == KIND_GIRAFFE || o.kind == KIND_ZEBRA ||
                            o.kind == KIND_OSTRICH || o.kind == KIND_CAT);
            } else {
                EXPECT_NE(o.kind, KIND_ELEPHANT);
                EXPECT_TRUE(o.kind == KIND_COW || o.kind == KIND_HORSE || o.kind == KIND_SHEEP ||
                            o.kind == KIND_CAT || o.kind == KIND_DOG || o.kind == KIND_RABBIT);
            }
            // Each kind has a base size with 15 percent either way: an elephant scales from 4.25
            // to 5.75, a cat from 12.75 to 17.25, a rabbit from 17 to 23.
            float base = (o.kind == KIND_GIRAFFE || o.kind == KIND_ELEPHANT) ? 5.0f
                         : (o.kind == KIND_CAT || o.kind == KIND_DOG) ? 15.0f
                         : o.kind == KIND_RABBIT ? 20.0f
                                                  : 11.0f;
            EXPECT_GE(o.scale, base * 0.85f - 1e-4f);
            EXPECT_LE(o.scale, base * 1.15f + 1e-4f);
        }
    g_giant_chance = saved;
    EXPECT_GT(placed[0], 20);
    EXPECT_GT(placed[1], 20);
}
