// Vehicles, trailers and the garage car: builders shared by the library,
// traffic, previews and the player's car.
#pragma once
#include <cstdint>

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
