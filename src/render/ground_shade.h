// Shading shared by the ground drawing (terrain cells, road ribbons, the
// horizon): camera transform, fog, lit and fogged RGB565 colours and the
// per-vertex highlights of a pattern.
#pragma once
#include <cstdint>

// World point to camera space (x right, y up, z forward).
void world_to_camera(const float p[3], float out[3]);
// Fog amount 0..1 at eye depth z.
float ground_fog(float z);
// Each channel trunc(c × L × light), fogged by f, clamped and packed.
uint16_t ground_lit565(uint32_t c, float L, float f);
// Unlit, only fogged.
uint16_t ground_fogged565(uint32_t c, float f);
// Specular amounts of the three camera-space vertices of a face with unit
// camera-space normal n, into the emit state.
void ground_highlights(const float n[3], const float p0[3], const float p1[3], const float p2[3], float shine,
                       float power);
// Each channel of c × k, truncated.
uint32_t colour_scale(uint32_t c, float k);
