/*
 * Keeps a copy of the chest's model and builds its marker, three crossed bars around a ball, by
 * briefly redirecting the shared part output to the marker's own array.
 */
#include "render/chest_marker.h"

#include <cstring>

#include "render/mesh.h"

Model g_chest_model;
ModelPart g_chest_marker_parts[CHEST_MARKER_CAP];
uint8_t g_chest_marker_lit = 0;

void chest_model_copy() {
    if (g_model_variant_count[TREASURE_CHEST] > 0 && g_model_variants[TREASURE_CHEST])
        g_chest_model = g_model_variants[TREASURE_CHEST][0];
    else
        memset(&g_chest_model, 0, sizeof g_chest_model);
}

// 0.785 rad about the z axis.
static const float MARKER_TILT[9] = {
    0.707388f, 0.706825f, 0.0f,
    -0.706825f, 0.707388f, 0.0f,
    0.0f, 0.0f, 1.0f,
};

void chest_marker_build() {
    // The output may belong to a model under construction, so it is saved here and restored at the
    // end. Counting from 0 makes a repeated call overwrite the old marker.
    ModelPart *out = g_part_out;
    int32_t count = g_part_count, cap = g_part_cap;
    g_part_out = g_chest_marker_parts;
    g_part_count = 0;
    g_part_cap = CHEST_MARKER_CAP;

    ModelPart *bar[3];
    bar[0] = part_add(g_mesh_box, 0xFFD646, 3.2f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f);
    bar[1] = part_add(g_mesh_box, 0xFFD646, 0.5f, 3.2f, 0.5f, 0.0f, 0.0f, 0.0f);
    bar[2] = part_add(g_mesh_box, 0xFFD646, 0.5f, 0.5f, 3.2f, 0.0f, 0.0f, 0.0f);
    // The tilt turns the x and y bars into a diagonal cross; the z bar only rolls about its
    // length.
    for (ModelPart *p : bar) {
        memcpy(p->rot, MARKER_TILT, sizeof MARKER_TILT);
        p->flags = PART_GLOW;
    }
    ModelPart *ball = part_add(g_mesh_ball, 0xFFF6C8, 1.3f, 1.3f, 1.3f, 0.0f, 0.0f, 0.0f);
    ball->flags = PART_GLOW;

    g_part_out = out;
    g_part_count = count;
    g_part_cap = cap;
    g_chest_marker_lit = 1;
}
