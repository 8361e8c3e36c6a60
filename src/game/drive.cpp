/*
 * Splits the car's world velocity into a forward speed v and a side speed s, changes both, and
 * lays them along the new heading. Steering runs first because the turning code, on the ground and
 * in the air, reads its wheel angle. The move comes next, then rails, steps and water settle the
 * ground height that decides between rolling, take-off and landing. Scenery and traffic are tested
 * last, against the settled position, and a splash recovery skips them.
 */
#include "game/drive.h"

#include <cmath>
#include <cstdlib>

#include "game/angles.h"
#include "game/car_state.h"
#include "game/collisions.h"
#include "game/game_random.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/scancodes.h"
#include "game/tuning.h"
#include "models/rng.h"
#include "ui/input.h"
#include "world/clamp.h"

void drive_input_read(DriveInput *in) {
    if (g_test_env_cache[TEST_ENV_GAS] == -1) {
        const char *s = getenv("VK_GAS");
        g_test_env_cache[TEST_ENV_GAS] = s ? (int32_t)strtol(s, nullptr, 10) : 0;
    }
    // The count runs down even while a gas key is held.
    if (g_test_env_cache[TEST_ENV_GAS] >= 1) g_test_env_cache[TEST_ENV_GAS] -= 1;
    if (action_key_held(KEY_UP) || action_key_held(KEY_W)) in->gas = 1.0f;
    else in->gas = g_test_env_cache[TEST_ENV_GAS] > 0 ? 1.0f : 0.0f;
    in->brake = (action_key_held(KEY_DOWN) || action_key_held(KEY_S)) ? 1.0f : 0.0f;
    const float right = (action_key_held(KEY_RIGHT) || action_key_held(KEY_D)) ? 1.0f : 0.0f;
    const float left = (action_key_held(KEY_LEFT) || action_key_held(KEY_A)) ? 1.0f : 0.0f;
    in->steer = right - left;
    in->handbrake = action_key_held(KEY_LSHIFT) ? 1 : 0;
}

float power_curve_factor(int curve, float r) {
    // This also keeps a negative base out of powf, which would give NaN.
    if (r >= 1.0f) return 0.0f;
    switch (curve) {
    case POWER_LOW_END_TORQUE: return 1.3f * powf(1.0f - r, 1.4f);
    case POWER_TURBO_RUSH: {
        // The boost blends in smoothly between r = 0.12 and 0.42; at 0.27 both t and s are 0.5 and
        // the factor is about 0.90.
        const float t = clampf((r - 0.12f) / 0.3f, 0.0f, 1.0f);
        const float s = t * t * (3.0f - 2.0f * t);
        return (1.0f - r * r) * (0.6f + 0.75f * s);
    }
    // Both branches give 1.4 at r = 0.45, so the force has no jump there.
    case POWER_ELECTRIC_INSTANT: return r < 0.45f ? 1.4f : 1.4f * (1.0f - r) / 0.55f;
    case POWER_TRUCK_STEADY: return 0.85f * (1.0f - r);
    default: return 1.0f - r * r * r;
    }
}

static float brake_step_value() { return BRAKE_STEPS[tuning_step(TUNING_BRAKES)]; }

float drive_engine(float v, float gas, uint8_t on_road, float dt) {
    if (gas <= 0.0f) return v;
    // Gas while rolling backward brakes first, never past a standstill.
    if (v < -0.3f) return fminf(v + 1.15f * brake_step_value() * dt, 0.0f);
    const float top = g_car_stats.top_speed * (on_road ? 1.0f : 0.62f);
    // A slow backward roll counts as ratio 0, and a top speed of zero as ratio 1, which gives no
    // force and avoids the division.
    const float r = top > 0.0f ? fmaxf(v / top, 0.0f) : 1.0f;
    float force = g_car_stats.acceleration * power_curve_factor(tuning_step(TUNING_POWER_CURVE), r) * gas;
    if (v < 5.0f) force *= 1.35f;
    return v + force * dt;
}

