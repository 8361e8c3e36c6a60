// One whole game frame at the default start (the first drive on north-south
// road 0, full gas, the Chase view), and the shares of it: the game step of
// the driving page, the world step, and the camera with the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "game/camera_follow.h"
#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/drive.h"
#include "game/game_frame.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/tuning.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/mesh.h"
#include "ui/input.h"
#include "ui/text.h"

namespace {

constexpr float FRAME_DT = 1.0f / 60.0f;

// The start-up a run makes before its first frame, once.
void start_once() {
    static bool done = false;
    if (done) return;
    done = true;
    meshes_build();
    part_pool_alloc();
    model_variants_alloc();
    model_library_build();
    canvas_images_alloc();
    canvas_set_projection(1280, 720);
    fonts_pick();
    g_rng = 0x2545F491u;
    car_rebuild();
}

// The default start: the first drive, standing on road 0.
void drive_from_the_start() {
    start_once();
    g_driving = 0;
    g_saved_valid = 0;
    g_test_env_cache[TEST_ENV_GAS] = 1 << 30;   // automatic gas throughout
    g_test_env_cache[TEST_ENV_HAND] = 0;
    drive_start();
}

void frame_begin() {
    draw_lists_reset();
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
}

// The car keeps to the first kilometre of road, so every iteration costs
// about the same.
void keep_near_the_start(int *frames) {
    if (++*frames < 600) return;
    *frames = 0;
    drive_from_the_start();
}

}  // namespace

static void BM_FrameUpdate(benchmark::State &state) {
    drive_from_the_start();
    int frames = 0;
    for (auto _ : state) {
        frame_begin();
        frame_update(FRAME_DT);
        keep_near_the_start(&frames);
    }
    state.SetLabel("whole frame_update");
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMillisecond);

// The driving page's own work: inputs, the drive step with its collisions,
// the rotation rebuild.
static void BM_GameStep(benchmark::State &state) {
    drive_from_the_start();
    int frames = 0;
    for (auto _ : state) {
        DriveInput in = {};
        drive_input_read(&in);
        if (drive_step(FRAME_DT, &in)) car_rot_from_angles(g_car_rot);
        keep_near_the_start(&frames);
    }
    state.SetLabel("drive step and collisions");
}
BENCHMARK(BM_GameStep)->Unit(benchmark::kMillisecond);

static void BM_WorldStep(benchmark::State &state) {
    drive_from_the_start();
    for (auto _ : state) {
        world_update(FRAME_DT);
        chunks_ensure(3, g_car_pos[0], g_car_pos[2]);
    }
    state.SetLabel("world_update and streaming");
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMillisecond);

static void BM_CameraAndScene(benchmark::State &state) {
    drive_from_the_start();
    for (auto _ : state) {
        frame_begin();
        scene_build(camera_step(FRAME_DT, false));
    }
    state.SetLabel("camera_set and scene_build");
}
BENCHMARK(BM_CameraAndScene)->Unit(benchmark::kMillisecond);
