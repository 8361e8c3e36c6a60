/*
 * Turns world points and 24-bit colours into the camera-space points and RGB565 colours that
 * triangles are emitted with. It reads the frame's camera, light and fog, so those must be set
 * first. Highlights are left in g_emit_state, so they must be computed before their own triangle
 * is emitted and not after another's.
 */
#include "render/ground_shade.h"

#include <cmath>

#include "render/emit.h"
#include "render/frame.h"
#include "render/shape.h"
#include "world/clamp.h"

void world_to_camera(const float p[3], float out[3]) {
    float d[3] = {p[0] - g_cam_pos[0], p[1] - g_cam_pos[1], p[2] - g_cam_pos[2]};
    for (int r = 0; r < 3; r++) out[r] = g_cam_rot[3 * r] * d[0] + g_cam_rot[3 * r + 1] * d[1] + g_cam_rot[3 * r + 2] * d[2];
}

float ground_fog(float z) {
    float f = (z - g_fog_near) / (g_fog_far - g_fog_near);
    // NaN (an empty fog range) counts as no fog.
    if (!(f > 0.0f)) return 0.0f;
    return f > 1.0f ? 1.0f : f;
}

static uint16_t fog_pack(const int ch_in[3], float f) {
    int ch[3] = {ch_in[0], ch_in[1], ch_in[2]};
    if (f > 0.0f) {
        for (int i = 0; i < 3; i++) {
            int fog = (int)((g_fog_rgb >> (16 - 8 * i)) & 255u);
            // Fog is mixed in before clamping, so overbright light survives longer: 300 halfway to
            // a fog of 100 gives 200, where clamping first would give 177.
            ch[i] = (int)((float)ch[i] + (float)(fog - ch[i]) * f);
        }
    }
    return rgb565_pack(clamp255(ch[0]), clamp255(ch[1]), clamp255(ch[2]));
}

uint16_t ground_lit565(uint32_t c, float L, float f) {
    int ch[3];
    for (int i = 0; i < 3; i++) ch[i] = (int)((float)((c >> (16 - 8 * i)) & 255u) * L * g_light_rgb[i]);
    return fog_pack(ch, f);
}

uint16_t ground_fogged565(uint32_t c, float f) {
    int ch[3] = {(int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u)};
    return fog_pack(ch, f);
}

void ground_highlights(const float n[3], const float p0[3], const float p1[3], const float p2[3], float shine,
                       float power) {
    const float *p[3] = {p0, p1, p2};
    // Cleared before the early return, or a dull face would keep the previous face's highlights.
    for (int i = 0; i < 3; i++) g_emit_state.spec[i] = 0.0f;
    if (!(shine > 0.0f) || !(g_sun_strength > 0.0f)) return;
    for (int i = 0; i < 3; i++) {
        const float *v = p[i];
        float vl = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (vl < 0.001f) vl = 0.001f;
        // The eye is the origin, so -v / vl points back to it; the sum with the sun direction is
        // the half vector.
        float h[3] = {g_sun_view[0] - v[0] / vl, g_sun_view[1] - v[1] / vl, g_sun_view[2] - v[2] / vl};
        float hl = sqrtf(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
        if (hl > 1e-9f) {
            h[0] /= hl;
            h[1] /= hl;
            h[2] /= hl;
        } else {
            h[0] = 0.0f;
            h[1] = 1.0f;
            h[2] = 0.0f;
        }
        float d = n[0] * h[0] + n[1] * h[1] + n[2] * h[2];
        // Only a positive d reaches powf, which gives NaN for a negative base and a fractional
        // power.
        g_emit_state.spec[i] = d > 0.0f ? g_sun_strength * shine * powf(d, power) : 0.0f;
    }
}

uint32_t colour_scale(uint32_t c, float k) {
    uint32_t out = 0;
    for (int sh = 16; sh >= 0; sh -= 8) {
        int v = clamp255((int)((float)((c >> sh) & 255u) * k));
        out |= (uint32_t)v << sh;
    }
    return out;
}
