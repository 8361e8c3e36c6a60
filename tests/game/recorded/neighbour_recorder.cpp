/*
 * Stands in for the game step's neighbours with functions that write their calls into the one
 * global g_calls, which tests read after a frame and clear with calls_reset. Steps bump a counter,
 * while hits, pickups and particles append their arguments in call order. Only world_update acts
 * back on the game, by switching g_page when a test asks for it.
 */
#include "game/recorded/neighbour_recorder.h"

#include "game/game_state.h"
#include "ui/ui_services.h"

NeighbourCalls g_calls;

void world_update(float) {
    g_calls.world_update++;
    // Negative means no switch, so page 0 can be requested too. The request stays in force for
    // later calls until it is reset.
    if (g_calls.world_update_page >= 0) g_page = g_calls.world_update_page;
}
void day_clock_step(float) { g_calls.day_clock++; }
void weather_step(float, bool world_runs) {
    g_calls.weather++;
    g_calls.weather_world_runs = world_runs;
}
void chunks_ensure(int, float, float) { g_calls.chunks_ensure++; }
void map_page_draw() { g_calls.map_page++; }
void position_save() { g_calls.position_save++; }
void fly_step(float, float) { g_calls.fly_step++; }
void saucer_step(float) { g_calls.saucer_step++; }
void birds_step(float) { g_calls.birds_step++; }
void rocket_launch_step(float) { g_calls.rocket_step++; }
void chest_step() { g_calls.chest_step++; }

void player_damage(float amount) { g_calls.damage.push_back(amount); }
void object_hit(WorldObject *obj, float x, float y, float z, float force) {
    // Keeps the pointer and not the object, so a test must look at it while the object still
    // exists.
    g_calls.object_hits.push_back({obj, x, y, z, force});
}
void pickup_prize(WorldObject *obj) { g_calls.prizes.push_back(obj); }
void pickup_coins(WorldObject *obj) { g_calls.coins.push_back(obj); }
void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz) {
    g_calls.traffic_hits.push_back({car, ix, iy, iz});
}
void traffic_car_explode(TrafficCar *car, float, float, float) { g_calls.explosions.push_back(car); }
void particle_emit(int kind, const float *pos, const float *vel, float life, float size) {
    // Position and velocity are copied, because the caller's arrays may be gone when the test
    // reads them.
    ParticleCall p = {kind, {pos[0], pos[1], pos[2]}, {vel[0], vel[1], vel[2]}, life, size};
    g_calls.particles.push_back(p);
}
void dust_particles_spawn(int n, float, float, float, float) {
    g_calls.dust_calls++;
    g_calls.dust_puffs += n;
}
