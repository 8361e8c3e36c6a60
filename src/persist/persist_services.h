// What the settings, files and collection call and read of their neighbours:
// the world's store sites and seen cars, the day clock's weather pick and
// presets, and the treasure chest's unlock order. Taken from the neighbours'
// own headers where those exist.
#pragma once
#include <cstdint>

#include "world/store_site.h"

#if __has_include("world/store_sites.h")
#include "world/store_sites.h"
#else
// The store sites within radius of (x, z), at most max of them, in no
// particular order.
int32_t store_sites_near(StoreSite *out, int32_t max, float x, float z, float radius);
#endif

#if __has_include("world/seen_cars.h")
#include "world/seen_cars.h"
#else
constexpr int SEEN_CARS_MAX = 96;

struct SeenCar {
    uint32_t car_id;   // never 0
    uint8_t kind;      // VehicleKind
    uint8_t variant;   // the traffic car's look byte
    float store_x, store_z;
};

// Oldest first.
extern SeenCar g_seen_cars[SEEN_CARS_MAX];
extern int32_t g_seen_car_count;
// Records every listed traffic car against its nearest store.
void seen_cars_update();
#endif

// The weather pick and presets, the change intervals, the weather timers and
// random state.
#include "game/weather.h"
// The unlock order of the treasure chests and the counters it goes with.
#include "game/unlocks.h"