// With the pedal held, the car first brakes to a stop, then must wait until g_car_reverse_time
// passes 0.3 s before it backs up. Releasing the pedal or rolling forward restarts the wait; a car
// already rolling back faster than 0.3 skips it. Reverse speed is capped at 14.
float drive_brake(float v, float brake, float dt) {
    if (brake <= 0.0f) {
        g_car_reverse_time = 0.0f;
        return fmaxf(v, -14.0f);
    }
    if (v > 0.3f) {
        g_car_reverse_time = 0.0f;
        return fmaxf(v - brake * brake_step_value() * dt, 0.0f);
    }
    g_car_reverse_time += dt;
    if (g_car_reverse_time > 0.3f || v < -0.3f) v += -8.0f * brake * dt;
    return fmaxf(v, -14.0f);
}

float cruise_throttle(float v, float dt) {
    const float e = g_cruise_speed - v;
    // The integral makes up for a lasting error such as a hill; its clamp stops it from building
    // up without end and overshooting later. With the integral at 0, being 1 too slow already
    // gives full gas (0.8 + 0.2).
    g_cruise_integral = clampf(g_cruise_integral + 0.4f * e * dt, -0.5f, 0.8f);
    return clampf(0.8f * e + 0.2f + g_cruise_integral, 0.0f, 1.0f);
}

float water_depth(float raw_height) { return raw_height < 0.0f ? -raw_height : 0.0f; }

// The car sits 0.6 deep, never lower than -0.6.
float water_ground(float ground, float depth) { return depth > 0.0f ? fmaxf(ground - 0.6f, -0.6f) : ground; }

void water_drag(float *v, float *s, float depth, float dt) {
    if (!(depth > DEEP_WATER)) return;
    // Exponential decay gives the same loss per second at any frame rate: about 8% of the speed is
    // left after one second.
    const float k = expf(-2.5f * dt);
    *v *= k;
    *s *= k;
}

float drive_drag(float v, float gas, float brake, uint8_t on_road, float dt) {
    // Without this snap the constant 0.5 term would keep flipping the sign of a tiny speed.
    if (gas == 0.0f && brake == 0.0f && fabsf(v) < 0.6f) return 0.0f;
    const float c = on_road ? 0.04f : 0.32f;
    return v - (c * v + 0.5f * sign_of(v)) * dt;
}

float drive_handbrake(float v, uint8_t handbrake, float dt) {
    if (!handbrake) return v;
    // Toward a standstill; a car already standing is not pushed.
    if (v > 0.0f) return v - 7.0f * dt;
    if (v < 0.0f) return v + 7.0f * dt;
    return v;
}

// Softens small inputs: 0.5 becomes about 0.33, while 1 stays 1. The sign is taken off first
// because powf of a negative base would give NaN here.
static float steer_curve(float q) { return sign_of(q) * powf(fabsf(q), 1.6f); }

void drive_steering(float input, float v, float dt) {
    const float steering = STEERING_STEPS[tuning_step(TUNING_STEERING)];
    float q = g_car_steer;
    float rate;
    if (input == 0.0f) rate = 4.5f;
    else if (input * q < 0.0f) rate = 6.0f;
    else rate = 3.0f * steering;
    const float step = rate * dt;
    // The min and max stop exactly at the input, so the wheel does not swing around it.
    if (q < input) q = fminf(q + step, input);
    else if (q > input) q = fmaxf(q - step, input);
    g_car_steer = q;
    // The angle shrinks with speed: at 14 it is half of what it is at rest.
    g_car_steer_angle = steering * 0.55f / (fabsf(v) / 14.0f + 1.0f) * steer_curve(q);
}

void drive_heading(float v, float gas, float brake, uint8_t handbrake, float dt) {
    float target;
    // Near a standstill without pedals the car turns on the spot, since the formula below would
    // give almost no turn at low v.
    if (gas == 0.0f && brake == 0.0f && fabsf(v) < 0.8f) target = 0.9f * steer_curve(g_car_steer);
    else target = (handbrake ? 1.35f : 1.0f) * v * tanf(g_car_steer_angle) / 2.6f;
    // Turn rate times speed is the sideways acceleration, so dividing by speed caps that
    // acceleration. With grip 5 at speed 20 the limit is 13 / 20 = 0.65 rad/s.
    const float limit = (handbrake ? 14.0f : 10.0f + 0.6f * g_car_stats.grip) / fmaxf(fabsf(v), 1.0f);
    target = clampf(target, -limit, limit);
    g_car_yaw_rate += (target - g_car_yaw_rate) * (1.0f - expf(-9.0f * dt));
    g_car_yaw[0] += g_car_yaw_rate * dt;
}

