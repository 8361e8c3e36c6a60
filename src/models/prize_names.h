// Names of the 256 prize things, by prize number.
#pragma once

constexpr int PRIZE_COUNT = 256;
extern const char *const PRIZE_NAMES[PRIZE_COUNT];
