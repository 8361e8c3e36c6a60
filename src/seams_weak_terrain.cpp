// TEMPORARY: weak placeholders for state another branch defines, so this
// branch links on its own. A real definition overrides each one.
#include <cstdint>

#include "persist/settings.h"
#include "world/world_sim_pending.h"

#define WEAK __attribute__((weak))

// Settings apply: Start Area before the first apply is Anywhere.
WEAK uint8_t g_start_anywhere = 1;

// World simulation: the clocks start at zero and no biome is tracked yet.
WEAK float g_game_time = 0.0f;
WEAK float g_signal_time = 0.0f;
WEAK int32_t g_current_biome = -1;
