// The traffic cars: the 14 slots, the record that spawning, driving, knocks,
// blasts, rockets, the stores' seen-car list, the scene and the game frame's
// collision test all share, and the operations on it.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "models/vehicle.h"

constexpr int TRAFFIC_SLOTS = 14;
constexpr int TRAFFIC_VEHICLE_PARTS = 34;
constexpr int TRAFFIC_TRAILER_PARTS = 22;
// A car farther than this from the player (three dimensions) leaves the pool.
constexpr float TRAFFIC_KEEP_DISTANCE = 430.0f;
// Seconds between spawn attempts.
constexpr float TRAFFIC_SPAWN_PERIOD = 0.35f;

enum TrailerType : uint8_t {
    TRAILER_NONE = 0,
    TRAILER_BOAT = 1,
    TRAILER_CARAVAN = 2,
    TRAILER_CARGO = 3,
};

enum TrafficPersonality : uint8_t {
    PERSONALITY_STEADY = 0,
    PERSONALITY_HURRIED = 1,
    PERSONALITY_CAUTIOUS = 2,
    PERSONALITY_WANDERING = 3,
    PERSONALITY_RACER = 4,
    PERSONALITY_HEAVY = 5,
};

enum TrafficState : uint8_t {
    TRAFFIC_CRUISE = 0,
    TRAFFIC_OVERTAKE = 1,
    TRAFFIC_PULL_OVER = 2,
    TRAFFIC_STARTLED = 3,
    TRAFFIC_DAWDLE = 4,
    TRAFFIC_REJOIN = 5,
};

struct TrafficCar {
    uint8_t active;
    uint8_t kind;             // VehicleKind
    uint8_t knocked;          // set by a knock until the car rejoins the road
    uint8_t trailer;          // TrailerType
    uint8_t road_type;        // RoadType of the road followed
    int8_t dir;               // +1 / −1 along the road parameter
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

extern TrafficCar g_traffic[TRAFFIC_SLOTS];
extern uint32_t g_next_car_id;   // starts at 1, only grows

// Lamp colours, 0xRRGGBB.
constexpr uint32_t BRAKE_LAMP_LIT = 0xFF463C;
constexpr uint32_t BRAKE_LAMP_DIM = 0xD21E1E;
constexpr uint32_t SIGNAL_LAMP_LIT = 0xFFAA1E;
constexpr uint32_t SIGNAL_LAMP_DIM = 0x825018;
constexpr uint32_t BAR_RED_LIT = 0xFF2424, BAR_RED_DIM = 0x601010;
constexpr uint32_t BAR_AMBER_LIT = 0xFFA818, BAR_AMBER_DIM = 0x64400A;
constexpr uint32_t BAR_BLUE_LIT = 0x286EFF, BAR_BLUE_DIM = 0x0E2260;
constexpr uint32_t BAR_WHITE_LIT = 0xFFFFEC, BAR_WHITE_DIM = 0x606058;

// Van, Box Truck, RV, Bus, Ice Cream Truck and Tow Truck respond, sway and
// knock more slowly.
bool traffic_kind_is_heavy(uint32_t kind);
// Police Car, Ambulance, Fire Engine and Rescue Truck carry a light bar.
bool traffic_kind_has_light_bar(uint32_t kind);

// Zeroes the 14 slots (start-up; the slots themselves are static).
void traffic_slots_alloc();
// Frees every slot (world restart, drive start).
void traffic_slots_clear();

// One spawn attempt around the player's car.
void traffic_spawn();
// How many cars the pool aims at: base 13 in City, 8 elsewhere, times the
// Traffic value, rounded, at most 14.
int traffic_target_count(bool city);

// One driving frame of an active car that is not knocked; index is its slot.
void traffic_car_drive(TrafficCar *car, int index, float dt);
// The body's pitch, roll and bounce spring.
void body_spring_step(TrafficCar *car, float pitch_target, float roll_target, float dt);
// Recolours the glowing brake lamps when lit changes.
void brake_lamps_set(TrafficCar *car, int lit);
// side −1, +1, 2 (hazard: both) or 0.
void turn_signal_update(TrafficCar *car, int side, int index);
// Flashes the red, amber, blue and white lamps of a light bar in a part list.
void light_bar_flash(ModelPart *parts, int count, int on, float time);
// Knocks the car out of its lane with a velocity change (m/s).
void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz);

// The per-car frame of the world step: delayed explosion, knocked frame or
// driving, then the trailer.
void traffic_car_tick(TrafficCar *car, int index, float dt);
// Shatters the car (debris away from the point p), scores and frees the slot.
void traffic_car_explode(TrafficCar *car, float px, float py, float pz);
// What blowing the car up scores: 400 for a Box Truck, RV or Bus or any car
// with a trailer, else 250.
int traffic_explode_points(const TrafficCar *car);

// Position and heading of up to max active cars that are not damaged (their
// headlights); returns the count.
int traffic_lit_cars(float pos[][3], float heading[], int max);
