// Turns the settings store into game state, and makes new world seeds.
#pragma once
#include <cstdint>

void settings_apply();
// A new positive odd 31-bit seed from the clock, stored under vk_seed and in
// the seed row; the saved position no longer counts.
void seed_new();
// The clock word both the seed and the weather state are mixed from.
uint32_t clock_mix();
