// Scenery against the flying car: a bump out of the object's circle, or out
// of the box of a long thin one, with a shake, sparks and a loss of airspeed
// on a hard hit, and never damage.
#include <cmath>

#include "game/flying.h"
#include "game/object_shape.h"
#include "game/game_state.h"
#include "models/model.h"
#include "models/rng.h"
#include "world/chunk_area.h"
#include "world/explosions.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/particles.h"
#include "world/size_jitter.h"

namespace {

// The flying reach of a kind whose hit radius is derived from its model.
constexpr float FLY_MODEL_RADIUS_SHARE = 0.8f;
constexpr float FLY_REACH_MARGIN = 1.2f;

void hard_hit_sparks() {
    for (int k = 0; k < 10; k++) {
        float u = rng_float();
        const float speed = 4.0f + 6.0f * u;
        float d[3];
        rng_unit_vector(d);
        u = rng_float();
        const float life = 0.4f + 0.5f * u;
        const float vel[3] = {speed * d[0], speed * d[1] + 3.0f, speed * d[2]};
        particle_emit(PARTICLE_SPARK, g_car_pos, vel, life, 0.2f);
    }
}

void object_bump(const WorldObject &o) {
    if (o.kind == KIND_RAMP || o.kind == BRIDGE || o.kind == KIND_PARKING_GARAGE) return;
    const Model *m = kind_model(o.kind, o.variant);
    if (!m) return;
    float r = KIND_PROPERTIES[o.kind].hit_radius;
    Contact contact;
    if (kind_collides_by_footprint(o.kind)) {
        const float p[3] = {o.x, o.y, o.z};
        const float c = cosf(o.heading), sn = sinf(o.heading);
        const float rot[9] = {c, 0.0f, sn, 0.0f, 1.0f, 0.0f, -sn, 0.0f, c};
        if (!footprint_contact(m, rot, p, o.scale, FLY_REACH_MARGIN, g_car_pos, &contact)) return;
    } else {
        if (!(r > 0.0f)) r = FLY_MODEL_RADIUS_SHARE * m->radius;
        const float reach = r * o.scale + FLY_REACH_MARGIN;
        const float dx = g_car_pos[0] - o.x, dz = g_car_pos[2] - o.z;
        const float d = sqrtf(dx * dx + dz * dz);
        if (d > reach) return;
        contact.nx = dx / (d + 0.001f);
        contact.nz = dz / (d + 0.001f);
        contact.rest_x = o.x + reach * contact.nx;
        contact.rest_z = o.z + reach * contact.nz;
    }

    float wf, hf;
    object_size_jitter(&o, &wf, &hf);
    const float y = g_car_pos[1];
    if (y > m->height * o.scale * hf + o.y - 0.3f) return;   // over it
    if (o.kind == KIND_BUILDING && m->roof_top >= 0.0f) {
        const float roof = m->roof_top * o.scale * hf + o.y;
        if (roof > -1e8f && y > roof - 0.6f) return;          // on its roof
    }
    if (y < o.y - 1.0f) return;                               // under it

    const float nx = contact.nx, nz = contact.nz;
    g_car_pos[0] = contact.rest_x;
    g_car_pos[2] = contact.rest_z;
    const float closing = -(g_car_vel[0] * nx + g_car_vel[2] * nz);
    if (!(closing > 6.0f)) return;
    g_shake = fminf(g_shake + 0.3f, 1.0f);
    hard_hit_sparks();
    g_fly_speed *= 0.3f;
    g_fly_side_speed *= 0.3f;
}

}  // namespace

void fly_obstacles_collide() {
    chunk_area_visit(chunk_area_around(g_car_pos[0], g_car_pos[2], 1), [](const WorldObject &o) {
        if (o.kind >= MODEL_KIND_COUNT) return;
        object_bump(o);
    });
}
