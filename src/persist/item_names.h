// The names an item is given when it is stocked: a pet name for an animal,
// a size word and a colour name for other things, a colour for a vehicle.
#pragma once
#include <cstdint>

#include "persist/collection.h"

constexpr int PREVIEW_PARTS = 40;   // the scratch part list a vehicle is built into for its name

extern const char *const PET_NAMES[48];

// "Tiny", "Little", "Big", "Giant", or null for an ordinary size.
const char *size_word(float ratio);
// Index of the paint nearest to the colour (sum of squared channel
// differences; the first on a tie).
int paint_nearest(uint32_t colour);
// Writes the item's name (at most 27 characters) from its kind and variant.
void collection_item_name(CollectionItem *item);
