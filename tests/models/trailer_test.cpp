/*
 * Predicts what the trailer builder makes from the random draws alone. Each test starts a build
 * from a known state, works out lengths, colours and draw counts again with state_after and
 * unit_after, and compares them with the parts, dims, result and draws that come back in Built. A
 * change in the order of the draws therefore breaks the expectations even when the trailers still
 * look right.
 */
#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"

#include "models/vehicle_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vt;

TEST(Trailer, UnknownTypesBuildTheCargoTrailer) {
    for (uint32_t i = 1; i < 50; i++) {
        // The multiplier is odd, so different values of i give different seeds and none of them is
        // 0.
        uint32_t seed = i * 2654435761u;
        Built cargo = build_trailer(3, seed);
        for (int type : {0, 4, -1, 99}) {
            Built b = build_trailer(type, seed);
            ASSERT_TRUE(same_parts(b.parts, cargo.parts)) << type;
            EXPECT_EQ(b.result, cargo.result);
        }
    }
}

TEST(Trailer, BoatTrailerAtShortestLength) {
    Built b = build_trailer(1, 0u);   // every draw 0: u = 0, white hull
    ASSERT_EQ(b.parts.size(), 9u);
    // With u = 0 the length L is 5.0, so half_length is 0.5 * 5.0 + 0.6 = 3.1 and the result is
    // 0.6 * 5.0 + 0.6 = 3.6. Parts 7 and 8 stand that same 3.6 behind the origin.
    EXPECT_EQ(b.dims.half_length, 3.1f);
    EXPECT_EQ(b.dims.half_width, 1.05f);
    EXPECT_EQ(b.dims.height, 2.1f);
    EXPECT_EQ(b.result, 3.6f);
    EXPECT_EQ(b.parts[3].size[2], 5.0f);
    EXPECT_EQ(b.parts[3].pos[2], -3.1f);
    EXPECT_EQ(b.parts[3].colour, 0xf0f0ecu);
    EXPECT_EQ(b.parts[3].paint_slot, 0);
    EXPECT_EQ(b.parts[4].paint_slot, 6);
    EXPECT_EQ(b.parts[4].flags, PART_NOT_MAIN);
    EXPECT_EQ(b.parts[6].pos[2], -5.75f);   // outboard motor
    EXPECT_EQ(b.parts[7].pos[2], -3.6f);
    EXPECT_EQ(b.parts[8].pos[2], -3.6f);
    EXPECT_EQ(b.parts[7].pos[0], -0.95f);
    EXPECT_EQ(b.parts[7].colour2, HUB_COLOURS[0]);
    EXPECT_TRUE(is_wheel(b.parts[7]));
}

TEST(Trailer, CaravanAtShortestLength) {
    Built b = build_trailer(2, 0u);
    ASSERT_EQ(b.parts.size(), 8u);
    EXPECT_EQ(b.dims.half_length, 3.25f);
    EXPECT_EQ(b.dims.half_width, 1.15f);
    EXPECT_EQ(b.dims.height, 2.8f);
    EXPECT_EQ(b.result, 3.25f);
    EXPECT_EQ(b.parts[0].colour, 0xece8dcu);
    // Near equality is used because subtracting two rounded positions need not give exactly 0.675.
    EXPECT_FLOAT_EQ(b.parts[2].pos[2] - b.parts[0].pos[2], 0.15f * 4.5f);
    EXPECT_EQ(b.parts[1].flags, PART_DETAIL | PART_NOT_MAIN);
    EXPECT_EQ(b.parts[6].size[0], 0.62f);
    EXPECT_EQ(b.parts[6].pos[1], 0.31f);
}

TEST(Trailer, DimsAndDrawsOfEachType) {
    int cargo_min = 100, cargo_max = 0, parts_min = 100, parts_max = 0;
    for (uint32_t i = 1; i < 4000; i++) {
        uint32_t seed = i * 2246822519u + 3u;
        // The boat takes its first four draws in this order. The caravan shares the family, length
        // and hull draws, and the cargo trailer the length draw.
        uint32_t hub = HUB_COLOURS[state_after(seed, 1) % 6u];
        uint32_t family = state_after(seed, 2) % 28u;
        float u = unit_after(seed, 3);
        float hull_u = unit_after(seed, 4);

        Built boat = build_trailer(1, seed);
        float L = 5.0f + 1.5f * u;
        EXPECT_EQ(g_paint_family, family);
        EXPECT_EQ(boat.dims.half_length, 0.5f * L + 0.6f);
        EXPECT_EQ(boat.result, 0.6f * L + 0.6f);
        EXPECT_EQ(boat.draws, hull_u < 0.45f ? 5 : 6);
        EXPECT_EQ(boat.parts.size(), 9u);
        EXPECT_EQ(boat.parts[3].paint_slot, hull_u < 0.45f ? 0 : 5);
        EXPECT_EQ(boat.parts[7].colour2, hub);

        Built caravan = build_trailer(2, seed);
        L = 4.5f + 2.0f * u;
        EXPECT_EQ(caravan.dims.half_length, 0.5f * L + 1.0f);
        EXPECT_EQ(caravan.result, 0.5f * L + 1.0f);
        EXPECT_EQ(caravan.draws, hull_u < 0.6f ? 5 : 6);
        EXPECT_EQ(caravan.parts[0].paint_slot, hull_u < 0.6f ? 0 : 13);
        if (hull_u >= 0.6f) {
            // Only a coloured caravan takes a further draw, for the shade, which is then mixed
            // half and half with 0xece8dc.
            uint32_t shade = PAINT_FAMILIES[family][state_after(seed, 5) % 5u];
            EXPECT_EQ(caravan.parts[0].colour, colour_lerp(shade, 0xece8dc, 0.5f));
        }

        Built cargo = build_trailer(0, seed);
        L = 2.6f + u;
        EXPECT_EQ(cargo.dims.half_length, 0.5f * L + 1.0f);
        EXPECT_EQ(cargo.dims.half_width, 1.0f);
        EXPECT_EQ(cargo.dims.height, 1.6f);
        EXPECT_EQ(cargo.result, 0.5f * L + 1.0f);
        cargo_min = std::min(cargo_min, cargo.draws);
        cargo_max = std::max(cargo_max, cargo.draws);
        int n = (int)cargo.parts.size();
        parts_min = std::min(parts_min, n);
        parts_max = std::max(parts_max, n);
        // Crates sit between the tow bar and the wheels; the fourth and fifth
        // stand on the others.
        for (int c = 0; c < n - 6; c++) {
            // Four parts come before the crates and two after them, so 8 to 11 parts mean two to
            // five crates.
            const ModelPart &p = cargo.parts[4 + c];
            float s = p.size[0];
            float y = 0.68f + s / 2.0f;
            if (c >= 3) y += s;
            EXPECT_EQ(p.pos[1], y);
            EXPECT_TRUE(p.paint_slot == 0 || p.paint_slot == c + 1);
            // The bed runs from z = -1.0 to -1.0 - L and crate centres keep 0.4 from both ends: L
            // = 2.6 allows -1.4 to -3.2.
            EXPECT_LE(p.pos[2], -1.4f + 1e-5f);
            EXPECT_GE(p.pos[2], -1.0f - (L - 0.4f) - 1e-5f);
        }
    }
    // These limits must be reached, not just respected, so a shorter seed range could fail them.
    EXPECT_EQ(cargo_min, 13);
    EXPECT_EQ(cargo_max, 31);
    EXPECT_EQ(parts_min, 8);
    EXPECT_EQ(parts_max, 11);
}
