/*
 * Finds the height a car rests on at a point by taking the highest of several kinds of surface.
 * surface_height starts from the ground, which has no reach test and so is the fallback, then lets
 * an overpass deck, ramps, roofs, garage decks and roads raise it. A helper that finds nothing
 * returns NO_SURFACE, which loses every comparison with a real height. The ramp helper also writes
 * g_under_ramp, so a height query can have a side effect.
 */
#include "world/surface.h"

#include <cmath>

#include "game/game_state.h"
#include "models/model.h"
#include "models/parking_garage.h"
#include "models/ramps.h"
#include "world/biome.h"
#include "world/chunk_area.h"
#include "world/hills.h"
#include "world/object_add.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_point.h"
#include "world/size_jitter.h"
#include "world/terrain_cache.h"

namespace {

// A road's crown lies 0.3 above its centre line; the shoulder falls 0.42 a
// unit for 2.6 units beyond the half width.
constexpr float CROWN = 0.3f;
constexpr float SHOULDER_FALL = 0.42f;
// At its outer edge the shoulder has dropped 0.42 * 2.6 = 1.092, which leaves it 0.792 below the
// centre line.
constexpr float SHOULDER = 2.6f;

// Lateral distance of (x, z) from a centre point p with direction (dx, dz).
float lateral_of(float x, float z, const float p[3], float dx, float dz) {
    return fabsf((x - p[0]) * dz - dx * (z - p[2]));
}

// With surface 10 and reach 1.5, a car at 8.6 can get onto it and one at 8.4 cannot; a car far
// above passes the test as well.
void candidate(float *best, float surface, float y, float reach) {
    if (y > surface - reach && surface > *best) *best = surface;
}

float street_bed(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    return road_bed_height(&s, x, z);
}

int garage_floors_of(int variant) {
    // With 0 floors the deck loop runs no rounds, so a variant outside the table has no decks.
    if (variant < 0 || variant >= GARAGE_VARIANTS) return 0;
    return g_garage_floors[variant];
}

}  // namespace

float road_surface_height(float x, float z, float y) {
    float best = NO_SURFACE;

    int32_t n = (int32_t)floorf(x / ROAD_NS_SPACING + 0.5f);
    float w = road_ns_is_wide(n) ? WIDE_ROAD_HALF_WIDTH : ROAD_HALF_WIDTH;
    if (fabsf(x - road_ns_x(n, z)) < w + 4.0f) {
        float p[3], dx, dz;
        road_point(ROAD_NS, n, p, &dx, &dz, z);
        float a = lateral_of(x, z, p, dx, dz);
        if (a <= w + SHOULDER) {
            float e = a - w > 0.0f ? a - w : 0.0f;
            candidate(&best, p[1] + CROWN - SHOULDER_FALL * e, y, 1.5f);
        }
    }

    int32_t m = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    if (fabsf(z - road_ew_z(m, x)) < 8.4f) {
        float p[3], dx, dz;
        road_point(ROAD_EW, m, p, &dx, &dz, x);
        float a = lateral_of(x, z, p, dx, dz);
        if (a <= ROAD_HALF_WIDTH + SHOULDER) {
            float e = a - ROAD_HALF_WIDTH > 0.0f ? a - ROAD_HALF_WIDTH : 0.0f;
            candidate(&best, p[1] + CROWN - SHOULDER_FALL * e, y, 1.5f);
        }
    }

    if (town_at(x, z)) {
        int32_t I = (int32_t)floorf(x / STREET_NS_SPACING + 0.5f);
        float sx = (float)I * STREET_NS_SPACING;
        // The remainder is 0 for negative multiples too, so the lines skipped follow the same
        // pattern on both sides of the origin.
        if (I % STREET_NS_PER_ROAD != 0 && fabsf(x - sx) < 7.6f) {
            float a = fabsf(x - sx);
            if (a <= STREET_HALF_WIDTH + SHOULDER) {
                float e = a - STREET_HALF_WIDTH > 0.0f ? a - STREET_HALF_WIDTH : 0.0f;
                // The bed is sampled on the centre line, not at x, which keeps the street level
                // from side to side apart from its shoulders.
                candidate(&best, street_bed(sx, z) + CROWN - SHOULDER_FALL * e, y, 1.5f);
            }
        }
        int32_t J = (int32_t)floorf(z / STREET_EW_SPACING + 0.5f);
        float sz = (float)J * STREET_EW_SPACING;
        if (J % STREET_EW_PER_ROAD != 0 && fabsf(z - sz) < 7.6f) {
            float a = fabsf(z - sz);
            if (a <= STREET_HALF_WIDTH + SHOULDER) {
                float e = a - STREET_HALF_WIDTH > 0.0f ? a - STREET_HALF_WIDTH : 0.0f;
                candidate(&best, street_bed(x, sz) + CROWN - SHOULDER_FALL * e, y, 1.5f);
            }
        }
    }
    return best;
}

