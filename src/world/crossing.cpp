#include "world/crossing.h"

#include <cstring>

#include "world/biome.h"
#include "world/hash.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/world_params.h"

CrossingCache g_crossing_cache;

// The world values an entry was computed under. The key holds only the line
// indices and the seed, while the point and the flag also follow Road
// Curves, Area Size, Bridges and the Start Area; when any of them differs
// from the last call the cache is emptied, so an answer never depends on
// what was asked before a settings change.
struct CrossingCacheWorld {
    int32_t seed;
    int32_t road_curves;
    int32_t area_size;
    int32_t bridges;
    uint8_t start_anywhere;
    uint8_t set;
};
static CrossingCacheWorld s_cache_world;

void crossing_cache_clear() {
    memset(&g_crossing_cache, 0, sizeof g_crossing_cache);
    s_cache_world.set = 0;
}

static void crossing_cache_check_world() {
    CrossingCacheWorld now = {};
    now.seed = g_settings[SETTING_SEED];
    now.road_curves = g_settings[SETTING_ROAD_CURVES];
    now.area_size = g_settings[SETTING_AREA_SIZE];
    now.bridges = g_settings[SETTING_BRIDGES];
    now.start_anywhere = g_start_anywhere;
    now.set = 1;
    if (s_cache_world.set && now.seed == s_cache_world.seed && now.road_curves == s_cache_world.road_curves &&
        now.area_size == s_cache_world.area_size && now.bridges == s_cache_world.bridges &&
        now.start_anywhere == s_cache_world.start_anywhere)
        return;
    memset(&g_crossing_cache, 0, sizeof g_crossing_cache);
    s_cache_world = now;
}

uint32_t crossing_key(int32_t i, int32_t j) {
    uint32_t h = hash_mix(lattice_hash(i, j) * 374761393u + (uint32_t)world_seed() * 3503939055u + 1932813954u);
    return h | 1u;
}

int32_t road_crossing(int32_t i, int32_t j, float *out_x, float *out_z) {
    crossing_cache_check_world();
    uint32_t key = crossing_key(i, j);
    uint32_t slot = key & (CROSSING_CACHE_SIZE - 1);
    if (g_crossing_cache.key[slot] == key) {
        *out_x = g_crossing_cache.x[slot];
        *out_z = g_crossing_cache.z[slot];
        return g_crossing_cache.lights[slot];
    }
    // Two fixed-point rounds from the nominal point.
    float z1 = road_ew_z(j, ROAD_NS_SPACING * (float)i);
    float x1 = road_ns_x(i, z1);
    float z2 = road_ew_z(j, x1);
    float x2 = road_ns_x(i, z2);
    BiomeSample s;
    biome_sample(&s, x2, z2);
    uint8_t lights = 0;
    if (s.dominant == BIOME_CITY && s.weight[BIOME_CITY] > 0.55f && !overpass_bridge_at(i, j)) lights = 1;
    g_crossing_cache.key[slot] = key;
    g_crossing_cache.x[slot] = x2;
    g_crossing_cache.z[slot] = z2;
    g_crossing_cache.lights[slot] = lights;
    *out_x = x2;
    *out_z = z2;
    return lights;
}
