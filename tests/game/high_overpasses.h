// The crossings near the origin where the east-west road climbs high over
// the north-south one, for tests that play on or beside an overpass.
#pragma once
#include <cstdint>
#include <vector>

#include "world/crossing.h"
#include "world/overpass.h"

struct HighOverpass {
    int32_t i, j;    // the crossing: north-south road i, east-west line j
    float x, z;      // where the overpass crosses
};

// Every crossing i, j in -reach..reach (j outer, i inner) whose overpass
// rises more than 8 there.
inline std::vector<HighOverpass> high_overpasses_near_origin(int32_t reach) {
    std::vector<HighOverpass> out;
    for (int32_t j = -reach; j <= reach; j++) {
        for (int32_t i = -reach; i <= reach; i++) {
            float x = 0.0f, z = 0.0f;
            road_crossing(i, j, &x, &z);
            float xc = 0.0f, zc = 0.0f;
            if (!(overpass_rise(j, &xc, &zc, x) > 8.0f)) continue;
            out.push_back({i, j, xc, zc});
        }
    }
    return out;
}
