/*
 * Plays the menus through key presses: a test sets the global page, cursors and game state, sends
 * keys to ui_key_action and checks the page, cursor or value they leave behind. This state is
 * shared by the whole program, so the fixture resets a common part of it before each test, and a
 * test sets up the rest itself. Key order matters within a test, since each press starts from what
 * the previous one left. Files written by store actions go to a temporary folder that is deleted
 * afterwards.
 */
#include "ui/page_machine.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/game_state.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/saves_off.h"
#include "persist/settings.h"
#include "render/loop_rules.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

#include <gtest/gtest.h>

namespace {
struct PageMachine : ::testing::Test {
    std::string home, kv_path_kept;
    void SetUp() override {
        // Buying, selling and renaming rewrite the items file: keep it in a
        // folder of its own.
        char dir[] = "/tmp/plenmorvik_pages_XXXXXX";
        // mkdtemp replaces the X characters in place, so dir has to be a writable array. If it
        // fails, home stays empty, and TearDown uses that to skip the delete.
        home = mkdtemp(dir) ? dir : "";
        setenv("VK_HOME", home.c_str(), 1);
        // A purchase or a sale writes the settings file with the items.
        kv_path_kept = g_kv_path;
        kv_path_set(home.c_str());
        g_saves_off = SAVES_ON;
        g_items_locked = 0;
        g_page = PAGE_GARAGE;
        g_return_page = PAGE_GARAGE;
        g_menu_cursor = 0;
        g_pause_cursor = 0;
        g_flying = 0;
        g_saucer_state = 0;
        g_driving = 0;
        // Chase on, hood off and zoom 4 together are Chase 5, view index 6, which the view key
        // test takes as its starting point.
        g_view_chase = 1;
        g_view_hood = 0;
        g_view_zoom = 4;
        g_car_wrecked = 0;
        g_cruise_on = 0;
        g_toast_time = 0;
        g_collection_count = 0;
        g_collection_popup = -1;
    }
    void TearDown() override {
        // The path goes back before the folder is removed, so that later writes do not aim at a
        // deleted place.
        snprintf(g_kv_path, sizeof g_kv_path, "%s", kv_path_kept.c_str());
        g_saves_off = SAVES_ON;
        g_items_locked = 0;
        unsetenv("VK_HOME");
        if (!home.empty()) std::filesystem::remove_all(home);
    }
    void keys(std::initializer_list<uint16_t> ks) {
        for (uint16_t k : ks) ui_key_action(k);
    }
};
}  // namespace

TEST_F(PageMachine, MainMenuCursorWrapsAndOpensPages) {
    keys({KEY_UP});
    // The menu has ten rows, 0 to 9: Up from 0 wraps to 9, then the two Downs go to 0 and 1.
    EXPECT_EQ(g_menu_cursor, 9);
    keys({KEY_DOWN, KEY_DOWN});
    EXPECT_EQ(g_menu_cursor, 1);
    keys({KEY_RETURN});
    EXPECT_EQ(g_page, PAGE_CAR);
    // This flag decides where Escape leads from the Car page: 0 returns to the main menu, 1 to the
    // collection.
    EXPECT_EQ(g_car_from_collection, 0);
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_GARAGE);
    g_menu_cursor = 8;
    keys({KEY_SPACE});
    EXPECT_EQ(g_page, PAGE_HOW_TO_PLAY);
    keys({KEY_M});
    EXPECT_EQ(g_page, PAGE_GARAGE);
    g_menu_cursor = 3;
    keys({KEY_RIGHT});
    EXPECT_EQ(g_page, PAGE_FOUND_LIST);
    keys({KEY_LEFT});
    EXPECT_EQ(g_found_page, 7);
    // No page is drawn between these keys, so the raw 8 can be seen; a reader of g_found_page that
    // runs before the drawing has to allow for it.
    keys({KEY_RIGHT});
    EXPECT_EQ(g_found_page, 8);   // the drawing folds it back to 0
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_GARAGE);
}

TEST_F(PageMachine, EscapeOnMainMenuResumesAfterADrive) {
    g_driving = 1;
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_DRIVING);
}

