// The store and collection preview and the prize gallery.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "persist/collection.h"

constexpr int PREVIEW_PARTS_MAX = 40;
// The vehicle built for the store preview (and for naming found vehicles).
extern ModelPart g_preview_parts[PREVIEW_PARTS_MAX];
// The item under the cursor on the store and collection pages, or null.
extern const CollectionItem *g_preview_item;
// The fixed object rotation of the gallery: yaw 0.6, pitch 0.25.
extern const float GALLERY_ROTATION[9];

// How many prize models the gallery shows from prize `first` when `total`
// prize variants exist: up to 16.
int prize_gallery_cell_count(int32_t first, int32_t total);

// Recolours the lamps of an emergency vehicle's light bar for time t.
void light_bar_flash(ModelPart *parts, int count, int on, float time);
