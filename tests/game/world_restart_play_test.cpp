// A world left for another, as the player does it from the pause menu: a
// new world, or a saved world of another seed loaded from the list. None of
// the old world's traffic comes along; the new world's roads fill again with
// cars of their own.
#include <string>

#include "game/play_fixture.h"
#include "persist/world_load_fixture.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "world/traffic.h"

namespace {

// The data folder of the load: a temporary folder for the settings file,
// the items file and the worlds, with everything a load replaces kept and
// put back.
struct DataFolder : persist_test::WorldLoadTest {
    void TestBody() override {}
    void open() { SetUp(); }
    void close() { TearDown(); }
    persist_test::fs::path worlds_folder() const { return worlds(); }
};

int active_cars() {
    int n = 0;
    for (int i = 0; i < TRAFFIC_SLOTS; i++) n += g_traffic[i].active != 0;
    return n;
}

// The lowest car id among the active cars, 0 when none is active.
uint32_t oldest_active_car() {
    uint32_t id = 0;
    for (int i = 0; i < TRAFFIC_SLOTS; i++)
        if (g_traffic[i].active && (id == 0 || g_traffic[i].id < id)) id = g_traffic[i].id;
    return id;
}

class WorldRestartPlay : public PlayTest, public ::testing::WithParamInterface<const char *> {
protected:
    DataFolder folder;
    const float dt = 1.0f / 60.0f;

    void SetUp() override {
        folder.open();
        if (HasFatalFailure()) return;
        PlayTest::SetUp();
        kv_set("vk_seed", 777);
    }
    void TearDown() override {
        PlayTest::TearDown();
        folder.close();
    }
    // Driving on road 0 until the traffic has come.
    void drive_until_traffic() {
        for (int i = 0; i < 60 * 20 && active_cars() < 4; i++) frame(dt);
    }
    // The pause menu's World row, then the World page's row `row`.
    static void world_page_row(int row) {
        ui_key_action(KEY_ESCAPE);
        ASSERT_EQ(g_page, PAGE_PAUSE);
        for (int i = 0; i < PAUSE_ITEM_COUNT && pause_row_item(g_pause_cursor) != PAUSE_WORLD; i++)
            ui_key_action(KEY_DOWN);
        ui_key_action(KEY_RETURN);
        ASSERT_EQ(g_page, PAGE_WORLD);
        for (int i = 0; i < 13 && g_world_cursor != row; i++) ui_key_action(KEY_DOWN);
        ASSERT_EQ(g_world_cursor, row);
    }
};

TEST_P(WorldRestartPlay, NoCarOfTheOldWorldComesAlong) {
    const std::string how = GetParam();
    drive_until_traffic();
    ASSERT_GE(active_cars(), 4) << "no traffic came on road 0";
    const uint32_t first_new_id = g_next_car_id;
    if (how == "NewWorld") {
        world_page_row(10);
        ui_key_action(KEY_RETURN);   // New World: another seed
        EXPECT_NE(g_settings[SETTING_SEED], 777);
        ui_key_action(KEY_ESCAPE);   // the world restarts
    } else {
        persist_test::fs::create_directories(folder.worlds_folder());
        persist_test::file_write(folder.worlds_folder() / "Trip.txt",
                                 "Plenmorvik World File 1\n[settings]\nvk_seed=4242\n[items]\n");
        world_page_row(12);
        ui_key_action(KEY_RETURN);   // Load World: the list
        ASSERT_EQ(g_page, PAGE_WORLD_LIST);
        ui_key_action(KEY_RETURN);   // the world loads and restarts
        ASSERT_EQ(std::string(g_world_msg), "Loaded Trip");
        EXPECT_EQ(g_settings[SETTING_SEED], 4242);
    }
    EXPECT_EQ(active_cars(), 0) << "cars of the old world are still on the road";
    // Back to driving: the traffic that comes is the new world's own.
    while (g_page != PAGE_DRIVING) ui_key_action(KEY_ESCAPE);
    for (int i = 0; i < 60; i++) frame(dt);
    const uint32_t oldest = oldest_active_car();
    if (oldest != 0) {
        EXPECT_GE(oldest, first_new_id) << "a car of the old world drives on";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, WorldRestartPlay, ::testing::Values("NewWorld", "LoadedWorld"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace
