// TEMPORARY: weak placeholders for what the traffic calls of branches still
// being built (particles, debris, blasts, the
// store stock and page state, the world step's spawn clock). A real
// definition overrides each one.
#include "world/traffic_seams.h"

#define WEAK __attribute__((weak))

WEAK void particle_emit(int, const float *, const float *, float, float) {}
WEAK void explosion_particles_spawn(float, float, float, float) {}
WEAK void part_shatter(const ModelPart *, const float *, int, const float *, float, const float *, const float *,
                       float) {}
WEAK void explosion_schedule(float, float, float, float, float) {}
WEAK float g_hit_flash = 0.0f;
WEAK float g_tick_timer = 0.0f;

WEAK void store_stock_build() {}
WEAK CollectionItem g_store_stock[200] = {};
WEAK int32_t g_store_stock_count = 0;
WEAK int32_t g_store_page = 0;
WEAK int32_t g_store_cursor[4] = {};
WEAK const CollectionItem *g_preview_item = nullptr;
