// TEMPORARY: the chunk ring's records as the living world reads them, until
// the chunk ring itself lands on this branch; weak placeholders are in
// seams_weak_living.cpp. Replaced by the real header then.
#pragma once
#include <cstdint>

#include "models/model.h"

constexpr int CHUNK_SIZE = 64;
constexpr int CHUNK_RING_SIDE = 64;
constexpr int CHUNK_MAX_OBJECTS = 48;
constexpr int GONE_IDS_MAX = 1024;

struct WorldObject {
    float x, y, z;
    float heading;
    float scale;
    uint32_t id;
    float hp;
    float hit_flash;
    uint8_t kind;
    uint8_t variant;
    uint8_t present;
};

struct Chunk {
    int32_t cx, cz;
    uint8_t object_count;
    uint8_t ready;
    WorldObject objects[CHUNK_MAX_OBJECTS];
};

struct KindProperties {
    float hit_radius;
    float value;
    int16_t hp;
    uint8_t break_mode;
    uint8_t blast_power;
    uint16_t points;
    uint16_t view_distance;
};

extern Chunk *g_chunks;
extern const KindProperties KIND_PROPERTIES[MODEL_KIND_COUNT];
extern uint32_t g_gone_ids[GONE_IDS_MAX];
extern int32_t g_gone_count;
extern int32_t g_gone_next;

// The slot of chunk (cx, cz) when it holds that chunk, else null.
inline Chunk *chunk_lookup(int32_t cx, int32_t cz) {
    if (!g_chunks) return nullptr;
    Chunk *c = &g_chunks[((cz & 63) << 6) | (cx & 63)];
    return (c->ready && c->cx == cx && c->cz == cz) ? c : nullptr;
}

void object_size_jitter(const WorldObject *obj, float *w, float *hgt);
