// The Rocket action: launches from alternate sides of the car's nose into
// the first free slot of g_rockets, at the rate of the Rocket Rate row.
#pragma once
#include <cstdint>

#include "game/events_steps.h"

// The first free rocket slot 0..7 (active byte not 1), or -1 with all eight
// in flight.
int rocket_slot_free();
// Whether a launch is asked for this frame: a Rocket key held, or VK_FIRE
// set and the game clock within 0.02 s past an even second.
bool rocket_launch_requested();
