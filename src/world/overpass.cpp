/*
 * Picks bridged crossings by hash and shapes the climb over them. The rise along the east-west
 * road is the basis: the embankment fades it out sideways, and the deck adds it to the road bed.
 * Queries round to the nearest road line and keep no state.
 */
#include "world/overpass.h"

#include <cmath>

#include "world/biome.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/road_lines.h"
#include "world/world_params.h"

bool overpass_bridge_at(int32_t i, int32_t j) {
    float bridges = world_bridges();
    if (bridges <= 0.0f) return false;
    uint32_t h = hash_mix(lattice_hash(i, j) * 374761393u + (uint32_t)world_seed() * 3603474187u + 1868356504u);
    // A Bridges value of 0.5 gives 32767, so about half the crossings pass.
    uint32_t limit = (uint32_t)(bridges * 65535.0f);
    return (h & 0xFFFFu) < limit;
}

float overpass_rise(int32_t j, float *out_x, float *out_z, float x) {
    if (world_bridges() <= 0.0f) return 0.0f;
    float z0 = road_ew_z(j, x);
    int32_t u = (int32_t)floorf(x / ROAD_NS_SPACING + 0.5f);
    float x0 = road_ns_x(u, z0);
    if (fabsf(x - x0) > 194.0f) return 0.0f;
    if (!overpass_bridge_at(u, j)) return 0.0f;
    // Both roads bend, so the crossing is refined once from the first estimate.
    float zc = road_ew_z(j, x0);
    float xc = road_ns_x(u, zc);
    if (out_x) *out_x = xc;
    if (out_z) *out_z = zc;
    float a = fabsf(x - xc);
    if (a > 134.0f) return 0.0f;
    // Full height within 24 of the crossing, zero at 134; at 79 it is half, 4.25.
    return OVERPASS_HEIGHT * (1.0f - smoothstep01((a - 24.0f) / 110.0f));
}

float overpass_embankment(float x, float z) {
    if (world_bridges() <= 0.0f) return 0.0f;
    int32_t j = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    float g = fabsf(z - road_ew_z(j, x));
    if (g > 26.0f) return 0.0f;
    float xc = 0.0f, zc = 0.0f;
    float r = overpass_rise(j, &xc, &zc, x);
    if (r <= 0.0f) return 0.0f;
    int32_t u = (int32_t)floorf(xc / ROAD_NS_SPACING + 0.5f);
    // Zero or less over the lower road, so no earth is added there and the passage stays open.
    float a = fabsf(x - road_ns_x(u, z)) - (road_ns_is_wide(u) ? WIDE_ROAD_EXTRA : 0.0f) - 10.0f;
    return (1.0f - smoothstep01((g - 6.0f) / 18.0f)) * r * smoothstep01(a / 6.0f);
}

float overpass_deck_height(float x, float z) {
    if (world_bridges() <= 0.0f) return NO_SURFACE;
    int32_t j = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    float zc = road_ew_z(j, x);
    // The deck is the 4.4 half width plus 1.5.
    if (fabsf(z - zc) > 5.9f) return NO_SURFACE;
    float r = overpass_rise(j, nullptr, nullptr, x);
    if (r < 0.3f) return NO_SURFACE;
    BiomeSample s;
    // Sampled on the road's centre line, which keeps the deck level across its width.
    biome_sample(&s, x, zc);
    return r + road_bed_height(&s, x, zc);
}
