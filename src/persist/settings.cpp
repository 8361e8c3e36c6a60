/*
 * Holds the settings as one int array indexed by SettingIndex, with the option tables beside it.
 * World rows store a level that world_level turns into a number, while the weather blend keeps a
 * float's bits in its int slot.
 */
#include "persist/settings.h"

#include <cstring>

// Values before the first apply; the blend row holds the bits of 1.0f.
int32_t g_settings[SETTING_COUNT] = {
    2, 0, 1, 2, 6, 1, 0x3F800000,
    2, 2, 1, 1, 1, 3, 1, 1, 0, 1, 1,
    2, 2, 2, 2, 2, 2, 2, 2, 2,
    777, -1, -1,
};

const int32_t SKY_DEFAULTS[6] = {2, 10, 1, 2, 6, 1};
const int32_t SKY_OPTION_COUNTS[6] = {5, 24, 4, 3, 7, 3};
const int32_t GRAPHICS_OPTION_COUNTS[11] = {4, 4, 2, 2, 2, 4, 2, 2, 3, 4, 4};

// Rows must stay in enum order from SETTING_HILLS, since world_level finds a row by subtraction:
// SETTING_RAMPS at level 2 gives row 2 and 0.07.
const float WORLD_LEVELS[9][5] = {
    {0.3f, 0.65f, 1.0f, 1.5f, 2.2f},         // Hills
    {0.25f, 0.6f, 1.0f, 1.5f, 2.0f},         // Road Curves
    {0.0f, 0.03f, 0.07f, 0.14f, 0.28f},      // Ramps
    {0.0f, 0.25f, 0.5f, 0.8f, 1.0f},         // Bridges
    {0.0f, 0.04f, 0.09f, 0.16f, 0.26f},      // Road Obstacles
    {0.0f, 0.4f, 1.0f, 1.35f, 1.7f},         // Traffic
    {0.3f, 0.6f, 1.0f, 1.3f, 1.6f},          // Scenery
    {500.0f, 800.0f, 1100.0f, 1600.0f, 2400.0f},  // Area Size
    {0.0f, 0.02f, 0.05f, 0.1f, 0.18f},       // Saucers
};

float world_level(int setting) {
    int row = setting - SETTING_HILLS;
    if (row < 0 || row > 8) return 0.0f;
    int level = g_settings[setting];
    if (level < 0) level = 0;
    if (level > 4) level = 4;
    return WORLD_LEVELS[row][level];
}

// Copies the bits, as an int conversion would read 1.0f back as 1065353216.
float settings_weather_blend() {
    float v;
    memcpy(&v, &g_settings[SETTING_WEATHER_BLEND], sizeof v);
    return v;
}

void settings_set_weather_blend(float v) { memcpy(&g_settings[SETTING_WEATHER_BLEND], &v, sizeof v); }
