/*
 * Checks the integer hashes and the smooth noise built on them. A lattice point and seed are mixed
 * into a 32-bit word, hash_unit maps its low half to −1..1, and the noise functions blend
 * neighbouring values with smoothstep01. Many comparisons are exact, so the expected values repeat
 * the same float operations in the same order; reordering the arithmetic on either side can break
 * them.
 */
#include "world/hash.h"

#include <gtest/gtest.h>

#include <cmath>

// The upper 16 bits differ but have no effect: low half 0x0000 gives −1 and 0xFFFF gives 1.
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

// −0.25 lies in the cell from −1 to 0 at fraction 0.75. Truncating toward zero would pick cell 0
// instead.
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

// The last mixing step XORs the word with itself shifted right by 16, so the low half can be had
// without finishing the hash.
TEST(Hash, FoldedLastStepMatchesLow16Bits) {
    for (uint32_t x = 1; x < 5000; x += 37) {
        uint32_t m = x * 2654435761u;
        m ^= m >> 13;
        m *= 1274126177u;
        uint32_t folded = (m >> 16) ^ (m & 0xFFFFu);
        EXPECT_EQ(folded, hash_mix(x * 2654435761u) & 0xFFFFu);
    }
}

// The sum is formed unsigned because signed overflow is undefined; 2147483647 + 11 is 0x8000000A.
TEST(Hash, SeedWrapsAround) {
    // seed + k past INT32_MAX wraps and still hashes the same bits
    uint32_t a = lattice_hash_seeded(4, 9, (int32_t)(2147483647u + 11u));
    uint32_t b = lattice_hash_seeded(4, 9, (int32_t)0x8000000Au);
    EXPECT_EQ(a, b);
}

// Reference words worked out by hand from the mixing steps.
TEST(Hash, PinnedValues) {
    struct Case {
        uint32_t got, want;
    };
    // For input 1 the shift by 13 changes nothing, the product is 0x4BF19F61, and folding gives
    // 0x9F61 ^ 0x4BF1 = 0xD490 in the low half.
    const Case cases[] = {
        {hash_mix(0u), 0x00000000u},
        {hash_mix(1u), 0x4BF1D490u},
        {hash_mix(0xDEADBEEFu), 0xEE2FB46Du},
        {lattice_hash(1, 0), 0x821471D6u},
        {lattice_hash(-1, 2), 0x7523B755u},
        {lattice_hash(123456, -654321), 0x345DF3F1u},
        {lattice_hash_seeded(3, -2, 777), 0xBD47624Bu},
        {lattice_hash_seeded(-7, 5, -5), 0x89147F29u},
        {lattice_hash_seeded(0, 0, 2147483647), 0x4F3C3054u},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_FLOAT_EQ(hash_unit(0xBD47624Bu), -0.23207446f);
}

TEST(Hash, FoldedValueOfSeededHashes) {
    // The unfinished word of a seeded hash folds to the finished low bits.
    for (int32_t x = -40; x < 40; x += 7) {
        for (int32_t z = -40; z < 40; z += 9) {
            uint32_t m = lattice_hash(x, z) * 374761393u + (uint32_t)777 * 3568396505u + 4112526327u;
            m ^= m >> 13;
            m *= 1274126177u;
            EXPECT_EQ((m >> 16) ^ (m & 0xFFFFu), lattice_hash_seeded(x, z, 777) & 0xFFFFu);
        }
    }
}

TEST(Hash, Smoothstep) {
    struct Case {
        float t, want;
    };
    // Inputs outside 0..1 are clamped. For 0.25: 3 × 0.0625 − 2 × 0.015625 = 0.15625, exact in
    // binary.
    const Case cases[] = {{-3.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {7.0f, 1.0f}, {0.25f, 0.15625f}};
    for (const Case &c : cases) EXPECT_EQ(smoothstep01(c.t), c.want) << c.t;
}

TEST(Hash, Noise1OctaveInterpolatesItsLattice) {
    const int32_t s = 4242;
    // The seed takes the place of the second lattice coordinate. −2.25 lies between −3 and −2, at
    // fraction 0.75.
    float a = hash_unit(lattice_hash(-3, s)), b = hash_unit(lattice_hash(-2, s));
    EXPECT_EQ(noise1_octave(s, -3.0f), a);
    float w = smoothstep01(0.75f);
    EXPECT_EQ(noise1_octave(s, -2.25f), a * (1.0f - w) + b * w);
}

TEST(Hash, Noise1SumsThreeOctaves) {
    const int32_t s = 900;
    for (float t = -20.0f; t < 20.0f; t += 1.37f) {
        float o1 = noise1_octave(s, t);
        float t2 = t * 2.03f;
        float o2 = noise1_octave(s + 131, t2);
        float o3 = noise1_octave(s + 262, t2 * 2.03f);
        // Dividing by 1 + 0.42 + 0.1764 = 1.5964, the sum of the weights, keeps the result within
        // −1..1.
        EXPECT_EQ(noise1(s, t), (o1 + 0.42f * o2 + 0.1764f * o3) / 1.5964f);
        EXPECT_LE(fabsf(noise1(s, t)), 1.0f);
    }
}

TEST(Hash, Noise2StaysInRange) {
    for (float x = -50.0f; x < 50.0f; x += 0.77f) {
        float v = noise2(11, x, x * 0.31f - 4.0f);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(Hash, LatticeFloor) {
    // A plain cast would give 0 here, while a whole negative number such as −1 must stay as it is.
    EXPECT_EQ(lattice_floor(-0.5f), -1);
    EXPECT_EQ(lattice_floor(-1.0f), -1);
    EXPECT_EQ(lattice_floor(0.0f), 0);
    EXPECT_EQ(lattice_floor(2.99f), 2);
}
