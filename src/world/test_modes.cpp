/*
 * Sets up and reports on scripted test scenes: it counts the objects in the loaded chunks, moves
 * the car to a place found by searching, or adds rows of objects ahead of it. Text parameters go
 * through the two bounded number readers, which turn bad input into a fallback. The searches then
 * scan loaded chunks, rings of chunks or crossings, or a fixed grid, and place the car through the
 * shared car globals. Those globals are both the starting point of most searches and their result,
 * so running one test after another changes where the next one looks.
 */
#include "world/test_modes.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_state.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/model.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "world/biome.h"
#include "world/chunks.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/object_add.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/size_jitter.h"
#include "world/store_sites.h"
#include "world/surface.h"
#include "world/terrain.h"
#include "world/world_params.h"

// test_store refills this array on each call and returns a pointer into it, so an earlier result
// may then describe another site.
StoreSite g_test_sites[TEST_SITES_MAX];
int32_t g_test_site_count = 0;

namespace {

constexpr float PI_F = 3.14159265f;
constexpr float HALF_PI_F = 1.57079633f;
// A stand-alone code that test_near handles before comparing kinds; it must not equal a kind
// listed in NEAR_NAMES.
constexpr int NEAR_GIANT = 100;
constexpr float GIANT_SCALE = 3.0f;
// Far enough for any place of the world, near enough to stay finite.
constexpr float DISTANCE_LIMIT = 100000.0f;

struct NearName {
    const char *word;
    uint8_t kind;
};

// The size must equal the number of entries. A spare one would hold a null word, which
// test_near_kind would hand to strcmp.
const NearName NEAR_NAMES[26] = {
    {"board", KIND_BILLBOARD}, {"busstop", KIND_BUS_STOP}, {"cow", KIND_COW},
    {"sheep", KIND_SHEEP},     {"horse", KIND_HORSE},      {"goat", KIND_GOAT},
    {"pig", KIND_PIG},         {"deer", KIND_DEER},        {"rabbit", KIND_RABBIT},
    {"ffence", KIND_FARM_FENCE}, {"prize", PRIZE},         {"barn", KIND_BARN},
    {"silo", KIND_SILO},       {"wtower", KIND_WATER_TOWER}, {"windmill", KIND_WINDMILL},
    {"dog", KIND_DOG},         {"cat", KIND_CAT},          {"lizard", KIND_LIZARD},
    {"ostrich", KIND_OSTRICH}, {"camel", KIND_CAMEL},      {"llama", KIND_LLAMA},
    {"bear", KIND_BEAR},       {"zebra", KIND_ZEBRA},      {"giraffe", KIND_GIRAFFE},
    {"elephant", KIND_ELEPHANT}, {"acacia", KIND_ACACIA_TREE},
};

void log_line(TestLogFn log, const char *line) {
    if (log) log(line);
}

// Relies on the animal kinds being consecutive from cow to elephant; a kind inserted between them
// would count as an animal.
bool is_animal(int kind) { return kind >= KIND_COW && kind <= KIND_ELEPHANT; }

// The car stands still at (x, y, z) with the given heading.
void car_stop_at(float x, float y, float z, float heading) {
    g_car_pos[0] = x;
    g_car_pos[1] = y;
    g_car_pos[2] = z;
    g_car_yaw[0] = heading;
    g_car_yaw[1] = 0.0f;
    g_car_yaw[2] = 0.0f;
    for (int i = 0; i < 3; i++) g_car_vel[i] = 0.0f;
    g_car_speed = 0.0f;
    g_car_vspeed = 0.0f;
    // The angles are not passed in, so they have to be stored before this call.
    car_rot_from_angles(g_car_rot);
}

// Sets the car's x and z and stands it on the nearest road there.
void car_to_road(float x, float z, float heading) {
    g_car_pos[0] = x;
    g_car_pos[2] = z;
    g_car_yaw[0] = heading;
    car_place_on_road(x, z, heading);
}

// The first object the test accepts in the chunks of square rings 1..39
// around the car's chunk, streaming 10 chunks at each chunk visited.
typedef bool (*ObjectTest)(const WorldObject &o);

// The result is the first match in scan order, so within a ring it need not be the closest. It
// points into the chunk's own object array, and callers use it at once, before further streaming
// can replace the chunk.
WorldObject *ring_search(ObjectTest accept) {
    // Rounding down puts a car just below zero in chunk −1, where a plain cast would give 0.
    int32_t X = (int32_t)floorf(g_car_pos[0] / CHUNK_SIZE_F);
    int32_t Z = (int32_t)floorf(g_car_pos[2] / CHUNK_SIZE_F);
    for (int r = 1; r <= 39; r++) {
        for (int dz = -r; dz <= r; dz++) {
            for (int dx = -r; dx <= r; dx++) {
                // Skips the inside of the square, which smaller rings have covered. Ring r leaves
                // 8r chunks, so r = 2 visits 16 of 25, and a search without a match visits 6240 in
                // total.
                if (dx != -r && dx != r && dz != -r && dz != r) continue;
                int32_t cx = X + dx, cz = Z + dz;
                chunks_ensure(10, CHUNK_SIZE_F * (float)cx + 32.0f, CHUNK_SIZE_F * (float)cz + 32.0f);
                Chunk *c = chunk_lookup(cx, cz);
                if (!c) continue;
                for (int i = 0; i < c->object_count; i++)
                    if (accept(c->objects[i])) return &c->objects[i];
            }
        }
    }
    return nullptr;
}

bool garage_accept(const WorldObject &o) { return o.present && o.kind == KIND_PARKING_GARAGE; }

bool roof_accept(const WorldObject &o) {
    if (!o.present || o.kind != KIND_BUILDING) return false;
    const Model *m = kind_model(KIND_BUILDING, o.variant);
    // A missing model or a negative roof_top rejects the building, so test_roof can use both
    // values without checking again.
    return m && m->roof_top >= 0.0f;
}

// Adds an object to the chunk under (x, z), generating that chunk first
// when it is not loaded.
WorldObject *lineup_add(int kind, int32_t variant, float x, float z, float heading) {
    int32_t cx = (int32_t)floorf(x / CHUNK_SIZE_F), cz = (int32_t)floorf(z / CHUNK_SIZE_F);
    Chunk *c = chunk_lookup(cx, cz);
    if (!c) {
        chunks_ensure(0, x, z);
        c = chunk_lookup(cx, cz);
    }
    if (!c) return nullptr;
    // These two globals carry options for the add. They are set after the chunk was generated, so
    // its own objects are not affected, and reset right afterwards so that later additions are not
    // either.
    g_no_spacing = 1;
    g_settings[SETTING_FORCED_VARIANT] = variant;
    WorldObject *o = chunk_object_add(c, kind, x, z, heading, 1.0f, 0.0f);
    g_no_spacing = 0;
    g_settings[SETTING_FORCED_VARIANT] = -1;
    return o;
}

}  // namespace

