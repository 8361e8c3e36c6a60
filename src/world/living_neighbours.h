// What the living world calls of its neighbours: the traffic, the store
// entry and the settings store. Their owners define them; until they land,
// seams_weak_living.cpp holds do-nothing placeholders.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "world/store_site.h"
#include "world/store_sites.h"
#include "world/surface.h"
#include "world/traffic_car.h"

// Traffic.
void traffic_spawn();
void traffic_car_tick(TrafficCar *car, int index, float dt);
void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz);
void light_bar_flash(ModelPart *parts, int count, int on, float time);

// The cars seen near stores, and the store entry.
void seen_cars_update();
void store_open(const StoreSite *site);

// The settings store.
void kv_set(const char *key, int32_t value);
