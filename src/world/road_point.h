// A point on a road's centre line, for walking along a road.
#pragma once
#include <cstdint>

// t is z for ROAD_NS and STREET_NS, x for ROAD_EW and STREET_EW. out gets
// the centre point with y on the road bed (plus the overpass rise on an
// east-west road); (dx, dz) the unit direction of increasing t.
void road_point(int32_t type, int32_t index, float out[3], float *dx, float *dz, float t);