TEST_F(PageMachine, DrivingViewKeys) {
    g_page = PAGE_DRIVING;
    // Minus from Chase 5 down to Bumper, and it stays there.
    const int expect_minus[] = {5, 4, 3, 2, 0, 1, 1};
    // The index does not follow the order of the keys: Hood is 0, Bumper 1 and Chase 1 to 5 are 2
    // to 6, yet Minus goes from Chase 1 to Hood and then Bumper, hence 2, 0, 1. The repeated last
    // value shows that the end does not wrap.
    for (int v : expect_minus) {
        keys({KEY_MINUS});
        EXPECT_EQ(view_index(), v);
    }
    const int expect_equals[] = {0, 2, 3, 4, 5, 6, 6};
    for (int v : expect_equals) {
        keys({KEY_EQUALS});
        EXPECT_EQ(view_index(), v);
    }
    keys({KEY_V});   // Chase 5 → Hood
    EXPECT_EQ(view_index(), 0);
}

TEST_F(PageMachine, CruiseNeedsFourPointFour) {
    g_page = PAGE_DRIVING;
    g_car_yaw[0] = 0.0f;
    g_car_vel[0] = 0.0f;
    // At yaw 0 the car faces along +z, so this component is its forward speed. The limit is
    // inclusive: 4.0 is refused with a toast, while 4.4 starts cruise and becomes the speed to
    // hold.
    g_car_vel[2] = 4.0f;
    keys({KEY_CAPSLOCK});
    EXPECT_EQ(g_cruise_on, 0);
    EXPECT_STREQ(g_toast, "Cruise Starts at 10 mph");
    g_car_vel[2] = 4.4f;
    keys({KEY_CAPSLOCK});
    EXPECT_EQ(g_cruise_on, 1);
    EXPECT_FLOAT_EQ(g_cruise_speed, 4.4f);
    // S is also a brake key, and braking ends cruise.
    keys({KEY_S});
    EXPECT_EQ(g_cruise_on, 0);
}

TEST_F(PageMachine, PauseRowsShiftWithTheLandRow) {
    g_page = PAGE_DRIVING;
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_PAUSE);
    // Flying adds the Land row and moves the rows after it down by one: "Exit" is row 15 on the
    // ground and 16 in the air. A cursor value therefore means nothing until pause_row_item
    // translates it for the current state.
    EXPECT_EQ(pause_row_count(), 16);
    EXPECT_EQ(pause_row_item(1), PAUSE_MAP);
    g_flying = 1;
    EXPECT_EQ(pause_row_count(), 17);
    g_pause_cursor = 16;   // "Exit" with the Land row shown
    g_flying = 0;           // the car lands: the cursor is past the end
    keys({KEY_RETURN});
    EXPECT_EQ(g_page, PAGE_DRIVING);   // acts as Resume
    // View row: Left from Hood wraps to Chase 5
    g_page = PAGE_PAUSE;
    view_set(0);
    g_pause_cursor = 9;   // View without the Land row
    ASSERT_EQ(pause_row_item(g_pause_cursor), PAUSE_VIEW);
    keys({KEY_LEFT});
    EXPECT_EQ(view_index(), 6);
    g_pause_cursor = 3;   // Garage
    keys({KEY_RETURN});
    EXPECT_EQ(g_page, PAGE_GARAGE);
}

TEST_F(PageMachine, PauseOpensSettingsWithPauseAsReturnPage) {
    g_page = PAGE_PAUSE;
    g_pause_cursor = 7;   // Graphics
    keys({KEY_RETURN});
    EXPECT_EQ(g_page, PAGE_GRAPHICS);
    // Settings pages can be entered from more than one place; Escape goes to the page remembered
    // here, not to a fixed one.
    EXPECT_EQ(g_return_page, PAGE_PAUSE);
    keys({KEY_UP});
    EXPECT_EQ(g_graphics_cursor, 10);
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_PAUSE);
}

