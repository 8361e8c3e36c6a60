// The chunk ring and the world objects it holds, and the per-kind table every
// subsystem reads. Field order and types are fixed: the world, the renderer
// and the game frame all read these records directly.
#pragma once
#include <cstdint>

#include "models/model.h"

constexpr int CHUNK_SIZE = 64;
constexpr int CHUNK_RING_SIDE = 64;
constexpr int CHUNK_RING_SLOTS = CHUNK_RING_SIDE * CHUNK_RING_SIDE;
constexpr int CHUNK_MAX_OBJECTS = 48;

struct WorldObject {
    float x, y, z;      // y is the base
    float heading;
    float scale;
    uint32_t id;
    float hp;
    float hit_flash;
    uint8_t kind;       // ModelKind
    uint8_t variant;    // the prize number for PRIZE objects
    uint8_t present;
};

struct Chunk {
    int32_t cx;
    int32_t cz;
    uint8_t object_count;
    uint8_t ready;
    WorldObject objects[CHUNK_MAX_OBJECTS];
};

struct KindProperties {
    float hit_radius;      // 0: derived from the model radius by the reader
    float value;
    int16_t hp;
    uint8_t break_mode;    // 0 always breaks, 1 breaks when hit hard, 2 solid, 3 and 4 drivable
    uint8_t blast_power;
    uint16_t points;
    uint16_t view_distance;
};

extern const KindProperties KIND_PROPERTIES[MODEL_KIND_COUNT];

// 4096 slots; chunk (cx, cz) lives in slot ((cz & 63) << 6) | (cx & 63) and
// only counts there while the slot is ready and holds those coordinates.
extern Chunk *g_chunks;
