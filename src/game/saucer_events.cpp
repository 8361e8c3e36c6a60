// The saucer event's state machine, once per driving frame.
#include "game/saucer_events.h"

#include <cmath>
#include <cstdio>

#include "game/flying.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/scancodes.h"
#include "models/model.h"
#include "models/rng.h"
#include "ui/input.h"
#include "world/chunk_area.h"
#include "world/explosions.h"
#include "world/particles.h"
#include "world/rockets.h"
#include "world/saucer_steer.h"
#include "world/terrain.h"

namespace {

const char *const BREAK_FREE_HINT = "Handbrake or Fly Breaks Free";

// Text longer than the buffer is cut at 47 characters. The beam and carry call this each frame, so
// their hint lasts half a second after the hold ends.
void corner_message(const char *text, float seconds) {
    snprintf(g_toast_corner, sizeof g_toast_corner, "%s", text);
    g_toast_corner_time = seconds;
}

// Right minus left, as the drive step reads the steering.
float steer_input() {
    const int right = action_key_held(KEY_RIGHT) || action_key_held(KEY_D);
    const int left = action_key_held(KEY_LEFT) || action_key_held(KEY_A);
    return (float)(right - left);
}

// The timer restarts with the state because the give-up, carry and leave limits all count from the
// moment of entry.
void state_set(int32_t state) {
    g_saucer_state = state;
    g_saucer_timer = 0.0f;
}

// Leaves the next attempt 60 to 120 seconds away, as u runs from 0 to 1.
void rest_until_next_event() {
    g_saucer_state = SAUCER_NONE;
    const float u = rng_float();
    g_saucer_idle = 60.0f + 60.0f * u;
}

// The car drops from the beam or the carry with a cushioned landing.
void car_release() {
    g_car_airborne = 1;
    g_car_vspeed = 0.0f;
    g_soft_landing = 1;
}

// A rocket within 6 of the saucer blows it up; true when one did.
bool rocket_hit() {
    for (int i = 0; i < ROCKETS_MAX; i++) {
        Rocket &r = g_rockets[i];
        if (r.active != 1) continue;
        const float dx = r.pos[0] - g_saucer_pos[0], dy = r.pos[1] - g_saucer_pos[1], dz = r.pos[2] - g_saucer_pos[2];
        if (!(dx * dx + dy * dy + dz * dz < SAUCER_ROCKET_RADIUS * SAUCER_ROCKET_RADIUS)) continue;
        // The rocket is used up, and the loop ends with this hit, so a second rocket in range
        // flies on.
        r.active = 0;
        explosion_blast(g_saucer_pos[0], g_saucer_pos[1], g_saucer_pos[2], 2.5f);
        g_score += SAUCER_ROCKET_SCORE;
        snprintf(g_toast_corner, sizeof g_toast_corner, "+%d", SAUCER_ROCKET_SCORE);
        g_toast_corner_time = 1.2f;
        // Asked before rest_until_next_event clears the state; afterwards the test would be false
        // and a held car would not be set falling.
        if (saucer_holds_car()) {
            g_car_vspeed = 0.0f;
            g_car_airborne = 1;
            g_soft_landing = 1;
            g_saucer_timer = 0.0f;
        }
        rest_until_next_event();
        return true;
    }
    return false;
}

void idle_step(float dt) {
    g_saucer_idle -= dt;
    // The wait keeps running while the car is wrecked, so a search may follow as soon as it is
    // whole again.
    if (g_saucer_idle > 0.0f || g_car_wrecked) return;
    // Set before the search, so a failed one is repeated only after SAUCER_RETRY instead of every
    // frame. After a success the value no longer counts, since the next rest replaces it.
    g_saucer_idle = SAUCER_RETRY;
    saucer_take_off_search();
}

void approach_step(float dt, float D) {
    // Aims 12 above the place the car will reach in 0.6 seconds: at a speed of 20 that is 12
    // ahead, so the saucer does not trail a moving car.
    saucer_steer(g_car_pos[0] + 0.6f * g_car_vel[0], g_car_pos[1] + 0.6f * g_car_vel[1] + 12.0f,
                 g_car_pos[2] + 0.6f * g_car_vel[2], 34.0f, 14.0f, dt);
    // D is the horizontal distance only, hence the separate height test before the beam starts.
    // Giving up is checked first and wins over catching the car.
    if (g_car_wrecked || D > SAUCER_LOST_DISTANCE || g_saucer_timer > SAUCER_APPROACH_GIVE_UP) {
        state_set(SAUCER_LEAVE);
    } else if (D < 5.0f && g_saucer_pos[1] - g_car_pos[1] < 18.0f) {
        state_set(SAUCER_BEAM);
        g_flying = 0;
        g_saucer_descend = 0.0f;
    }
}

void beam_step(float dt, float D, bool escape) {
    saucer_steer(g_car_pos[0], g_car_pos[1] + SAUCER_BEAM_HOLD, g_car_pos[2], 12.0f, 10.0f, dt);
    // The lift grows by 24 a second up to 5, so it is at full speed after about 0.2 seconds.
    g_car_vspeed = fminf(g_car_vspeed + 24.0f * dt, 5.0f);
    // The cap stops a long frame from overshooting: from half a second on, the car takes the
    // target velocity outright. Sideways that is the saucer's own, while the vertical part fades
    // out because the lift is kept in g_car_vspeed.
    const float k = fminf(2.0f * dt, 1.0f);
    g_car_vel[0] += (g_saucer_vel[0] - g_car_vel[0]) * k;
    g_car_vel[2] += (g_saucer_vel[2] - g_car_vel[2]) * k;
    g_car_vel[1] += (0.0f - g_car_vel[1]) * k;
    corner_message(BREAK_FREE_HINT, 0.5f);
    g_car_airborne = 1;
    // Losing the car or breaking free is tested before the switch to carrying, so an escape in the
    // same frame wins.
    if (D > SAUCER_BEAM_REACH || escape) {
        g_car_vspeed = 0.0f;
        g_soft_landing = 1;
        state_set(SAUCER_LEAVE);
    } else if (g_car_pos[1] > g_saucer_pos[1] - SAUCER_CARRY_DROP) {
        state_set(SAUCER_CARRY);
        // Starts the destination at the car below, replacing any left from an earlier carry;
        // carry_destination draws a far point once this lies within 40 of the saucer.
        for (int i = 0; i < 3; i++) g_saucer_dest[i] = g_car_pos[i];
    }
}

// The highest object top under the carrying saucer and on its way: along
// its velocity as far as it goes in the look-ahead time, and toward its
// destination as far, since a turn toward a new one runs between the two.
float carry_top_ahead() {
    const float x = g_saucer_pos[0], z = g_saucer_pos[2];
    float top = ground_top_height(x, z);
    const float vx = g_saucer_vel[0], vz = g_saucer_vel[2];
    const float speed = sqrtf(vx * vx + vz * vz);
    const float reach = speed * SAUCER_LOOK_AHEAD_TIME;
    // Rounding up keeps the samples no further apart than SAUCER_LOOK_SPACING.
    const int looks = (int)ceilf(reach / SAUCER_LOOK_SPACING);
    // No samples means the saucer is not moving sideways; leaving here also avoids dividing by a
    // zero speed.
    if (looks == 0) return top;
    const float gx = g_saucer_dest[0] - x, gz = g_saucer_dest[2] - z;
    const float gl = sqrtf(gx * gx + gz * gz);
    for (int i = 1; i <= looks; i++) {
        const float s = reach * (float)i / (float)looks;
        top = fmaxf(top, ground_top_height(x + vx / speed * s, z + vz / speed * s));
        // Very near the destination there is no usable direction, so only the line of flight is
        // sampled.
        if (gl > 0.1f) top = fmaxf(top, ground_top_height(x + gx / gl * s, z + gz / gl * s));
    }
    return top;
}

// Where the carrying saucer flies: a new far point whenever it is near the
// old one, at a height between its cruising height and 9 above the ground
// that Brake with the nose down pulls it toward.
void carry_destination(float dt, float gas, float brake) {
    const float dx = g_saucer_dest[0] - g_saucer_pos[0], dz = g_saucer_dest[2] - g_saucer_pos[2];
    // Compared squared: 1600 is a distance of 40. The new point lies 300 to 800 away in a random
    // direction.
    if (dx * dx + dz * dz < 1600.0f) {
        float u = rng_float();
        const float a = 6.28f * u;
        u = rng_float();
        const float dist = 300.0f + 500.0f * u;
        g_saucer_dest[0] = g_saucer_pos[0] + sinf(a) * dist;
        // Only a placeholder, as the height is worked out anew at the end of every call.
        g_saucer_dest[1] = 0.0f;
        g_saucer_dest[2] = g_saucer_pos[2] + cosf(a) * dist;
    }
    // Holding the descent takes about 3.3 seconds from 0 to 1, and letting go takes 5 seconds
    // back. The nose has to be below -0.9, which carry_step's pitch control can reach.
    if (g_car_yaw[1] < -0.9f && gas - brake < 0.0f) {
        g_saucer_descend = fminf(g_saucer_descend + 0.3f * dt, 1.0f);
    } else {
        g_saucer_descend = fmaxf(g_saucer_descend - 0.2f * dt, 0.0f);
    }
    // Both heights are raised to this floor, so even a full descent stays 12 above the tallest top
    // found ahead.
    const float floor_y = carry_top_ahead() + 12.0f;
    const float t = terrain_height(g_saucer_pos[0], g_saucer_pos[2]);
    const float high = fmaxf(t + 30.0f + 3.0f * sinf(0.3f * g_saucer_timer), floor_y);
    const float low = fmaxf(t + 9.0f, floor_y);
    // With terrain at 10, no sway and a floor of 15, high is 40 and low is 19; a descent of 0.5
    // gives 29.5.
    g_saucer_dest[1] = high - (high - low) * g_saucer_descend;
}

void carry_step(float dt, bool escape) {
    const float gas = (float)action_key_held(KEY_UP);
    const float brake = (float)action_key_held(KEY_DOWN);
    carry_destination(dt, gas, brake);
    // Aimed at the destination's height over its whole way, a climb would
    // be a small part of the speed; a climb is made up over the next stretch.
    float aim_y = g_saucer_dest[1];
    const float rise = aim_y - g_saucer_pos[1];
    const float hx = g_saucer_dest[0] - g_saucer_pos[0], hz = g_saucer_dest[2] - g_saucer_pos[2];
    const float run = sqrtf(hx * hx + hz * hz);
    // The aim is raised so that the slope would gain the whole rise within SAUCER_CLIMB_RUN. At
    // four times that run, a rise of 10 is aimed at as 40. Descents keep the plain aim.
    if (rise > 0.0f && run > SAUCER_CLIMB_RUN) aim_y = g_saucer_pos[1] + rise * run / SAUCER_CLIMB_RUN;
    saucer_steer(g_saucer_dest[0], aim_y, g_saucer_dest[2], 20.0f, 6.0f, dt);

    // The car hangs under the saucer, swaying a little.
    const float T = g_saucer_timer;
    // Steering turns the hanging car only; the saucer's course does not depend on it.
    g_car_yaw[0] += steer_input() * 1.4f * dt;
    // Placed after saucer_steer has run, so the car follows the saucer's position of this frame.
    g_car_pos[0] = g_saucer_pos[0] + 0.4f * sinf(0.9f * T);
    g_car_pos[1] = g_saucer_pos[1] - SAUCER_CARRY_DROP;
    g_car_pos[2] = g_saucer_pos[2] + 0.4f * cosf(0.7f * T);
    // The car takes the saucer's sideways velocity, which it still has when it is dropped.
    g_car_vel[0] = g_saucer_vel[0];
    g_car_vel[1] = 0.0f;
    g_car_vel[2] = g_saucer_vel[2];
    g_car_vspeed = 0.0f;
    g_car_speed = 0.0f;
    g_car_airborne = 1;
    const float pitch = g_car_yaw[1] + (gas - brake) * 1.1f * dt;
    g_car_yaw[1] = pitch < -1.3f ? -1.3f : (pitch > 0.45f ? 0.45f : pitch);
    // Roll eases toward a small sway, which also levels out a car picked up while tilted.
    g_car_yaw[2] += dt * (0.06f * sinf(0.8f * T) - g_car_yaw[2]);
    // Rebuilt here because the angles were changed directly above.
    car_rot_from_angles(g_car_rot);

    corner_message(BREAK_FREE_HINT, 0.5f);
    if (g_saucer_timer > SAUCER_CARRY_TIME || escape) {
        car_release();
        state_set(SAUCER_LEAVE);
    }
}

void leave_step(float dt) {
    // The target is relative to the saucer itself, so it keeps its course while climbing, wherever
    // the car goes.
    saucer_steer(g_saucer_pos[0] + g_saucer_vel[0], g_saucer_pos[1] + 60.0f, g_saucer_pos[2] + g_saucer_vel[2],
                 40.0f, 16.0f, dt);
    if (g_saucer_timer > SAUCER_LEAVE_TIME) rest_until_next_event();
}

// Glowing motes rising along the beam between the car and the saucer.
void beam_particles(float dt) {
    float u = rng_float();
    // The chance per frame grows with dt, giving about 14 motes a second: at 1/60 s it is 0.23.
    // One call emits one at most, so very long frames give fewer.
    if (!(u < 14.0f * dt)) return;
    u = rng_float();
    float pos[3];
    // A draw of 0 puts the mote at the car and 1 at the saucer.
    for (int i = 0; i < 3; i++) pos[i] = g_car_pos[i] + (g_saucer_pos[i] - g_car_pos[i]) * u;
    u = rng_float();
    pos[0] += 2.0f * u - 1.0f;
    u = rng_float();
    pos[2] += 2.0f * u - 1.0f;
    u = rng_float();
    const float vx = 0.6f * u - 0.3f;
    u = rng_float();
    const float vz = 0.6f * u - 0.3f;
    const float vel[3] = {vx, 2.5f, vz};
    particle_emit(PARTICLE_BEAM, pos, vel, 1.4f, 1.3f);
}

}  // namespace

