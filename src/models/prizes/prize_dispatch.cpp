// Chooses the range builder for prize 32 + index. The index is taken as
// unsigned, so a negative one lands in the default with every index past 223.
#include "models/prizes/prizes.h"

#include <cstdint>

void prize_model_dispatch(int index) {
    uint32_t slot = (uint32_t)index;
    int prize = (int)(slot & 0xFFu) + 32;   // only used by the cases below, all < 224
    switch (slot / 32u) {
        case 0: prizes_032_063_build(prize); break;
        case 1: prizes_064_095_build(prize); break;
        case 2: prizes_096_127_build(prize); break;
        case 3: prizes_128_159_build(prize); break;
        case 4: prizes_160_191_build(prize); break;
        case 5: prizes_192_223_build(prize); break;
        case 6: prizes_224_255_build(prize); break;
        default: break;
    }
}
