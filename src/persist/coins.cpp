#include "persist/coins.h"

int32_t coins_clamp(int64_t v) {
    if (v < 0) return 0;
    if (v > COINS_MAX) return COINS_MAX;
    return (int32_t)v;
}

int32_t coins_add(int32_t coins, int64_t change) {
    // Any change beyond ±2^32 ends at a bound anyway; cut it there so the
    // sum itself cannot overflow.
    const int64_t reach = (int64_t)1 << 32;
    const int64_t c = change > reach ? reach : change < -reach ? -reach : change;
    return coins_clamp((int64_t)coins + c);
}
