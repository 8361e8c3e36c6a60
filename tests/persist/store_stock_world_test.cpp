// The stock of a real store site of the streamed world.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "models/kind_names.h"
#include "persist/store_stock.h"
#include "world/chunk_test_env.h"

namespace {

class StoreStockWorld : public ChunkWorldTest {
protected:
    StoreSite visit_kept = {};
    void SetUp() override {
        ChunkWorldTest::SetUp();
        visit_kept = g_store_visit;
        g_rings = 26;   // every chunk within 1,400 of the store is streamed
    }
    void TearDown() override {
        g_store_visit = visit_kept;
        g_store_stock_count = 0;
        ChunkWorldTest::TearDown();
    }
};

TEST_F(StoreStockWorld, ThingsNearTheStoreOncePerKindAndVariant) {
    StoreSite sites[64];
    const int n = store_sites_near(sites, 64, 0.0f, 0.0f, 4000.0f);
    ASSERT_GT(n, 0);
    g_store_visit = sites[store_site_nearest(sites, n, 0.0f, 0.0f)];
    chunks_ensure(100000, g_store_visit.x, g_store_visit.z);
    store_stock_build();
    ASSERT_GT(g_store_stock_count, 0);

    // What the stock may hold: the named things within 1,400 of the store.
    std::set<std::pair<int, int>> near;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
        const Chunk &c = g_chunks[s];
        if (!c.ready) continue;
        for (int j = 0; j < c.object_count; j++) {
            const WorldObject &o = c.objects[j];
            const float dx = o.x - g_store_visit.x, dz = o.z - g_store_visit.z;
            if (o.kind < MODEL_KIND_COUNT && KIND_NAMES[o.kind] && dx * dx + dz * dz <= 1960000.0f)
                near.insert({o.kind, o.variant});
        }
    }
    std::set<std::pair<int, int>> stocked;
    for (int i = 0; i < g_store_stock_count; i++) {
        const CollectionItem &e = g_store_stock[i];
        ASSERT_LT(e.kind, 200);   // no traffic: no cars
        EXPECT_TRUE(stocked.insert({e.kind, e.variant}).second) << "twice: " << (int)e.kind << " " << (int)e.variant;
        EXPECT_TRUE(near.count({e.kind, e.variant})) << (int)e.kind << " " << (int)e.variant;
        EXPECT_EQ(e.zone, g_store_visit.zone);
        EXPECT_EQ(e.x, g_store_visit.x);
        EXPECT_EQ(e.z, g_store_visit.z);
        EXPECT_NE(e.name[0], 0);
    }
    EXPECT_LE(stocked.size(), near.size());
    EXPECT_GT(g_store_stock_count, 20);

    // A place far from every streamed chunk stocks nothing.
    g_store_visit.x += 100000.0f;
    store_stock_build();
    EXPECT_EQ(g_store_stock_count, 0);
}

}  // namespace
