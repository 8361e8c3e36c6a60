// The one way an object enters a chunk, and its wrapper that keeps objects
// on dry ground inside their chunk.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "world/chunks.h"
#include "world/store_site.h"

// While set, the add skips the spacing test against the chunk's objects.
extern uint8_t g_no_spacing;

// The store sites near the chunk being generated; every add but a store's
// keeps its reach + 15 away from them. Empty outside a generation.
constexpr int CHUNK_SITES_MAX = 6;
extern StoreSite g_chunk_sites[CHUNK_SITES_MAX];
extern int32_t g_chunk_site_count;

// The new object, or null when refused (full chunk, no variants, too close
// to a store site or to another object). While g_keep_off_roads is set, an
// object that would reach a road is added absent. Reads and clears the one-shot
// forced variant; draws the variant from g_place_rng when none is forced.
WorldObject *chunk_object_add(Chunk *chunk, int kind, float x, float z, float heading, float scale,
                              float y_offset);
// Adds nothing outside the chunk, on ground below 0.6 or on a bridge deck
// (without drawing); otherwise adds with the given variant, −1 for a
// random one.
void object_place_on_land(Chunk *chunk, int kind, int32_t variant, float x, float z, float heading, float scale);

// Variant v of a kind, or null when the kind has no such variant.
const Model *kind_model(int kind, int v);
// The model radius of variant v, 0 when there is no such variant.
float kind_model_radius(int kind, int v);
