// Which garage-car options are free and which the treasure chests have
// unlocked so far.
#pragma once
#include <cstdint>

enum GarageOption : int {
    GARAGE_PAINT = 0,
    GARAGE_WHEELS = 1,
    GARAGE_WING = 2,
    GARAGE_STRIPE = 3,
};

// Options of each kind: 24 paints, 6 wheel colours, 3 wings, 6 stripes.
extern const int32_t GARAGE_OPTION_COUNTS[4];
// Options below these are always free: paints 0..7, wheels 0..1, wings 0..1,
// stripe 0.
extern const int32_t GARAGE_FREE_COUNTS[4];

// An option is open when it is free or an entry of its kind and index lies
// among the first min(g_unlock_step, 26) entries of the unlock order.
bool garage_option_unlocked(int kind, int index);
// Whether the option is among the first n unlock entries (none when n <= 0).
bool garage_option_in_unlocks(int kind, int index, int32_t n);
