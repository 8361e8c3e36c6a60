// The bird stage: every active bird in its wing pose.
#include <cmath>

#include "models/model.h"
#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "world/birds.h"

namespace {

// Pose 0 still, 1..3 wing positions; 2 is the glide.
int bird_pose(const Bird &b) {
    // A flying bird that sinks faster than 1.2 glides like a flocking one, and only the rest go
    // through the flap cycle.
    if (b.state == BIRD_FLY || b.state == BIRD_FLOCK || b.state == BIRD_SAUCER) {
        if (b.state == BIRD_FLOCK || (b.state == BIRD_FLY && b.vel[1] < -1.2f)) return 2;
        // The fraction of flap_phase splits one beat into quarters posed 1, 2, 3, 2, so the wings
        // pass the middle pose both ways: a phase of 5.6 leaves 0.6 and gives pose 3.
        float f = b.flap_phase - floorf(b.flap_phase);
        if (f < 0.25f) return 1;
        if (f < 0.5f) return 2;
        if (f < 0.75f) return 3;
        return 2;
    }
    return 0;
}

}  // namespace

void scene_stage_birds() {
    int count = g_model_variant_count[BIRD];
    // Six species of four poses need 24 variants; leaving here, before g_unlit is raised, keeps
    // the flag from staying on.
    if (count < 24 || !g_model_variants[BIRD]) return;
    g_unlit = 1;
    float cx = g_screen_c[0], cy = g_screen_c[1], focal = g_focal;
    for (int i = 0; i < BIRD_SLOTS; i++) {
        const Bird &b = g_birds[i];
        if (!b.active) continue;
        float c[3];
        camera_space(c, b.pos);
        float z = c[2];
        if (z < -1.0f || z > g_fog_far + 1.0f || z > 170.0f) continue;
        // The half view width at this depth is z × cx / focal; the extra units let a bird at the
        // edge stay until it is wholly out.
        if (fabsf(c[0]) > (z + 1.0f) * cx / focal + 1.2f || fabsf(c[1]) > (z + 1.0f) * cy / focal + 2.2f) continue;
        int species = b.species > 5 ? 5 : b.species;
        // Species 2 in pose 3 is variant 11, and the cap at 5 makes 23 the highest.
        int variant = 4 * species + bird_pose(b);
        if (variant >= count) continue;
        const Model &m = g_model_variants[BIRD][variant];
        float M[9];
        object_rotation(M, b.heading, b.pitch, b.roll);
        model_draw(m.parts, m.part_count, M, 0, 0, 1, b.pos[0], b.pos[1] + 0.12f, b.pos[2],
                   BIRD_SCALES[species] * 1.3f, z);
    }
    g_unlit = 0;
}
