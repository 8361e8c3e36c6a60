// Which vehicle the player drives, its parts and stats, and putting it into
// the world: on a road, back on a road, or at the saved spot.
#include "game/player_car.h"

#include <cmath>
#include <cstring>

#include "game/angles.h"
#include "game/car_setup.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/saucer_events.h"
#include "game/tuning.h"
#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "persist/collection.h"
#include "ui/ui_services.h"
#include "world/hash.h"

// The columns are the car's right, up and forward axes in the world. With pitch and roll at zero,
// a heading of a quarter turn makes forward (1, 0, 0), which is why headings are taken as atan2(x,
// z) elsewhere.
void car_rot_from_angles(float out[9]) {
    const float ch = cosf(g_car_yaw[0]), sh = sinf(g_car_yaw[0]);
    const float cp = cosf(g_car_yaw[1]), sp = sinf(g_car_yaw[1]);
    const float cr = cosf(g_car_yaw[2]), sr = sinf(g_car_yaw[2]);
    out[0] = ch * cr + sh * sp * sr;
    out[1] = -sh * sp * cr + ch * sr;
    out[2] = sh * cp;
    out[3] = -cp * sr;
    out[4] = cp * cr;
    out[5] = sp;
    out[6] = -sh * cr + ch * sp * sr;
    out[7] = -ch * sp * cr - sh * sr;
    out[8] = ch * cp;
}

// The first nine fields of CarStats from and into an array of nine.
static void base_stats_store(const float b[CAR_BASE_STAT_COUNT]) {
    g_car_stats.half_length = b[0];
    g_car_stats.half_width = b[1];
    g_car_stats.height = b[2];
    g_car_stats.eye_height = b[3];
    g_car_stats.eye_forward = b[4];
    g_car_stats.eye_side = b[5];
    g_car_stats.top_speed = b[6];
    g_car_stats.acceleration = b[7];
    g_car_stats.grip = b[8];
}

// The order must match base_stats_store, because both the handling rows and g_car_base_stats are
// laid out by it.
static void base_stats_take(float b[CAR_BASE_STAT_COUNT]) {
    b[0] = g_car_stats.half_length;
    b[1] = g_car_stats.half_width;
    b[2] = g_car_stats.height;
    b[3] = g_car_stats.eye_height;
    b[4] = g_car_stats.eye_forward;
    b[5] = g_car_stats.eye_side;
    b[6] = g_car_stats.top_speed;
    b[7] = g_car_stats.acceleration;
    b[8] = g_car_stats.grip;
}

// The collected vehicle the player drives, or null for the garage car.
static const CollectionItem *driven_vehicle() {
    // An index left over from a longer list falls back to the garage car instead of reading past
    // the end, and so does an entry whose kind is below 200.
    if (g_driven_item < 0 || g_driven_item >= g_collection_count) return nullptr;
    const CollectionItem *item = &g_collection[g_driven_item];
    return item->kind >= 200 ? item : nullptr;
}

bool car_is_collected_vehicle() { return driven_vehicle() != nullptr; }

static void garage_car_build() {
    // The look comes from the settings file: bring every index into range.
    GarageCarStyle look = g_car_look;
    look.body = index_mod(look.body, 4);
    look.paint = index_mod(look.paint, 24);
    look.hub = index_mod(look.hub, 6);
    look.wing = index_mod(look.wing, 3);
    look.stripe = index_mod(look.stripe, 6);
    garage_car_model_build(&look);
    base_stats_store(GARAGE_CAR_HANDLING[look.body]);
    g_car_stats.body_colour = PAINT_COLOURS[look.paint];
    g_car_stats.second_colour = g_car_stats.body_colour;
    g_car_stats.pattern = VEHICLE_PATTERN_KINDS[index_mod(g_own_pattern, 19)];
    g_car_stats.pattern_colour = PAINT_COLOURS[index_mod(g_own_pattern_colour, 24)];
}

