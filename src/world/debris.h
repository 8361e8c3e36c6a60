// Debris: every part of a smashed object, car or building becomes tumbling
// box pieces that bounce, split when they land hard, rest, and sink away.
#pragma once
#include <cstdint>

#include "models/model.h"

constexpr int DEBRIS_MAX = 300;

struct DebrisPiece {
    const Mesh *mesh;
    float rot[9];       // row-major, as ModelPart
    float size[3];      // full extents
    float pos[3];       // centre
    float vel[3];
    float angvel[3];    // rad/s about this axis
    uint32_t colour;
    uint32_t colour2;
    float age;
    float life;
    uint8_t generation; // splits so far (1 when it came from a gridded part)
    uint8_t resting;
    uint8_t glow;       // the source part's PART_GLOW bit
    uint8_t active;
    uint8_t burning;    // short life, shrinks, sinks faster
};

extern DebrisPiece *g_debris;     // DEBRIS_MAX, allocated once
extern int32_t g_debris_next;     // where the search for a free piece starts
extern uint8_t g_debris_burning;  // the next debris_spawn makes a burning piece

// Allocates the zeroed pool once (start-up); later calls keep it.
void debris_pool_alloc();
// Clears every piece (a drive start, a world restart).
void debris_pool_clear();

// Takes the next free piece from the cursor, or overwrites the one under it
// when all are in use. Never fails once the pool exists (null before).
DebrisPiece *debris_spawn(const Mesh *mesh, const float rot[9], const float size[3], uint32_t colour,
                          uint32_t colour2, uint8_t flags, uint8_t generation, const float pos[3],
                          const float vel[3]);

enum ShatterMode : int {
    SHATTER_BURST = 0,    // flies away from the impact point
    SHATTER_CRUMBLE = 1,  // slumps down as burning pieces
};

// Breaks one part of a model placed with rotation R at origin and uniform
// scale into pieces; large boxes are cut into a grid of up to 5 per axis.
void part_shatter(const ModelPart *part, const float R[9], int mode, const float origin[3], float scale,
                  const float base_vel[3], const float impact[3], float force);

void debris_step(float dt);
