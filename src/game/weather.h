// The weather: six presets cross-faded into the seven values the renderer
// reads, automatic changes picked by weights per biome, snow lying on the
// ground and the lightning flash. Its own random state also feeds the moon
// phase and the screen-space rain and snow.
#pragma once
#include <cstdint>

enum Weather : int32_t {
    WEATHER_CLEAR = 0,
    WEATHER_CLOUDS = 1,
    WEATHER_RAIN = 2,
    WEATHER_STORM = 3,
    WEATHER_FOG = 4,
    WEATHER_SNOW = 5,
    WEATHER_CHANGING = 6,   // the Weather row only: automatic changes
    WEATHER_COUNT = 6,
};

// Columns of a preset row and of g_weather_params.
enum WeatherParam : int {
    WP_CLOUD = 0,
    WP_OVERCAST = 1,
    WP_LIGHT = 2,
    WP_VIEW_DISTANCE = 3,
    WP_RAIN = 4,
    WP_SNOW = 5,
    WP_HAZE = 6,
    WP_COUNT = 7,
};

constexpr uint32_t WEATHER_RNG_SEED = 0x9E3779B9u;
// Seconds of the cross-fade an automatic change starts.
constexpr float WEATHER_CHANGE_FADE = 20.0f;

extern const float WEATHER_PRESETS[WEATHER_COUNT][WP_COUNT];
// By terrain biome 0..5, then weather.
extern const float WEATHER_WEIGHTS[6][WEATHER_COUNT];
// By the Weather Changes row: Slow, Normal, Fast.
extern const float WEATHER_CHANGE_SECONDS[3];

extern uint32_t g_weather_rng;
extern float g_weather_fade;    // seconds of the current cross-fade
extern float g_weather_timer;   // seconds to the next automatic change

// One draw of the weather state: the new state's low 24 bits × 2^-24.
float weather_rng_float();
// The next weather 0..5 by the weights of the biome at the car, never the
// current one unless rounding leaves nothing picked (then Clear). One draw.
int32_t weather_pick_next();
// Recomputes g_weather_params from the two weathers and the blend.
void weather_params_blend();
// The weather of one frame: the blend, the automatic changes (only while
// the world runs), the blended values, the snow cover and the lightning
// (strikes only while the world runs).
void weather_step(float dt, bool world_runs);
