/*
 * Builds the model library, whole or by a number of steps, then reads finished props back from the
 * global variant table and compares them with fixed numbers. Parts carry no names here, so the
 * tests recognise them by colour, flags or position, and a recoloured part can fail a test whose
 * geometry is still right. The builds write shared global state, so each test runs its own build
 * before it takes a reference into the table.
 */
#include "models/colours.h"
#include "models/library_support.h"
#include "models/model.h"
#include "models/scenery_colours.h"
#include "models/vehicle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Neither index is checked, so callers must stay within the built kinds and variants.
const Model &model(int kind, int v) { return g_model_variants[kind][v]; }

// The order matters: the traffic light test indexes this with the running lamp number modulo 3.
const uint32_t SIGNAL_COLOURS[3] = {0xFF281E, 0xFFBE14, 0x28FF6E};

}  // namespace

TEST(RoadsideProps, PartCountsOfTheFixedProps) {
    struct Case { int kind, variant, parts; };
    // Counts may depend on the variant: planter 1 has 2 parts and planter 2 has 7, a difference
    // equal to the five flowers counted in the planter test.
    const Case cases[] = {
        {KIND_FENCE, 0, 5},         {KIND_FENCE, 1, 5},        {KIND_ROAD_SIGN, 1, 2},   {KIND_POWER_POLE, 0, 3},
        {KIND_STREET_LAMP, 0, 3},   {KIND_BILLBOARD, 2, 3},    {KIND_GAS_PUMP, 1, 3},    {KIND_FUEL_TANK, 0, 4},
        {KIND_MAILBOX, 0, 2},       {KIND_FIRE_HYDRANT, 0, 3}, {KIND_TRAFFIC_CONE, 0, 2}, {KIND_BARREL, 1, 2},
        {KIND_BUS_STOP, 1, 5},      {KIND_TRAFFIC_LIGHT, 0, 10}, {KIND_FOUNTAIN, 0, 5},  {KIND_FOUNTAIN, 3, 7},
        {KIND_PLANTER, 1, 2},       {KIND_PLANTER, 2, 7},      {KIND_DUMPSTER, 0, 6},    {KIND_DUMPSTER, 3, 6},
    };
    library_rebuild();
    for (const Case &c : cases)
        EXPECT_EQ(model(c.kind, c.variant).part_count, c.parts) << "kind " << c.kind << " variant " << c.variant;
}

TEST(Billboard, BoardColoursFromTheStartFamilyAndPhotosOnBothFaces) {
    library_build_steps(16);
    // The board colours are compared with family 0 below, so another family in force at this point
    // would make that comparison meaningless.
    ASSERT_EQ(g_paint_family, 0u);
    library_build_steps(17);
    for (int v = 0; v < 4; v++) {
        const Model &m = model(KIND_BILLBOARD, v);
        bool found = false;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Exact comparison, not a bit test: a part with the glow bit plus another flag is
            // passed over.
            if (p.flags != PART_NIGHT_GLOW) continue;
            EXPECT_EQ(p.paint_slot, 1);
            for (int c = 0; c < 5; c++) found = found || p.colour == PAINT_FAMILIES[0][c];
        }
        EXPECT_TRUE(found) << "variant " << v;
        // Stops before panels[1] is read if there are fewer than two.
        ASSERT_EQ(m.panel_count, 2);
        EXPECT_FLOAT_EQ(m.panels[0].centre[2], 0.14f);
        EXPECT_FLOAT_EQ(m.panels[0].yaw, 0.0f);
        EXPECT_FLOAT_EQ(m.panels[1].centre[2], -0.14f);
        EXPECT_FLOAT_EQ(m.panels[1].yaw, 3.14159265f);
        EXPECT_FLOAT_EQ(m.panels[1].half_width, 3.75f);
        EXPECT_FLOAT_EQ(m.panels[1].half_height, 1.7f);
    }
}

TEST(FuelTank, BandIsNeverTheMainPart) {
    library_build_steps(18);
    const Model &m = model(KIND_FUEL_TANK, 0);
    EXPECT_FALSE(m.parts[0].flags & PART_NOT_MAIN);
    EXPECT_EQ(m.parts[0].colour, 0xECECE6u);
    int bands = 0;
    // Each term is 0 or 1, and counts only when the colour and the flag are on the same part.
    for (int i = 0; i < m.part_count; i++) bands += m.parts[i].colour == 0xC82828u && (m.parts[i].flags & PART_NOT_MAIN);
    EXPECT_EQ(bands, 1);
}

