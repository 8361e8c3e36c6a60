// xorshift32 random states and the draws the builders and the simulation use.
// Each call below is exactly one draw: never put two in one expression.
#pragma once
#include <cstdint>

extern uint32_t g_rng;   // the gameplay state; the model library starts it at RNG_LIBRARY_SEED

constexpr uint32_t RNG_LIBRARY_SEED = 0x92D68CA2u;

// One xorshift32 step (13, 17, 5) of any state; returns the new state.
inline uint32_t xorshift32(uint32_t &s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Uniform in [0, 1): the new state's low 24 bits × 2^-24.
inline float rng_unit_of(uint32_t s) { return (float)(s & 0xFFFFFFu) * (1.0f / 16777216.0f); }

inline uint32_t rng_next() { return xorshift32(g_rng); }
// U(0, 1)
inline float rng_float() { return rng_unit_of(rng_next()); }
// U(a, b) written as rng_span(a, b − a) with the span one float constant.
inline float rng_span(float a, float span) {
    float u = rng_float();
    return a + u * span;
}
// C(n)
inline uint32_t rng_choice(uint32_t n) { return rng_next() % n; }
// B(m)
inline uint32_t rng_bits(uint32_t m) { return rng_next() & m; }
// A chance below p.
inline bool rng_chance(float p) { return rng_float() < p; }
