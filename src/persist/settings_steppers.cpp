// Steppers of the Sky and Weather, Graphics, World and Free Shop rows.
#include "persist/settings_steppers.h"

#include <cmath>
#include <cstdio>

#include "game/car_setup.h"
#include "game/game_state.h"
#include "game/tuning.h"
#include "persist/applied_state.h"
#include "persist/kv_store.h"
#include "persist/persist_services.h"
#include "persist/settings.h"
#include "persist/settings_savers.h"
#include "render/canvas.h"
#include "ui/page_state.h"

// Keys count from 0 whatever first is, so format and first must name the same block of rows.
static void rows_store(const char *format, int first, int count) {
    char key[16];
    for (int i = 0; i < count; i++) {
        snprintf(key, sizeof key, format, i);
        kv_set(key, g_settings[first + i]);
    }
}

void sky_setting_step(int row, int dir) {
    if (row < 0 || row > 5) return;
    if (row == SETTING_TIME_OF_DAY) {
        // The clock jumps to the whole hour.
        const int hour = index_mod((int32_t)floorf(g_time_of_day * 24.0f + 0.001f) + dir, 24);
        // Stepping starts from the running clock, not the stored row: at 13.5 hours Right gives 14
        // and Left gives 12, and 23 wraps to 0. The 0.001 added before the floor keeps an hour
        // that rounded to just under its whole number from counting as the hour before.
        g_settings[SETTING_TIME_OF_DAY] = hour;
        g_time_of_day = (float)hour / 24.0f;
    } else {
        g_settings[row] = index_mod(g_settings[row] + dir, SKY_OPTION_COUNTS[row]);
    }
    if (row == SETTING_WEATHER) {
        const int32_t w = g_settings[SETTING_WEATHER];
        // Row value 6 is not a weather to show: the current one stays and the timer is set to half
        // the chosen change interval.
        if (w == 6) {
            g_weather_timer = WEATHER_CHANGE_SECONDS[index_mod(g_settings[SETTING_WEATHER_CHANGES], 3)] * 0.5f;
        } else if (w != g_weather) {
            // The outgoing weather must be kept before g_weather is overwritten, since the blend
            // restarts at 0 from it.
            g_weather_prev = g_weather;
            g_weather = w;
            settings_set_weather_blend(0.0f);
            g_weather_fade = 4.0f;
        }
    }
    rows_store("vk_s%d", 0, 6);
}

void graphics_setting_step(int row, int dir) {
    if (row < 0 || row > 10) return;
    // The floor remainder makes Left from option 0 land on the last option.
    g_settings[SETTING_DRAW_DISTANCE + row] =
        index_mod(g_settings[SETTING_DRAW_DISTANCE + row] + dir, GRAPHICS_OPTION_COUNTS[row]);
    // The automatic detail starts over when the distance or the automation changes.
    if (row == 0 || row == 2) g_detail_scale = 1.0f;
    graphics_save();
}

void world_setting_step(int dir) {
    const int row = g_world_cursor;
    if (row < 0 || row > 9) return;
    // Row 0 is a toggle, so both directions do the same. Rows 1 to 9 map to the nine settings from
    // SETTING_HILLS, each with five options.
    if (row == 0) g_start_anywhere = (uint8_t)(g_start_anywhere ? 0 : 1);
    else g_settings[SETTING_HILLS - 1 + row] = index_mod(g_settings[SETTING_HILLS - 1 + row] + dir, 5);
    g_world_changed = 1;
    kv_set("vk_wany", g_start_anywhere);
    rows_store("vk_w%d", SETTING_HILLS, 9);
}

void shop_tuning_step(int dir) {
    const int row = g_shop_cursor;
    if (row < 0 || row > 10) return;
    // From a value outside that run, Custom included, Right enters at PRESET_STOCK and Left at
    // PRESET_MONSTER_TRUCK.
    if (row == 0) {
        // Stepping runs through the eight presets; Custom is left, never reached.
        if (g_tuning_preset >= PRESET_STOCK && g_tuning_preset < PRESET_CUSTOM)
            g_tuning_preset = index_mod(g_tuning_preset + dir, PRESET_CUSTOM);
        else
            g_tuning_preset = dir > 0 ? PRESET_STOCK : PRESET_MONSTER_TRUCK;
    } else {
        const int r = row - 1;
        g_car_tuning[r] = index_mod(g_car_tuning[r] + dir, TUNING_OPTION_COUNTS[r]);
        // A row changed by hand no longer matches a named preset.
        g_tuning_preset = PRESET_CUSTOM;
    }
    car_tuning_apply();
    kv_set("vk_tp", g_tuning_preset);
    char key[16];
    for (int r = 0; r < TUNING_ROW_COUNT; r++) {
        snprintf(key, sizeof key, "vk_t%d", r);
        kv_set(key, g_car_tuning[r]);
    }
}
