// Parking garage decks: the floors of each garage variant, which the surface
// queries read to know where the decks are.
#pragma once
#include <cstdint>

constexpr int GARAGE_VARIANTS = 6;
// A deck every 3.4 units up; the garage is 32 long in x and 20 deep in z.
constexpr float GARAGE_DECK_STEP = 3.4f;

extern const uint8_t GARAGE_FLOOR_COUNTS[GARAGE_VARIANTS];
// Filled by the library as it builds each garage variant.
extern uint8_t g_garage_floors[GARAGE_VARIANTS];
