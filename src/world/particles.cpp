// The particle ring and the emitters that fill it.
#include "world/particles.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "models/rng.h"

Particle *g_particles = nullptr;
int32_t g_particle_next = 0;

// Because calloc zeroes the ring, each slot starts with active at 0 and particles_step skips it.
// If the allocation fails the pointer stays null, and clearing, emitting and stepping then do
// nothing.
void particle_pool_alloc() {
    if (!g_particles) g_particles = (Particle *)calloc(PARTICLES_MAX, sizeof(Particle));
}

void particles_clear() {
    if (g_particles) memset(g_particles, 0, PARTICLES_MAX * sizeof(Particle));
    g_particle_next = 0;
}

void rng_unit_vector(float out[3]) {
    for (;;) {
        // Points are drawn in a cube and those outside the unit ball are thrown away, because
        // scaling every cube point to length 1 would favour the corners. The lower bound keeps the
        // division away from a length near zero. The number of draws varies, three for each try.
        float x = 2.0f * rng_float() - 1.0f;
        float y = 2.0f * rng_float() - 1.0f;
        float z = 2.0f * rng_float() - 1.0f;
        float q = x * x + y * y + z * z;
        if (q >= 0.01f && q <= 1.0f) {
            float len = sqrtf(q);
            out[0] = x / len;
            out[1] = y / len;
            out[2] = z / len;
            return;
        }
    }
}

void particle_emit(int kind, const float pos[3], const float vel[3], float life, float size) {
    // The ring exists from start-up on; a caller before that has nothing to
    // draw into.
    if (!g_particles) return;
    // The cursor is a plain global, so a value outside the ring restarts at slot 0 instead of
    // writing out of bounds.
    int32_t i = g_particle_next;
    if (i < 0 || i >= PARTICLES_MAX) i = 0;
    Particle &p = g_particles[i];
    p.pos[0] = pos[0];
    p.pos[1] = pos[1];
    p.pos[2] = pos[2];
    p.vel[0] = vel[0];
    p.vel[1] = vel[1];
    p.vel[2] = vel[2];
    p.age = 0.0f;
    p.life = life;
    p.size = size;
    p.kind = (uint8_t)kind;
    p.active = 1;
    // The cursor wraps from slot 899 to 0, so a full ring gives up its oldest written slot first,
    // even if that particle is still alive.
    g_particle_next = (i + 1) % PARTICLES_MAX;
}

void dust_particles_spawn(int n, float x, float y, float z, float r) {
    for (int k = 0; k < n; k++) {
        float u = rng_float();
        // This maps u in 0..1 to x - r..x + r, so the dust fills a square and not a disc. With x =
        // 10, r = 2 and u = 0.25, px is 9.
        float px = x - r + 2.0f * r * u;
        u = rng_float();
        float py = y + u;
        u = rng_float();
        float pz = z - r + 2.0f * r * u;
        u = rng_float();
        float vx = 4.0f * u - 2.0f;
        u = rng_float();
        float vy = 0.5f + 2.0f * u;
        u = rng_float();
        float vz = 4.0f * u - 2.0f;
        u = rng_float();
        float life = 0.8f + u;
        u = rng_float();
        float size = 1.0f + 1.4f * u;
        float pos[3] = {px, py, pz}, vel[3] = {vx, vy, vz};
        particle_emit(PARTICLE_DUST, pos, vel, life, size);
    }
}

