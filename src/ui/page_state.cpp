/*
 * Holds the cursors, store lists and page flags shared by key handling and drawing; as globals
 * they start at zero, except g_collection_popup, whose -1 means closed because 0 is already its
 * first row.
 */
#include "ui/page_state.h"

int32_t g_menu_cursor;
int32_t g_pause_cursor;
int32_t g_shop_cursor;
int32_t g_world_cursor;
int32_t g_sky_cursor;
int32_t g_car_cursor;
uint8_t g_car_from_collection;
int32_t g_graphics_cursor;
int32_t g_controls_cursor;
int32_t g_found_page;
int32_t g_store_page;
int32_t g_store_cursor[4];
int32_t g_store_category;
int32_t g_store_kinds[64];
int32_t g_store_kind_count;
int32_t g_store_kind_sel;
int32_t g_collection_cursor;
int32_t g_collection_popup = -1;
uint8_t g_text_entry_mode;
const CollectionItem *g_store_rows[200];
int32_t g_store_row_count;
float g_stock_timer;
const CollectionItem *g_preview_item;
uint8_t g_saves_notice;
