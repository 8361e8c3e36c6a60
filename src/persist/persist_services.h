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

// The next weather 0..5 by the weights of the biome at the car, never the
// current one; one draw of g_weather_rng.
int32_t weather_pick_next();
// The six weather presets, columns cloud, overcast, light, view distance,
// rain, snow, haze.
extern const float WEATHER_PRESETS[6][7];
extern uint32_t g_weather_rng;
extern float g_weather_fade;   // seconds of the cross-fade under way

// The garage-car options the treasure chests unlock, in order: {kind, index}
// with kind 0 paint, 1 wheels, 2 wing, 3 stripe.
constexpr int UNLOCK_ORDER_COUNT = 26;
extern const uint8_t UNLOCK_ORDER[UNLOCK_ORDER_COUNT][2];