float ramp_surface_height(float x, float z, float y) {
    float best = NO_SURFACE;
    chunk_area_visit(chunk_area_around(x, z, 1), [&](const WorldObject &o) {
        if (o.kind != KIND_RAMP) return;
        if (fabsf(x - o.x) > 14.0f || fabsf(z - o.z) > 14.0f) return;
        const RampShape &r = RAMP_SHAPES[o.variant & 7];
        bool twin = (o.variant & 7) == 2;
        float c_ = cosf(o.heading), n = sinf(o.heading);
        float dx = x - o.x, dz = z - o.z;
        // The shape's measures are unscaled, so offsets are divided by the scale before they are
        // compared; a zero or tiny scale is kept out of the division.
        float k = o.scale <= 0.1f ? 1.0f : 1.0f / o.scale;
        float lateral = fabsf((dx * c_ - n * dz) * k);
        float length = r.rise + r.top + (twin ? r.rise : 0.0f);
        float along = (dx * n + dz * c_) * k + length / 2.0f;
        if (lateral > r.width / 2.0f + 0.3f || along < 0.0f) return;
        float h;
        if (along < r.rise) {
            h = along * r.height / r.rise;
        } else if (along < r.rise + r.top) {
            h = r.height;
        } else if (twin && along < 2.0f * r.rise + r.top) {
            // The far slope of a twin runs back down: rise 10, top 4 and height 3 give (1 - 3/10)
            // * 3 = 2.1 at along 17.
            h = (1.0f - (along - r.rise - r.top) / r.rise) * r.height;
        } else {
            return;
        }
        float surface = o.y + h * o.scale;
        if (y > surface - 1.0f) {
            if (surface > best) best = surface;
        } else {
            // The flag is set but never cleared here, so a caller that wants a fresh answer must
            // clear it before the query.
            g_under_ramp = 1;
        }
    });
    return best;
}

float surface_height(float x, float z, float y) {
    float g = terrain_height_cached(x, z);
    float d = overpass_deck_height(x, z);
    // Where there is no deck, d is hugely negative and the first test passes, so g < d is what
    // keeps the ground. With a deck at 8 over lower ground, a car at 6.5 is put on it and one at
    // 6.3 stays below.
    float result = (y > d - 1.6f && g < d) ? d : g;
    float ramp = ramp_surface_height(x, z, y);
    if (ramp > result) result = ramp;

    float top = NO_SURFACE;
    chunk_area_visit(chunk_area_around(x, z, 1), [&](const WorldObject &o) {
        if (o.kind != KIND_BUILDING && o.kind != KIND_PARKING_GARAGE) return;
        if (fabsf(x - o.x) > 40.0f || fabsf(z - o.z) > 40.0f) return;
        float dx = x - o.x, dz = z - o.z;
        float ch = cosf(o.heading), sh = sinf(o.heading);
        float lx = dx * ch - sh * dz;
        float lz = dx * sh + dz * ch;
        if (o.kind == KIND_BUILDING) {
            const Model *M = kind_model(KIND_BUILDING, o.variant);
            if (!M || M->roof_top < 0.0f) return;
            float wf, hf;
            object_size_jitter(&o, &wf, &hf);
            float t = o.scale;
            float roof = o.y + M->roof_top * t * hf;
            bool on_x = fabsf(lx - wf * t * M->roof_centre[0]) <= 0.95f * M->roof_half[0] * t * wf;
            bool on_z = fabsf(lz - wf * t * M->roof_centre[1]) <= 0.95f * M->roof_half[1] * t * wf;
            if (on_x && on_z) candidate(&top, roof, y, 1.0f);
        } else {
            if (fabsf(lx) > 16.0f || fabsf(lz) > 10.0f) return;
            int floors = garage_floors_of(o.variant);
            for (int k = 1; k <= floors; k++) {
                float deck;
                // The strip below lz -5 is a slope that climbs one step as lx goes from 16 to -16,
                // joining level k - 1 to level k: for k = 2 at lx 0 it lies at 1.5 steps.
                if (lz < -5.0f)
                    deck = o.y + (float)(k - 1) * GARAGE_DECK_STEP + (16.0f - lx) * GARAGE_DECK_STEP / 32.0f;
                else
                    deck = o.y + (float)k * GARAGE_DECK_STEP;
                candidate(&top, deck, y, 0.9f);
            }
        }
    });
    if (top > result) result = top;
    float road = road_surface_height(x, z, y);
    return road > result ? road : result;
}
