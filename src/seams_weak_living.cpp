// TEMPORARY: weak placeholders for what the living world calls or reads of
// neighbours built on other branches (traffic, store entry, the settings
// store, the treasure marker). Each does nothing or returns a neutral
// value; a real definition overrides it.
#include "render/chest_marker.h"
#include "world/living_neighbours.h"
#include "world/store_scan.h"
#include "world/traffic_car.h"

#define WEAK __attribute__((weak))

// Traffic.
WEAK TrafficCar *g_traffic = nullptr;
WEAK void traffic_spawn() {}
WEAK void traffic_car_tick(TrafficCar *, int, float) {}
WEAK void traffic_car_hit(TrafficCar *, float, float, float) {}
WEAK void light_bar_flash(ModelPart *, int, int, float) {}

// Stores.
WEAK void seen_cars_update() {}
WEAK void store_open(const StoreSite *) {}
WEAK uint8_t g_store_left = 0;
WEAK float g_store_exit[2] = {};

// The settings store.
WEAK void kv_set(const char *, int32_t) {}

// The treasure chest's model copy and marker.
WEAK Model g_chest_model = {};
WEAK ModelPart g_chest_marker_parts[CHEST_MARKER_CAP] = {};
WEAK uint8_t g_chest_marker_lit = 0;
