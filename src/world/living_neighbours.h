// What the living world calls of its neighbours: the traffic, the stores,
// the drivable surface and the settings store. Their owners define them;
// until they land, seams_weak_living.cpp holds do-nothing placeholders.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "world/store_site.h"
#include "world/traffic_car.h"

// Traffic.
void traffic_spawn();
void traffic_car_tick(TrafficCar *car, int index, float dt);
void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz);
void light_bar_flash(ModelPart *parts, int count, int on, float time);

// Stores and the cars seen near them.
int store_sites_near(StoreSite *out, int max, float x, float z, float radius);
void seen_cars_update();
void store_open(const StoreSite *site);

// The highest drivable surface at (x, z) reachable from height y.
float surface_height(float x, float z, float y);

// The settings store.
void kv_set(const char *key, int32_t value);
