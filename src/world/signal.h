// The 24-second traffic-light cycle of a crossing.
#pragma once
#include <cstdint>

constexpr float SIGNAL_CYCLE = 24.0f;
constexpr float SIGNAL_GREEN_END = 9.0f;
constexpr float SIGNAL_AMBER_END = 12.0f;

enum SignalLight : int32_t {
    SIGNAL_GREEN = 0,
    SIGNAL_AMBER = 1,
    SIGNAL_RED = 2,
};

// Seconds 0..24 into the cycle of the crossing of north-south line i and
// east-west line j, for traffic along the north-south road; traffic along
// the east-west road is half a cycle on: (phase + 12) mod 24.
float signal_phase(int32_t i, int32_t j);
// Green below 9, amber below 12, else red.
int32_t signal_light(float phase);
