// The build order of the model library: one entry per step, in the order of
// the random sequence. Changing the order, or a draw anywhere, changes every
// model after that point.
#pragma once

constexpr int LIBRARY_STEP_COUNT = 39;

// Step i + 1 of the sequence builds all variants of its kinds.
extern void (*const LIBRARY_STEPS[LIBRARY_STEP_COUNT])();
