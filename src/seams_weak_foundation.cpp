// TEMPORARY: weak placeholders for the neighbours that start-up and the main
// loop call, whose real code lands on other branches. Each does the least its
// callers rely on and nothing more; a real definition overrides it.
#include "game/game_frame.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "persist/collection_file.h"
#include "persist/quit_save.h"
#include "persist/settings_apply.h"
#include "render/canvas.h"
#include "render/scene.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_sim.h"

#define WEAK __attribute__((weak))

// Settings, files and collection.
WEAK void settings_apply() {}
WEAK void collection_load() {}
// Quitting must at least end the loop.
WEAK void quit_with_save() { g_quit = 1; }

// Game frame, player car, treasure.
WEAK void frame_update(float) {}
WEAK void car_rebuild() {}
WEAK void car_place_on_road(float, float, float) {}
WEAK void car_restore_saved() {}
WEAK void car_rot_from_angles(float *) {}
WEAK void chest_place() {}

// World.
WEAK float road_ns_x(int, float) { return 0.0f; }
WEAK void chunk_ring_alloc() {}
WEAK void chunks_ensure(int, float, float) {}
WEAK void debris_pool_alloc() {}
WEAK void particle_pool_alloc() {}
WEAK void traffic_slots_alloc() {}
WEAK float g_game_time = 0.0f;

// Camera and scene.
