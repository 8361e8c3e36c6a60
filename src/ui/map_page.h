// The map page: the land around the car from above, north up, painted a
// few rows per frame, with the roads, the stores, the chest and the car.
#pragma once
#include <cstdint>

#include "world/store_site.h"

constexpr int MAP_STORES_MAX = 300;
constexpr float MAP_STORE_RADIUS_MAX = 9000.0f;
// Row pairs painted per frame: 20 rows, so a whole image takes 12 frames.
constexpr int MAP_ROW_PAIRS_PER_FRAME = 10;
constexpr uint16_t MAP_UNPAINTED = 0x10C3;
constexpr uint16_t MAP_ROAD = 0x39E8;
constexpr uint16_t MAP_STORE_OUTLINE = 0x0000;
constexpr uint16_t MAP_CHEST_STAR = 0xFEE7;
constexpr uint16_t MAP_CHEST_RING = 0xFFF9;
constexpr uint16_t MAP_CAR_ARROW = 0xFFFF;

// Terrain colour by the dominant terrain biome, 0xRRGGBB.
extern const uint32_t MAP_BIOME_COLOURS[6];
constexpr uint32_t MAP_DEEP_WATER = 0x1E548C;
constexpr uint32_t MAP_SHALLOW_WATER = 0x2E70A8;
constexpr uint32_t MAP_ROCK = 0x968C82;

extern float g_map_center[2];   // world x, z at the image centre
extern float g_map_scale;       // world units per canvas pixel
extern StoreSite g_map_stores[MAP_STORES_MAX];
extern int32_t g_map_store_count;

// Recentres on the car, restarts the image and gathers the stores shown.
void map_stores_refresh();
// The map page of one frame: paints up to 20 terrain rows, then draws the
// image, roads, stores, chest, car arrow and texts into the overlay.
void map_page_draw();
// Paints up to MAP_ROW_PAIRS_PER_FRAME row pairs into g_map_img.
void map_terrain_rows_paint();
// The map's colour of the ground at a world point, 0xRRGGBB.
uint32_t map_terrain_colour(float x, float z);
// World point to canvas pixel.
float map_px(float x);
float map_py(float z);
// An arrow marker in draw list 4: heading 0 points up, growing clockwise.
void map_arrow_add(float x, float y, uint16_t colour, float angle);
// 0xRRGGBB to RGB565.
uint16_t rgb565_of(uint32_t c);
