// The biome lattice: six terrain biomes on a square lattice of Area Size
// spacing, blended smoothly between lattice points, plus two zones carved
// out of Desert and Pine Forest by large-scale noise.
#pragma once
#include <cstdint>

enum Biome : int32_t {
    BIOME_CITY = 0,
    BIOME_MOUNTAIN = 1,
    BIOME_BEACH = 2,
    BIOME_FARM = 3,
    BIOME_DESERT = 4,
    BIOME_PINE_FOREST = 5,
    BIOME_AUTUMN_WOODS = 6,
    BIOME_SAVANNA = 7,
    BIOME_COUNT = 8,
};
constexpr int TERRAIN_BIOME_COUNT = 6;

extern const char *const BIOME_NAMES[BIOME_COUNT];

// The blend at one point; twelve 32-bit words, written whole.
struct BiomeSample {
    float base;
    float hill;
    float ridge;
    float dune;
    float road_blend;
    float weight[TERRAIN_BIOME_COUNT];
    int32_t dominant;
};
static_assert(sizeof(BiomeSample) == 48, "BiomeSample is twelve words");

// One row per terrain biome: base, hill, ridge, dune, road_blend.
struct BiomeTerrain {
    float base, hill, ridge, dune, road_blend;
};
extern const BiomeTerrain BIOME_TERRAIN[TERRAIN_BIOME_COUNT];

// Half extent of a town around its City lattice point, in lattice units.
constexpr float TOWN_EXTENT = 0.42f;

// Terrain biome 0..5 carried by lattice point (I, J).
int32_t lattice_biome(int32_t i, int32_t j);
void biome_sample(BiomeSample *out, float x, float z);
int32_t biome_zone(float x, float z);
bool town_at(float x, float z);
