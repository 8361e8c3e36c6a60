// Lamp light spots: the world-object stage collects the lit street lamps in
// view, the ground-light stage draws a pool under each.
#pragma once
#include <cstdint>

constexpr int LAMP_SPOTS_MAX = 24;
struct LampSpot {
    uint8_t flag;    // bit 0 of the lamp's id
    float pos[3];
};
extern LampSpot g_spots[LAMP_SPOTS_MAX];
