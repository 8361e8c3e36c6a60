#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "world/road_lines.h"
#include "world_test_env.h"

class RoadLinesTest : public WorldTest {};

static bool same_bits(float a, float b) { return memcmp(&a, &b, sizeof a) == 0; }

// The kept values are the formula's, bit for bit: many queries that repeat
// (hits), crowd the slots (evictions), cross zero and reach far out, under
// several seeds and curve levels, asked in an order that mixes them.
TEST_F(RoadLinesTest, KeptValuesAreTheFormulasOwn) {
    struct Case {
        int32_t seed;
        int curves;
    };
    const Case cases[] = {{777, 2}, {-5, 0}, {2026, 1}, {-2147483647 - 1, 3}, {777, 3}, {777, 2}};
    uint32_t r = 12345u;
    auto next = [&r]() {
        r = r * 1664525u + 1013904223u;
        return r;
    };
    for (const Case &c : cases) {
        set_seed(c.seed);
        set_row(SETTING_ROAD_CURVES, c.curves);
        int32_t checked = 0;
        for (int n = 0; n < 60000; n++) {
            uint32_t u = next();
            int32_t line = (int32_t)(u % 41u) - 20;
            float at;
            switch ((u >> 8) % 4u) {
            case 0:   // a few coordinates asked again and again
                at = (float)((int32_t)((u >> 12) % 64u) - 32) * 3.25f;
                break;
            case 1:   // near zero, both signs, with fractions
                at = ((float)((int32_t)((u >> 12) % 20001u) - 10000)) / 97.0f;
                break;
            case 2:   // far out, both signs
                at = (float)((int32_t)(u >> 1)) / 64.0f;
                break;
            default:   // -0 and +0
                at = (u >> 12) & 1u ? -0.0f : 0.0f;
                break;
            }
            float ns = road_ns_x(line, at), ew = road_ew_z(line, at);
            ASSERT_TRUE(same_bits(ns, road_ns_x_eval(line, at)))
                << "ns line " << line << " at " << at << " seed " << c.seed;
            ASSERT_TRUE(same_bits(ew, road_ew_z_eval(line, at)))
                << "ew line " << line << " at " << at << " seed " << c.seed;
            checked++;
        }
        EXPECT_EQ(checked, 60000);
    }
}

// A value kept under one seed or curve level is never given for another.
TEST_F(RoadLinesTest, SeedAndCurvesAreThePartsOfTheKey) {
    const float at = 1234.5f;
    float a = road_ns_x(3, at);
    g_settings[SETTING_SEED] = 778;   // no cache clearing on purpose
    float b = road_ns_x(3, at);
    EXPECT_TRUE(same_bits(b, road_ns_x_eval(3, at)));
    EXPECT_FALSE(same_bits(a, b));
    float c = road_ew_z(-3, -at);
    g_settings[SETTING_ROAD_CURVES] = 0;
    float d = road_ew_z(-3, -at);
    EXPECT_TRUE(same_bits(d, road_ew_z_eval(-3, -at)));
    EXPECT_FALSE(same_bits(c, d));
}
