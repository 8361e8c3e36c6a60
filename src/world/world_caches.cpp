/*
 * Clears the terrain caches, then the crossing cache, in one call.
 */
#include "world/world_caches.h"

#include "world/crossing.h"
#include "world/terrain_cache.h"

void world_caches_clear() {
    terrain_caches_clear();
    crossing_cache_clear();
}
