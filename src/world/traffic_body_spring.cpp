// The body of a traffic car rides on a small damped spring: pitch sway,
// roll sway and bounce, softer and slower for heavy vehicles.
#include "world/clamp.h"
#include "world/traffic.h"

void body_spring_step(TrafficCar *car, float pitch_target, float roll_target, float dt) {
    bool heavy = traffic_kind_is_heavy(car->kind);
    float k = heavy ? 17.64f : 42.25f;
    float d = heavy ? 2.688f : 5.46f;
    car->sway_vel[0] += (-d * car->sway_vel[0] + k * (pitch_target - car->sway[0])) * dt;
    car->sway_vel[1] += (-d * car->sway_vel[1] + 0.8f * k * (roll_target - car->sway[1])) * dt;
    car->bounce_vel += (-d * car->bounce_vel - k * car->bounce) * dt;
    car->sway[0] = clampf(car->sway[0] + car->sway_vel[0] * dt, -0.16f, 0.16f);
    float roll_limit = heavy ? 0.3f : 0.2f;
    car->sway[1] = clampf(car->sway[1] + car->sway_vel[1] * dt, -roll_limit, roll_limit);
    car->bounce = clampf(car->bounce + car->bounce_vel * dt, -0.25f, 0.35f);
}
