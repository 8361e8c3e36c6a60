// Traffic spawning: one attempt every 0.35 s puts a new car on a highway in
// front of or behind the player, with its own model, trailer, lamps and
// cruise speed.
#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "render/mesh.h"
#include "world/biome.h"
#include "world/road_axis.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/traffic.h"
#include "world/traffic_spawn_tables.h"

namespace {

// Tries to add one car per call: the biome sets how many are wanted, the nearest road or one
// crossing it is picked, and a point along it is tested for distance. Any failed test drops the
// attempt until the next call. Then the slot is zeroed, the model and trailer are built, and
// speed, health and position follow. The trailer must be chosen before the cruise speed, which
// depends on it.
constexpr float SPAWN_MIN_DISTANCE = 110.0f;
constexpr float SPAWN_MAX_DISTANCE = 380.0f;
constexpr float SPAWN_CAR_GAP = 30.0f;
constexpr float CROSS_ROAD_CHANCE = 0.3f;
constexpr float AHEAD_CHANCE = 0.65f;
// Bodies with this many parts or more get no turn-signal lamps.
constexpr int SIGNAL_LAMPS_BELOW = 31;

float distance3(const float a[3], const float b[3]) {
    float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return sqrtf(dx * dx + dy * dy + dz * dz);
}

int active_count() {
    int n = 0;
    for (int i = 0; i < TRAFFIC_SLOTS; i++) n += g_traffic[i].active ? 1 : 0;
    return n;
}

int first_free_slot() {
    for (int i = 0; i < TRAFFIC_SLOTS; i++)
        if (!g_traffic[i].active) return i;
    return -1;
}

}  // namespace

// For a pickup this works out as 50 percent no trailer, 25 boat, 17.5 caravan and 7.5 cargo. The
// number of draws depends on the kind and the first result.
uint8_t traffic_trailer_choose(uint32_t kind) {
    if (kind == VEHICLE_PICKUP) {
        float u = rng_float();
        if (u < 0.5f) {
            float u2 = rng_float();
            if (u2 < 0.5f) return TRAILER_BOAT;
            if (u2 >= 0.85f) return TRAILER_CARGO;
            return TRAILER_CARAVAN;
        }
        return TRAILER_NONE;
    }
    if (kind == VEHICLE_SEDAN || kind == VEHICLE_WAGON || kind == VEHICLE_VAN) {
        float u = rng_float();
        return u < 0.12f ? TRAILER_CARGO : TRAILER_NONE;
    }
    if (kind == VEHICLE_RV) {
        float u = rng_float();
        return u < 0.3f ? TRAILER_BOAT : TRAILER_NONE;
    }
    return TRAILER_NONE;
}

namespace {

// Four dim amber boxes: front −x, front +x, rear −x, rear +x.
void signal_lamps_add(TrafficCar *car) {
    // The boxes sit 0.08 in from the sides and 0.01 beyond the ends, so the body does not hide
    // them. Their order is what turn_signal_update relies on to pair them by side.
    float x = car->dims.half_width - 0.08f;
    float y = fminf(car->dims.height / 2.0f, 0.75f);
    float zf = car->dims.half_length + 0.01f;
    part_add(g_mesh_box, SIGNAL_LAMP_DIM, 0.18f, 0.1f, 0.05f, -x, y, zf);
    part_add(g_mesh_box, SIGNAL_LAMP_DIM, 0.18f, 0.1f, 0.05f, x, y, zf);
    part_add(g_mesh_box, SIGNAL_LAMP_DIM, 0.18f, 0.1f, 0.05f, -x, y, -zf);
    part_add(g_mesh_box, SIGNAL_LAMP_DIM, 0.18f, 0.1f, 0.05f, x, y, -zf);
}

// Cruise speed in m/s; sets the siren and tells whether the car is big.
float cruise_speed_choose(TrafficCar *car, bool *big) {
    uint32_t kind = car->kind;
    *big = false;
    if (kind == VEHICLE_BOX_TRUCK || kind == VEHICLE_RV || kind == VEHICLE_BUS) {
        float u = rng_float();
        *big = true;
        return 16.0f + 6.0f * u;
    }
    if (traffic_kind_has_light_bar(kind)) {
        float u1 = rng_float();
        float u2 = rng_float();
        // The siren is decided here, before the first drive step, where it makes the driver
        // hurried.
        car->siren = u1 < 0.6f ? 1 : 0;
        if (!car->siren) return 18.0f + 6.0f * u2;
        if (kind == VEHICLE_FIRE_ENGINE) return 22.0f + 4.0f * u2;
        return 27.0f + 6.0f * u2;
    }
    float u = rng_float();
    if (car->trailer == TRAILER_NONE && kind != VEHICLE_ICE_CREAM_TRUCK && kind != VEHICLE_TOW_TRUCK) {
        if (kind == VEHICLE_CLASSIC || kind == VEHICLE_BUBBLE_CAR) return 17.0f + 6.0f * u;
        if (kind == VEHICLE_SPORTS_CAR) return 26.0f + 8.0f * u;
        return 20.0f + 7.0f * u;
    }
    // Big includes anything towing, and traffic_spawn turns it into 160 health instead of 100.
    if (car->trailer != TRAILER_NONE) *big = true;
    return 16.0f + 6.0f * u;
}

}  // namespace

