// Test helpers for the model library: a clean rebuild from the start state,
// and a draw counter that measures how far g_rng moved.
#pragma once
#include "models/rng.h"

#include <cstdint>

// Clears the part pool, every variant array and count, the writer state,
// g_rng (to the library seed) and g_paint_family (to 0).
void library_reset();
// library_reset, then the whole library.
void library_rebuild();
// Runs steps 1..n of the build order from a reset library.
void library_build_steps(int n);

struct ModelPart;
// Field-by-field equality of two parts, floats compared bit for bit.
bool parts_equal(const ModelPart &a, const ModelPart &b);

// Number of xorshift steps from state `from` to state `to` (−1 when `to`
// is not reached within `limit` steps).
long draws_between(uint32_t from, uint32_t to, long limit = 100000);

// Draws each variant builder call took, in order: runs steps 1..step−1 of
// the build order, then build(v) for v = 0..n−1 (the step's own loop).
template <typename F>
void variant_draws(int step, int n, F build, long *draws_out) {
    library_build_steps(step - 1);
    for (int v = 0; v < n; v++) {
        uint32_t before = g_rng;
        build(v);
        draws_out[v] = draws_between(before, g_rng);
    }
}
