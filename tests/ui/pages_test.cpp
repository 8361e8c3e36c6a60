#include "ui/pages.h"

#include <cstring>

#include "game/game_state.h"
#include "persist/saves_off.h"
#include "ui/draw2d.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/ui_fixture.h"
#include "ui/ui_services.h"

using Pages = UiFixture;

TEST_F(Pages, MainMenuRequestsTheLogo) {
    g_page = PAGE_GARAGE;
    g_menu_cursor = 0;
    page_draw();
    EXPECT_EQ(g_logo_show, 1);
    EXPECT_EQ(g_logo_paused, 0);
    EXPECT_FLOAT_EQ(g_logo_rect[2], 281.6f);
    EXPECT_EQ(g_overlay_dimmed, 1);
    // the stats line sits at y 39 (24.3 + 15): dimmed white pixels there
    EXPECT_TRUE(row_has(39 + 5, overlay_dim_pixel(UI_WHITE)));
    // the cursor row's bar spans 56..264 on rows 69..80
    EXPECT_EQ(px(56, 75), ui_bar_colour());
    EXPECT_EQ(px(263, 75), ui_bar_colour());
    EXPECT_NE(px(264, 75), ui_bar_colour());
    g_logo_show = 0;
    g_overlay_dimmed = 0;
}

// A run that saves nothing says why below the menu rows, in two lines that
// fit the narrowest canvas, until the player first leaves the main menu.
TEST_F(Pages, MainMenuSaysOnceThatTheRunSavesNothing) {
    auto notice_rows_lit = [&]() {
        for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
        page_draw();
        int lit = 0;
        for (int y = SAVES_NOTICE_Y; y < SAVES_NOTICE_Y + 24; y++)
            lit += row_has(y, UI_WHITE) || row_has(y, UI_HIGHLIGHT);
        return lit;
    };
    g_page = PAGE_GARAGE;
    g_menu_cursor = 0;
    g_saves_notice = SAVES_ON;
    EXPECT_EQ(notice_rows_lit(), 0);
    for (uint8_t why = SAVES_OFF_OTHER_COPY; why < SAVES_OFF_REASONS; why++) {
        SCOPED_TRACE(saves_off_words(why));
        const int len = (int)strlen(saves_off_words(why));
        EXPECT_GT(len, 0);
        EXPECT_LE(len * g_font_small->cell_w, 320 - 8);
        g_saves_notice = why;
        EXPECT_GT(notice_rows_lit(), 12);
        // The reason is centred in white, the second line in the highlight.
        const int x = text_centre_x(g_font_small, saves_off_words(why));
        EXPECT_FALSE(row_has(SAVES_NOTICE_Y + 5, UI_WHITE, 0, x - 1));
        EXPECT_TRUE(row_has(SAVES_NOTICE_Y + 12 + 5, UI_HIGHLIGHT));
    }
    EXPECT_LE((int)strlen(SAVES_NOTICE) * g_font_small->cell_w, 320 - 8);
    EXPECT_STREQ(saves_off_words(SAVES_ON), "");
    EXPECT_STREQ(saves_off_words(SAVES_OFF_REASONS), "");
    // Moving on the menu keeps it; leaving the menu ends it for the run.
    g_saves_notice = SAVES_OFF_OTHER_COPY;
    ui_key_action(KEY_DOWN);
    EXPECT_EQ(g_saves_notice, SAVES_OFF_OTHER_COPY);
    ui_key_action(KEY_RETURN);   // "Car"
    EXPECT_EQ(g_page, PAGE_CAR);
    EXPECT_EQ(g_saves_notice, SAVES_ON);
    ui_key_action(KEY_ESCAPE);
    EXPECT_EQ(g_page, PAGE_GARAGE);
    EXPECT_EQ(notice_rows_lit(), 0);
    g_menu_cursor = 0;
    g_logo_show = 0;
    g_overlay_dimmed = 0;
}

