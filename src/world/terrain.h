// The terrain height field: the hill field, finer hills, ridges and dunes,
// overpass embankments and the levelling toward every road. Sea level is
// height 0; the field itself may dip below it.
#pragma once

#include "world/biome.h"

// Terrain height at (x, z), with the sample of the same point.
float terrain_eval(const BiomeSample *sample, float x, float z);
// terrain_eval with its own sample; uncached.
float terrain_height(float x, float z);
