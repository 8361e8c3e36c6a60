/*
 * Holds the one shared random state, started from the library seed.
 */
#include "models/rng.h"

uint32_t g_rng = RNG_LIBRARY_SEED;
