// TEMPORARY: weak placeholders for what the chest, weather and map code
// reads of neighbours built on other branches. A real definition overrides
// each one.
#include "world/particles.h"

#define WEAK __attribute__((weak))

// World simulation: the particle ring (none allocated yet, so nothing is
// written).
WEAK Particle *g_particles = nullptr;
WEAK int32_t g_particle_next = 0;
