// A clean game state for each test: the car standing at the origin on the
// garage page, Steel Wedge with Stock tuning, no world records, no keys held
// and a fresh call record.
#pragma once
#include <cstring>

#include <gtest/gtest.h>

#include "game/camera_follow.h"
#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/recorded/neighbour_recorder.h"
#include "game/player_car.h"
#include "game/tuning.h"
#include "models/rng.h"
#include "persist/collection.h"
#include "persist/settings.h"
#include "ui/input.h"
#include "ui/ui_services.h"

struct GameTest : ::testing::Test {
    // Tests press a key by setting its entry to 1. g_key_state points here, so the change shows at
    // the next read.
    uint8_t keys[512] = {};

    void SetUp() override {
        calls_reset();
        memset(keys, 0, sizeof keys);
        g_key_state = keys;
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        memset(g_action_keys, 0, sizeof g_action_keys);
        // The pad starts from its default bindings, not from zeros like the key tables, so pad
        // input keeps its usual meaning.
        memcpy(g_pad_buttons, DEFAULT_PAD_BUTTONS, sizeof g_pad_buttons);
        memset(&g_pad_state, 0, sizeof g_pad_state);

        g_page = PAGE_GARAGE;
        g_return_page = PAGE_GARAGE;
        for (int i = 0; i < 3; i++) {
            g_car_pos[i] = 0.0f;
            g_car_vel[i] = 0.0f;
            g_car_yaw[i] = 0.0f;
        }
        // Has to follow the loop above, since the matrix is built from the angles just cleared.
        car_rot_from_angles(g_car_rot);
        g_car_speed = g_car_vspeed = 0.0f;
        g_car_health = 100.0f;
        g_car_wrecked = 0;
        g_wreck_time = 0.0f;
        g_car_hit_time = 0.0f;
        g_car_airborne = 0;
        g_cruise_on = 0;
        g_cruise_speed = g_cruise_integral = 0.0f;
        g_flying = 0;
        g_soft_landing = 0;
        g_car_steer = g_car_steer_angle = g_car_yaw_rate = 0.0f;
        g_car_reverse_time = g_car_water_time = 0.0f;
        g_rocket_cooldown = 0.0f;
        g_position_timer = 0.0f;
        g_handbrake_tag = 0;
        g_under_ramp = 0;
        g_saucer_state = 0;
        g_driving = 0;
        g_saved_valid = 0;
        // 0 is a cached answer, so the environment is not consulted. A test that wants the
        // variable read sets -1.
        g_test_env_cache[TEST_ENV_GAS] = 0;   // no automatic gas
        g_test_env_cache[TEST_ENV_HAND] = 0;   // no handbrake tag
        g_shake = 0.0f;
        g_hit_flash = 0.0f;
        g_game_time = 0.0f;
        g_toast[0] = 0;
        g_toast_time = 0.0f;
        g_score = 0;

        // With null here a derived fixture must set its own chunks and traffic after calling this
        // SetUp.
        g_chunks = nullptr;
        g_traffic = nullptr;
        g_cam_smooth = CameraSmooth{};

        g_collection_count = 0;
        g_driven_item = -1;
        g_car_look = GarageCarStyle{0, 2, 0, 0, 0};
        g_own_pattern = 0;
        g_own_pattern_colour = 1;
        g_tuning_preset = PRESET_STOCK;
        g_settings[SETTING_SCREEN_SHAKE] = 0;
        // A fixed seed makes random effects the same in each run and independent of test order.
        g_rng = 12345u;
        // Comes last because it takes no arguments and works from the look and tuning set above. A
        // test that changes those has to call it again.
        car_rebuild();
    }

    // The key array is a member of the fixture, so the global must not outlive it.
    void TearDown() override { g_key_state = nullptr; }
};
