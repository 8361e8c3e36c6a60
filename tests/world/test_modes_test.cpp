// The world's test modes: census lines, car placements and line-ups.
#include <cmath>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "render/frame.h"
#include "world/biome.h"
#include "world/chunk_test_env.h"
#include "world/crossing.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/size_jitter.h"
#include "world/surface.h"
#include "world/terrain.h"
#include "world/test_modes.h"
#include "world/world_params.h"

namespace {

std::vector<std::string> g_lines;
// The log callback receives nothing but the text, so lines go to a shared vector. They are copied
// into strings, which lets the caller reuse its buffer.
void capture(const char *line) { g_lines.push_back(line); }

}  // namespace

// Fixture for modes that move the car and write into the chunk ring. It puts the car in a known
// pose, and provides claim and put to build chunks by hand so that a test knows exactly which
// objects exist.
class TestModesTest : public ChunkWorldTest {
protected:
    float saved_pos_[3];
    float saved_yaw_[3];
    void SetUp() override {
        // The base set-up runs first, and the car is placed afterwards so that the pose below is
        // the one the tests start from.
        ChunkWorldTest::SetUp();
        g_lines.clear();
        memcpy(saved_pos_, g_car_pos, sizeof saved_pos_);
        memcpy(saved_yaw_, g_car_yaw, sizeof saved_yaw_);
        // On the centre line of north-south road 0 at z = 0, heading 0, which faces +z. The
        // searches start from here.
        g_car_pos[0] = road_ns_x(0, 0.0f);
        g_car_pos[1] = 5.0f;
        g_car_pos[2] = 0.0f;
        g_car_yaw[0] = g_car_yaw[1] = g_car_yaw[2] = 0.0f;
        g_level_camera = 0;
    }
    void TearDown() override {
        memcpy(g_car_pos, saved_pos_, sizeof saved_pos_);
        memcpy(g_car_yaw, saved_yaw_, sizeof saved_yaw_);
        g_level_camera = 0;
        // −1 is the value that test_pview leaves for rejected input, so no preview start carries
        // over into later tests.
        g_settings[SETTING_PREVIEW_START] = -1;
        ChunkWorldTest::TearDown();
    }
    // A hand-made ready chunk in its ring slot.
    Chunk *claim(int32_t cx, int32_t cz) {
        // Whatever chunk was in the slot is wiped. Two claims whose coordinates share a slot would
        // leave just the second one.
        Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
        memset(c, 0, sizeof *c);
        c->cx = cx;
        c->cz = cz;
        c->ready = 1;
        return c;
    }
    // Appends an object standing on the terrain and returns a reference into the chunk, so a test
    // can still change fields such as present or heading. The chunk must have room left.
    WorldObject &put(Chunk *c, int kind, int variant, float x, float z, float scale = 1.0f) {
        WorldObject &o = c->objects[c->object_count];
        o = {};
        o.x = x;
        o.z = z;
        o.y = terrain_height(x, z);
        o.scale = scale;
        o.kind = (uint8_t)kind;
        o.variant = (uint8_t)variant;
        o.present = 1;
        // The id uses the count before it is raised, so it is tied to the object's position in the
        // array.
        o.id = chunk_object_id(c->cx, c->cz, c->object_count);
        c->object_count++;
        return o;
    }
};

