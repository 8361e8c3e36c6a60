// Vehicles, trailers and the garage car: builders shared by the library,
// traffic, previews and the player's car.
#pragma once
#include <cstdint>

// The 21 road vehicle kinds; collection items store 200 + kind.
enum VehicleKind : uint32_t {
    VEHICLE_SEDAN = 0,
    VEHICLE_HATCHBACK = 1,
    VEHICLE_WAGON = 2,
    VEHICLE_PICKUP = 3,
    VEHICLE_VAN = 4,
    VEHICLE_BOX_TRUCK = 5,
    VEHICLE_RV = 6,
    VEHICLE_BUS = 7,
    VEHICLE_SPORTS_CAR = 8,
    VEHICLE_SUV = 9,
    VEHICLE_COUPE = 10,
    VEHICLE_OFF_ROADER = 11,
    VEHICLE_BUBBLE_CAR = 12,
    VEHICLE_LIMO = 13,
    VEHICLE_ICE_CREAM_TRUCK = 14,
    VEHICLE_TOW_TRUCK = 15,
    VEHICLE_CLASSIC = 16,
    VEHICLE_POLICE_CAR = 17,
    VEHICLE_AMBULANCE = 18,
    VEHICLE_FIRE_ENGINE = 19,
    VEHICLE_RESCUE_TRUCK = 20,
};

constexpr uint32_t VEHICLE_KIND_COUNT = 21;

// Display names by VehicleKind.
extern const char *const VEHICLE_NAMES[VEHICLE_KIND_COUNT];

struct VehicleDims {
    float half_length;
    float half_width;
    float height;
};

struct GarageCarStyle {
    int32_t body;
    int32_t paint;
    int32_t hub;
    int32_t wing;
    int32_t stripe;
};

extern uint32_t g_paint_family;
extern uint32_t g_garage_paint_override;
extern uint8_t g_vehicle_paint_forced;
extern uint32_t g_vehicle_paint_colour;
extern int32_t g_vehicle_hub_choice;

void vehicle_model_build(uint32_t kind, VehicleDims *dims);
uint32_t vehicle_seed(uint32_t kind, uint32_t variant);
float trailer_model_build(int type, VehicleDims *dims);
void garage_car_model_build(const GarageCarStyle *style);
void vehicle_lamps_add(float hw, float y, float front_z, float rear_z, float w);
