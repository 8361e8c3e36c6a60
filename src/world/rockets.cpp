// Rockets in flight: drop, smoke trail, and the four ways to explode.
#include <cmath>

#include "models/footprint.h"
#include "models/rng.h"
#include "world/chunk_area.h"
#include "world/explosions.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/particles.h"
#include "world/pickups.h"
#include "world/rockets.h"
#include "world/surface.h"
#include "world/traffic.h"

// Static storage starts zeroed, so every slot is free before the first launch.
Rocket g_rockets[ROCKETS_MAX];

namespace {

// Squared x-z distance from p to the segment a–b.
float segment_dist2(const float a[3], const float b[3], float px, float pz) {
    // Projects p onto the segment and clamps to its ends. From (0, 0) to (10, 0) with p at (12,
    // 3), s = 1.2 becomes 1 and the result is 4 + 9 = 13. A segment of almost no length is treated
    // as the point a, which avoids dividing by zero.
    float ex = b[0] - a[0], ez = b[2] - a[2];
    float len2 = ex * ex + ez * ez;
    float s = 0.0f;
    if (len2 > 1e-6f) {
        s = ((px - a[0]) * ex + (pz - a[2]) * ez) / len2;
        s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    }
    float dx = a[0] + ex * s - px, dz = a[2] + ez * s - pz;
    return dx * dx + dz * dz;
}

// Squared x-z distance from the segment a–b to an object's footprint box,
// scaled and turned with it (R and P its pose); 0 when the segment crosses it.
float segment_box_dist2(const float a[3], const float b[3], const Model *m, float scale, const float R[9],
                        const float P[3]) {
    const Footprint f = model_footprint(m);
    const float lo[2] = {f.min_x * scale, f.min_z * scale}, hi[2] = {f.max_x * scale, f.max_z * scale};
    const float ax = a[0] - P[0], az = a[2] - P[2], bx = b[0] - P[0], bz = b[2] - P[2];
    // Multiplying by the transpose of R undoes the object's turn, so the box can be compared axis
    // by axis. The box is scaled rather than the segment, which keeps the distances in world
    // units.
    const float la[2] = {R[0] * ax + R[6] * az, R[2] * ax + R[8] * az};
    const float lb[2] = {R[0] * bx + R[6] * bz, R[2] * bx + R[8] * bz};
    // Clip the segment to the box: any part left means it crosses.
    float t0 = 0.0f, t1 = 1.0f;
    // Each axis narrows the part of the segment lying between the box's two sides. If x leaves 0.2
    // to 0.5 and z leaves 0.6 to 0.9, t0 ends above t1 and there is no crossing.
    for (int k = 0; k < 2 && t0 <= t1; k++) {
        const float d = lb[k] - la[k];
        if (fabsf(d) < 1e-9f) {
            // A segment parallel to this side has no crossing point to divide for. If it lies
            // outside, t0 = 2 exceeds any t1 and marks a miss.
            if (la[k] < lo[k] || la[k] > hi[k]) t0 = 2.0f;
            continue;
        }
        float u0 = (lo[k] - la[k]) / d, u1 = (hi[k] - la[k]) / d;
        if (u0 > u1) {
            const float t = u0;
            u0 = u1;
            u1 = t;
        }
        t0 = fmaxf(t0, u0);
        t1 = fminf(t1, u1);
    }
    if (t0 <= t1) return 0.0f;
    // Apart, two convex shapes are nearest at an end of the segment or a
    // corner of the box.
    float best = 1e30f;
    const float *ends[2] = {la, lb};
    for (const float *e : ends) {
        // On an axis where the end lies between the sides both differences are negative, and the 0
        // keeps that axis out of the distance.
        const float ox = fmaxf(fmaxf(lo[0] - e[0], e[0] - hi[0]), 0.0f);
        const float oz = fmaxf(fmaxf(lo[1] - e[1], e[1] - hi[1]), 0.0f);
        best = fminf(best, ox * ox + oz * oz);
    }
    // segment_dist2 reads elements 0 and 2, so the local z goes into the third place.
    const float sa[3] = {la[0], 0.0f, la[1]}, sb[3] = {lb[0], 0.0f, lb[1]};
    for (int c = 0; c < 4; c++)
        best = fminf(best, segment_dist2(sa, sb, (c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1]));
    return best;
}

// Tests the whole path of the frame in x and z, but only the end point in height.
bool strikes_object(const float a[3], const float b[3]) {
    const ChunkArea area =
        chunk_area_spanning(fminf(a[0], b[0]), fminf(a[2], b[2]), fmaxf(a[0], b[0]), fmaxf(a[2], b[2]), 1);
    return chunk_area_visit(area, [&](const WorldObject &o) {
        if (o.kind == BRIDGE || o.kind >= MODEL_KIND_COUNT) return false;
        const Model *m = kind_model(o.kind, o.variant);
        float mr = m ? m->radius : 0.0f, mh = m ? m->height : 0.0f;
        float radius = KIND_PROPERTIES[o.kind].hit_radius;
        // Trees, and kinds without a hit radius of their own, use 0.8 of the model's radius;
        // without a model that is 0 and just the 0.3 margin below is left.
        if (radius == 0.0f || o.kind == KIND_PINE_TREE || o.kind == KIND_TREE) radius = 0.8f * mr;
        float R[9], P[3];
        object_pose(&o, R, P);
        // The band runs from 1 below the base to 0.5 above the scaled top: a model 10 high at
        // scale 1.5 and base 2 is hit from 1 to 17.5.
        if (b[1] < P[1] - 1.0f || b[1] > P[1] + o.scale * mh + 0.5f) return false;
        if (kind_collides_by_footprint(o.kind) && m)
            return segment_box_dist2(a, b, m, o.scale, R, P) <= 0.3f * 0.3f;
        float reach = radius * o.scale + 0.3f;
        return segment_dist2(a, b, P[0], P[2]) <= reach * reach;
    });
}

// A car is covered by three circles along its heading; a half length of 2.5 puts them at −1.5, 0
// and 1.5. Height is limited only from above.
bool strikes_traffic(const float a[3], const float b[3]) {
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        const TrafficCar &car = g_traffic[s];
        if (!car.active) continue;
        if (b[1] > car.pos[1] + car.dims.height + 0.5f) continue;
        float fx = sinf(car.heading), fz = cosf(car.heading);
        float reach = car.dims.half_width + 0.8f;
        for (int k = -1; k <= 1; k++) {
            float off = 0.6f * (float)k * car.dims.half_length;
            if (segment_dist2(a, b, car.pos[0] + fx * off, car.pos[2] + fz * off) <= reach * reach) return true;
        }
    }
    return false;
}