TEST_F(TestModesTest, CensusLinesCountEveryReadyChunk) {
    Chunk *a = claim(2, 3);
    put(a, KIND_COW, 0, 140.0f, 200.0f);
    put(a, KIND_COW, 1, 141.0f, 200.0f).present = 0;   // absent still counts
    put(a, KIND_FARM_FENCE, 0, 142.0f, 200.0f);
    put(a, KIND_BUILDING, 0, 150.0f, 210.0f);
    put(a, KIND_HORSE, 0, 150.0f, 220.0f, 12.0f);       // a giant
    put(a, KIND_SHEEP, 0, 150.0f, 230.0f, 12.0f).present = 0;   // not a present giant
    Chunk *b = claim(-7, 9);
    put(b, PRIZE, 40, -440.0f, 600.0f);
    put(b, KIND_DOG, 0, -441.0f, 600.0f);
    put(b, KIND_ACACIA_TREE, 0, -442.0f, 600.0f);
    put(b, KIND_ELEPHANT, 0, -443.0f, 600.0f);
    Chunk *stale = claim(20, 20);
    put(stale, KIND_CAT, 0, 1300.0f, 1300.0f);
    // Cleared after the cat was added: the object is still in memory, but the expected line says
    // cat 0 because chunks that are not ready are skipped.
    stale->ready = 0;

    int32_t saved = g_parts_used;
    // A fixed number makes the start of the first line predictable; the real counter is put back
    // before the checks, so a failed assertion cannot leave it changed.
    g_parts_used = 16084;
    test_census_head(capture);
    test_census_tail(capture);
    g_parts_used = saved;
    ASSERT_EQ(g_lines.size(), 3u);
    EXPECT_EQ(g_lines[0],
              "parts 16084 of 44000, count: cow 2 sheep 1 horse 1 goat 0 pig 0 deer 0 rabbit 0 ffence 1 prize 1 "
              "barn 0 silo 0 garage 0 bldg 1");
    EXPECT_EQ(g_lines[1], "giants 1");
    EXPECT_EQ(g_lines[2], "dog 1 cat 0 lizard 0 ostrich 0 camel 0 llama 0 bear 0 zebra 0 giraffe 0 elephant 1 acacia 1");
    test_census_head(nullptr);   // no log: nothing happens
}

TEST_F(TestModesTest, SameCensusTwiceForSeed777) {
    ASSERT_EQ(world_seed(), 777);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    test_census_head(capture);
    test_census_tail(capture);
    std::vector<std::string> first = g_lines;
    // Dropping the whole ring forces the chunks to be built again. Without it the second census
    // would just count the same objects twice.
    memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
    g_lines.clear();
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    test_census_head(capture);
    test_census_tail(capture);
    EXPECT_EQ(first, g_lines);
    ASSERT_EQ(first.size(), 3u);
    // With start position 0, rfind can match at the front of the string alone, which makes it a
    // prefix test.
    EXPECT_EQ(first[0].rfind("parts ", 0), 0u);
}

TEST_F(TestModesTest, NearPutsTheCarBackFromTheObject) {
    Chunk *c = claim(4, -2);
    WorldObject &cow = put(c, KIND_COW, 0, 280.0f, -100.0f);
    put(c, KIND_COW, 0, 2000.0f, -100.0f);   // farther: not chosen
    ASSERT_TRUE(test_near("cow", "20", capture));
    // The viewing angle comes from the object's id, so it differs between objects but repeats
    // between runs. The byte over 40 spans 0 to 6.375, slightly more than a full turn.
    float a = (float)(cow.id & 255u) / 40.0f;
    // Forward is (sin a, cos a), so stepping back along it and taking a as the yaw leaves the car
    // looking straight at the cow.
    EXPECT_FLOAT_EQ(g_car_pos[0], cow.x - 20.0f * sinf(a));
    EXPECT_FLOAT_EQ(g_car_pos[2], cow.z - 20.0f * cosf(a));
    EXPECT_FLOAT_EQ(g_car_yaw[0], a);
    EXPECT_EQ(g_car_speed, 0.0f);
    EXPECT_FLOAT_EQ(g_car_pos[1], surface_height(g_car_pos[0], g_car_pos[2], cow.y + 30.0f) + 0.5f);
    ASSERT_EQ(g_lines.size(), 1u);
    char want[128];
    // The 45 here and the 59 further down are the numeric kinds of cow and zebra; renumbering the
    // kinds breaks these texts.
    snprintf(want, sizeof want, "near: type 45 sc 1.0 y %.1f ground %.1f", (double)cow.y,
             (double)terrain_height(cow.x, cow.z));
    EXPECT_EQ(g_lines[0], want);

    // Default distance 12; a prize puts the car 4 above its base.
    WorldObject &prize = put(c, PRIZE, 3, 300.0f, -90.0f);
    // Lifted well away from the terrain, so the expected 54 can come from the prize's own base and
    // not from the ground under the car.
    prize.y = 50.0f;
    ASSERT_TRUE(test_near("prize", nullptr, capture));
    float b = (float)(prize.id & 255u) / 40.0f;
    EXPECT_FLOAT_EQ(g_car_pos[0], prize.x - 12.0f * sinf(b));
    EXPECT_FLOAT_EQ(g_car_pos[1], 54.0f);

    // "giant" takes any animal above scale 3.
    put(c, KIND_ZEBRA, 0, 260.0f, -110.0f, 9.0f);
    ASSERT_TRUE(test_near("giant", "12", capture));
    EXPECT_EQ(g_lines.back().rfind("near: type 59 sc 9.0", 0), 0u);

    // Three ways to fail: a name that is not known, a kind of which no object was placed here, and
    // no name at all.
    EXPECT_FALSE(test_near("unicorn", "12", capture));
    EXPECT_FALSE(test_near("camel", "12", capture));
    EXPECT_FALSE(test_near(nullptr, "12", capture));
    EXPECT_EQ(test_near_kind("acacia"), KIND_ACACIA_TREE);
    EXPECT_EQ(test_near_kind("board"), KIND_BILLBOARD);
    EXPECT_EQ(test_near_kind("ffence"), KIND_FARM_FENCE);
}

