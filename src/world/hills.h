// The hill field: the smooth relief that every road bed follows.
#pragma once

#include "world/biome.h"

// The water line under a road bed: roads never sink below it.
constexpr float ROAD_BED_MIN = 1.5f;

float hill_height(const BiomeSample *sample, float x, float z);
// max(hill_height, 1.5), with the sample of the same point.
float road_bed_height(const BiomeSample *sample, float x, float z);
