// Saucer carries played through the whole frame from a real take-off: the
// carried car passes a store door without entering, clears the tall things
// on its way, and a world restart (a new world, a changed row, a saved world
// loaded from the list) or "Back on the Road" ends the carry.
#include <string>

#include "game/carry_fixture.h"
#include "persist/world_load_fixture.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "world/store_sites.h"

namespace {

class CarryRate : public CarryPlay, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CarryPlay::SetUp();
        dt = 1.0f / (float)GetParam();
    }
};

std::string fps_name(const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "fps"; }

// The door of the nearest store to a point, when one lies within reach.
bool store_door_near(float x, float z, float reach, float door[2]) {
    StoreSite sites[16];
    const int n = store_sites_near(sites, 16, x, z, reach);
    float best = 1e30f;
    for (int i = 0; i < n && i < 16; i++) {
        const float dx = sites[i].x + 10.0f * sinf(sites[i].facing) - x;
        const float dz = sites[i].z + 10.0f * cosf(sites[i].facing) - z;
        if (dx * dx + dz * dz < best) {
            best = dx * dx + dz * dz;
            door[0] = x + dx;
            door[1] = z + dz;
        }
    }
    return n > 0;
}

float distance_to(float x, float z) {
    const float dx = g_car_pos[0] - x, dz = g_car_pos[2] - z;
    return sqrtf(dx * dx + dz * dz);
}

TEST_P(CarryRate, ACarriedCarPassingOverAStoreDoorDoesNotEnterTheStore) {
    // A parked saucer with a store door some way off.
    const WorldObject *parked = nullptr;
    float door[2] = {0.0f, 0.0f};
    for (const WorldObject *o : parked_saucers()) {
        if (!store_door_near(o->x, o->z, 280.0f, door)) continue;
        const float dx = door[0] - o->x, dz = door[1] - o->z;
        if (dx * dx + dz * dz < 60.0f * 60.0f) continue;
        parked = o;
        break;
    }
    ASSERT_NE(parked, nullptr);
    car_to_saucer(parked);
    ASSERT_TRUE(play_to_carry());
    // The carry's first destination lies beyond the door.
    ASSERT_TRUE(aim_next_destination(door[0], door[1], 100.0f));
    float nearest = 1e9f, passed_at = -1.0f;
    const float start = t;
    while (g_saucer_state == SAUCER_CARRY && t < start + 40.0f && (passed_at < 0.0f || t < passed_at + 3.0f)) {
        step();
        ASSERT_NE(g_page, PAGE_STORE) << "the store opened " << distance_to(door[0], door[1])
                                      << " from its door, the car " << g_car_pos[1] - terrain_height(door[0], door[1])
                                      << " above the ground";
        const float d = distance_to(door[0], door[1]);
        if (d < nearest) nearest = d;
        if (passed_at < 0.0f && nearest < 9.0f && d > nearest + 10.0f) passed_at = t;
    }
    ASSERT_LT(nearest, 9.0f) << "the carry did not pass the door";
    EXPECT_EQ(g_saucer_state, SAUCER_CARRY);
    EXPECT_EQ(g_page, PAGE_DRIVING);
}

TEST_P(CarryRate, TheCarriedCarClearsTheTallestThingOnItsWay) {
    // Of the things between 40 and 160 from a parked saucer, the one whose
    // top stands highest over the ground where the saucer was parked: the
    // carry meets it soon after the beam has lifted the car off the road.
    const WorldObject *parked = nullptr, *tall = nullptr;
    float tallest = 0.0f;
    for (const WorldObject *s : parked_saucers()) {
        const float ground = terrain_height(s->x, s->z);
        const int32_t X = (int32_t)floorf(s->x / 64.0f), Z = (int32_t)floorf(s->z / 64.0f);
        for (int32_t cz = Z - 4; cz <= Z + 4; cz++) {
            for (int32_t cx = X - 4; cx <= X + 4; cx++) {
                const Chunk *ch = chunk_lookup(cx, cz);
                if (!ch) continue;
                for (int i = 0; i < ch->object_count && i < CHUNK_MAX_OBJECTS; i++) {
                    const WorldObject &o = ch->objects[i];
                    if (!o.present || o.kind == SAUCER || o.kind >= MODEL_KIND_COUNT) continue;
                    const float dx = o.x - s->x, dz = o.z - s->z;
                    const float d2 = dx * dx + dz * dz;
                    if (d2 < 40.0f * 40.0f || d2 > 160.0f * 160.0f) continue;
                    float footprint = 0.0f;
                    const float height = object_top(o, &footprint) - ground;
                    if (height > tallest) {
                        tallest = height;
                        parked = s;
                        tall = &o;
                    }
                }
            }
        }
    }
    ASSERT_NE(tall, nullptr);
    ASSERT_GT(tallest, 20.0f);
    const float tx = tall->x, tz = tall->z;
    car_to_saucer(parked);
    ASSERT_TRUE(play_to_carry());
    ASSERT_TRUE(aim_next_destination(tx, tz, 100.0f));
    float footprint = 0.0f;
    object_top(*tall, &footprint);
    float nearest = 1e9f, passed_at = -1.0f, least = 1e9f;
    const float start = t;
    while (g_saucer_state == SAUCER_CARRY && t < start + 30.0f && (passed_at < 0.0f || t < passed_at + 3.0f)) {
        step();
        const float c = clearance_over_objects(nullptr);
        if (c < least) least = c;
        const float d = distance_to(tx, tz);
        if (d < nearest) nearest = d;
        if (passed_at < 0.0f && nearest < footprint && d > nearest + 10.0f) passed_at = t;
    }
    ASSERT_LT(nearest, footprint) << "the carry did not pass over it";
    EXPECT_EQ(g_saucer_state, SAUCER_CARRY);
    // The saucer keeps 12 above the tops it meets; the car hangs 5 under it.
    EXPECT_GT(least, 2.0f) << "over a thing " << tallest << " tall";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CarryRate, ::testing::Values(20, 60, 144), fps_name);

