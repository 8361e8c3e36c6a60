/*
 * Checks which rows a scrolling list draws, when its scroll marks appear, and the colours of store
 * categories and zones. list_draw calls back for each visible row, so the tests record the indexes
 * it passes and then search the overlay for the marks' colour.
 */
#include "ui/list.h"

#include <cstring>
#include <vector>

#include "game/game_state.h"
#include "ui/draw2d.h"
#include "ui/page_state.h"
#include "ui/ui_fixture.h"
#include "ui/ui_services.h"

namespace {
// The callback is a plain function without a context, so the rows are gathered in a global that
// must be cleared before a new drawing.
std::vector<int> g_rows_drawn;
void record_cell(int index, int, int, int, int) { g_rows_drawn.push_back(index); }

// The first and last rows expected on screen, and whether the marks for more rows above and below
// should show.
struct ListCase {
    int count, selected, first, last;
    bool up, down;
};
}  // namespace

using ListFixture = UiFixture;

TEST_F(ListFixture, ScrollCases) {
    // Fourteen rows fit, and the selected one is kept about the middle: 12 − 7 = 5 is the first
    // row. For 19 that would be 12, but the list stops at 20 − 14 = 6 so that the page stays full.
    const ListCase cases[] = {
        {20, 0, 0, 13, false, true},
        {20, 12, 5, 18, true, true},
        {20, 19, 6, 19, true, false},
        {3, 2, 0, 2, false, false},
    };
    for (const ListCase &c : cases) {
        // A fresh overlay for each case, or marks from the one before would be found again.
        SetUp();
        g_rows_drawn.clear();
        list_draw(c.count, c.selected, 10, 190, 14, record_cell);
        ASSERT_FALSE(g_rows_drawn.empty());
        EXPECT_EQ(g_rows_drawn.front(), c.first) << c.selected;
        EXPECT_EQ(g_rows_drawn.back(), c.last) << c.selected;
        // The marks are centred on the column: 100 − 3 = 97, so columns 97 to 102 are searched.
        const int mx = (10 + 190) / 2 - 3;
        bool up = false, down = false;
        for (int y = 24; y < 36; y++)
            for (int x = mx; x < mx + 6; x++) up = up || px(x, y) == UI_HINT;
        for (int y = 202; y < 214; y++)
            for (int x = mx; x < mx + 6; x++) down = down || px(x, y) == UI_HINT;
        EXPECT_EQ(up, c.up) << c.selected;
        EXPECT_EQ(down, c.down) << c.selected;
    }
    g_rows_drawn.clear();
    list_draw(0, 0, 10, 190, 14, record_cell);
    EXPECT_TRUE(g_rows_drawn.empty());
}

TEST_F(ListFixture, EmptyCarsCategoryIsGreyWithZero) {
    // The single item is an animal, which leaves the cars at zero and gives cell 1 something to
    // count.
    g_store_stock_count = 1;
    g_store_stock[0] = {};
    g_store_stock[0].category = CATEGORY_ANIMALS;
    list_cell_store_category(0, 10, 190, 50, 0);
    EXPECT_TRUE(row_has(52, UI_HINT, 10, 40));
    EXPECT_FALSE(row_has(52, UI_WHITE, 10, 40));
    list_cell_store_category(1, 10, 190, 80, 0);
    EXPECT_TRUE(row_has(82, UI_WHITE, 10, 40));
    // Empties the store again, as the count is a global.
    g_store_stock_count = 0;
}

TEST_F(ListFixture, ZoneColoursTruncateToRgb565) {
    // The low bits are shifted away and not scaled: 0xC8 is 200 and gives 25, where 200 × 31 / 255
    // would round to 24.
    EXPECT_EQ(zone_colour565(0), (uint16_t)((0xFF >> 3) << 11 | (0x50 >> 2) << 5 | (0xC8 >> 3)));
    EXPECT_EQ(zone_colour565(7), (uint16_t)((0xB9 >> 3) << 11 | (0x78 >> 2) << 5 | (0xFF >> 3)));
}
