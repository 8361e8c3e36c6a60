// The blast queue and the blast itself.
#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "models/rng.h"
#include "world/chunk_area.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/particles.h"
#include "world/pickups.h"
#include "world/traffic.h"

// Applies a blast to whatever is in reach and keeps a small queue of delayed ones.
// pending_blasts_step counts the queue down and calls explosion_blast, which records the blast,
// spawns particles, shakes the camera, hurts the player, then passes centre, power and radius to
// the helpers for objects, traffic and debris, and pushes the car last. Effects weaken with
// distance, but each helper measures distance and reach in its own way, so a change to the radius
// shifts them all.
PendingBlast g_pending_blasts[PENDING_BLASTS_MAX];
LastBlast g_last_blast;
float g_shake = 0.0f;
float g_hit_flash = 0.0f;

void explosion_schedule(float x, float y, float z, float power, float delay) {
    for (PendingBlast &b : g_pending_blasts) {
        // A queued blast with power 0 or less leaves its slot free, so it never goes off.
        if (b.power > 0.0f) continue;
        b.x = x;
        b.y = y;
        b.z = z;
        b.power = power;
        b.delay = delay;
        return;
    }
}

void pending_blasts_step(float dt) {
    for (PendingBlast &b : g_pending_blasts) {
        if (!(b.power > 0.0f)) continue;
        b.delay -= dt;
        if (b.delay > 0.0f) continue;
        float x = b.x, y = b.y, z = b.z, power = b.power;
        b.power = 0.0f;
        explosion_blast(x, y, z, power);
    }
}

void pending_blasts_clear() { memset(g_pending_blasts, 0, sizeof g_pending_blasts); }

namespace {

void blast_objects(const float c[3], float power, float R) {
    // The 40 beyond R brings in objects whose origin lies outside the blast but whose body reaches
    // into it.
    const ChunkArea area =
        chunk_area_spanning(c[0] - R - 40.0f, c[2] - R - 40.0f, c[0] + R + 40.0f, c[2] + R + 40.0f, 0);
    chunk_area_visit(area, [&](WorldObject &o) {
        if (o.kind == TREASURE_CHEST || o.kind == BRIDGE || o.kind >= MODEL_KIND_COUNT) return;
        const Model *m = kind_model(o.kind, o.variant);
        float radius = m ? m->radius : 0.0f, height = m ? m->height : 0.0f;
        float Rm[9], P[3];
        object_pose(&o, Rm, P);
        float top = P[1] + o.scale * height;
        // Nearest height on the object, which is treated as an upright cylinder. A blast at height
        // 12, 5 away from an object of radius 2 reaching from 0 to 10, has dh 2 and gap 3, so dist
        // is about 3.6.
        float yn = c[1] < P[1] ? P[1] : (c[1] > top ? top : c[1]);
        float dx = c[0] - P[0], dz = c[2] - P[2];
        float gap = sqrtf(dx * dx + dz * dz) - radius * o.scale;
        if (gap < 0.0f) gap = 0.0f;
        float dh = c[1] - yn;
        float dist = sqrtf(dh * dh + gap * gap);
        if (dist > R) return;
        o.hit_flash = 0.15f;
        // Power 1 takes 170 at contact, 90 halfway out and 10 at the edge.
        o.hp -= (1.0f - dist / R) * power * 160.0f + 10.0f;
        if (o.hp <= 0.0f || KIND_PROPERTIES[o.kind].break_mode == BREAK_ANY_SPEED)
            object_hit(&o, c[0], c[1], c[2], 6.0f + 7.0f * power);
    });
}

void blast_traffic(const float c[3], float power, float R) {
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        TrafficCar &car = g_traffic[s];
        if (!car.active) continue;
        float d[3] = {car.pos[0] - c[0], car.pos[1] - c[1], car.pos[2] - c[2]};
        float dc = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        float hl = car.dims.half_length;
        if (dc > R + hl) continue;
        // Full strength holds up to a quarter of the car's length from its centre. With R = 10,
        // half length 2 and power 1, a centre 6 away gives fall 0.5 and costs 80 health.
        float q = (dc - 0.5f * hl) / R;
        float fall = q < 0.0f ? 1.0f : 1.0f - (q < 1.0f ? q : 1.0f);
        car.health -= fall * power * 120.0f + 20.0f;
        if (car.health > 0.0f) {
            float k = 10.0f * power * fall;
            float j[3] = {0.0f, k, 0.0f};
            if (dc > 1e-9f) {
                j[0] = d[0] / dc * k;
                j[1] = d[1] / dc * k;
                j[2] = d[2] / dc * k;
            }
            traffic_car_hit(&car, j[0], j[1], j[2]);
            car.damaged = 1;
        } else if (!(car.explode_timer > 0.0f)) {
            // Reached only when no timer is running, so further blasts do not restart it.
            float u = rng_float();
            car.explode_timer = 0.05f + 0.2f * u;
        }
    }
}

