// The particle ring of the world: writers take the slot at the cursor,
// overwriting the oldest particle, and advance it modulo the ring size.
#pragma once
#include <cstdint>

constexpr int PARTICLE_RING_SIZE = 900;

enum ParticleKind : uint8_t {
    PARTICLE_SMOKE = 1,
    PARTICLE_SPARK = 2,
    PARTICLE_DUST = 3,
    PARTICLE_SPLASH = 4,
    PARTICLE_SPARKLE = 5,
    PARTICLE_EXHAUST = 7,
    PARTICLE_BEAM = 9,
};

struct Particle {
    float pos[3];
    float vel[3];
    float age;
    float life;
    float size;
    float floor_y;    // the particle never falls below this height
    uint8_t kind;     // ParticleKind
    uint8_t active;
};

// PARTICLE_RING_SIZE particles, allocated zeroed once (particle_pool_alloc).
extern Particle *g_particles;
extern int32_t g_particle_next;