TEST_F(TestModesTest, StorePicksTheNearestOfTheZone) {
    const StoreSite *s = test_store("-1", nullptr, capture);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_GT(g_test_site_count, 0);
    // The result points into g_test_sites, so subtracting the array start gives the index that the
    // log line prints.
    int pick = (int)(s - g_test_sites);
    char want[128];
    snprintf(want, sizeof want, "stores found %d, zone -1 pick %d", g_test_site_count, pick);
    EXPECT_EQ(g_lines[0], want);
    snprintf(want, sizeof want, "store zone %d var %d at %.0f %.0f", s->zone, s->variant, (double)s->x, (double)s->z);
    EXPECT_EQ(g_lines[1], want);
    // The car stands 30 out, half a radian (about 29°) off the direction the store faces, and yaw
    // a + π turns it back toward the store. The 30 is the default for a null distance.
    float a = s->facing + 0.5f;
    EXPECT_FLOAT_EQ(g_car_pos[0], s->x + 30.0f * sinf(a));
    EXPECT_FLOAT_EQ(g_car_pos[2], s->z + 30.0f * cosf(a));
    EXPECT_FLOAT_EQ(g_car_yaw[0], a + 3.14159265f);

    // A zone with no store in range picks none and leaves the car.
    float before = g_car_pos[0];
    g_lines.clear();
    int zone_missing = -1;
    // Looks for a zone from 0 to 7 without a site. If all eight have one, the part below is
    // skipped.
    for (int z = 0; z < 8 && zone_missing < 0; z++) {
        bool any = false;
        for (int i = 0; i < g_test_site_count; i++) any |= g_test_sites[i].zone == z;
        if (!any) zone_missing = z;
    }
    if (zone_missing >= 0) {
        char zone_text[8];
        snprintf(zone_text, sizeof zone_text, "%d", zone_missing);
        EXPECT_EQ(test_store(zone_text, "30", capture), nullptr);
        EXPECT_EQ(g_car_pos[0], before);
        // One line instead of two: with no pick there is no store to describe.
        ASSERT_EQ(g_lines.size(), 1u);
    }
    // A zone out of range reads as any zone.
    EXPECT_NE(test_store("12", "30", nullptr), nullptr);
}

TEST_F(TestModesTest, EnvironmentValuesAreRangeChecked) {
    EXPECT_EQ(test_env_int(nullptr, 0, 7, -1), -1);
    EXPECT_EQ(test_env_int("5", 0, 7, -1), 5);
    EXPECT_EQ(test_env_int("-3", 0, 7, -1), -1);
    EXPECT_EQ(test_env_int("8", 0, 7, -1), -1);
    // Too large even for 64 bits, so parsing has to handle overflow and not wrap into the valid
    // range.
    EXPECT_EQ(test_env_int("99999999999999999999", 0, 7, -1), -1);
    EXPECT_EQ(test_env_int("x", 0, 7, -1), -1);
    EXPECT_EQ(test_env_float("12.5", 100.0f, 1.0f), 12.5f);
    EXPECT_EQ(test_env_float("1e30", 100.0f, 1.0f), 1.0f);
    // Comparisons with NaN are false, so a check written as "reject if above the limit" would let
    // it through.
    EXPECT_EQ(test_env_float("nan", 100.0f, 1.0f), 1.0f);
    EXPECT_EQ(test_env_float("", 100.0f, 1.0f), 1.0f);

    EXPECT_FALSE(test_biome("-1", false));
    EXPECT_FALSE(test_biome("8", false));
    EXPECT_FALSE(test_biome("1000000000000", false));
    test_pview("250");
    EXPECT_EQ(g_settings[SETTING_PREVIEW_START], 250);
    test_pview("256");
    // 256 is one past the last variant. The rejected value resets the setting to −1 and does not
    // leave the earlier 250 in place.
    EXPECT_EQ(g_settings[SETTING_PREVIEW_START], -1);
    test_pview("-7");
    EXPECT_EQ(g_settings[SETTING_PREVIEW_START], -1);
}

