// Shape shading: one unit mesh instance transformed, back-face culled, lit,
// fogged, outlined and given its surface pattern, then sent to tri_emit.
#pragma once
#include "models/model.h"

struct ShapeState {
    uint8_t strength;   // pattern strength 0..255
    float scale;        // pattern scale
    float power;        // specular exponent
    int32_t txk;        // VK_TXK: -2 not read yet, -1 absent
};

extern ShapeState g_shape_state;
// The part's index within its model (the pattern hash) and its paint-slot
// byte; model_draw sets them per part, other callers before shape_draw.
extern int32_t g_shape_part_index;
extern uint8_t g_shape_paint_slot;

extern const uint32_t FACE_GROUP_COLOURS[8];   // 0 = colour, 5 = colour2, 7 = colour × 0.6
extern const uint8_t FABRIC_PATTERN_KINDS[32];
extern const uint8_t FABRIC_RARE_KINDS[25];
extern const uint32_t PATTERN_ACCENTS[16];
extern const float PATTERN_SCALES[4];

// M takes unit-mesh coordinates to camera space (part size and object scale
// included); (tx, ty, tz) is the camera-space position of the part's origin.
void shape_draw(const Mesh *mesh, const float M[9], uint32_t colour, uint32_t colour2, uint8_t flags,
                int bias, int lighten, float tx, float ty, float tz);

// Packs 0xRRGGBB as RGB565.
inline uint16_t rgb565_pack(int r, int g, int b) {
    return (uint16_t)(((unsigned)r & 0xF8u) << 8 | ((unsigned)g >> 2) << 5 | (unsigned)b >> 3);
}
