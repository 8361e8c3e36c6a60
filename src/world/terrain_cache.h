// Two direct-mapped caches of terrain grid cells, a fine row of 8-unit
// cells and a coarse row of 24-unit cells: corner height and ground colour,
// computed once per cell.
#pragma once
#include <cstdint>

struct TerrainCell {
    int32_t cx;       // the corner is at x = cx × cell size
    int32_t cz;
    float height;     // terrain_eval at the corner, unclamped
    uint32_t colour;  // ground colour of the cell, 0xRRGGBB
    uint8_t valid;
};

constexpr int TERRAIN_CACHE_SIDE = 128;
constexpr int TERRAIN_CACHE_CELLS = TERRAIN_CACHE_SIDE * TERRAIN_CACHE_SIDE;
extern const float TERRAIN_CELL_SIZES[2];

extern TerrainCell *g_terrain_cache[2];

// Allocates both rows zeroed (all invalid), once; false when out of memory.
bool terrain_caches_alloc();
// Marks every cell of both rows invalid (the world restart).
void terrain_caches_clear();
// The cell of a row (0 fine, 1 coarse), computed when its slot holds
// another. The pointer stays good until that slot is reused.
const TerrainCell *terrain_cell_get(int row, int32_t cx, int32_t cz);
// Ground height, never below 0, interpolated in the fine row.
float terrain_height_cached(float x, float z);
