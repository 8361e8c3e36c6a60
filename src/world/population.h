// Chunk population: chunk_generate fills a chunk with its objects from the
// seed, the world rows and the chunk coordinates alone, through a fixed
// order of g_place_rng draws reseeded per chunk. The steps live in three
// files (roads and towns, farms and animals, scenery and treasure) and share
// the chunk's context below.
#pragma once
#include <cstdint>

#include "world/chunks.h"
#include "world/road_nearest.h"
#include "world/scenery_palettes.h"

// What every step reads of the chunk being generated.
struct PopulationContext {
    Chunk *chunk;
    int32_t cx, cz;
    float x0, z0;     // the corner
    float xc, zc;     // the centre
    int32_t seed;
    int32_t biome;    // dominant terrain biome 0..5 at the centre
    float district;   // the city district value v (0 outside City)
    const PaletteEntry *palette;
    float road_d;     // road distance of the centre, streets included
    RoadHit hit;      // and its road
};

// Overwrites the slot with chunk (cx, cz). Called only by chunks_ensure.
void chunk_generate(Chunk *slot, int32_t cx, int32_t cz);

// Road distance of a point, streets included.
float road_distance(float x, float z);
// True when x0 ≤ x < x0 + 64 and z0 ≤ z < z0 + 64.
bool population_inside(const PopulationContext &c, float x, float z);

// Step 7: the biome's own step.
void population_biome_step(const PopulationContext &c);
// Steps 8 to 11: scattered scenery, roof prizes, parked saucer, chest.
void population_scenery_step(const PopulationContext &c);
void population_roof_prizes_step(const PopulationContext &c);
void population_saucer_step(const PopulationContext &c);
void population_chest_step(const PopulationContext &c);

// The animal helpers of the biome step.
void herd_scatter(Chunk *chunk, int kind, int32_t count, float x, float z, float radius);
void giant_try_place(Chunk *chunk, int set, float x0, float z0);

// −1 until first used; then 0.3 with VK_GIANTS set, else 0.012.
extern float g_giant_chance;
extern const uint8_t GIANT_KINDS[11];
extern const uint8_t PADDOCK_ANIMALS[4];