void drive_vertical(float ground, float behind, float v, float dt) {
    if (g_car_airborne) {
        g_car_vspeed -= GRAVITY * dt;
        g_car_pos[1] += g_car_vspeed * dt;
        g_car_yaw[1] += dt * (-0.12f - g_car_yaw[1]) * 0.8f;
        if (g_car_pos[1] > ground) return;
        g_car_pos[1] = ground;
        g_car_airborne = 0;
        float impact = -g_car_vspeed;
        g_car_vspeed = 0.0f;
        if (g_soft_landing) {
            g_soft_landing = 0;
            // Lands exactly on the threshold below, so a cushioned touchdown does no damage.
            impact = fminf(impact, 13.0f);
        }
        if (impact > 13.0f) {
            // Only the speed above 13 hurts: an impact of 18 costs 8.
            player_damage((impact - 13.0f) * 1.6f);
            if (g_shake < 1.2f) g_shake = fminf(g_shake + 0.03f * impact, 1.2f);
            dust_particles_spawn(6, g_car_pos[0], g_car_pos[1], g_car_pos[2], 1.5f);
        }
        return;
    }
    // Where free fall would put the car this frame; 7.5 is half of GRAVITY. If the ground drops
    // more than 0.08 below this at speed, the car leaves it.
    const float predicted = g_car_pos[1] + g_car_vspeed * dt - 7.5f * dt * dt;
    if (ground < predicted - 0.08f && fabsf(v) > 6.0f) {
        g_car_airborne = 1;
        g_car_vspeed -= GRAVITY * dt;
        g_car_pos[1] = predicted;
        return;
    }
    // Keeps the climb rate of the slope for the next frame's take-off test: at speed 20 a rise of
    // 0.3 over 1.5 gives 4. This is what throws the car off a crest.
    g_car_vspeed = clampf(v * (ground - behind) / 1.5f, -30.0f, 30.0f);
    g_car_pos[1] = ground;
}

// The pitch and roll follow the ground under the four sides of the car.
static void drive_tilt(float s, float dt) {
    const float h = g_car_yaw[0];
    const float fx = sinf(h), fz = cosf(h);
    const float x = g_car_pos[0], z = g_car_pos[2], y = g_car_pos[1] + 0.6f;
    const float front = surface_height(x + 1.5f * fx, z + 1.5f * fz, y);
    const float back = surface_height(x - 1.5f * fx, z - 1.5f * fz, y);
    const float right = surface_height(x + 0.9f * fz, z - 0.9f * fx, y);
    const float left = surface_height(x - 0.9f * fz, z + 0.9f * fx, y);
    // The divisors are the distances between the sample points, twice 1.5 and twice 0.9.
    const float pitch_target = atan2f(front - back, 3.0f);
    const float roll_target = atan2f(left - right, 1.8f) + 0.012f * s;
    const float k = 1.0f - expf(-10.0f * dt);
    g_car_yaw[1] += (pitch_target - g_car_yaw[1]) * k;
    g_car_yaw[2] += (roll_target - g_car_yaw[2]) * k;
}