void trail_emit(const float a[3]) {
    // Each draw is its own statement, which fixes their order; draws written as arguments of one
    // call could be evaluated in any order.
    float u = rng_float();
    float vx = u - 0.5f;
    u = rng_float();
    float vy = 0.3f + 0.7f * u;
    u = rng_float();
    float vz = u - 0.5f;
    float trail[3] = {vx, vy, vz};
    particle_emit(PARTICLE_TRAIL, a, trail, 0.5f, 0.5f);
    u = rng_float();
    vx = 1.6f * u - 0.8f;
    u = rng_float();
    vy = 1.2f * u - 0.4f;
    u = rng_float();
    vz = 1.6f * u - 0.8f;
    float puff[3] = {vx, vy, vz};
    u = rng_float();
    particle_emit(PARTICLE_PUFF, a, puff, 0.3f + 0.2f * u, 0.6f);
}

}  // namespace

// Moves each rocket from a to b and tests that path, not only b. At a speed of 120 and 60 frames a
// second it covers 2 units a frame and could otherwise pass through something thin.
void rockets_step(float dt) {
    for (Rocket &r : g_rockets) {
        if (r.active != 1) continue;
        float a[3] = {r.pos[0], r.pos[1], r.pos[2]};
        r.vel[1] -= 1.5f * dt;
        r.life -= dt;
        float b[3] = {a[0] + r.vel[0] * dt, a[1] + r.vel[1] * dt, a[2] + r.vel[2] * dt};
        trail_emit(a);
        r.pos[0] = b[0];
        r.pos[1] = b[1];
        r.pos[2] = b[2];
        // The tests stop at the first that holds, so the searches through objects and traffic run
        // only for a rocket still in time and above the surface.
        bool hit = r.life <= 0.0f || b[1] < surface_height(b[0], b[2], a[1]) || strikes_object(a, b) ||
                   strikes_traffic(a, b);
        if (!hit) continue;
        // The slot is freed before the blast, which goes off at the end of the frame's path rather
        // than at the exact point of contact.
        r.active = 0;
        explosion_blast(b[0], b[1], b[2], 1.0f);
    }
}
