// The software sky: gradient, stars, sun or neon sun, lens flare, moon and
// clouds, painted into the overlay and copied to the sky image.
#pragma once
#include <cstdint>

struct CloudRecipe {
    uint8_t type;
    uint8_t count;
};
// By weather 0..5 (Clear, Clouds, Rain, Storm, Fog, Snow), three pairs.
extern const CloudRecipe CLOUD_RECIPES[6][3];

struct CloudShape {
    float s0, s1;   // size s0 + s1·u1, radians
    float e0, e1;   // elevation e0 + e1·u2
    float drift;    // azimuth drift, radians a second
};
extern const CloudShape CLOUD_SHAPES[6];

extern const float NEON_SUN_DIRECTION[3];
extern const float FLARE_OFFSETS[4];
extern const float FLARE_RADII[4];

// Lit top, shaded body, dark base, thin haze; rewritten by clouds_draw.
extern uint16_t g_cloud_rgb565[4];

// The unit value of the renderer's integer hash: low 16 bits / 65536.
float lowbias_unit(uint32_t n);

uint16_t rgb_to_565(uint32_t rgb);
// Fills an ellipse into the overlay: rows whose offset t is below 0.25 take
// the top colour, the rest the bottom colour.
void image_ellipse_fill(uint16_t top, uint16_t bottom, float cx, float cy, float half_w, float half_h);
// A disc in one colour.
void image_disc_fill(uint16_t colour, float cx, float cy, float r);
// Every pixel of a disc: each 5-6-5 field becomes min(field, cap) + add.
void image_disc_cap_add(float cx, float cy, float r, const int cap[3], const int add[3]);
// Every pixel of a disc gains (r, g, b) in 5-6-5 units, saturating.
void image_disc_add(float cx, float cy, float r, int add_r, int add_g, int add_b);

// How many clouds of pair j a weather draws at share amount.
int32_t cloud_recipe_count(int32_t weather, int32_t pair, float amount);
void clouds_draw(int32_t weather, float amount);
void cloud_draw(int32_t type, int32_t id);

// Projects a sky direction; false when it lies behind the view (depth below
// 0.05).
bool sky_project(const float d[3], float *x, float *y);
