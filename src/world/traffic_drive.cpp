// The driver of a traffic car on the road: speed limit from the car ahead,
// the traffic lights and the player; the six driving states; the lamps; the
// move along the road with its lateral offset, pitch, ramps and body spring.
#include <cmath>

#include "game/game_state.h"
#include "models/rng.h"
#include "persist/collection.h"
#include "persist/settings.h"
#include "world/clamp.h"
#include "world/crossing.h"
#include "world/game_time.h"
#include "world/road_axis.h"
#include "world/road_point.h"
#include "world/signal.h"
#include "world/traffic.h"
#include "world/traffic_personalities.h"
#include "world/surface.h"
#include "world/world_params.h"

namespace {

// Gathers speed limits for one traffic car from its leader, the lights and the player, lets the
// driving state keep or replace the result, and eases the speed toward it. The car is then placed
// by its road coordinate and lateral offset, not by integrating velocity; velocity, heading and
// body lean are derived from that placement. Scene holds measurements taken from the pose before
// the move, so it must be filled before state_step. Random draws come from the shared sequence, so
// adding or reordering one changes later results.
constexpr float PI = 3.14159265f;
constexpr float TWO_PI = 6.28318531f;

// Not the game step's angle_wrap: no fmod for huge angles and −π stays −π,
// so traffic steering keeps its own results.
float angle_wrap(float a) {
    while (a > PI) a -= TWO_PI;
    while (a < -PI) a += TWO_PI;
    return a;
}

// Distance ahead (a) and to the +x side (b) of a point seen from the car.
struct Frame {
    // The forward vector is (sin, cos) of the heading in x and z, and the side vector is that
    // turned by a quarter. At heading 0, a point 3 away in x and 10 in z gives a = 10 and b = 3.
    float x, z, fx, fz, rx, rz;
    void at(const TrafficCar *car) {
        x = car->pos[0];
        z = car->pos[2];
        fx = sinf(car->heading);
        fz = cosf(car->heading);
        rx = fz;
        rz = -fx;
    }
    float ahead(float px, float pz) const { return (px - x) * fx + (pz - z) * fz; }
    float side(float px, float pz) const { return (px - x) * rx + (pz - z) * rz; }
};

bool player_wrecked() { return (g_car_wrecked & 1) != 0; }

// Runs while trait is still zero. The added 0.01 keeps trait above zero even for a draw of 0;
// otherwise the caller would choose again and scale cruise_speed a second time.
void personality_choose(TrafficCar *car) {
    float u1 = rng_float();
    float u2 = rng_float();
    car->trait = u1 + 0.01f;
    uint32_t kind = car->kind;
    uint8_t p;
    // An emergency vehicle without its siren matches none of the named cases and falls through to
    // the general split on u2.
    if (traffic_kind_has_light_bar(kind) && car->siren)
        p = PERSONALITY_HURRIED;
    else if (traffic_kind_is_heavy(kind))
        p = PERSONALITY_HEAVY;
    else if (kind == VEHICLE_SPORTS_CAR || kind == VEHICLE_COUPE)
        p = u2 < 0.6f ? PERSONALITY_RACER : PERSONALITY_HURRIED;
    else if (kind == VEHICLE_LIMO || kind == VEHICLE_CLASSIC)
        p = u2 < 0.7f ? PERSONALITY_STEADY : PERSONALITY_CAUTIOUS;
    else if (u2 < 0.4f)
        p = PERSONALITY_STEADY;
    else if (u2 < 0.62f)
        p = PERSONALITY_HURRIED;
    else if (u2 < 0.8f)
        p = PERSONALITY_CAUTIOUS;
    else
        p = PERSONALITY_WANDERING;
    car->personality = p;
    // A hurried driver with trait 0.5 gets (0.94 + 0.06) * 1.2, so a cruise speed of 25 becomes
    // 30.
    car->cruise_speed *= (0.94f + 0.12f * car->trait) * TRAFFIC_PERSONALITIES[p].cruise_factor;
    car->speed = car->prev_speed = car->cruise_speed;
    car->prev_heading = car->heading;
}

// The nearest car ahead in the own lane within the following range; −1 for none.
int leader_find(const TrafficCar *car, int index, const Frame &f, float gap, float *a_out) {
    int best = -1;
    float best_a = 0.0f;
    for (int j = 0; j < TRAFFIC_SLOTS; j++) {
        if (j == index) continue;
        const TrafficCar &o = g_traffic[j];
        if (!o.active) continue;
        float a = f.ahead(o.pos[0], o.pos[2]);
        float b = f.side(o.pos[0], o.pos[2]);
        if (a <= 0.0f || fabsf(b) >= 2.4f) continue;
        // The reach grows with speed: gap 22, half length 2 and speed 20 give 22 + 10 + 2 + 16 =
        // 50.
        if (a >= gap + 10.0f + o.dims.half_length + 0.8f * car->speed) continue;
        if (best < 0 || a < best_a) {
            best = j;
            best_a = a;
        }
    }
    *a_out = best_a;
    // Without a leader the distance handed back is 0, so the slot has to be tested before the
    // distance is used.
    return best;
}

// Any other active car in the box lo_a < a < hi_a, lo_b < b < hi_b, except skip.
bool car_in_zone(int index, int skip, const Frame &f, float lo_a, float hi_a, float lo_b, float hi_b) {
    for (int j = 0; j < TRAFFIC_SLOTS; j++) {
        if (j == index || j == skip) continue;
        const TrafficCar &o = g_traffic[j];
        if (!o.active) continue;
        float a = f.ahead(o.pos[0], o.pos[2]);
        float b = f.side(o.pos[0], o.pos[2]);
        if (lo_a < a && a < hi_a && lo_b < b && b < hi_b) return true;
    }
    return false;
}

// The speed limit of the next lit crossing ahead within 70; limit unchanged
// when there is none or its light is green. Only highways have lights.
float light_limit(const TrafficCar *car, float limit) {
    if (car->road_type != ROAD_NS && car->road_type != ROAD_EW) return limit;
    bool along_z = road_runs_along_z(car->road_type);
    float spacing = along_z ? ROAD_EW_SPACING : ROAD_NS_SPACING;
    // Rounds to the nearest crossing line; its neighbours are tried too, so the next one is
    // covered in both directions. A ratio of 2.6 gives centre 3 and tries 2, 3 and 4.
    int32_t centre = (int32_t)floorf(car->road_t / spacing + 0.5f);
    float best = 0.0f;
    int32_t best_line = 0;
    bool found = false;
    for (int32_t k = centre - 1; k <= centre + 1; k++) {
        float cx, cz;
        int32_t i = along_z ? car->road_index : k;
        int32_t j = along_z ? k : car->road_index;
        if (!road_crossing(i, j, &cx, &cz)) continue;
        float ahead = ((along_z ? cz : cx) - car->road_t) * (float)car->dir;
        if (ahead <= 0.0f) continue;
        if (!found || ahead < best) {
            best = ahead;
            best_line = k;
            found = true;
        }
    }
    if (!found || best >= 70.0f) return limit;

    int32_t i = along_z ? car->road_index : best_line;
    int32_t j = along_z ? best_line : car->road_index;
    // This is the half-width of the road being crossed, not of the car's own.
    float w = (!along_z && road_ns_is_wide(i)) ? WIDE_ROAD_HALF_WIDTH : ROAD_HALF_WIDTH;
    float phase = signal_phase(i, j);
    if (!along_z) phase = fmodf(phase + 12.0f, SIGNAL_CYCLE);
    int32_t light = signal_light(phase);
    // Room left between the car's nose and a stop point 3.5 before the crossed road. With best 40,
    // w 6 and half length 2.5, g is 28 and the limit below becomes 15.4.
    float g = best - w - 3.5f - car->dims.half_length;
    bool stop = false;
    // A car more than 1.5 past the stop point drives on instead of halting in the crossing. On
    // amber it also needs room to brake: at speed 20, g must exceed 18.
    if (light == SIGNAL_RED)
        stop = g > -1.5f;
    else if (light == SIGNAL_AMBER)
        stop = g > -1.5f && g > 0.9f * car->speed;
    if (stop) limit = fminf(limit, fmaxf(0.0f, 0.55f * g));
    return limit;
}

// The player drives an emergency vehicle of the collection with its lights on.
bool player_siren_on() {
    if (!g_car_emergency || player_wrecked()) return false;
    // The index is checked before the collection is read, so a driven item outside it counts as no
    // siren.
    if (g_driven_item < 0 || g_driven_item >= g_collection_count) return false;
    const CollectionItem &item = g_collection[g_driven_item];
    return item.kind >= 200 && item.lights != 0;
}

bool siren_behind(int index, const Frame &f, float pa, float pb) {
    if (player_siren_on() && -50.0f < pa && pa < -3.0f && fabsf(pb) < 2.6f) return true;
    for (int j = 0; j < TRAFFIC_SLOTS; j++) {
        if (j == index) continue;
        const TrafficCar &o = g_traffic[j];
        if (!o.active || o.knocked || !o.siren) continue;
        float a = f.ahead(o.pos[0], o.pos[2]);
        float b = f.side(o.pos[0], o.pos[2]);
        if (-50.0f < a && a < -3.0f && fabsf(b) < 2.6f) return true;
    }
    return false;
}

// Setting the current state again leaves its timer running, so state_step can call this every
// frame without restarting the state.
void state_set(TrafficCar *car, uint8_t state) {
    if (car->state == state) return;
    car->state = state;
    car->state_time = 0.0f;
}

// What one car sees in one frame. leader_a has meaning only with a leader, and pa and pb must be
// set before state_step reads them.
struct Scene {
    int index;
    float dt;
    Frame f;
    float gap;
    int leader;       // slot, −1 for none
    float leader_a;
    float pa, pb;     // the player's distance ahead and to the side
};

// The state logic on the state as it stands; returns the speed limit.
float state_step(TrafficCar *car, const Scene &s, float limit) {
    const TrafficCar *leader = s.leader >= 0 ? &g_traffic[s.leader] : nullptr;
    switch (car->state) {
    case TRAFFIC_CRUISE: {
        float amp = (car->personality == PERSONALITY_WANDERING || car->trait > 0.8f) ? 0.45f : 0.15f;
        // The index shifts the phase of the weave, so neighbouring cars do not drift in step.
        car->lateral_target =
            amp * sinf(2.3f * (float)s.index + (0.35f * car->trait + 0.25f) * g_game_time);
        uint8_t next = TRAFFIC_CRUISE;
        if (car->personality == PERSONALITY_WANDERING) {
            // Scaling the chance by the frame time makes it a rate per second: 0.05 means about
            // one dawdle in 20 s at any frame rate.
            float u = rng_float();
            if (u < 0.05f * s.dt) next = TRAFFIC_DAWDLE;
        } else if ((car->personality == PERSONALITY_STEADY || car->personality == PERSONALITY_CAUTIOUS) &&
                   !leader) {
            float u = rng_float();
            if (u < 0.006f * s.dt) next = TRAFFIC_PULL_OVER;
        }
        if (next == TRAFFIC_CRUISE && !car->siren && siren_behind(s.index, s.f, s.pa, s.pb))
            next = TRAFFIC_PULL_OVER;
        // The leader is compared with the cruise speed, because the car's own speed has already
        // sunk to the leader's while following.
        if (next == TRAFFIC_CRUISE &&
            (car->personality == PERSONALITY_HURRIED || car->personality == PERSONALITY_RACER) && leader &&
            !leader->knocked && leader->speed < car->cruise_speed - 3.0f && s.leader_a < s.gap + 20.0f) {
            // The player has no traffic slot, so the overtaking lane is checked for them
            // separately from car_in_zone.
            bool player_in_zone = 0.0f < s.pa && s.pa < 120.0f && -6.0f < s.pb && s.pb < -1.0f;
            if (!player_in_zone && !car_in_zone(s.index, s.leader, s.f, -10.0f, 130.0f, -6.0f, -1.0f))
                next = TRAFFIC_OVERTAKE;
        }
        state_set(car, next);
        return limit;
    }
    case TRAFFIC_OVERTAKE: {
        car->lateral_target = -3.6f;
        // Once the car has moved out, its old lane lies about 3.6 to the +x side, inside this box.
        // It returns when that stretch is empty and 2 s have passed, or after 12 s regardless.
        bool clear = !car_in_zone(s.index, -1, s.f, -14.0f, 6.0f, 1.5f, 6.0f);
        if (car->state_time > 0.5f && car_in_zone(s.index, -1, s.f, 0.0f, 40.0f, -6.0f, -1.0f))
            state_set(car, TRAFFIC_CRUISE);
        else if ((clear && car->state_time > 2.0f) || car->state_time > 12.0f)
            state_set(car, TRAFFIC_CRUISE);
        float l = car->cruise_speed + 6.0f;
        if (leader && s.leader_a < 8.0f) l = fminf(l, leader->speed);
        return l;
    }
    case TRAFFIC_PULL_OVER: {
        car->lateral_target = 2.7f;
        // Slows to 40 percent for 2 s, then stands until the timer runs out: with trait 0.5 the
        // whole stop lasts 6 + 4 = 10 s.
        float l = car->state_time < 2.0f ? 0.4f * car->cruise_speed : 0.0f;
        if (car->state_time > 6.0f + 8.0f * car->trait) state_set(car, TRAFFIC_CRUISE);
        return l;
    }
    case TRAFFIC_STARTLED: {
        car->lateral_target = 2.4f;
        bool cautious = car->personality == PERSONALITY_CAUTIOUS;
        // Limits passed in are not negative here, so a cautious driver stops altogether while the
        // others drop to half their cruise speed or less.
        float l = cautious ? fminf(limit, 0.0f) : fminf(limit, 0.5f * car->cruise_speed);
        bool player_close = 0.0f < s.pa && s.pa < 30.0f && fabsf(s.pb) < 3.0f;
        if (car->state_time > 2.5f && !player_close) state_set(car, cautious ? TRAFFIC_PULL_OVER : TRAFFIC_CRUISE);
        return l;
    }
    case TRAFFIC_DAWDLE: {
        float l = 0.35f * car->cruise_speed;
        if (car->state_time > 1.2f) state_set(car, TRAFFIC_CRUISE);
        return l;
    }
    case TRAFFIC_REJOIN: {
        car->lateral_target = 0.0f;
        float l = fminf(limit, 9.0f);
        if (fabsf(car->lateral) < 0.3f || car->state_time > 6.0f) state_set(car, TRAFFIC_CRUISE);
        return l;
    }
    default:
        return limit;
    }
}

}  // namespace