TEST_F(TestModesTest, BiomeSearchFindsAQualifyingRoadPoint) {
    ASSERT_TRUE(test_biome("4", false));
    BiomeSample s;
    biome_sample(&s, g_car_pos[0], g_car_pos[2]);
    EXPECT_EQ(s.dominant, BIOME_DESERT);
    // Being dominant is not enough: the search has to find a point well inside the biome, not on a
    // blended border.
    EXPECT_GT(s.weight[BIOME_DESERT], 0.85f);
    EXPECT_NE(chunk_lookup((int32_t)floorf(g_car_pos[0] / 64.0f), (int32_t)floorf(g_car_pos[2] / 64.0f)), nullptr);
}

TEST_F(TestModesTest, PrizeGridAhead) {
    g_car_yaw[0] = 0.4f;
    test_prizes("250");
    int found[256] = {};
    int total = 0;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
        const Chunk &c = g_chunks[s];
        if (!c.ready) continue;
        for (int i = 0; i < c.object_count; i++) {
            const WorldObject &o = c.objects[i];
            // Id 7 marks the prizes placed by the test mode and separates them from prizes that
            // belong to the generated world.
            if (o.kind != PRIZE || o.id != 7) continue;
            total++;
            found[o.variant]++;
            EXPECT_EQ(o.y, terrain_height(o.x, o.z));
        }
    }
    EXPECT_EQ(total, 16);
    // Sixteen variants from 250 wrap past 255: six from 250 to 255, then ten from 0 to 9.
    for (int v = 250; v < 256; v++) EXPECT_EQ(found[v], 1);
    for (int v = 0; v < 10; v++) EXPECT_EQ(found[v], 1);
    test_prizes("-3");   // (n + k) mod 256 from a negative start
}

TEST_F(TestModesTest, BuildingRowFacesTheLevelCamera) {
    g_car_yaw[0] = 1.0f;
    test_brow("4", nullptr, nullptr);
    EXPECT_EQ(g_level_camera, 1);
    int count = 0;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
        const Chunk &c = g_chunks[s];
        if (!c.ready) continue;
        for (int i = 0; i < c.object_count; i++) {
            const WorldObject &o = c.objects[i];
            // The height of 370 above the car is used as a filter, since ordinary buildings in the
            // streamed chunks do not stand there.
            if (o.kind != KIND_BUILDING || o.y != g_car_pos[1] + 370.0f) continue;
            count++;
            EXPECT_GE(o.variant, 4);
            EXPECT_LE(o.variant, 7);
            EXPECT_FLOAT_EQ(o.heading, 1.0f + 3.14159265f);
            float dx = o.x - g_car_pos[0], dz = o.z - g_car_pos[2];
            // The projection onto the car's forward direction is 120 for the whole row, so the
            // buildings stand side by side in one plane across the view.
            EXPECT_NEAR(dx * sinf(1.0f) + dz * cosf(1.0f), 120.0f, 1e-2f);
        }
    }
    EXPECT_EQ(count, 4);
    // A kind beyond the table falls back to buildings.
    memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
    // The count below has no height filter; it relies on the ring having been wiped, so that
    // buildings of the first row are gone.
    test_brow("0", "250", "60");
    count = 0;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++)
        for (int i = 0; i < g_chunks[s].object_count; i++) count += g_chunks[s].objects[i].kind == KIND_BUILDING;
    EXPECT_EQ(count, 4);
}