bool drive_step(float dt, const DriveInput *in) {
    const float h0 = g_car_yaw[0];
    const float f0x = sinf(h0), f0z = cosf(h0);
    float v = g_car_vel[0] * f0x + g_car_vel[2] * f0z;
    float s = g_car_vel[0] * f0z - g_car_vel[2] * f0x;

    car_damage_bookkeeping(dt);

    float gas = in->gas;
    const float brake = in->brake;
    const uint8_t handbrake = in->handbrake;
    if (g_cruise_on) gas = fmaxf(gas, cruise_throttle(v, dt));

    const float x0 = g_car_pos[0], z0 = g_car_pos[2];
    const float road_d = road_nearest(nullptr, ROAD_FLAG_STREETS, x0, z0);
    // Being more than 1.5 above the terrain also counts as road, so raised surfaces get road grip
    // and drag.
    g_car_on_road = (road_d < 5.0f || g_car_pos[1] > terrain_height_cached(x0, z0) + 1.5f) ? 1 : 0;

    // Taken before the move and used for the drag, the ride height and the splash test alike.
    const float w = water_depth(terrain_height(x0, z0));

    drive_steering(in->steer, v, dt);

    // In the air no pedal, drag or grip acts, so v and s carry over; the old spin fades while
    // steering turns the car by the air control share.
    if (g_car_airborne) {
        g_car_yaw_rate *= expf(-3.0f * dt);
        const float air = AIR_CONTROL_STEPS[tuning_step(TUNING_AIR_CONTROL)];
        g_car_yaw[0] += (v * tanf(g_car_steer_angle) / 2.6f * air + g_car_yaw_rate) * dt;
    } else {
        v = drive_engine(v, gas, g_car_on_road, dt);
        v = drive_brake(v, brake, dt);
        v = drive_drag(v, gas, brake, g_car_on_road, dt);
        v = drive_handbrake(v, handbrake, dt);
        const float grip = handbrake ? HANDBRAKE_SLIDE_GRIP[tuning_step(TUNING_HANDBRAKE_SLIDE)]
                                     : (g_car_on_road ? g_car_stats.grip : 0.55f * g_car_stats.grip);
        s *= expf(-grip * dt);
        drive_heading(v, gas, brake, handbrake, dt);
        const float y = g_car_pos[1] + 0.6f;
        const float ahead = surface_height(x0 + 1.5f * f0x, z0 + 1.5f * f0z, y);
        const float behind = surface_height(x0 - 1.5f * f0x, z0 - 1.5f * f0z, y);
        // The samples are 3 apart, so this is slope times 8.25: a 10% climb costs 0.825 per second
        // and a descent gains as much.
        v -= (ahead - behind) * 8.25f / 3.0f * dt;
    }

    water_drag(&v, &s, w, dt);

    const float h = g_car_yaw[0];
    const float fx = sinf(h), fz = cosf(h);
    g_car_vel[0] = v * fx + s * fz;
    g_car_vel[1] = 0.0f;
    g_car_vel[2] = v * fz - s * fx;
    g_car_speed = v;
    g_under_ramp = 0;
    g_car_pos[0] += g_car_vel[0] * dt;
    g_car_pos[2] += g_car_vel[2] * dt;
    float ground = surface_height(g_car_pos[0], g_car_pos[2], g_car_pos[1] + 0.6f);

    overpass_rail_step(x0, z0);
    ground = step_block_apply(ground, x0, z0, &v);
    ground = water_ground(ground, w);

    float behind = 0.0f;
    if (!g_car_airborne) {
        // Sampled only now because the rail and step checks may have moved the car.
        behind = surface_height(g_car_pos[0] - 1.5f * fx, g_car_pos[2] - 1.5f * fz, g_car_pos[1] + 0.6f);
    }
    drive_vertical(ground, behind, v, dt);
    if (!g_car_airborne) drive_tilt(s, dt);

    if (water_step(w, v, dt)) return false;

    if (!g_car_on_road && !g_car_airborne && fabsf(v) > 8.0f) {
        float u = rng_float();
        // Makes about 14 puffs a second on average at usual frame rates.
        if (u < 14.0f * dt) {
            // Separate statements fix the order of the random draws, which function arguments
            // would leave open.
            u = rng_float();
            const float vx = 2.0f * u - 1.0f;
            u = rng_float();
            const float vy = u + 0.5f;
            u = rng_float();
            const float vz = 2.0f * u - 1.0f;
            game_particle(PARTICLE_DUST, g_car_pos[0] - 2.2f * fx, g_car_pos[1], g_car_pos[2] - 2.2f * fz, vx, vy,
                          vz, 0.9f, 0.9f);
        }
    }

    scenery_collide();
    traffic_collide();
    return true;
}
