// Turns the settings store into game state, and makes new world seeds.
#pragma once
#include <cstdint>

void settings_apply();
// A new positive odd 31-bit seed from the clock, stored under vk_seed and in
// the seed row; the saved position no longer counts.
void seed_new();
// 1 in a run that must repeat exactly (the test mode's fixed frame step):
// then no random state takes the clock. Set before settings_apply.
extern uint8_t g_clock_free;
// The clock word new seeds, the weather state and the game's random state
// are mixed from; 0 while g_clock_free is set.
uint32_t clock_mix();
