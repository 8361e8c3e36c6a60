// The placement random state of the chunk population, reseeded for every
// chunk so that a chunk always rebuilds with the same draws. Each call is
// exactly one draw: never put two in one expression.
#pragma once
#include <cstdint>

#include "models/rng.h"

extern uint32_t g_place_rng;

// One step; the new state (for "a draw modulo n" and bit reads).
inline uint32_t place_next() { return xorshift32(g_place_rng); }
// One step read as u in [0, 1).
inline float place_unit() { return rng_unit_of(xorshift32(g_place_rng)); }

// The start state of chunk (cx, cz) under seed s; never 0.
uint32_t place_rng_seed_for(int32_t cx, int32_t cz, int32_t s);
