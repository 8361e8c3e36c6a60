// The per-object stretch of plants, rocks, houses, barns, buildings and
// animals: the same factors wherever the object's size matters.
#pragma once

#include "world/chunks.h"

// Width factor (x and z) and height factor (y), on top of the scale.
void object_size_jitter(const WorldObject *obj, float *w, float *h);
// The nine plant kinds.
bool kind_is_plant(int kind);
