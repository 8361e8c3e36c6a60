// chunk_object_add, object_place_on_land and object_size_jitter.
#include <cmath>

#include "world/chunk_test_env.h"
#include "world/kind_properties.h"
#include "world/overpass.h"
#include "world/road_nearest.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

// Pins down how an object enters a chunk: which variant it gets, when the placement state
// advances, what refuses it and what its record then holds. SetUp searches for one dry chunk away
// from roads, and the tests add to it by offsets from its corner. The forced variant, g_place_rng,
// g_no_spacing and the store sites are globals that steer the call, so a test sets them just
// before it and puts spacing and sites back afterwards. The closing tests cover the size jitter
// derived from an object's id and the table of kind properties.
class ObjectAddTest : public ChunkWorldTest {
protected:
    // googletest builds a new fixture object for each test, so this starts with no objects every
    // time.
    Chunk chunk_ = {};
    float x0_ = 0.0f, z0_ = 0.0f;

    void SetUp() override {
        ChunkWorldTest::SetUp();
        // A chunk of dry land well away from roads.
        for (int32_t k = 2; k < 400; k++) {
            // Candidates lie on a slanted line: k = 2 gives chunk (6, -2), whose centre is (416,
            // -96).
            int32_t cx = k * 3, cz = -k;
            float x = 64.0f * (float)cx + 32.0f, z = 64.0f * (float)cz + 32.0f;
            // The distances are measured from the chunk's centre. A corner is about 45 from it, so
            // a road more than 80 away is still over 34 from every point of the chunk. A hugely
            // negative deck height means there is no overpass here.
            if (terrain_height(x, z) > 3.0f && road_nearest(nullptr, 1, x, z) > 80.0f &&
                overpass_deck_height(x, z) < -1e8f) {
                chunk_.cx = cx;
                chunk_.cz = cz;
                chunk_.ready = 1;
                x0_ = 64.0f * (float)cx;
                z0_ = 64.0f * (float)cz;
                return;
            }
        }
        // Reached when none of the 398 candidates fits. A fatal failure in SetUp makes googletest
        // skip the test body, so no test runs on the default chunk (0, 0).
        FAIL() << "no dry chunk";
    }
    // Takes offsets from the chunk's low corner and returns a pointer into chunk_, or null when
    // the object is refused. Heading and height offset are 0.
    WorldObject *add(int kind, float lx, float lz, float s = 1.0f) {
        return chunk_object_add(&chunk_, kind, x0_ + lx, z0_ + lz, 0.0f, s, 0.0f);
    }
};