int32_t test_env_int(const char *v, int32_t lo, int32_t hi, int32_t fallback) {
    if (!v) return fallback;
    char *end = nullptr;
    // strtol leaves errno alone on success, so an older ERANGE would otherwise reject a good
    // number.
    errno = 0;
    long n = strtol(v, &end, 10);
    // end == v means no number was read. Text after the digits is accepted, so "12abc" gives 12,
    // while a value outside lo..hi gives the fallback rather than the nearest limit.
    if (end == v || errno == ERANGE || n < (long)lo || n > (long)hi) return fallback;
    return (int32_t)n;
}

float test_env_float(const char *v, float limit, float fallback) {
    if (!v) return fallback;
    char *end = nullptr;
    float f = strtof(v, &end);
    // strtof also reads "inf" and "nan" and returns infinity on overflow; the finite test turns
    // these into the fallback.
    if (end == v || !std::isfinite(f) || fabsf(f) > limit) return fallback;
    return f;
}

void test_census_head(TestLogFn log) {
    int32_t counts[MODEL_KIND_COUNT] = {};
    int32_t giants = 0;
    // Without chunks the lines are still logged, with zero counts.
    if (g_chunks) {
        for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
            const Chunk &c = g_chunks[s];
            if (!c.ready) continue;
            for (int i = 0; i < c.object_count; i++) {
                const WorldObject &o = c.objects[i];
                // Objects count here whether present or not, while the giants below must be
                // present. The bound keeps a larger kind from writing past the array.
                if (o.kind < MODEL_KIND_COUNT) counts[o.kind]++;
                if (o.present && is_animal(o.kind) && o.scale > GIANT_SCALE) giants++;
            }
        }
    }
    char line[256];
    snprintf(line, sizeof line,
             "parts %d of %d, count: cow %d sheep %d horse %d goat %d pig %d deer %d rabbit %d ffence %d prize %d "
             "barn %d silo %d garage %d bldg %d",
             g_parts_used, PART_POOL_SIZE, counts[KIND_COW], counts[KIND_SHEEP], counts[KIND_HORSE], counts[KIND_GOAT],
             counts[KIND_PIG], counts[KIND_DEER], counts[KIND_RABBIT], counts[KIND_FARM_FENCE], counts[PRIZE],
             counts[KIND_BARN], counts[KIND_SILO], counts[KIND_PARKING_GARAGE], counts[KIND_BUILDING]);
    log_line(log, line);
    snprintf(line, sizeof line, "giants %d", giants);
    log_line(log, line);
}

