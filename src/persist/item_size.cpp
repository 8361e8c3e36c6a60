/*
 * Sums radius and height over a kind's models and divides one variant's sum by the mean; on false
 * the caller's ratio is left untouched.
 */
#include "persist/item_size.h"

#include "models/model.h"

bool kind_size_ratio(int kind, int variant, float *ratio) {
    if (kind < 0 || kind >= MODEL_KIND_COUNT) return false;
    const int n = g_model_variant_count[kind];
    const Model *models = g_model_variants[kind];
    if (n <= 0 || !models) return false;
    float sum = 0.0f;
    for (int i = 0; i < n; i++) sum += models[i].radius + models[i].height;
    const float mean = sum / (float)n;
    if (!(mean > 0.0f)) return false;
    // Variant 7 of 3 models picks model 1.
    const Model &m = models[variant % n];
    *ratio = (m.radius + m.height) / mean;
    return true;
}
