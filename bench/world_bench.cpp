// Cost of the world field queries per call, and of the terrain and road
// emission per frame at each Draw Distance.
// The populated world: generating one chunk, and the start-up fill of the
// ring with chunks_ensure(1000) at the ring counts the game uses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "models/library.h"
#include "models/model.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "render/scene.h"
#include "render/scene_stages.h"
#include "world/biome.h"
#include "world/chunks.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/store_sites.h"
#include "world/terrain.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"

#include "../tests/world/fake_library.h"

// A walk of points that visits many lattice cells and roads.
static void next_point(float *x, float *z, uint32_t *state) {
    *state ^= *state << 13;
    *state ^= *state >> 17;
    *state ^= *state << 5;
    *x = (float)(*state & 0xFFFFu) * 0.7f - 20000.0f;
    *z = (float)(*state >> 16) * 0.7f - 20000.0f;
}

static void BM_biome_sample(benchmark::State &state) {
    uint32_t s = 12345u;
    float x, z;
    for (auto _ : state) {
        next_point(&x, &z, &s);
        BiomeSample b;
        biome_sample(&b, x, z);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_biome_sample);

static void BM_road_nearest(benchmark::State &state) {
    uint32_t s = 12345u;
    float x, z;
    for (auto _ : state) {
        next_point(&x, &z, &s);
        RoadHit hit;
        benchmark::DoNotOptimize(road_nearest(&hit, ROAD_FLAG_STREETS, x, z));
    }
}
BENCHMARK(BM_road_nearest);

static void BM_terrain_eval(benchmark::State &state) {
    uint32_t s = 12345u;
    float x, z;
    for (auto _ : state) {
        next_point(&x, &z, &s);
        BiomeSample b;
        biome_sample(&b, x, z);
        benchmark::DoNotOptimize(terrain_eval(&b, x, z));
    }
}
BENCHMARK(BM_terrain_eval);

static void BM_terrain_height_cached_warm(benchmark::State &state) {
    terrain_caches_alloc();
    world_caches_clear();
    uint32_t s = 12345u;
    for (auto _ : state) {
        s = s * 1664525u + 1013904223u;
        float x = (float)(s & 0x1FFu), z = (float)((s >> 9) & 0x1FFu);
        benchmark::DoNotOptimize(terrain_height_cached(x, z));
    }
}
BENCHMARK(BM_terrain_height_cached_warm);

// The ground stages of one frame from the start on road 0, with the camera
// creeping forward so that new cells and samples keep coming in.
static void BM_ground_frame(benchmark::State &state) {
    static const float FACTORS[4] = {0.7f, 1.0f, 1.6f, 2.4f};
    canvas_images_alloc();
    canvas_set_projection(1280, 720);
    terrain_caches_alloc();
    world_caches_clear();
    g_fog_far = 470.0f * FACTORS[state.range(0)];
    g_fog_near = 0.3f * g_fog_far;
    float p[3], dx, dz;
    float t = 0.0f;
    long faces = 0, frames = 0;
    for (auto _ : state) {
        road_point(0, 0, p, &dx, &dz, t);
        camera_set(p[0] + 2.0f, p[1] + 2.2f, p[2], atan2f(dx, dz), -0.05f, 0.0f);
        draw_lists_reset();
        g_shape_faces = 0;
        scene_stage_roads();
        scene_stage_terrain();
        scene_stage_horizon();
        faces += g_shape_faces;
        frames++;
        t += 0.5f;   // 30 m/s at 60 frames a second
    }
    state.counters["faces"] = benchmark::Counter((double)faces / (double)(frames ? frames : 1));
}
BENCHMARK(BM_ground_frame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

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
