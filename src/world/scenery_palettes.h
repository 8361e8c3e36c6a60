// The scenery lists: what the scattered scenery of each biome and zone is
// made of, how often, and how far from the roads.
#pragma once
#include <cstdint>

struct PaletteEntry {
    uint8_t kind;        // ModelKind
    uint8_t weight;      // 0 ends the list
    uint8_t min;         // least road distance; for a road-side row, its set distance
    uint8_t max;         // greatest road distance; not read for road-side rows
    uint8_t road_side;   // 1: beside the nearest road, facing along it
};

extern const PaletteEntry *const SCENERY_PALETTES[6];
extern const PaletteEntry CITY_CORE_PALETTE[];
extern const PaletteEntry CITY_EDGE_PALETTE[];
extern const PaletteEntry AUTUMN_WOODS_PALETTE[];
extern const PaletteEntry SAVANNA_PALETTE[];
extern const uint8_t SCATTER_ATTEMPTS[6];

// Sum of a list's weights.
uint32_t palette_total_weight(const PaletteEntry *list);
