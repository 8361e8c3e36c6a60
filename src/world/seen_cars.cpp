// Seen cars and store entry. A car that drives from one store to another is
// listed once, under the store it was nearest to at the latest update, in
// the place of its first sighting; the list drops its oldest entry when full.
#include "world/seen_cars.h"

#include <SDL_log.h>

#include <cstdlib>
#include <cstring>

#include "game/game_state.h"
#include "persist/collection.h"
#include "world/traffic.h"
#include "world/store_sites.h"
#include "persist/store_stock.h"
#include "ui/page_state.h"

SeenCar g_seen_cars[SEEN_CARS_MAX];
int32_t g_seen_car_count = 0;
StoreSite g_nearby_sites[NEARBY_SITES_MAX];
StoreSite g_store_visit;

namespace {

SeenCar *seen_entry_for(uint32_t id) {
    for (int i = 0; i < g_seen_car_count; i++)
        if (g_seen_cars[i].car_id == id) return &g_seen_cars[i];
    if (g_seen_car_count >= SEEN_CARS_MAX) {
        memmove(&g_seen_cars[0], &g_seen_cars[1], sizeof(SeenCar) * (SEEN_CARS_MAX - 1));
        g_seen_car_count = SEEN_CARS_MAX - 1;
    }
    return &g_seen_cars[g_seen_car_count++];
}

}  // namespace

void seen_cars_update() {
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        const TrafficCar &car = g_traffic[s];
        // A knocked car is off its road and not the car the store would sell.
        if (!car.active || car.id == 0 || car.knocked) continue;
        int32_t n = store_sites_near(g_nearby_sites, NEARBY_SITES_MAX, car.pos[0], car.pos[2], SEEN_STORE_RADIUS);
        int best = -1;
        float best_d2 = 0.0f;
        for (int i = 0; i < n; i++) {
            float dx = g_nearby_sites[i].x - car.pos[0], dz = g_nearby_sites[i].z - car.pos[2];
            float d2 = dx * dx + dz * dz;
            if (best < 0 || d2 < best_d2) {
                best = i;
                best_d2 = d2;
            }
        }
        if (best < 0) continue;
        SeenCar *e = seen_entry_for(car.id);
        e->car_id = car.id;
        e->kind = car.kind;
        e->variant = car.variant;
        e->store_x = g_nearby_sites[best].x;
        e->store_z = g_nearby_sites[best].z;
    }
}

void store_open(const StoreSite *site) {
    g_store_visit = *site;
    store_stock_build();
    if (getenv("VK_INSTORE")) {
        int cars = 0;
        for (int i = 0; i < g_store_stock_count; i++) cars += g_store_stock[i].category == CATEGORY_CARS ? 1 : 0;
        SDL_Log("store open: %d cars of %d seen, %d things", cars, g_seen_car_count, g_store_stock_count);
    }
    g_store_page = 0;
    for (int i = 0; i < 4; i++) g_store_cursor[i] = 0;
    g_preview_item = nullptr;
    g_car_vel[0] = g_car_vel[1] = g_car_vel[2] = 0.0f;
    g_car_speed = 0.0f;
    g_cruise_on = 0;
    g_page = PAGE_STORE;
}
