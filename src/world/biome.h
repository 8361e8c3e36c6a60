// The biome blend at a point of the world.
#pragma once
#include <cstdint>

struct BiomeSample {
    float base;
    float hill;
    float ridge;
    float dune;
    float road_blend;
    float weight[6];
    int32_t dominant;   // terrain biome 0..5 with the largest weight
};

void biome_sample(BiomeSample *out, float x, float z);
