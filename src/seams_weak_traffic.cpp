// TEMPORARY: weak placeholders for what the traffic reads and calls of the
// pages and the files (the store stock and the store page state), built on
// other branches. A real definition overrides each one.
#include "world/traffic_seams.h"

#define WEAK __attribute__((weak))

WEAK void store_stock_build() {}
WEAK CollectionItem g_store_stock[200] = {};
WEAK int32_t g_store_stock_count = 0;
WEAK int32_t g_store_page = 0;
WEAK int32_t g_store_cursor[4] = {};
WEAK const CollectionItem *g_preview_item = nullptr;
