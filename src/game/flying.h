// Arcade flight: the Fly or Land toggle and the flying step that replaces the
// drive step while g_flying is on.
#pragma once
#include <cstdint>

#include "game/events_steps.h"

extern float g_fly_speed;        // airspeed along the car's nose
extern float g_fly_side_speed;   // sideways speed along the car's right
extern float g_fly_climb;        // climb rate, up positive
extern float g_fly_hover_turn;   // heading rate from steering while hovering
extern uint8_t g_soft_landing;   // the next touchdown is cushioned

// Full tip of the nose and the airspeed it gives.
constexpr float FLY_MAX_TIP = 0.45f;
constexpr float FLY_TOP_SPEED = 31.5f;
// Clearances: above the drivable surface and below the terrain's ceiling.
constexpr float FLY_FLOOR_CLEARANCE = 2.0f;
constexpr float FLY_CEILING = 220.0f;

// The Fly or Land action (also declared with the pages' services).
void fly_toggle();
// Bumps the flying car off the scenery of the nine chunks around it.
void fly_obstacles_collide();
