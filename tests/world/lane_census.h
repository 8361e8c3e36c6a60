// What a car keeping its lane meets: every generated object that stops or
// damages the car (it breaks only above a closing speed, or never) and
// whose collision shape comes within LANE_CENSUS_REACH of a road's centre
// line, town streets included. The obstacles the population puts in the
// lane on purpose (the road-obstacle pieces), animals and parked saucers
// are left out. Chunks are generated through chunk_generate from the
// current seed and world rows, one at a time, outside the ring.
#pragma once
#include <cmath>
#include <cstdio>
#include <vector>

#include "models/footprint.h"
#include "models/model.h"
#include "world/biome.h"
#include "world/chunks.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/overpass.h"
#include "world/population.h"
#include "world/road_lines.h"
#include "world/size_jitter.h"

constexpr float LANE_CENSUS_REACH = 2.6f;

struct LaneCensusHit {
    int kind;
    float x, z;
    float distance;   // of the shape from the nearest centre line
    int32_t cx, cz;
    int index;        // in its chunk
};

// Kinds the car cannot drive through.
inline bool lane_census_kind(const WorldObject &o) {
    const int k = o.kind;
    if (k >= MODEL_KIND_COUNT) return false;
    if (k == SAUCER || (k >= KIND_COW && k <= KIND_ELEPHANT)) return false;
    // The road-obstacle step's rocks are the only ones at scale 0.6.
    if (k == KIND_ROCK && o.scale == 0.6f) return false;
    const int mode = KIND_PROPERTIES[k].break_mode;
    return mode == 1 || mode == 2;
}

// Distance of (x, z) from the nearest centre line of a road or street that
// runs at the height of an object whose top is `top`: an east-west road on
// an overpass deck passes over a lower object.
inline float lane_census_centre_distance(float x, float z, float top) {
    float best = 1e9f;
    const int32_t n = (int32_t)floorf(x / ROAD_NS_SPACING + 0.5f);
    for (int32_t i = n - 1; i <= n + 1; i++) {
        const float g = 0.5f * (road_ns_x(i, z + 1.0f) - road_ns_x(i, z - 1.0f));
        best = fminf(best, fabsf(x - road_ns_x(i, z)) / sqrtf(g * g + 1.0f));
    }
    const bool under_deck = overpass_deck_height(x, z) > top;
    const int32_t m = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    for (int32_t j = m - 1; j <= m + 1; j++) {
        const float g = 0.5f * (road_ew_z(j, x + 1.0f) - road_ew_z(j, x - 1.0f));
        const float d = fabsf(z - road_ew_z(j, x)) / sqrtf(g * g + 1.0f);
        // The deck belongs to the east-west road of the overpass nearest
        // to the point; only that road passes over.
        if (under_deck && d < 12.0f) continue;
        best = fminf(best, d);
    }
    if (town_at(x, z)) {
        const int32_t si = (int32_t)floorf(x / STREET_NS_SPACING + 0.5f);
        if (si % STREET_NS_PER_ROAD != 0) best = fminf(best, fabsf(x - (float)si * STREET_NS_SPACING));
        const int32_t sj = (int32_t)floorf(z / STREET_EW_SPACING + 0.5f);
        if (sj % STREET_EW_PER_ROAD != 0) best = fminf(best, fabsf(z - (float)sj * STREET_EW_SPACING));
    }
    return best;
}

// The nearest centre line to the object's collision shape: its footprint
// box for the kinds that collide by one, else its circle.
inline float lane_census_shape_distance(const WorldObject &o) {
    const Model *m = kind_model(o.kind, o.variant);
    if (!m) return 1e9f;
    float wf = 1.0f, hf = 1.0f;
    object_size_jitter(&o, &wf, &hf);
    const float top = o.y + m->height * o.scale * hf;
    if (!kind_collides_by_footprint(o.kind)) {
        const float hr = KIND_PROPERTIES[o.kind].hit_radius;
        const float r = (hr > 0.0f ? hr : 0.85f * m->radius) * o.scale;
        return lane_census_centre_distance(o.x, o.z, top) - r;
    }
    // The box sampled 0.2 apart, edges included, turned as the collision
    // test turns it.
    const Footprint f = model_footprint(m);
    const float x0 = f.min_x * o.scale, x1 = f.max_x * o.scale;
    const float z0 = f.min_z * o.scale, z1 = f.max_z * o.scale;
    const int nx = (int)ceilf((x1 - x0) / 0.2f) + 1, nz = (int)ceilf((z1 - z0) / 0.2f) + 1;
    const float c = cosf(o.heading), s = sinf(o.heading);
    float best = 1e9f;
    for (int a = 0; a < nx; a++) {
        const float lx = nx > 1 ? x0 + (x1 - x0) * (float)a / (float)(nx - 1) : x0;
        for (int b = 0; b < nz; b++) {
            const float lz = nz > 1 ? z0 + (z1 - z0) * (float)b / (float)(nz - 1) : z0;
            const float wx = o.x + c * lx + s * lz, wz = o.z - s * lx + c * lz;
            best = fminf(best, lane_census_centre_distance(wx, wz, top));
        }
    }
    return best;
}

// Every hit within `half` of (x, z) on both axes: |x' − x|, |z' − z| < half.
inline std::vector<LaneCensusHit> lane_census(float x, float z, float half) {
    std::vector<LaneCensusHit> hits;
    static Chunk c;
    const int32_t cx0 = (int32_t)floorf((x - half) / CHUNK_SIZE_F), cx1 = (int32_t)floorf((x + half) / CHUNK_SIZE_F);
    const int32_t cz0 = (int32_t)floorf((z - half) / CHUNK_SIZE_F), cz1 = (int32_t)floorf((z + half) / CHUNK_SIZE_F);
    for (int32_t cz = cz0; cz <= cz1; cz++)
        for (int32_t cx = cx0; cx <= cx1; cx++) {
            chunk_generate(&c, cx, cz);
            for (int i = 0; i < c.object_count; i++) {
                const WorldObject &o = c.objects[i];
                if (!o.present || !lane_census_kind(o)) continue;
                if (fabsf(o.x - x) >= half || fabsf(o.z - z) >= half) continue;
                const float d = lane_census_shape_distance(o);
                if (d < LANE_CENSUS_REACH) hits.push_back({o.kind, o.x, o.z, d, cx, cz, i});
            }
        }
    return hits;
}
