/*
 * Draws points in a cube until one falls inside a hollow unit ball, and packs loose particle
 * arguments into the arrays particle_emit takes.
 */
#include "game/game_random.h"

#include <cmath>

#include "game/game_services.h"
#include "models/rng.h"

void random_direction(float out[3]) {
    for (;;) {
        float u = rng_float();
        const float x = 2.0f * u - 1.0f;
        u = rng_float();
        const float y = 2.0f * u - 1.0f;
        u = rng_float();
        const float z = 2.0f * u - 1.0f;
        const float q = x * x + y * y + z * z;
        // Keeping the cube's corners would favour the diagonals; the lower bound keeps len at 0.1
        // or more for the divisions.
        if (q > 1.0f || q < 0.01f) continue;
        const float len = sqrtf(q);
        out[0] = x / len;
        out[1] = y / len;
        out[2] = z / len;
        return;
    }
}

void game_particle(int kind, float x, float y, float z, float vx, float vy, float vz, float life, float size) {
    const float pos[3] = {x, y, z};
    const float vel[3] = {vx, vy, vz};
    particle_emit(kind, pos, vel, life, size);
}
