// Colour tables of the scenery builders (plants, rocks, buildings, farm and
// roadside props). All colours are packed 0xRRGGBB.
#pragma once
#include <cstdint>

extern const uint32_t PINE_GREENS[5];
extern const uint32_t AUTUMN_LEAF_COLOURS[8];
extern const uint32_t GLASS_COLOURS[4];
extern const uint32_t TOWER_WALL_COLOURS[8];
extern const uint32_t TOWER_TRIM_COLOURS[8];
extern const uint32_t LANDMARK_WALL_COLOURS[6];
extern const uint32_t BLOCK_WALL_COLOURS[6];
extern const uint32_t BARN_WALL_COLOURS[7];
extern const uint32_t SILO_COLOURS[4];
extern const uint32_t WATER_TOWER_TANK_COLOURS[5];
extern const uint32_t ROAD_SIGN_COLOURS[4];
extern const uint32_t BEACH_SHACK_COLOURS[3];
extern const uint32_t PLANTER_FLOWER_COLOURS[3];
