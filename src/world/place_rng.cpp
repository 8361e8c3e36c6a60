/*
 * Hashes chunk position and seed into an odd state, since xorshift never leaves zero.
 */
#include "world/place_rng.h"

#include "world/hash.h"

uint32_t g_place_rng = 1;

uint32_t place_rng_seed_for(int32_t cx, int32_t cz, int32_t s) {
    return hash_mix(lattice_hash(cx, cz) * 374761393u + ((uint32_t)s * 3246109255u + 479672372u)) | 1u;
}
