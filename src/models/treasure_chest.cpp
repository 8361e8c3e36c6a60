// The treasure chest: the coin-paying chest objects, also copied at start-up
// as the model of the treasure spot. No random draws.
#include "models/library.h"
#include "models/model.h"
#include "render/mesh.h"

void treasure_chest_model_build() {
    model_begin();
    part_add(g_mesh_box, 0x784C28, 1.2f, 0.7f, 0.8f, 0.0f, 0.35f, 0.0f);
    part_add(g_mesh_box, 0xDCB43C, 1.24f, 0.3f, 0.84f, 0.0f, 0.82f, 0.0f);
    part_add_detail(g_mesh_box, 0x282828, 0.2f, 0.2f, 0.05f, 0.0f, 0.65f, 0.42f);
    model_finish(TREASURE_CHEST);
}
