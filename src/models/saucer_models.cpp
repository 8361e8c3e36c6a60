// The landed flying saucer (kind 31): three hull colours, one shape, no draws.
#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "render/mesh.h"

#include <cmath>

static const uint32_t SAUCER_HULLS[3] = {0xbec4ce, 0x78c878, 0xaa96d2};

void saucer_models_build() {
    for (int v = 0; v < 3; v++) {
        uint32_t hull = SAUCER_HULLS[v];
        model_begin();
        part_add(g_mesh_cone6, hull, 9.0f, 1.2f, 9.0f, 0.0f, 0.6f, 0.0f);
        // Upside down, so the lower hull's apex points at the ground.
        part_add_rotated(g_mesh_cone6, colour_shade(hull, 0.75f), 9.0f, 0.9f, 9.0f, 0.0f, -0.45f,
                         0.0f, 0.0f, 3.14159265f, 0.0f);
        part_add(g_mesh_ball, 0x78dcf0, 3.4f, 2.4f, 3.4f, 0.0f, 1.2f, 0.0f);
        for (int k = 0; k < 6; k++) {
            float a = 1.047f * (float)k;
            uint32_t colour = (k & 1) == 0 ? 0xfa5050 : 0xfae650;
            ModelPart *p = part_add_detail(g_mesh_box, colour, 0.5f, 0.35f, 0.5f, 3.9f * cosf(a),
                                           0.05f, 3.9f * sinf(a));
            p->flags |= PART_GLOW | PART_SPIN;
        }
        model_finish(SAUCER);
    }
}
