// Light effects and lines built straight as screen-space geometry: glow
// discs, point sprites, flare streaks, 3-D lines and light fans on the
// ground (added only where opaque geometry was drawn).
#pragma once
#include <cstdint>

// Additive disc: a solid core of radius R × core that fades to nothing at R.
// inv_z is 1 / eye depth.
void glow_disc_add(int r, int g, int b, float x, float y, float radius, float inv_z, float core);
// A camera-space point as a square of about size world units; flags bit 0
// draws it at half alpha into the alpha list, else opaque.
void point_sprite_add(uint16_t colour565, int flags, float x, float y, float z, float size);
// A horizontal streak of half length L and half height H.
void star_flare_add(int r, int g, int b, float x, float y, float half_length, float half_height, float inv_z);
// One world-space line.
void line_emit(uint16_t colour, const float p[3], const float q[3]);
// A closed fan of light around a world centre; intensities per point, or
// null for flat light.
void fan_emit(const float (*points)[3], int n, int lr, int lg, int lb, const float *intensities,
              const float centre[3], float centre_intensity);
// The pool of a car's headlights on the ground ahead of (x, z).
void headlight_pool_draw(int lr, int lg, int lb, float x, float z, float heading, float y, float length,
                         float half_width);
