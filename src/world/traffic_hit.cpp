// A knock throws a traffic car out of its lane: it takes the impulse, hops,
// sways and spins, and the knocked frame moves it from then on.
#include <cmath>

#include "models/rng.h"
#include "world/traffic.h"

void traffic_car_hit(TrafficCar *car, float ix, float iy, float iz) {
    car->knocked = 1;
    car->rest_time = 0.0f;
    brake_lamps_set(car, 1);

    bool heavy = traffic_kind_is_heavy(car->kind);
    float mag = sqrtf(ix * ix + iy * iy + iz * iz);
    float lift = iy + (heavy ? 0.06f : 0.14f) * mag;
    car->vspeed = fmaxf(car->vspeed, fminf(lift, 6.0f));

    // Heavy vehicles take only part of the push.
    if (heavy) {
        ix *= 0.55f;
        iy *= 0.55f;
        iz *= 0.55f;
        mag = sqrtf(ix * ix + iy * iy + iz * iz);
    }
    car->vel[0] += ix;
    car->vel[1] += iy;
    car->vel[2] += iz;

    float sh = sinf(car->heading), ch = cosf(car->heading);
    car->sway_vel[0] += -0.06f * (ix * sh + iz * ch);
    car->sway_vel[1] += 0.12f * (ix * ch - iz * sh);
    car->bounce_vel += fminf(0.08f * mag, 2.0f);

    float u = rng_float();
    car->spin += (0.3f + 0.12f * mag) * (3.0f * u - 1.5f);
}