void test_census_tail(TestLogFn log) {
    int32_t counts[MODEL_KIND_COUNT] = {};
    if (g_chunks) {
        for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
            const Chunk &c = g_chunks[s];
            if (!c.ready) continue;
            for (int i = 0; i < c.object_count; i++)
                if (c.objects[i].kind < MODEL_KIND_COUNT) counts[c.objects[i].kind]++;
        }
    }
    char line[256];
    snprintf(line, sizeof line,
             "dog %d cat %d lizard %d ostrich %d camel %d llama %d bear %d zebra %d giraffe %d elephant %d acacia %d",
             counts[KIND_DOG], counts[KIND_CAT], counts[KIND_LIZARD], counts[KIND_OSTRICH], counts[KIND_CAMEL],
             counts[KIND_LLAMA], counts[KIND_BEAR], counts[KIND_ZEBRA], counts[KIND_GIRAFFE], counts[KIND_ELEPHANT],
             counts[KIND_ACACIA_TREE]);
    log_line(log, line);
}

int test_near_kind(const char *name) {
    if (!name) return -1;
    if (strcmp(name, "giant") == 0) return NEAR_GIANT;
    for (const NearName &n : NEAR_NAMES)
        if (strcmp(name, n.word) == 0) return n.kind;
    return -1;
}

bool test_near(const char *name, const char *back_text, TestLogFn log) {
    int kind = test_near_kind(name);
    if (kind < 0 || !g_chunks) return false;
    float back = test_env_float(back_text, DISTANCE_LIMIT, 12.0f);
    const WorldObject *best = nullptr;
    float best_d2 = 0.0f;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
        const Chunk &c = g_chunks[s];
        if (!c.ready) continue;
        for (int i = 0; i < c.object_count; i++) {
            const WorldObject &o = c.objects[i];
            if (!o.present) continue;
            // The scale must exceed 3, so an animal at exactly 3.0 is no giant.
            bool match = kind == NEAR_GIANT ? (is_animal(o.kind) && o.scale > GIANT_SCALE) : o.kind == kind;
            if (!match) continue;
            float dx = o.x - g_car_pos[0], dz = o.z - g_car_pos[2];
            float d2 = dx * dx + dz * dz;
            // The first match is taken whatever its distance, since best_d2 means nothing until
            // then. Equal distances keep the earlier object.
            if (!best || d2 < best_d2) {
                best = &o;
                best_d2 = d2;
            }
        }
    }
    if (!best) return false;
    // The low byte of the id picks the viewing direction, from 0 to 6.375 radians, about a full
    // turn. The same object is thus seen from the same side each time: a low byte of 80 gives 2.0.
    float a = (float)(best->id & 255u) / 40.0f;
    // Heading a looks along (sin a, cos a), so stepping back against it leaves the object straight
    // ahead of the car.
    float x = best->x - back * sinf(a), z = best->z - back * cosf(a);
    // Other than for a prize, the height is that of the surface at the car's own spot, not at the
    // object, so the car does not start buried on a slope.
    float y = best->kind == PRIZE ? best->y + 4.0f : surface_height(x, z, best->y + 30.0f) + 0.5f;
    car_stop_at(x, y, z, a);
    char line[160];
    snprintf(line, sizeof line, "near: type %d sc %.1f y %.1f ground %.1f", best->kind, (double)best->scale,
             (double)best->y, (double)terrain_height(best->x, best->z));
    log_line(log, line);
    return true;
}

