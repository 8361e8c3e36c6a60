// The road lines: north-south roads near x = 1536 i and east-west roads near
// z = 1024 j, each bent by one-dimensional noise, and the straight town
// streets between them. Every caller gets the same floats: the values are
// kept in a small cache, but a kept value is the one the formula gives.
#pragma once
#include <cstdint>

enum RoadType : int32_t {
    ROAD_NS = 0,     // along z, near x = 1536 i
    ROAD_EW = 1,     // along x, near z = 1024 j
    STREET_NS = 2,   // town street along z at x = i × 219.42857
    STREET_EW = 3,   // town street along x at z = j × 204.8
};

constexpr float ROAD_NS_SPACING = 1536.0f;
constexpr float ROAD_EW_SPACING = 1024.0f;
constexpr float STREET_NS_SPACING = 219.42857f;   // 1536 / 7
constexpr float STREET_EW_SPACING = 204.8f;       // 1024 / 5
constexpr int32_t STREET_NS_PER_ROAD = 7;
constexpr int32_t STREET_EW_PER_ROAD = 5;

constexpr float ROAD_HALF_WIDTH = 4.4f;
constexpr float WIDE_ROAD_HALF_WIDTH = 8.2f;
constexpr float STREET_HALF_WIDTH = 3.6f;
// What a wide road's distance reads nearer than its centre-line distance.
constexpr float WIDE_ROAD_EXTRA = 3.8f;
// What a town street's distance reads farther.
constexpr float STREET_EXTRA = 0.8f;

// Every third north-south line is wide: i mod 3 = 1, floor modulo.
bool road_ns_is_wide(int32_t i);
// Half width of a road or street by its type and line index.
float road_half_width(int32_t type, int32_t index);

float road_ns_x(int32_t i, float z);
float road_ew_z(int32_t j, float x);
// The same without the cache: the formulas themselves.
float road_ns_x_eval(int32_t i, float z);
float road_ew_z_eval(int32_t j, float x);
