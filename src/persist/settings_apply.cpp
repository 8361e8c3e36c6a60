// Reading the settings store into the game: every key is optional and every
// out-of-range value falls back to its default or keeps the current value.
#include "persist/settings_apply.h"

#include <SDL_timer.h>

#include <cstdio>
#include <ctime>

#include "game/car_setup.h"
#include "game/game_state.h"
#include "game/tuning.h"
#include "models/rng.h"
#include "persist/applied_state.h"
#include "persist/coins.h"
#include "persist/garage_unlocks.h"
#include "persist/kv_store.h"
#include "persist/persist_services.h"
#include "persist/settings.h"
#include "persist/startup_reads.h"

uint8_t g_clock_free = 0;

uint32_t clock_mix() {
    if (g_clock_free) return 0;
    const uint64_t seconds = (uint64_t)time(nullptr);
    return (uint32_t)(seconds ^ SDL_GetPerformanceCounter());
}

void seed_new() {
    g_saved_valid = 0;
    const int32_t seed = (int32_t)((clock_mix() & 0x7ffffffeu) | 1u);
    kv_set("vk_seed", seed);
    g_settings[SETTING_SEED] = seed;
}

static bool in_range(int32_t v, int32_t n) { return v >= 0 && v < n; }

// The value of the key format % i, or def when it is absent.
static int32_t kv_get_indexed(const char *format, int i, int32_t def) {
    char key[16];
    snprintf(key, sizeof key, format, i);
    return kv_get(key, def);
}

// A stored row value, or -1 when the key is absent (never in range).
static int32_t kv_row(const char *format, int i) { return kv_get_indexed(format, i, -1); }

static int32_t kv_flag(const char *key, int32_t absent) { return kv_get(key, absent) != 0 ? 1 : 0; }

static void weather_start() {
    g_weather_rng ^= clock_mix() | 1u;
    const int32_t w = g_settings[SETTING_WEATHER] == 6 ? weather_pick_next() : g_settings[SETTING_WEATHER];
    g_weather = w;
    g_weather_prev = w;
    settings_set_weather_blend(1.0f);
    float u = rng_unit_of(xorshift32(g_weather_rng));
    g_weather_timer = WEATHER_CHANGE_SECONDS[g_settings[SETTING_WEATHER_CHANGES]] * (0.6f + 0.8f * u);
    u = rng_unit_of(xorshift32(g_weather_rng));
    g_moon_phase = u;
    g_snow_cover = WEATHER_PRESETS[index_mod(w, 6)][5];
}

// Options that are neither free nor unlocked fall back to a free one.
static void car_look_unlock_check() {
    const int32_t n = g_unlock_step;
    if (g_car_look.paint > 7 && !garage_option_in_unlocks(GARAGE_PAINT, g_car_look.paint, n)) g_car_look.paint = 2;
    if (g_car_look.hub > 1 && !garage_option_in_unlocks(GARAGE_WHEELS, g_car_look.hub, n)) g_car_look.hub = 0;
    if (g_car_look.wing > 1 && !garage_option_in_unlocks(GARAGE_WING, g_car_look.wing, n)) g_car_look.wing = 0;
    if (g_car_look.stripe > 0 && !garage_option_in_unlocks(GARAGE_STRIPE, g_car_look.stripe, n)) g_car_look.stripe = 0;
}

void settings_apply() {
    g_start_anywhere = (uint8_t)kv_flag("vk_wany", 1);

    for (int i = 0; i < 9; i++) {
        const int32_t v = kv_row("vk_w%d", i);
        g_settings[SETTING_HILLS + i] = in_range(v, 5) ? v : 2;
    }

    const int32_t preset = kv_get("vk_tp", 0);
    g_tuning_preset = in_range(preset, PRESET_COUNT) ? preset : PRESET_STOCK;
    for (int r = 0; r < TUNING_ROW_COUNT; r++) {
        const int32_t v = kv_row("vk_t%d", r);
        if (in_range(v, TUNING_OPTION_COUNTS[r])) g_car_tuning[r] = v;
    }

    for (int i = 0; i < 6; i++) {
        const int32_t v = kv_row("vk_s%d", i);
        g_settings[i] = in_range(v, SKY_OPTION_COUNTS[i]) ? v : SKY_DEFAULTS[i];
    }
    g_time_of_day = (float)g_settings[SETTING_TIME_OF_DAY] / 24.0f;
    weather_start();

    for (int i = 0; i < 11; i++) {
        const int32_t v = kv_row("vk_g%d", i);
        if (in_range(v, GRAPHICS_OPTION_COUNTS[i])) g_settings[SETTING_DRAW_DISTANCE + i] = v;
    }
    g_smooth_edges_active = g_settings[SETTING_SMOOTH_EDGES];

    g_view_chase = (uint8_t)kv_flag("vk_view", 0);
    g_view_hood = (uint8_t)kv_flag("vk_hood", 1);
    const int32_t zoom = kv_get("vk_zoom", 1);
    g_view_zoom = in_range(zoom, 5) ? zoom : 1;

    int32_t seed = kv_get("vk_seed", 0);
    if (seed == 0) {
        seed_new();
        seed = g_settings[SETTING_SEED];
    }
    g_settings[SETTING_SEED] = seed;

    g_best_score = kv_get("vk_best", 0);
    // A damaged file's negative count would make every price unaffordable
    // and the store's sums leave the range: it reads as 0.
    g_coins = coins_clamp(kv_get("vk_coins", 0));
    g_found_bits[0] = (uint32_t)kv_get("vk_found", 0);
    for (int i = 1; i < 8; i++) g_found_bits[i] = (uint32_t)kv_get_indexed("vk_found%d", i, 0);
    g_unlock_step = kv_get("vk_unl", 0);
    g_chests_opened = kv_get("vk_chests", 0);

    g_outlines = (uint8_t)kv_flag("vk_edges", 1);

    // In-range values are the stored remainders; a negative value, which the
    // game never stores, is brought into range by the floor remainder.
    g_own_pattern = index_mod(kv_get("vk_pat", 0), 19);
    g_own_pattern_colour = index_mod(kv_get("vk_patc", 1), 24);
    g_car_look.body = index_mod(kv_get("vk_car", 0), 4);
    g_car_look.paint = index_mod(kv_get("vk_paint", 2), 24);
    g_car_look.hub = index_mod(kv_get("vk_rim", 0), 6);
    g_car_look.wing = index_mod(kv_get("vk_wing", 0), 3);
    g_car_look.stripe = index_mod(kv_get("vk_stripe", 0), 6);
    car_look_unlock_check();
}
