#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

ModelPart g_out[64];

int build(const GarageCarStyle &s, int cap = 48) {
    meshes_build();
    memset(g_out, 0, sizeof g_out);
    g_part_out = g_out;
    g_part_count = 0;
    g_part_cap = cap;
    garage_car_model_build(&s);
    return g_part_count;
}

const int BARE[4] = {16, 15, 28, 24};
const int WING_PARTS[3] = {0, 1, 3};

}  // namespace

TEST(GarageCar, PartCounts) {
    for (int body = 0; body < 4; body++)
        for (int wing = 0; wing < 3; wing++)
            for (int stripe = 0; stripe < 6; stripe++) {
                GarageCarStyle s = {body, 3, 2, wing, stripe};
                int want = BARE[body] + (stripe > 0 ? 2 : 0) + WING_PARTS[wing];
                EXPECT_EQ(build(s, 64), want) << body << " " << wing << " " << stripe;
            }
    // The extremes: "Wide Strakes" striped with the Big Wing, bare "Low Wedge".
    EXPECT_EQ(build({2, 0, 0, 2, 1}, 64), 33);
    EXPECT_EQ(build({1, 0, 0, 0, 0}, 64), 15);
    // An unknown wing adds nothing.
    EXPECT_EQ(build({0, 0, 0, 7, 0}), 16);
}

TEST(GarageCar, NoRandomDrawsAndRepeatable) {
    uint32_t saved = g_rng;
    g_rng = 0x12345678u;
    GarageCarStyle s = {3, 7, 4, 2, 3};
    int n = build(s);
    ModelPart first[48];
    memcpy(first, g_out, sizeof first);
    EXPECT_EQ(g_rng, 0x12345678u);
    EXPECT_EQ(build(s), n);
    EXPECT_EQ(memcmp(first, g_out, sizeof first), 0);
    EXPECT_EQ(g_rng, 0x12345678u);
    g_rng = saved;
}

TEST(GarageCar, BodyFirstAndCarViewParts) {
    for (int body = 0; body < 4; body++) {
        int n = build({body, 0, 0, 2, 2});
        ASSERT_GT(n, 0);
        const int body_profile[4] = {10, 12, 14, 16};
        EXPECT_EQ(g_out[0].mesh, g_profile_meshes[body_profile[body]]);
        EXPECT_TRUE(g_out[0].flags & PART_CAR_VIEW) << body;
        int car_view = 0;
        for (int i = 0; i < n; i++) car_view += (g_out[i].flags & PART_CAR_VIEW) != 0;
        // Body, interior, and the two profile stripes on the first three bodies.
        EXPECT_EQ(car_view, body == 3 ? 2 : 4) << body;
    }
}

TEST(GarageCar, SteelWedgeLayout) {
    int n = build({0, 5, 2, 0, 0});
    ASSERT_EQ(n, 16);
    uint32_t paint = PAINT_COLOURS[5], hub = HUB_COLOURS[2];
    EXPECT_EQ(g_out[0].colour, paint);
    EXPECT_FLOAT_EQ(g_out[0].size[2], 4.2f);
    EXPECT_EQ(g_out[1].mesh, g_profile_meshes[11]);
    EXPECT_EQ(g_out[2].flags, PART_DETAIL);
    for (int k = 3; k <= 6; k++) EXPECT_EQ(g_out[k].flags, PART_DETAIL | PART_NOT_MAIN);
    EXPECT_FLOAT_EQ(g_out[6].pos[1], 0.78f + 0.07f * 3);
    // Lamps: head left, tail left, head right, tail right; x = 0.93 − 0.21 − 0.08.
    const uint32_t lamp_colours[4] = {0xFAF5D2, 0xD21E1E, 0xFAF5D2, 0xD21E1E};
    for (int k = 0; k < 4; k++) {
        const ModelPart &p = g_out[7 + k];
        EXPECT_EQ(p.colour, lamp_colours[k]);
        EXPECT_EQ(p.flags, PART_DETAIL | PART_GLOW);
        EXPECT_FLOAT_EQ(p.pos[0], (k < 2 ? -1.0f : 1.0f) * (0.93f - 0.42f / 2.0f - 0.08f));
        EXPECT_FLOAT_EQ(p.pos[2], (k % 2 == 0) ? 2.1f : -2.1f);
        EXPECT_FLOAT_EQ(p.size[1], 0.12f);
    }
    // Wheels: front left, front right, rear left, rear right; axis along x.
    const float wx[4] = {-0.77f, 0.77f, -0.77f, 0.77f}, wz[4] = {1.25f, 1.25f, -1.3f, -1.3f};
    for (int k = 0; k < 4; k++) {
        const ModelPart &w = g_out[11 + k];
        EXPECT_EQ(w.mesh, g_mesh_wheel);
        EXPECT_EQ(w.colour, 0x1E1E20u);
        EXPECT_EQ(w.colour2, hub);
        EXPECT_FLOAT_EQ(w.pos[0], wx[k]);
        EXPECT_FLOAT_EQ(w.pos[2], wz[k]);
        EXPECT_NEAR(fabsf(w.rot[1]), 1.0f, 1e-5f);   // local y (the axle) maps to x
    }
    // Interior from the eye point: (0.8 W, 0.25, 0.3) at (0, 1.02 − 0.315, −0.15 + 0.45).
    const ModelPart &in = g_out[15];
    EXPECT_FLOAT_EQ(in.size[0], 0.8f * 1.86f);
    EXPECT_FLOAT_EQ(in.pos[1], 1.02f - 0.315f);
    EXPECT_FLOAT_EQ(in.pos[2], -0.15f + 0.45f);
    EXPECT_EQ(in.flags, PART_CAR_VIEW);
}

