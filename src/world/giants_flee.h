// Giant animals that run from the car and vanish in dust.
#pragma once
#include <cstdint>

#include "world/chunks.h"

constexpr int FLEE_SLOTS = 4;

struct FleeSlot {
    WorldObject *object;   // null while the slot is free
    uint32_t id;
    float time;
    float dir[2];          // x, z: away from the car
};

extern FleeSlot g_flee[FLEE_SLOTS];

// Starts giants near the car fleeing and moves the fleeing ones one frame.
void giants_flee_step(float dt);
