// Overpasses: an east-west road climbing over a north-south road at a
// crossing chosen by hash, the embankment the terrain gains beside it, and
// the drivable deck.
#pragma once
#include <cstdint>

constexpr float OVERPASS_HEIGHT = 8.5f;
// Outside any deck or surface, a height query answers this.
constexpr float NO_SURFACE = -1e9f;

// The bridge test of the crossing of north-south line i and east-west
// line j; false whenever the Bridges value is 0 or less.
bool overpass_bridge_at(int32_t i, int32_t j);
// Rise 0..8.5 of east-west road j at x over the nearest north-south road.
// The crossing point is written only when a bridge exists there.
float overpass_rise(int32_t j, float *out_x, float *out_z, float x);
// Height ≥ 0 that an overpass embankment adds to the terrain at (x, z).
float overpass_embankment(float x, float z);
// Driving height on an overpass deck, or NO_SURFACE off every deck.
float overpass_deck_height(float x, float z);
