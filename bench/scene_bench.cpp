// Scene building over a fixed set of models: nanoseconds per emitted face.
#include "game/car.h"
#include "game/game_state.h"
#include "models/model.h"
#include "models/vehicle.h"
#include "persist/settings.h"
#include "render/draw_list.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "render/model_draw.h"
#include "render/scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

namespace {

// Builds a fixed set of car models once, then times whole scene builds, either with the player car
// alone or with a grid of further cars added. Each frame clears the draw lists, sets the camera,
// builds the scene and then adds the grid, and the face count it returns is summed to give a time
// per face. Models, weather and quality settings are shared globals, set once before the first
// timed frame; only the art texture changes between runs.
constexpr int STYLES = 12;
constexpr int GRID = 8;   // GRID × GRID cars ahead of the camera

ModelPart g_style_parts[STYLES][CAR_PARTS_MAX];
int g_style_counts[STYLES];

void models_prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    meshes_build();
    for (int s = 0; s < STYLES; s++) {
        // The model builder writes through these globals, so they must point at this style's row,
        // with the count back at zero, before each build.
        g_part_out = g_style_parts[s];
        g_part_count = 0;
        g_part_cap = CAR_PARTS_MAX;
        // The differing divisors mix the fields: s = 7 gives {3, 7, 1, 1, 1}.
        GarageCarStyle style = {s % 4, s, s % 6, (s / 4) % 3, s % 6};
        garage_car_model_build(&style);
        g_style_counts[s] = g_part_count;
    }
    // Style 2 doubles as the player's car; the copy takes sizeof g_car_parts bytes, so that array
    // must not be larger than one style row.
    memcpy(g_car_parts, g_style_parts[2], sizeof g_car_parts);
    g_car_part_count = g_style_counts[2];
    const float clear[7] = {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f};
    memcpy(g_weather_params, clear, sizeof clear);
    g_time_of_day = 0.42f;
    g_settings[SETTING_DRAW_DISTANCE] = 1;
    g_settings[SETTING_AUTO_QUALITY] = 0;
}

// One frame: the set-up and stages, then a grid of cars in the chunk-object
// manner (own seed, paint variants, eye-depth level of detail).
int frame_draw(bool grid) {
    draw_lists_reset();
    camera_set(0.0f, 2.2f, -7.0f, 0.0f, -0.24f, 0.0f);
    scene_build(SCENE_CAR_WHOLE);
    if (grid) {
        // A turn of 0.6 radians about the vertical axis (cosine 0.8253, sine 0.5646).
        const float yaw[9] = {0.8253356f, 0.0f, 0.5646425f, 0.0f, 1.0f, 0.0f, -0.5646425f, 0.0f, 0.8253356f};
        for (int i = 0; i < GRID * GRID; i++) {
            // Eight columns run from x = -21 to 21, and eight rows from z = 8 to 57.
            float x = ((float)(i % GRID) - 3.5f) * 6.0f, z = 8.0f + (float)(i / GRID) * 7.0f;
            // The camera stands at z = -7, so depths run from 15 to 64.
            float d = z + 7.0f;
            g_color_seed = 1000u + (uint32_t)i;
            g_draw_seed = (int32_t)(1000 + i);
            g_draw_material = MATERIAL_VEHICLE;
            model_draw(g_style_parts[i % STYLES], g_style_counts[i % STYLES], yaw, 0, 0, 3, x, 0.0f, z, 1.0f, d);
        }
        // Put back so the next frame's scene_build does not inherit the last car's seed and
        // material.
        g_color_seed = 0;
        g_draw_material = MATERIAL_NONE;
    }
    return g_face_count;
}

void run(benchmark::State &state, bool grid) {
    models_prepare();
    g_settings[SETTING_ART_TEXTURE] = (int32_t)state.range(0);
    int64_t faces = 0;
    for (auto _ : state) {
        faces += frame_draw(grid);
        benchmark::DoNotOptimize(g_lists[LIST_OPAQUE].count);
    }
    state.counters["faces_per_frame"] = (double)faces / (double)state.iterations();
    // An inverted rate is seconds divided by faces: a million faces in 0.1 s show as 100 ns.
    state.counters["time_per_face"] =
        benchmark::Counter((double)faces, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SceneBuildPlayerCar(benchmark::State &state) { run(state, false); }
void BM_SceneBuildModelGrid(benchmark::State &state) { run(state, true); }

}  // namespace

// Art Texture 0 Fabric, 1 Realistic, 2 None.
BENCHMARK(BM_SceneBuildPlayerCar)->Arg(0)->Arg(2);
BENCHMARK(BM_SceneBuildModelGrid)->Arg(0)->Arg(1)->Arg(2);