class CarryEnd : public CarryPlay {
protected:
    // Carried for a few seconds from the first parked saucer by a road.
    void SetUp() override {
        CarryPlay::SetUp();
        const std::vector<const WorldObject *> saucers = parked_saucers();
        ASSERT_FALSE(saucers.empty());
        car_to_saucer(saucers[0]);
        ASSERT_TRUE(play_to_carry());
        for (int i = 0; i < 240; i++) step();
        ASSERT_EQ(g_saucer_state, SAUCER_CARRY);
        carried_at[0] = g_car_pos[0];
        carried_at[1] = g_car_pos[2];
    }
    static void keys(uint16_t key, int times) {
        for (int i = 0; i < times; i++) ui_key_action(key);
    }
    // Pause, the World row (after "Land (Stop Flying)", shown while the
    // saucer holds the car), and a row of the World page.
    static void world_page_row(int row) {
        ui_key_action(KEY_ESCAPE);
        ASSERT_EQ(g_page, PAGE_PAUSE);
        keys(KEY_DOWN, 6);
        ui_key_action(KEY_RETURN);
        ASSERT_EQ(g_page, PAGE_WORLD);
        keys(KEY_DOWN, row);
    }
    // Back to driving, and two seconds on.
    void drive_on() {
        while (g_page != PAGE_DRIVING) ui_key_action(KEY_ESCAPE);
        for (int i = 0; i < 120; i++) step();
    }
    float carried_at[2] = {0.0f, 0.0f};
};

// Standing on the ground, or nearly: not hanging under a saucer. (Traffic
// may knock the car about once it stands on a road.)
bool car_on_the_ground() {
    return g_car_pos[1] - surface_height(g_car_pos[0], g_car_pos[2], g_car_pos[1] + 0.6f) < 3.0f;
}

TEST_F(CarryEnd, ANewWorldMadeDuringACarryStartsOnRoadZeroWithTheSaucerGone) {
    world_page_row(10);
    ui_key_action(KEY_RETURN);   // New World
    ui_key_action(KEY_ESCAPE);   // the world restarts
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_FLOAT_EQ(g_saucer_idle, SAUCER_FIRST_WAIT);
    // On road 0 by the origin, standing on it.
    EXPECT_LT(distance_to(road_ns_x(0, 0.0f), 0.0f), 4.0f);
    EXPECT_EQ(g_car_airborne, 0);
    drive_on();
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_NEAR(g_saucer_idle, SAUCER_FIRST_WAIT - 2.0f, 0.01f);
    EXPECT_TRUE(car_on_the_ground());
    EXPECT_LT(distance_to(road_ns_x(0, 0.0f), 0.0f), 100.0f);
}

TEST_F(CarryEnd, AWorldRowChangedDuringACarryPutsTheCarOnTheNearestRoad) {
    world_page_row(1);
    ui_key_action(KEY_RIGHT);    // one step of the Hills row
    ui_key_action(KEY_ESCAPE);   // the world restarts
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    // On the road nearest where it was carried, standing on it.
    EXPECT_LT(road_nearest(nullptr, ROAD_FLAG_STREETS, g_car_pos[0], g_car_pos[2]), 3.0f);
    EXPECT_LT(distance_to(carried_at[0], carried_at[1]), 120.0f);
    EXPECT_EQ(g_car_airborne, 0);
    drive_on();
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_TRUE(car_on_the_ground());
}

