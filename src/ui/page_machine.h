// The key dispatcher of every UI page.
#pragma once
#include <cstdint>

enum PauseItem : int {
    PAUSE_RESUME = 0, PAUSE_LAND, PAUSE_MAP, PAUSE_SKIP_TREASURE, PAUSE_GARAGE, PAUSE_FREE_SHOP, PAUSE_WORLD,
    PAUSE_SKY, PAUSE_GRAPHICS, PAUSE_CONTROLS, PAUSE_VIEW, PAUSE_OUTLINES, PAUSE_BACK_ON_ROAD, PAUSE_FOUND_LIST,
    PAUSE_COLLECTION, PAUSE_HOW_TO_PLAY, PAUSE_EXIT, PAUSE_ITEM_COUNT,
};

extern const char *const PAUSE_ITEMS[PAUSE_ITEM_COUNT];

void ui_key_action(uint16_t key);
// Camera view index 0 Hood, 1 Bumper, 2..6 Chase 1..5.
int view_index();
void view_set(int index);
bool pause_land_row_shown();
int pause_row_count();
int pause_row_item(int row);