TEST_F(PageMachine, MapZoomBounds) {
    g_page = PAGE_MAP;
    g_map_scale = 2.0f;
    keys({KEY_UP});
    EXPECT_EQ(g_map_scale, 2.0f);
    g_map_scale = 64.0f;
    keys({KEY_DOWN});
    EXPECT_EQ(g_map_scale, 64.0f);
    g_map_scale = 8.0f;
    // The scale is world units per pixel, so zooming in lowers it: 8, 4, 2, and the third press is
    // held at 2. Powers of two are exact in a float, which lets the test compare with EXPECT_EQ.
    keys({KEY_UP, KEY_UP, KEY_UP});
    EXPECT_EQ(g_map_scale, 2.0f);
    keys({KEY_TAB});
    EXPECT_EQ(g_page, PAGE_DRIVING);
}

TEST_F(PageMachine, CarPageCursorUsesLowThreeBits) {
    g_page = PAGE_CAR;
    g_car_cursor = 7;
    // Keeping three bits wraps both ways over eight rows: 7 + 1 = 8 becomes 0, and 0 - 1 becomes
    // 7.
    keys({KEY_DOWN});
    EXPECT_EQ(g_car_cursor, 0);
    keys({KEY_UP});
    EXPECT_EQ(g_car_cursor, 7);
    g_car_from_collection = 1;
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_COLLECTION);
}

TEST_F(PageMachine, TextEntryEditing) {
    g_page = PAGE_TEXT_ENTRY;
    g_text_entry_mode = 1;
    memset(g_text_entry, 0, sizeof g_text_entry);
    strcpy(g_text_entry, "Ab");
    g_text_cursor = 2;
    // Right at the end of the text appends a space and steps past it, which is how the keys alone
    // make a name longer.
    keys({KEY_RIGHT});
    EXPECT_STREQ(g_text_entry, "Ab ");
    EXPECT_EQ(g_text_cursor, 3);
    g_text_cursor = 2;
    // Up and Down change the character under the cursor in a ring where the space sits between '-'
    // and 'A'.
    keys({KEY_UP});
    EXPECT_EQ(g_text_entry[2], 'A');
    keys({KEY_DOWN});
    EXPECT_EQ(g_text_entry[2], ' ');
    keys({KEY_DOWN});
    EXPECT_EQ(g_text_entry[2], '-');
    // The text goes in at cursor 2 and the control character is dropped. The cursor ends after the
    // inserted part, at 5, so Backspace removes the 'z' and not the '-'.
    text_entry_insert("xyz\x01");
    EXPECT_STREQ(g_text_entry, "Abxyz-");
    keys({KEY_BACKSPACE});
    EXPECT_STREQ(g_text_entry, "Abxy-");
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_WORLD);
}

TEST_F(PageMachine, TextEntryStopsAt27Characters) {
    g_page = PAGE_TEXT_ENTRY;
    memset(g_text_entry, 0, sizeof g_text_entry);
    g_text_cursor = 0;
    for (int i = 0; i < 40; i++) text_entry_insert("a");
    EXPECT_EQ(strlen(g_text_entry), 27u);
    // The cursor is at the end, where Right would append a space; that path has to respect the
    // same limit of 27.
    keys({KEY_RIGHT});
    EXPECT_EQ(strlen(g_text_entry), 27u);
}

