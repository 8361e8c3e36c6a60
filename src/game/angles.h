// Angle helpers of the game step, in single precision.
#pragma once
#include <cmath>

constexpr float GAME_PI = 3.14159265f;
constexpr float GAME_TWO_PI = 6.28318531f;

// Into (-pi, pi] by whole turns.
inline float angle_wrap(float a) {
    if (!(fabsf(a) < 64.0f)) a = fmodf(a, GAME_TWO_PI);
    while (a > GAME_PI) a -= GAME_TWO_PI;
    while (a <= -GAME_PI) a += GAME_TWO_PI;
    return a;
}

inline float sign_of(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