// The same kind and variant always give the same vehicle, and the build
// leaves every other random sequence as it was.
static void collected_vehicle_build(const CollectionItem *item) {
    // Kinds 200 to 220 become 0 to 20, the index into VEHICLE_HANDLING; a kind of 221 wraps round
    // to 0.
    const uint32_t k = (uint32_t)index_mod((int32_t)item->kind - 200, 21);
    const uint32_t n = item->variant;
    const uint32_t rng_kept = g_rng;
    const uint32_t family_kept = g_paint_family;
    uint32_t e = lattice_hash((int32_t)k, (int32_t)n);
    e = e * 374761393u + 1517936410u;
    // Seeding from kind and variant alone is what makes the build repeatable. The low bit is set
    // so that the seed is not zero.
    g_rng = hash_mix(e) | 1u;

    // Paint and wheels are stored one higher than their index, with 0 meaning no choice: paint 1
    // is the first colour and 25 wraps back to it. The settings are globals, so they are put back
    // after the build and do not carry over to the next vehicle.
    g_vehicle_paint_forced = 1;
    g_vehicle_paint_colour = item->paint != 0 ? PAINT_COLOURS[(item->paint - 1) % 24] : 0u;
    g_vehicle_hub_choice = item->wheels != 0 ? (item->wheels - 1) % 6 : -1;
    VehicleDims dims = {0.0f, 0.0f, 0.0f};
    vehicle_model_build(k, &dims);
    g_vehicle_paint_forced = 0;
    g_vehicle_hub_choice = -1;
    g_vehicle_paint_colour = 0;
    g_rng = rng_kept;
    g_paint_family = family_kept;

    const int count = g_part_count;
    uint32_t body = count > 0 ? g_car_parts[0].colour : 0u;
    uint32_t second = body;
    // The first part in slot 2 gives the body colour and ends the search. The second colour is
    // that of the last slot 1 part before it, so slot 1 parts further on are not seen. With
    // neither slot present both stay the first part's colour.
    for (int i = 0; i < count; i++) {
        const int slot = g_car_parts[i].paint_slot & 7;
        if (slot == 1) second = g_car_parts[i].colour;
        if (slot == 2) {
            body = g_car_parts[i].colour;
            break;
        }
    }
    // This holds for k of 17 to 20. If the two colours came out equal, the second part's colour is
    // used for the body.
    g_car_emergency = k > 16 ? 1 : 0;
    if (g_car_emergency && count > 1 && body == second) body = g_car_parts[1].colour;
    g_car_stats.body_colour = body;
    g_car_stats.second_colour = second;

    g_car_stats.half_length = dims.half_length;
    g_car_stats.half_width = dims.half_width;
    g_car_stats.height = dims.height;
    g_car_stats.eye_height = fminf(0.78f * dims.height, 2.6f);
    // The eye moves far forward once the half length passes 3.68: a half length of 4 gives 2.2,
    // while 3 gives only 0.3.
    g_car_stats.eye_forward = dims.half_length / 2.3f > 1.6f ? dims.half_length * 0.55f : dims.half_length * 0.1f;
    g_car_stats.eye_side = -0.42f * dims.half_width;
    g_car_stats.top_speed = VEHICLE_HANDLING[k][0];
    g_car_stats.acceleration = VEHICLE_HANDLING[k][1];
    g_car_stats.grip = VEHICLE_HANDLING[k][2];
    g_car_stats.pattern = VEHICLE_PATTERN_KINDS[item->pattern % 19];
    g_car_stats.pattern_colour = PAINT_COLOURS[item->pattern_colour % 24];
}

// Must run after a change of driven item or look. Both builders write through the shared
// part-output globals, which point at g_car_parts only for the length of the build.
void car_rebuild() {
    // Only the collected build sets this flag, so without the reset it would survive a change back
    // to the garage car.
    g_car_emergency = 0;
    const CollectionItem *item = driven_vehicle();

    // The caller's output buffer, count and limit are kept and put back, so a rebuild does not
    // disturb other model output.
    ModelPart *out_kept = g_part_out;
    const int32_t count_kept = g_part_count;
    const int32_t cap_kept = g_part_cap;
    g_part_out = g_car_parts;
    g_part_count = 0;
    g_part_cap = CAR_PARTS_MAX;
    if (item) collected_vehicle_build(item);
    else garage_car_build();
    g_car_part_count = g_part_count;
    g_part_out = out_kept;
    g_part_count = count_kept;
    g_part_cap = cap_kept;

    // Copied before the tuning is applied, so the base values are those the builder stored.
    base_stats_take(g_car_base_stats);
    car_tuning_apply();
}

