/*
 * Checks the driving display from its number helpers up to the finished drawing. The helpers are
 * called with plain values, while hud_layout and hud_draw read the game's globals, so a test sets
 * the car's state first and then looks at the layout, the overlay pixels or the panel vertices.
 */
#include "ui/hud.h"

#include <cstring>

#include "game/game_state.h"
#include "ui/draw2d.h"
#include "ui/ui_fixture.h"
#include "ui/ui_services.h"

using HudFixture = UiFixture;

TEST_F(HudFixture, MphRounding) {
    // The sign is dropped, and 12.5 × 2.237 = 27.96 rounds to 28 where truncation would give 27.
    EXPECT_EQ(hud_mph(-12.5f), 28);
    EXPECT_EQ(hud_mph(0.0f), 0);
    EXPECT_EQ(hud_mph(39.34f), 88);
}

TEST_F(HudFixture, TagFlowAndWrap) {
    g_car_speed = 39.34f;   // 88 mph
    g_cruise_on = 1;
    g_cruise_speed = 29.06f;   // 65 mph
    g_handbrake_tag = 1;
    HudLayout h;
    hud_layout(&h);
    EXPECT_EQ(h.speed_end, 34);
    ASSERT_EQ(h.tag_count, 2);
    EXPECT_STREQ(h.tag_text[0], "Cruise 65");
    // The first tag starts 12 past the speed text. The second does not fit beside it and wraps to
    // x 5, 16 lower, so each row has its own right edge.
    EXPECT_EQ(h.tag_x[0], 46);
    EXPECT_EQ(h.tag_y[0], 6);
    EXPECT_EQ(h.tag_x[1], 5);
    EXPECT_EQ(h.tag_y[1], 22);
    EXPECT_EQ(h.top_edge, 103);
    EXPECT_EQ(h.second_edge, 62);
    g_cruise_on = 0;
    g_handbrake_tag = 0;
    hud_layout(&h);
    EXPECT_EQ(h.tag_count, 0);
    EXPECT_EQ(h.top_edge, h.speed_end + 8);
    EXPECT_EQ(h.second_edge, 0);
}

TEST_F(HudFixture, DistanceTexts) {
    char t[24];
    // Metres are cut and not rounded, so 999.6 does not turn into "1000 m".
    hud_distance_text(t, sizeof t, 999.6f);
    EXPECT_STREQ(t, "999 m");
    hud_distance_text(t, sizeof t, 1234.0f);
    EXPECT_STREQ(t, "1.2 km");
}

TEST_F(HudFixture, HealthBarLengthAndColour) {
    EXPECT_EQ(hud_health_bar_length(100.0f), 56);
    EXPECT_EQ(hud_health_bar_length(0.0f), 0);
    // The limits belong to the lower band: 55 exactly still has the middle colour, and 25 exactly
    // already has the lowest.
    EXPECT_EQ(hud_health_colour(55.0f), 0xF646);
    EXPECT_EQ(hud_health_colour(55.1f), 0x5EEB);
    EXPECT_EQ(hud_health_colour(25.0f), 0xF1E6);
}

TEST_F(HudFixture, DamageFrameAndWreckCountdown) {
    g_car_health = 30.0f;
    g_car_hit_time = 0.1f;
    g_car_wrecked = 0;
    hud_draw();
    // (100 − 30) / 25 = 2.8 → 2, + 2 = 4 pixels
    EXPECT_EQ(px(160, 3), 0xE0E3);
    EXPECT_NE(px(160, 4), 0xE0E3);
    EXPECT_EQ(px(3, 120), 0xE0E3);
    // The right side of a 4-pixel frame on a 320-wide canvas begins at 320 − 4 = 316.
    EXPECT_EQ(px(316, 120), 0xE0E3);
    // Starts afresh, or the frame drawn above would still be in the overlay when its absence is
    // checked.
    SetUp();
    g_car_wrecked = 1;
    g_wreck_time = 1.2f;
    hud_draw();
    EXPECT_NE(px(160, 3), 0xE0E3);   // no frame while wrecked
    EXPECT_TRUE(row_has(214, UI_WHITE));   // "Back on the road in 3"
    // Put back by hand, since these globals outlive the test.
    g_car_wrecked = 0;
    g_car_health = 100.0f;
    g_car_hit_time = 0.0f;
}

TEST_F(HudFixture, GlassPanelsOnlyWithGlassHud) {
    hud_draw();
    EXPECT_EQ(g_lists[LIST_PANELS].count, 0);
    g_settings[SETTING_GLASS_HUD] = 1;
    // The first drawing added no vertices, so this count needs no reset.
    hud_draw();
    // speed panel, points panel, health panel: 3 × 66 vertices
    EXPECT_EQ(g_lists[LIST_PANELS].count, 3 * 66);
}
