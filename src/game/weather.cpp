/*
 * Moves the weather on by one frame: the cross-fade first, then a possible automatic change, then
 * the blended values, which the snow cover and the lightning read last. Picks, change intervals
 * and strikes share one random state, so an added draw alters the later ones.
 */
#include "game/weather.h"

#include "game/game_state.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "world/game_time.h"
#include "world/world_update.h"

uint32_t g_weather_rng = WEATHER_RNG_SEED;
float g_weather_fade = WEATHER_CHANGE_FADE;
float g_weather_timer = 120.0f;

namespace {

// Weights row used when the car is in no terrain biome of its own
// (after a restart, Autumn Woods, Savanna).
constexpr int WEIGHTS_FALLBACK_ROW = 3;   // Farm
// Blended rain above which storms throw lightning.
constexpr float LIGHTNING_RAIN = 1.2f;
constexpr float LIGHTNING_RATE = 0.12f;   // strikes a second in a full storm
constexpr float LIGHTNING_DECAY = 4.0f;   // flash level lost a second
constexpr float SNOW_SETTLE_SECONDS = 30.0f;
constexpr float SNOW_MELT_SECONDS = 60.0f;

// A weather index that is safe to look up; anything outside reads as Clear.
int weather_row(int32_t w) { return (w >= 0 && w < WEATHER_COUNT) ? w : WEATHER_CLEAR; }

// Called only once a fade is over, so the seconds of the fade are not part of the interval.
void automatic_change_step(float dt, float *blend) {
    g_weather_timer -= dt;
    if (g_weather_timer > 0.0f) return;
    int32_t next = weather_pick_next();
    if (next != g_weather) {
        g_weather_prev = g_weather;
        g_weather = next;
        *blend = 0.0f;
        g_weather_fade = WEATHER_CHANGE_FADE;
    }
    int row = g_settings[SETTING_WEATHER_CHANGES];
    if (row < 0 || row > 2) row = 1;
    float u = weather_rng_float();
    // The factor runs from 0.6 to 1.4, so Normal's 150 seconds become 90 to 210.
    g_weather_timer = WEATHER_CHANGE_SECONDS[row] * (0.6f + 0.8f * u);
}

void snow_cover_step(float dt) {
    float snow = g_weather_params[WP_SNOW];
    float t = snow > g_snow_cover ? SNOW_SETTLE_SECONDS : SNOW_MELT_SECONDS;
    float k = dt / t;
    // Without the cap a frame longer than t would overshoot the target.
    if (k > 1.0f) k = 1.0f;
    g_snow_cover += (snow - g_snow_cover) * k;
}

void lightning_step(float dt, bool world_runs) {
    if (g_lightning > 0.0f) {
        g_lightning -= LIGHTNING_DECAY * dt;
        if (g_lightning < 0.0f) g_lightning = 0.0f;
    }
    if (!world_runs || !(g_weather_params[WP_RAIN] > LIGHTNING_RAIN)) return;
    float u = weather_rng_float();
    // At 60 frames a second the chance is 0.12 / 60 = 0.002 a frame, about one strike in 8
    // seconds.
    if (u < LIGHTNING_RATE * dt) g_lightning = 1.0f;
}

}  // namespace

float weather_rng_float() { return rng_unit_of(xorshift32(g_weather_rng)); }

// Leaves the current weather out of both loops. In the City under Clear the sum is 7.5; a draw of
// 0.5 gives 3.75, Clouds takes 3, Rain takes 2, and Rain is picked.
int32_t weather_pick_next() {
    int row = (g_current_biome >= 0 && g_current_biome < 6) ? g_current_biome : WEIGHTS_FALLBACK_ROW;
    const float *w = WEATHER_WEIGHTS[row];
    float sum = 0.0f;
    for (int i = 0; i < WEATHER_COUNT; i++)
        if (i != g_weather) sum += w[i];
    float u = weather_rng_float();
    float r = sum * u;
    for (int i = 0; i < WEATHER_COUNT; i++) {
        if (i == g_weather) continue;
        r -= w[i];
        if (r <= 0.0f) return i;
    }
    return WEATHER_CLEAR;
}

void weather_params_blend() {
    float b = settings_weather_blend();
    float s = b * b * (3.0f - 2.0f * b);
    const float *prev = WEATHER_PRESETS[weather_row(g_weather_prev)];
    const float *cur = WEATHER_PRESETS[weather_row(g_weather)];
    for (int c = 0; c < WP_COUNT; c++) g_weather_params[c] = prev[c] + (cur[c] - prev[c]) * s;
}

void weather_step(float dt, bool world_runs) {
    float b = settings_weather_blend();
    if (b < 1.0f) {
        b = g_weather_fade > 0.0f ? b + dt / g_weather_fade : 1.0f;
        if (b > 1.0f) b = 1.0f;
    }
    if (world_runs && g_settings[SETTING_WEATHER] == WEATHER_CHANGING && b >= 1.0f) automatic_change_step(dt, &b);
    // Must come before the blending, which reads the blend back from the settings; a change just
    // started has set b to 0.
    settings_set_weather_blend(b);
    weather_params_blend();
    snow_cover_step(dt);
    lightning_step(dt, world_runs);
}
