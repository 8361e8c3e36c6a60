// A traffic car blows up: its body and trailer shatter into debris, a fire
// ball and a delayed blast follow, and the player scores.
#include <cmath>
#include <cstdio>

#include "game/game_state.h"
#include "world/traffic.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/particles.h"

namespace {

// Turns an active traffic car into debris, particles, a scheduled explosion and points, then frees
// its slot. The pose, velocity and parts are read first, and active is cleared at the end.
constexpr float BODY_SHATTER_FORCE = 11.0f;
constexpr float TRAILER_SHATTER_FORCE = 8.0f;

bool big_vehicle(uint32_t kind) {
    return kind == VEHICLE_BOX_TRUCK || kind == VEHICLE_RV || kind == VEHICLE_BUS;
}

}  // namespace

int traffic_explode_points(const TrafficCar *car) {
    return (big_vehicle(car->kind) || car->trailer != TRAILER_NONE) ? 400 : 250;
}

void traffic_car_explode(TrafficCar *car, float px, float py, float pz) {
    // Since the last step clears active, a second call for the same car neither shatters nor
    // scores it again.
    if (!car->active) return;
    float impact[3] = {px, py, pz};

    float r[9];
    part_rotation(r, car->heading, car->pitch + car->sway[0], car->sway[1]);
    // Debris keeps 60 percent of the car's velocity, so the wreckage carries on in the direction
    // of travel.
    float base[3] = {0.6f * car->vel[0], 0.6f * car->vel[1], 0.6f * car->vel[2]};
    for (int i = 0; i < car->part_count; i++)
        part_shatter(&car->parts[i], r, 0, car->pos, 1.0f, base, impact, BODY_SHATTER_FORCE);

    if (car->trailer != TRAILER_NONE) {
        float rt[9];
        part_rotation(rt, car->trailer_heading, 0.0f, 0.0f);
        // The trailer's parts are thrown from the hitch, half a car length behind the centre: at
        // heading 0 and half length 2.5 that is 2.5 back in z.
        float hitch[3] = {car->pos[0] - car->dims.half_length * sinf(car->heading), car->pos[1],
                          car->pos[2] - car->dims.half_length * cosf(car->heading)};
        float tbase[3] = {0.5f * car->vel[0], 0.5f * car->vel[1], 0.5f * car->vel[2]};
        for (int i = 0; i < car->trailer_part_count; i++)
            part_shatter(&car->trailer_parts[i], rt, 0, hitch, 1.0f, tbase, impact, TRAILER_SHATTER_FORCE);
    }

    explosion_particles_spawn(car->pos[0], car->pos[1] + 1.0f, car->pos[2], big_vehicle(car->kind) ? 2.0f : 1.4f);
    explosion_schedule(car->pos[0], car->pos[1] + 1.0f, car->pos[2], 1.2f, 0.05f);

    int points = traffic_explode_points(car);
    g_score += points;
    snprintf(g_toast_corner, sizeof g_toast_corner, "+%d", points);
    g_toast_corner_time = 1.2f;
    g_hit_flash = 0.5f;
    car->active = 0;
}
