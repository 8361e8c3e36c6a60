// The chunk ring and the streaming walk around the car.
#include "world/chunks.h"

#include <cmath>
#include <cstdlib>

#include "render/frame.h"
#include "world/hash.h"
#include "world/population.h"

// Maps a world position to chunk coordinates and generates those nearby chunks whose slot holds
// something else. Slots are overwritten in place, so chunk_lookup compares stored coordinates, and
// a pointer it returned shows another chunk once the slot is reused.
Chunk *g_chunks = nullptr;

void chunk_ring_alloc() {
    if (!g_chunks) g_chunks = (Chunk *)calloc(CHUNK_RING_SLOTS, sizeof(Chunk));
}

Chunk *chunk_lookup(int32_t cx, int32_t cz) {
    if (!g_chunks) return nullptr;
    Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
    if (!c->ready || c->cx != cx || c->cz != cz) return nullptr;
    return c;
}

uint32_t chunk_object_id(int32_t cx, int32_t cz, int n) {
    return hash_mix(lattice_hash(cx, cz) * 374761393u + ((uint32_t)n * 3104908329u + 3257040636u));
}

void chunks_ensure(int budget, float x, float z) {
    if (g_rings < 0) return;
    chunk_ring_alloc();
    if (!g_chunks) return;
    int rings = g_rings > CHUNK_RINGS_MAX ? CHUNK_RINGS_MAX : g_rings;
    // floorf keeps negative positions apart: x = −1 gives chunk −1, where a bare cast would give
    // 0.
    int32_t X = (int32_t)floorf(x / CHUNK_SIZE_F);
    int32_t Z = (int32_t)floorf(z / CHUNK_SIZE_F);
    for (int r = 0; r <= rings; r++) {
        bool spent = false;
        for (int dz = -r; dz <= r && !spent; dz++) {
            for (int dx = -r; dx <= r; dx++) {
                // Skips cells that smaller r has covered: at r = 2, 16 of 25 pass.
                if (dx != -r && dx != r && dz != -r && dz != r) continue;
                int32_t cx = X + dx, cz = Z + dz;
                Chunk *slot = &g_chunks[chunk_slot_index(cx, cz)];
                if (slot->ready && slot->cx == cx && slot->cz == cz) continue;
                chunk_generate(slot, cx, cz);
                budget--;
                // A starting budget of 0 still generates a missing centre chunk, then the check
                // after the ring ends the walk.
                if (budget == 0) {
                    spent = true;
                    break;
                }
            }
        }
        if (budget <= 0) break;
    }
}
