// The kind weights of new traffic cars, by the dominant terrain biome at the
// player (City or any other), in VehicleKind order.
#pragma once
#include <cstdint>

#include "models/vehicle.h"

extern const float TRAFFIC_KIND_WEIGHTS_CITY[VEHICLE_KIND_COUNT];
extern const float TRAFFIC_KIND_WEIGHTS_OTHER[VEHICLE_KIND_COUNT];

// The column's sum, added in kind order in single precision.
float traffic_kind_weight_total(bool city);
// The kind for a uniform u: u × the total, walked down the column.
uint32_t traffic_kind_pick(float u, bool city);
