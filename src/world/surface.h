// Surface heights: the highest drivable thing under a point that a car at
// height y can reach: ground (never below sea level), overpass decks,
// ramps, roads and streets, flat building roofs and parking-garage decks.
// Surfaces too far above y are ignored, so driving under or beside one
// does not lift the car. No surface reads as NO_SURFACE (−1e9).
#pragma once
#include <cstdint>

float surface_height(float x, float z, float y);
float road_surface_height(float x, float z, float y);
// Sets g_under_ramp when the car is below a ramp's surface there.
float ramp_surface_height(float x, float z, float y);
