// TEMPORARY: the scene names the ground drawing reads that have not landed
// on this branch yet (lamp spots of the world-object stage, screen lines
// and light fans, the traffic slots). Weak placeholders are in
// seams_weak_terrain.cpp.
#pragma once
#include <cstdint>

#include "render/frame.h"
#include "render/lowbias.h"
#include "render/model_draw.h"
#include "render/shape.h"

// Lamp light spots collected by the world-object stage.
constexpr int LAMP_SPOTS_MAX = 24;
struct LampSpot {
    uint8_t flag;    // bit 0 of the lamp's id
    float pos[3];
};
extern LampSpot g_spots[LAMP_SPOTS_MAX];

// Screen lines and ground light fans.
void line_emit(uint16_t colour, const float p[3], const float q[3]);
void fan_emit(const float (*points)[3], int n, int lr, int lg, int lb, const float *intensities,
              const float centre[3], float centre_intensity);
void headlight_pool_draw(int lr, int lg, int lb, float x, float z, float heading, float y, float length,
                         float half_width);

// The active traffic cars that are not damaged: position and heading of up
// to max of them; the count. Stands in for a walk over the traffic slots.
int traffic_lit_cars(float pos[][3], float heading[], int max);
