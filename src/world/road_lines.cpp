#include "world/road_lines.h"

#include "world/hash.h"
#include "world/world_params.h"

bool road_ns_is_wide(int32_t i) { return floor_mod(i, 3) == 1; }

float road_half_width(int32_t type, int32_t index) {
    if (type == STREET_NS || type == STREET_EW) return STREET_HALF_WIDTH;
    if (type == ROAD_NS && road_ns_is_wide(index)) return WIDE_ROAD_HALF_WIDTH;
    return ROAD_HALF_WIDTH;
}

float road_ns_x(int32_t i, float z) {
    float k = world_road_curves();
    float fi = (float)i;
    float broad = k * 230.0f * noise1(world_seed_plus(51), z / 900.0f + 17.31f * fi);
    float fine = k * 46.0f * noise1_octave(world_seed_plus(52), z / 170.0f + 5.17f * fi);
    return (broad + ROAD_NS_SPACING * fi) + fine;
}

float road_ew_z(int32_t j, float x) {
    float k = world_road_curves();
    float fj = (float)j;
    float broad = k * 160.0f * noise1(world_seed_plus(61), x / 820.0f + 11.73f * fj);
    float fine = k * 34.0f * noise1_octave(world_seed_plus(62), x / 150.0f + 3.31f * fj);
    return (broad + ROAD_EW_SPACING * fj) + fine;
}
