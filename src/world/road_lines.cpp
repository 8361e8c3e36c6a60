#include "world/road_lines.h"

#include <cstring>

#include "world/hash.h"
#include "world/world_params.h"

bool road_ns_is_wide(int32_t i) { return floor_mod(i, 3) == 1; }

float road_half_width(int32_t type, int32_t index) {
    if (type == STREET_NS || type == STREET_EW) return STREET_HALF_WIDTH;
    if (type == ROAD_NS && road_ns_is_wide(index)) return WIDE_ROAD_HALF_WIDTH;
    return ROAD_HALF_WIDTH;
}

float road_ns_x_eval(int32_t i, float z) {
    float k = world_road_curves();
    float fi = (float)i;
    float broad = k * 230.0f * noise1(world_seed_plus(51), z / 900.0f + 17.31f * fi);
    float fine = k * 46.0f * noise1_octave(world_seed_plus(52), z / 170.0f + 5.17f * fi);
    return (broad + ROAD_NS_SPACING * fi) + fine;
}

float road_ew_z_eval(int32_t j, float x) {
    float k = world_road_curves();
    float fj = (float)j;
    float broad = k * 160.0f * noise1(world_seed_plus(61), x / 820.0f + 11.73f * fj);
    float fine = k * 34.0f * noise1_octave(world_seed_plus(62), x / 150.0f + 3.31f * fj);
    return (broad + ROAD_EW_SPACING * fj) + fine;
}

// The road lines are asked for the same (line, coordinate) many times: every
// terrain height near a road, every road sample of every frame. One entry per
// slot, keyed by the line and the coordinate's bits; the slots hold values of
// one seed and curve level and are emptied when either changes, so a hit
// returns the very float the formula gives.
struct RoadLineEntry {
    int32_t index;
    uint32_t at;
    float value;
    int32_t used;
};

constexpr uint32_t ROAD_LINE_SLOTS = 16384;   // a power of two; a frame asks ~10,000
static RoadLineEntry s_ns_lines[ROAD_LINE_SLOTS];
static RoadLineEntry s_ew_lines[ROAD_LINE_SLOTS];
static int32_t s_lines_seed;
static uint32_t s_lines_curves;

static uint32_t float_bits(float f) {
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return u;
}

static float road_line_cached(RoadLineEntry *slots, float (*eval)(int32_t, float), int32_t index, float at) {
    int32_t seed = g_settings[SETTING_SEED];
    uint32_t curves = float_bits(world_road_curves());
    if (seed != s_lines_seed || curves != s_lines_curves) {
        memset(s_ns_lines, 0, sizeof s_ns_lines);
        memset(s_ew_lines, 0, sizeof s_ew_lines);
        s_lines_seed = seed;
        s_lines_curves = curves;
    }
    uint32_t bits = float_bits(at);
    uint32_t slot = hash_mix((uint32_t)index * 374761393u + bits * 668265263u) & (ROAD_LINE_SLOTS - 1);
    RoadLineEntry &e = slots[slot];
    if (e.used && e.at == bits && e.index == index) return e.value;
    float v = eval(index, at);
    e.index = index;
    e.at = bits;
    e.value = v;
    e.used = 1;
    return v;
}

float road_ns_x(int32_t i, float z) { return road_line_cached(s_ns_lines, road_ns_x_eval, i, z); }
float road_ew_z(int32_t j, float x) { return road_line_cached(s_ew_lines, road_ew_z_eval, j, x); }
