// Shared pieces of the vehicle builder: the colours chosen once per build,
// the size each kind reports, the common part families and the per-kind
// builders that vehicle_model_build dispatches to.
#pragma once
#include "models/model.h"

#include <cstdint>

struct VehicleColours {
    uint32_t family;   // paint family of this build (0..27)
    uint32_t body;     // main paint, slot 1
    uint32_t second;   // cabin or trim paint, slot 2 when it differs from body
    uint32_t hub;      // colour2 of the wheels
    bool paint_forced; // the caller forced a body colour
    bool hub_forced;   // the caller forced a hub index
};

// Full body length, width and overall height of the built vehicle.
struct VehicleSize {
    float length;
    float width;
    float height;
};

typedef void (*VehicleKindBuild)(const VehicleColours *c, VehicleSize *size);

// Common part families. Every wheel is a tyre 0x1e1e20 standing on the
// ground with its axis along x; the spare wheel has its axis along z.
ModelPart *vehicle_wheel_add(float x, float z, float r, float w, uint32_t hub);
// Four wheels: left front, left rear, right front, right rear.
void vehicle_wheels_add(float x, float zf, float rf, float wf, float zr, float rr, float wr,
                        uint32_t hub);
ModelPart *vehicle_spare_wheel_add(float x, float y, float z, float sx, float sy, float sz);
// An axis-aligned part with the given flags.
ModelPart *vehicle_part_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                            float px, float py, float pz, uint8_t flags);
// A shade of the build's paint family: one draw.
uint32_t vehicle_family_shade(const VehicleColours *c);

// Quarter turn about z (wheel axis along x), in single precision.
extern const float VEHICLE_WHEEL_ROT[9];

// Cars.
void sedan_build(const VehicleColours *c, VehicleSize *size);
void hatchback_build(const VehicleColours *c, VehicleSize *size);
void wagon_build(const VehicleColours *c, VehicleSize *size);
void sports_car_build(const VehicleColours *c, VehicleSize *size);
void suv_build(const VehicleColours *c, VehicleSize *size);
void coupe_build(const VehicleColours *c, VehicleSize *size);
void off_roader_build(const VehicleColours *c, VehicleSize *size);
void bubble_car_build(const VehicleColours *c, VehicleSize *size);
void limo_build(const VehicleColours *c, VehicleSize *size);
void classic_build(const VehicleColours *c, VehicleSize *size);
// Vans, trucks and buses.
void pickup_build(const VehicleColours *c, VehicleSize *size);
void van_build(const VehicleColours *c, VehicleSize *size);
void box_truck_build(const VehicleColours *c, VehicleSize *size);
void rv_build(const VehicleColours *c, VehicleSize *size);
void bus_build(const VehicleColours *c, VehicleSize *size);
void ice_cream_truck_build(const VehicleColours *c, VehicleSize *size);
void tow_truck_build(const VehicleColours *c, VehicleSize *size);
// Emergency vehicles: fixed liveries, no paint slots.
void police_car_build(const VehicleColours *c, VehicleSize *size);
void ambulance_build(const VehicleColours *c, VehicleSize *size);
void fire_engine_build(const VehicleColours *c, VehicleSize *size);
void rescue_truck_build(const VehicleColours *c, VehicleSize *size);
