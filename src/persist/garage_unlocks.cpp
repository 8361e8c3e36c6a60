/*
 * Tells whether a garage option is open, trying the free counts first and then the unlock order up
 * to the step reached.
 */
#include "persist/garage_unlocks.h"

#include "persist/applied_state.h"
#include "persist/persist_services.h"

const int32_t GARAGE_OPTION_COUNTS[4] = {24, 6, 3, 6};
const int32_t GARAGE_FREE_COUNTS[4] = {8, 2, 2, 1};

bool garage_option_in_unlocks(int kind, int index, int32_t n) {
    if (n > UNLOCK_COUNT) n = UNLOCK_COUNT;
    for (int32_t i = 0; i < n; i++)
        if (UNLOCK_ORDER[i][0] == kind && UNLOCK_ORDER[i][1] == index) return true;
    return false;
}

bool garage_option_unlocked(int kind, int index) {
    // Checked before kind indexes the free counts; a negative index is not free and goes on to the
    // search.
    if (kind < 0 || kind > 3) return false;
    if (index >= 0 && index < GARAGE_FREE_COUNTS[kind]) return true;
    return garage_option_in_unlocks(kind, index, g_unlock_step);
}
