// The collection: what the player owns, and the record of a store's stock.
#pragma once
#include <cstdint>

enum ItemCategory : uint8_t {
    CATEGORY_CARS = 0,
    CATEGORY_ANIMALS = 1,
    CATEGORY_BUILDINGS = 2,
    CATEGORY_ASSORTED = 3,
};

struct CollectionItem {
    uint8_t category;
    uint8_t kind;       // ModelKind, or 200 + VehicleKind
    uint8_t variant;
    uint8_t zone;       // Biome of the store where it was stocked
    float x, z;         // that store's position
    char name[28];
    uint8_t paint;
    uint8_t wheels;
    uint8_t pattern;
    uint8_t pattern_colour;
    uint8_t lights;
    uint32_t seen_id;   // stock entries only; never saved
};

constexpr int COLLECTION_MAX = 400;

extern CollectionItem g_collection[COLLECTION_MAX];
extern int32_t g_collection_count;
