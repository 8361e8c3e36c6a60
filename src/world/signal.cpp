#include "world/signal.h"

#include <cmath>

#include "world/hash.h"
#include "world/game_time.h"
#include "world/world_update.h"

float signal_phase(int32_t i, int32_t j) {
    uint32_t h = hash_mix(lattice_hash(i, j) * 374761393u + 1340410878u);
    float p = fmodf((float)(h % 2400u) * 0.01f + g_signal_time, SIGNAL_CYCLE);
    // A clock can only run forward, but keep the phase in 0..24 regardless.
    if (p < 0.0f) p += SIGNAL_CYCLE;
    return p;
}

int32_t signal_light(float phase) {
    if (phase < SIGNAL_GREEN_END) return SIGNAL_GREEN;
    if (phase < SIGNAL_AMBER_END) return SIGNAL_AMBER;
    return SIGNAL_RED;
}
