// The car against the traffic cars and their trailers, each a horizontal
// capsule along its heading.
#include <cmath>

#include "game/car_state.h"
#include "game/collisions.h"
#include "game/game_random.h"
#include "game/game_services.h"
#include "game/game_state.h"

// A capsule seen from above: c is its centre, and half_length reaches to its tip, rounded ends
// included.
struct TrafficShape {
    float c[3];
    float heading;
    float half_length;
    float radius;
};

// Heavy vehicles take less of the push and give less back.
static float mass_factor(int kind) {
    return (kind == VEHICLE_BOX_TRUCK || kind == VEHICLE_RV || kind == VEHICLE_BUS) ? 0.7f : 0.45f;
}

// Returns true when the shape gave an approaching contact.
static bool traffic_shape_collide(TrafficCar *car, const TrafficShape &sh) {
    // Lets the car pass over or under a vehicle, as on a bridge.
    if (fabsf(g_car_pos[1] - sh.c[1]) > 4.0f) return false;
    const float dx = sinf(sh.heading), dz = cosf(sh.heading);
    // The segment's half length; it shrinks to the centre when the shape is
    // wider than it is long.
    const float half_segment = fmaxf(sh.half_length - sh.radius, 0.0f);
    float t = (g_car_pos[0] - sh.c[0]) * dx + (g_car_pos[2] - sh.c[2]) * dz;
    // Clamping gives the point of the segment nearest to the car, which makes the ends round.
    t = fmaxf(-half_segment, fminf(t, half_segment));
    const float px = sh.c[0] + t * dx, pz = sh.c[2] + t * dz;
    const float ox = g_car_pos[0] - px, oz = g_car_pos[2] - pz;
    const float d = sqrtf(ox * ox + oz * oz);
    const float reach = sh.radius + TRAFFIC_MARGIN;
    if (!(d < reach)) return false;
    float nx, nz;
    if (d > 0.001f) {
        nx = ox / d;
        nz = oz / d;
    } else {
        // On the axis itself there is no direction to push, so the car goes out sideways, at right
        // angles to the heading.
        nx = cosf(sh.heading);
        nz = -sinf(sh.heading);
    }
    // The overlap is removed before the speed test, so cars that are already parting are separated
    // too.
    g_car_pos[0] += nx * (reach - d);
    g_car_pos[2] += nz * (reach - d);
    const float vn = (g_car_vel[0] - car->vel[0]) * nx + (g_car_vel[2] - car->vel[2]) * nz;
    if (vn >= 0.0f) return false;

    const float k = mass_factor(car->kind);
    // With k = 0.45 and vn = -10 the player's car gains 13.05 along the normal and the other is
    // pushed 6.05 the opposite way; with k = 0.7 these are 15.3 and 3.3.
    g_car_vel[0] -= nx * vn * (1.0f + k) * 0.9f;
    g_car_vel[2] -= nz * vn * (1.0f + k) * 0.9f;
    const float jx = nx * vn * (1.0f - k) * 1.1f, jz = nz * vn * (1.0f - k) * 1.1f;
    // A car already knocked just takes the push; the first hit goes through traffic_car_hit.
    if (car->knocked) {
        car->vel[0] += jx;
        car->vel[2] += jz;
    } else {
        traffic_car_hit(car, jx, 0.0f, jz);
    }
    // vn is negative: closing at 10 costs the vehicle 50 health, and at 14 the player takes 11
    // below.
    car->health += 5.0f * vn;
    if (vn < -4.0f) {
        player_damage((-4.0f - vn) * 1.1f);
        for (int i = 0; i < 8; i++) {
            float r[3];
            random_direction(r);
            game_particle(PARTICLE_SPARK, px, sh.c[1], pz, 7.0f * r[0], 7.0f * r[1] + 3.0f, 7.0f * r[2], 0.7f, 0.2f);
        }
    }
    if (vn < -24.0f || car->health <= 0.0f) traffic_car_explode(car, g_car_pos[0], g_car_pos[1], g_car_pos[2]);
    else if (car->health < 70.0f) car->damaged = 1;
    return true;
}

void traffic_car_collide(TrafficCar *car) {
    if (!car->active) return;
    TrafficShape body = {{car->pos[0], car->pos[1], car->pos[2]}, car->heading, car->dims.half_length,
                         car->dims.half_width};
    // A hit on the body ends the test, so one frame cannot count both body and trailer.
    if (traffic_shape_collide(car, body)) return;
    if (car->trailer == 0) return;
    // The trailer hangs from the body's rear.
    const float lb = car->dims.half_length, lt = car->trailer_dims.half_length;
    const float th = car->trailer_heading;
    // Goes back half the body to the hitch, then half the trailer along its own heading. With both
    // headings 0 and halves of 2 and 3, the centre lies 5 behind in z.
    TrafficShape trailer = {{car->pos[0] - sinf(car->heading) * lb - sinf(th) * lt, car->pos[1],
                             car->pos[2] - cosf(car->heading) * lb - cosf(th) * lt},
                            th, lt, car->trailer_dims.half_width};
    traffic_shape_collide(car, trailer);
}

void traffic_collide() {
    if (!g_traffic) return;
    for (int i = 0; i < TRAFFIC_SLOTS; i++) traffic_car_collide(&g_traffic[i]);
}
