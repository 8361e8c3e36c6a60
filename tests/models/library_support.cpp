/*
 * Puts the model library into a known state for tests and measures what builders do from there.
 * The reset comes first in both build helpers, so a test does not depend on what ran before it.
 */
#include "models/library_support.h"

#include "models/library.h"
#include "models/library_steps.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"

#include <cstring>

void library_reset() {
    // Both allocations must come before the clearing below, which writes through their pointers.
    part_pool_alloc();
    model_variants_alloc();
    memset(g_part_pool, 0, sizeof(ModelPart) * PART_POOL_SIZE);
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        memset(g_model_variants[k], 0, sizeof(Model) * (size_t)model_variant_limit(k));
        g_model_variant_count[k] = 0;
    }
    g_parts_used = 0;
    g_part_count = 0;
    g_part_cap = 0;
    g_part_out = g_part_pool;
    g_model_panel_count = 0;
    memset(g_model_panels, 0, sizeof g_model_panels);
    g_rng = RNG_LIBRARY_SEED;
    g_paint_family = 0;
}

void library_rebuild() {
    library_reset();
    model_library_build();
}

void library_build_steps(int n) {
    library_reset();
    // Step n sits at index n − 1, and an n beyond the table just runs every step.
    for (int i = 0; i < n && i < LIBRARY_STEP_COUNT; i++) LIBRARY_STEPS[i]();
}

long draws_between(uint32_t from, uint32_t to, long limit) {
    uint32_t s = from;
    for (long n = 0; n <= limit; n++) {
        // Compared before stepping, so equal states give 0 and a state exactly `limit` steps away
        // is still found.
        if (s == to) return n;
        xorshift32(s);
    }
    return -1;
}

bool parts_equal(const ModelPart &a, const ModelPart &b) {
    return a.mesh == b.mesh && memcmp(a.rot, b.rot, sizeof a.rot) == 0 && memcmp(a.size, b.size, sizeof a.size) == 0 &&
           memcmp(a.pos, b.pos, sizeof a.pos) == 0 && a.colour == b.colour && a.colour2 == b.colour2 &&
           a.flags == b.flags && a.paint_slot == b.paint_slot;
}
