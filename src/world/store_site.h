// Store places along the roads, from the seed alone.
#pragma once
#include <cstdint>

struct StoreSite {
    float x, z;
    float facing;
    uint8_t zone;
    uint8_t variant;
    uint8_t valid;
    uint8_t reserved;
    uint32_t id;
};