// Snaps to the nearest street and stops all motion. Health and the wrecked flag are left alone, so
// callers that want a whole car reset them first.
void car_place_on_road(float x, float z, float heading) {
    g_flying = 0;
    saucer_let_go();
    RoadHit hit = {};
    road_nearest(&hit, ROAD_FLAG_STREETS, x, z);
    const bool east_west = hit.type == ROAD_EW || hit.type == STREET_EW;
    float c[3] = {0.0f, 0.0f, 0.0f};
    float dx = 0.0f, dz = 1.0f;
    // The position along the road is x for one running east to west and z otherwise.
    road_point(hit.type, hit.index, c, &dx, &dz, east_west ? x : z);
    float a = atan2f(dx, dz);
    // A road's direction can point against the wanted heading. For a road at 0 and a heading of
    // half a turn, the difference exceeds a quarter turn, so angle and direction are both reversed
    // and the car keeps the nearer way.
    if (fabsf(angle_wrap(a - heading)) > GAME_PI * 0.5f) {
        a = angle_wrap(a + GAME_PI);
        dx = -dx;
        dz = -dz;
    }
    // This shifts the car 1.8 to the right of its travel: with direction (0, 1) it moves to +x,
    // and reversed to -x.
    g_car_pos[0] = c[0] + 1.8f * dz;
    g_car_pos[2] = c[2] - 1.8f * dx;
    // The search starts from the road's own height, so the car's previous height has no influence.
    g_car_pos[1] = surface_height(g_car_pos[0], g_car_pos[2], c[1] + 0.5f);
    g_car_yaw[0] = a;
    g_car_yaw[1] = 0.0f;
    g_car_yaw[2] = 0.0f;
    g_car_vel[0] = g_car_vel[1] = g_car_vel[2] = 0.0f;
    g_car_vspeed = 0.0f;
    g_car_steer_angle = 0.0f;
    g_car_water_time = 0.0f;
    g_car_speed = 0.0f;
    g_car_steer = 0.0f;
    g_car_yaw_rate = 0.0f;
    g_car_reverse_time = 0.0f;
    g_car_airborne = 0;
    g_cruise_on = 0;
}

void car_restore_saved() {
    const float x = g_saved_pos[0], z = g_saved_pos[2];
    g_car_pos[0] = x;
    g_car_pos[1] = g_saved_pos[1];
    g_car_pos[2] = z;
    g_car_yaw[0] = g_saved_yaw;
    g_car_wrecked = 0;
    g_car_health = 100.0f;
    g_car_hit_time = 0.0f;
    car_rebuild();
    // Run even when the saved spot is used in the end, because it also clears speed, steering,
    // flight and tilt.
    car_place_on_road(x, z, g_saved_yaw);
    // On dry land the car goes back exactly to the saved spot; over water it
    // stays on the road.
    if (terrain_height(x, z) > 0.4f) {
        g_car_pos[0] = x;
        g_car_pos[2] = z;
        // The height is looked up again from the ground; the saved height is not used here.
        g_car_pos[1] = surface_height(x, z, terrain_height_cached(x, z) + 0.5f);
        g_car_yaw[0] = g_saved_yaw;
    }
}

void drive_start() {
    car_rebuild();
    // With a drive already under way, the car is repaired and put on the nearest road, while
    // score, traffic and the pools are kept.
    if (g_driving) {
        g_car_wrecked = 0;
        g_car_health = 100.0f;
        g_car_hit_time = 0.0f;
        car_rebuild();
        car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
        g_page = PAGE_DRIVING;
        return;
    }
    run_pools_clear();
    if (g_traffic) memset(g_traffic, 0, sizeof(TrafficCar) * TRAFFIC_SLOTS);
    g_score = 0;
    if (g_saved_valid) {
        g_score = g_saved_score;
        // The chunks round the saved spot are ensured before car_restore_saved asks for heights
        // there.
        chunks_ensure(1000, g_saved_pos[0], g_saved_pos[2]);
        car_restore_saved();
        // The saved position serves one start; the next fresh drive begins on the first
        // north-south road unless it is marked valid again.
        g_saved_valid = 0;
    } else {
        const float x = road_ns_x(0, 0.0f);
        g_car_pos[0] = x;
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = 0.0f;
        g_car_yaw[0] = 0.0f;
        g_car_wrecked = 0;
        g_car_health = 100.0f;
        g_car_hit_time = 0.0f;
        car_rebuild();
        car_place_on_road(x, 0.0f, 0.0f);
    }
    // Ensured again at the final place, since the car may have been moved to a road away from the
    // requested spot.
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    chest_place();
    g_current_biome = -1;
    g_driving = 1;
    g_page = PAGE_DRIVING;
}
