// The game state that the settings store is applied to and that the
// steppers and savers change, beyond the settings rows themselves.
#pragma once
#include <cstdint>

#include "models/vehicle.h"

extern uint8_t g_start_anywhere;
extern int32_t g_smooth_edges_active;   // the Smooth Edges value the window was made with
extern uint8_t g_view_chase;
extern uint8_t g_view_hood;
extern int32_t g_view_zoom;
extern uint8_t g_outlines;
extern int32_t g_own_pattern;
extern int32_t g_own_pattern_colour;
extern GarageCarStyle g_car_look;

// Set by the World page when a row changed; leaving it restarts the world.
extern uint8_t g_world_changed;
extern uint8_t g_new_world;
