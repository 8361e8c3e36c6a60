// Acacia trees: a leaning trunk, two or three branches and one to three
// flattened canopy balls, shaped by the random draws alone (18 to 34 each).
#include "models/animals.h"

#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

#include <cmath>

namespace {

uint32_t channel_scaled(int c, float k) {
    int v = (int)((float)c * k);
    return (uint32_t)(v > 255 ? 255 : v);
}

}  // namespace

void acacia_model_build(int v) {
    (void)v;  // every acacia is shaped by its draws alone
    float u1 = rng_float();
    uint32_t bark = rgb_truncated(96.0f - 26.0f * u1, 76.0f - 16.0f * u1, 56.0f - 6.0f * u1);
    float w = rng_float();
    int r0 = (int)floorf(110.0f + 30.0f * w);
    int g0 = (int)floorf(132.0f + 18.0f * w);
    int b0 = (int)floorf(58.0f + 12.0f * w);
    float ut = rng_float();
    float th = 3.5f + 3.0f * ut;
    float us = rng_float();
    float s = 4.5f + 4.5f * us;
    float ul = rng_float();
    float lean = 0.5f * ul - 0.25f;

    // The trunk's foot is always at y = −1.2, below the ground.
    part_add_rotated(g_mesh_prism6, bark, 0.35f, 1.2f + 0.55f * th, 0.35f, 0.0f, 0.275f * th - 0.6f, 0.0f, 0.0f,
                     lean, 0.0f);

    uint32_t xb = rng_next();
    int nb = (int)((xb & 1u) | 2u);
    float bl = 0.55f * th;
    for (int i = 0; i < nb; i++) {
        float uy = rng_float();
        float yaw = 6.28f * (float)i / (float)nb + (0.8f * uy - 0.4f);
        float ux = rng_float();
        float tilt = 0.45f + 0.3f * ux;
        float st = sinf(tilt), ct = cosf(tilt);
        part_add_rotated(g_mesh_prism6, bark, 0.18f, bl, 0.18f, 0.5f * bl * st * sinf(yaw), 0.5f * th + 0.5f * bl * ct,
                         0.5f * bl * st * cosf(yaw), yaw, -tilt, 0.0f);
    }

    uint32_t xc = rng_next();
    int nc = (int)(xc % 3u) + 1;
    for (int i = 0; i < nc; i++) {
        float a1 = rng_float();
        float a2 = rng_float();
        float a3 = rng_float();
        float a4 = rng_float();
        float a5 = rng_float();
        float a6 = rng_float();
        float a7 = rng_float();
        float k = 0.9f + 0.2f * a7;
        uint32_t leaf = channel_scaled(r0, k) << 16 | channel_scaled(g0, k) << 8 | channel_scaled(b0, k);
        part_add(g_mesh_ball, leaf, s * (0.6f + 0.4f * a1), 0.8f + 0.6f * a2, s * (0.5f + 0.4f * a3),
                 0.15f * s * (2.0f * a4 - 1.0f), th + 0.8f * a5 - 0.2f, 0.15f * s * (2.0f * a6 - 1.0f));
    }
}
