// Test helpers for the model library: a clean rebuild from the start state,
// and a draw counter that measures how far g_rng moved.
#pragma once
#include <cstdint>

// Clears the part pool, every variant array and count, the writer state,
// g_rng (to the library seed) and g_paint_family (to 0).
void library_reset();
// library_reset, then the whole library.
void library_rebuild();
// Runs steps 1..n of the build order from a reset library.
void library_build_steps(int n);

// Number of xorshift steps from state `from` to state `to` (−1 when `to`
// is not reached within `limit` steps).
long draws_between(uint32_t from, uint32_t to, long limit = 100000);
