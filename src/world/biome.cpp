/*
 * Works out which biome rules at a world position. lattice_biome hashes a lattice point with the
 * world seed into one of six terrain biomes, biome_sample blends the terrain numbers of the four
 * points around a position and names the heaviest, and biome_zone may then turn Desert into
 * Savanna or Pine Forest into Autumn Woods by noise. town_at skips the blend and asks only the
 * nearest lattice point.
 */
#include "world/biome.h"

#include <cmath>

#include "world/hash.h"
#include "world/world_params.h"

const char *const BIOME_NAMES[BIOME_COUNT] = {
    "City", "Mountain", "Beach", "Farm", "Desert", "Pine Forest", "Autumn Woods", "Savanna",
};

const BiomeTerrain BIOME_TERRAIN[TERRAIN_BIOME_COUNT] = {
    {4.0f, 0.4f, 0.0f, 0.0f, 14.0f},     // City
    {36.0f, 5.0f, 62.0f, 0.0f, 34.0f},   // Mountain
    {-10.0f, 1.0f, 0.0f, 1.5f, 20.0f},   // Beach
    {2.0f, 3.5f, 0.0f, 0.0f, 30.0f},     // Farm
    {6.0f, 1.2f, 7.0f, 6.0f, 26.0f},     // Desert
    {9.0f, 7.0f, 5.0f, 0.0f, 24.0f},     // Pine Forest
};

int32_t lattice_biome(int32_t i, int32_t j) {
    if (i == 0 && j == 0 && g_start_anywhere == 0) return BIOME_CITY;
    uint32_t h = lattice_hash(i, j);
    h = hash_mix(h * 374761393u + (uint32_t)world_seed() * 1542082711u + 1932813954u);
    return (int32_t)(h % 6u);
}

void biome_sample(BiomeSample *out, float x, float z) {
    float f = world_area_size();
    float u = x / f, v = z / f;
    float fi = floorf(u), fj = floorf(v);
    int32_t i = (int32_t)fi, j = (int32_t)fj;
    float sx = smoothstep01(u - fi), sz = smoothstep01(v - fj);
    const int32_t corner_i[4] = {i, i + 1, i, i + 1};
    const int32_t corner_j[4] = {j, j, j + 1, j + 1};
    const float corner_w[4] = {
        (1.0f - sx) * (1.0f - sz),
        sx * (1.0f - sz),
        (1.0f - sx) * sz,
        sx * sz,
    };
    BiomeSample s = {};
    // The four weights sum to 1, and corners of the same biome add up in one slot. Halfway between
    // lattice points on both axes each corner weighs 0.25.
    for (int c = 0; c < 4; c++) {
        int32_t b = lattice_biome(corner_i[c], corner_j[c]);
        float w = corner_w[c];
        const BiomeTerrain &row = BIOME_TERRAIN[b];
        s.weight[b] += w;
        s.base += w * row.base;
        s.hill += w * row.hill;
        s.ridge += w * row.ridge;
        s.dune += w * row.dune;
        s.road_blend += w * row.road_blend;
    }
    // Ties go to the lower biome number.
    s.dominant = 0;
    for (int b = 1; b < TERRAIN_BIOME_COUNT; b++) {
        if (s.weight[b] > s.weight[s.dominant]) s.dominant = b;
    }
    *out = s;
}

int32_t biome_zone(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    // Noise scales and thresholds match those in palette_choose of chunk_generate.cpp; changing
    // one side alone would part the zone from its scenery.
    if (s.dominant == BIOME_DESERT) {
        if (noise2(world_seed_plus(67), x / 800.0f, z / 800.0f) > 0.1f) return BIOME_SAVANNA;
    } else if (s.dominant == BIOME_PINE_FOREST) {
        if (noise2(world_seed_plus(61), x / 700.0f, z / 700.0f) > 0.05f) return BIOME_AUTUMN_WOODS;
    }
    return s.dominant;
}

bool town_at(float x, float z) {
    float f = world_area_size();
    float u = x / f, v = z / f;
    // Rounds to the nearest lattice point. With u = 3.45, p is 3 and the distance 0.45 exceeds
    // 0.42, so the position lies in the gap between towns.
    float p = floorf(u + 0.5f), q = floorf(v + 0.5f);
    if (!(fabsf(u - p) < TOWN_EXTENT && fabsf(v - q) < TOWN_EXTENT)) return false;
    return lattice_biome((int32_t)p, (int32_t)q) == BIOME_CITY;
}
