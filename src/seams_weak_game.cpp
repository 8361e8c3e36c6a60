// TEMPORARY: weak placeholders for what the game step calls and reads of
// neighbours built on other branches (the world, the renderer, the saved
// position) and of the game's own later steps (flying, saucer, birds and
// rockets, the treasure chest, the day clock and weather, the map page).
// Each does nothing or gives a neutral value; a real definition overrides it.
#include <cmath>

#include "game/game_services.h"

#define WEAK __attribute__((weak))

// World: a flat dry plain at height 0 with no road near.
WEAK float road_nearest(RoadHit *out, int32_t, float, float) {
    if (out) *out = RoadHit{1e9f, 0, 0, 1.0f};
    return 1e9f;
}
WEAK void road_point(int32_t, int32_t, float out[3], float *dx, float *dz, float) {
    out[0] = out[1] = out[2] = 0.0f;
    *dx = 0.0f;
    *dz = 1.0f;
}
WEAK float road_ns_x(int32_t, float) { return 0.0f; }
WEAK float road_ew_z(int32_t, float) { return 0.0f; }
WEAK float overpass_rise(int32_t, float *, float *, float) { return 0.0f; }
WEAK float terrain_height(float, float) { return 0.0f; }
WEAK float terrain_height_cached(float, float) { return 0.0f; }
WEAK float surface_height(float, float, float) { return 0.0f; }

WEAK void world_update(float) {}
WEAK void chunks_ensure(int, float, float) {}
// The object as it stands, without its animation.
WEAK void object_pose(const WorldObject *obj, float rot[9], float pos[3]) {
    const float c = cosf(obj->heading), s = sinf(obj->heading);
    const float r[9] = {c, 0.0f, s, 0.0f, 1.0f, 0.0f, -s, 0.0f, c};
    for (int i = 0; i < 9; i++) rot[i] = r[i];
    pos[0] = obj->x;
    pos[1] = obj->y;
    pos[2] = obj->z;
}
WEAK void object_size_jitter(const WorldObject *, float *width_factor, float *height_factor) {
    *width_factor = 1.0f;
    *height_factor = 1.0f;
}
WEAK void object_hit(WorldObject *, float, float, float, float) {}
WEAK void pickup_prize(WorldObject *) {}
WEAK void pickup_coins(WorldObject *) {}
WEAK void player_damage(float) {}
WEAK void traffic_car_hit(TrafficCar *, float, float, float) {}
WEAK void traffic_car_explode(TrafficCar *, float, float, float) {}
WEAK void dust_particles_spawn(int, float, float, float, float) {}
WEAK void particle_emit(int, const float *, const float *, float, float) {}
WEAK void run_pools_clear() {}

WEAK float g_game_time = 0.0f;
WEAK float g_shake = 0.0f;
WEAK float g_hit_flash = 0.0f;
WEAK int32_t g_current_biome = -1;
WEAK Chunk *g_chunks = nullptr;
WEAK TrafficCar *g_traffic = nullptr;

