// The particle ring: fire, smoke, sparks, dust, sparkles, trails, exhaust,
// puffs and beam glows, points with a size and a kind that fly, grow or fall
// for a short life. Everyone writes through particle_emit; the world step
// ages and moves them; the scene draws them by kind.
#pragma once
#include <cstdint>

enum ParticleKind : uint8_t {
    PARTICLE_FIRE = 0,
    PARTICLE_SMOKE = 1,
    PARTICLE_SPARK = 2,
    PARTICLE_DUST = 3,
    PARTICLE_SPLASH = 4,
    PARTICLE_SPARKLE = 5,
    PARTICLE_TRAIL = 6,
    PARTICLE_EXHAUST = 7,
    PARTICLE_PUFF = 8,
    PARTICLE_BEAM = 9,
};

constexpr int PARTICLES_MAX = 900;

struct Particle {
    float pos[3];
    float vel[3];
    float age;
    float life;
    float size;
    uint8_t kind;
    uint8_t active;
};

extern Particle *g_particles;      // PARTICLES_MAX, allocated once
extern int32_t g_particle_next;    // the slot the next particle overwrites

// Allocates the zeroed ring once (start-up); later calls keep it.
void particle_pool_alloc();
// Clears every particle and the cursor (a drive start).
void particles_clear();

// A random direction from g_rng: draws (2u − 1) for x, y, z until the squared
// length lies in [0.01, 1], then normalises.
void rng_unit_vector(float out[3]);

// Writes one particle at the cursor, overwriting what is there.
void particle_emit(int kind, const float pos[3], const float vel[3], float life, float size);
// n dust puffs spread over ±r around (x, z), rising from y.
void dust_particles_spawn(int n, float x, float y, float z, float r);
// Fire, smoke and sparks of a blast of the given power at (x, y, z).
void explosion_particles_spawn(float x, float y, float z, float power);

void particles_step(float dt);
