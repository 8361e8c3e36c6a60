// Puts the day and weather state into a known state for one test and back
// afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/game_state.h"
#include "game/weather.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "world/game_time.h"
#include "world/world_update.h"

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        memcpy(saved_settings_, g_settings, sizeof saved_settings_);
        saved_biome_ = g_current_biome;
        saved_rng_ = g_weather_rng;
        memcpy(saved_params_, g_weather_params, sizeof saved_params_);
        g_weather_rng = WEATHER_RNG_SEED;
        g_current_biome = 3;
        g_weather = WEATHER_CLEAR;
        g_weather_prev = WEATHER_CLEAR;
        g_weather_fade = 20.0f;
        g_weather_timer = 120.0f;
        g_snow_cover = 0.0f;
        g_lightning = 0.0f;
        g_time_of_day = 0.42f;
        g_moon_phase = 0.5f;
        settings_set_weather_blend(1.0f);
        g_settings[SETTING_WEATHER] = WEATHER_CLEAR;
        g_settings[SETTING_WEATHER_CHANGES] = 1;
        g_settings[SETTING_DAY_LENGTH] = 2;
    }
    void TearDown() override {
        memcpy(g_settings, saved_settings_, sizeof saved_settings_);
        g_current_biome = saved_biome_;
        g_weather_rng = saved_rng_;
        g_weather = WEATHER_CLEAR;
        g_weather_prev = WEATHER_CLEAR;
        g_weather_fade = 20.0f;
        g_weather_timer = 120.0f;
        g_snow_cover = 0.0f;
        g_lightning = 0.0f;
        g_time_of_day = 0.42f;
        g_moon_phase = 0.5f;
        memcpy(g_weather_params, saved_params_, sizeof saved_params_);
    }
    // A fixed weather with no fade under way.
    void weather_set(int32_t w) {
        g_settings[SETTING_WEATHER] = w;
        g_weather = w;
        g_weather_prev = w;
        settings_set_weather_blend(1.0f);
        weather_params_blend();
    }
    // The value the next weather draw will give, without drawing it.
    static float next_u(uint32_t state) { return rng_unit_of(xorshift32(state)); }
    // A weather state whose next draw lies below (or at least at) the limit.
    static uint32_t state_with_next_u(float limit, bool below) {
        for (uint32_t s = 1;; s++)
            if ((next_u(s) < limit) == below) return s;
    }

private:
    int32_t saved_settings_[SETTING_COUNT];
    int32_t saved_biome_ = -1;
    uint32_t saved_rng_ = WEATHER_RNG_SEED;
    float saved_params_[7];
};
