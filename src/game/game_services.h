// What the game step calls and reads of its neighbours: the world's queries,
// simulation, effects and hit operations, the renderer's camera and scene,
// the saved position, and the game's own steps that other parts provide
// (flying, saucer, birds and rockets, the treasure chest, the day clock and
// weather, the map page). Where a neighbour's own header exists it is
// included; the rest is declared here.
#pragma once
#include <cstdint>

#include "game/game_state.h"
#include "models/vehicle.h"
#include "persist/startup_reads.h"
#include "render/scene.h"
#include "world/chunk.h"
#include "world/particles.h"
#include "world/chunks.h"
#include "world/game_time.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/terrain.h"
#include "world/terrain_cache.h"
#include "world/traffic_car.h"
#include "world/game_time.h"
#include "world/world_update.h"

// --- World: surfaces ----------------------------------------------------
// The highest drivable surface at (x, z) reachable from height y; sets
// g_under_ramp when y is more than 1 below a ramp's surface.
float surface_height(float x, float z, float y);

// --- World: simulation, objects and effects ----------------------------
void world_update(float dt);
void object_pose(const WorldObject *obj, float rot[9], float pos[3]);
void object_size_jitter(const WorldObject *obj, float *width_factor, float *height_factor);
void object_hit(WorldObject *obj, float x, float y, float z, float force);
void pickup_prize(WorldObject *obj);
void pickup_coins(WorldObject *obj);
void player_damage(float amount);
void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz);
void traffic_car_explode(TrafficCar *car, float px, float py, float pz);
void dust_particles_spawn(int n, float x, float y, float z, float half_size);
// Writes one particle at the ring cursor (age 0, active) and advances it.
void particle_emit(int kind, const float pos[3], const float vel[3], float life, float size);
// Zeroes the run's pools at the first drive: the 300 debris pieces, the 900
// particles, the 8 rockets and the 24 pending blasts.
void run_pools_clear();


extern float g_shake;
extern float g_hit_flash;

// --- The garage car's look ----------------------------------------------
extern GarageCarStyle g_car_look;
extern int32_t g_own_pattern;
extern int32_t g_own_pattern_colour;

// --- The game's steps that other parts provide --------------------------
void fly_step(float dt, float steer);
void saucer_step(float dt);
void birds_step(float dt);
void rocket_launch_step(float dt);
void chest_step();
void day_clock_step(float dt);
// The blend, snow cover and lightning decay every frame; the automatic
// changes and the lightning strike only while the world runs.
void weather_step(float dt, bool world_runs);
void map_page_draw();
extern uint32_t g_weather_rng;
