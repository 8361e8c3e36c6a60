// Coin sums: the coins are a signed 32-bit count that never goes below 0,
// and every sum that changes them is worked in 64 bits and kept in range.
#pragma once
#include <cstdint>

constexpr int32_t COINS_MAX = INT32_MAX;

// v brought into 0..COINS_MAX.
int32_t coins_clamp(int64_t v);
// coins + change, kept within 0..COINS_MAX.
int32_t coins_add(int32_t coins, int64_t change);
