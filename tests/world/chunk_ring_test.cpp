// The chunk ring, streaming order and budget, object ids and the gone-id ring.
#include <cmath>
#include <vector>

#include "world/chunk_test_env.h"
#include "world/hash.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/world_restart.h"
#include "world/game_time.h"
#include "world/world_update.h"
#include "game/game_state.h"

class ChunkRingTest : public ChunkWorldTest {
protected:
    // A chunk on the diagonal that holds at least `n` objects under the
    // current seed.
    static void busy_chunk(int n, int32_t *cx, int32_t *cz) {
        static Chunk c;
        for (int32_t k = 3; k < 200; k++) {
            chunk_generate(&c, k, -k);
            if (c.object_count >= n) {
                *cx = k;
                *cz = -k;
                return;
            }
        }
        FAIL() << "no chunk with " << n << " objects";
    }
};

TEST_F(ChunkRingTest, SlotsWrapByTheLowSixBits) {
    EXPECT_EQ(chunk_slot_index(-1, -1), 4095);
    EXPECT_EQ(chunk_slot_index(63, 63), 4095);
    EXPECT_EQ(chunk_slot_index(0, 0), 0);
    EXPECT_EQ(chunk_slot_index(1, 0), 1);
    EXPECT_EQ(chunk_slot_index(0, 1), 64);
    EXPECT_EQ(chunk_slot_index(-64, 64), 0);

    chunks_ensure(0, -32.0f, -32.0f);
    ASSERT_NE(chunk_lookup(-1, -1), nullptr);
    chunks_ensure(0, 63.0f * 64.0f + 1.0f, 63.0f * 64.0f + 1.0f);
    EXPECT_NE(chunk_lookup(63, 63), nullptr);
    EXPECT_EQ(chunk_lookup(-1, -1), nullptr);
    EXPECT_EQ(&g_chunks[4095], chunk_lookup(63, 63));
}

TEST_F(ChunkRingTest, ObjectIdsFollowTheChunkAndIndexOnly) {
    // The id of index n of chunk (cx, cz), worked by hand.
    for (int n : {0, 1, 47}) {
        uint32_t expect = hash_mix(lattice_hash(3, -7) * 374761393u + (uint32_t)(-1190058967LL * n - 1037926660LL));
        EXPECT_EQ(chunk_object_id(3, -7, n), expect);
    }
    int32_t cx = 0, cz = 0;
    busy_chunk(3, &cx, &cz);
    static Chunk a, b;
    chunk_generate(&a, cx, cz);
    set_seed(12345);
    chunk_generate(&b, cx, cz);
    ASSERT_GT(a.object_count, 0);
    ASSERT_GT(b.object_count, 0);
    for (int i = 0; i < a.object_count; i++) EXPECT_EQ(a.objects[i].id, chunk_object_id(cx, cz, i));
    for (int i = 0; i < b.object_count; i++) EXPECT_EQ(b.objects[i].id, chunk_object_id(cx, cz, i));
}

TEST_F(ChunkRingTest, PlacementStateIsSeededFromChunkAndSeed) {
    EXPECT_EQ(place_rng_seed_for(0, 0, 777),
              hash_mix(lattice_hash(0, 0) * 374761393u + (uint32_t)(-1048858041LL * 777 + 479672372LL)) | 1u);
    EXPECT_NE(place_rng_seed_for(0, 0, 777), place_rng_seed_for(0, 0, 778));
    EXPECT_NE(place_rng_seed_for(1, 0, 777), place_rng_seed_for(0, 1, 777));
    EXPECT_EQ(place_rng_seed_for(9, 9, 0) & 1u, 1u);
}

