// World-simulation globals this share reads before the simulation itself
// lands: the traffic-light clock and the sticky biome at the car. Weak
// placeholders live in seams_weak_terrain.cpp.
#pragma once
#include <cstdint>

#include "world/game_time.h"

extern float g_signal_time;
extern int32_t g_current_biome;
