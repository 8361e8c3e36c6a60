// TEMPORARY: weak placeholders for the store-page state the living world
// reads, which the game frame sets when the player leaves a store page. A
// real definition overrides each one.
#include "world/store_scan.h"

#define WEAK __attribute__((weak))

WEAK uint8_t g_store_left = 0;
WEAK float g_store_exit[2] = {};
