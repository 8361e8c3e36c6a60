// TEMPORARY: weak placeholders for state and functions another branch
// defines, so this branch links on its own. A real definition overrides
// each one.
#include <cstdint>

#include "persist/settings.h"
#include "render/frame_terrain_pending.h"
#include "world/world_sim_pending.h"

#define WEAK __attribute__((weak))

// Settings apply: Start Area before the first apply is Anywhere.
WEAK uint8_t g_start_anywhere = 1;

// World simulation: the traffic-light clock starts at zero and no biome is
// tracked yet.
WEAK float g_signal_time = 0.0f;
WEAK int32_t g_current_biome = -1;

// World-object stage, screen lines and light fans, traffic slots.
WEAK LampSpot g_spots[LAMP_SPOTS_MAX] = {};
WEAK void line_emit(uint16_t, const float *, const float *) {}
WEAK void fan_emit(const float (*)[3], int, int, int, int, const float *, const float *, float) {}
WEAK void headlight_pool_draw(int, int, int, float, float, float, float, float, float) {}
WEAK int traffic_lit_cars(float (*)[3], float *, int) { return 0; }
