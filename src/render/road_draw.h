// One road or town street drawn as a ribbon along its centre line: asphalt,
// gravel verges down to the terrain, and painted markings.
#pragma once
#include <cstdint>

constexpr float ROAD_VERGE_WIDTH = 2.4f;
// Bounds on the road parameter t beyond which road_draw draws nothing
// (a town street's own extent); open outside town streets.
constexpr float ROAD_CLIP_OPEN = 1e9f;
extern float g_road_clip[2];

// The sample step at distance |t − t_c| for detail factor d.
float road_sample_step(float dist, float detail);
// The sample after t: on a multiple of its own step, so the ribbon does not
// shimmer as the camera moves.
float road_next_sample(float t, float t_cam, float detail);
// Asphalt 0xRRGGBB at rain value rain: darker when wet.
uint32_t road_asphalt_colour(float rain);
// Eye depth below which markings are painted, and edge lines (white, by
// night or by day), for detail factor d.
float road_marking_reach(float detail);
float road_edge_line_reach(float detail, bool night);
// type is a RoadType, index its line.
void road_draw(int32_t type, int32_t index);
