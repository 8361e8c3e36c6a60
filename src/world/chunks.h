// The chunk ring and its streaming: every fixed thing of the world lives as
// a WorldObject in a 64 × 64 chunk, and the chunks around the car are held
// in a direct-mapped ring of 64 × 64 slots, rebuilt from their coordinates
// whenever they come back into range.
#pragma once
#include <cstdint>

constexpr int CHUNK_SIZE = 64;
constexpr float CHUNK_SIZE_F = 64.0f;
constexpr int CHUNK_RING_SIDE = 64;
constexpr int CHUNK_RING_SLOTS = CHUNK_RING_SIDE * CHUNK_RING_SIDE;
constexpr int CHUNK_MAX_OBJECTS = 48;
// The streamed square has side 2 rings + 1; beyond 31 rings two chunks of
// one square would share a slot.
constexpr int CHUNK_RINGS_MAX = 31;

struct WorldObject {
    float x, y, z;       // y: the base the object stands on
    float heading;
    float scale;
    uint32_t id;         // hash of the chunk and the index in it; seed-free
    float hp;
    float hit_flash;
    uint8_t kind;        // ModelKind
    uint8_t variant;     // the prize number for PRIZE objects
    uint8_t present;     // 0 once collected or smashed
};

struct Chunk {
    int32_t cx, cz;      // covers [64 cx, 64 cx + 64) × [64 cz, 64 cz + 64)
    uint8_t object_count;
    uint8_t ready;       // generation of (cx, cz) has begun in this slot
    WorldObject objects[CHUNK_MAX_OBJECTS];
};

// 4096 slots, allocated zeroed once.
extern Chunk *g_chunks;

// Allocates the zeroed ring of 64 × 64 chunks once (start-up).
void chunk_ring_alloc();
// Generates missing chunks around (x, z), at most about `budget` of them:
// ring by ring from the centre, each ring row by row from −z to +z and
// from −x to +x.
void chunks_ensure(int budget, float x, float z);

// The slot chunk (cx, cz) maps to, by the two's-complement low bits.
inline int chunk_slot_index(int32_t cx, int32_t cz) { return (int)((((uint32_t)cz & 63u) << 6) | ((uint32_t)cx & 63u)); }
// Chunk (cx, cz) when its slot is ready and holds it, else null.
Chunk *chunk_lookup(int32_t cx, int32_t cz);
// The identity of the object at index n of chunk (cx, cz).
uint32_t chunk_object_id(int32_t cx, int32_t cz, int n);