// The order chunks_ensure fills a fresh ring in: ring by ring, each ring row
// by row from −z and within a row from −x.
TEST_F(ChunkRingTest, StreamingGoesRingByRingRowByRow) {
    chunks_ensure(5, 10.0f, 10.0f);
    const int32_t expect[5][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}};
    for (auto &e : expect) EXPECT_NE(chunk_lookup(e[0], e[1]), nullptr) << e[0] << "," << e[1];
    EXPECT_EQ(chunk_lookup(1, 0), nullptr);
    EXPECT_EQ(chunk_lookup(-1, 1), nullptr);
    int ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 5);
}

TEST_F(ChunkRingTest, BudgetZeroStillMakesTheCentre) {
    chunks_ensure(0, -100.0f, 300.0f);
    int ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 1);
    EXPECT_NE(chunk_lookup(-2, 4), nullptr);
    // With the centre present, a zero budget makes nothing more.
    chunks_ensure(0, -100.0f, 300.0f);
    ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 1);
}

TEST_F(ChunkRingTest, FullSquareIsFilledAndThenLeftAlone) {
    g_rings = 6;
    chunks_ensure(1000, 0.0f, 0.0f);
    int ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 13 * 13);
    std::vector<Chunk> before(g_chunks, g_chunks + CHUNK_RING_SLOTS);
    g_place_rng = 0x12345678u;
    chunks_ensure(3, 0.0f, 0.0f);
    EXPECT_EQ(g_place_rng, 0x12345678u);
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ASSERT_EQ(memcmp(&before[i], &g_chunks[i], sizeof(Chunk)), 0);
}

TEST_F(ChunkRingTest, NegativeRingsStreamNothing) {
    g_rings = -1;
    chunks_ensure(1000, 0.0f, 0.0f);
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ASSERT_EQ(g_chunks[i].ready, 0);
}

// A ring count above 31 would wrap the streamed square onto itself: the far
// side of ring 33 shares slots with the near side of ring 31.
TEST_F(ChunkRingTest, RingCountIsHeldToThirtyOne) {
    g_rings = 40;
    chunks_ensure(1 << 20, 32.0f, 32.0f);
    int ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 63 * 63);
    EXPECT_NE(chunk_lookup(-31, -31), nullptr);
    EXPECT_NE(chunk_lookup(31, 31), nullptr);
    EXPECT_NE(chunk_lookup(-31, 31), nullptr);
    EXPECT_EQ(chunk_lookup(32, 0), nullptr);
    EXPECT_EQ(chunk_lookup(0, -32), nullptr);
}

TEST_F(ChunkRingTest, StreamingElsewhereOverwritesInPlaceAndRebuildsIdentically) {
    set_start_anywhere(0);   // a town at the origin, so the chunks are full
    g_rings = 2;
    chunks_ensure(1000, 32.0f, 32.0f);
    std::vector<Chunk> first;
    for (int cz = -1; cz <= 1; cz++)
        for (int cx = -1; cx <= 1; cx++) {
            Chunk *c = chunk_lookup(cx, cz);
            ASSERT_NE(c, nullptr);
            first.push_back(*c);
        }
    // 64 chunks east maps onto the same slots.
    chunks_ensure(1000, 32.0f + 64.0f * 64.0f, 32.0f);
    for (int cz = -1; cz <= 1; cz++)
        for (int cx = -1; cx <= 1; cx++) EXPECT_EQ(chunk_lookup(cx, cz), nullptr);
    chunks_ensure(1000, 32.0f, 32.0f);
    int k = 0, objects = 0;
    for (int cz = -1; cz <= 1; cz++)
        for (int cx = -1; cx <= 1; cx++) {
            objects += first[k].object_count;
            expect_same_chunk(first[k++], *chunk_lookup(cx, cz));
        }
    EXPECT_GT(objects, 40);
}

