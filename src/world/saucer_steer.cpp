// Steering the flying saucer, and the height of the tallest object near a
// point (the floor of a saucer that carries the car).
#include "world/saucer_steer.h"

#include <cmath>

#include "game/game_state.h"
#include "world/chunk_area.h"
#include "world/object_add.h"
#include "world/terrain.h"

// Steers by velocity: a wanted velocity towards the target is formed, and the current one moves to
// it by at most acceleration × dt.
void saucer_steer(float tx, float ty, float tz, float top_speed, float acceleration, float dt) {
    float d[3] = {tx - g_saucer_pos[0], ty - g_saucer_pos[1], tz - g_saucer_pos[2]};
    float L = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    float w[3] = {0.0f, 0.0f, 0.0f};
    if (L > 0.1f) {
        // The wanted speed falls with distance, so the saucer slows on approach: 10 units away it
        // is at most 12. Within 0.1 it is zero, which also avoids dividing by a tiny L.
        float speed = fminf(top_speed, 1.2f * L);
        for (int i = 0; i < 3; i++) w[i] = d[i] * speed / L;
    }
    float c[3] = {w[0] - g_saucer_vel[0], w[1] - g_saucer_vel[1], w[2] - g_saucer_vel[2]};
    float cl = sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    float limit = acceleration * dt;
    if (cl > limit) {
        float k = limit / cl;
        for (float &v : c) v *= k;
    }
    for (int i = 0; i < 3; i++) {
        g_saucer_vel[i] += c[i];
        g_saucer_pos[i] += g_saucer_vel[i] * dt;
    }
    float g = terrain_height(g_saucer_pos[0], g_saucer_pos[2]);
    // Only the position is lifted to 8 above the ground; the velocity is kept.
    if (g_saucer_pos[1] < g + 8.0f) g_saucer_pos[1] = g + 8.0f;
}

// Starts from the ground, so with no object in reach the terrain height is returned. An object
// counts when its scaled radius plus 8 reaches the point.
float ground_top_height(float x, float z) {
    float h = terrain_height(x, z);
    chunk_area_visit(chunk_area_around(x, z, 1), [&](const WorldObject &o) {
        if (o.kind == SAUCER || o.kind >= MODEL_KIND_COUNT) return;
        const Model *m = kind_model(o.kind, o.variant);
        if (!m) return;
        float dx = o.x - x, dz = o.z - z, reach = o.scale * m->radius + 8.0f;
        if (dx * dx + dz * dz < reach * reach) {
            float top = o.y + 1.35f * o.scale * m->height;
            if (top > h) h = top;
        }
    });
    return h;
}