TEST_F(ObjectAddTest, ForcedVariantIsOneShot) {
    // Forced to exactly the variant count: drawn instead, one draw.
    g_place_rng = 99u;
    // xorshift32 steps its argument in place, so stepping a copy once predicts the state after
    // exactly one draw.
    uint32_t expect_state = 99u;
    xorshift32(expect_state);
    // Variants run from 0 to count - 1, so the count itself is the first value out of range.
    g_settings[SETTING_FORCED_VARIANT] = g_model_variant_count[KIND_HOUSE];
    WorldObject *o = add(KIND_HOUSE, 10.0f, 10.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(g_place_rng, expect_state);
    EXPECT_EQ(o->variant, expect_state % g_model_variant_count[KIND_HOUSE]);
    // An unusable forced value is spent too, and cannot leak into the next object.
    EXPECT_EQ(g_settings[SETTING_FORCED_VARIANT], -1);

    // Forced 40 for a building with 64 built is honoured without a draw.
    g_settings[SETTING_FORCED_VARIANT] = 40;
    o = add(KIND_BUILDING, 50.0f, 50.0f);
    ASSERT_NE(o, nullptr);
    // Random buildings come from the first 32 variants, so 40 can only be reached by forcing it.
    EXPECT_EQ(o->variant, 40);
    EXPECT_EQ(g_place_rng, expect_state);
}

TEST_F(ObjectAddTest, RandomBuildingsComeFromTheFirstThirtyTwo) {
    // The buildings stand 1 apart, far closer than their reach allows; with spacing on, the loop
    // would stop after very few.
    g_no_spacing = 1;
    for (int i = 0; i < 40; i++) {
        WorldObject *o = add(KIND_BUILDING, 1.0f + (float)i, 30.0f);
        // A full chunk returns null, which ends the loop before the pointer is used.
        if (!o) break;
        EXPECT_LT(o->variant, 32);
    }
    g_no_spacing = 0;
}

TEST_F(ObjectAddTest, SpacingRefusalStillDraws) {
    ASSERT_NE(add(KIND_HOUSE, 30.0f, 30.0f), nullptr);
    // Read after the first house, so that its own draw is not counted.
    uint32_t before = g_place_rng;
    g_settings[SETTING_FORCED_VARIANT] = 99;   // out of range: drawn
    EXPECT_EQ(add(KIND_HOUSE, 31.0f, 30.0f), nullptr);
    uint32_t expect_state = before;
    xorshift32(expect_state);
    // The variant is drawn before the spacing test, so a refusal moves the state on exactly as an
    // accepted object would, and the random values of later objects do not depend on it.
    EXPECT_EQ(g_place_rng, expect_state);
    EXPECT_EQ(g_settings[SETTING_FORCED_VARIANT], -1);
    EXPECT_EQ(chunk_.object_count, 1);
    // With spacing off the same point is accepted.
    g_no_spacing = 1;
    EXPECT_NE(add(KIND_HOUSE, 31.0f, 30.0f), nullptr);
    g_no_spacing = 0;
}

TEST_F(ObjectAddTest, SpacingCountsAbsentObjectsAndUsesBothReaches) {
    WorldObject *a = add(KIND_ROCK, 20.0f, 20.0f);
    ASSERT_NE(a, nullptr);
    // The object stays in the list with its room still taken; only its presence is switched off.
    a->present = 0;
    // An object's reach is its scale times the radius of its model variant.
    float ra = a->scale * g_model_variants[KIND_ROCK][a->variant].radius;
    // A mailbox exactly on the limit distance sqrt(0.6)·l is accepted, a
    // little nearer refused.
    g_settings[SETTING_FORCED_VARIANT] = 0;
    float rb = g_model_variants[KIND_MAILBOX][0].radius;
    float l = ra + rb;
    // Squared distance is compared with 0.6·l², so objects may stand nearer than their summed
    // reaches: for l = 2 the limit is about 1.55. The two probes lie 2 percent either side of it,
    // which leaves room for rounding.
    float lim = sqrtf(0.6f * l * l);
    EXPECT_EQ(add(KIND_MAILBOX, 20.0f + 0.98f * lim, 20.0f), nullptr);
    // Forced again because the refused call spent the setting; a drawn variant could have a radius
    // other than rb.
    g_settings[SETTING_FORCED_VARIANT] = 0;
    EXPECT_NE(add(KIND_MAILBOX, 20.0f + 1.02f * lim, 20.0f), nullptr);
}

TEST_F(ObjectAddTest, FullChunkRefusesWithoutDrawing) {
    g_no_spacing = 1;
    for (int i = 0; i < CHUNK_MAX_OBJECTS; i++) ASSERT_NE(add(KIND_TRAFFIC_CONE, 1.0f + (float)i, 5.0f), nullptr);
    g_no_spacing = 0;
    uint32_t before = g_place_rng;
    g_settings[SETTING_FORCED_VARIANT] = 0;
    EXPECT_EQ(add(KIND_TRAFFIC_CONE, 60.0f, 60.0f), nullptr);
    // The check for a full chunk comes before the variant draw, unlike the spacing check, so the
    // state stands still. The forced variant is spent all the same.
    EXPECT_EQ(g_place_rng, before);
    EXPECT_EQ(g_settings[SETTING_FORCED_VARIANT], -1);
    EXPECT_EQ(chunk_.object_count, CHUNK_MAX_OBJECTS);
}

TEST_F(ObjectAddTest, KindWithoutVariantsIsRefusedBeforeAnyDraw) {
    // Emptied by hand, since a variant drawn modulo a count of 0 would divide by zero.
    g_model_variant_count[KIND_FOUNTAIN] = 0;
    uint32_t before = g_place_rng;
    EXPECT_EQ(add(KIND_FOUNTAIN, 30.0f, 30.0f), nullptr);
    EXPECT_EQ(g_place_rng, before);
    // 200 lies past the end of the kind tables and -1 before their start, so both must be turned
    // away before the kind is used as an index.
    EXPECT_EQ(add(200, 30.0f, 30.0f), nullptr);
    EXPECT_EQ(add(-1, 30.0f, 30.0f), nullptr);
    EXPECT_EQ(g_place_rng, before);
}

TEST_F(ObjectAddTest, StoreSitesKeepOtherObjectsAway) {
    g_chunk_site_count = 1;
    // Cleared first so that no field but the position carries a value from an earlier chunk.
    g_chunk_sites[0] = {};
    g_chunk_sites[0].x = x0_ + 30.0f;
    g_chunk_sites[0].z = z0_ + 30.0f;
    g_settings[SETTING_FORCED_VARIANT] = 0;
    float h = g_model_variants[KIND_MAILBOX][0].radius;
    // A site keeps 15 clear, plus the newcomer's own reach: with a reach of 0.5, a mailbox 15.4
    // away is refused and one 15.6 away is accepted.
    EXPECT_EQ(add(KIND_MAILBOX, 30.0f + 14.9f + h, 30.0f), nullptr);
    g_settings[SETTING_FORCED_VARIANT] = 0;
    EXPECT_NE(add(KIND_MAILBOX, 30.0f + 15.1f + h, 30.0f), nullptr);
    // The store itself stands on its site.
    EXPECT_NE(add(STORE, 30.0f, 30.0f), nullptr);
    // The site list is global, so a count left at 1 would keep objects away in later tests.
    g_chunk_site_count = 0;
}

TEST_F(ObjectAddTest, RecordFieldsAndHitPoints) {
    g_settings[SETTING_FORCED_VARIANT] = 5;
    // The last three arguments are heading, scale and height offset; heading and scale differ, so
    // a swap of the two would show.
    WorldObject *b = chunk_object_add(&chunk_, KIND_BUILDING, x0_ + 32.0f, z0_ + 32.0f, 1.25f, 1.5f, 0.0f);
    ASSERT_NE(b, nullptr);
    const Model &m = g_model_variants[KIND_BUILDING][5];
    // Hit points follow the height of the model, not the scale: a height of 20 gives 500 and a
    // height of 60 gives 1000, while the scale of 1.5 has no part in it.
    EXPECT_FLOAT_EQ(b->hp, 500.0f * (m.height / 40.0f + 0.5f));
    EXPECT_EQ(b->kind, KIND_BUILDING);
    EXPECT_EQ(b->variant, 5);
    EXPECT_EQ(b->heading, 1.25f);
    EXPECT_EQ(b->scale, 1.5f);
    EXPECT_EQ(b->hit_flash, 0.0f);
    EXPECT_EQ(b->present, 1);
    EXPECT_EQ(b->id, chunk_object_id(chunk_.cx, chunk_.cz, 0));
    WorldObject *c = add(KIND_COW, 5.0f, 5.0f);
    ASSERT_NE(c, nullptr);
    // The height formula is not applied to a cow, which keeps the 1 from its table row.
    EXPECT_EQ(c->hp, 1.0f);
    EXPECT_EQ(c->id, chunk_object_id(chunk_.cx, chunk_.cz, 1));
}

TEST_F(ObjectAddTest, GroundUnderPlantsAndLargeObjects) {
    float x = x0_ + 20.0f, z = z0_ + 40.0f;
    // A plant sits 0.1 below the lowest of its centre and four corners at
    // ±0.8 × scale.
    g_settings[SETTING_FORCED_VARIANT] = 0;
    WorldObject *p = chunk_object_add(&chunk_, KIND_PINE_TREE, x, z, 0.0f, 1.2f, 0.0f);
    ASSERT_NE(p, nullptr);
    float e = 0.8f * 1.2f;
    // The lowest sample is used so that no side of the plant hangs in the air on a slope. With
    // scale 1.2 the corners lie 0.96 out.
    float g = terrain_height(x, z);
    g = fminf(g, terrain_height(x - e, z - e));
    g = fminf(g, terrain_height(x + e, z - e));
    g = fminf(g, terrain_height(x - e, z + e));
    g = fminf(g, terrain_height(x + e, z + e));
    EXPECT_EQ(p->y, g - 0.1f);

    // A house of reach 4 or less stands on the centre height alone, with
    // its offset.
    g_model_variants[KIND_HOUSE][0].radius = 4.0f;
    g_settings[SETTING_FORCED_VARIANT] = 0;
    // Both houses below stand on the same point, which spacing would refuse.
    g_no_spacing = 1;
    float hx = x0_ + 50.0f, hz = z0_ + 10.0f;
    WorldObject *h = chunk_object_add(&chunk_, KIND_HOUSE, hx, hz, 0.0f, 1.0f, 2.5f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->y, 2.5f + terrain_height(hx, hz));

    // Above reach 4 the corners at ±0.6 × reach count.
    g_settings[SETTING_FORCED_VARIANT] = 0;
    // Scale 2 doubles the reach to 8, so the corners are sampled 4.8 out. Unlike a plant, the
    // house is not sunk by a further 0.1.
    WorldObject *big = chunk_object_add(&chunk_, KIND_HOUSE, hx, hz, 0.0f, 2.0f, 0.0f);
    ASSERT_NE(big, nullptr);
    float r = 0.6f * 8.0f;
    float gb = terrain_height(hx, hz);
    gb = fminf(gb, terrain_height(hx - r, hz - r));
    gb = fminf(gb, terrain_height(hx + r, hz - r));
    gb = fminf(gb, terrain_height(hx - r, hz + r));
    gb = fminf(gb, terrain_height(hx + r, hz + r));
    EXPECT_EQ(big->y, gb);
    g_no_spacing = 0;
}

TEST_F(ObjectAddTest, PlaceOnLandStaysInsideItsChunkOnDryGround) {
    uint32_t before = g_place_rng;
    // A chunk owns its low edges but not its high ones: x0 + 64 belongs to the neighbour and x0 -
    // 0.01 to the one before, while the exact corner is accepted below. The refusals draw nothing.
    object_place_on_land(&chunk_, KIND_COW, -1, x0_ + 64.0f, z0_ + 10.0f, 0.0f, 1.0f);
    object_place_on_land(&chunk_, KIND_COW, -1, x0_ - 0.01f, z0_ + 10.0f, 0.0f, 1.0f);
    object_place_on_land(&chunk_, KIND_COW, -1, x0_ + 10.0f, z0_ + 64.0f, 0.0f, 1.0f);
    EXPECT_EQ(chunk_.object_count, 0);
    EXPECT_EQ(g_place_rng, before);
    // A variant of 0 or more in the third argument is used as given, without a draw, and the
    // forced setting is back at -1 afterwards.
    object_place_on_land(&chunk_, KIND_COW, 3, x0_, z0_, 0.0f, 1.0f);
    ASSERT_EQ(chunk_.object_count, 1);
    EXPECT_EQ(chunk_.objects[0].variant, 3);
    EXPECT_EQ(g_place_rng, before);
    EXPECT_EQ(g_settings[SETTING_FORCED_VARIANT], -1);

    // Water: a chunk whose centre is below 0.6.
    Chunk wet = {};
    // Scans 80 columns by 50 rows around the origin, from chunk (-40, -25) to (39, 24).
    for (int32_t k = 0; k < 4000; k++) {
        int32_t cx = (k % 80) - 40, cz = k / 80 - 25;
        float x = 64.0f * (float)cx + 32.0f, z = 64.0f * (float)cz + 32.0f;
        // Asks for ground below 0, clearly under the 0.6 limit, so the case does not hang on the
        // exact threshold.
        if (terrain_height(x, z) < 0.0f) {
            wet.cx = cx;
            wet.cz = cz;
            object_place_on_land(&wet, KIND_COW, -1, x, z, 0.0f, 1.0f);
            EXPECT_EQ(wet.object_count, 0);
            EXPECT_EQ(g_place_rng, before);
            return;
        }
    }
    ADD_FAILURE() << "no water found";
}

TEST_F(ObjectAddTest, SizeJitterByKind) {
    WorldObject o = {};
    o.id = 0x01234567u;
    // The product wraps at 32 bits. Its lowest byte and the next one become two fractions from 0
    // to 1 inclusive, so an object's size depends on its id and is the same each time it is worked
    // out.
    uint32_t m = o.id * 2654435761u;
    float b0 = (float)(m & 255u) / 255.0f, b1 = (float)((m >> 8) & 255u) / 255.0f;
    struct Case {
        int kind;
        float w, h;
    };
    // Trees vary most in height, from 0.8 to 1.25. Animals swap the bytes: their width comes from
    // the lowest one and their height from the next. The last three kinds keep their exact size.
    const Case cases[] = {
        {KIND_PINE_TREE, 0.88f + 0.26f * b1, 0.8f + 0.45f * b0},
        {KIND_ACACIA_TREE, 0.88f + 0.26f * b1, 0.8f + 0.45f * b0},
        {KIND_ROCK, 0.88f + 0.26f * b1, 0.9f + 0.2f * b0},
        {KIND_BARN, 0.88f + 0.26f * b1, 0.9f + 0.2f * b0},
        {KIND_BUILDING, 0.88f + 0.26f * b1, 0.85f + 0.5f * b0},
        {KIND_COW, 0.9f + 0.2f * b0, 0.92f + 0.16f * b1},
        {KIND_ELEPHANT, 0.9f + 0.2f * b0, 0.92f + 0.16f * b1},
        {KIND_SILO, 1.0f, 1.0f},
        {KIND_FARM_FENCE, 1.0f, 1.0f},
        {PRIZE, 1.0f, 1.0f},
    };
    for (const Case &c : cases) {
        o.kind = (uint8_t)c.kind;
        // Zero is no valid size, so an output left unwritten fails the comparison.
        float w = 0.0f, h = 0.0f;
        object_size_jitter(&o, &w, &h);
        // Compared exactly, so the expected values must be computed with the same float operations
        // as in object_size_jitter.
        EXPECT_EQ(w, c.w) << c.kind;
        EXPECT_EQ(h, c.h) << c.kind;
    }
    // The extremes of the byte reads.
    o.kind = KIND_TREE;
    // An id of 0 hashes to 0, so both fractions are 0 and the lower bounds come out.
    o.id = 0;
    float w, h;
    object_size_jitter(&o, &w, &h);
    EXPECT_EQ(w, 0.88f);
    EXPECT_EQ(h, 0.8f);
}

TEST(KindPropertiesTable, RowsPinned) {
    struct Row {
        int kind;
        float radius, value;
        int hp, brk, blast, points, view;
    };
    // Columns follow Row: a pine tree has hit radius 0.5, value 9, 40 hit points, break mode 1, no
    // blast, 60 points and view distance 240.
    const Row rows[] = {
        {KIND_PINE_TREE, 0.5f, 9.0f, 40, 1, 0, 60, 240},     {KIND_ROCK, 0.0f, 1.6f, 50, 1, 0, 50, 150},
        {KIND_BUILDING, 0.0f, 20.0f, 500, 2, 0, 1500, 560},  {KIND_SILO, 0.0f, 14.0f, 220, 2, 1, 700, 460},
        {KIND_FUEL_TANK, 0.0f, 3.5f, 30, 1, 3, 900, 320},    {SAUCER, 0.0f, 2.5f, 60, 1, 3, 3000, 650},
        {TREASURE_CHEST, 0.9f, 1.0f, 1, 0, 0, 0, 200},       {KIND_RAMP, 0.0f, 2.0f, 60, 3, 0, 300, 420},
        {BRIDGE, 0.0f, 10.0f, 30000, 4, 0, 0, 900},          {KIND_PARKING_GARAGE, 0.0f, 14.0f, 30000, 3, 0, 0, 620},
        {KIND_ELEPHANT, 1.4f, 3.2f, 1, 0, 0, 0, 260},        {PRIZE, 1.0f, 2.0f, 1, 0, 0, 0, 260},
        {BIRD, 0.0f, 0.3f, 1, 0, 0, 0, 0},                   {STORE, 0.0f, 9.0f, 30000, 2, 0, 0, 900},
        {KIND_DUMPSTER, 1.1f, 1.6f, 8, 0, 0, 60, 170},
    };
    for (const Row &r : rows) {
        const KindProperties &k = KIND_PROPERTIES[r.kind];
        EXPECT_EQ(k.hit_radius, r.radius) << r.kind;
        EXPECT_EQ(k.value, r.value) << r.kind;
        EXPECT_EQ(k.hp, r.hp) << r.kind;
        EXPECT_EQ(k.break_mode, r.brk) << r.kind;
        EXPECT_EQ(k.blast_power, r.blast) << r.kind;
        EXPECT_EQ(k.points, r.points) << r.kind;
        EXPECT_EQ(k.view_distance, r.view) << r.kind;
    }
    // Every animal breaks at any speed, scores nothing and has one hit point.
    for (int k = KIND_COW; k <= KIND_ELEPHANT; k++) {
        // The loop relies on the animal kinds being contiguous from KIND_COW to KIND_ELEPHANT.
        EXPECT_EQ(KIND_PROPERTIES[k].hp, 1);
        EXPECT_EQ(KIND_PROPERTIES[k].points, 0);
        EXPECT_GT(KIND_PROPERTIES[k].hit_radius, 0.0f);
    }
    // Column sums over all 71 rows.
    int view_total = 0, hp_total = 0, points_total = 0;
    // The sums catch a change in rows not pinned above, though two changes that cancel out in a
    // column pass. Whoever alters or adds a row must update these totals too.
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        view_total += KIND_PROPERTIES[k].view_distance;
        hp_total += KIND_PROPERTIES[k].hp;
        points_total += KIND_PROPERTIES[k].points;
    }
    EXPECT_EQ(view_total, 18710);
    EXPECT_EQ(hp_total, 93627);
    EXPECT_EQ(points_total, 17840);
}
