/*
 * Turns a road type, line index and distance along it into a centre point and a unit direction.
 * The curved roads take their direction from the line's slope, while streets are straight and have
 * fixed ones. The height comes from the biome sample at the centre point itself.
 */
#include "world/road_point.h"

#include <cmath>

#include "world/biome.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/road_lines.h"

static float road_bed_at(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    return road_bed_height(&s, x, z);
}

void road_point(int32_t type, int32_t index, float out[3], float *dx, float *dz, float t) {
    switch (type) {
    case ROAD_NS: {
        float x = road_ns_x(index, t);
        out[0] = x;
        out[1] = road_bed_at(x, t);
        out[2] = t;
        // The slope is measured across two units, one each way. A slope of 0.75 has length 1.25,
        // giving the direction (0.6, 0.8).
        float g = 0.5f * (road_ns_x(index, t + 1.0f) - road_ns_x(index, t - 1.0f));
        float w = sqrtf(g * g + 1.0f);
        *dx = g / w;
        *dz = 1.0f / w;
        break;
    }
    case ROAD_EW: {
        float z = road_ew_z(index, t);
        out[0] = t;
        // Only this case adds the overpass rise, so a north-south road stays on its bed where the
        // two cross.
        out[1] = overpass_rise(index, nullptr, nullptr, t) + road_bed_at(t, z);
        out[2] = z;
        float g = 0.5f * (road_ew_z(index, t + 1.0f) - road_ew_z(index, t - 1.0f));
        float w = sqrtf(g * g + 1.0f);
        *dx = 1.0f / w;
        *dz = g / w;
        break;
    }
    case STREET_NS: {
        float x = (float)index * STREET_NS_SPACING;
        out[0] = x;
        out[1] = road_bed_at(x, t);
        out[2] = t;
        *dx = 0.0f;
        *dz = 1.0f;
        break;
    }
    default: {   // STREET_EW
        float z = (float)index * STREET_EW_SPACING;
        out[0] = t;
        out[1] = road_bed_at(t, z);
        out[2] = z;
        *dx = 1.0f;
        *dz = 0.0f;
        break;
    }
    }
}
