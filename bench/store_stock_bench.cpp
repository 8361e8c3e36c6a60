// Building the stock of a store whose surroundings fill the whole chunk
// ring, as when the store page's category list refreshes it.
#include <benchmark/benchmark.h>

#include "models/library.h"
#include "models/model.h"
#include "persist/store_stock.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "world/chunks.h"
#include "world/store_sites.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"

#include "../tests/world/fake_library.h"

namespace {

// Times store_stock_build for one store after the chunks around it have been requested. The set-up
// runs once per process: models come first, then the terrain and chunk storage, then the choice of
// a store and the chunks around it. The timed loop only repeats the stock build on that unchanged
// world.
void world_ready() {
    static bool done = false;
    if (done) return;
    done = true;
    meshes_build();
    part_pool_alloc();
    model_variants_alloc();
    model_library_build();
    int total = 0;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) total += g_model_variant_count[k];
    // With no model variants at all, the test library stands in for them.
    if (total == 0) fake_library::install();
    terrain_caches_alloc();
    chunk_ring_alloc();
    world_caches_clear();
    StoreSite sites[64];
    const int n = store_sites_near(sites, 64, 0.0f, 0.0f, 4000.0f);
    if (n > 0) g_store_visit = sites[store_site_nearest(sites, n, 0.0f, 0.0f)];
    const int32_t rings = g_rings;
    // Widened only for this call, then put back, so the stock build itself runs with the usual
    // ring setting.
    g_rings = CHUNK_RINGS_MAX;
    chunks_ensure(CHUNK_RING_SLOTS, g_store_visit.x, g_store_visit.z);
    g_rings = rings;
}

void BM_StoreStockBuild(benchmark::State &state) {
    world_ready();
    for (auto _ : state) {
        store_stock_build();
        benchmark::DoNotOptimize(g_store_stock_count);
    }
    state.counters["stock"] = g_store_stock_count;
}
BENCHMARK(BM_StoreStockBuild)->Unit(benchmark::kMillisecond);

}  // namespace
