// The traffic cars: 14 slots of moving cars that live near the player, and
// the record that spawning, driving, knocks, blasts, rockets, the stores'
// seen-car list, the scene and the game frame's collision test all share.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "models/vehicle.h"

constexpr int TRAFFIC_SLOTS = 14;
constexpr int TRAFFIC_VEHICLE_PARTS = 34;
constexpr int TRAFFIC_TRAILER_PARTS = 22;

// The body parts are in model space (+z front, +x the side a positive
// lateral moves toward, y up); the trailer's parts in a frame whose origin is
// the hitch (the body origin moved back by its half length) turned by
// trailer_heading.
struct TrafficCar {
    uint8_t active;
    uint8_t kind;             // VehicleKind
    uint8_t knocked;          // set by a knock until the car rejoins the road
    uint8_t trailer;          // 0 none, 1 boat, 2 caravan, 3 cargo
    uint8_t road_type;        // RoadType of the road followed
    int8_t dir;               // +1 or −1 along the road parameter
    int32_t road_index;
    float road_t;             // z on a road along z, x on a road along x
    float cruise_speed;
    float health;             // 100, or 160 for big vehicles
    int32_t damaged;          // smokes, may burn
    float explode_timer;      // > 0: seconds until a delayed explosion
    float pos[3];             // ground contact under the body centre
    float vel[3];
    float heading;            // nose along (sin, cos) in x, z
    float pitch;
    float spin;               // yaw rate while knocked
    VehicleDims dims;
    ModelPart parts[TRAFFIC_VEHICLE_PARTS];
    uint8_t part_count;
    VehicleDims trailer_dims;
    ModelPart trailer_parts[TRAFFIC_TRAILER_PARTS];
    uint8_t trailer_part_count;
    float trailer_pos[3];     // trailer_length behind the hitch
    float trailer_heading;
    float trailer_length;
    float sway[2];            // body pitch and roll sway
    float bounce;             // vertical body offset
    float sway_vel[2];
    float bounce_vel;
    float trait;              // 0 until the first driving frame, then [0.01, 1.01)
    float lateral;            // sideways offset from the lane line
    float prev_speed;
    float prev_heading;
    uint32_t id;              // from g_next_car_id; 0 for cars the stores ignore
    uint8_t variant;          // look byte; with kind it seeds the model
    uint8_t personality;      // TrafficPersonality
    uint8_t state;            // TrafficState
    uint8_t brake_lit;
    uint8_t signal_first;     // first of the four turn-signal parts; 0 = none
    uint8_t signal_state;     // bit 0 the −x pair lit, bit 1 the +x pair
    uint8_t siren;            // emergency vehicle running its light bar
    float state_time;
    float speed;
    float vspeed;             // vertical speed of a knocked car
    float rest_time;          // seconds a knocked car has lain still
    float lateral_target;
};

// TRAFFIC_SLOTS records, zero at start; a slot is free while its active byte
// is 0. The pointer starts at the pool's own storage; a test may point it at
// slots of its own.
extern TrafficCar *g_traffic;

// Start-up: the 14 zeroed slots (back at the pool's own storage if the
// pointer was cleared).
void traffic_slots_alloc();
