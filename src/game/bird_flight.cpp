// Bird spawning, states and poses, in slot order once per driving frame.
#include "game/bird_flight.h"

#include <cmath>

#include "game/angles.h"
#include "game/game_state.h"
#include "models/model.h"
#include "models/rng.h"
#include "world/birds.h"
#include "world/clamp.h"
#include "world/explosions.h"
#include "world/terrain.h"

// Seconds until the next spawn attempt. It stays at or below zero while too many birds are active,
// so the attempt is repeated each frame until there is room.
float g_bird_timer;

namespace {

// Per-frame blend fractions, rate times dt and capped at 1, so a long frame lands on the wanted
// value instead of overshooting it. With dt = 0.1, k3 is 0.3.
struct BirdRates {
    float k22, k3, k4, k5;
};

// Chases a point that circles the saucer. The slot index sets radius (7 to 10), turning speed and
// phase, which keeps the birds from flying on top of each other.
void saucer_circle(Bird &b, int i, float T, const BirdRates &k, float dt) {
    const int m = i % 4;
    const float a = T * (1.6f + 0.2f * (float)m) + (float)i;
    const float radius = 7.0f + (float)m;
    const float target[3] = {g_saucer_pos[0] + radius * cosf(a), g_saucer_pos[1] + 1.5f * sinf(2.0f * T + (float)i),
                             g_saucer_pos[2] + radius * sinf(a)};
    for (int c = 0; c < 3; c++) {
        b.vel[c] += ((target[c] - b.pos[c]) * 2.5f - b.vel[c]) * k.k3;
        b.pos[c] += b.vel[c] * dt;
    }
}

// The chances are rates per second times dt, so they don't depend on the frame rate: 0.04 means
// one take-off in about 25 seconds on average.
void perched_chances(Bird &b, float dt) {
    b.pitch = 0.0f;
    float u = rng_float();
    if (u < 0.04f * dt) {
        // Off in a random direction.
        u = rng_float();
        const float ox = 2.0f * u - 1.0f;
        u = rng_float();
        const float oz = 2.0f * u - 1.0f;
        bird_flee(&b, b.pos[0] + ox, b.pos[1], b.pos[2] + oz);
    }
    u = rng_float();
    if (u < 0.3f * dt) {
        u = rng_float();
        b.heading += 2.0f * u - 1.0f;
    }
}

// Returns false when the bird gave up and its slot went free.
bool fly_to_target(Bird &b, int i, float T, const BirdRates &k, float dt) {
    const float tx = b.target[0] - b.pos[0], tz = b.target[2] - b.pos[2];
    const float dist = sqrtf(tx * tx + tz * tz);
    // The added 0.01 avoids a division by zero when the bird is straight above its target.
    const float dir_x = tx / (dist + 0.01f), dir_z = tz / (dist + 0.01f);
    // Taking the higher of terrain and target keeps the bird from sinking below a raised perch
    // while it crosses lower ground.
    const float ground = fmaxf(terrain_height(b.pos[0], b.pos[2]), b.target[1]);
    // Far out the bird cruises 12 to 18 above that height, depending on its slot. Within 30 the
    // height shrinks with the distance, from 9 down to 0 at the target.
    const float climb = dist > 30.0f ? 12.0f + 1.5f * (float)(i % 5) : 0.3f * dist;
    const float speed = fminf(b.species == 0 ? 10.0f : 8.5f, 1.2f * dist + 1.0f);
    const float fi = (float)i;
    const float want[3] = {dir_x * speed + 1.2f * sinf(1.3f * T + fi), (ground + climb - b.pos[1]) * 1.2f,
                           dir_z * speed + 1.2f * cosf(1.1f * T + 2.0f * fi)};
    for (int c = 0; c < 3; c++) {
        b.vel[c] += (want[c] - b.vel[c]) * k.k22;
        b.pos[c] += b.vel[c] * dt;
    }
    // Both distances must be small before the bird snaps into place, otherwise it would drop onto
    // a perch it is merely passing over. The timer restarts at 0, so a bird on the ground picks
    // its first action in the next frame.
    if (dist < 1.2f && fabsf(b.pos[1] - b.target[1]) < 0.8f) {
        for (int c = 0; c < 3; c++) {
            b.pos[c] = b.target[c];
            b.vel[c] = 0.0f;
        }
        b.timer = 0.0f;
        b.state = b.target_is_perch == 1 ? BIRD_PERCHED : BIRD_GROUND;
        return true;
    }
    if (T > BIRD_FLY_GIVE_UP) {
        b.active = 0;
        return false;
    }
    return true;
}

void flock_circle(Bird &b, float T, float dt) {
    const int species = b.species < 6 ? b.species : 0;
    const float a = T * 0.32f / BIRD_SCALES[species];   // large birds circle slower
    const float target[3] = {b.centre[0] + 26.0f * cosf(a), b.centre[1] + 3.0f * sinf(0.2f * T),
                             b.centre[2] + 26.0f * sinf(a)};
    for (int c = 0; c < 3; c++) {
        b.vel[c] = (target[c] - b.pos[c]) * 1.5f;
        b.pos[c] += b.vel[c] * dt;
    }
    if (T > BIRD_FLOCK_STAY) {
        const float u = rng_float();
        if (u < 0.1f * dt) {
            b.state = BIRD_PERCHED;
            bird_flee(&b, b.pos[0], b.pos[1], b.pos[2]);
        }
    }
}

// On the ground the timer counts up from a negative value, and passing zero triggers the next
// action after a pause of 0.4 to 2.2 seconds. Four in ten actions are pecks, the others steps in a
// random direction, some with a small leap.
void ground_rule(Bird &b, float T, float dt) {
    b.hop = fmaxf(b.hop - dt, 0.0f);
    if (T > 0.0f) {
        float u = rng_float();
        b.timer = -(0.4f + 1.8f * u);
        u = rng_float();
        if (u < 0.4f) {
            b.hop = 0.5f;   // a peck
        } else {
            u = rng_float();
            const float a = 6.28f * u;
            u = rng_float();
            b.vel[0] = 1.4f * sinf(a);
            b.vel[1] = u < 0.4f ? 2.2f : 0.0f;
            b.vel[2] = 1.4f * cosf(a);
            b.heading = a;
        }
    }
    b.vel[1] -= 9.0f * dt;
    // The exponential form slows the bird equally at any frame rate. A step that starts at 1.4
    // covers about 0.35 in all.
    const float drag = expf(-4.0f * dt);
    b.vel[0] *= drag;
    b.vel[2] *= drag;
    for (int c = 0; c < 3; c++) b.pos[c] += b.vel[c] * dt;
    const float h = terrain_height(b.pos[0], b.pos[2]);
    if (b.pos[1] < h) {
        b.pos[1] = h;
        b.vel[1] = 0.0f;
    }
    // As hop runs down from 0.5, the sine makes about one full swing, and the pitch is level again
    // for the last 0.05.
    b.pitch = b.hop > 0.05f ? -0.6f * sinf(12.6f * b.hop) : 0.0f;
}

void pose_update(Bird &b, const BirdRates &k, float dt) {
    if (b.state == BIRD_GROUND || b.state == BIRD_PERCHED) {
        b.roll = 0.0f;
        return;
    }
    const float hs = sqrtf(b.vel[0] * b.vel[0] + b.vel[2] * b.vel[2]);
    if (hs > 0.3f) {
        // Wrapping picks the short way round: from heading 3.0 to course -3.0 the turn is about
        // 0.28, not -6.0. The bank then leans by -0.57.
        const float d = angle_wrap(atan2f(b.vel[0], b.vel[2]) - b.heading);
        const float bank_target = clampf(-2.0f * d, -0.7f, 0.7f);
        b.heading += d * k.k5;
        b.roll += (bank_target - b.roll) * k.k4;
    }
    b.pitch = clampf(0.6f * atan2f(b.vel[1], hs + 0.1f), -0.5f, 0.5f);
    const bool gliding = b.state == BIRD_FLOCK || (b.state == BIRD_FLY && b.vel[1] < -1.2f);
    const float rate = gliding ? 0.6f : (b.species == 0 ? 5.0f : 7.0f);
    b.flap_phase += dt * rate;
}

// The order matters: car and blast can start a flight first, then a nearby saucer overrides
// whatever state they left. Only after that does the timer advance and the state's own rule run.
void bird_update(Bird &b, int i, float scare, const BirdRates &k, float dt) {
    const float cx = b.pos[0] - g_car_pos[0], cz = b.pos[2] - g_car_pos[2];
    const float car_d = sqrtf(cx * cx + cz * cz);
    if (car_d > BIRD_KEEP_RADIUS) {
        b.active = 0;
        return;
    }
    if ((b.state == BIRD_GROUND || b.state == BIRD_PERCHED) && car_d < scare &&
        fabsf(b.pos[1] - g_car_pos[1]) < 12.0f)
        bird_flee(&b, g_car_pos[0], g_car_pos[1], g_car_pos[2]);
    if ((b.state == BIRD_GROUND || b.state == BIRD_PERCHED) && g_last_blast.timer > 0.0f) {
        const float bx = b.pos[0] - g_last_blast.pos[0], by = b.pos[1] - g_last_blast.pos[1],
                    bz = b.pos[2] - g_last_blast.pos[2];
        if (sqrtf(bx * bx + by * by + bz * bz) < BIRD_BLAST_RADIUS)
            bird_flee(&b, g_last_blast.pos[0], g_last_blast.pos[1], g_last_blast.pos[2]);
    }
    if (g_saucer_state != SAUCER_NONE) {
        if (b.state != BIRD_SAUCER) {
            const float sx = b.pos[0] - g_saucer_pos[0], sy = b.pos[1] - g_saucer_pos[1],
                        sz = b.pos[2] - g_saucer_pos[2];
            if (sqrtf(sx * sx + sy * sy + sz * sz) < BIRD_SAUCER_RADIUS) {
                b.state = BIRD_SAUCER;
                const float u = rng_float();
                b.timer = 6.28f * u;   // a random place on the ring
            }
        }
    } else if (b.state == BIRD_SAUCER) {
        b.state = BIRD_PERCHED;
        bird_flee(&b, b.pos[0], b.pos[1], b.pos[2]);
    }

    b.timer += dt;
    const float T = b.timer;
    switch (b.state) {
    case BIRD_SAUCER: saucer_circle(b, i, T, k, dt); break;
    case BIRD_PERCHED: perched_chances(b, dt); break;
    case BIRD_FLY:
        if (!fly_to_target(b, i, T, k, dt)) return;
        break;
    case BIRD_FLOCK: flock_circle(b, T, dt); break;
    case BIRD_GROUND: ground_rule(b, T, dt); break;
    default: break;
    }
    pose_update(b, k, dt);
}

}  // namespace

