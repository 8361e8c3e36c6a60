/*
 * Tests a point against an object in the horizontal plane and, on contact, gives an outward normal
 * and a resting point; heights play no part. When either test returns false, the Contact is left
 * unwritten.
 */
#include "game/object_shape.h"

#include <cmath>

#include "models/footprint.h"

bool circle_contact(const float p[3], float reach, const float point[3], Contact *c) {
    const float dx = point[0] - p[0], dz = point[2] - p[2];
    const float dist = sqrtf(dx * dx + dz * dz);
    if (!(dist < reach)) return false;
    // The small term avoids 0/0 at the exact centre, where the normal is zero and the resting
    // point is the centre itself.
    c->nx = dx / (dist + 0.0001f);
    c->nz = dz / (dist + 0.0001f);
    c->rest_x = p[0] + reach * c->nx;
    c->rest_z = p[2] + reach * c->nz;
    return true;
}

bool footprint_contact(const Model *model, const float rot[9], const float p[3], float scale, float margin,
                       const float point[3], Contact *c) {
    const Footprint f = model_footprint(model);
    const float x0 = f.min_x * scale, x1 = f.max_x * scale, z0 = f.min_z * scale, z1 = f.max_z * scale;
    const float dx = point[0] - p[0], dz = point[2] - p[2];
    // The transposed x and z terms of rot turn the offset into the model's axes; the untransposed
    // ones turn the result back below.
    const float lx = rot[0] * dx + rot[6] * dz, lz = rot[2] * dx + rot[8] * dz;
    const float qx = fminf(fmaxf(lx, x0), x1), qz = fminf(fmaxf(lz, z0), z1);
    const float ox = lx - qx, oz = lz - qz;
    const float d = sqrtf(ox * ox + oz * oz);
    if (!(d < margin)) return false;
    float nlx, nlz, bx = qx, bz = qz;
    if (d > 0.0001f) {
        nlx = ox / d;
        nlz = oz / d;
    } else {
        // Inside the box the clamped point is the point itself, so there is no direction to take
        // from it. In a box of -1..1 by -4..4, a point at (0.7, 0) has distances 1.7, 0.3, 4 and
        // 4: side 1 wins and the normal is +x.
        const float out[4] = {lx - x0, x1 - lx, lz - z0, z1 - lz};
        int side = 0;
        for (int i = 1; i < 4; i++)
            if (out[i] < out[side]) side = i;
        nlx = side == 0 ? -1.0f : side == 1 ? 1.0f : 0.0f;
        nlz = side == 2 ? -1.0f : side == 3 ? 1.0f : 0.0f;
        if (side == 0) bx = x0;
        else if (side == 1) bx = x1;
        else if (side == 2) bz = z0;
        else bz = z1;
    }
    bx += margin * nlx;
    bz += margin * nlz;
    c->nx = rot[0] * nlx + rot[2] * nlz;
    c->nz = rot[6] * nlx + rot[8] * nlz;
    c->rest_x = p[0] + rot[0] * bx + rot[2] * bz;
    c->rest_z = p[2] + rot[6] * bx + rot[8] * bz;
    return true;
}
