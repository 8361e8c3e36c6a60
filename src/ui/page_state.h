// Cursors and page state of the page machine.
#pragma once
#include <cstdint>

#include "game/scancodes.h"
#include "persist/collection.h"

enum StorePage : int32_t {
    STORE_MENU = 0,
    STORE_BUY = 1,
    STORE_KINDS = 2,
    STORE_ITEMS = 3,
    STORE_SELL = 4,
};

extern int32_t g_menu_cursor;
extern int32_t g_pause_cursor;
extern int32_t g_shop_cursor;
extern int32_t g_world_cursor;
extern int32_t g_sky_cursor;
extern int32_t g_car_cursor;
extern uint8_t g_car_from_collection;
extern int32_t g_graphics_cursor;
extern int32_t g_controls_cursor;
extern int32_t g_found_page;
extern int32_t g_store_page;
extern int32_t g_store_cursor[4];
extern int32_t g_store_category;
extern int32_t g_store_kinds[64];
extern int32_t g_store_kind_count;
extern int32_t g_store_kind_sel;
extern int32_t g_collection_cursor;
extern int32_t g_collection_popup;
extern uint8_t g_text_entry_mode;
extern const CollectionItem *g_store_rows[200];
extern int32_t g_store_row_count;
extern float g_stock_timer;
extern const CollectionItem *g_preview_item;
// Why this run saves nothing (a SavesOffReason), shown on the main menu from
// the start until the player first leaves it; SAVES_ON once gone.
extern uint8_t g_saves_notice;

