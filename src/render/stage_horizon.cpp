// A ring of low hills at the horizon, closing the view beyond the terrain.
#include <cmath>

#include "models/colours.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/ground_shade.h"
#include "render/scene_stages.h"
#include "render/shape.h"
#include "render/stage_ground.h"
#include "world/hash.h"
#include "world/world_params.h"

// Builds a closed ring of 40 wall segments around the eye, filled with flat colours close to the
// fog. The ring moves with the camera in x and z, so it is never reached, while its heights stay
// fixed in the world. Each segment asks for hill points s and s + 1, so neighbours share their top
// corners.
float horizon_hill_height(int s) {
    if (s >= HORIZON_SEGMENTS) s = 0;   // the ring closes
    float v = noise1_octave(world_seed_plus(71), 0.9f * (float)s);
    // Noise of −1, 0 and 1 gives heights of 60, 130 and 200.
    return 60.0f + 140.0f * (0.5f + 0.5f * v);
}

void scene_stage_horizon() {
    float ex = g_cam_pos[0], ez = g_cam_pos[2];
    for (int s = 0; s < HORIZON_SEGMENTS; s++) {
        float a0 = (float)s * 6.2831853f / 40.0f, a1 = (float)(s + 1) * 6.2831853f / 40.0f;
        float b0[3] = {ex + HORIZON_RADIUS * sinf(a0), -10.0f, ez + HORIZON_RADIUS * cosf(a0)};
        float b1[3] = {ex + HORIZON_RADIUS * sinf(a1), -10.0f, ez + HORIZON_RADIUS * cosf(a1)};
        float t0[3] = {b0[0], horizon_hill_height(s), b0[2]};
        float t1[3] = {b1[0], horizon_hill_height(s + 1), b1[2]};
        float cb0[3], cb1[3], ct0[3], ct1[3];
        world_to_camera(b0, cb0);
        world_to_camera(b1, cb1);
        // A segment is dropped only when both base corners are behind or too near; one with a
        // single corner in front is still emitted.
        if (cb0[2] < 1.0f && cb1[2] < 1.0f) continue;
        world_to_camera(t0, ct0);
        world_to_camera(t1, ct1);
        uint32_t c = (s & 1) ? colour_lerp(g_fog_rgb, 0x5A6E82u, 0.35f) : colour_lerp(g_fog_rgb, 0x6E7D8Cu, 0.22f);
        uint16_t p = rgb565_pack((int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u));
        tri_emit(p, 0, 0, 0, cb0, ct0, ct1);
        tri_emit(p, 0, 0, 0, cb0, ct1, cb1);
    }
}
