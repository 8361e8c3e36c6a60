// What the game step calls and reads of its neighbours: the world's queries,
// simulation, effects and hit operations, the renderer's camera and scene,
// the saved position, and the game's own steps that other parts provide
// (flying, saucer, birds and rockets, the treasure chest, the day clock and
// weather, the map page).
#pragma once
#include <cstdint>

#include "models/vehicle.h"
#include "world/chunk.h"
#include "world/traffic_car.h"

// Road records: taken from the road headers where they exist.
#if __has_include("world/road_nearest.h")
#include "world/road_nearest.h"
#else
enum RoadType : int32_t {
    ROAD_NS = 0,
    ROAD_EW = 1,
    STREET_NS = 2,
    STREET_EW = 3,
};
struct RoadHit {
    float distance;
    int32_t type;    // RoadType
    int32_t index;
    float side;
};
constexpr int32_t ROAD_FLAG_STREETS = 1;
#endif

// --- World: terrain, roads and surfaces --------------------------------
float road_nearest(RoadHit *out, int32_t flags, float x, float z);
void road_point(int32_t type, int32_t index, float out[3], float *dx, float *dz, float t);
float road_ns_x(int32_t i, float z);
float road_ew_z(int32_t j, float x);
// Rise 0..8.5 of east-west road j at x; the crossing point is written only
// where a bridge exists.
float overpass_rise(int32_t j, float *out_x, float *out_z, float x);
// The raw terrain height (negative under water): the biome sample and the
// terrain field at one point.
float terrain_height(float x, float z);
// The cached ground height, never below 0.
float terrain_height_cached(float x, float z);
// The highest drivable surface at (x, z) reachable from height y; sets
// g_under_ramp when y is more than 1 below a ramp's surface.
float surface_height(float x, float z, float y);

// --- World: simulation, objects and effects ----------------------------
void world_update(float dt);
void chunks_ensure(int budget, float x, float z);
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

enum ParticleKind : int {
    PARTICLE_FIRE = 0,
    PARTICLE_SMOKE = 1,
    PARTICLE_SPARK = 2,
    PARTICLE_DUST = 3,
    PARTICLE_SPLASH = 4,
    PARTICLE_SPARKLE = 5,
    PARTICLE_TRAIL = 6,
    PARTICLE_EXHAUST = 7,
    PARTICLE_PUFF = 8,
    PARTICLE_BEAM = 9,
};

extern float g_game_time;
extern float g_shake;
extern float g_hit_flash;
extern int32_t g_current_biome;

// --- Renderer -----------------------------------------------------------
void camera_set(float x, float y, float z, float yaw, float pitch, float roll);
void scene_build(int mode);
extern float g_cam_pos[3];
extern float g_cam_rot[9];      // rows right, up, forward
extern uint32_t g_fog_rgb;
extern float g_night;
extern float g_light_rgb[3];

// --- Saved position and the garage car's look --------------------------
extern float g_saved_pos[3];
extern float g_saved_yaw;
extern int32_t g_saved_score;
extern GarageCarStyle g_car_look;
extern int32_t g_own_pattern;
extern int32_t g_own_pattern_colour;

// --- The game's steps that other parts provide --------------------------
enum SaucerState : int32_t {
    SAUCER_NONE = 0,
    SAUCER_APPROACH = 1,
    SAUCER_BEAM = 2,
    SAUCER_CARRY = 3,
    SAUCER_LEAVE = 4,
};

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
