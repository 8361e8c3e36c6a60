// The world a frame-pass test or benchmark draws: the game's start-up
// without its files, then the first drive from the start of road 0, so that
// frame_update fills the lists and the overlay as play does.
#pragma once
#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "render/chest_marker.h"
#include "render/mesh.h"
#include "render/platform_state.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"

// The model library, the chunk ring and the pools, in start-up order. The
// library is built from its start state each time, so a second set-up (a
// repeated run of the tests) draws the same world as the first.
inline void pass_world_alloc() {
    meshes_build();
    part_pool_alloc();
    model_variants_alloc();
    for (int k = 0; k < MODEL_KIND_COUNT; k++) g_model_variant_count[k] = 0;
    g_parts_used = 0;
    g_rng = RNG_LIBRARY_SEED;
    g_paint_family = 0;
    model_library_build();
    chest_model_copy();
    chest_marker_build();
    chunk_ring_alloc();
    terrain_caches_alloc();
    debris_pool_alloc();
    particle_pool_alloc();
    traffic_slots_alloc();
}

// The car on road 0 with the world streamed round it, then Drive from the
// garage with the gas held.
inline void pass_first_drive() {
    g_rng = 0x2545F491u;
    car_rebuild();
    g_car_pos[0] = road_ns_x(0, 0.0f);
    g_car_pos[1] = 0.0f;
    g_car_pos[2] = 0.0f;
    g_car_yaw[0] = 0.0f;
    car_place_on_road(g_car_pos[0], 0.0f, 0.0f);
    car_rot_from_angles(g_car_rot);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    chest_place();
    g_page = PAGE_GARAGE;
    g_test_env_cache[TEST_ENV_GAS] = 1 << 30;   // automatic gas
    drive_start();
}