TEST_F(ChunkRingTest, GoneIdsComeBackAbsentUntilPushedOut) {
    int32_t cx = 0, cz = 0;
    busy_chunk(3, &cx, &cz);
    static Chunk c;
    chunk_generate(&c, cx, cz);
    ASSERT_GT(c.object_count, 2);
    uint32_t gone = c.objects[1].id;
    gone_record(gone);
    static Chunk again;
    chunk_generate(&again, cx, cz);
    EXPECT_EQ(again.objects[1].present, 0);
    EXPECT_EQ(again.objects[0].present, 1);
    EXPECT_EQ(again.objects[2].present, 1);
    // A different seed gives the object at that index the same id, so it is
    // absent there too.
    set_seed(4242);
    chunk_generate(&again, cx, cz);
    if (again.object_count > 1) {
        EXPECT_EQ(again.objects[1].present, 0);
    }
    set_seed(777);
    for (int i = 0; i < GONE_IDS_MAX - 1; i++) gone_record(0x80000000u + (uint32_t)i);
    chunk_generate(&again, cx, cz);
    EXPECT_EQ(again.objects[1].present, 0);
    gone_record(0x90000000u);   // the 1024th later id overwrites it
    chunk_generate(&again, cx, cz);
    EXPECT_EQ(again.objects[1].present, 1);
    EXPECT_EQ(g_gone_count, GONE_IDS_MAX);
}

TEST_F(ChunkRingTest, WorldRestartRebuildsAroundTheCar) {
    float saved[3];
    memcpy(saved, g_car_pos, sizeof saved);
    g_rings = 2;
    chunks_ensure(1000, 5000.0f, 5000.0f);
    gone_record(0x1234u);
    StoreSite sites[8];
    store_sites_near(sites, 8, 0.0f, 0.0f, 3000.0f);
    StoreSite cache_before[STORE_SITE_CACHE_SIZE];
    memcpy(cache_before, g_site_cache, sizeof cache_before);

    g_new_world = 1;
    g_world_changed = 1;
    g_current_biome = 3;
    g_car_pos[0] = 5000.0f;
    g_car_pos[2] = 5000.0f;
    world_restart();
    // On north-south road 0 at z = 0, in its lane 1.8 right of the centre.
    EXPECT_NEAR(g_car_pos[0], road_ns_x(0, 0.0f), 1.85f);
    EXPECT_NEAR(g_car_pos[2], 0.0f, 1.85f);
    EXPECT_EQ(g_new_world, 0);
    EXPECT_EQ(g_world_changed, 0);
    EXPECT_EQ(g_current_biome, -1);
    // Only the square around the new spot is loaded.
    int ready = 0;
    for (int i = 0; i < CHUNK_RING_SLOTS; i++) ready += g_chunks[i].ready;
    EXPECT_EQ(ready, 25);
    EXPECT_NE(chunk_lookup((int32_t)floorf(g_car_pos[0] / 64.0f), 0), nullptr);
    EXPECT_EQ(chunk_lookup(78, 78), nullptr);
    // The gone ids and the store-site judgements stay.
    EXPECT_EQ(g_gone_count, 1);
    EXPECT_EQ(g_gone_ids[0], 0x1234u);
    int kept = 0, held = 0;
    for (int i = 0; i < STORE_SITE_CACHE_SIZE; i++) {
        if (cache_before[i].id == 0) continue;
        held++;
        EXPECT_NE(g_site_cache[i].id, 0u);   // replaced at most, never cleared
        kept += memcmp(&cache_before[i], &g_site_cache[i], sizeof(StoreSite)) == 0;
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(kept * 2, held);

    // Without a new world the car stays where it is and is only put back on
    // the road nearest it.
    g_car_pos[0] = 700.0f;
    g_car_pos[2] = -900.0f;
    world_restart();
    EXPECT_LT(road_nearest(nullptr, 1, g_car_pos[0], g_car_pos[2]), 1.85f);
    EXPECT_LT(fabsf(g_car_pos[0] - 700.0f) + fabsf(g_car_pos[2] + 900.0f), 400.0f);
    EXPECT_NE(chunk_lookup(10, -15), nullptr);
    memcpy(g_car_pos, saved, sizeof saved);
}
