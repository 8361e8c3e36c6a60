#include "world/road_clear.h"

#include <cmath>

#include "models/footprint.h"
#include "world/kind_properties.h"
#include "world/overpass.h"
#include "world/population.h"
#include "world/road_lines.h"

uint8_t g_keep_off_roads = 0;

namespace {

// Edge samples of a footprint box at most this far apart: no pavement
// (7.2 wide at the least) passes between two of them.
constexpr float EDGE_STEP = 0.5f;

// road_distance reads a point's distance from the nearest centre line less
// that road's half width beyond 4.4, so below 4.4 is on a paved width.
bool point_on_road(float x, float z, float reach) {
    if (road_distance(x, z) < ROAD_HALF_WIDTH + reach) return true;
    return overpass_deck_height(x, z) > -1e8f;
}

}  // namespace

bool object_reaches_road(int kind, const Model *M, float x, float z, float heading, float s) {
    if (!M) return false;
    if (!kind_collides_by_footprint(kind)) {
        const float hr = KIND_PROPERTIES[kind].hit_radius;
        const float r = (hr > 0.0f ? hr : 0.85f * M->radius) * s;
        if (point_on_road(x, z, r)) return true;
        // A deck over the edge of the circle counts too.
        const float rim[4][2] = {{r, 0.0f}, {-r, 0.0f}, {0.0f, r}, {0.0f, -r}};
        for (const auto &q : rim)
            if (overpass_deck_height(x + q[0], z + q[1]) > -1e8f) return true;
        return false;
    }
    // The box turned as the collision test turns it: local (a, b) lies at
    // (x + a cos + b sin, z − a sin + b cos) of the heading.
    const Footprint f = model_footprint(M);
    const float c = cosf(heading), sn = sinf(heading);
    const float corner[4][2] = {
        {f.min_x * s, f.min_z * s}, {f.max_x * s, f.min_z * s}, {f.max_x * s, f.max_z * s}, {f.min_x * s, f.max_z * s}};
    for (int e = 0; e < 4; e++) {
        const float *a = corner[e], *b = corner[(e + 1) & 3];
        const float len = fmaxf(fabsf(b[0] - a[0]), fabsf(b[1] - a[1]));
        const int steps = (int)ceilf(len / EDGE_STEP);
        for (int k = 0; k <= steps; k++) {
            const float t = steps > 0 ? (float)k / (float)steps : 0.0f;
            const float lx = a[0] + (b[0] - a[0]) * t, lz = a[1] + (b[1] - a[1]) * t;
            if (point_on_road(x + c * lx + sn * lz, z - sn * lx + c * lz, 0.0f)) return true;
        }
    }
    return false;
}
