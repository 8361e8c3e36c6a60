// Drawing a model's part list through the camera, with level of detail,
// pass mask, spinning parts and per-instance paint variants.
#pragma once
#include <cstdint>

#include "models/model.h"

extern const float DETAIL_FACTORS[4];

// R: the object's row-major rotation; (x, y, z): its world position;
// pass_mask: PartFlags of the parts to draw (0 = all); lighten bit 0: the hit
// flash; lod_count: leading parts drawn when far; distance: the level-of-
// detail distance (normally the object's eye depth).
void model_draw(const ModelPart *parts, int part_count, const float R[9], uint8_t pass_mask, int lighten,
                int lod_count, float x, float y, float z, float scale, float distance);

// The colour a paint slot byte picks for an object seed, from one of the 28
// paint families.
uint32_t palette_pick(uint32_t seed, uint8_t slot);
