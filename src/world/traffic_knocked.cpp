// The per-car frame of the world step, and the frame of a knocked car: it
// slides, spins and hops under gravity until it rests, smokes and burns when
// damaged, and drives back onto the nearest road after lying still for 3 s.
// A towed trailer follows its car in every frame.
#include <cmath>

#include "models/rng.h"
#include "world/clamp.h"
#include "world/road_axis.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/traffic.h"
#include "world/particles.h"
#include "world/surface.h"

namespace {

constexpr float KNOCK_GRAVITY = 16.0f;
constexpr float HARD_LANDING = -3.0f;
constexpr float REST_SECONDS = 3.0f;
constexpr float REJOIN_ROAD_DISTANCE = 10.4f;
constexpr float BURN_RATE = 9.0f;           // health per second while burning
constexpr float BURN_BELOW_HEALTH = 60.0f;
constexpr float WEAK_HEALTH = 30.0f;         // no rejoining, no hazard lamps at or below

void landing_dust(const TrafficCar *car) {
    for (int i = 0; i < 6; i++) {
        float u1 = rng_float();
        float u2 = rng_float();
        float pos[3] = {car->pos[0] + 3.0f * u1 - 1.5f, car->pos[1] + 0.2f, car->pos[2] + 3.0f * u2 - 1.5f};
        float u3 = rng_float();
        float u4 = rng_float();
        float u5 = rng_float();
        float vel[3] = {4.0f * u3 - 2.0f, 0.5f + 1.5f * u4, 4.0f * u5 - 2.0f};
        float u6 = rng_float();
        float u7 = rng_float();
        particle_emit(PARTICLE_DUST, pos, vel, 0.8f + 0.6f * u6, 1.0f + 0.8f * u7);
    }
}

// Smoke while damaged; below 60 health also fire, and the car burns down.
void fire_step(TrafficCar *car, float dt) {
    float u = rng_float();
    if (u < 12.0f * dt) {
        float u1 = rng_float();
        float u2 = rng_float();
        float pos[3] = {car->pos[0] + 2.0f * u1 - 1.0f, car->pos[1] + car->dims.height,
                        car->pos[2] + 2.0f * u2 - 1.0f};
        float u3 = rng_float();
        float u4 = rng_float();
        float u5 = rng_float();
        float vel[3] = {u3 - 0.5f, 2.0f + 2.0f * u4, u5 - 0.5f};
        float u6 = rng_float();
        float u7 = rng_float();
        particle_emit(PARTICLE_SMOKE, pos, vel, 1.5f + u6, 1.0f + u7);
    }
    if (car->health >= BURN_BELOW_HEALTH) return;
    u = rng_float();
    if (u < 8.0f * dt) {
        float u1 = rng_float();
        float u2 = rng_float();
        float pos[3] = {car->pos[0] + 2.0f * u1 - 1.0f, car->pos[1] + 0.8f * car->dims.height,
                        car->pos[2] + 2.0f * u2 - 1.0f};
        float u3 = rng_float();
        float vel[3] = {0.0f, 1.0f + 2.0f * u3, 0.0f};
        float u4 = rng_float();
        particle_emit(PARTICLE_FIRE, pos, vel, 0.5f, 0.8f + 0.6f * u4);
    }
    car->health -= BURN_RATE * dt;
    if (car->health <= 0.0f) traffic_car_explode(car, car->pos[0], car->pos[1] - 1.0f, car->pos[2]);
}

// Puts a resting car back on the nearest road or street within reach.
void rejoin_try(TrafficCar *car) {
    RoadHit hit;
    float d = road_nearest(&hit, ROAD_FLAG_STREETS, car->pos[0], car->pos[2]);
    if (d >= REJOIN_ROAD_DISTANCE) return;
    float x = car->pos[0], z = car->pos[2];
    float t = road_runs_along_z(hit.type) ? z : x;
    float p[3], dx, dz;
    road_point(hit.type, hit.index, p, &dx, &dz, t);
    car->road_type = (uint8_t)hit.type;
    car->road_index = hit.index;
    car->road_t = t;
    car->dir = (cosf(car->heading) * dz + sinf(car->heading) * dx >= 0.0f) ? 1 : -1;
    float dir = (float)car->dir;
    // Measured from this road's own lane line, so the car starts where it lies.
    float lane = road_lane_offset(hit.type, hit.index);
    car->lateral = clampf(((x - p[0]) * dz - (z - p[2]) * dx) * dir - lane, -4.0f, 3.0f);
    car->lateral_target = 0.0f;
    car->knocked = 0;
    car->state = TRAFFIC_REJOIN;
    car->state_time = 0.0f;
    car->prev_speed = 0.0f;
    car->speed = 0.0f;
    car->vspeed = 0.0f;
    car->spin = 0.0f;
    car->vel[0] = car->vel[1] = car->vel[2] = 0.0f;
    car->heading = car->prev_heading = atan2f(dx * dir, dz * dir);
    brake_lamps_set(car, 0);
}

void knocked_step(TrafficCar *car, int index, float dt) {
    bool heavy = traffic_kind_is_heavy(car->kind);
    for (int k = 0; k < 3; k++) car->pos[k] += car->vel[k] * dt;
    float slide = expf((heavy ? -0.9f : -1.3f) * dt);
    car->vel[0] *= slide;
    car->vel[2] *= slide;

    car->heading += car->spin * dt;
    car->spin *= expf(-1.6f * dt);

    float ground = surface_height(car->pos[0], car->pos[2], car->pos[1] + 0.5f);
    car->vspeed -= KNOCK_GRAVITY * dt;
    car->pos[1] += car->vspeed * dt;

    if (car->pos[1] <= ground) {
        bool hard = car->vspeed < HARD_LANDING;
        if (hard) {
            car->bounce_vel += 0.06f * car->vspeed;
            float u1 = rng_float();
            float u2 = rng_float();
            car->sway_vel[0] += 0.8f * u1 - 0.4f;
            car->sway_vel[1] += 0.8f * u2 - 0.4f;
            landing_dust(car);
        }
        car->pos[1] = ground;
        car->vspeed = hard ? -0.25f * car->vspeed : 0.0f;
        // The knock's vertical velocity ends with the landing; kept, it would
        // lift the car off the ground every frame and it could never rest.
        car->vel[1] = 0.0f;
    }

    body_spring_step(car, 0.0f, -0.04f * car->spin, dt);
    car->pitch *= 0.9f;

    turn_signal_update(car, car->health > WEAK_HEALTH ? 2 : 0, index);

    if (car->damaged && car->health > 0.0f) {
        fire_step(car, dt);
        if (!car->active) return;
    }

    float slide_speed = sqrtf(car->vel[0] * car->vel[0] + car->vel[2] * car->vel[2]);
    if (slide_speed >= 1.0f || car->pos[1] > ground + 0.05f) {
        car->rest_time = 0.0f;
        return;
    }
    car->rest_time += dt;
    if (car->rest_time > REST_SECONDS && !car->damaged && car->health > WEAK_HEALTH &&
        car->trailer == TRAILER_NONE)
        rejoin_try(car);
}

void trailer_follow(TrafficCar *car) {
    float sh = sinf(car->heading), ch = cosf(car->heading);
    float hx = car->pos[0] - car->dims.half_length * sh;
    float hz = car->pos[2] - car->dims.half_length * ch;
    float dx = hx - car->trailer_pos[0], dz = hz - car->trailer_pos[2];
    float len = sqrtf(dx * dx + dz * dz);
    if (len < 0.01f) return;
    car->trailer_pos[0] = hx - dx / len * car->trailer_length;
    car->trailer_pos[1] = car->pos[1];
    car->trailer_pos[2] = hz - dz / len * car->trailer_length;
    car->trailer_heading = atan2f(dx, dz);
}

}  // namespace

void traffic_car_tick(TrafficCar *car, int index, float dt) {
    if (car->explode_timer > 0.0f) {
        car->explode_timer -= dt;
        if (car->explode_timer <= 0.0f) {
            float u1 = rng_float();
            float u2 = rng_float();
            traffic_car_explode(car, car->pos[0] - (2.0f * u1 - 1.0f), car->pos[1] - 1.0f,
                                car->pos[2] - (2.0f * u2 - 1.0f));
            return;
        }
    }
    if (car->knocked)
        knocked_step(car, index, dt);
    else
        traffic_car_drive(car, index, dt);
    if (car->active && car->trailer != TRAILER_NONE) trailer_follow(car);
}
