// Row writers for the hand-made prize models: one call per part, read like a
// row of mesh, colour, size, centre, turn and flag. They only forward to the
// part writers, so capacity, spill part and field values are theirs.
#pragma once
#include "models/model.h"
#include "render/mesh.h"

#include <cstdint>

// The float nearest pi, for half turns (cones point down, parts face back).
constexpr float PRIZE_PI = 3.14159265f;
// A quarter turn as the prize rows write it (not pi / 2).
constexpr float PRIZE_QUARTER = 1.5708f;

// The one flag a prize part may carry: 0, PART_DETAIL, PART_GLOW or
// PART_NIGHT_GLOW.
enum PrizeRowFlag : uint8_t {
    ROW_PLAIN = 0,
    ROW_DETAIL = PART_DETAIL,
    ROW_GLOW = PART_GLOW,
    ROW_NIGHT_GLOW = PART_NIGHT_GLOW,
};

// An axis-aligned part. A detail part goes through part_add_detail; a glow
// flag is or-ed into whatever part the writer returned (the spill part when
// the model is full).
inline ModelPart *prize_row(const Mesh *mesh, uint32_t colour,
                            float sx, float sy, float sz,
                            float px, float py, float pz,
                            uint8_t flag = ROW_PLAIN) {
    if (flag == ROW_DETAIL) return part_add_detail(mesh, colour, sx, sy, sz, px, py, pz);
    ModelPart *p = part_add(mesh, colour, sx, sy, sz, px, py, pz);
    p->flags |= flag;
    return p;
}

// A turned part: yaw, pitch, roll in radians as part_add_rotated takes them.
inline ModelPart *prize_row_turned(const Mesh *mesh, uint32_t colour,
                                   float sx, float sy, float sz,
                                   float px, float py, float pz,
                                   float yaw, float pitch, float roll,
                                   uint8_t flag = ROW_PLAIN) {
    ModelPart *p = part_add_rotated(mesh, colour, sx, sy, sz, px, py, pz, yaw, pitch, roll);
    p->flags |= flag;
    return p;
}