TEST_F(Pages, PauseRowStepAndPausedImage) {
    g_page = PAGE_PAUSE;
    g_pause_cursor = 1;
    g_flying = 0;
    g_saucer_state = 0;
    page_draw();
    EXPECT_EQ(g_logo_paused, 1);
    // L = 24, step = min(169 / 16, 12) = 10: row 1 at y 77, bar rows 76..87
    EXPECT_EQ(px(56, 76), ui_bar_colour());
    EXPECT_EQ(px(56, 87), ui_bar_colour());
    EXPECT_NE(px(56, 88), ui_bar_colour());
    g_logo_show = 0;
}

TEST_F(Pages, FoundListPageBoundAndTitle) {
    g_page = PAGE_FOUND_LIST;
    g_found_page = 8;
    page_draw();
    EXPECT_EQ(g_found_page, 0);
    for (int w = 0; w < 8; w++) g_found_bits[w] = 0xFFFFFFFFu;
    EXPECT_EQ(found_count(), 256);
    memset(g_found_bits, 0, sizeof g_found_bits);
    g_found_bits[0] = 0x5;
    EXPECT_EQ(found_count(), 2);
    g_found_bits[0] = 0;
}

TEST_F(Pages, HudOnlyWhenSettingOnOrWrecked) {
    g_page = PAGE_DRIVING;
    g_settings[SETTING_HUD] = 0;
    g_car_wrecked = 0;
    page_draw();
    for (int i = 0; i < 320 * 240; i++) ASSERT_EQ(g_overlay[i], OVERLAY_CLEAR);
    g_car_wrecked = 1;
    g_wreck_time = 0.0f;
    page_draw();
    EXPECT_TRUE(row_has(214, UI_WHITE));
    g_car_wrecked = 0;
    g_settings[SETTING_HUD] = 1;
}

TEST_F(Pages, StorePagesClampCursorsAndSplitTheScreen) {
    g_page = PAGE_COLLECTION;
    g_collection_count = 3;
    for (int i = 0; i < 3; i++) {
        g_collection[i] = {};
        strcpy(g_collection[i].name, "Thing");
    }
    g_collection_cursor = 5;
    g_collection_popup = -1;
    page_draw();
    EXPECT_EQ(g_collection_cursor, 2);
    EXPECT_EQ(g_preview_item, &g_collection[2]);
    // the left panel (198 columns) is dimmed, the right part left clear
    EXPECT_EQ(px(150, 150), OVERLAY_SHADE);
    EXPECT_EQ(px(250, 150), OVERLAY_CLEAR);
    SetUp();
    g_collection_popup = 0;
    page_draw();
    // the popup box darkens columns 43..154 twice over the list
    EXPECT_EQ(px(43, 95), OVERLAY_SHADE);
    EXPECT_EQ(px(42, 95), OVERLAY_SHADE);
    g_collection_popup = -1;
    g_page = PAGE_STORE;
    g_store_page = STORE_SELL;
    g_collection_count = 0;
    SetUp();
    page_draw();
    EXPECT_EQ(g_preview_item, nullptr);
    g_page = PAGE_GARAGE;
}

#include "ui/settings_pages.h"

TEST_F(Pages, TimeOfDayAndUnlockTexts) {
    char t[24];
    time_of_day_text(t, sizeof t, 0.5f);
    EXPECT_STREQ(t, "12:00 PM");
    time_of_day_text(t, sizeof t, 0.0f);
    EXPECT_STREQ(t, "12:00 AM");
    time_of_day_text(t, sizeof t, 0.999f);
    EXPECT_STREQ(t, "11:58 PM");
    g_unlock_step = 0;
    EXPECT_EQ(locked_garage_options(), 26);
    g_unlock_step = 40;
    EXPECT_EQ(locked_garage_options(), 0);
    g_unlock_step = 0;
}

TEST_F(Pages, EverySettingsPageDrawsWithoutTouchingOtherRows) {
    const int pages[] = {PAGE_FREE_SHOP, PAGE_WORLD, PAGE_SKY, PAGE_CAR, PAGE_GRAPHICS, PAGE_CONTROLS};
    for (int p : pages) {
        SetUp();
        g_page = p;
        page_draw();
        bool ink = false;
        for (int i = 0; i < 320 * 240; i++) ink = ink || g_overlay[i] == UI_HIGHLIGHT;
        EXPECT_TRUE(ink) << p;
    }
    // The Car page keeps the top of the screen clear for the car.
    SetUp();
    g_page = PAGE_CAR;
    page_draw();
    EXPECT_EQ(px(5, 60), OVERLAY_CLEAR);
    EXPECT_EQ(px(5, 120), OVERLAY_SHADE);
    g_page = PAGE_GARAGE;
}

