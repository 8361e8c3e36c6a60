// The traffic operations: spawning, driving, lamps, knocks, the per-car
// frame and explosions. The record and the slots are in traffic_car.h.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "models/vehicle.h"
#include "world/traffic_car.h"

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

// Frees every slot (world restart, drive start).
void traffic_slots_clear();

// One spawn attempt around the player's car.
void traffic_spawn();
// How many cars the pool aims at: base 13 in City, 8 elsewhere, times the
// Traffic value, rounded, at most 14.
int traffic_target_count(bool city);
// The trailer a new car of the kind tows (TrailerType), with its draws.
uint8_t traffic_trailer_choose(uint32_t kind);
// Builds a new car's body from its own seed (the gameplay random state is
// left as it was), gives it the next id, then chooses and builds its
// trailer and adds the turn-signal lamps to bodies of fewer than 31 parts.
void traffic_car_build(TrafficCar *car, uint32_t kind, uint8_t variant);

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
