#pragma once
#include <gtest/gtest.h>

#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "support/state_keeper.h"
#include "ui/text.h"

// A clean 320-wide overlay with the UI fonts picked and Neon Text off; the
// canvas width and the two rows are put back as they were.
struct UiFixture : ::testing::Test {
    StateKeeper ui_kept;

    void SetUp() override {
        ui_kept.keep(g_canvas_w);
        ui_kept.keep(g_settings[SETTING_NEON_TEXT]);
        ui_kept.keep(g_settings[SETTING_GLASS_HUD]);
        canvas_images_alloc();
        fonts_pick();
        g_canvas_w = 320;
        for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
        g_settings[SETTING_NEON_TEXT] = 0;
        g_settings[SETTING_GLASS_HUD] = 0;
        draw_lists_reset();
    }
    void TearDown() override { ui_kept.restore(); }
    uint16_t px(int x, int y) const { return g_overlay[y * g_canvas_w + x]; }
    bool row_has(int y, uint16_t c, int x0 = 0, int x1 = -1) const {
        if (x1 < 0) x1 = g_canvas_w;
        for (int x = x0; x < x1; x++)
            if (px(x, y) == c) return true;
        return false;
    }
};