TEST_F(CarryEnd, BackOnTheRoadDuringACarryLetsTheCarGo) {
    ui_key_action(KEY_R);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_LT(road_nearest(nullptr, ROAD_FLAG_STREETS, g_car_pos[0], g_car_pos[2]), 3.0f);
    EXPECT_EQ(g_car_airborne, 0);
    for (int i = 0; i < 120; i++) step();
    // The saucer leaves without the car.
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_TRUE(car_on_the_ground());
    EXPECT_GT(g_saucer_pos[1] - g_car_pos[1], 20.0f);
}

// The data folder of the world-file tests: a temporary folder for the
// settings file, the items file and the worlds, with everything a load
// replaces kept and put back.
struct DataFolder : persist_test::WorldLoadTest {
    void TestBody() override {}
    void open() { SetUp(); }
    void close() { TearDown(); }
    persist_test::fs::path worlds_folder() const { return worlds(); }
};

// A saved world loaded from the World page's list during a carry: the
// world being driven, saved on the World page while carried (its saved
// position is the carried spot, of its own seed), or another world's file
// with a saved position of its own seed, far from its road 0. A load starts
// the car on road 0 of the loaded world either way.
struct LoadCase {
    const char *name;
    const char *file_text;   // nullptr: saved on the World page during the carry
    int32_t seed;
};
void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

class CarryLoad : public CarryEnd, public ::testing::WithParamInterface<LoadCase> {
protected:
    DataFolder folder;
    void SetUp() override {
        folder.open();
        if (HasFatalFailure()) return;
        CarryEnd::SetUp();
        // The world driven, as its settings file would hold it.
        kv_set("vk_seed", 777);
    }
    void TearDown() override {
        CarryEnd::TearDown();
        folder.close();
    }
};

TEST_P(CarryLoad, ALoadedWorldStartsOnItsRoadZeroWithTheSaucerGone) {
    const LoadCase &c = GetParam();
    std::string listed = "World 1";
    if (c.file_text) {
        listed = "Trip";
        persist_test::fs::create_directories(folder.worlds_folder());
        persist_test::file_write(folder.worlds_folder() / "Trip.txt", c.file_text);
        world_page_row(12);
    } else {
        world_page_row(11);
        ui_key_action(KEY_RETURN);   // Save World: the name "World 1" is offered
        ASSERT_EQ(g_page, PAGE_TEXT_ENTRY);
        ui_key_action(KEY_RETURN);   // accepted
        ASSERT_STREQ(g_world_msg, "Saved World 1");
        // Pausing kept the carried spot as the position of this seed.
        const std::string saved = persist_test::file_text(folder.worlds_folder() / "World 1.txt");
        EXPECT_NE(saved.find("\nvk_px="), std::string::npos);
        EXPECT_NE(saved.find("\nvk_pseed=777\n"), std::string::npos);
        ui_key_action(KEY_DOWN);   // to Load World
    }
    ui_key_action(KEY_RETURN);   // Load World: the list
    ASSERT_EQ(g_page, PAGE_WORLD_LIST);
    ASSERT_EQ(g_world_count, 1);
    ASSERT_STREQ(g_world_names[0], listed.c_str());
    // Still carried while the pages are open.
    ASSERT_EQ(g_saucer_state, SAUCER_CARRY);
    ui_key_action(KEY_RETURN);   // the world loads and restarts
    ASSERT_EQ(g_page, PAGE_WORLD);
    EXPECT_EQ(std::string(g_world_msg), "Loaded " + listed);
    EXPECT_EQ(g_settings[SETTING_SEED], c.seed);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_FLOAT_EQ(g_saucer_idle, SAUCER_FIRST_WAIT);
    // On road 0 of the loaded world by the origin, standing on it.
    const float road_x = road_ns_x(0, 0.0f);
    EXPECT_LT(distance_to(road_x, 0.0f), 4.0f);
    EXPECT_EQ(g_car_airborne, 0);
    drive_on();
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_NEAR(g_saucer_idle, SAUCER_FIRST_WAIT - 2.0f, 0.01f);
    EXPECT_TRUE(car_on_the_ground());
    EXPECT_LT(distance_to(road_x, 0.0f), 100.0f);
}

const LoadCase LOAD_CASES[] = {
    {"TheWorldDriven", nullptr, 777},
    // A saved position more than 1,000 from its road 0.
    {"AnotherWorld",
     "Plenmorvik World File 1\n[settings]\nvk_seed=4242\nvk_px=12000\nvk_pz=-5400\nvk_pyt=314200000\n"
     "vk_pseed=4242\n[items]\n",
     4242},
};

std::string load_case_name(const ::testing::TestParamInfo<LoadCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(SavedWorlds, CarryLoad, ::testing::ValuesIn(LOAD_CASES), load_case_name);

}  // namespace
