// The flying step: the nose tip sets the airspeed, W and S climb and sink,
// steering rolls the car (a turn on the spot while hovering, a sideways slide
// and a banked turn at speed); the car keeps its clearance above the surface
// and below the ceiling, bumps off scenery and leaves downwash puffs.
#include <cmath>

#include "game/car.h"
#include "game/flying.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/scancodes.h"
#include "models/rng.h"
#include "ui/input.h"
#include "ui/ui_services.h"
#include "world/clamp.h"
#include "world/particles.h"
#include "world/surface.h"
#include "world/terrain.h"

namespace {

// The cap makes a long frame land on the target instead of overshooting: k = 8 with dt = 0.2 would
// otherwise give 1.6.
float factor_min(float k, float dt) { return fminf(k * dt, 1.0f); }

void downwash_emit(float dt) {
    float u = rng_float();
    if (!(u < 30.0f * dt)) return;
    u = rng_float();
    const float lx = 1.6f * u - 0.8f;
    u = rng_float();
    const float lz = 3.2f * u - 1.6f;
    const float *m = g_car_rot;
    // Turns the offset in the car's own axes into world space with the first and third columns of
    // its rotation, so puffs follow its tilt.
    const float pos[3] = {m[0] * lx + m[2] * lz + g_car_pos[0], m[3] * lx + m[5] * lz + g_car_pos[1],
                          m[6] * lx + m[8] * lz + g_car_pos[2]};
    u = rng_float();
    const float vx = 1.2f * u - 0.6f;
    u = rng_float();
    const float vy = 1.2f * u - 2.2f;
    u = rng_float();
    const float vz = 1.2f * u - 0.6f;
    const float vel[3] = {vx, vy, vz};
    u = rng_float();
    const float life = 1.6f + u;
    u = rng_float();
    const float size = 0.8f + 0.5f * u;
    particle_emit(PARTICLE_EXHAUST, pos, vel, life, size);
}

}  // namespace

void fly_step(float dt, float steer) {
    float pitch_in = (float)action_key_held(KEY_UP) - (float)action_key_held(KEY_DOWN);
    const float climb_in = (float)action_key_held(KEY_W) - (float)action_key_held(KEY_S);
    // Cruise holds the tip that gives its speed.
    if (pitch_in == 0.0f && g_cruise_on) pitch_in = clampf(g_cruise_speed / FLY_TOP_SPEED, -1.0f, 1.0f);

    float &heading = g_car_yaw[0];
    float &pitch = g_car_yaw[1];
    float &roll = g_car_yaw[2];
    const float k_att = factor_min(3.0f, dt);
    pitch += (-FLY_MAX_TIP * pitch_in - pitch) * k_att;
    roll += (0.6f * steer - roll) * k_att;

    // 1 at hover, falling to 0 at airspeed 2.5; it fades the turn on the spot out as the sideways
    // slide fades in.
    const float slow = clampf(1.0f - fabsf(g_fly_speed) / 2.5f, 0.0f, 1.0f);
    // Nose down is negative pitch, so a full tip of -0.45 aims for 31.5, FLY_TOP_SPEED. The three
    // constants must stay in step, or cruise would settle at the wrong speed.
    g_fly_speed += (-70.0f * pitch - g_fly_speed) * factor_min(1.2f, dt);
    g_fly_side_speed += (18.0f * roll * (1.0f - slow) - g_fly_side_speed) * factor_min(1.5f, dt);
    g_fly_climb += (9.0f * climb_in - g_fly_climb) * factor_min(2.5f, dt);
    g_fly_hover_turn += (0.9f * steer * slow - g_fly_hover_turn) * (1.0f - expf(-9.0f * dt));

    const float fx = sinf(heading), fz = cosf(heading);
    const float rx = cosf(heading), rz = -sinf(heading);
    g_car_vel[0] = g_fly_speed * fx + g_fly_side_speed * rx;
    g_car_vel[1] = 0.0f;
    g_car_vel[2] = g_fly_speed * fz + g_fly_side_speed * rz;
    g_car_pos[0] += g_car_vel[0] * dt;
    g_car_pos[2] += g_car_vel[2] * dt;
    g_car_pos[1] += g_fly_climb * dt;

    const float v = g_fly_speed;
    // The banked turn grows with airspeed and reverses when flying backward: full roll of 0.6 at
    // speed 8 gives 0.36 rad/s. It comes after the move, so it first steers the next frame.
    heading += (1.2f * roll * v / (fabsf(v) + 8.0f) + g_fly_hover_turn) * dt;

    const float ground = surface_height(g_car_pos[0], g_car_pos[2], g_car_pos[1] + 1.0f);
    const float floor_y = ground + FLY_FLOOR_CLEARANCE;
    if (g_car_pos[1] < floor_y) {
        // The floor pushes softly, closing about 13% of the gap per frame at 60 fps, whereas the
        // ceiling below is a hard stop.
        g_car_pos[1] += (floor_y - g_car_pos[1]) * factor_min(8.0f, dt);
        if (g_fly_climb < 0.0f) g_fly_climb = 0.0f;
    }
    const float ceiling = terrain_height(g_car_pos[0], g_car_pos[2]) + FLY_CEILING;
    if (g_car_pos[1] > ceiling) {
        g_car_pos[1] = ceiling;
        if (g_fly_climb > 0.0f) g_fly_climb = 0.0f;
    }

    fly_obstacles_collide();

    // Copied after the bumps, since a hard hit cuts g_fly_speed.
    g_car_speed = g_fly_speed;
    g_car_vspeed = 0.0f;
    // Set on each flying step; the frame's timed position save waits while this is on.
    g_car_airborne = 1;
    // Must precede the downwash, which places its puffs with this matrix.
    car_rot_from_angles(g_car_rot);

    downwash_emit(dt);
}
