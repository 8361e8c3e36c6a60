// Giant animals (scale 3 or more) flee from a car that comes near, kicking
// up dust, and vanish after 1.8 s.
#include "world/giants_flee.h"

#include <cmath>

#include "game/game_state.h"
#include "models/model.h"
#include "models/rng.h"
#include "world/chunk_area.h"
#include "world/particles.h"
#include "world/pickups.h"
#include "world/terrain.h"

// Shared by every function here: a slot is taken while its object pointer is non-null, and the id
// stored with it tells whether that record still holds the same animal.
FleeSlot g_flee[FLEE_SLOTS];

namespace {

constexpr float PI_F = 3.14159265f;

// Not the game step's angle_wrap: no fmod for huge angles and −π stays −π,
// so a fleeing animal's turns keep their own results.
inline float wrap_pi(float a) {
    while (a > PI_F) a -= 2.0f * PI_F;
    while (a < -PI_F) a += 2.0f * PI_F;
    return a;
}

// Matches pointer and id together, so a slot left from an earlier object in the same record
// doesn't stop a new animal from starting.
bool fleeing(const WorldObject *o) {
    for (const FleeSlot &s : g_flee)
        if (s.object == o && s.id == o->id) return true;
    return false;
}

// The trigger distance grows with size: a scale 3 animal starts within about 52 of the car. With
// every slot taken nothing is stored, and the animal is tried again on a later step.
void flee_start_near_car() {
    chunk_area_visit(chunk_area_around(g_car_pos[0], g_car_pos[2], 2), [](WorldObject &o) {
        if (o.kind < KIND_COW || o.kind > KIND_ELEPHANT || o.scale < 3.0f) return;
        float dx = o.x - g_car_pos[0], dz = o.z - g_car_pos[2];
        float dist = sqrtf(dx * dx + dz * dz);
        if (dist + 0.01f > 4.0f * o.scale + 40.0f || fleeing(&o)) return;
        for (FleeSlot &s : g_flee) {
            if (s.object) continue;
            s.object = &o;
            s.id = o.id;
            s.time = 0.0f;
            // The direction is fixed at the start and doesn't follow later car moves. The added
            // 0.01 avoids a division by zero when the car stands exactly on the animal.
            s.dir[0] = dx / (dist + 0.01f);
            s.dir[1] = dz / (dist + 0.01f);
            break;
        }
    });
}

// Spread, height and puff size scale with the animal, while velocity and life don't.
void dust_trail(const WorldObject &o) {
    float s = o.scale;
    float u = rng_float();
    float px = o.x + s * (2.0f * u - 1.0f);
    u = rng_float();
    float pz = o.z + s * (2.0f * u - 1.0f);
    u = rng_float();
    float vx = 4.0f * u - 2.0f;
    u = rng_float();
    float vy = 1.0f + 2.0f * u;
    u = rng_float();
    float vz = 4.0f * u - 2.0f;
    u = rng_float();
    float life = 1.2f + u;
    u = rng_float();
    float size = s * (0.5f + 0.4f * u);
    float pos[3] = {px, o.y + 0.3f * s, pz}, vel[3] = {vx, vy, vz};
    particle_emit(PARTICLE_DUST, pos, vel, life, size);
}

void vanish_dust(const WorldObject &o) {
    float s = o.scale;
    for (int k = 0; k < 24; k++) {
        float u = rng_float();
        float px = o.x + s * (3.0f * u - 1.5f);
        u = rng_float();
        float py = o.y + 1.5f * s * u;
        u = rng_float();
        float pz = o.z + s * (3.0f * u - 1.5f);
        u = rng_float();
        float vx = 6.0f * u - 3.0f;
        u = rng_float();
        float vy = 1.0f + 3.0f * u;
        u = rng_float();
        float vz = 6.0f * u - 3.0f;
        u = rng_float();
        float life = 1.8f + 1.2f * u;
        u = rng_float();
        float size = s * (0.8f + 0.6f * u);
        float pos[3] = {px, py, pz}, vel[3] = {vx, vy, vz};
        particle_emit(PARTICLE_DUST, pos, vel, life, size);
    }
}

}  // namespace

void giants_flee_step(float dt) {
    flee_start_near_car();
    // Capped at 1 so a long frame can't turn past the target: dt 0.5 would give 1.5.
    float k = 3.0f * dt < 1.0f ? 3.0f * dt : 1.0f;
    for (FleeSlot &s : g_flee) {
        if (!s.object) continue;
        WorldObject &o = *s.object;
        // The record may have gone absent or been given to another object since the last step;
        // moving it then would shift the wrong thing.
        if (!o.present || o.id != s.id) {
            s.object = nullptr;
            continue;
        }
        s.time += dt;
        // Wrapping takes the short way round: from heading 3.0 to −3.0 the difference −6.0 becomes
        // about 0.28.
        o.heading += k * wrap_pi(atan2f(s.dir[0], s.dir[1]) - o.heading);
        // At scale 3 the speed grows from 6 to 33 over the 1.8 s.
        float speed = (10.0f * s.time + 4.0f) * o.scale * 0.5f;
        o.x += s.dir[0] * speed * dt;
        o.z += s.dir[1] * speed * dt;
        o.y = terrain_height(o.x, o.z);
        float u = rng_float();
        // Scaling the chance by dt keeps the puff rate about the same at different frame rates.
        if (u < 20.0f * dt) dust_trail(o);
        if (s.time > 1.8f) {
            vanish_dust(o);
            gone_id_record(&o);
            s.object = nullptr;
        }
    }
}