// Builds into the car's own part arrays by redirecting the shared part-building globals, which are
// put back at the end so a caller in the middle of its own model is not disturbed.
void traffic_car_build(TrafficCar *car, uint32_t kind, uint8_t variant) {
    car->kind = (uint8_t)kind;
    car->variant = variant;
    // The model's own draws come from the car's seed; the gameplay sequence
    // carries on as if no model had been built.
    uint32_t saved_rng = g_rng;
    ModelPart *saved_out = g_part_out;
    int32_t saved_count = g_part_count, saved_cap = g_part_cap;
    g_rng = vehicle_seed(car->kind, car->variant);
    g_part_out = car->parts;
    g_part_cap = TRAFFIC_VEHICLE_PARTS;
    g_part_count = 0;
    car->id = g_next_car_id++;
    vehicle_model_build(car->kind, &car->dims);
    car->part_count = (uint8_t)g_part_count;
    // Restored before the trailer is chosen, so that draw belongs to the gameplay sequence and not
    // to the car's look.
    g_rng = saved_rng;

    car->trailer = traffic_trailer_choose(car->kind);

    if (car->part_count < SIGNAL_LAMPS_BELOW) {
        // The lamps are appended after the body, so the body's part count is the index of the
        // first one.
        car->signal_first = car->part_count;
        signal_lamps_add(car);
        car->part_count = (uint8_t)g_part_count;
    }

    if (car->trailer != TRAILER_NONE) {
        g_part_out = car->trailer_parts;
        g_part_cap = TRAFFIC_TRAILER_PARTS;
        g_part_count = 0;
        car->trailer_length = trailer_model_build(car->trailer, &car->trailer_dims);
        car->trailer_part_count = (uint8_t)g_part_count;
    }
    g_part_out = saved_out;
    g_part_count = saved_count;
    g_part_cap = saved_cap;
}

int traffic_target_count(bool city) {
    float base = city ? 13.0f : 8.0f;
    // Adding 0.5 rounds to the nearest whole car: a city at level 1.5 gives 19.5 + 0.5 = 20, then
    // capped at the number of slots.
    int target = (int)(base * world_level(SETTING_TRAFFIC) + 0.5f);
    return target > TRAFFIC_SLOTS ? TRAFFIC_SLOTS : target;
}

void traffic_spawn() {
    BiomeSample sample;
    biome_sample(&sample, g_car_pos[0], g_car_pos[2]);
    bool city = sample.dominant == BIOME_CITY;
    if (active_count() >= traffic_target_count(city)) return;
    int slot = first_free_slot();
    if (slot < 0) return;

    RoadHit hit;
    road_nearest(&hit, 0, g_car_pos[0], g_car_pos[2]);
    int32_t type = hit.type, index = hit.index;
    float u = rng_float();
    if (u < CROSS_ROAD_CHANCE) {
        if (type == ROAD_EW) {
            type = ROAD_NS;
            // Takes the crossing road whose line is nearest to the player.
            index = (int32_t)floorf(g_car_pos[0] / ROAD_NS_SPACING + 0.5f);
        } else {
            type = ROAD_EW;
            index = (int32_t)floorf(g_car_pos[2] / ROAD_EW_SPACING + 0.5f);
        }
    }

    bool along_z = road_runs_along_z(type);
    float component = along_z ? cosf(g_car_yaw[0]) : sinf(g_car_yaw[0]);
    float start = along_z ? g_car_pos[2] : g_car_pos[0];
    float u1 = rng_float();
    float u2 = rng_float();
    // Positive when facing up the axis and drawing ahead, or facing down it and drawing behind.
    // With component −0.7 and u1 0.3 the tests differ, so the sign is −1, which is ahead of the
    // player.
    float sign = ((component >= 0.0f) == (u1 < AHEAD_CHANCE)) ? 1.0f : -1.0f;
    float t = start + (150.0f + 170.0f * u2) * sign;

    float p[3], dx, dz;
    road_point(type, index, p, &dx, &dz, t);
    float d = distance3(g_car_pos, p);
    // t is measured along the road's axis, so the real distance can differ from the 150 to 320
    // chosen and is checked separately.
    if (d < SPAWN_MIN_DISTANCE || d > SPAWN_MAX_DISTANCE) return;
    for (int i = 0; i < TRAFFIC_SLOTS; i++)
        if (g_traffic[i].active && distance3(g_traffic[i].pos, p) < SPAWN_CAR_GAP) return;

    TrafficCar *car = &g_traffic[slot];
    // Must come before the build. It also leaves trait at 0, which makes the first drive step
    // choose a personality.
    memset(car, 0, sizeof *car);

    u = rng_float();
    car->kind = (uint8_t)traffic_kind_pick(u, city);

    uint32_t look = rng_next();
    traffic_car_build(car, car->kind, (uint8_t)(look & 0xFFu));

    car->road_type = (uint8_t)type;
    car->road_index = index;
    car->road_t = t;
    bool wide = road_is_wide(type, index);

    u = rng_float();
    car->dir = u < 0.5f ? 1 : -1;

    bool big;
    float cruise = cruise_speed_choose(car, &big);
    if (wide) cruise *= 1.25f;
    car->cruise_speed = cruise;

    car->active = 1;
    car->health = big ? 160.0f : 100.0f;

    float lane = road_lane_offset(type, index);
    float dir = (float)car->dir;
    // Uses the same lane formula as traffic_car_drive with a lateral offset of 0, so the car does
    // not jump sideways when it first moves.
    car->pos[0] = p[0] + lane * dir * dz;
    car->pos[1] = p[1];
    car->pos[2] = p[2] - lane * dir * dx;
    car->heading = atan2f(dx * dir, dz * dir);

    if (car->trailer != TRAILER_NONE) {
        car->trailer_heading = car->heading;
        // Places the trailer straight behind, exactly trailer_length from the hitch, which is the
        // distance trailer_follow keeps.
        float back = car->dims.half_length + car->trailer_length;
        car->trailer_pos[0] = car->pos[0] - sinf(car->heading) * back;
        car->trailer_pos[1] = car->pos[1];
        car->trailer_pos[2] = car->pos[2] - cosf(car->heading) * back;
    }
}