const StoreSite *test_store(const char *zone_text, const char *back_text, TestLogFn log) {
    // The fallback is also the value for any zone, so unset or bad text searches them all.
    int32_t zone = test_env_int(zone_text, -1, BIOME_COUNT - 1, -1);
    float back = test_env_float(back_text, DISTANCE_LIMIT, 30.0f);
    g_test_site_count = store_sites_near(g_test_sites, TEST_SITES_MAX, g_car_pos[0], g_car_pos[2], 9000.0f);
    int32_t pick = -1;
    float best_d2 = 0.0f;
    for (int32_t i = 0; i < g_test_site_count; i++) {
        const StoreSite &s = g_test_sites[i];
        if (zone >= 0 && s.zone != zone) continue;
        float dx = s.x - g_car_pos[0], dz = s.z - g_car_pos[2];
        float d2 = dx * dx + dz * dz;
        if (pick < 0 || d2 < best_d2) {
            pick = i;
            best_d2 = d2;
        }
    }
    char line[160];
    // Logged before the empty case returns, so a failed search still reports its counts.
    snprintf(line, sizeof line, "stores found %d, zone %d pick %d", g_test_site_count, zone, pick);
    log_line(log, line);
    if (pick < 0) return nullptr;
    const StoreSite &s = g_test_sites[pick];
    // The car stands 0.5 radians off the store's facing and looks back at it through a + PI_F.
    // With facing 0 and back 30 it is offset by about 14.4 in x and 26.3 in z.
    float a = s.facing + 0.5f;
    float x = s.x + back * sinf(a), z = s.z + back * cosf(a);
    car_stop_at(x, surface_height(x, z, 200.0f) + 0.5f, z, a + PI_F);
    snprintf(line, sizeof line, "store zone %d var %d at %.0f %.0f", s.zone, s.variant, (double)s.x, (double)s.z);
    log_line(log, line);
    return &s;
}

bool test_biome(const char *biome_text, bool deep) {
    int32_t target = test_env_int(biome_text, 0, BIOME_COUNT - 1, -1);
    if (target < 0) return false;
    // Savanna is looked for inside desert and autumn woods inside pine forest; the noise tests in
    // the loop then narrow the host biome down.
    int32_t dominant = target == BIOME_SAVANNA ? BIOME_DESERT : (target == BIOME_AUTUMN_WOODS ? BIOME_PINE_FOREST : target);
    float need = deep ? 0.99f : 0.85f;
    // Walks 13 roads, each from z = −8000 to 8000 in steps of 100, and takes the first point that
    // qualifies, whatever its distance from the car.
    for (int32_t i = -6; i <= 6; i++) {
        for (int32_t zi = -80; zi <= 80; zi++) {
            float z = 100.0f * (float)zi;
            float x = road_ns_x(i, z);
            BiomeSample s;
            biome_sample(&s, x, z);
            if (s.dominant != dominant || !(s.weight[dominant] > need)) continue;
            if (target == BIOME_AUTUMN_WOODS && !(noise2(world_seed_plus(61), x / 700.0f, z / 700.0f) > 0.05f)) continue;
            if (target == BIOME_SAVANNA && !(noise2(world_seed_plus(67), x / 800.0f, z / 800.0f) > 0.1f)) continue;
            // The car moves first so that the chunks are streamed around its new position. It is
            // then placed again with them loaded, and the chest comes last, once the car's
            // position is settled.
            car_to_road(x, z, 0.0f);
            chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
            car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
            chest_place();
            return true;
        }
    }
    return false;
}

