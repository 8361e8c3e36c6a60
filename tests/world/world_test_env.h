// A test fixture that gives every world test the default world rows and a
// known seed, and puts the settings back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "persist/settings.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test that sets up again for its next case keeps what it found
        // first.
        if (!saved_) {
            memcpy(saved_settings_, g_settings, sizeof saved_settings_);
            saved_start_anywhere_ = g_start_anywhere;
            saved_ = true;
        }
        for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) g_settings[r] = 2;
        g_settings[SETTING_SEED] = 777;
        g_start_anywhere = 1;
        ASSERT_TRUE(terrain_caches_alloc());
        world_caches_clear();
    }
    void TearDown() override {
        memcpy(g_settings, saved_settings_, sizeof saved_settings_);
        g_start_anywhere = saved_start_anywhere_;
        saved_ = false;
        world_caches_clear();
    }
    // Rows and the seed change only through these, so the caches follow.
    void set_row(int row, int level) {
        g_settings[row] = level;
        world_caches_clear();
    }
    void set_seed(int32_t seed) {
        g_settings[SETTING_SEED] = seed;
        world_caches_clear();
    }
    void set_start_anywhere(uint8_t v) {
        g_start_anywhere = v;
        world_caches_clear();
    }

private:
    int32_t saved_settings_[SETTING_COUNT];
    uint8_t saved_start_anywhere_ = 1;
    bool saved_ = false;
};
