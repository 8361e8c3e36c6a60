// Builders of one variant of each wild, pet and savanna animal and of the
// acacia tree; animal_models_build runs them in the library's order.
#pragma once
#include "models/model.h"

#include <cstdint>

// RGB of three channels computed in single precision, each truncated.
inline uint32_t rgb_truncated(float r, float g, float b) {
    return (uint32_t)(int)r << 16 | (uint32_t)(int)g << 8 | (uint32_t)(int)b;
}

// Four legs in the order (−x, −z), (+x, −z), (−x, +z), (+x, +z).
void animal_legs_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz, float hx, float y,
                     float hz);

void dog_model_build(int v);
void cat_model_build(int v);
void lizard_model_build(int v);
void ostrich_model_build(int v);
void camel_model_build(int v);
void llama_model_build(int v);
void bear_model_build(int v);
void zebra_model_build(int v);
void giraffe_model_build(int v);
void elephant_model_build(int v);
void acacia_model_build(int v);