bool test_streets(const char *value, TestLogFn log) {
    float area = world_area_size();
    bool found = true;
    // Just the first character counts. With other text the car stays where it is and the report
    // describes that place.
    if (value && value[0] == '2') {
        int32_t best_i = 0, best_j = 0, best_r = -1;
        for (int32_t j = -6; j <= 6; j++) {
            for (int32_t i = -6; i <= 6; i++) {
                if (lattice_biome(i, j) != BIOME_CITY) continue;
                // Squared distance in cells from lattice cell (0, 0): cell (3, −4) scores 25. A
                // city at the origin scores 0, which is why −1 marks that none was found.
                int32_t r = i * i + j * j;
                if (best_r < 0 || r < best_r) {
                    best_r = r;
                    best_i = i;
                    best_j = j;
                }
            }
        }
        if (best_r >= 0) {
            float x = (float)best_i * area + STREET_NS_SPACING;
            float z = (float)best_j * area - 307.2f;
            car_stop_at(x, surface_height(x, z, 200.0f) + 0.5f, z, g_car_yaw[0]);
        } else {
            found = false;
        }
    }
    // Samples a 41 × 41 grid, 100 apart, reaching 2000 to each side of the car after any move
    // above.
    int32_t in_town = 0;
    for (int32_t j = -20; j <= 20; j++)
        for (int32_t i = -20; i <= 20; i++)
            if (town_at(g_car_pos[0] + 100.0f * (float)i, g_car_pos[2] + 100.0f * (float)j)) in_town++;
    RoadHit hit;
    // The road probe is 200 along x from the car, so d is not measured from the car itself.
    float d = road_nearest(&hit, ROAD_FLAG_STREETS, g_car_pos[0] + 200.0f, g_car_pos[2]);
    char line[200];
    snprintf(line, sizeof line, "streets: BCELL %.0f, %d of %d points, here %d, near road axis %d idx %d d %.1f",
             (double)area, in_town, 41 * 41, town_at(g_car_pos[0], g_car_pos[2]) ? 1 : 0, hit.type, hit.index,
             (double)d);
    log_line(log, line);
    return found;
}

bool test_garage(TestLogFn log) {
    WorldObject *o = ring_search(garage_accept);
    if (!o) {
        log_line(log, "test: none found");
        return false;
    }
    // A local point (lx, lz) turns into the world as (lx × c + lz × s, −lx × s + lz × c). At
    // heading 0 the car is at +24, −7.5 from the garage and faces −x.
    float c = cosf(o->heading), s = sinf(o->heading);
    // At the foot of the ramp lane: local x = 24, z = −7.5, facing along −x.
    float x = o->x + 24.0f * c - 7.5f * s;
    float z = o->z - 24.0f * s - 7.5f * c;
    car_stop_at(x, o->y + 0.3f, z, o->heading - HALF_PI_F);
    return true;
}

bool test_roof(TestLogFn log) {
    WorldObject *o = ring_search(roof_accept);
    if (!o) {
        log_line(log, "test: none found");
        return false;
    }
    const Model *m = kind_model(KIND_BUILDING, o->variant);
    float w, h;
    // The height factor h varies by object, so the model's roof height alone would miss the real
    // roof. A roof_top of 10 at scale 1 with h = 1.2 puts the car 18 above the base.
    object_size_jitter(o, &w, &h);
    car_stop_at(o->x, o->y + m->roof_top * o->scale * h + 6.0f, o->z, g_car_yaw[0]);
    return true;
}

