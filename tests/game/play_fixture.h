// A fixture for playing the game through frame_update with the real
// neighbours: the model library, the streamed world, the traffic, the
// camera, the scene and the HUD, as the main loop runs them. A drive starts
// on north-south road 0; no key is held unless a test holds one.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/bird_flight.h"
#include "game/camera_follow.h"
#include "game/car_state.h"
#include "game/game_frame.h"
#include "game/player_car.h"
#include "game/weather.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame_inputs.h"
#include "support/state_keeper.h"
#include "ui/input.h"
#include "ui/text.h"
#include "ui/ui_services.h"
#include "world/living_fixture.h"
#include "world/seen_cars.h"
#include "world/traffic.h"
#include "world/world_update.h"

class PlayTest : public LivingTest {
protected:
    uint8_t keys[512] = {};

    void SetUp() override {
        LivingTest::SetUp();
        keep_drive_state();
        // The car's rotation follows the angles the living world zeroed, not
        // the slope or the turn a drive before this test left it on.
        car_rot_from_angles(g_car_rot);
        canvas_images_alloc();
        canvas_set_projection(640, 480);
        fonts_pick();
        memset(keys, 0, sizeof keys);
        g_key_state = keys;
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        memset(g_action_keys, 0, sizeof g_action_keys);
        memcpy(saved_env_, g_test_env_cache, sizeof saved_env_);
        g_test_env_cache[TEST_ENV_GAS] = 0;   // no automatic gas
        g_test_env_cache[TEST_ENV_HAND] = 0;   // no handbrake tag
        g_test_env_cache[TEST_ENV_FIRE] = 0;   // no automatic rockets
        g_test_env_cache[TEST_ENV_ROCKET_SIDE] = 1;
        g_cam_smooth = CameraSmooth{};
        g_car_tuning[7] = 1;
        g_car_hit_time = 0.0f;
        g_car_water_time = 0.0f;
        g_soft_landing = 0;
        g_saucer_state = 0;
        g_saucer_timer = 0.0f;
        g_saucer_idle = 25.0f;
        g_saucer_key_prev = 0;
        g_driving = 0;
        g_saved_valid = 0;
        g_page = PAGE_GARAGE;
        // The shortest view and the least detail keep a long drive quick.
        g_settings[SETTING_DRAW_DISTANCE] = 0;
        g_settings[SETTING_DETAIL] = 0;
        g_settings[SETTING_AUTO_QUALITY] = 0;
        drive_start();
    }
    void TearDown() override {
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        g_key_state = nullptr;
        memcpy(g_test_env_cache, saved_env_, sizeof saved_env_);
        g_driving = 0;
        g_page = PAGE_GARAGE;
        g_saucer_state = 0;
        g_flying = 0;
        g_car_water_time = 0.0f;
        g_chest_active = 0;
        draw_lists_reset();
        kept_.restore();
        LivingTest::TearDown();
    }

    // One main-loop frame: fresh frame inputs, then the game.
    void frame(float dt) {
        frame_inputs_reset();
        frame_update(dt);
    }
    void key_hold(uint16_t sc, bool held = true) { keys[sc] = held ? 1 : 0; }
    // The car standing level at (x, y, z) facing `heading`, unhurt, on its
    // wheels and at rest: no speed, slide, steering or turn. A test sets the
    // motion it wants after.
    static void car_pose(float x, float y, float z, float heading) {
        g_car_pos[0] = x;
        g_car_pos[1] = y;
        g_car_pos[2] = z;
        g_car_yaw[0] = heading;
        g_car_yaw[1] = g_car_yaw[2] = 0.0f;
        car_rot_from_angles(g_car_rot);
        for (float &v : g_car_vel) v = 0.0f;
        g_car_speed = g_car_vspeed = 0.0f;
        g_car_steer = g_car_yaw_rate = 0.0f;
        g_car_airborne = 0;
        g_car_health = 100.0f;
    }

private:
    // What a drive changes beyond the living world's records: the cars the
    // stores have seen, the clock, the weather and the sun, the sky colours
    // that ease toward the biome's from frame to frame, and the spawn
    // counters, so a long drive does not change what the next test meets.
    void keep_drive_state() {
        kept_.keep(g_car_rot);
        kept_.keep(g_next_car_id);
        kept_.keep(g_tick_timer);
        kept_.keep(g_bird_timer);
        kept_.keep(g_seen_cars);
        kept_.keep(g_seen_car_count);
        kept_.keep(g_nearby_sites);
        kept_.keep(g_store_visit);
        kept_.keep(g_time_of_day);
        kept_.keep(g_weather);
        kept_.keep(g_weather_prev);
        kept_.keep(g_weather_params);
        kept_.keep(g_weather_rng);
        kept_.keep(g_weather_fade);
        kept_.keep(g_weather_timer);
        kept_.keep(g_lightning);
        kept_.keep(g_moon_phase);
        kept_.keep(g_snow_cover);
        kept_.keep(g_sun_dir);
        kept_.keep(g_sky_horizon_base);
        kept_.keep(g_sky_zenith_base);
        kept_.keep(g_chest_pos);
        kept_.keep(g_current_biome);
    }
    StateKeeper kept_;
    int32_t saved_env_[TEST_ENV_SLOTS] = {};
};
