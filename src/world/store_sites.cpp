#include "world/store_sites.h"

#include <cmath>
#include <cstring>

#include "world/biome.h"
#include "world/hash.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/terrain.h"
#include "world/world_params.h"

StoreSite g_site_cache[STORE_SITE_CACHE_SIZE];

namespace {

// No store within this |x| + |z| of the origin.
constexpr float ORIGIN_KEEP_OUT = 220.0f;
// The four ground samples 9 out on each diagonal stay within this of the
// site's height.
constexpr float SITE_FLATNESS = 2.5f;

// The seed and the world rows the cache's judgements were made under. The
// key holds only the line, the slot and the seed, while a judgement also
// follows the terrain, the road lines, the overpasses and the biomes; when
// any of these settings differs from the last query the cache is emptied,
// so a store never stays where an earlier road ran.
struct SiteCacheWorld {
    int32_t seed;
    int32_t rows[SETTING_SAUCERS - SETTING_HILLS + 1];
    uint8_t start_anywhere;
    uint8_t set;
};
SiteCacheWorld s_cache_world;

void site_cache_check_world() {
    SiteCacheWorld now = {};
    now.seed = g_settings[SETTING_SEED];
    for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) now.rows[r - SETTING_HILLS] = g_settings[r];
    now.start_anywhere = g_start_anywhere;
    now.set = 1;
    bool same = s_cache_world.set && now.seed == s_cache_world.seed &&
                now.start_anywhere == s_cache_world.start_anywhere;
    for (int i = 0; same && i < SETTING_SAUCERS - SETTING_HILLS + 1; i++) same = now.rows[i] == s_cache_world.rows[i];
    if (same) return;
    memset(g_site_cache, 0, sizeof g_site_cache);
    s_cache_world = now;
}

}  // namespace

uint32_t store_candidate_key_raw(int32_t line, int32_t k, int32_t t) {
    uint32_t s = (uint32_t)world_seed();
    return hash_mix(lattice_hash((int32_t)((uint32_t)line + 7919u * (uint32_t)t), k) * 374761393u +
                    (s * 3439481605u + 3321498086u));
}

uint32_t store_candidate_value(int32_t line, int32_t k, int32_t t) {
    uint32_t s = (uint32_t)world_seed();
    return hash_mix(lattice_hash((int32_t)((uint32_t)line + 131u * (uint32_t)t), k) * 374761393u +
                    (s * 533198441u + 901494754u));
}

StoreSite store_candidate_judge(int32_t line, int32_t k, int32_t t) {
    StoreSite site = {};
    site.id = store_candidate_key_raw(line, k, t) | 1u;
    uint32_t V = store_candidate_value(line, k, t);
    float q = 250.0f + 1300.0f * (float)k + 800.0f * (float)(V & 0xFFFFu) / 65536.0f;
    float sigma = (V & 0x10000u) ? 1.0f : -1.0f;
    uint8_t variant = (uint8_t)((V >> 20) & 3u);
    bool exists = ((V >> 24) & 7u) != 0;

    float p[3], dx, dz;
    road_point(t == 0 ? ROAD_NS : ROAD_EW, line, p, &dx, &dz, q);
    const bool wide = t == 0 && road_ns_is_wide(line);
    float o = wide ? 25.2f : 21.4f;
    // The road distance of a wide road reads its extra half width short, so
    // the site's own road reads 21.4 on every line; another road must stay
    // more than 3 nearer than that to leave the site alone.
    const float own_reading = wide ? o - WIDE_ROAD_EXTRA : o;
    float x = p[0] + sigma * o * dz;
    float z = p[2] - sigma * o * dx;
    site.x = x;
    site.z = z;
    site.facing = atan2f(-sigma * dz, sigma * dx);
    float h = terrain_height(x, z);

    bool valid = exists && h > 0.8f && fabsf(x) + fabsf(z) > ORIGIN_KEEP_OUT &&
                 road_nearest(nullptr, ROAD_FLAG_STREETS, x, z) > own_reading - 3.0f &&
                 overpass_deck_height(p[0], p[2]) < -1e8f && overpass_embankment(p[0], p[2]) <= 0.0f;
    if (valid) {
        const float corners[4][2] = {{-9.0f, -9.0f}, {9.0f, -9.0f}, {-9.0f, 9.0f}, {9.0f, 9.0f}};
        for (int i = 0; i < 4 && valid; i++) {
            float hc = terrain_height(x + corners[i][0], z + corners[i][1]);
            if (fabsf(hc - h) > SITE_FLATNESS) valid = false;
        }
    }
    if (valid) {
        site.zone = (uint8_t)biome_zone(x, z);
        site.variant = variant;
        site.valid = 1;
    }
    return site;
}

int32_t store_sites_near(StoreSite *out, int32_t max, float x, float z, float radius) {
    site_cache_check_world();
    int32_t count = 0;
    for (int32_t t = 0; t < 2; t++) {
        float spacing = t == 0 ? ROAD_NS_SPACING : ROAD_EW_SPACING;
        int32_t L0 = (int32_t)floorf((t == 0 ? x : z) / spacing + 0.5f);
        int32_t R = (int32_t)(radius / spacing);
        float c = t == 0 ? z : x;
        int32_t k0 = (int32_t)floorf((c - radius) / STORE_SITE_SPACING);
        int32_t k1 = (int32_t)floorf((c + radius) / STORE_SITE_SPACING);
        for (int32_t L = L0 - R - 1; L <= L0 + R + 1; L++) {
            for (int32_t k = k0; k <= k1; k++) {
                uint32_t raw = store_candidate_key_raw(L, k, t);
                uint32_t key = raw | 1u;
                StoreSite &slot = g_site_cache[(key ^ (raw >> 13)) & (STORE_SITE_CACHE_SIZE - 1)];
                if (slot.id != key) slot = store_candidate_judge(L, k, t);
                if (!slot.valid) continue;
                float ex = slot.x - x, ez = slot.z - z;
                if (ex * ex + ez * ez <= radius * radius && count < max) out[count++] = slot;
            }
        }
    }
    return count;
}
