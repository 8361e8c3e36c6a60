// The traffic cars seen near each store (what a store sells of cars), and
// the entry into a store.
#pragma once
#include <cstdint>

#include "world/store_site.h"

constexpr int SEEN_CARS_MAX = 96;
constexpr int NEARBY_SITES_MAX = 64;
// Stores farther than this from a car do not see it.
constexpr float SEEN_STORE_RADIUS = 2600.0f;

struct SeenCar {
    uint32_t car_id;   // never 0
    uint8_t kind;      // VehicleKind
    uint8_t variant;   // the traffic car's look byte
    float store_x, store_z;
};

// Oldest first; neither list is saved.
extern SeenCar g_seen_cars[SEEN_CARS_MAX];
extern int32_t g_seen_car_count;
extern StoreSite g_nearby_sites[NEARBY_SITES_MAX];
// A copy of the site being visited.
extern StoreSite g_store_visit;

// Records every listed traffic car against its nearest store.
void seen_cars_update();
// Enters the store of the site: stock, the page state, the car stopped.
void store_open(const StoreSite *site);
