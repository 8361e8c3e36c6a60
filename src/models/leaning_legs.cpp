/*
 * Adds four mirrored box legs at the corners of a square, x and z both ±e.
 */
#include "models/scenery_builders.h"
#include "render/mesh.h"

void model_add_leaning_legs(uint32_t colour, float sx, float sy, float sz, float e, float y,
                            float lean) {
    static const float SIGNS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; i++) {
        float xs = SIGNS[i][0], zs = SIGNS[i][1];
        // Positive lean tips the tops inwards: the leg at -x, -z leans towards +x and +z.
        float pitch = zs < 0.0f ? -lean : lean;
        float roll = xs < 0.0f ? lean : -lean;
        part_add_rotated(g_mesh_box, colour, sx, sy, sz, xs * e, y, zs * e, 0.0f, pitch, roll);
    }
}
