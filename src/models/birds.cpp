// Birds: six species in four poses each (variant = species × 4 + pose), built
// around the body centre with the beak toward +z. Pose 0 has the wings
// folded; poses 1..3 spread them at a wing angle the renderer cycles through
// for the wing beat. No random draws.
#include "models/library.h"
#include "models/model.h"
#include "render/mesh.h"

#include <cmath>

namespace {

struct BirdSpecies {
    uint32_t body, belly, head, wings, beak;
    float tail_length, tail_width;
    bool wing_tips;
    bool crest;
};

const BirdSpecies BIRD_SPECIES[6] = {
    {0x1A1A20, 0x1A1A20, 0x1A1A20, 0x1A1A20, 0x1E1E1E, 0.28f, 0.16f, false, false},
    {0x1A1A20, 0x1A1A20, 0x1A1A20, 0x1A1A20, 0xAAAAB0, 0.2f, 0.12f, false, false},
    {0x32343A, 0x1A1A20, 0x787C84, 0x32343A, 0x1E1E1E, 0.2f, 0.12f, false, false},
    {0x1A1A20, 0xF0F0EC, 0x1A1A20, 0x1E3246, 0x1E1E1E, 0.42f, 0.12f, true, false},
    {0x4678D2, 0xE6E8EC, 0x4678D2, 0x3C64C8, 0x1E1E1E, 0.2f, 0.12f, false, true},
    {0x96969A, 0x96969A, 0x96969A, 0x1A1A20, 0x1E1E1E, 0.2f, 0.12f, false, false},
};

// Wing angle of poses 1, 2 and 3.
const float WING_ANGLES[4] = {0.0f, 0.7f, 0.0f, -0.5f};

void bird_build(const BirdSpecies &b, int pose) {
    part_add(g_mesh_ball, b.body, 0.18f, 0.17f, 0.42f, 0.0f, 0.0f, 0.0f);
    part_add_detail(g_mesh_ball, b.belly, 0.15f, 0.1f, 0.3f, 0.0f, -0.05f, 0.02f);
    part_add(g_mesh_ball, b.head, 0.13f, 0.13f, 0.14f, 0.0f, 0.06f, 0.22f);
    if (b.crest)
        part_add_rotated(g_mesh_box, b.head, 0.03f, 0.1f, 0.06f, 0.0f, 0.15f, 0.2f, 0.0f, 0.6f, 0.0f);
    part_add(g_mesh_box, b.beak, 0.04f, 0.04f, 0.12f, 0.0f, 0.05f, 0.33f);
    float t = b.tail_length;
    part_add_rotated(g_mesh_box, b.wings, b.tail_width, 0.02f, t, 0.0f, 0.02f, -0.2f - t / 2.0f,
                     0.0f, -0.1f, 0.0f);
    if (pose == 0) {
        part_add(g_mesh_box, b.wings, 0.03f, 0.09f, 0.32f, -0.09f, 0.02f, -0.05f);
        part_add(g_mesh_box, b.wings, 0.03f, 0.09f, 0.32f, 0.09f, 0.02f, -0.05f);
        return;
    }
    float a = WING_ANGLES[pose];
    float ca = cosf(a), sa = sinf(a);
    for (int side = 0; side < 2; side++) {
        float sg = side == 0 ? -1.0f : 1.0f;
        // A positive roll lowers a part's +x end, so the left wing rolls by
        // +a and the right by −a: both hinge at the body and tilt their outer
        // ends, where the tips sit, up by a (down for a negative angle).
        part_add_rotated(g_mesh_box, b.wings, 0.46f, 0.02f, 0.2f, sg * (0.08f + 0.23f * ca), 0.23f * sa,
                         0.0f, 0.0f, 0.0f, -sg * a);
        if (b.wing_tips)
            part_add_detail(g_mesh_box, 0xF0F0EC, 0.16f, 0.025f, 0.14f, sg * (0.08f + 0.36f * ca),
                            0.36f * sa, 0.0f);
    }
}

}  // namespace

void bird_models_build() {
    for (const BirdSpecies &b : BIRD_SPECIES) {
        for (int pose = 0; pose < 4; pose++) {
            model_begin();
            bird_build(b, pose);
            model_finish(BIRD);
        }
    }
}
