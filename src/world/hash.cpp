/*
 * Turns integer lattice points and a seed into repeatable pseudo-random values and blends them
 * into smooth noise. The hashes use unsigned arithmetic, so overflow wraps in a defined way, and
 * changing a constant changes every place built from them.
 */
#include "world/hash.h"

#include <cmath>

uint32_t hash_mix(uint32_t h) {
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return h;
}

uint32_t lattice_hash(int32_t x, int32_t z) {
    return hash_mix((uint32_t)x * 374761393u + (uint32_t)z * 668265263u);
}

uint32_t lattice_hash_seeded(int32_t x, int32_t z, int32_t s) {
    uint32_t seed_term = (uint32_t)s * 3568396505u + 4112526327u;
    return hash_mix(lattice_hash(x, z) * 374761393u + seed_term);
}

// Uses the low 16 bits only: 0 gives −1 and 65535 gives 1.
float hash_unit(uint32_t h) { return (float)(h & 0xFFFFu) / 32767.5f - 1.0f; }

float smoothstep01(float t) {
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return t * t * (3.0f - 2.0f * t);
}

float noise2(int32_t s, float x, float z) {
    // Floor, not truncation, keeps the fractions in 0..1 for negative coordinates too.
    // Neighbouring cells share corner values, so the noise has no seams.
    float flx = floorf(x), flz = floorf(z);
    int32_t ix = (int32_t)flx, iz = (int32_t)flz;
    float fx = x - flx, fz = z - flz;
    float v00 = hash_unit(lattice_hash_seeded(ix, iz, s));
    float v10 = hash_unit(lattice_hash_seeded(ix + 1, iz, s));
    float v01 = hash_unit(lattice_hash_seeded(ix, iz + 1, s));
    float v11 = hash_unit(lattice_hash_seeded(ix + 1, iz + 1, s));
    float wx = smoothstep01(fx), wz = smoothstep01(fz);
    float a = v00 + (v10 - v00) * wx;
    float b = v01 + (v11 - v01) * wx;
    return a + (b - a) * wz;
}

float noise1_octave(int32_t s, float t) {
    float fl = floorf(t);
    int32_t n = (int32_t)fl;
    float w = smoothstep01(t - fl);
    float a = hash_unit(lattice_hash(n, s));
    float b = hash_unit(lattice_hash(n + 1, s));
    return a * (1.0f - w) + b * w;
}

float noise1(int32_t s, float t) {
    float o1 = noise1_octave(s, t);
    float t2 = t * 2.03f;
    float o2 = noise1_octave((int32_t)((uint32_t)s + 131u), t2);
    float o3 = noise1_octave((int32_t)((uint32_t)s + 262u), t2 * 2.03f);
    // The divisor is the sum of the weights 1, 0.42 and 0.1764, which keeps the result in −1..1.
    return (o1 + 0.42f * o2 + 0.1764f * o3) / 1.5964f;
}
