// Random directions and particle emission of the game step, drawn from g_rng.
#pragma once

// Three draws 2u - 1 in x, y, z order until the squared length lies in
// 0.01..1, then normalised.
void random_direction(float out[3]);
// One particle into the world's ring.
void game_particle(int kind, float x, float y, float z, float vx, float vy, float vz, float life, float size);