bool saucer_take_off_search() {
    return chunk_area_visit(chunk_area_around(g_car_pos[0], g_car_pos[2], 2), [](WorldObject &o) {
        if (o.kind != SAUCER) return false;
        const float dx = o.x - g_car_pos[0], dz = o.z - g_car_pos[2];
        if (!(dx * dx + dz * dz <= SAUCER_SEARCH_RADIUS * SAUCER_SEARCH_RADIUS)) return false;
        // Not recorded as gone: a regenerated chunk has it again.
        o.present = 0;
        // The parked object's variant and place pass to the flying saucer, so it takes off from
        // where it stood.
        g_saucer_variant = o.variant;
        g_saucer_pos[0] = o.x;
        g_saucer_pos[1] = o.y;
        g_saucer_pos[2] = o.z;
        for (float &v : g_saucer_vel) v = 0.0f;
        state_set(SAUCER_APPROACH);
        return true;
    });
}

void saucer_step(float dt) {
    // Measured before anything moves this frame; the approach and beam steps compare this distance
    // with their limits.
    const float ddx = g_saucer_pos[0] - g_car_pos[0], ddz = g_saucer_pos[2] - g_car_pos[2];
    const float D = sqrtf(ddx * ddx + ddz * ddz);

    if (g_saucer_state != SAUCER_NONE) g_saucer_timer += dt;

    const uint8_t key = action_key_held(KEY_LSHIFT) ? 1 : 0;
    const bool held_by_saucer = saucer_holds_car();
    // Only a fresh press counts. A Handbrake already held when the beam catches the car does
    // nothing until it is let go and pressed again, which is why the previous state is stored even
    // while no saucer is out.
    const bool escape = key && !g_saucer_key_prev && held_by_saucer;
    g_saucer_key_prev = key;

    // A hit ends the frame, so the destroyed saucer takes no further step. A leaving saucer is not
    // tested and rockets pass through it.
    if (g_saucer_state != SAUCER_NONE && g_saucer_state != SAUCER_LEAVE && rocket_hit()) return;

    switch (g_saucer_state) {
    case SAUCER_NONE: idle_step(dt); break;
    case SAUCER_APPROACH: approach_step(dt, D); break;
    case SAUCER_BEAM: beam_step(dt, D, escape); break;
    case SAUCER_CARRY: carry_step(dt, escape); break;
    case SAUCER_LEAVE: leave_step(dt); break;
    default: break;
    }

    // Asked again after the switch, since the step may have begun or ended the hold.
    if (saucer_holds_car()) beam_particles(dt);
}

// Needed when the car is moved elsewhere, as car_place_on_road does: a saucer still carrying would
// put it back underneath itself on the next step.
void saucer_let_go() {
    if (saucer_holds_car()) state_set(SAUCER_LEAVE);
}

// Ends the event from any state without touching the car's motion, and starts the wait over from
// SAUCER_FIRST_WAIT.
void saucer_event_end() {
    state_set(SAUCER_NONE);
    g_saucer_idle = SAUCER_FIRST_WAIT;
    g_saucer_descend = 0.0f;
    for (float &v : g_saucer_vel) v = 0.0f;
}
