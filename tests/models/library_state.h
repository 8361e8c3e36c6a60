// Test helpers for the model library: a clean library state, an independent
// replica of the random draws to replay a builder's sequence, and small
// lookups over registered models.
#pragma once
#include "models/model.h"
#include "models/rng.h"

#include <cstdint>
#include <cstring>

namespace libtest {

// Empties every kind and the pool and sets the random state.
inline void library_reset(uint32_t rng_state) {
    part_pool_alloc();
    model_variants_alloc();
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        memset(g_model_variants[k], 0, sizeof(Model) * (size_t)model_variant_limit(k));
        g_model_variant_count[k] = 0;
    }
    memset(g_part_pool, 0, sizeof(ModelPart) * PART_POOL_SIZE);
    g_parts_used = 0;
    g_part_count = 0;
    g_model_panel_count = 0;
    g_rng = rng_state;
}

inline const Model &model_of(int kind, int v) { return g_model_variants[kind][v]; }

inline int kind_parts(int kind) {
    int n = 0;
    for (int v = 0; v < g_model_variant_count[kind]; v++) n += g_model_variants[kind][v].part_count;
    return n;
}

// Steps from one state to another; -1 when not reached within the limit.
inline int64_t draws_between(uint32_t from, uint32_t to, int64_t limit = 1 << 22) {
    uint32_t s = from;
    for (int64_t n = 0; n <= limit; n++) {
        if (s == to) return n;
        xorshift32(s);
    }
    return -1;
}

// A replica of the draws on its own state, written from the draw rules.
struct Replay {
    uint32_t s;
    uint32_t next() { return xorshift32(s); }
    float unit() { return (float)(next() & 0xFFFFFFu) * (1.0f / 16777216.0f); }
    float span(float a, float span) {
        float u = unit();
        return a + u * span;
    }
    bool chance(float p) { return unit() < p; }
    uint32_t choice(uint32_t n) { return next() % n; }
    void skip(int n) {
        for (int i = 0; i < n; i++) next();
    }
};

// Counts the parts of a model whose colour matches.
inline int parts_coloured(const Model &m, uint32_t colour) {
    int n = 0;
    for (int i = 0; i < m.part_count; i++) n += m.parts[i].colour == colour;
    return n;
}

inline const ModelPart *first_coloured(const Model &m, uint32_t colour) {
    for (int i = 0; i < m.part_count; i++)
        if (m.parts[i].colour == colour) return &m.parts[i];
    return nullptr;
}

inline bool is_identity(const float r[9]) {
    static const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; i++)
        if (r[i] != ID[i]) return false;
    return true;
}

}  // namespace libtest
