// Throwing the world away and rebuilding it around the car, after the seed
// or a world row changed.
#pragma once
#include <cstdint>

// Set by the World page: the car starts over on road 0 (g_new_world), and
// a world row or the seed differs (g_world_changed). Cleared here.
extern uint8_t g_new_world;
extern uint8_t g_world_changed;

void world_restart();

// The debris pool and the traffic slots are emptied by a restart; their
// owners zero them.
void debris_pool_clear();
void traffic_slots_clear();
