// TEMPORARY: what the traffic reads and calls of the pages and the files,
// which are being built on other branches (the store stock and the store
// page state). Weak placeholders are in seams_weak_traffic.cpp; once the
// owners' headers land, this file gives way to them.
#pragma once
#include <cstdint>

#include "persist/collection.h"

void store_stock_build();
extern CollectionItem g_store_stock[200];
extern int32_t g_store_stock_count;
extern int32_t g_store_page;
extern int32_t g_store_cursor[4];
extern const CollectionItem *g_preview_item;
