// Emptying the run's effect pools.
#include "world/run_pools.h"

#include <cstring>

#include "world/debris.h"
#include "world/explosions.h"
#include "world/particles.h"
#include "world/rockets.h"

// Zeroing the rockets sets active to 0, which rockets_step skips and a launch can reuse.
void run_pools_clear() {
    debris_pool_clear();
    particles_clear();
    memset(g_rockets, 0, sizeof g_rockets);
    pending_blasts_clear();
}
