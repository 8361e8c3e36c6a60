// Ramp shapes: one record per Ramp variant, shared by the ramp models and the
// surface queries that let the car drive up them.
#pragma once
#include <cstdint>

enum RampStyle : uint8_t {
    RAMP_STEEL = 0,
    RAMP_WOODEN = 1,
    RAMP_EARTH_KICKER = 2,     // two-sided: a 7-long down slope follows the top
    RAMP_CAR_TRANSPORTER = 3,
    RAMP_STUNT = 4,
};

struct RampShape {
    float width;
    float rise;      // length of the rising slope
    float height;
    float top;       // length of the flat top (0 for none)
    uint8_t style;   // RampStyle
};

constexpr int RAMP_VARIANTS = 8;
extern const RampShape RAMP_SHAPES[RAMP_VARIANTS];
