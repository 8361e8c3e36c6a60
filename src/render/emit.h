// The single path of every shaded triangle: near clip, projection, rejection,
// routing to the opaque, pattern or light list, and outline edges.
#pragma once
#include <cstdint>

struct EmitState {
    float u[3], v[3];
    float spec[3];
    uint32_t pattern_colour;
    uint16_t pattern565;
    uint8_t use_pattern;
    uint8_t animation;
    uint8_t kind;
    float shine;
    uint8_t light_mode;
    uint8_t per_vertex_light;
    int32_t light_r, light_g, light_b;
};

extern EmitState g_emit_state;
extern int32_t g_face_count;

constexpr float NEAR_Z = 0.12f;

// depth = 1 − 2·min(k·0.12/z, 1), k = 1 + bias/2048.
float depth_for(float z, int bias);
// Camera-space points (x right, y up, z forward); colours RGB565.
void tri_emit(uint16_t face565, uint16_t line565, uint8_t creases, int bias,
              const float p0[3], const float p1[3], const float p2[3]);
