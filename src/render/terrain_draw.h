// The ground drawn from the terrain caches: square rings of grid cells
// around the camera, two triangles a cell.
#pragma once
#include <cstdint>

constexpr uint32_t WATER_COLOUR = 0x2E70A8;
constexpr uint32_t SAND_COLOUR = 0xDECE9A;
constexpr uint32_t ROCK_COLOUR = 0x80766C;      // (128, 118, 108)
constexpr uint32_t SNOW_COLOUR = 0xECF0F6;
constexpr uint32_t SNOW_COVER_COLOUR = 0xECE8F4;  // (236, 232, 244)

// row 0 (8-unit cells) or 1 (24-unit cells); radius in cells of that row;
// hole in 24-unit cells (0 for none) left for the fine ring.
void terrain_ring_draw(int row, int radius, float hole);
// One ground triangle of three world points and the cell colour 0xRRGGBB.
void terrain_tri_draw(uint32_t colour, int row, const float p1[3], const float p2[3], const float p3[3]);
