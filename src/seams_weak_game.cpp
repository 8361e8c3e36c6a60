// TEMPORARY: weak placeholders for what the game step calls and reads of
// neighbours built on other branches (the world, the renderer, the saved
// position) and of the game's own later steps (flying, saucer, birds and
// rockets, the treasure chest, the day clock and weather, the map page).
// Each does nothing or gives a neutral value; a real definition overrides it.
#include <cmath>

#include "game/game_services.h"

#define WEAK __attribute__((weak))

// World: the bare ground until the road beds, decks, ramps and roofs exist.
WEAK float surface_height(float x, float z, float) { return terrain_height_cached(x, z); }

WEAK void world_update(float) {}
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

WEAK float g_shake = 0.0f;
WEAK float g_hit_flash = 0.0f;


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
