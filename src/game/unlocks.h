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

constexpr int UNLOCK_COUNT = 26;
// {kind (UnlockKind), index into the names table of that kind}.
extern const uint8_t UNLOCK_ORDER[UNLOCK_COUNT][2];

extern int32_t g_unlock_step;     // entries of UNLOCK_ORDER unlocked, 0..26
extern int32_t g_chests_opened;   // chests opened in total

// The centre message of an unlock, "Treasure, New Paint Teal" and the like.
void unlock_message(char *out, int size, const uint8_t entry[2]);
