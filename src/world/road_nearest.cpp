/*
 * Finds the nearest road by measuring three north-south and three east-west lines around the point
 * and then, if asked and inside a town, the closest street each way. One best distance is carried
 * through all the stages, so later candidates must beat earlier ones and a tie keeps the earlier.
 * Distances are adjusted for width as they are compared, which lets a wide road win over a
 * narrower one whose centre is closer.
 */
#include "world/road_nearest.h"

#include <cmath>

#include "world/biome.h"
#include "world/world_params.h"

float road_nearest(RoadHit *out, int32_t flags, float x, float z) {
    float b = 1e9f;
    int32_t type = ROAD_NS, index = 0;
    float side = 1.0f;

    int32_t n = (int32_t)floorf(x / ROAD_NS_SPACING + 0.5f);
    // Noise bends a line away from its even spacing, so the neighbours on both sides of the
    // rounded index are tried as well.
    for (int32_t i = n - 1; i <= n + 1; i++) {
        float xc = road_ns_x(i, z);
        float e = fabsf(x - xc);
        float k = road_ns_is_wide(i) ? WIDE_ROAD_EXTRA : 0.0f;
        // A line much farther than the best so far cannot win, whatever
        // its slope; the first line always passes.
        if (e - k > 1.8f * b + 2.0f) continue;
        float g = 0.5f * (road_ns_x(i, z + 1.0f) - road_ns_x(i, z - 1.0f));
        // Dividing by the slope's length turns the gap along x into a distance across the road: a
        // gap of 10 at slope 0.75 gives 10 / 1.25 = 8, and a wide road then reads 4.2.
        float d = e / sqrtf(g * g + 1.0f) - k;
        if (d < b) {
            b = d;
            type = ROAD_NS;
            index = i;
            side = x > xc ? 1.0f : -1.0f;
        }
    }

    int32_t m = (int32_t)floorf(z / ROAD_EW_SPACING + 0.5f);
    for (int32_t j = m - 1; j <= m + 1; j++) {
        float zc = road_ew_z(j, x);
        float e = fabsf(z - zc);
        if (e > 1.8f * b + 2.0f) continue;
        float g = 0.5f * (road_ew_z(j, x + 1.0f) - road_ew_z(j, x - 1.0f));
        float d = e / sqrtf(g * g + 1.0f);
        if (d < b) {
            b = d;
            type = ROAD_EW;
            index = j;
            side = z > zc ? -1.0f : 1.0f;
        }
    }

    if ((flags & ROAD_FLAG_STREETS) && town_at(x, z)) {
        int32_t si = (int32_t)floorf(x / STREET_NS_SPACING + 0.5f);
        // Every seventh street line falls on a multiple of 1536, the place of a main road, and is
        // left out. The remainder is 0 for negative multiples too.
        if (si % STREET_NS_PER_ROAD != 0) {
            float sx = (float)si * STREET_NS_SPACING;
            float d = fabsf(x - sx) + STREET_EXTRA;
            if (d < b) {
                b = d;
                type = STREET_NS;
                index = si;
                side = x > sx ? 1.0f : -1.0f;
            }
        }
        int32_t sj = (int32_t)floorf(z / STREET_EW_SPACING + 0.5f);
        if (sj % STREET_EW_PER_ROAD != 0) {
            float sz = (float)sj * STREET_EW_SPACING;
            float d = fabsf(z - sz) + STREET_EXTRA;
            if (d < b) {
                b = d;
                type = STREET_EW;
                index = sj;
                side = z > sz ? -1.0f : 1.0f;
            }
        }
    }

    if (out) {
        out->distance = b;
        out->type = type;
        out->index = index;
        out->side = side;
    }
    return b;
}
