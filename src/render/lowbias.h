// The renderer's 32-bit integer hash (paint variants, surface patterns,
// stars and clouds).
#pragma once
#include <cstdint>

uint32_t lowbias32(uint32_t x);
