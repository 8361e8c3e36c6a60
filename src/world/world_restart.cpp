#include "world/world_restart.h"

#include "game/game_state.h"
#include "game/player_car.h"
#include "game/saucer_events.h"
#include "game/treasure_chest.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/road_lines.h"
#include "world/store_scan.h"
#include "world/traffic.h"
#include "world/world_caches.h"
#include "world/game_time.h"
#include "world/world_update.h"

void world_restart() {
    if (g_chunks)
        for (int i = 0; i < CHUNK_RING_SLOTS; i++) g_chunks[i].ready = 0;
    // The terrain rows and the crossing cache follow the seed and the world
    // rows; the store-site cache empties itself when those differ from the
    // ones it was filled under, and otherwise stays.
    world_caches_clear();
    // The nearest stores are looked up again at the next world step, so the
    // HUD never points at a store of the world before.
    g_store_scan_timer = 0.0f;
    debris_pool_clear();
    traffic_slots_clear();
    saucer_event_end();
    if (g_new_world) {
        g_car_pos[0] = road_ns_x(0, 0.0f);
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = 0.0f;
    }
    car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
    chest_place();
    g_new_world = 0;
    g_world_changed = 0;
    g_current_biome = -1;
}
