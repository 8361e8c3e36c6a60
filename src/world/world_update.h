// The world's frame: the clock, delayed blasts, the light bar, traffic,
// fleeing giants, rockets, debris and particles, decays, the store scan, the
// cars seen near stores, the chest sparkle and the sticky biome at the car.
#pragma once
#include <cstdint>

#include "world/game_time.h"

extern float g_signal_time;     // the traffic-light clock: this frame's g_game_time
extern float g_tick_timer;      // countdown to the next traffic spawn attempt
extern int32_t g_current_biome; // sticky dominant terrain biome at the car, −1 after a restart
extern int32_t g_biome_frames;  // frames a biome change has been pending

// dt: the frame time in seconds (at most 0.06).
void world_update(float dt);
