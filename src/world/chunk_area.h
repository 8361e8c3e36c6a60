// The objects of a rectangle of streamed chunks: the one walk that every
// scan of the world's fixed things near a point or along a path uses, so
// that all of them meet the objects in the same order.
#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "world/chunks.h"

// Chunks cx0..cx1 × cz0..cz1, both ends included.
struct ChunkArea {
    int32_t cx0, cz0, cx1, cz1;
};

// The chunk holding (x, z) with `rings` chunks more on every side.
inline ChunkArea chunk_area_around(float x, float z, int32_t rings) {
    const int32_t cx = (int32_t)floorf(x / CHUNK_SIZE_F), cz = (int32_t)floorf(z / CHUNK_SIZE_F);
    return {cx - rings, cz - rings, cx + rings, cz + rings};
}

// The chunks from the one holding (x0, z0) to the one holding (x1, z1)
// (x0 ≤ x1, z0 ≤ z1), with `rings` chunks more on every side.
inline ChunkArea chunk_area_spanning(float x0, float z0, float x1, float z1, int32_t rings) {
    return {(int32_t)floorf(x0 / CHUNK_SIZE_F) - rings, (int32_t)floorf(z0 / CHUNK_SIZE_F) - rings,
            (int32_t)floorf(x1 / CHUNK_SIZE_F) + rings, (int32_t)floorf(z1 / CHUNK_SIZE_F) + rings};
}

// Calls visit(object) for every present object of the area's chunks that
// the ring holds: rows of chunks from cz0 to cz1, each row from cx0 to cx1,
// and the objects of a chunk in slot order. A chunk's object count is read
// once, before its first object. When visit returns bool, true ends the
// walk and the walk returns true; otherwise it returns false.
template <typename Visit>
bool chunk_area_visit(const ChunkArea &area, Visit &&visit) {
    for (int32_t cz = area.cz0; cz <= area.cz1; cz++) {
        for (int32_t cx = area.cx0; cx <= area.cx1; cx++) {
            Chunk *ch = chunk_lookup(cx, cz);
            if (!ch) continue;
            const int n = ch->object_count > CHUNK_MAX_OBJECTS ? CHUNK_MAX_OBJECTS : ch->object_count;
            for (int i = 0; i < n; i++) {
                WorldObject &o = ch->objects[i];
                if (!o.present) continue;
                if constexpr (std::is_same_v<decltype(visit(o)), bool>) {
                    if (visit(o)) return true;
                } else {
                    visit(o);
                }
            }
        }
    }
    return false;
}
