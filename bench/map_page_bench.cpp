// The map page per frame: one frame while the terrain image is painted (20
// rows), and one over the finished image (copy, roads, stores, marks).
#include <benchmark/benchmark.h>

#include "game/chest.h"
#include "game/game_state.h"
#include "models/rng.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "ui/map_page.h"
#include "ui/text.h"
#include "world/road_lines.h"
#include "world/terrain_cache.h"

// Times map_page_draw while the terrain image is still being painted and once it is complete, and
// times chest placing on its own. The shared row counter g_map_row decides which kind of map frame
// is measured. Each benchmark calls this set-up first, so it starts from the same car position,
// canvas width and map scale.
static void map_prepare() {
    canvas_images_alloc();
    fonts_pick();
    terrain_caches_alloc();
    g_canvas_w = 320;
    g_car_pos[0] = road_ns_x(0, 0.0f);
    g_car_pos[2] = 0.0f;
    g_map_scale = 8.0f;
}

static void BM_map_page_painting_frame(benchmark::State &state) {
    map_prepare();
    map_stores_refresh();
    for (auto _ : state) {
        // At 20 rows a frame the image is complete after 12 draws; going back to row 0 keeps
        // finished frames out of this timing.
        if (g_map_row >= 240) g_map_row = 0;
        draw_lists_reset();
        map_page_draw();
    }
}
BENCHMARK(BM_map_page_painting_frame)->Unit(benchmark::kMicrosecond);

static void BM_map_page_finished_frame(benchmark::State &state) {
    map_prepare();
    map_stores_refresh();
    while (g_map_row < 240) map_page_draw();
    for (auto _ : state) {
        draw_lists_reset();
        map_page_draw();
    }
}
BENCHMARK(BM_map_page_finished_frame)->Unit(benchmark::kMicrosecond);

static void BM_chest_place(benchmark::State &state) {
    map_prepare();
    // Seeded once before the loop, not per iteration, so the generator is not put back between
    // placements.
    g_rng = 0x2468ACE1u;
    for (auto _ : state) {
        chest_place();
        benchmark::DoNotOptimize(g_chest_pos[0]);
    }
}
BENCHMARK(BM_chest_place)->Unit(benchmark::kMicrosecond);