void test_brow(const char *variant_text, const char *type_text, const char *distance_text) {
    int32_t n = test_env_int(variant_text, 0, 255, 0);
    int32_t kind = test_env_int(type_text, 0, MODEL_KIND_COUNT - 1, KIND_BUILDING);
    bool building = kind == KIND_BUILDING;
    float dist = test_env_float(distance_text, 5000.0f, building ? 120.0f : 16.0f);
    // Stays set after the return, as the view depends on it.
    g_level_camera = 1;
    float h = g_car_yaw[0];
    // Forward and sideways unit vectors of the car's heading; at heading 0 they are +z and +x.
    float fx = sinf(h), fz = cosf(h);
    float rx = cosf(h), rz = -sinf(h);
    float step = dist * (building ? 0.28f : 0.32f);
    float lift = building ? 400.0f - 30.0f : 400.0f - 2.5f;
    for (int k = 0; k < 4; k++) {
        // Centres the row on the view: the factors run −1.5, −0.5, 0.5, 1.5. Buildings at the
        // default distance of 120 have a step of 33.6, so they stand at about ±16.8 and ±50.4.
        float side = ((float)k - 1.5f) * step;
        float x = g_car_pos[0] + dist * fx + side * rx;
        float z = g_car_pos[2] + dist * fz + side * rz;
        // The half turn makes the object's heading point back toward the car's side.
        WorldObject *o = lineup_add(kind, n + k, x, z, h + PI_F);
        // Replaces the height given by the add with one relative to the car: 370 above it for
        // buildings, 397.5 for other kinds.
        if (o) o->y = g_car_pos[1] + lift;
    }
}

void test_prizes(const char *first_text) {
    int32_t n = test_env_int(first_text, -1000000, 1000000, 0);
    float h = g_car_yaw[0];
    float fx = sinf(h), fz = cosf(h);
    float rx = cosf(h), rz = -sinf(h);
    static const float ROWS[4] = {9.0f, 14.0f, 19.0f, 24.0f};
    for (int k = 0; k < 16; k++) {
        float ahead = ROWS[k / 4];
        // Four columns to a row: k = 6 is row 1, column 2, so 14 ahead and 2.25 to the side.
        float side = ((float)(k % 4) - 1.5f) * 4.5f;
        float x = g_car_pos[0] + ahead * fx + side * rx;
        float z = g_car_pos[2] + ahead * fz + side * rz;
        // Wraps the prize number into 0..255, negative ones included, so −1 becomes 255.
        WorldObject *o = lineup_add(PRIZE, floor_mod(n + k, 256), x, z, 0.0f);
        if (o) {
            // One shared id, so nothing that depends on the id can differ between the prizes.
            o->id = 7;
            o->y = terrain_height(x, z);
        }
    }
}

void test_pview(const char *first_text) {
    // Bad or out-of-range text stores −1, the same as asking for −1.
    g_settings[SETTING_PREVIEW_START] = test_env_int(first_text, -1, 255, -1);
}

bool test_bridge(const char *distance_text) {
    float dist = test_env_float(distance_text, DISTANCE_LIMIT, 0.0f);
    // Adding a half before rounding down picks the nearest crossing index instead of the one
    // below.
    int32_t I = (int32_t)floorf(g_car_pos[0] / ROAD_NS_SPACING + 0.5f);
    int32_t J = (int32_t)floorf(g_car_pos[2] / ROAD_EW_SPACING + 0.5f);
    for (int r = 0; r <= 10; r++) {
        for (int dj = -r; dj <= r; dj++) {
            for (int di = -r; di <= r; di++) {
                // Visits just the border of each square. Ring 0 passes this test, so the crossing
                // nearest the car is tried first.
                if (di != -r && di != r && dj != -r && dj != r) continue;
                int32_t i = I + di, j = J + dj;
                if (!overpass_bridge_at(i, j)) continue;
                float x = 0.0f, z = 0.0f;
                road_crossing(i, j, &x, &z);
                chunks_ensure(1000, x, z);
                float cz = z - dist;
                // The road's x changes with z, so it is taken again at the car's own z rather than
                // from the crossing. Heading 0 looks along +z, toward the bridge when the distance
                // is positive.
                car_to_road(road_ns_x(i, cz), cz, 0.0f);
                return true;
            }
        }
    }
    return false;
}