#include "persist/store_stock.h"
#include "world/seen_cars.h"

namespace {

// Every text of the page stays inside its panel: nothing but the dimming
// in the left panel's margin (the last 5 columns before the bright part)
// and in its first 5 columns, and nothing in the last 3 columns of the
// bright part nor in its middle rows (20..159, above the caption), which
// only a left-panel text running over the edge could reach.
int store_page_texts_outside(const Pages &t, const char *what) {
    const int W = g_canvas_w, P = W * 62 / 100;
    int outside = 0;
    for (int y = 0; y < 240; y++) {
        for (int x = 0; x < W; x++) {
            const uint16_t p = t.px(x, y);
            const bool margin = (x >= P - 5 && x < P) || x < 5;
            const bool right_edge = x >= W - 3;
            const bool right_middle = x >= P && y >= 20 && y < 160;
            if (margin && p != OVERLAY_SHADE) outside++;
            if ((right_edge || right_middle) && p != OVERLAY_CLEAR) outside++;
        }
    }
    if (outside) printf("%s at %d: %d pixels outside the panels\n", what, W, outside);
    return outside;
}

}  // namespace

// A store visited in the Autumn Woods (the longest zone name), entered and
// walked through with the keys on every canvas width from 240 to 720 (the
// narrowest, 4:3 at 320 and 16:9 at 426 among them): the menu, the Buy page with no cars, the kinds, the items with
// the longest names and their caption, and the Sell page full and empty.
TEST_F(Pages, StorePageTextsStayInsideTheirPanels) {
    const char LONG_NAME[] = "Ancient Lifeguard Tower Two";   // 27 characters
    auto stock_fill = [&] {
        for (int i = 0; i < STORE_STOCK_MAX; i++) {
            g_store_stock[i] = {};
            g_store_stock[i].category = CATEGORY_BUILDINGS;
            g_store_stock[i].kind = 21;   // Lifeguard Tower
            g_store_stock[i].zone = 6;
            strcpy(g_store_stock[i].name, LONG_NAME);
        }
        g_store_stock_count = STORE_STOCK_MAX;
    };
    for (int W = 240; W <= 720; W += 2) {
        StoreSite site = {};
        site.x = 90000.0f;   // nothing of the world stands near it
        site.z = 90000.0f;
        site.zone = 6;
        site.valid = 1;
        g_seen_car_count = 0;
        g_collection_count = 0;
        g_coins = 1234567;
        store_open(&site);
        ASSERT_EQ(g_page, PAGE_STORE);
        stock_fill();
        auto draw = [&](const char *what) {
            SetUp();
            g_canvas_w = W;
            page_draw();
            EXPECT_EQ(store_page_texts_outside(*this, what), 0) << what << " at " << W;
        };
        draw("menu");
        ui_key_action(KEY_RETURN);   // Buy
        ASSERT_EQ(g_store_page, STORE_BUY);
        g_stock_timer = 0.0f;   // the page rebuilds the stock: no cars here
        draw("buy");
        EXPECT_EQ(g_store_stock_count, 0);
        stock_fill();
        ui_key_action(KEY_DOWN);
        ui_key_action(KEY_DOWN);
        ui_key_action(KEY_RETURN);   // Buildings
        ASSERT_EQ(g_store_page, STORE_KINDS);
        draw("kinds");
        ui_key_action(KEY_RETURN);   // Lifeguard Tower
        ASSERT_EQ(g_store_page, STORE_ITEMS);
        draw("items");
        EXPECT_NE(g_preview_item, nullptr);
        ui_key_action(KEY_ESCAPE);
        ui_key_action(KEY_ESCAPE);
        ui_key_action(KEY_ESCAPE);
        ASSERT_EQ(g_store_page, STORE_MENU);
        for (int i = 0; i < 20; i++) {
            g_collection[i] = g_store_stock[0];
            g_collection[i].category = CATEGORY_ANIMALS;
        }
        g_collection_count = 20;
        ui_key_action(KEY_DOWN);
        ui_key_action(KEY_RETURN);   // Sell
        ASSERT_EQ(g_store_page, STORE_SELL);
        g_store_cursor[3] = 19;
        draw("sell");
        g_collection_count = 0;
        draw("sell, nothing");
    }
    g_store_stock_count = 0;
    g_collection_count = 0;
    g_coins = 0;
    g_page = PAGE_GARAGE;
}

