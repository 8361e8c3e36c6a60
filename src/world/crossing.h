// Crossings of a north-south and an east-west road line: the exact point
// and whether traffic lights stand there, remembered in a small cache.
#pragma once
#include <cstdint>

constexpr int CROSSING_CACHE_SIZE = 64;

// Direct-mapped; key 0 marks an empty entry. The four arrays lie side by side.
struct CrossingCache {
    uint32_t key[CROSSING_CACHE_SIZE];
    float x[CROSSING_CACHE_SIZE];
    float z[CROSSING_CACHE_SIZE];
    uint8_t lights[CROSSING_CACHE_SIZE];
};
extern CrossingCache g_crossing_cache;

// The cache key of a crossing (never 0).
uint32_t crossing_key(int32_t i, int32_t j);
// 1 when the crossing of north-south line i and east-west line j has
// traffic lights, else 0; writes the crossing point.
int32_t road_crossing(int32_t i, int32_t j, float *out_x, float *out_z);
// Empties every entry. The cached points and flags depend on the seed and
// the world rows, so the world restart calls this.
void crossing_cache_clear();
