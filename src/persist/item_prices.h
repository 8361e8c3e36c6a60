// What items cost at a store and what a store pays for them.
#pragma once
#include <cstdint>

#include "persist/collection.h"
#include "world/store_site.h"

extern const uint16_t VEHICLE_PRICES[21];

// A raw price rounded up to a multiple of 5 (below 100), 10 (below 1000) or
// 50, from its integer part.
int32_t price_round(float p);
// The raw price of a thing of a kind, its size ratio and its kind value.
float thing_raw_price(int kind, float size_ratio, float value);
int32_t item_price(const CollectionItem *item);
// 60 % of the price at the item's home store, 18 % more per kilometre up
// to 10 km, times 1.5 in another zone; rounded down to a multiple of 5.
int32_t item_sell_price(const CollectionItem *item, const StoreSite *store);