// Moves one car that is not knocked by one frame. Its road_type, road_index, road_t and dir must
// be set, and pos and vel must still hold the previous frame's values.
void traffic_car_drive(TrafficCar *car, int index, float dt) {
    float dtd = fmaxf(dt, 0.001f);   // every division by the frame time
    if (car->trait <= 0.0f) personality_choose(car);
    const TrafficPersonalityRow &row = TRAFFIC_PERSONALITIES[car->personality < 6 ? car->personality : 0];
    bool heavy = traffic_kind_is_heavy(car->kind);

    float limit = car->cruise_speed;
    car->state_time += dt;

    Scene s;
    s.index = index;
    s.dt = dt;
    s.f.at(car);
    s.gap = row.gap;
    s.leader = leader_find(car, index, s.f, row.gap, &s.leader_a);
    if (s.leader >= 0) {
        const TrafficCar &l = g_traffic[s.leader];
        // A knocked leader leaves this at 0, so the car stops behind it. Otherwise the speed
        // matches the leader's when the room beyond the gap is 2: leader speed 20 with 4 to spare
        // gives 19 + 2 = 21.
        float follow = 0.0f;
        if (!l.knocked)
            follow = fmaxf(0.0f, l.speed - 1.0f +
                                     0.5f * (s.leader_a - row.gap - l.dims.half_length - car->dims.half_length));
        limit = fminf(limit, follow);
    }

    limit = light_limit(car, limit);

    // The player ahead in the lane.
    s.pa = s.f.ahead(g_car_pos[0], g_car_pos[2]);
    s.pb = s.f.side(g_car_pos[0], g_car_pos[2]);
    if (!player_wrecked() && 0.0f < s.pa && s.pa < row.gap + 8.0f && fabsf(s.pb) < 2.4f) {
        float pv = g_car_vel[0] * s.f.fx + g_car_vel[2] * s.f.fz;
        // An oncoming player has a negative pv, which can pull the result to the floor of 0. With
        // pv 10, pa 20 and gap 22 the limit is 10 + 0.6 * (20 − 11) = 15.4.
        limit = fminf(limit, fmaxf(0.0f, pv + 0.6f * (s.pa - 0.5f * row.gap)));
    }

    // A player rushing at the car startles it.
    if (!player_wrecked() && !g_flying && 4.0f < s.pa && s.pa < 45.0f && fabsf(s.pb) < 3.2f &&
        car->state != TRAFFIC_STARTLED) {
        float d[3] = {g_car_pos[0] - car->pos[0], g_car_pos[1] - car->pos[1], g_car_pos[2] - car->pos[2]};
        float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) + 0.1f;
        // The speed at which the distance shrinks, positive when closing. The 0.1 in len avoids a
        // division by zero. A player driving at 10 toward a car doing 15 closes at about 25, well
        // over the threshold of 8.
        float closing = -((d[0] * (g_car_vel[0] - car->vel[0]) + d[1] * (g_car_vel[1] - car->vel[1]) +
                           d[2] * (g_car_vel[2] - car->vel[2])) /
                          len);
        if (closing > 8.0f) {
            car->state = TRAFFIC_STARTLED;
            car->state_time = 0.0f;
        }
    }

    // This may change car->state, so the turn signals and the cruise sway below read the state
    // afterwards.
    limit = state_step(car, s, limit);

    // Speed.
    float rate = car->speed > limit ? 1.6f : (heavy ? 0.6f : 1.0f);
    float old_speed = car->speed;
    // Exponential easing covers the same share of the difference however time is cut into frames.
    // With response 2.2, rate 1 and dt 0.02 the share is about 0.022, taking speed 10 toward 20 to
    // 10.22.
    float new_speed = old_speed + (1.0f - expf(-0.5f * dt * row.response * rate)) * (limit - old_speed);
    // Easing off gently keeps the lamps dark: the speed must fall by more than 1.5 per second, or
    // the car must be nearly standing with a limit below 1.
    brake_lamps_set(car, (new_speed < old_speed - 1.5f * dt) || (new_speed < 1.0f && limit < 1.0f));
    car->speed = new_speed;

    if (traffic_kind_has_light_bar(car->kind))
        light_bar_flash(car->parts, car->part_count, car->siren, g_game_time + 0.31f * (float)index);

    // The weave in the cruise state does not signal, and blinking ends once the car is within 0.35
    // of its target.
    int side = 0;
    uint8_t st = car->state;
    if ((st == TRAFFIC_OVERTAKE || st == TRAFFIC_PULL_OVER || st == TRAFFIC_STARTLED || st == TRAFFIC_REJOIN) &&
        fabsf(car->lateral_target - car->lateral) > 0.35f)
        side = car->lateral_target > car->lateral ? 1 : -1;
    turn_signal_update(car, side, index);

    // The sway goes into a copy, so it does not feed back into the easing of car->speed.
    float v = car->speed;
    if (st == TRAFFIC_CRUISE) v *= 1.0f + 0.06f * car->trait * sinf(1.7f * (float)index + 0.3f * g_game_time);

    // Along the road, at the same speed through the curves.
    float p[3], dx, dz;
    bool along_z = road_runs_along_z(car->road_type);
    float dir = (float)car->dir;
    road_point(car->road_type, car->road_index, p, &dx, &dz, car->road_t);
    // road_t counts along one axis, so the distance driven is scaled by the tangent's share of
    // that axis: 1.0 driven with dz 0.8 adds 0.8.
    car->road_t += (along_z ? fabsf(dz) : fabsf(dx)) * dt * v * dir;
    road_point(car->road_type, car->road_index, p, &dx, &dz, car->road_t);

    float step = (car->lateral_target - car->lateral) * (1.0f - expf(-1.3f * dt));
    // Caps the sideways speed at 2.2: a shift of 3.6 would otherwise start at about 4.7.
    step = clampf(step, -2.2f * dt, 2.2f * dt);
    car->lateral += step;

    float lane = road_lane_offset(car->road_type, car->road_index);
    // Lane and lateral offsets are relative to the driving direction; dir turns them into road
    // coordinates, so positive lateral agrees with Frame's side for both directions.
    float o = (car->lateral + lane) * dir;
    float np[3];
    np[0] = p[0] + o * dz;
    np[2] = p[2] - o * dx;
    // Beyond 1.0 the car sinks with the shoulder, by 0.204 at a lateral of 2.7 and by 0.24 at
    // most.
    float shoulder = car->lateral >= 1.0f ? 0.12f * fminf(car->lateral - 1.0f, 2.0f) : 0.0f;
    np[1] = p[1] + 0.3f - shoulder;

    float q[3], qdx, qdz;
    road_point(car->road_type, car->road_index, q, &qdx, &qdz, car->road_t + 2.2f * dir);
    float front_y = q[1];
    road_point(car->road_type, car->road_index, q, &qdx, &qdz, car->road_t - 2.2f * dir);
    car->pitch = atan2f(front_y - q[1], 4.4f);

    // Ramps on the road near the player.
    float pdx = car->pos[0] - g_car_pos[0], pdy = car->pos[1] - g_car_pos[1], pdz = car->pos[2] - g_car_pos[2];
    if (sqrtf(pdx * pdx + pdy * pdy + pdz * pdz) < 150.0f && world_level(SETTING_RAMPS) > 0.0f) {
        float r = ramp_surface_height(np[0], np[2], np[1] + 1.5f);
        if (r > np[1]) {
            float sx = 2.0f * dir * dx, sz = 2.0f * dir * dz;
            // Both samples are floored at road height, so with one end off the ramp the pitch is
            // measured against the road. They must be taken before np[1] is raised.
            float front = fmaxf(ramp_surface_height(np[0] + sx, np[2] + sz, r + 1.5f), np[1]);
            float back = fmaxf(ramp_surface_height(np[0] - sx, np[2] - sz, r + 1.5f), np[1]);
            car->pitch = atan2f(front - back, 4.0f);
            np[1] = r;
        }
    }

    // Needs the old pos and vel, so it comes before the loop that overwrites them.
    float rise = (np[1] - car->pos[1]) / dtd - car->vel[1];
    if (rise > 3.0f) car->bounce_vel -= 0.05f * rise;

    for (int k = 0; k < 3; k++) {
        car->vel[k] = (np[k] - car->pos[k]) / dtd;
        car->pos[k] = np[k];
    }
    // Adds the drift angle of a lane change to the road direction: 2.2 sideways at speed 20 turns
    // the nose by about 0.11 rad. The floor of 3 keeps a slow car from swinging sideways.
    car->heading = atan2f(dx * dir, dz * dir) + atan2f(step / dtd, fmaxf(v, 3.0f));

    // Body spring.
    float yaw_change = angle_wrap(car->heading - car->prev_heading);
    float accel = (v - car->prev_speed) / dtd;
    car->prev_speed = v;
    car->prev_heading = car->heading;
    float k = heavy ? 1.8f : 1.0f;
    float u = rng_float();
    // The chance follows the distance driven, about one bump per 20 travelled, or per 5 when far
    // out on the shoulder.
    if (u < dt * v * (car->lateral > 1.2f ? 0.2f : 0.05f)) {
        float u1 = rng_float();
        float u2 = rng_float();
        float u3 = rng_float();
        car->bounce_vel += (0.15f + 0.35f * u1) / k;
        car->sway_vel[0] += (0.5f * u2 - 0.25f) / k;
        car->sway_vel[1] += 0.3f * u3 - 0.15f;
    }
    // Heavy vehicles lean further under the same acceleration, as k multiplies here while it
    // divides the bump kicks above.
    body_spring_step(car, clampf(0.012f * k * accel, -0.1f, 0.1f),
                     clampf(-0.012f * k * v * yaw_change / dtd, -0.16f, 0.16f), dt);
}
