/*
 * Holds weighted scenery rows in lists, and sums the weights of one list. A row gives a kind its
 * share of the list and its distance from the road. Six lists are private and leave only through
 * SCENERY_PALETTES, whose index matches that of SCATTER_ATTEMPTS; the other four are exported by
 * name. No length is kept, so the closing row of weight 0 is what stops a walk over a list, and a
 * 0 weight higher up would hide the rows below it.
 */
#include "world/scenery_palettes.h"

#include "models/model.h"

// Rows: kind, weight, least and greatest road distance (or the road-side
// distance), road side.
static const PaletteEntry CITY_PALETTE[] = {
    {KIND_BUILDING, 46, 13, 90, 0},
    {KIND_PARKING_GARAGE, 2, 16, 80, 0},
    {KIND_HOUSE, 6, 14, 60, 0},
    {KIND_STREET_LAMP, 12, 7, 0, 1},
    {KIND_FIRE_HYDRANT, 5, 7, 0, 1},
    {KIND_BUS_STOP, 3, 8, 0, 1},
    {KIND_BILLBOARD, 4, 14, 30, 0},
    {KIND_BILLBOARD, 2, 15, 0, 1},
    {PARKED_CAR, 14, 6, 0, 1},
    {KIND_MAILBOX, 3, 7, 0, 1},
    {KIND_TREE, 5, 9, 40, 0},
    {KIND_GAS_PUMP, 3, 12, 30, 0},
    {KIND_BARREL, 3, 8, 20, 0},
    {KIND_FUEL_TANK, 1, 15, 40, 0},
    {0, 0, 0, 0, 0},
};

// The weights sum to 112, so buildings hold 50 of 112, about 45 in 100, against 46 of 109 in
// CITY_PALETTE. Trees have two rows, one beside the road at 8 and one spread from 10 to 40, so a
// kind does not identify a row.
const PaletteEntry CITY_CORE_PALETTE[] = {
    {KIND_BUILDING, 50, 13, 90, 0},
    {KIND_PARKING_GARAGE, 2, 16, 80, 0},
    {KIND_STREET_LAMP, 14, 7, 0, 1},
    {KIND_TREE, 10, 8, 0, 1},
    {KIND_PLANTER, 8, 9, 0, 1},
    {KIND_FIRE_HYDRANT, 4, 7, 0, 1},
    {KIND_BUS_STOP, 3, 8, 0, 1},
    {KIND_FOUNTAIN, 3, 16, 40, 0},
    {PARKED_CAR, 10, 6, 0, 1},
    {KIND_TREE, 6, 10, 40, 0},
    {KIND_BILLBOARD, 2, 15, 0, 1},
    {0, 0, 0, 0, 0},
};

const PaletteEntry CITY_EDGE_PALETTE[] = {
    {KIND_BUILDING, 40, 13, 70, 0},
    {KIND_HOUSE, 6, 14, 50, 0},
    {KIND_POWER_POLE, 8, 8, 0, 1},
    {KIND_STREET_LAMP, 4, 7, 0, 1},
    {KIND_DUMPSTER, 7, 9, 30, 0},
    {KIND_BARREL, 6, 8, 30, 0},
    {KIND_FENCE, 5, 9, 0, 1},
    {PARKED_CAR, 10, 6, 0, 1},
    {KIND_BILLBOARD, 5, 14, 30, 0},
    {KIND_FIRE_HYDRANT, 3, 7, 0, 1},
    {KIND_MAILBOX, 2, 7, 0, 1},
    {KIND_GAS_PUMP, 2, 12, 30, 0},
    {0, 0, 0, 0, 0},
};

// 255 is the most a uint8_t distance can hold, so it is the widest spread a row can ask for.
static const PaletteEntry MOUNTAIN_PALETTE[] = {
    {KIND_PINE_TREE, 50, 9, 255, 0},
    {KIND_BIRCH_TREE, 5, 9, 255, 0},
    {KIND_YUCCA, 3, 8, 255, 0},
    {KIND_ROCK, 12, 8, 255, 0},
    {KIND_BOULDER, 6, 12, 255, 0},
    {KIND_CABIN, 3, 16, 120, 0},
    {KIND_ROAD_SIGN, 4, 7, 0, 1},
    {KIND_POWER_POLE, 4, 9, 0, 1},
    {KIND_RANGER_TOWER, 1, 30, 255, 0},
    {KIND_LOG_PILE, 3, 10, 80, 0},
    {0, 0, 0, 0, 0},
};

static const PaletteEntry BEACH_PALETTE[] = {
    {KIND_PALM_TREE, 30, 8, 120, 0},
    {KIND_BEACH_UMBRELLA, 18, 10, 200, 0},
    {KIND_LIFEGUARD_TOWER, 4, 20, 200, 0},
    {KIND_BEACH_SHACK, 5, 12, 60, 0},
    {KIND_BOAT, 4, 6, 0, 1},
    {PARKED_CAR, 6, 6, 0, 1},
    {KIND_ROAD_SIGN, 3, 7, 0, 1},
    {KIND_FENCE, 3, 9, 0, 1},
    {KIND_BARREL, 2, 10, 60, 0},
    {0, 0, 0, 0, 0},
};

