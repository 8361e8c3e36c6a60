// Ground colours of terrain cells by biome, zone, patches and crop fields.
#pragma once
#include <cstdint>

#include "world/biome.h"

extern const uint32_t SAVANNA_GROUND_COLOURS[4];
extern const uint32_t AUTUMN_GROUND_COLOURS[4];
extern const uint32_t CROP_COLOURS[16];

// Colour 0xRRGGBB of cell (cx, cz) of the given size, whose corner sample
// is `corner`.
uint32_t ground_colour(const BiomeSample *corner, int32_t cx, int32_t cz, float size);