void bird_spawn_step(float dt) {
    if (g_model_variant_count[BIRD] < BIRD_MODELS_MIN) return;
    g_bird_timer -= dt;
    if (g_bird_timer > 0.0f) return;
    int active = 0;
    for (const Bird &b : g_birds)
        if (b.active) active++;
    if (active > BIRDS_SPAWN_LIMIT) return;
    float u = rng_float();
    g_bird_timer = 1.5f + 2.5f * u;
    u = rng_float();
    // Within 1.4 radians (about 80 degrees) of the car's yaw to either side, 50 to 120 away.
    const float angle = g_car_yaw[0] + 2.8f * u - 1.4f;
    u = rng_float();
    const float distance = 50.0f + 70.0f * u;
    const float x = g_car_pos[0] + sinf(angle) * distance;
    const float z = g_car_pos[2] + cosf(angle) * distance;
    // On low ground the attempt is dropped. The timer is already reset, so the next one comes 1.5
    // to 4 seconds later.
    if (terrain_height(x, z) > 0.6f) birds_spawn(x, z);
}

void birds_step(float dt) {
    bird_spawn_step(dt);

    const float car_speed =
        sqrtf(g_car_vel[0] * g_car_vel[0] + g_car_vel[1] * g_car_vel[1] + g_car_vel[2] * g_car_vel[2]);
    const float scare = car_speed > 10.0f ? 24.0f : 13.0f;
    const BirdRates k = {fminf(2.2f * dt, 1.0f), fminf(3.0f * dt, 1.0f), fminf(4.0f * dt, 1.0f),
                         fminf(5.0f * dt, 1.0f)};
    for (int i = 0; i < BIRD_SLOTS; i++) {
        Bird &b = g_birds[i];
        if (!b.active) continue;
        bird_update(b, i, scare, k, dt);
    }
    // Counted down after the loop, so every bird sees the same blast in this frame.
    if (g_last_blast.timer > 0.0f) g_last_blast.timer -= dt;
}