namespace {

// Half extents of a part in model space, its rotation honoured.
void part_extents(const ModelPart &p, float half[3]) {
    // Row k of the rotation gives the model axis k. Summing the absolute entries times the sizes
    // gives the full extent of the turned box, halved at the end. With a quarter turn that puts y
    // on x, rot[1] is 1 or -1 and half[0] becomes size[1] / 2.
    for (int k = 0; k < 3; k++)
        half[k] = (fabsf(p.rot[3 * k]) * p.size[0] + fabsf(p.rot[3 * k + 1]) * p.size[1] +
                   fabsf(p.rot[3 * k + 2]) * p.size[2]) / 2.0f;
}

}  // namespace

TEST(FuelTank, TankLiesAlongXOnItsSaddlesWithTheBandRoundIt) {
    library_build_steps(18);
    const Model &m = model(KIND_FUEL_TANK, 0);
    ASSERT_EQ(m.part_count, 4);
    const ModelPart *tank = nullptr, *band = nullptr, *saddles[2] = {};
    int n_saddles = 0;
    for (int i = 0; i < m.part_count; i++) {
        const ModelPart &p = m.parts[i];
        if (p.colour == 0xECECE6u) tank = &p;
        if (p.colour == 0xC82828u) band = &p;
        // The limit protects the array. A third saddle can't slip by, since four parts less the
        // tank and the band leave two.
        if (p.colour == 0x505054u && n_saddles < 2) saddles[n_saddles++] = &p;
    }
    ASSERT_TRUE(tank && band);
    ASSERT_EQ(n_saddles, 2);
    // The prism's own axis (its y) lies along model x.
    EXPECT_NEAR(fabsf(tank->rot[1]), 1.0f, 1e-6f);
    // Entries 1, 4 and 7 are the column that the part's y axis maps to. The first is tested by
    // magnitude, so the axis may point either way along x.
    EXPECT_NEAR(tank->rot[4], 0.0f, 1e-6f);
    EXPECT_NEAR(tank->rot[7], 0.0f, 1e-6f);
    float t[3];
    part_extents(*tank, t);
    EXPECT_NEAR(t[0], tank->size[1] / 2.0f, 1e-5f);
    // With y along x, this also requires the part's own x to lie across the tank, which makes
    // size[0] its width.
    EXPECT_NEAR(t[2], tank->size[0] / 2.0f, 1e-5f);
    // Measured on the tank as built.
    const float half_length = t[0], radius = t[2];
    // The z half extent serves as the vertical radius too, taking the tank as equally wide and
    // high.
    const float bottom = tank->pos[1] - radius;
    for (const ModelPart *s : saddles) {
        float h[3];
        part_extents(*s, h);
        // Under the tank: within its length and its width, reaching up to
        // its underside without rising past its axis.
        EXPECT_LE(fabsf(s->pos[0]) + h[0], half_length);
        EXPECT_LE(fabsf(s->pos[2]) + h[2], radius);
        EXPECT_GE(s->pos[1] + h[1], bottom);
        EXPECT_LT(s->pos[1] + h[1], tank->pos[1]);
        EXPECT_FLOAT_EQ(s->pos[1] - h[1], 0.0f);  // on the ground
    }
    // Opposite signs give a negative product; a saddle at x = 0 would fail.
    EXPECT_LT(saddles[0]->pos[0] * saddles[1]->pos[0], 0.0f);  // one under each half
    // The band rings the tank at its axis: no more than a skin proud of the
    // tank's length and of its sides.
    float b[3];
    part_extents(*band, b);
    EXPECT_FLOAT_EQ(band->pos[1], tank->pos[1]);
    EXPECT_GE(b[0], half_length);
    EXPECT_LE(b[0], half_length + 0.06f);
    EXPECT_GE(b[2], radius);
    EXPECT_LE(b[2], radius + 0.06f);
}

