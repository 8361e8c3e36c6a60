/*
 * Adds broad and fine two-octave noise to the biome's base height, then floors the result for road
 * beds.
 */
#include "world/hills.h"

#include "world/hash.h"
#include "world/world_params.h"

float hill_height(const BiomeSample *sample, float x, float z) {
    float px = x / 620.0f, pz = z / 620.0f;
    float a = noise2(world_seed_plus(11), px, pz);
    float b = noise2(world_seed_plus(142), px * 2.03f, pz * 2.03f);
    float qx = x / 190.0f, qz = z / 190.0f;
    float e = noise2(world_seed_plus(13), qx, qz);
    float g = noise2(world_seed_plus(144), qx * 2.03f, qz * 2.03f);
    // Dividing by the weight sum 1.5 bounds broad to ±15 and fine to ±7, so relief stays within 22
    // times world_hills().
    float broad = 15.0f * (a + 0.5f * b) / 1.5f;
    float fine = 7.0f * (e + 0.5f * g) / 1.5f;
    return sample->base + world_hills() * (broad + fine);
}

float road_bed_height(const BiomeSample *sample, float x, float z) {
    float h = hill_height(sample, x, z);
    return h > ROAD_BED_MIN ? h : ROAD_BED_MIN;
}
