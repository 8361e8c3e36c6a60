// What the settings, files and collection call and read of their neighbours:
// the world's store sites and seen cars, the day clock's weather pick and
// presets, and the treasure chest's unlock order.
#pragma once

// store_sites_near.
#include "world/store_sites.h"
// SeenCar, g_seen_cars, seen_cars_update.
#include "world/seen_cars.h"
// The weather pick and presets, the change intervals, the weather timers and
// random state.
#include "game/weather.h"
// The unlock order of the treasure chests and the counters it goes with.
#include "game/unlocks.h"
