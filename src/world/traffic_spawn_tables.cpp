#include "world/traffic_spawn_tables.h"

const float TRAFFIC_KIND_WEIGHTS_CITY[VEHICLE_KIND_COUNT] = {
    14.0f,  // Sedan
    8.0f,   // Hatchback
    5.0f,   // Wagon
    14.0f,  // Pickup
    7.0f,   // Van
    7.0f,   // Box Truck
    5.0f,   // RV
    7.0f,   // Bus
    7.0f,   // Sports Car
    10.0f,  // SUV
    6.0f,   // Coupe
    2.0f,   // Off Roader
    5.0f,   // Bubble Car
    2.0f,   // Limo
    2.0f,   // Ice Cream Truck
    2.0f,   // Tow Truck
    3.0f,   // Classic
    1.4f,   // Police Car
    0.8f,   // Ambulance
    0.6f,   // Fire Engine
    0.6f,   // Rescue Truck
};

const float TRAFFIC_KIND_WEIGHTS_OTHER[VEHICLE_KIND_COUNT] = {
    14.0f,  // Sedan
    8.0f,   // Hatchback
    5.0f,   // Wagon
    14.0f,  // Pickup
    7.0f,   // Van
    7.0f,   // Box Truck
    5.0f,   // RV
    3.0f,   // Bus
    7.0f,   // Sports Car
    10.0f,  // SUV
    6.0f,   // Coupe
    5.0f,   // Off Roader
    2.0f,   // Bubble Car
    0.5f,   // Limo
    0.6f,   // Ice Cream Truck
    2.0f,   // Tow Truck
    3.0f,   // Classic
    0.8f,   // Police Car
    0.5f,   // Ambulance
    0.35f,  // Fire Engine
    0.6f,   // Rescue Truck
};

float traffic_kind_weight_total(bool city) {
    const float *w = city ? TRAFFIC_KIND_WEIGHTS_CITY : TRAFFIC_KIND_WEIGHTS_OTHER;
    float sum = 0.0f;
    for (uint32_t k = 0; k < VEHICLE_KIND_COUNT; k++) sum += w[k];
    return sum;
}

uint32_t traffic_kind_pick(float u, bool city) {
    const float *w = city ? TRAFFIC_KIND_WEIGHTS_CITY : TRAFFIC_KIND_WEIGHTS_OTHER;
    float r = u * traffic_kind_weight_total(city);
    for (uint32_t k = 0; k < VEHICLE_KIND_COUNT; k++) {
        if (r < w[k]) return k;
        r -= w[k];
    }
    // Rounding can leave a remainder past the last weight.
    return VEHICLE_KIND_COUNT - 1;
}
