// The settings rows: the Sky and Weather, Graphics and World rows, the seed
// and three internal slots.
#pragma once
#include <cstdint>

enum SettingIndex : int {
    SETTING_DAY_LENGTH = 0,
    SETTING_TIME_OF_DAY = 1,
    SETTING_SUNSET_LENGTH = 2,
    SETTING_NIGHT_LOOK = 3,
    SETTING_WEATHER = 4,
    SETTING_WEATHER_CHANGES = 5,
    SETTING_WEATHER_BLEND = 6,   // float bits
    SETTING_DRAW_DISTANCE = 7,
    SETTING_DETAIL = 8,
    SETTING_AUTO_QUALITY = 9,
    SETTING_SMOOTH_EDGES = 10,
    SETTING_HUD = 11,
    SETTING_FRAME_METER = 12,
    SETTING_NEON_TEXT = 13,
    SETTING_GLASS_HUD = 14,
    SETTING_ART_TEXTURE = 15,
    SETTING_REALISM = 16,
    SETTING_SCREEN_SHAKE = 17,
    SETTING_HILLS = 18,
    SETTING_ROAD_CURVES = 19,
    SETTING_RAMPS = 20,
    SETTING_BRIDGES = 21,
    SETTING_ROAD_OBSTACLES = 22,
    SETTING_TRAFFIC = 23,
    SETTING_SCENERY = 24,
    SETTING_AREA_SIZE = 25,
    SETTING_SAUCERS = 26,
    SETTING_SEED = 27,
    SETTING_PREVIEW_START = 28,
    SETTING_FORCED_VARIANT = 29,
    SETTING_COUNT = 30,
};

extern int32_t g_settings[SETTING_COUNT];
// Start Area: 1 Anywhere, 0 City (the world's origin lattice point is a town).
extern uint8_t g_start_anywhere;

extern const int32_t SKY_DEFAULTS[6];
extern const int32_t SKY_OPTION_COUNTS[6];
extern const int32_t GRAPHICS_OPTION_COUNTS[11];
extern const float WORLD_LEVELS[9][5];   // by row SETTING_HILLS.. SETTING_SAUCERS, then level

// The number a World row's current level stands for (level clamped to 0..4).
float world_level(int setting);
// The weather blend progress kept as float bits in its row.
float settings_weather_blend();
void settings_set_weather_blend(float v);

// The Outlines setting (key vk_edges): 1 draws the crease outlines.
extern uint8_t g_outlines;
