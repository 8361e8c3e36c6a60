// Colour tables shared by the vehicle builders and the renderer, and the
// per-channel colour helpers of the builders.
#pragma once
#include <cstdint>

extern const uint32_t PAINT_FAMILIES[28][5];
extern const uint32_t HUB_COLOURS[6];
extern const uint32_t PAINT_COLOURS[24];
extern const uint32_t STRIPE_COLOURS[6];

// Packs channels 0..255 into 0xRRGGBB.
inline uint32_t rgb(int r, int g, int b) { return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }
// A channel base plus a choice each: three draws, red, green, blue in order.
uint32_t colour_drawn(int r0, uint32_t rn, int g0, uint32_t gn, int b0, uint32_t bn);

// lerp(A, B, t): each channel trunc(A + (B − A)·t).
uint32_t colour_lerp(uint32_t a, uint32_t b, float t);
// shade(C, k): each channel min(trunc(k·C), 255).
uint32_t colour_shade(uint32_t c, float k);
