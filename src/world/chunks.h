// The chunk ring and its streaming.
#pragma once

// Allocates the zeroed ring of 64 × 64 chunks once (start-up).
void chunk_ring_alloc();
// Generates missing chunks around (x, z), at most about `budget` of them.
void chunks_ensure(int budget, float x, float z);
