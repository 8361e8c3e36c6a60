// The scrolling list widget and its row drawers.
#pragma once
#include <cstdint>

typedef void (*ListCell)(int index, int x0, int x1, int y, int selected);

extern const uint32_t ZONE_COLOURS[8];
extern const char *const CATEGORY_NAMES[4];

uint16_t zone_colour565(int zone);
// First entry shown for a list of count rows with the cursor on selected.
int list_first_row(int count, int selected, int visible);
void list_draw(int count, int selected, int x0, int x1, int visible, ListCell cell);
// Name of a kind code: a model kind below 200, else a vehicle.
const char *item_kind_name(int kind);

void list_cell_store_category(int index, int x0, int x1, int y, int selected);
void list_cell_store_kind(int index, int x0, int x1, int y, int selected);
void list_cell_store_item(int index, int x0, int x1, int y, int selected);
void list_cell_sell_item(int index, int x0, int x1, int y, int selected);
void list_cell_collection_item(int index, int x0, int x1, int y, int selected);