static const PaletteEntry FARM_PALETTE[] = {
    {KIND_BARN, 4, 20, 160, 0},
    {KIND_SILO, 3, 24, 160, 0},
    {KIND_HAY_BALE, 18, 10, 255, 0},
    {KIND_FENCE, 14, 9, 0, 1},
    {KIND_TREE, 16, 10, 255, 0},
    {KIND_HOUSE, 4, 16, 90, 0},
    {KIND_WATER_TOWER, 1, 30, 200, 0},
    {KIND_WINDMILL, 3, 20, 200, 0},
    {KIND_POWER_POLE, 8, 9, 0, 1},
    {KIND_MAILBOX, 3, 7, 0, 1},
    {KIND_ROAD_SIGN, 3, 7, 0, 1},
    {KIND_FUEL_TANK, 1, 20, 100, 0},
    {PARKED_CAR, 3, 12, 60, 0},
    {KIND_BILLBOARD, 3, 16, 0, 1},
    {KIND_BEACH_SHACK, 2, 16, 120, 0},
    {KIND_BARREL, 3, 10, 80, 0},
    {KIND_ROCK, 4, 10, 255, 0},
    {KIND_BOULDER, 2, 20, 255, 0},
    {KIND_LOG_PILE, 2, 14, 120, 0},
    {KIND_OIL_DERRICK, 1, 40, 255, 0},
    {KIND_CABIN, 1, 20, 140, 0},
    {KIND_BUS_STOP, 1, 8, 0, 1},
    {0, 0, 0, 0, 0},
};

// Mesas keep 70 from the road, the largest least distance in these lists. Parked cars here, as in
// FARM_PALETTE, are spread from 12 to 60, while the city and beach rows line them up beside the
// road at 6.
static const PaletteEntry DESERT_PALETTE[] = {
    {KIND_CACTUS, 30, 8, 255, 0},
    {KIND_YUCCA, 12, 7, 255, 0},
    {KIND_JOSHUA_TREE, 9, 10, 255, 0},
    {KIND_ROCK, 10, 8, 255, 0},
    {KIND_MESA, 2, 70, 255, 0},
    {KIND_OIL_DERRICK, 3, 25, 255, 0},
    {KIND_TUMBLEWEED, 8, 6, 60, 0},
    {KIND_POWER_POLE, 6, 9, 0, 1},
    {KIND_ROAD_SIGN, 4, 7, 0, 1},
    {KIND_GAS_PUMP, 2, 12, 20, 0},
    {KIND_FUEL_TANK, 2, 16, 40, 0},
    {KIND_BOULDER, 3, 15, 255, 0},
    {KIND_BEACH_SHACK, 2, 14, 80, 0},
    {KIND_BARREL, 3, 10, 80, 0},
    {PARKED_CAR, 2, 12, 60, 0},
    {KIND_BILLBOARD, 2, 16, 0, 1},
    {KIND_WATER_TOWER, 1, 30, 200, 0},
    {KIND_WINDMILL, 1, 25, 200, 0},
    {0, 0, 0, 0, 0},
};

// Weights compare only within one list: these sum to 50, so 22 gives acacias 44 in 100 of the
// weight, while the 30 of palms in BEACH_PALETTE is 40 in 100 of 75.
const PaletteEntry SAVANNA_PALETTE[] = {
    {KIND_ACACIA_TREE, 22, 9, 255, 0},
    {KIND_ROCK, 8, 9, 255, 0},
    {KIND_BOULDER, 5, 14, 255, 0},
    {KIND_YUCCA, 3, 8, 255, 0},
    {KIND_BEACH_SHACK, 1, 14, 80, 0},
    {KIND_POWER_POLE, 5, 9, 0, 1},
    {KIND_ROAD_SIGN, 3, 7, 0, 1},
    {KIND_WATER_TOWER, 1, 30, 200, 0},
    {KIND_WINDMILL, 1, 25, 200, 0},
    {KIND_FUEL_TANK, 1, 16, 40, 0},
    {0, 0, 0, 0, 0},
};

static const PaletteEntry PINE_FOREST_PALETTE[] = {
    {KIND_PINE_TREE, 40, 8, 255, 0},
    {KIND_TREE, 36, 8, 255, 0},
    {KIND_LOG_PILE, 5, 10, 100, 0},
    {KIND_CABIN, 3, 16, 100, 0},
    {KIND_RANGER_TOWER, 1, 30, 255, 0},
    {KIND_ROCK, 6, 9, 255, 0},
    {KIND_ROAD_SIGN, 3, 7, 0, 1},
    {0, 0, 0, 0, 0},
};

const PaletteEntry AUTUMN_WOODS_PALETTE[] = {
    {KIND_AUTUMN_TREE, 36, 8, 255, 0},
    {KIND_BIRCH_TREE, 24, 8, 255, 0},
    {KIND_TREE, 12, 8, 255, 0},
    {KIND_PINE_TREE, 6, 9, 255, 0},
    {KIND_LOG_PILE, 5, 10, 100, 0},
    {KIND_CABIN, 3, 16, 100, 0},
    {KIND_ROCK, 6, 9, 255, 0},
    {KIND_ROAD_SIGN, 3, 7, 0, 1},
    {KIND_HAY_BALE, 2, 12, 80, 0},
    {0, 0, 0, 0, 0},
};

// The order is the biome number, so a list moved here needs its SCATTER_ATTEMPTS entry moved with
// it. The city core, city edge, savanna and autumn woods lists are absent, so no index reaches
// them.
const PaletteEntry *const SCENERY_PALETTES[6] = {
    CITY_PALETTE, MOUNTAIN_PALETTE, BEACH_PALETTE, FARM_PALETTE, DESERT_PALETTE, PINE_FOREST_PALETTE,
};

// By terrain biome: City, Mountain, Beach, Farm, Desert, Pine Forest.
const uint8_t SCATTER_ATTEMPTS[6] = {22, 13, 12, 15, 12, 20};

// The list must end with a weight of 0, or the loop runs past the array. A list that starts with
// its end row sums to 0, which a caller must not divide by.
uint32_t palette_total_weight(const PaletteEntry *list) {
    uint32_t w = 0;
    for (; list->weight != 0; list++) w += list->weight;
    return w;
}
