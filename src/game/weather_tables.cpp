#include "game/weather.h"

// cloud cover, overcast, light, view distance, rain, snow, haze
const float WEATHER_PRESETS[WEATHER_COUNT][WP_COUNT] = {
    {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f},     // Clear
    {0.85f, 0.22f, 0.88f, 470.0f, 0.0f, 0.0f, 0.0f},  // Clouds
    {1.0f, 0.5f, 0.72f, 330.0f, 1.0f, 0.0f, 0.0f},    // Rain
    {1.0f, 0.7f, 0.56f, 280.0f, 1.6f, 0.0f, 0.0f},    // Storm
    {0.0f, 0.3f, 0.86f, 165.0f, 0.0f, 0.0f, 1.0f},    // Fog
    {0.9f, 0.45f, 0.86f, 280.0f, 0.0f, 1.0f, 0.45f},  // Snow
};

// Clear, Clouds, Rain, Storm, Fog, Snow
const float WEATHER_WEIGHTS[6][WEATHER_COUNT] = {
    {4.0f, 3.0f, 2.0f, 1.0f, 1.0f, 0.5f},   // City
    {3.0f, 3.0f, 1.5f, 1.0f, 1.5f, 2.5f},   // Mountain
    {6.0f, 2.0f, 1.0f, 1.0f, 0.5f, 0.0f},   // Beach
    {4.0f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f},   // Farm
    {8.0f, 1.5f, 0.3f, 0.5f, 0.2f, 0.0f},   // Desert
    {3.0f, 3.0f, 2.5f, 1.0f, 2.0f, 1.0f},   // Pine Forest
};

const float WEATHER_CHANGE_SECONDS[3] = {300.0f, 150.0f, 60.0f};