TEST_F(TestModesTest, GarageAndRoofSearches) {
    int32_t X = (int32_t)floorf(g_car_pos[0] / 64.0f), Z = (int32_t)floorf(g_car_pos[2] / 64.0f);
    Chunk *c = claim(X - 1, Z - 1);
    float gx = 64.0f * (float)(X - 1) + 30.0f, gz = 64.0f * (float)(Z - 1) + 30.0f;
    WorldObject &g = put(c, KIND_PARKING_GARAGE, 2, gx, gz);
    g.heading = 0.3f;
    ASSERT_TRUE(test_garage(capture));
    float dx = g_car_pos[0] - g.x, dz = g_car_pos[2] - g.z;
    // The offset turned into the garage's own frame: 24 along its side axis and −7.5 along its
    // forward axis, whatever the heading.
    EXPECT_NEAR(dx * cosf(0.3f) - sinf(0.3f) * dz, 24.0f, 1e-3f);
    EXPECT_NEAR(dx * sinf(0.3f) + dz * cosf(0.3f), -7.5f, 1e-3f);
    EXPECT_FLOAT_EQ(g_car_pos[1], g.y + 0.3f);
    // A quarter turn less than the garage heading points against its side axis, so from 24 out the
    // car faces back toward the building.
    EXPECT_FLOAT_EQ(g_car_yaw[0], 0.3f - 1.57079633f);

    WorldObject &b = put(c, KIND_BUILDING, 3, gx + 20.0f, gz + 20.0f, 1.3f);
    // The garage search has moved the car. One unit inside the original chunk makes the roof
    // search start from the same cell.
    g_car_pos[0] = 64.0f * (float)X + 1.0f;   // back to the first chunk
    g_car_pos[2] = 64.0f * (float)Z + 1.0f;
    ASSERT_TRUE(test_roof(capture));
    EXPECT_EQ(g_car_pos[0], b.x);
    EXPECT_EQ(g_car_pos[2], b.z);
    float w, h;
    object_size_jitter(&b, &w, &h);
    // Roof height is the model's top times the object's scale and its own height jitter, plus 6 of
    // clearance. Leaving out the jitter would put the car inside or too far above the roof.
    EXPECT_FLOAT_EQ(g_car_pos[1], b.y + g_model_variants[KIND_BUILDING][3].roof_top * 1.3f * h + 6.0f);
    // Both searches succeeded, and success writes nothing; a failed search writes "test: none
    // found".
    EXPECT_TRUE(g_lines.empty());
}

TEST_F(TestModesTest, GarageSearchReportsNoneFound) {
    // With no garage variants none can be placed, so the search has to run to its end and report
    // failure.
    g_model_variant_count[KIND_PARKING_GARAGE] = 0;
    g_rings = 0;   // stream only the chunk visited
    EXPECT_FALSE(test_garage(capture));
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "test: none found");
}

TEST_F(TestModesTest, StreetsLine) {
    EXPECT_TRUE(test_streets("2", capture));
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0].rfind("streets: BCELL 1100, ", 0), 0u) << g_lines[0];
    EXPECT_NE(g_lines[0].find(" of 1681 points, here 1,"), std::string::npos) << g_lines[0];
    // The car is on the first north-south street of a town cell.
    float cell = g_car_pos[0] - 219.42857f;
    EXPECT_NEAR(cell / 1100.0f, roundf(cell / 1100.0f), 1e-4f);
}

TEST_F(TestModesTest, BridgeTestStopsSouthOfAnOverpass) {
    set_world_row(SETTING_BRIDGES, 4);
    ASSERT_TRUE(test_bridge("60"));
    int32_t i = (int32_t)floorf(g_car_pos[0] / 1536.0f + 0.5f);
    // The car stops 60 short in z, so that is added back before rounding to the nearest crossing.
    // Crossings are spaced about 1536 in x and 1024 in z.
    int32_t j = (int32_t)floorf((g_car_pos[2] + 60.0f) / 1024.0f + 0.5f);
    EXPECT_TRUE(overpass_bridge_at(i, j));
    float x, z;
    road_crossing(i, j, &x, &z);
    // In the lane, 1.8 right of the centre line, 60 south of the crossing.
    EXPECT_NEAR(g_car_pos[2], z - 60.0f, 1.85f);
    // The 1.8 lane offset is square to a road that may run at an angle, so it can split between x
    // and z; 1.85 covers either axis.
    EXPECT_NEAR(g_car_pos[0], road_ns_x(i, z - 60.0f), 1.85f);
    set_world_row(SETTING_BRIDGES, 0);
    // With the bridges setting at 0 there is no overpass to find, and the search must fail.
    EXPECT_FALSE(test_bridge("60"));
}
