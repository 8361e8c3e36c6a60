// Integer lattice hashes and value noise: pure functions of their arguments,
// so every place of the world rebuilds identically.
#pragma once
#include <cstdint>

uint32_t hash_mix(uint32_t h);
uint32_t lattice_hash(int32_t x, int32_t z);
uint32_t lattice_hash_seeded(int32_t x, int32_t z, int32_t s);
float hash_unit(uint32_t h);
float smoothstep01(float t);
float noise2(int32_t s, float x, float z);
float noise1_octave(int32_t s, float t);
float noise1(int32_t s, float t);
// Floor of a float as a signed lattice coordinate.
inline int32_t lattice_floor(float v) {
    int32_t i = (int32_t)v;
    return ((float)i > v) ? i - 1 : i;
}