TEST_F(PageMachine, StoreBuyAndSell) {
    g_page = PAGE_STORE;
    g_store_page = STORE_MENU;
    g_store_cursor[0] = 0;
    g_store_stock_count = 2;
    memset(g_store_stock, 0, sizeof(CollectionItem) * 2);
    g_store_stock[0].category = CATEGORY_ANIMALS;
    g_store_stock[0].kind = 45;
    g_store_stock[1].category = CATEGORY_ANIMALS;
    g_store_stock[1].kind = 46;
    keys({KEY_RETURN});   // Buy
    EXPECT_EQ(g_store_page, STORE_BUY);
    keys({KEY_RETURN});   // Cars: empty, nothing happens
    EXPECT_EQ(g_store_page, STORE_BUY);
    keys({KEY_DOWN, KEY_RETURN});   // Animals
    EXPECT_EQ(g_store_page, STORE_KINDS);
    EXPECT_EQ(g_store_kind_count, 2);
    keys({KEY_DOWN, KEY_RETURN});
    EXPECT_EQ(g_store_page, STORE_ITEMS);
    EXPECT_EQ(g_store_kind_sel, 1);
    // The price is read before the purchase because buying rebuilds the stock that holds the item.
    g_coins = item_price(&g_store_stock[1]);
    keys({KEY_RETURN});   // exactly the price: bought
    EXPECT_EQ(g_collection_count, 1);
    EXPECT_EQ(g_collection[0].kind, 46);
    EXPECT_EQ(g_coins, 0);
    // A purchase rebuilds the stock from the world, which holds nothing
    // here: put the two animals back.
    g_store_stock_count = 2;
    // The coins are 0 by now, yet the message is about the full collection and not about money.
    g_collection_count = COLLECTION_MAX;
    keys({KEY_RETURN});
    EXPECT_STREQ(g_toast_corner, "Collection Is Full");
    g_collection_count = 1;
    // Each Escape goes up one level: items, kinds, Buy, menu. Only from the menu does the next one
    // leave the store.
    keys({KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
    EXPECT_EQ(g_store_page, STORE_MENU);
    keys({KEY_ESCAPE});
    EXPECT_EQ(g_page, PAGE_DRIVING);
    EXPECT_EQ(g_store_left, 1);
    // SetUp does not reset the stock count, so it is cleared here for the tests that follow.
    g_store_stock_count = 0;
    g_collection_count = 0;
}

// Selling with the coins near the top of their range keeps them there, and
// the saved count follows; a purchase short of coins says by how much.
TEST_F(PageMachine, StoreCoinSumsStayInRange) {
    g_page = PAGE_STORE;
    g_store_page = STORE_SELL;
    g_collection_count = 1;
    g_collection[0] = {};
    g_collection[0].kind = 219;   // a Fire Engine
    g_store_cursor[3] = 0;
    // A plain signed addition of more than 10 would overflow here, so the sale has to clamp the
    // sum.
    g_coins = INT32_MAX - 10;
    keys({KEY_RETURN});
    EXPECT_EQ(g_collection_count, 0);
    EXPECT_EQ(g_coins, INT32_MAX);
    EXPECT_EQ(kv_get("vk_coins", 0), INT32_MAX);
    // The items page is entered directly, without the keys that normally fill in the category,
    // kind list and selection, so these have to be set to agree with the stock by hand.
    g_store_page = STORE_ITEMS;
    g_store_stock_count = 1;
    g_store_stock[0] = {};
    g_store_stock[0].kind = 219;
    g_store_kinds[0] = 219;
    g_store_kind_count = 1;
    g_store_kind_sel = 0;
    g_store_category = CATEGORY_CARS;
    g_store_cursor[3] = 0;
    g_coins = 1;
    keys({KEY_RETURN});
    EXPECT_EQ(g_collection_count, 0);
    EXPECT_EQ(g_coins, 1);
    EXPECT_STREQ(g_toast_corner, ("Needs $" + std::to_string(item_price(&g_store_stock[0]) - 1) + " More").c_str());
    g_store_stock_count = 0;
}

TEST_F(PageMachine, SellingKeepsTheDrivenEntryRight) {
    g_page = PAGE_STORE;
    g_store_page = STORE_SELL;
    g_collection_count = 3;
    for (int i = 0; i < 3; i++) {
        g_collection[i] = {};
        g_collection[i].kind = (uint8_t)(200 + i);
    }
    g_driven_item = 2;   // the last entry is driven
    g_store_cursor[3] = 0;
    // Selling fills the gap with the last entry instead of shifting the list: kind 202 moves from
    // slot 2 to slot 0. g_driven_item is an index, so it has to follow from 2 to 0, or it would
    // point past the two entries left.
    keys({KEY_RETURN});
    EXPECT_EQ(g_collection_count, 2);
    EXPECT_EQ(g_collection[0].kind, 202);
    EXPECT_EQ(g_driven_item, 0);
    g_store_cursor[3] = 0;   // sell the driven one
    keys({KEY_RETURN});
    // With the driven entry itself sold, -1 stands for none; keeping 0 would select the entry that
    // moved into its slot.
    EXPECT_EQ(g_driven_item, -1);
    g_collection_count = 0;
}
