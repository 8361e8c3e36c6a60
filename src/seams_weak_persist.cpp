// TEMPORARY: weak placeholders for what the settings, files and collection
// call and read of neighbours built on other branches: the world's store
// sites and seen cars. A real definition overrides each one.
#include "persist/persist_services.h"

#define WEAK __attribute__((weak))

// World: no store sites and no seen cars.
WEAK int32_t store_sites_near(StoreSite *, int32_t, float, float, float) { return 0; }
WEAK SeenCar g_seen_cars[SEEN_CARS_MAX] = {};
WEAK int32_t g_seen_car_count = 0;
WEAK void seen_cars_update() {}
