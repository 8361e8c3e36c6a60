/*
 * Holds the unlock progress and turns one table entry into its message. The step counts entries
 * from the top of the table, so the order of the rows decides what each opening gives.
 */
#include "game/unlocks.h"

#include <cstdio>

#include "ui/settings_pages.h"

int32_t g_unlock_step = 0;
int32_t g_chests_opened = 0;

// Paints start at 8, wheels and the wing at 2 and stripes at 1; lower indices have no entry here.
const uint8_t UNLOCK_ORDER[UNLOCK_COUNT][2] = {
    {UNLOCK_PAINT, 8},    // Teal
    {UNLOCK_STRIPE, 1},   // White
    {UNLOCK_WHEELS, 2},   // Gold
    {UNLOCK_PAINT, 9},    // Purple
    {UNLOCK_STRIPE, 2},   // Black
    {UNLOCK_PAINT, 10},   // Pink
    {UNLOCK_WING, 2},     // Big Wing
    {UNLOCK_WHEELS, 3},   // White
    {UNLOCK_PAINT, 11},   // Maroon
    {UNLOCK_STRIPE, 3},   // Red
    {UNLOCK_PAINT, 12},   // Navy
    {UNLOCK_WHEELS, 4},   // Red
    {UNLOCK_PAINT, 13},   // Lime
    {UNLOCK_STRIPE, 4},   // Blue
    {UNLOCK_PAINT, 14},   // Cream
    {UNLOCK_WHEELS, 5},   // Bronze
    {UNLOCK_PAINT, 15},   // Brown
    {UNLOCK_STRIPE, 5},   // Gold
    {UNLOCK_PAINT, 16},   // Sky
    {UNLOCK_PAINT, 17},   // Gold
    {UNLOCK_PAINT, 18},   // Gray
    {UNLOCK_PAINT, 19},   // Mint
    {UNLOCK_PAINT, 20},   // Coral
    {UNLOCK_PAINT, 21},   // Olive
    {UNLOCK_PAINT, 22},   // Magenta
    {UNLOCK_PAINT, 23},   // Copper
};

// The remainder wraps a large index, so paint 25 reads name 1, and snprintf cuts a message that is
// longer than size.
void unlock_message(char *out, int size, const uint8_t entry[2]) {
    const int index = entry[1];
    switch (entry[0]) {
    case UNLOCK_PAINT: snprintf(out, (size_t)size, "Treasure, New Paint %s", PAINT_NAMES[index % 24]); break;
    case UNLOCK_WHEELS: snprintf(out, (size_t)size, "Treasure, New Wheels %s", WHEEL_NAMES[index % 6]); break;
    case UNLOCK_WING: snprintf(out, (size_t)size, "Treasure, New %s", WING_NAMES[index % 3]); break;
    // Stripes, and any kind outside the enum, end here.
    default: snprintf(out, (size_t)size, "Treasure, New Stripe %s", STRIPE_NAMES[index % 6]); break;
    }
}
