// Every 0.5 s: the four nearest stores; the store-name toast on approach;
// the store entry at the door.
#include "world/store_scan.h"

#include <cmath>
#include <cstdio>

#include "game/game_services.h"
#include "game/game_state.h"
#include "world/biome.h"
#include "world/seen_cars.h"
#include "world/store_sites.h"

float g_store_scan_timer = 0.0f;
StoreSite g_store_list[STORE_LIST_MAX];
StoreSite g_near_stores[NEAR_STORES_MAX];
int32_t g_near_store_count = 0;
uint8_t g_store_left = 0;
float g_store_exit[2];
uint32_t g_store_announced = 0;

namespace {

inline float dist2_to_car(const StoreSite &s) {
    float dx = s.x - g_car_pos[0], dz = s.z - g_car_pos[2];
    return dx * dx + dz * dz;
}

void near_stores_refresh() {
    int n = store_sites_near(g_store_list, STORE_LIST_MAX, g_car_pos[0], g_car_pos[2], 4200.0f);
    if (n > STORE_LIST_MAX) n = STORE_LIST_MAX;
    g_near_store_count = 0;
    int pick = n < NEAR_STORES_MAX ? n : NEAR_STORES_MAX;
    for (int k = 0; k < pick; k++) {
        int best = 0;
        float best_d = dist2_to_car(g_store_list[0]);
        for (int i = 1; i < n; i++) {
            float d = dist2_to_car(g_store_list[i]);
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        g_near_stores[g_near_store_count++] = g_store_list[best];
        g_store_list[best] = g_store_list[n - 1];
        n--;
    }
}

}  // namespace

void store_scan_step(float dt) {
    g_store_scan_timer -= dt;
    if (g_store_scan_timer <= 0.0f) {
        g_store_scan_timer = 0.5f;
        near_stores_refresh();
    }
    if (g_near_store_count == 0) return;

    const StoreSite &s = g_near_stores[0];
    float d2 = dist2_to_car(s);
    if (d2 < 676.0f && g_store_announced != s.id) {
        snprintf(g_toast_corner, sizeof g_toast_corner, "%s Store", BIOME_NAMES[s.zone < BIOME_COUNT ? s.zone : 0]);
        g_toast_corner_time = 2.5f;
        g_store_announced = s.id;
    } else if (d2 > 3600.0f && g_store_announced == s.id) {
        g_store_announced = 0;
    }

    if (g_flying || (g_car_wrecked & 1)) return;
    float door_x = s.x + 10.0f * sinf(s.facing), door_z = s.z + 10.0f * cosf(s.facing);
    if (g_store_left) {
        float ex = g_car_pos[0] - g_store_exit[0], ez = g_car_pos[2] - g_store_exit[1];
        if (ex * ex + ez * ez > 40.0f * 40.0f) g_store_left = 0;
        return;
    }
    // A car in the air, or held by the saucer's beam or carry, has no forward
    // speed of its own to slow down: it can only enter standing on the ground.
    const bool held = saucer_holds_car();
    if (g_car_airborne || held) return;
    float dx = g_car_pos[0] - door_x, dz = g_car_pos[2] - door_z;
    if (dx * dx + dz * dz < 9.0f * 9.0f && fabsf(g_car_speed) < 3.0f) store_open(&s);
}
