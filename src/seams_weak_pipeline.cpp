// TEMPORARY: weak placeholders for state and functions the pipeline reads
// whose real definitions land on other branches (world, game, settings, test
// modes). A real definition overrides each one.
#include "game/car.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "world/biome.h"
#include "world/game_time.h"

#include <cstring>

#define WEAK __attribute__((weak))

WEAK void biome_sample(BiomeSample *out, float, float) {
    if (out) memset(out, 0, sizeof *out);
}
WEAK float g_game_time = 0.0f;
WEAK ModelPart g_car_parts[CAR_PARTS_MAX];
WEAK int32_t g_car_part_count = 0;
WEAK CarStats g_car_stats;
WEAK uint8_t g_outlines = 1;
WEAK uint8_t g_level_camera = 0;
WEAK int32_t g_spot_count = 0;
