// Per model kind: how big an object is to hit, what it is worth, how it
// breaks and how far away it is still drawn.
#pragma once
#include <cstdint>

#include "models/model.h"

enum BreakMode : uint8_t {
    BREAK_ANY_SPEED = 0,   // the car smashes it at any speed; any blast smashes it
    BREAK_FAST = 1,        // smashed above a closing speed of 12, else the car bounces
    BREAK_CRUMBLE = 2,     // the car bounces off; smashed, it crumbles
    BREAK_DRIVABLE = 3,    // ramps and parking garages, handled by kind
    BREAK_BRIDGE = 4,
};

struct KindProperties {
    float hit_radius;       // at scale 1; 0 = derived from the model radius by the reader
    float value;            // price weight of a collected item
    int16_t hp;
    uint8_t break_mode;     // BreakMode
    uint8_t blast_power;    // 0 = none, 1..3
    uint16_t points;
    uint16_t view_distance;
};

extern const KindProperties KIND_PROPERTIES[MODEL_KIND_COUNT];

// Long thin kinds that stand by a road, whose derived circle would reach far
// past their sides into the lane or the verge: what meets them (the car,
// flying or not, and rockets) meets the box their parts cover instead.
// A kind given a hit radius of its own keeps its circle.
bool kind_collides_by_footprint(int kind);
