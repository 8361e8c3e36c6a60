// The populated world: generating one chunk, and the start-up fill of the
// ring with chunks_ensure(1000) at the ring counts the game uses.
#include <benchmark/benchmark.h>

#include <cstring>

#include "models/library.h"
#include "models/model.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "world/chunks.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/store_sites.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"

#include "../tests/world/fake_library.h"

namespace {

// The real library when it is linked in; otherwise the stand-in sizes, so
// the population places objects as it would.
void library_ready() {
    static bool done = false;
    if (done) return;
    done = true;
    meshes_build();
    part_pool_alloc();
    model_variants_alloc();
    model_library_build();
    int total = 0;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) total += g_model_variant_count[k];
    if (total == 0) fake_library::install();
    terrain_caches_alloc();
    chunk_ring_alloc();
}

void BM_ChunkGenerate(benchmark::State &state) {
    library_ready();
    world_caches_clear();
    static Chunk c;
    int32_t k = 0;
    int64_t objects = 0;
    for (auto _ : state) {
        // A walk over many different chunks, so every chunk is new work.
        int32_t cx = (k % 211) - 105, cz = (k / 211) % 211 - 105;
        chunk_generate(&c, cx, cz);
        objects += c.object_count;
        benchmark::DoNotOptimize(c.object_count);
        k++;
    }
    state.counters["objects_per_chunk"] = (double)objects / (double)state.iterations();
}
BENCHMARK(BM_ChunkGenerate)->Unit(benchmark::kMicrosecond);

// A fresh world around the start on road 0: every slot empty and every
// terrain and crossing cache cold, as after start-up or a world restart.
void BM_StartupEnsure1000(benchmark::State &state) {
    library_ready();
    int32_t saved = g_rings;
    g_rings = (int32_t)state.range(0);
    float x = road_ns_x(0, 0.0f);
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < CHUNK_RING_SLOTS; i++) g_chunks[i].ready = 0;
        world_caches_clear();
        memset(g_site_cache, 0, sizeof g_site_cache);
        state.ResumeTiming();
        chunks_ensure(1000, x, 0.0f);
        state.PauseTiming();
        made = 0;
        for (int i = 0; i < CHUNK_RING_SLOTS; i++) made += g_chunks[i].ready;
        state.ResumeTiming();
    }
    state.counters["chunks"] = made;
    g_rings = saved;
}
// 6: the ring count before the first frame; 12: after the first frame at the
// default fog and Draw Distance; 31: the largest square (budget-bound).
BENCHMARK(BM_StartupEnsure1000)->Arg(6)->Arg(12)->Arg(31)->Unit(benchmark::kMillisecond);

}  // namespace
