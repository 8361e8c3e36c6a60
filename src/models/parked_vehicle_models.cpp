// Vehicles that stand in the world as objects: parked cars (kind 32) and
// boats, a Pickup towing a trailer (kind 33). Both take the library's
// running random sequence.
#include "models/library.h"
#include "models/model.h"
#include "models/vehicle.h"

static const uint32_t PARKED_CAR_KINDS[8] = {
    VEHICLE_SEDAN, VEHICLE_HATCHBACK, VEHICLE_WAGON,      VEHICLE_PICKUP,
    VEHICLE_VAN,   VEHICLE_SPORTS_CAR, VEHICLE_SEDAN,     VEHICLE_SPORTS_CAR,
};

static const int BOAT_TRAILER_TYPES[3] = {1, 2, 1};

void parked_car_models_build() {
    for (int v = 0; v < 8; v++) {
        VehicleDims dims;
        model_begin();
        vehicle_model_build(PARKED_CAR_KINDS[v], &dims);
        model_finish(PARKED_CAR);
    }
}

void boat_models_build() {
    for (int v = 0; v < 3; v++) {
        VehicleDims dims;
        VehicleDims trailer_dims;
        model_begin();
        vehicle_model_build(VEHICLE_PICKUP, &dims);
        int first = g_part_count;
        trailer_model_build(BOAT_TRAILER_TYPES[v], &trailer_dims);
        // The trailer's hitch, built at the origin, moves to the pickup's tail.
        for (int i = first; i < g_part_count; i++) g_part_out[i].pos[2] -= dims.half_length;
        model_finish(KIND_BOAT);
    }
}