#include <SDL_keyboard.h>

#include <vector>

#include "support/state_keeper.h"
#include "ui/input.h"
#include "ui/key_learning.h"

namespace {

// The twelve actions with their default keys, as SDL names the scancode,
// and the label the Controls page shows for each default.
struct DefaultKeyRow {
    int action;
    const char *action_name;
    const char *key_name;
    const char *label;
};
const DefaultKeyRow DEFAULT_KEY_ROWS[] = {
    {ACTION_GAS, "Gas", "Up", "Up or W"},
    {ACTION_BRAKE, "Brake", "Down", "Down or S"},
    {ACTION_ROCKET, "Rocket", "Space", "Space"},
    {ACTION_CHANGE_VIEW, "Change View", "V", "V"},
    {ACTION_HANDBRAKE, "Handbrake", "Left Shift", "Either Shift"},
    {ACTION_CRUISE, "Cruise", "CapsLock", "Caps Lock"},
    {ACTION_MAP, "Map", "Tab", "Tab"},
    {ACTION_MENU, "Menu", "Escape", "Esc"},
    {ACTION_CAMERA_NEARER, "Camera Nearer", "-", "-"},
    {ACTION_CAMERA_FARTHER, "Camera Farther", "=", "="},
    {ACTION_HUD, "HUD On or Off", "H", "H"},
    {ACTION_FLY, "Fly or Land", "F", "F"},
};

}  // namespace

// With no key learned, each row of the Controls page shows the label of
// that action's default key, and the default is the key the label names.
TEST_F(Pages, ControlsRowsShowTheLabelOfEachDefaultKey) {
    ASSERT_EQ(sizeof DEFAULT_KEY_ROWS / sizeof DEFAULT_KEY_ROWS[0], (size_t)ACTION_COUNT);
    StateKeeper kept;
    kept.keep(g_action_keys);
    kept.keep(g_learning);
    kept.keep(g_learn_waiting);
    kept.keep(g_controls_cursor);
    memset(g_action_keys, 0, sizeof g_action_keys);
    g_learning = 0;
    g_learn_waiting = 0;
    g_controls_cursor = 13;   // Reset to Defaults: no action row highlighted
    g_page = PAGE_CONTROLS;
    page_draw();
    std::vector<uint16_t> page(g_overlay, g_overlay + 320 * 240);
    // The Key column drawn again with its heading and the labels alone,
    // each on its row.
    SetUp();
    page_dim();
    text_draw(g_font_small, "Key", 214, 22, UI_HINT);
    for (const DefaultKeyRow &r : DEFAULT_KEY_ROWS) text_draw(g_font_small, r.label, 214, 34 + 11 * r.action, UI_HINT);
    for (const DefaultKeyRow &r : DEFAULT_KEY_ROWS) {
        SCOPED_TRACE(r.action_name);
        EXPECT_STREQ(ACTION_NAMES[r.action], r.action_name);
        const SDL_Scancode sc = SDL_GetScancodeFromName(r.key_name);
        ASSERT_NE(sc, SDL_SCANCODE_UNKNOWN) << r.key_name;
        EXPECT_EQ(DEFAULT_KEYS[r.action], (uint16_t)sc) << "the default key is " << r.key_name;
        const int y = 34 + 11 * r.action;
        int differ = 0, ink = 0;
        for (int yy = y; yy < y + 11; yy++)
            for (int x = 214; x < 320; x++) {
                differ += page[(size_t)yy * 320 + x] != px(x, yy);
                ink += px(x, yy) == UI_HINT;
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(differ, 0) << "the Key column does not read \"" << r.label << "\"";
    }
    kept.restore();
    g_overlay_dimmed = 0;
    g_page = PAGE_GARAGE;
}
