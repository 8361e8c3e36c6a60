#include "world/hash.h"

#include <gtest/gtest.h>

TEST(Hash, HashUnitEnds) {
    EXPECT_EQ(hash_unit(0x12340000u), -1.0f);
    EXPECT_EQ(hash_unit(0xABCDFFFFu), 1.0f);
}

TEST(Hash, Noise2AtLatticePointIsCornerValue) {
    const int32_t seeds[] = {777, -5, 2147483647};
    for (int32_t s : seeds) {
        EXPECT_EQ(noise2(s, 3.0f, -2.0f), hash_unit(lattice_hash_seeded(3, -2, s)));
    }
}

TEST(Hash, Noise2NegativeCoordinateUsesFloor) {
    const int32_t s = 789;
    float v0 = hash_unit(lattice_hash_seeded(-1, 0, s));
    float v1 = hash_unit(lattice_hash_seeded(0, 0, s));
    float w = smoothstep01(0.75f);
    float a = v0 + (v1 - v0) * w;
    float b0 = hash_unit(lattice_hash_seeded(-1, 1, s));
    float b1 = hash_unit(lattice_hash_seeded(0, 1, s));
    float b = b0 + (b1 - b0) * w;
    EXPECT_EQ(noise2(s, -0.25f, 0.0f), a + (b - a) * 0.0f);
}

TEST(Hash, FoldedLastStepMatchesLow16Bits) {
    for (uint32_t x = 1; x < 5000; x += 37) {
        uint32_t m = x * 2654435761u;
        m ^= m >> 13;
        m *= 1274126177u;
        uint32_t folded = (m >> 16) ^ (m & 0xFFFFu);
        EXPECT_EQ(folded, hash_mix(x * 2654435761u) & 0xFFFFu);
    }
}

TEST(Hash, SeedWrapsAround) {
    // seed + k past INT32_MAX wraps and still hashes the same bits
    uint32_t a = lattice_hash_seeded(4, 9, (int32_t)(2147483647u + 11u));
    uint32_t b = lattice_hash_seeded(4, 9, (int32_t)0x8000000Au);
    EXPECT_EQ(a, b);
}
