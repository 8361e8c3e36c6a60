// The traffic cars: 14 slots of moving cars that live near the player.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "models/vehicle.h"

constexpr int TRAFFIC_SLOTS = 14;
constexpr int TRAFFIC_VEHICLE_PARTS = 34;
constexpr int TRAFFIC_TRAILER_PARTS = 22;

struct TrafficCar {
    uint8_t active;
    uint8_t kind;            // VehicleKind
    uint8_t knocked;
    uint8_t trailer;         // 0 none, 1 boat, 2 caravan, 3 cargo
    uint8_t road_type;       // RoadType
    int8_t dir;              // +1 or −1 along the road parameter
    int32_t road_index;
    float road_t;
    float cruise_speed;
    float health;
    int32_t damaged;
    float explode_timer;
    float pos[3];
    float vel[3];
    float heading;
    float pitch;
    float spin;
    VehicleDims dims;
    ModelPart parts[TRAFFIC_VEHICLE_PARTS];
    uint8_t part_count;
    VehicleDims trailer_dims;
    ModelPart trailer_parts[TRAFFIC_TRAILER_PARTS];
    uint8_t trailer_part_count;
    float trailer_pos[3];
    float trailer_heading;
    float trailer_length;
    float sway[2];
    float bounce;
    float sway_vel[2];
    float bounce_vel;
    float trait;
    float lateral;
    float prev_speed;
    float prev_heading;
    uint32_t id;
    uint8_t variant;
    uint8_t personality;
    uint8_t state;
    uint8_t brake_lit;
    uint8_t signal_first;
    uint8_t signal_state;
    uint8_t siren;
    float state_time;
    float speed;
    float vspeed;
    float rest_time;
    float lateral_target;
};

extern TrafficCar *g_traffic;   // TRAFFIC_SLOTS, allocated once

// Allocates the 14 zeroed traffic slots once (start-up).
void traffic_slots_alloc();
