// What the ground stages of the scene choose before they draw: the roads
// and town streets near the eye, the ring sizes, the neon grid colour, the
// horizon hills and the ground light levels.
#pragma once
#include <cstdint>

constexpr float HORIZON_RADIUS = 2200.0f;
constexpr int HORIZON_SEGMENTS = 40;

// RGB565 colour of the neon grid lines; 0 = no grid. Zero outside the
// terrain stage.
extern uint16_t g_grid_color;

struct RoadRef {
    int32_t type;    // RoadType
    int32_t index;
    float clip[2];   // g_road_clip while it is drawn
};
constexpr int ROAD_REFS_MAX = 256;

// The roads and town streets to draw around the eye (ex, ez), in drawing
// order; the count (at most max).
int scene_roads_collect(RoadRef *out, int max, float ex, float ez);
// Fine ring radius in 8-unit cells by the Detail row.
int scene_near_ring_cells();
// Coarse ring radius in 24-unit cells by the fog distance.
int scene_far_ring_cells();
// Height of horizon hill point s (the last segment closes on point 0).
float horizon_hill_height(int s);
// Light levels of a lamp spot and of the headlights, in RGB565 steps.
void lamp_spot_levels(uint8_t flag, int out[3]);
void headlight_levels(int out[3]);
