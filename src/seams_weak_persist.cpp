// TEMPORARY: weak placeholders for what the settings, files and collection
// call and read of neighbours built on other branches: the world's store
// sites and seen cars, the day clock's weather pick and presets, and the
// treasure chest's unlock order. A real definition overrides each one.
#include "persist/persist_services.h"

#define WEAK __attribute__((weak))

// World: no store sites and no seen cars.
WEAK int32_t store_sites_near(StoreSite *, int32_t, float, float, float) { return 0; }
WEAK SeenCar g_seen_cars[SEEN_CARS_MAX] = {};
WEAK int32_t g_seen_car_count = 0;
WEAK void seen_cars_update() {}

// Day clock and weather: the pick stays Clear. The presets and the unlock
// order are the tables as their owners define them, so that the settings
// read back the same before and after those land.
WEAK int32_t weather_pick_next() { return 0; }
WEAK float g_weather_fade = 20.0f;
extern WEAK const float WEATHER_PRESETS[6][7] = {
    {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f},      // Clear
    {0.85f, 0.22f, 0.88f, 470.0f, 0.0f, 0.0f, 0.0f},   // Clouds
    {1.0f, 0.5f, 0.72f, 330.0f, 1.0f, 0.0f, 0.0f},     // Rain
    {1.0f, 0.7f, 0.56f, 280.0f, 1.6f, 0.0f, 0.0f},     // Storm
    {0.0f, 0.3f, 0.86f, 165.0f, 0.0f, 0.0f, 1.0f},     // Fog
    {0.9f, 0.45f, 0.86f, 280.0f, 0.0f, 1.0f, 0.45f},   // Snow
};

// Treasure chest: {kind (0 paint, 1 wheels, 2 wing, 3 stripe), index}.
extern WEAK const uint8_t UNLOCK_ORDER[UNLOCK_ORDER_COUNT][2] = {
    {0, 8},  {3, 1},  {1, 2},  {0, 9},  {3, 2},  {0, 10}, {2, 2},  {1, 3},  {0, 11},
    {3, 3},  {0, 12}, {1, 4},  {0, 13}, {3, 4},  {0, 14}, {1, 5},  {0, 15}, {3, 5},
    {0, 16}, {0, 17}, {0, 18}, {0, 19}, {0, 20}, {0, 21}, {0, 22}, {0, 23},
};