// The per-kind table as the world defines it: hit radius, value, hit points,
// break mode, blast power, points, view distance.
extern WEAK const KindProperties KIND_PROPERTIES[MODEL_KIND_COUNT] = {
    {0.5f, 9.0f, 40, 1, 0, 60, 240},      {0.5f, 8.0f, 40, 1, 0, 60, 240},     {0.4f, 8.0f, 30, 1, 0, 60, 240},
    {0.5f, 4.0f, 10, 0, 0, 40, 170},      {0.0f, 1.6f, 50, 1, 0, 50, 150},     {0.0f, 5.0f, 180, 2, 0, 250, 380},
    {0.0f, 30.0f, 700, 2, 0, 2500, 700},  {0.0f, 20.0f, 500, 2, 0, 1500, 560}, {0.0f, 6.0f, 220, 2, 0, 600, 420},
    {0.0f, 8.0f, 260, 2, 0, 800, 460},    {0.0f, 14.0f, 220, 2, 1, 700, 460},  {0.0f, 1.4f, 6, 0, 0, 30, 150},
    {0.0f, 1.2f, 4, 0, 0, 20, 120},       {0.3f, 3.0f, 4, 0, 0, 30, 130},      {0.3f, 9.0f, 25, 1, 0, 80, 200},
    {0.25f, 7.0f, 12, 1, 0, 60, 160},     {0.0f, 9.0f, 60, 1, 0, 300, 380},    {0.0f, 2.0f, 8, 0, 2, 500, 170},
    {0.0f, 3.5f, 30, 1, 3, 900, 320},     {0.0f, 16.0f, 180, 2, 1, 900, 480},  {0.3f, 2.4f, 3, 0, 0, 25, 120},
    {0.0f, 4.0f, 30, 1, 0, 200, 260},     {0.0f, 3.5f, 70, 1, 0, 300, 320},    {0.0f, 5.0f, 140, 2, 0, 500, 380},
    {0.0f, 1.2f, 30, 1, 0, 80, 150},      {0.0f, 14.0f, 120, 2, 2, 1200, 480}, {0.25f, 1.2f, 2, 0, 0, 15, 90},
    {0.25f, 0.8f, 2, 0, 0, 20, 90},       {0.3f, 0.7f, 1, 0, 0, 10, 100},      {0.4f, 1.0f, 4, 0, 1, 150, 120},
    {0.0f, 12.0f, 120, 2, 0, 700, 440},   {0.0f, 2.5f, 60, 1, 3, 3000, 650},   {0.0f, 1.5f, 40, 1, 1, 250, 200},
    {0.0f, 2.0f, 50, 1, 1, 400, 280},     {0.0f, 2.6f, 18, 1, 0, 120, 150},    {0.0f, 12.0f, 60, 1, 0, 500, 420},
    {0.4f, 0.8f, 1, 0, 0, 10, 100},       {0.9f, 1.0f, 1, 0, 0, 0, 200},       {0.0f, 2.0f, 60, 3, 0, 300, 420},
    {0.0f, 10.0f, 30000, 4, 0, 0, 900},   {0.35f, 9.0f, 30, 1, 0, 60, 240},    {0.5f, 8.0f, 40, 1, 0, 60, 240},
    {0.4f, 2.0f, 10, 0, 0, 30, 170},      {0.5f, 6.0f, 30, 1, 0, 50, 220},     {0.0f, 14.0f, 30000, 3, 0, 0, 620},
    {0.9f, 1.8f, 1, 0, 0, 0, 170},        {0.6f, 1.1f, 1, 0, 0, 0, 150},       {0.8f, 2.4f, 1, 0, 0, 0, 170},
    {0.5f, 1.2f, 1, 0, 0, 0, 140},        {0.6f, 0.9f, 1, 0, 0, 0, 140},       {0.6f, 2.0f, 1, 0, 0, 0, 170},
    {0.3f, 0.5f, 1, 0, 0, 0, 90},         {0.4f, 0.8f, 1, 0, 0, 0, 120},       {0.4f, 0.7f, 1, 0, 0, 0, 120},
    {0.5f, 0.5f, 1, 0, 0, 0, 120},        {0.5f, 2.4f, 1, 0, 0, 0, 180},       {0.8f, 2.3f, 1, 0, 0, 0, 200},
    {0.5f, 1.9f, 1, 0, 0, 0, 170},        {0.7f, 1.4f, 1, 0, 0, 0, 170},       {0.7f, 2.0f, 1, 0, 0, 0, 180},
    {0.8f, 5.2f, 1, 0, 0, 0, 260},        {1.4f, 3.2f, 1, 0, 0, 0, 260},       {0.0f, 1.3f, 4, 0, 0, 20, 130},
    {1.0f, 2.0f, 1, 0, 0, 0, 260},        {0.0f, 0.3f, 1, 0, 0, 0, 0},         {0.5f, 7.0f, 40, 1, 0, 60, 260},
    {0.0f, 9.0f, 30000, 2, 0, 0, 900},    {0.25f, 6.0f, 12, 1, 0, 60, 300},    {2.6f, 3.0f, 40, 1, 0, 200, 260},
    {0.8f, 1.1f, 3, 0, 0, 20, 130},       {1.1f, 1.6f, 8, 0, 0, 60, 170},
};

// Renderer.
WEAK void camera_set(float, float, float, float, float, float) {}
WEAK void scene_build(int) {}
WEAK float g_cam_pos[3] = {};
WEAK float g_cam_rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
WEAK uint32_t g_fog_rgb = 0;
WEAK float g_night = 0.0f;
WEAK float g_light_rgb[3] = {1.0f, 1.0f, 1.0f};

// Saved position.
WEAK float g_saved_pos[3] = {};
WEAK float g_saved_yaw = 0.0f;
WEAK int32_t g_saved_score = 0;

// The game's later steps.
WEAK void fly_step(float, float) {}
WEAK void saucer_step(float) {}
WEAK void birds_step(float) {}
WEAK void rocket_launch_step(float) {}
WEAK void chest_step() {}
WEAK void day_clock_step(float) {}
WEAK void weather_step(float, bool) {}
WEAK void map_page_draw() {}
WEAK uint32_t g_weather_rng = 0x9E3779B9u;
