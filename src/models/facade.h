// Building facades (window and trim parts dressing a box block) and struts
// (straight glowing beams drawn in a vertical plane).
#pragma once
#include <cstdint>

// The strut frame: the drawing plane turned by g_strut_yaw about +y with its
// origin at g_strut_origin. A plane point (u, v) is the model-space point
// (ox + cos(yaw)·u, oy + v, oz − sin(yaw)·u).
extern float g_strut_yaw;
extern float g_strut_origin[3];

// Dresses the block of full size (w, h, d) standing with its base centre at
// (x, y, z) in one of the styles 0..5. Window parts take `window` and flags
// 0x29, trim parts `trim` and flags 0x09. Takes its draws from g_rng before
// writing any part: 2, 4, 2, 0, 2 and 3 draws for the styles 0..5, whatever
// the block size. Style 5 writes no parts.
void building_add_facade(uint32_t trim, uint32_t window, int style, float w, float h, float d,
                         float x, float y, float z);

// One glowing box beam of thickness t from (ua, va) to (ub, vb) in the strut
// plane, a little longer than the stroke so that beams meeting at a point
// overlap.
void model_add_strut(uint32_t colour, float ua, float va, float ub, float vb, float t);
