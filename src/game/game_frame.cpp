// The game's whole per-frame step: the driving page's car and events, the
// world and the clock where they run, the weather, streaming, the camera and
// scene, the screen-space weather, and the page or the HUD.
#include "game/game_frame.h"

#include <cstdlib>

#include "game/camera_follow.h"
#include "game/car_state.h"
#include "game/collisions.h"
#include "game/drive.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/scancodes.h"
#include "game/screen_weather.h"
#include "models/model.h"
#include "ui/input.h"
#include "ui/pages.h"
#include "ui/ui_services.h"

constexpr int BIRD_MODELS_NEEDED = 24;

static void driving_page_step(float dt) {
    DriveInput in = {};
    drive_input_read(&in);

    if (g_flying) {
        fly_step(dt, in.steer);
    } else if (g_saucer_state == SAUCER_CARRY) {
        // The saucer moves the car.
    } else if (g_car_wrecked) {
        car_wreck_step(dt);
    } else if (drive_step(dt, &in)) {
        chest_step();
        car_rot_from_angles(g_car_rot);
    }

    if (g_test_env_cache[TEST_ENV_HAND] == -1) g_test_env_cache[TEST_ENV_HAND] = getenv("VK_HAND") ? 1 : 0;
    g_handbrake_tag = (g_saucer_state != SAUCER_CARRY && !g_flying &&
                       (action_key_held(KEY_LSHIFT) || g_test_env_cache[TEST_ENV_HAND] == 1))
                          ? 1
                          : 0;
    if (g_car_wrecked) g_flying = 0;

    if (g_rocket_cooldown > 0.0f) g_rocket_cooldown -= dt;
    saucer_step(dt);
    if (g_model_variant_count[BIRD] >= BIRD_MODELS_NEEDED) birds_step(dt);
    rocket_launch_step(dt);

    g_position_timer += dt;
    if (g_position_timer > 60.0f && !g_car_airborne) position_save();
}

// The garage, the Car page, and Graphics or Controls opened from the garage
// menu: the world runs behind the menu and the camera circles the car.
static bool menu_view_page(int32_t page) {
    if (page == PAGE_GARAGE || page == PAGE_CAR) return true;
    return (page == PAGE_GRAPHICS || page == PAGE_CONTROLS) && g_return_page == PAGE_GARAGE;
}

void frame_update(float dt) {
    if (g_page == PAGE_DRIVING) driving_page_step(dt);

    const bool menu_view = menu_view_page(g_page);
    const bool world_runs = menu_view || g_page == PAGE_DRIVING;
    if (world_runs) {
        world_update(dt);
        // A store opened by the world step stops the clock for this frame.
        if (g_page == PAGE_DRIVING || menu_view) day_clock_step(dt);
    }

    weather_step(dt, world_runs);
    chunks_ensure(3, g_car_pos[0], g_car_pos[2]);

    if (g_page == PAGE_MAP) {
        map_page_draw();
    } else {
        const int mode = camera_step(dt, menu_view);
        scene_build(mode);
        screen_weather_draw(dt);
    }
    page_draw();
}
