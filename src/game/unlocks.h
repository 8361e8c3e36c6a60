// The garage-car options that treasure chests unlock, one per opening, in a
// fixed order.
#pragma once
#include <cstdint>

enum UnlockKind : uint8_t {
    UNLOCK_PAINT = 0,
    UNLOCK_WHEELS = 1,
    UNLOCK_WING = 2,
    UNLOCK_STRIPE = 3,
};

struct UnlockEntry {
    uint8_t kind;    // UnlockKind
    uint8_t index;   // into the names table of its kind
};

constexpr int UNLOCK_COUNT = 26;
extern const UnlockEntry UNLOCK_ORDER[UNLOCK_COUNT];

// Options below these counts are free: paints, wheels, wings, stripes.
extern const int32_t GARAGE_FREE_COUNTS[4];

extern int32_t g_unlock_step;     // entries of UNLOCK_ORDER unlocked, 0..26
extern int32_t g_chests_opened;   // chests opened in total

// The centre message of an unlock, "Treasure, New Paint Teal" and the like.
void unlock_message(char *out, int size, const UnlockEntry &entry);