TEST(BusStop, BothVariantsAreIdenticalWithTwoPosters) {
    library_build_steps(26);
    const Model &a = model(KIND_BUS_STOP, 0), &b = model(KIND_BUS_STOP, 1);
    ASSERT_EQ(a.part_count, b.part_count);
    for (int i = 0; i < a.part_count; i++) EXPECT_TRUE(parts_equal(a.parts[i], b.parts[i]));
    for (const Model *m : {&a, &b}) {
        ASSERT_EQ(m->panel_count, 2);
        // The posters sit 0.06 apart in z, the second turned half a circle from zero yaw.
        EXPECT_FLOAT_EQ(m->panels[0].centre[2], -0.72f);
        EXPECT_FLOAT_EQ(m->panels[1].centre[2], -0.78f);
        EXPECT_FLOAT_EQ(m->panels[1].yaw, 3.14159265f);
    }
}

TEST(TrafficLight, ArmHeadAndLampsInSignalOrder) {
    library_build_steps(34);
    const float heads[2] = {-6.0f, -3.1f};
    for (int v = 0; v < 2; v++) {
        const Model &m = model(KIND_TRAFFIC_LIGHT, v);
        int lamp = 0;
        bool arm_head = false;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            // Parts of this colour at x = 0 are skipped, leaving the head out on the arm, whose
            // distance depends on the variant.
            if (p.colour == 0x24261E && p.pos[0] != 0.0f) {
                arm_head = true;
                EXPECT_FLOAT_EQ(p.pos[0], heads[v]);
            }
            bool is_lamp = false;
            for (uint32_t c : SIGNAL_COLOURS) is_lamp = is_lamp || p.colour == c;
            if (!is_lamp) continue;
            // Lamps are numbered in part order, so the builder must add the arm's three before the
            // three at x = 0. Lamp 4 gives 4 % 3 = 1, the middle colour, at x = 0.
            EXPECT_EQ(p.colour, SIGNAL_COLOURS[lamp % 3]) << "lamp " << lamp;
            EXPECT_EQ(p.flags, PART_GLOW);
            EXPECT_FLOAT_EQ(p.pos[0], lamp < 3 ? heads[v] : 0.0f);
            lamp++;
        }
        EXPECT_TRUE(arm_head);
        EXPECT_EQ(lamp, 6);
    }
    // No other model of the library uses the signal colours.
    library_rebuild();
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        if (k == KIND_TRAFFIC_LIGHT) continue;
        for (int v = 0; v < g_model_variant_count[k]; v++)
            for (int i = 0; i < model(k, v).part_count; i++)
                for (uint32_t c : SIGNAL_COLOURS) EXPECT_NE(model(k, v).parts[i].colour, c) << "kind " << k;
    }
}

TEST(Planter, FlowerColoursRotateWithTheVariant) {
    library_build_steps(34);
    // These literals pin the table itself: variant 2 starts at entry 2 and variant 3 at entry 3 %
    // 3 = 0. The check in the loop alone would follow any change to the table.
    const uint32_t first[2] = {0xAA6EE6, 0xE65078};
    for (int v = 2; v < 4; v++) {
        const Model &m = model(KIND_PLANTER, v);
        int flower = 0;
        for (int i = 0; i < m.part_count; i++) {
            const ModelPart &p = m.parts[i];
            if (!(p.flags & PART_DETAIL)) continue;
            if (flower == 0) {
                EXPECT_EQ(p.colour, first[v - 2]);
            }
            EXPECT_EQ(p.colour, PLANTER_FLOWER_COLOURS[(v + flower) % 3]);
            // Flowers alternate between two rows, starting at negative z.
            EXPECT_FLOAT_EQ(p.pos[2], flower % 2 == 0 ? -0.15f : 0.15f);
            flower++;
        }
        EXPECT_EQ(flower, 5);
    }
}

TEST(Dumpster, OpenLidsOnTheFirstTwoVariants) {
    library_build_steps(34);
    for (int v = 0; v < 4; v++) {
        const Model &m = model(KIND_DUMPSTER, v);
        uint32_t body = v % 2 == 1 ? 0x326E46u : 0x325082u;
        // The lid is found by its derived shade, so this factor must match the builder's.
        uint32_t lid = colour_shade(body, 0.8f);
        int lids = 0;
        for (int i = 0; i < m.part_count; i++) {
            if (m.parts[i].colour != lid) continue;
            lids++;
            // A nonzero entry here means the lid's z axis has a vertical part, so it is tilted. A
            // closed lid needs exactly zero.
            EXPECT_EQ(m.parts[i].rot[5] != 0.0f, v < 2) << "variant " << v;
        }
        // Without this count, a lid of another shade would skip the tilt check unnoticed.
        EXPECT_EQ(lids, 1);
    }
}
