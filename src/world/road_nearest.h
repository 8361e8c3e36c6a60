// The nearest road or town street to a point.
#pragma once
#include <cstdint>

#include "world/road_lines.h"

struct RoadHit {
    // Distance from the centre line less (half width − 4.4), so that one
    // threshold serves every width.
    float distance;
    int32_t type;    // RoadType
    int32_t index;
    // +1 or −1: for ROAD_NS and STREET_NS +1 when x is greater than the
    // centre line's; for ROAD_EW and STREET_EW −1 when z is greater.
    float side;
};

// Flags bit 0 includes town streets.
constexpr int32_t ROAD_FLAG_STREETS = 1;

// Returns the distance; fills out when it is given.
float road_nearest(RoadHit *out, int32_t flags, float x, float z);
