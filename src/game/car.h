// The driven car's parts and stats, rebuilt by car_rebuild.
#pragma once
#include <cstdint>

#include "models/model.h"

constexpr int CAR_PARTS_MAX = 48;

struct CarStats {
    float half_length;
    float half_width;
    float height;
    float eye_height;
    float eye_forward;
    float eye_side;
    float top_speed;
    float acceleration;
    float grip;
    uint32_t body_colour;
    uint32_t second_colour;
    uint8_t pattern;          // pattern kind, 0 none
    uint32_t pattern_colour;
};

extern ModelPart g_car_parts[CAR_PARTS_MAX];
extern int32_t g_car_part_count;
extern CarStats g_car_stats;
