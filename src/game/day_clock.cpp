/*
 * Advances the time of day as a fraction of a day, taking one whole day off when a step passes
 * midnight.
 */
#include "game/day_clock.h"

#include "game/game_state.h"
#include "game/weather.h"
#include "persist/settings.h"

const float DAY_LENGTH_SECONDS[5] = {0.0f, 240.0f, 600.0f, 1440.0f, 3600.0f};

namespace {
constexpr float EVENING = 0.75f;   // 18:00, when the moon changes
}

void day_clock_step(float dt) {
    int row = g_settings[SETTING_DAY_LENGTH];
    if (row <= 0 || row >= 5) return;
    float old = g_time_of_day;
    float t = old + dt / DAY_LENGTH_SECONDS[row];
    if (t >= 1.0f) t -= 1.0f;
    // The next step starts at 0.75 or later, so one crossing draws once.
    if (old < EVENING && t >= EVENING) g_moon_phase = weather_rng_float();
    g_time_of_day = t;
}
