// Which way a road type runs, and where its traffic lane lies. Every traffic
// step that asks "along z or along x?" asks it here: highways and town
// streets alike, so that a car put back onto a street moves along the
// street's own axis.
#pragma once
#include <cstdint>

#include "world/road_lines.h"

// True for the types whose road parameter is z (ROAD_NS, STREET_NS); the
// others (ROAD_EW, STREET_EW) run along x.
inline bool road_runs_along_z(int32_t type) { return type == ROAD_NS || type == STREET_NS; }

// Only a north-south highway on a line with index mod 3 = 1 is wide.
inline bool road_is_wide(int32_t type, int32_t index) { return type == ROAD_NS && road_ns_is_wide(index); }

// Distance of the lane line from the centre line: 5.8 on a wide road, else 1.8.
inline float road_lane_offset(int32_t type, int32_t index) { return road_is_wide(type, index) ? 5.8f : 1.8f; }
