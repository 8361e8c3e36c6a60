#include "world/ground_colour.h"

#include <cmath>

#include "world/hash.h"
#include "world/world_params.h"

const uint32_t SAVANNA_GROUND_COLOURS[4] = {0xCCB060, 0xBEA456, 0xB0A05C, 0xD4BA6E};
const uint32_t AUTUMN_GROUND_COLOURS[4] = {0x966834, 0xB08C3E, 0x68783A, 0xA0502E};
const uint32_t CROP_COLOURS[16] = {
    0x76A848, 0x8CB246, 0xCEB860, 0x947050, 0x689840, 0xE2C43C, 0xAAC45A, 0x785C46,
    0xDAD296, 0x5C8C3C, 0x9678BE, 0xC45040, 0xECD650, 0x84A060, 0xB8965A, 0x6EAA6E,
};

static uint32_t channels_scaled(uint32_t c, float k) {
    uint32_t out = 0;
    for (int sh = 16; sh >= 0; sh -= 8) {
        uint32_t v = (uint32_t)((float)((c >> sh) & 0xFFu) * k);
        if (v > 255u) v = 255u;
        out |= v << sh;
    }
    return out;
}

// Fields lie in rows 56 deep; each row has its own field width and is
// shifted along x, and each field has its own crop.
static uint32_t crop_colour(int32_t cx, int32_t cz, float xc, float zc) {
    int32_t row = (int32_t)floorf(zc / 56.0f);
    int32_t width = 36 + 14 * (int32_t)(lattice_hash(row, world_seed_plus(5)) % 5u);
    int32_t column = (int32_t)floorf((xc + 23.0f * (float)row) / (float)width);
    uint32_t f = lattice_hash_seeded(column, row, world_seed_plus(7));
    uint32_t c = CROP_COLOURS[f & 15u];
    // Furrows: every other cell of some fields is a little darker.
    if (((cx + cz) & 1) != 0 && (f & 0xBu) == 3u) c = channels_scaled(c, 0.9f);
    return c;
}

uint32_t ground_colour(const BiomeSample *corner, int32_t cx, int32_t cz, float size) {
    uint32_t h = lattice_hash_seeded(cx, cz, world_seed_plus(99));
    float x0 = (float)cx * size, z0 = (float)cz * size;
    float xc = x0 + size / 2.0f, zc = z0 + size / 2.0f;
    uint32_t c;
    switch (corner->dominant) {
    case BIOME_CITY:
        c = ((h >> 8) % 5u == 0u) ? 0x608450u : 0x969690u;
        break;
    case BIOME_MOUNTAIN: {
        float n = noise2(world_seed_plus(31), xc / 90.0f, zc / 90.0f);
        if (n > 0.35f) c = ((h >> 12) % 9u == 0u) ? 0xAA78BEu : 0x709C4Eu;
        else c = 0x4E7642u;
        break;
    }
    case BIOME_BEACH:
        c = 0xDECC96u;
        break;
    case BIOME_FARM:
        c = crop_colour(cx, cz, xc, zc);
        break;
    case BIOME_DESERT: {
        // Both branches read the same patch noise; the Desert one is the
        // Savanna's n taken for the plain-desert patches.
        bool savanna = noise2(world_seed_plus(67), xc / 800.0f, zc / 800.0f) > 0.1f;
        float n = noise2(world_seed_plus(41), xc / 120.0f, zc / 120.0f);
        if (savanna) c = n > 0.45f ? 0xB27048u : SAVANNA_GROUND_COLOURS[(h >> 9) & 3u];
        else if (n > 0.4f) c = 0xC4704Eu;
        else if (n < -0.35f) c = 0xECD4A8u;
        else c = 0xDEAA6Eu;
        break;
    }
    default: {   // Pine Forest
        bool autumn = noise2(world_seed_plus(61), xc / 700.0f, zc / 700.0f) > 0.05f;
        float n = noise2(world_seed_plus(51), xc / 70.0f, zc / 70.0f);
        if (autumn) c = n > 0.45f ? 0x789646u : AUTUMN_GROUND_COLOURS[(h >> 9) & 3u];
        else c = n > 0.45f ? 0x608C46u : 0x366234u;
        break;
    }
    }
    // Brightness jitter of ±6 %.
    float k = ((float)(h & 0xFFu) / 255.0f - 0.5f) * 0.12f + 1.0f;
    return channels_scaled(c, k);
}
