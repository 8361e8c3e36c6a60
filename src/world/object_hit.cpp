// Smashing a world object: pickups forward, animals vanish in dust, the rest
// bursts or crumbles into debris, may explode, and scores.
#include <cstdio>

#include "game/game_state.h"
#include "models/rng.h"
#include "render/frame.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/particles.h"
#include "world/pickups.h"

namespace {

// Unlike the dust of fleeing giants, this cloud has a fixed size whatever the animal's scale.
void animal_vanish(const WorldObject *obj) {
    for (int k = 0; k < 10; k++) {
        float u = rng_float();
        float px = obj->x + 2.0f * u - 1.0f;
        u = rng_float();
        float pz = obj->z + 2.0f * u - 1.0f;
        u = rng_float();
        float vx = 4.0f * u - 2.0f;
        u = rng_float();
        float vy = 1.0f + 2.0f * u;
        u = rng_float();
        float vz = 4.0f * u - 2.0f;
        u = rng_float();
        float life = 0.8f + 0.7f * u;
        u = rng_float();
        float size = 1.0f + u;
        float pos[3] = {px, obj->y + 0.5f, pz}, vel[3] = {vx, vy, vz};
        particle_emit(PARTICLE_DUST, pos, vel, life, size);
    }
}

}  // namespace

// Sorts the hit by kind in a fixed order. Absent objects are ignored, prizes and chests go to
// their pickup handlers, and animals leave only dust, with no debris or points. Whatever remains
// is shattered, may explode and scores.
void object_hit(WorldObject *obj, float x, float y, float z, float force) {
    if (!obj->present) return;
    if (obj->kind == PRIZE) {
        pickup_prize(obj);
        return;
    }
    if (obj->kind == TREASURE_CHEST) {
        pickup_coins(obj);
        return;
    }
    // Comes after the pickup branches, which return without recording the id here.
    gone_id_record(obj);
    if (obj->kind >= KIND_COW && obj->kind <= KIND_ELEPHANT) {
        animal_vanish(obj);
        return;
    }
    // Guards the property table lookup below.
    if (obj->kind >= MODEL_KIND_COUNT) return;

    const Model *m = kind_model(obj->kind, obj->variant);
    const KindProperties &kp = KIND_PROPERTIES[obj->kind];
    float R[9], P[3];
    // Debris starts from the animated pose, so a floating saucer breaks where it hovers and not at
    // its stored height.
    object_pose(obj, R, P);
    // Boulders have the crumble mode in the table but still burst like rocks.
    bool crumble = kp.break_mode == BREAK_CRUMBLE && obj->kind != KIND_ROCK && obj->kind != KIND_BOULDER;
    float radius = m ? m->radius : 0.0f, height = m ? m->height : 0.0f;

    // Global state for the shattering below, set back to 0 afterwards; a return added in between
    // would leave this object's id in it.
    g_color_seed = obj->id;
    if (m) {
        const float still[3] = {0.0f, 0.0f, 0.0f};
        const float impact[3] = {x, y, z};
        for (int i = 0; i < m->part_count; i++) {
            const ModelPart &part = m->parts[i];
            // Crumbling objects shatter only their main parts.
            if (crumble && (part.flags & PART_NOT_MAIN)) continue;
            part_shatter(&part, R, crumble ? SHATTER_CRUMBLE : SHATTER_BURST, P, obj->scale, still, impact, force);
        }
    }
    g_color_seed = 0;

    float above[3] = {P[0], P[1] + 1.0f, P[2]};
    if (crumble) {
        dust_particles_spawn(22, above[0], above[1], above[2], 0.6f * radius * obj->scale);
    } else {
        for (int k = 0; k < 6; k++) {
            float e[3];
            rng_unit_vector(e);
            float u = rng_float();
            float speed = 4.0f + 6.0f * u;
            // The extra 4 upward lifts the sparks, which otherwise fly in random directions.
            float vel[3] = {e[0] * speed, e[1] * speed + 4.0f, e[2] * speed};
            u = rng_float();
            particle_emit(PARTICLE_SPARK, above, vel, 0.4f + 0.5f * u, 0.2f);
        }
    }
    if (kp.blast_power > 0) {
        float b = (float)kp.blast_power;
        float u = rng_float();
        // The blast sits at 0.4 of the scaled height: a model 10 high at scale 2 explodes 8 above
        // its base.
        explosion_schedule(P[0], P[1] + 0.4f * height * obj->scale, P[2], b, 0.08f + 0.22f * u);
        explosion_particles_spawn(above[0], above[1], above[2], 0.7f * b);
    }
    g_score += kp.points;
    snprintf(g_toast_corner, sizeof g_toast_corner, "+%d", (int)kp.points);
    g_toast_corner_time = 1.2f;
}