void explosion_particles_spawn(float x, float y, float z, float power) {
    const float q[3] = {x, y, z};
    // The cast drops the fraction. A power of 1.8 gives 46 fires, 21 smokes and 25 sparks, 92 of
    // the 900 slots in one blast.
    int fires = (int)(26.0f * power);
    for (int k = 0; k < fires; k++) {
        float e1[3], e2[3];
        rng_unit_vector(e1);
        float u = rng_float();
        // The reach grows linearly with u, which packs the fire more densely near the centre than
        // at the rim.
        float reach = 1.5f * power * u;
        float pos[3] = {q[0] + e1[0] * reach, q[1] + e1[1] * reach, q[2] + e1[2] * reach};
        rng_unit_vector(e2);
        u = rng_float();
        float speed = (3.0f + 8.0f * u) * power;
        float vel[3] = {e2[0] * speed, e2[1] * speed + 3.0f, e2[2] * speed};
        u = rng_float();
        float life = 0.35f + 0.55f * u;
        u = rng_float();
        float size = (0.6f + 0.4f * power) * (0.5f + 0.8f * u);
        particle_emit(PARTICLE_FIRE, pos, vel, life, size);
    }
    int smokes = (int)(12.0f * power);
    for (int k = 0; k < smokes; k++) {
        float e[3];
        rng_unit_vector(e);
        float u = rng_float();
        float reach = 2.0f * power * u;
        float pos[3] = {q[0] + e[0] * reach, q[1] + e[1] * reach, q[2] + e[2] * reach};
        u = rng_float();
        float vx = 3.0f * u - 1.5f;
        u = rng_float();
        float vy = 2.0f + 3.0f * u;
        u = rng_float();
        float vz = 3.0f * u - 1.5f;
        float vel[3] = {vx, vy, vz};
        u = rng_float();
        float life = 1.6f + 1.6f * u;
        u = rng_float();
        float size = power * (1.5f + 1.5f * u);
        particle_emit(PARTICLE_SMOKE, pos, vel, life, size);
    }
    int sparks = (int)(14.0f * power);
    for (int k = 0; k < sparks; k++) {
        float e[3];
        rng_unit_vector(e);
        float u = rng_float();
        // Spark speed does not depend on power; a stronger blast throws more sparks, not faster
        // ones. All of them start at the exact centre.
        float speed = 8.0f + 14.0f * u;
        float vel[3] = {e[0] * speed, e[1] * speed + 6.0f, e[2] * speed};
        u = rng_float();
        float life = 0.6f + 0.8f * u;
        particle_emit(PARTICLE_SPARK, q, vel, life, 0.25f);
    }
}

namespace {

inline void damp(float v[3], float k) {
    v[0] *= k;
    v[1] *= k;
    v[2] *= k;
}

}  // namespace

void particles_step(float dt) {
    if (!g_particles) return;
    for (int i = 0; i < PARTICLES_MAX; i++) {
        Particle &p = g_particles[i];
        if (!p.active) continue;
        p.age += dt;
        // Age is tested before the motion, so a particle that expires in this step is not moved
        // again and its slot is skipped from then on.
        if (p.age >= p.life) {
            p.active = 0;
            continue;
        }
        switch (p.kind) {
        case PARTICLE_FIRE: {
            // The exponential makes the drag independent of the step length: two half steps
            // multiply to the same factor as one whole step. With the lift of 3 against a drag of
            // 3, the rising speed settles near 1.
            float k = expf(-3.0f * dt);
            p.vel[0] *= k;
            p.vel[2] *= k;
            p.vel[1] = p.vel[1] * k + 3.0f * dt;
            p.size *= 1.0f + 0.6f * dt;
            break;
        }
        case PARTICLE_SMOKE:
        case PARTICLE_TRAIL: {
            // Same scheme with weaker drag: lift 0.6 over drag 0.8 settles at a rise of about
            // 0.75.
            float k = expf(-0.8f * dt);
            p.vel[0] *= k;
            p.vel[2] *= k;
            p.vel[1] = p.vel[1] * k + 0.6f * dt;
            p.size *= 1.0f + 0.7f * dt;
            break;
        }
        case PARTICLE_SPARK:
        case PARTICLE_SPLASH:
        case PARTICLE_SPARKLE:
            // These kinds have no drag and keep their sideways speed. One that leaves upwards at 6
            // reaches its peak after 0.4 seconds.
            p.vel[1] -= 15.0f * dt;
            break;
        case PARTICLE_EXHAUST:
            damp(p.vel, expf(-1.2f * dt));
            p.size *= 1.0f + 0.9f * dt;
            break;
        case PARTICLE_PUFF:
            damp(p.vel, expf(-2.5f * dt));
            p.size *= 1.0f + 1.5f * dt;
            break;
        case PARTICLE_BEAM:
            damp(p.vel, expf(-0.5f * dt));
            p.size *= 1.0f + 0.8f * dt;
            break;
        default:   // dust and any unknown kind
            // The pull of 2 against a drag of 1.5 limits the fall to about 1.3 units per second.
            p.vel[1] -= 2.0f * dt;
            damp(p.vel, expf(-1.5f * dt));
            break;
        }
        // The position uses the velocity just updated above, so moving this before the switch
        // would change the paths.
        p.pos[0] += p.vel[0] * dt;
        p.pos[1] += p.vel[1] * dt;
        p.pos[2] += p.vel[2] * dt;
    }
}
