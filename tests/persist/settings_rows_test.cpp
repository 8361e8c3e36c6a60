/*
 * Pins the six Sky defaults and the value that each of five levels stands for in nine World rows.
 * Levels go in through the shared g_settings array and come back from world_level as floats. The
 * array outlives the test, so it is copied out first and put back last.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "persist/settings.h"

TEST(SettingsRows, SkyDefaults) {
    const int32_t sky[6] = {2, 10, 1, 2, 6, 1};
    for (int k = 0; k < 6; k++) EXPECT_EQ(SKY_DEFAULTS[k], sky[k]);
}

TEST(SettingsRows, WorldLevelsByRow) {
    int32_t saved[SETTING_COUNT];
    memcpy(saved, g_settings, sizeof saved);
    struct Case {
        int row;
        float values[5];
    };
    const Case cases[] = {
        {SETTING_HILLS, {0.3f, 0.65f, 1.0f, 1.5f, 2.2f}},
        {SETTING_ROAD_CURVES, {0.25f, 0.6f, 1.0f, 1.5f, 2.0f}},
        {SETTING_RAMPS, {0.0f, 0.03f, 0.07f, 0.14f, 0.28f}},
        {SETTING_BRIDGES, {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}},
        {SETTING_ROAD_OBSTACLES, {0.0f, 0.04f, 0.09f, 0.16f, 0.26f}},
        {SETTING_TRAFFIC, {0.0f, 0.4f, 1.0f, 1.35f, 1.7f}},
        {SETTING_SCENERY, {0.3f, 0.6f, 1.0f, 1.3f, 1.6f}},
        {SETTING_AREA_SIZE, {500.0f, 800.0f, 1100.0f, 1600.0f, 2400.0f}},
        {SETTING_SAUCERS, {0.0f, 0.02f, 0.05f, 0.1f, 0.18f}},
    };
    for (const Case &c : cases) {
        for (int level = 0; level < 5; level++) {
            g_settings[c.row] = level;
            // Exact equality: a level reached by rounding arithmetic could miss its literal here.
            EXPECT_EQ(world_level(c.row), c.values[level]) << c.row << " " << level;
        }
        // Out-of-range levels are held to the ends.
        g_settings[c.row] = -3;
        EXPECT_EQ(world_level(c.row), c.values[0]);
        g_settings[c.row] = 9;
        EXPECT_EQ(world_level(c.row), c.values[4]);
    }
    EXPECT_EQ(world_level(SETTING_SEED), 0.0f);   // not a World row
    // A failed EXPECT does not end the test, so this restore is reached even after a wrong level.
    memcpy(g_settings, saved, sizeof saved);
}