void blast_debris(const float c[3], float power, float R) {
    if (!g_debris) return;
    float reach = 1.5f * R;
    for (int i = 0; i < DEBRIS_MAX; i++) {
        DebrisPiece &p = g_debris[i];
        if (!p.active) continue;
        float d[3] = {p.pos[0] - c[0], p.pos[1] - c[1], p.pos[2] - c[2]};
        float e = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (e < 0.01f || e > reach) continue;
        // Dividing by e here turns d into a unit direction; pieces closer than 0.01 were skipped
        // to keep that division sound.
        float s = 14.0f * power * (1.0f - e / reach) / e;
        p.vel[0] += d[0] * s;
        p.vel[1] += d[1] * s + 6.0f * power;
        p.vel[2] += d[2] * s;
        // Without this debris_step would ignore the new velocity of a resting piece.
        p.resting = 0;
        float k[3];
        rng_unit_vector(k);
        p.angvel[0] += k[0] * 5.0f;
        p.angvel[1] += k[1] * 5.0f;
        p.angvel[2] += k[2] * 5.0f;
    }
}

}  // namespace

void explosion_blast(float x, float y, float z, float power) {
    const float c[3] = {x, y, z};
    float R = 5.0f + 5.0f * power;
    g_last_blast.pos[0] = x;
    g_last_blast.pos[1] = y;
    g_last_blast.pos[2] = z;
    g_last_blast.timer = 0.5f;
    explosion_particles_spawn(x, y, z, power);

    float dp[3] = {g_car_pos[0] - x, g_car_pos[1] - y, g_car_pos[2] - z};
    float d = sqrtf(dp[0] * dp[0] + dp[1] * dp[1] + dp[2] * dp[2]);
    if (d < 120.0f) {
        float s = g_shake + (1.0f - d / 120.0f) * power * 0.6f;
        g_shake = s < 1.4f ? s : 1.4f;
    }
    if (d < R && !(g_car_wrecked & 1)) player_damage(14.0f * power * (1.0f - d / R));

    blast_objects(c, power, R);
    blast_traffic(c, power, R);
    // Debris comes last, so pieces from objects just smashed are thrown as well.
    blast_debris(c, power, R);

    // The wreck flag is read again because player_damage may have set it. With power 1 the push
    // reaches 14: at 7 away, k is 0.5, adding 2.5 of speed sideways and 2 upwards.
    if (!(g_car_wrecked & 1) && d < 1.4f * R) {
        float k = 1.0f - d / (1.4f * R);
        float hx = dp[0], hz = dp[2];
        float hl = sqrtf(hx * hx + hz * hz);
        if (hl > 0.1f) {
            g_car_vel[0] += hx * k * 5.0f * power / hl;
            g_car_vel[2] += hz * k * 5.0f * power / hl;
        }
        if (power >= 1.0f) {
            g_car_airborne = 1;
            float v = g_car_vspeed + k * power * 4.0f;
            g_car_vspeed = v < 7.0f ? v : 7.0f;
        }
    }
}