TEST(GarageCar, StripesAndWings) {
    int n = build({1, 0, 0, 1, 4});
    ASSERT_EQ(n, 18);
    // Stripes: two slices of the body profile, 0.615 high on the "Low Wedge".
    for (int k = 0; k < 2; k++) {
        const ModelPart &s = g_out[15 + k];
        EXPECT_EQ(s.mesh, g_profile_meshes[12]);
        EXPECT_EQ(s.colour, STRIPE_COLOURS[4]);
        EXPECT_FLOAT_EQ(s.size[1], 0.615f);
        EXPECT_FLOAT_EQ(s.size[2], 4.15f + 0.01f);
        EXPECT_FLOAT_EQ(s.pos[0], k == 0 ? -0.2f : 0.2f);
        EXPECT_EQ(s.flags, PART_CAR_VIEW | PART_NOT_MAIN);
    }
    // The lip sits higher on the "Low Wedge".
    const ModelPart &lip = g_out[17];
    EXPECT_EQ(lip.mesh, g_mesh_wedge);
    EXPECT_FLOAT_EQ(lip.pos[1], 1.02f);
    EXPECT_FLOAT_EQ(lip.pos[2], -4.15f / 2.0f + 0.15f);
    EXPECT_FLOAT_EQ(lip.size[0], 0.9f * 2.0f);
    // Big Wing: two posts and a plank in paint.
    n = build({0, 9, 0, 2, 0});
    ASSERT_EQ(n, 19);
    EXPECT_EQ(g_out[16].colour, 0x1A1A1Cu);
    EXPECT_FLOAT_EQ(g_out[16].pos[0], -0.55f);
    EXPECT_FLOAT_EQ(g_out[17].pos[0], 0.55f);
    EXPECT_EQ(g_out[18].colour, PAINT_COLOURS[9]);
    EXPECT_FLOAT_EQ(g_out[18].pos[2], -2.1f + 0.28f);
    // "The Fin" stripes are side strips within its body list.
    n = build({3, 0, 0, 0, 5});
    ASSERT_EQ(n, 26);
    int stripes = 0;
    for (int i = 0; i < n; i++)
        if (g_out[i].colour == STRIPE_COLOURS[5]) {
            stripes++;
            EXPECT_EQ(g_out[i].flags, PART_DETAIL | PART_NOT_MAIN);
        }
    EXPECT_EQ(stripes, 2);
}

TEST(GarageCar, PaintChangesOnlyPaintedParts) {
    for (int body = 0; body < 4; body++) {
        int n = build({body, 0, 0, 2, 1});
        ModelPart a[48];
        memcpy(a, g_out, sizeof a);
        build({body, 13, 0, 2, 1});
        int changed = 0;
        for (int i = 0; i < n; i++) {
            if (a[i].colour == PAINT_COLOURS[0]) {
                EXPECT_EQ(g_out[i].colour, PAINT_COLOURS[13]) << body << " " << i;
                changed++;
            } else {
                EXPECT_EQ(memcmp(&a[i], &g_out[i], sizeof a[i]), 0) << body << " " << i;
            }
        }
        EXPECT_GE(changed, 3) << body;   // at least body, cabin and wing
    }
    // The override replaces the paint whatever the index, and is left as found.
    uint32_t saved = g_garage_paint_override;
    g_garage_paint_override = 0x010203;
    build({0, 5, 0, 0, 0});
    EXPECT_EQ(g_out[0].colour, 0x010203u);
    EXPECT_EQ(g_garage_paint_override, 0x010203u);
    g_garage_paint_override = saved;
    // Indices wrap: paint 24 is paint 0, hub 7 is hub 1.
    build({0, 24, 7, 0, 0});
    EXPECT_EQ(g_out[0].colour, PAINT_COLOURS[0]);
    EXPECT_EQ(g_out[11].colour2, HUB_COLOURS[1]);
}

TEST(GarageCar, FullTargetSpills) {
    // Room for the body only: the rest goes to the spill part.
    EXPECT_EQ(build({2, 0, 0, 2, 1}, 20), 20);
    EXPECT_EQ(g_out[20].mesh, nullptr);
}

TEST(VehicleLamps, FlagsOnSpillWhenFull) {
    memset(g_out, 0, sizeof g_out);
    g_part_out = g_out;
    g_part_count = 0;
    g_part_cap = 2;
    g_part_spill.flags = 0;
    vehicle_lamps_add(1.0f, 0.5f, 2.0f, -2.0f, 0.4f);
    EXPECT_EQ(g_part_count, 2);
    EXPECT_EQ(g_out[0].colour, 0xFAF5D2u);
    EXPECT_EQ(g_out[1].colour, 0xD21E1Eu);
    EXPECT_FLOAT_EQ(g_out[0].pos[0], -(1.0f - 0.2f - 0.08f));
    EXPECT_EQ(g_part_spill.flags & (PART_DETAIL | PART_GLOW), PART_DETAIL | PART_GLOW);
}
