/*
 * Sweeps a model's parts once, growing a box to hold each part's rotated extents in x and z.
 */
#include "models/footprint.h"

#include <cmath>

Footprint model_footprint(const Model *m) {
    Footprint f = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < m->part_count; i++) {
        const ModelPart &p = m->parts[i];
        const float *r = p.rot;
        // Half extents of the part's rotated unit box on the ground.
        const float hx = (fabsf(r[0]) * p.size[0] + fabsf(r[1]) * p.size[1] + fabsf(r[2]) * p.size[2]) * 0.5f;
        const float hz = (fabsf(r[6]) * p.size[0] + fabsf(r[7]) * p.size[1] + fabsf(r[8]) * p.size[2]) * 0.5f;
        const float x0 = p.pos[0] - hx, x1 = p.pos[0] + hx;
        const float z0 = p.pos[2] - hz, z1 = p.pos[2] + hz;
        // The first part replaces the zero box instead of widening it; otherwise a lone part
        // spanning x 2 to 3 would report 0 to 3.
        if (i == 0) {
            f = {x0, x1, z0, z1};
            continue;
        }
        f.min_x = fminf(f.min_x, x0);
        f.max_x = fmaxf(f.max_x, x1);
        f.min_z = fminf(f.min_z, z0);
        f.max_z = fmaxf(f.max_z, z1);
    }
    return f;
}
