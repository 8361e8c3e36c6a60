// Whether a placed object would stand in a road's traffic: its collision
// shape (the footprint box for the kinds that collide by one, else its
// circle) reaching the paved width of any road or town street, or lying
// under an overpass deck.
#pragma once
#include <cstdint>

#include "models/model.h"

// While set, chunk_object_add adds an object whose shape would reach a
// road as absent (present 0), so that it takes the draws, the index and the
// room it took before and nothing else in the chunk changes. Set by the
// placements measured from one road or crossing: the farmstead, the
// road-side rows of the scenery and the traffic lights.
extern uint8_t g_keep_off_roads;

// True when variant M of `kind`, turned by heading and scaled by s at
// (x, z), reaches a road's paved width or an overpass deck.
bool object_reaches_road(int kind, const Model *M, float x, float z, float heading, float s);
