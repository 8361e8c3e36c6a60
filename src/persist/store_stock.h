// The stock of the store being visited: the cars seen near it and one of
// each named thing standing near it.
#pragma once
#include <cstdint>

#include "persist/collection.h"
#include "world/chunk.h"
#include "world/store_site.h"

constexpr int STORE_STOCK_MAX = 200;
constexpr int STORE_SITES_ASKED = 64;
constexpr float STORE_CHUNK_RADIUS = 2600.0f;       // stores a chunk can belong to
constexpr float STORE_THING_RADIUS_SQ = 1960000.0f; // things stocked within 1400 units

// The store being visited (the world sets it when the car enters a store).
extern StoreSite g_store_visit;
extern CollectionItem g_store_stock[STORE_STOCK_MAX];
extern int32_t g_store_stock_count;

// Empties the stock and forgets which things it held.
void store_stock_clear();
// Rebuilds g_store_stock for g_store_visit.
void store_stock_build();
// Index of the site nearest to (x, z) by squared distance, the first on a
// tie; -1 when there are none.
int store_site_nearest(const StoreSite *sites, int count, float x, float z);
// Adds the chunk's named things near the visited store that the stock does
// not hold yet (same kind and variant) since the last clear.
void store_stock_add_things(const Chunk *chunk);
// Removes the seen car with that id and takes that car off the road.
void seen_car_remove(uint32_t id);
