// A fixture for playing the game through frame_update with the real
// neighbours: the model library, the streamed world, the traffic, the
// camera, the scene and the HUD, as the main loop runs them. A drive starts
// on north-south road 0; no key is held unless a test holds one.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "game/camera_follow.h"
#include "game/car_state.h"
#include "game/game_frame.h"
#include "game/player_car.h"
#include "game/weather.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame_inputs.h"
#include "ui/input.h"
#include "ui/text.h"
#include "ui/ui_services.h"
#include "world/living_fixture.h"
#include "world/seen_cars.h"
#include "world/world_update.h"

// A copy of a global that a test puts back as it found it.
template <typename T>
struct KeptGlobal {
    T &ref;
    T copy;
    explicit KeptGlobal(T &r) : ref(r) { memcpy(&copy, &r, sizeof(T)); }
    void restore() { memcpy(&ref, &copy, sizeof(T)); }
};

class PlayTest : public LivingTest {
protected:
    uint8_t keys[512] = {};

    void SetUp() override {
        LivingTest::SetUp();
        kept_.emplace();
        canvas_images_alloc();
        canvas_set_projection(640, 480);
        fonts_pick();
        memset(keys, 0, sizeof keys);
        g_key_state = keys;
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        memset(g_action_keys, 0, sizeof g_action_keys);
        memcpy(saved_env_, g_test_env_cache, sizeof saved_env_);
        g_test_env_cache[0] = 0;   // no automatic gas
        g_test_env_cache[1] = 0;   // no handbrake tag
        g_test_env_cache[2] = 0;   // no automatic rockets
        g_test_env_cache[3] = 1;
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
        kept_->restore();
        kept_.reset();
        LivingTest::TearDown();
    }

    // One main-loop frame: fresh frame inputs, then the game.
    void frame(float dt) {
        frame_inputs_reset();
        frame_update(dt);
    }
    void key_hold(uint16_t sc, bool held = true) { keys[sc] = held ? 1 : 0; }

private:
    // What a drive changes beyond the living world's records: the cars the
    // stores have seen, the clock, the weather and the sun.
    struct Kept {
        KeptGlobal<SeenCar[SEEN_CARS_MAX]> seen_cars{g_seen_cars};
        KeptGlobal<int32_t> seen_count{g_seen_car_count};
        KeptGlobal<StoreSite[NEARBY_SITES_MAX]> sites{g_nearby_sites};
        KeptGlobal<StoreSite> visit{g_store_visit};
        KeptGlobal<float> time_of_day{g_time_of_day};
        KeptGlobal<int32_t> weather{g_weather};
        KeptGlobal<int32_t> weather_prev{g_weather_prev};
        KeptGlobal<float[7]> weather_params{g_weather_params};
        KeptGlobal<uint32_t> weather_rng{g_weather_rng};
        KeptGlobal<float> weather_fade{g_weather_fade};
        KeptGlobal<float> weather_timer{g_weather_timer};
        KeptGlobal<float> lightning{g_lightning};
        KeptGlobal<float> moon{g_moon_phase};
        KeptGlobal<float> snow{g_snow_cover};
        KeptGlobal<float[3]> sun{g_sun_dir};
        KeptGlobal<float[3]> chest{g_chest_pos};
        KeptGlobal<int32_t> biome{g_current_biome};
        void restore() {
            seen_cars.restore();
            seen_count.restore();
            sites.restore();
            visit.restore();
            time_of_day.restore();
            weather.restore();
            weather_prev.restore();
            weather_params.restore();
            weather_rng.restore();
            weather_fade.restore();
            weather_timer.restore();
            lightning.restore();
            moon.restore();
            snow.restore();
            sun.restore();
            chest.restore();
            biome.restore();
        }
    };
    std::optional<Kept> kept_;
    int32_t saved_env_[4] = {};
};
