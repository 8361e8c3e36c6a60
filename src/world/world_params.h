// The world rows and the seed as the world generation reads them: the
// numbers the levels stand for, never the levels themselves.
#pragma once
#include <cstdint>

#include "persist/settings.h"

inline int32_t world_seed() { return g_settings[SETTING_SEED]; }
// seed + k with 32-bit wrap-around: signed overflow would be undefined.
inline int32_t world_seed_plus(uint32_t k) { return (int32_t)((uint32_t)g_settings[SETTING_SEED] + k); }
inline float world_area_size() { return world_level(SETTING_AREA_SIZE); }
inline float world_hills() { return world_level(SETTING_HILLS); }
inline float world_road_curves() { return world_level(SETTING_ROAD_CURVES); }
inline float world_bridges() { return world_level(SETTING_BRIDGES); }

// Floor modulo: the remainder of a negative line index is taken upward, so
// that line −2 counts as 1 mod 3 like line 1 does.
inline int32_t floor_mod(int32_t a, int32_t m) {
    int32_t r = a % m;
    return r < 0 ? r + m : r;
}
