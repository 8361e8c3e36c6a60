// Road bridges: variant 0 concrete, variant 1 steel with railing posts. The
// deck spans 44 along z with its top at y = 8.45. No random draws.
#include "models/library.h"
#include "models/model.h"
#include "render/mesh.h"

namespace {

// Stacks both bridges from the ground up: piers, cross beams and end blocks carry a deck with a
// kerb on either side, and only the steel one goes on to railing posts. The two share their
// measurements and otherwise differ just in deck and kerb colour, so a change of size here affects
// both.
void bridge_build(bool steel) {
    uint32_t deck = steel ? 0x3C6896u : 0xB0ACA4u;
    uint32_t kerb = steel ? 0x3C6896u : 0xC4C0BAu;
    part_add(g_mesh_box, deck, 11.0f, 1.1f, 44.0f, 0.0f, 7.9f, 0.0f);
    part_add(g_mesh_box, kerb, 0.35f, 0.9f, 44.0f, -5.35f, 8.9f, 0.0f);
    part_add(g_mesh_box, kerb, 0.35f, 0.9f, 44.0f, 5.35f, 8.9f, 0.0f);
    static const float PIER_Z[2] = {-7.5f, 7.5f};
    for (float z : PIER_Z) {
        part_add(g_mesh_box, 0xB0ACA4, 1.2f, 7.4f, 1.2f, -3.4f, 3.7f, z);
        part_add(g_mesh_box, 0xB0ACA4, 1.2f, 7.4f, 1.2f, 3.4f, 3.7f, z);
    }
    part_add(g_mesh_box, 0x8C8882, 0.9f, 0.8f, 10.0f, 0.0f, 7.0f, -7.5f);
    part_add(g_mesh_box, 0x8C8882, 0.9f, 0.8f, 10.0f, 0.0f, 7.0f, 7.5f);
    part_add(g_mesh_box, 0x8C8882, 11.6f, 8.5f, 10.0f, 0.0f, 4.25f, -17.0f);
    part_add(g_mesh_box, 0x8C8882, 11.6f, 8.5f, 10.0f, 0.0f, 4.25f, 17.0f);
    if (!steel) return;
    // Nine posts 4.6 apart run from z = -18.4 to -18.4 + 8 × 4.6 = 18.4, symmetric about the
    // middle of the deck.
    for (int j = 0; j < 9; j++) {
        float z = -18.4f + 4.6f * (float)j;
        part_add_detail(g_mesh_box, 0x3C6896, 0.25f, 1.8f, 0.25f, -5.35f, 9.4f, z);
        part_add_detail(g_mesh_box, 0x3C6896, 0.25f, 1.8f, 0.25f, 5.35f, 9.4f, z);
    }
}

}  // namespace

void bridge_models_build() {
    for (int v = 0; v < 2; v++) {
        model_begin();
        bridge_build(v == 1);
        model_finish(BRIDGE);
    }
}
