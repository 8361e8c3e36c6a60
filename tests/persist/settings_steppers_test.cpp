/*
 * Drives the menu step functions and savers through global state: a test sets a row, steps it by 1
 * or -1, then checks the global and the key it was stored under. Sky and graphics steps are told
 * their row, while the World, shop and car pages take it from a cursor global that must be set
 * first. Settings and the garage car go to the key store, a collected vehicle's look to the items
 * file. The later tests pack a position, read it back, and save on quitting.
 */
#include "persist/settings_steppers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "persist/quit_save.h"
#include "persist/settings_savers.h"
#include "persist_fixture.h"

using namespace persist_test;

namespace {

class SettingsSteppers : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        // The unlock step starts at 0, so a test that needs an unlocked choice raises it itself.
        g_unlock_step = 0;
        g_car_look = {0, 2, 0, 0, 0};
        g_world_changed = 0;
    }
    // A missing key reads as -999, which no test here stores, so "not stored" can be told from a
    // stored 0.
    int32_t key(const char *k) const { return kv_get(k, -999); }
    // Type t is held as kind 200 + t, so type 17 becomes 217. The look fields start at 0, which
    // for paint and wheels means the vehicle's own.
    CollectionItem vehicle(int type) const {
        CollectionItem v = {};
        v.category = CATEGORY_CARS;
        v.kind = (uint8_t)(200 + type);
        snprintf(v.name, sizeof v.name, "Test %d", type);
        return v;
    }
};

// The step counts from the running clock: 23:40 is in hour 23, and 23 + 1 wraps to 0 with the 40
// minutes dropped. A step back from 0 gives hour 23, held as 23 / 24 of a day.
TEST_F(SettingsSteppers, TimeOfDayJumpsToWholeHoursAndWraps) {
    g_time_of_day = (23.0f + 40.0f / 60.0f) / 24.0f;
    sky_setting_step(SETTING_TIME_OF_DAY, 1);
    EXPECT_EQ(g_settings[SETTING_TIME_OF_DAY], 0);
    EXPECT_EQ(g_time_of_day, 0.0f);
    sky_setting_step(SETTING_TIME_OF_DAY, -1);
    EXPECT_EQ(g_settings[SETTING_TIME_OF_DAY], 23);
    EXPECT_EQ(g_time_of_day, 23.0f / 24.0f);
    EXPECT_EQ(key("vk_s1"), 23);
    // Every Sky row is stored with each step.
    for (int i = 0; i < 6; i++) {
        char k[8];
        snprintf(k, sizeof k, "vk_s%d", i);
        EXPECT_EQ(key(k), g_settings[i]) << k;
    }
}

// Day Length runs from 0 to 4 and Night Look from 0 to 2, so 0 - 1 gives 4 in the one and 2 + 1
// gives 0 in the other.
TEST_F(SettingsSteppers, SkyRowsWrapBothWays) {
    g_settings[SETTING_DAY_LENGTH] = 0;
    sky_setting_step(SETTING_DAY_LENGTH, -1);
    EXPECT_EQ(g_settings[SETTING_DAY_LENGTH], 4);
    sky_setting_step(SETTING_DAY_LENGTH, 1);
    EXPECT_EQ(g_settings[SETTING_DAY_LENGTH], 0);
    g_settings[SETTING_NIGHT_LOOK] = 2;
    sky_setting_step(SETTING_NIGHT_LOOK, 1);
    EXPECT_EQ(g_settings[SETTING_NIGHT_LOOK], 0);
    EXPECT_EQ(key("vk_s3"), 0);
}

// Row value 6 is Changing, one past the fixed weathers. Stepping onto it leaves weather 5 on show
// with its blend complete, and with Weather Changes at 1 the timer is loaded with 75, so the sky
// does not jump at the step.
TEST_F(SettingsSteppers, WeatherToChangingKeepsTheWeatherAndTimesTheChange) {
    g_settings[SETTING_WEATHER] = 5;
    g_settings[SETTING_WEATHER_CHANGES] = 1;
    g_weather = 5;
    g_weather_prev = 5;
    settings_set_weather_blend(1.0f);
    sky_setting_step(SETTING_WEATHER, 1);
    EXPECT_EQ(g_settings[SETTING_WEATHER], 6);
    EXPECT_EQ(g_weather_timer, 75.0f);
    EXPECT_EQ(g_weather, 5);
    EXPECT_EQ(settings_weather_blend(), 1.0f);
    EXPECT_EQ(key("vk_s4"), 6);
}

// Leaving Changing wraps 6 to 0. The weather on show, 2, moves into g_weather_prev in place of 1,
// weather 0 becomes the target and the blend restarts at 0. The fade time drops from 20 to 4, or
// the chosen weather would take the slow fade.
TEST_F(SettingsSteppers, WeatherFromChangingFadesInOverFourSeconds) {
    g_settings[SETTING_WEATHER] = 6;
    g_weather = 2;   // raining
    g_weather_prev = 1;
    g_weather_fade = 20.0f;
    settings_set_weather_blend(1.0f);
    sky_setting_step(SETTING_WEATHER, 1);
    EXPECT_EQ(g_settings[SETTING_WEATHER], 0);
    EXPECT_EQ(g_weather, 0);
    EXPECT_EQ(g_weather_prev, 2);
    EXPECT_EQ(settings_weather_blend(), 0.0f);
    EXPECT_EQ(g_weather_fade, 4.0f);
    // Stepping onto the weather already shown starts no fade.
    settings_set_weather_blend(1.0f);
    g_weather_fade = 20.0f;
    g_settings[SETTING_WEATHER] = 1;
    g_weather = 2;
    // The row goes from 1 to 2 while 2 is already showing; a restarted blend would fade that
    // weather into itself.
    sky_setting_step(SETTING_WEATHER, 1);
    EXPECT_EQ(settings_weather_blend(), 1.0f);
    EXPECT_EQ(g_weather_fade, 20.0f);
}

// Row numbers count from SETTING_DRAW_DISTANCE. Rows 0 and 2 put g_detail_scale back to 1, so a
// reduction made under the old settings does not carry over, while row 8 leaves it at 0.5.
TEST_F(SettingsSteppers, GraphicsRowsWrapAndResetTheAutomaticDetail) {
    g_settings[SETTING_DRAW_DISTANCE] = 0;
    g_detail_scale = 0.5f;
    graphics_setting_step(0, -1);
    EXPECT_EQ(g_settings[SETTING_DRAW_DISTANCE], 3);
    EXPECT_EQ(g_detail_scale, 1.0f);
    g_detail_scale = 0.5f;
    g_settings[SETTING_ART_TEXTURE] = 2;
    graphics_setting_step(8, 1);
    EXPECT_EQ(g_settings[SETTING_ART_TEXTURE], 0);
    EXPECT_EQ(g_detail_scale, 0.5f);
    graphics_setting_step(2, 1);
    EXPECT_EQ(g_detail_scale, 1.0f);
    // Smooth Edges changes the row, not the window made at start-up.
    g_settings[SETTING_SMOOTH_EDGES] = 1;
    g_smooth_edges_active = 1;
    graphics_setting_step(3, 1);
    EXPECT_EQ(g_settings[SETTING_SMOOTH_EDGES], 0);
    EXPECT_EQ(g_smooth_edges_active, 1);
    // All eleven rows are in the store, though only rows 0, 2, 3 and 8 were stepped.
    for (int i = 0; i < 11; i++) {
        char k[8];
        snprintf(k, sizeof k, "vk_g%d", i);
        EXPECT_EQ(key(k), g_settings[SETTING_DRAW_DISTANCE + i]) << k;
    }
}

// Cursor 0 is Start Area and 1 to 9 are the World rows, so key numbers are one lower than the
// cursor: Hills at 1 is vk_w0, Saucers at 9 is vk_w8. The first step, on Hills, already stores
// vk_w8 and vk_wany too.
TEST_F(SettingsSteppers, WorldRowsWrapAndMarkTheWorldChanged) {
    g_world_cursor = 1;   // Hills
    g_settings[SETTING_HILLS] = 4;
    world_setting_step(1);
    EXPECT_EQ(g_settings[SETTING_HILLS], 0);
    EXPECT_EQ(g_world_changed, 1);
    EXPECT_EQ(key("vk_w0"), 0);
    EXPECT_EQ(key("vk_w8"), g_settings[SETTING_SAUCERS]);
    EXPECT_EQ(key("vk_wany"), g_start_anywhere);
    g_world_cursor = 9;   // Saucers
    g_settings[SETTING_SAUCERS] = 0;
    world_setting_step(-1);
    EXPECT_EQ(g_settings[SETTING_SAUCERS], 4);
    // Start Area flips whatever the direction.
    g_world_cursor = 0;
    g_start_anywhere = 1;
    world_setting_step(1);
    EXPECT_EQ(g_start_anywhere, 0);
    world_setting_step(1);
    EXPECT_EQ(g_start_anywhere, 1);
    // The action rows below do nothing here.
    kv_clear();
    // The steps above set this flag, so it is cleared before it can show that rows 10 to 12 leave
    // it alone.
    g_world_changed = 0;
    for (int row = 10; row <= 12; row++) {
        g_world_cursor = row;
        world_setting_step(1);
    }
    EXPECT_EQ(g_world_changed, 0);
    EXPECT_EQ(g_kv_count, 0);
}

// Row 0 of the shop goes round the named presets and passes over Custom. From Custom, -1 enters at
// the last preset and 1 at the first.
TEST_F(SettingsSteppers, PresetsStepAmongTheEightAndRowsTurnCustom) {
    g_shop_cursor = 0;
    g_tuning_preset = PRESET_CUSTOM;
    shop_tuning_step(-1);
    EXPECT_EQ(g_tuning_preset, PRESET_MONSTER_TRUCK);
    // Choosing a preset copies its whole table row into the car. Monster Truck is stored as 7 but
    // its values sit in table row 6, one lower.
    for (int r = 0; r < TUNING_ROW_COUNT; r++) EXPECT_EQ(g_car_tuning[r], TUNING_PRESETS[6][r]) << r;
    EXPECT_EQ(key("vk_tp"), 7);
    EXPECT_EQ(key("vk_t2"), TUNING_PRESETS[6][2]);
    shop_tuning_step(1);
    EXPECT_EQ(g_tuning_preset, PRESET_STOCK);
    shop_tuning_step(-1);
    EXPECT_EQ(g_tuning_preset, PRESET_MONSTER_TRUCK);
    g_tuning_preset = PRESET_CUSTOM;
    shop_tuning_step(1);
    EXPECT_EQ(g_tuning_preset, PRESET_STOCK);

    // Cursor 1 edits tuning value 0. Changing a single value turns Supercar into Custom, stored as
    // 8, because the car no longer matches the preset.
    g_shop_cursor = 1;   // Top Speed
    g_tuning_preset = PRESET_SUPERCAR;
    g_car_tuning[0] = 8;
    shop_tuning_step(1);
    EXPECT_EQ(g_car_tuning[0], 0);
    EXPECT_EQ(g_tuning_preset, PRESET_CUSTOM);
    EXPECT_EQ(key("vk_tp"), 8);
    EXPECT_EQ(key("vk_t0"), 0);
    // Row lengths differ: Rocket Rate wraps from 0 to 3, Top Speed from 8 to 0.
    g_shop_cursor = 10;   // Rocket Rate
    g_car_tuning[9] = 0;
    shop_tuning_step(-1);
    EXPECT_EQ(g_car_tuning[9], 3);
    EXPECT_EQ(key("vk_t9"), 3);
}

// With nothing unlocked, 7 + 1 runs over locked paints until it wraps to 0. Unlock step 1 opens
// paint 8, so the walk becomes 7, 8, 0 and then back to 8, still passing over the higher paints.
TEST_F(SettingsSteppers, GaragePaintSkipsLockedPaints) {
    g_car_cursor = 1;
    g_car_look.paint = 7;
    car_page_step(1);
    EXPECT_EQ(g_car_look.paint, 0);
    EXPECT_EQ(key("vk_paint"), 0);
    g_unlock_step = 1;   // Teal
    g_car_look.paint = 7;
    car_page_step(1);
    EXPECT_EQ(g_car_look.paint, 8);
    car_page_step(1);
    EXPECT_EQ(g_car_look.paint, 0);
    car_page_step(-1);
    EXPECT_EQ(g_car_look.paint, 8);
}

// Wing 2 opens at unlock step 7. At step 6 it is passed over both ways: 1 + 1 goes on to 0, and 0
// - 1 goes on to 1.
TEST_F(SettingsSteppers, WingStepsBetweenNoneAndLipUntilBigWing) {
    g_car_cursor = 3;
    g_unlock_step = 6;
    g_car_look.wing = 1;
    car_page_step(1);
    EXPECT_EQ(g_car_look.wing, 0);
    car_page_step(-1);
    EXPECT_EQ(g_car_look.wing, 1);
    g_unlock_step = 7;
    car_page_step(1);
    EXPECT_EQ(g_car_look.wing, 2);
    EXPECT_EQ(key("vk_wing"), 2);
    // With every stripe locked but None, a step comes back to None.
    g_car_cursor = 4;
    g_unlock_step = 0;
    g_car_look.stripe = 0;
    // The search has to accept the value it started from, or it would find nothing to stop at.
    car_page_step(1);
    EXPECT_EQ(g_car_look.stripe, 0);
}

// The row is one ring: bodies 0 to 3, then vehicles in collection order, with other items passed
// over, so slots 3 and 7 are the stops. vk_drive holds slot + 1 (slot 3 gives 4), which leaves 0
// for the garage car. The body stays at 3 until the ring returns to 0.
TEST_F(SettingsSteppers, CarRowCyclesBodiesThenCollectedVehicles) {
    CollectionItem thing = {};
    thing.kind = 26;
    g_collection_count = 9;
    for (int i = 0; i < 9; i++) g_collection[i] = thing;
    g_collection[3] = vehicle(0);
    g_collection[7] = vehicle(5);
    g_car_cursor = 0;
    g_car_look.body = 0;
    g_driven_item = -1;
    struct Want {
        int32_t driven;
        int32_t body;
        int32_t drive_key;
    };
    const Want cycle[] = {{-1, 1, 0}, {-1, 2, 0}, {-1, 3, 0}, {3, 3, 4}, {7, 3, 8}, {-1, 0, 0}};
    for (const Want &w : cycle) {
        car_page_step(1);
        EXPECT_EQ(g_driven_item, w.driven);
        EXPECT_EQ(g_car_look.body, w.body);
        EXPECT_EQ(key("vk_drive"), w.drive_key);
    }
    // Backwards from body 0 the ring is entered at its last vehicle, and the stored body does not
    // change.
    car_page_step(-1);
    EXPECT_EQ(g_driven_item, 7);
    EXPECT_EQ(key("vk_car"), 0);
}

// On a collected vehicle 0 is its own look, so the free paints are 1 to 8 where the garage car has
// 0 to 7, and 8 + 1 wraps to 0.
TEST_F(SettingsSteppers, CollectedVehicleLookSteps) {
    g_collection_count = 1;
    g_collection[0] = vehicle(0);
    g_driven_item = 0;
    g_car_cursor = 1;   // Paint: own colour or a free paint until unlocks
    g_collection[0].paint = 8;
    car_page_step(1);
    EXPECT_EQ(g_collection[0].paint, 0);
    car_page_step(-1);
    EXPECT_EQ(g_collection[0].paint, 8);
    EXPECT_TRUE(fs::exists(items_path()));
    g_car_cursor = 2;   // Wheels: own, Silver, Black
    g_collection[0].wheels = 2;
    car_page_step(1);
    EXPECT_EQ(g_collection[0].wheels, 0);
    g_unlock_step = 3;   // Gold wheels
    // Unlock step 3 opens wheels 3, so 0 - 1 now lands there instead of on 2.
    car_page_step(-1);
    EXPECT_EQ(g_collection[0].wheels, 3);
    g_car_cursor = 5;
    g_collection[0].pattern = 18;
    car_page_step(1);
    EXPECT_EQ(g_collection[0].pattern, 0);
    g_car_cursor = 6;
    g_collection[0].pattern_colour = 0;
    car_page_step(-1);
    EXPECT_EQ(g_collection[0].pattern_colour, 23);
    // The item's line carries the look as numbers in a fixed order: paint 8, wheels 3, pattern 0,
    // pattern colour 23.
    EXPECT_NE(file_text(items_path()).find("~8,3,0,23,0~"), std::string::npos);
}

// Rows 3 and 4 do not apply to a collected vehicle, and row 7 needs g_car_emergency. A step there
// must not write either: no items file appears and no key is stored.
TEST_F(SettingsSteppers, RowsACollectedVehicleLacksChangeNothing) {
    g_collection_count = 1;
    g_collection[0] = vehicle(0);
    g_driven_item = 0;
    const CollectionItem before = g_collection[0];
    for (int row : {3, 4, 7}) {
        g_car_cursor = row;
        g_car_emergency = 0;
        car_page_step(1);
    }
    EXPECT_EQ(memcmp(&before, &g_collection[0], sizeof before), 0);
    EXPECT_FALSE(fs::exists(items_path()));
    EXPECT_EQ(g_kv_count, 0);
}

// Lights have two states, so a step either way flips them: 1 turns 0 into 1, and -1 turns 1 back
// into 0.
TEST_F(SettingsSteppers, LightsSwitchOnEmergencyVehicles) {
    g_collection_count = 1;
    g_collection[0] = vehicle(17);   // Police Car
    g_driven_item = 0;
    g_car_cursor = 7;
    g_car_emergency = 1;
    car_page_step(1);
    EXPECT_EQ(g_collection[0].lights, 1);
    EXPECT_TRUE(fs::exists(items_path()));
    g_car_emergency = 1;
    car_page_step(-1);
    EXPECT_EQ(g_collection[0].lights, 0);
}

TEST_F(SettingsSteppers, GaragePatternRowsWrapAndStore) {
    g_car_cursor = 5;
    g_own_pattern = 18;
    car_page_step(1);
    EXPECT_EQ(g_own_pattern, 0);
    EXPECT_EQ(key("vk_pat"), 0);
    g_car_cursor = 6;
    g_own_pattern_colour = 0;
    car_page_step(-1);
    EXPECT_EQ(g_own_pattern_colour, 23);
    EXPECT_EQ(key("vk_patc"), 23);
    g_car_cursor = 7;   // no light bar on the garage car
    // Emptied so that the count below shows this one step alone.
    kv_clear();
    car_page_step(1);
    EXPECT_EQ(g_kv_count, 0);
}

TEST_F(SettingsSteppers, PositionIsSavedOnlyDuringADrive) {
    g_driving = 0;
    g_car_pos[0] = 12.34f;
    position_save();
    EXPECT_EQ(g_kv_count, 0);

    g_driving = 1;
    // A save restarts the timer, so this starts well above 0.
    g_position_timer = 30.0f;
    g_car_pos[2] = -5.56f;
    g_car_yaw[0] = 7.0f;
    g_time_of_day = 0.5f;
    g_score = 420;
    g_settings[SETTING_SEED] = 999;
    position_save();
    EXPECT_EQ(g_position_timer, 0.0f);
    // Positions are stored in tenths, rounded to nearest: 12.34 gives 123 and -5.56 gives -56, not
    // -55.
    EXPECT_EQ(key("vk_px"), 123);
    EXPECT_EQ(key("vk_pz"), -56);
    EXPECT_EQ(key("vk_pyt") / 100000, 3858);   // 7 - 2π ≈ 0.717, then + π
    // The time takes the low five digits and is cut, not rounded: 0.5 * 99999 = 49999.5 gives
    // 49999.
    EXPECT_EQ(key("vk_pyt") % 100000, 49999);
    EXPECT_EQ(key("vk_pmh"), 420);
    EXPECT_EQ(key("vk_pseed"), 999);

    saved_position_read();
    EXPECT_EQ(g_saved_valid, 1);
    EXPECT_NEAR(g_saved_yaw, 7.0f - 6.2831855f, 0.001f);
    // Only tenths survive the store, so -5.56 comes back as -5.6.
    EXPECT_NEAR(g_saved_pos[2], -5.6f, 1e-5f);
}

// Headings are brought into -π to π, then moved up by π and held in thousandths: 0 gives 3142, and
// -7 + 2π - the value -0.717 - gives 2425. A heading that is not a number packs as 0 would.
TEST_F(SettingsSteppers, HeadingPackingBringsAnyAngleIntoRange) {
    EXPECT_EQ(position_pack_heading_time(0.0f, 0.0f), 3142 * 100000);
    EXPECT_EQ(position_pack_heading_time(-3.1415927f, 0.999f), 0 * 100000 + 99899);
    EXPECT_EQ(position_pack_heading_time(-7.0f, 0.0f) / 100000, 2425);
    // Floats near 1e20 are trillions apart, so taking off 2π one turn at a time would never change
    // the value; the result need only be in range.
    const int32_t huge = position_pack_heading_time(1e20f, 0.0f);
    EXPECT_GE(huge / 100000, 0);
    EXPECT_LE(huge / 100000, 6284);
    EXPECT_EQ(position_pack_heading_time(NAN, 0.0f), 3142 * 100000);
}

// Score 50 beats 40 and becomes the best, stored with the coins and the five look keys.
TEST_F(SettingsSteppers, QuitSavesScoreCoinsAndLook) {
    g_driving = 0;
    g_quit = 0;
    g_score = 50;
    g_best_score = 40;
    g_coins = 1234;
    g_car_look = {3, 9, 1, 1, 0};
    quit_with_save();
    EXPECT_EQ(g_quit, 1);
    EXPECT_EQ(g_best_score, 50);
    EXPECT_EQ(key("vk_best"), 50);
    EXPECT_EQ(key("vk_coins"), 1234);
    EXPECT_EQ(key("vk_car"), 3);
    EXPECT_EQ(key("vk_paint"), 9);
    EXPECT_EQ(key("vk_rim"), 1);
    EXPECT_EQ(key("vk_wing"), 1);
    EXPECT_EQ(key("vk_stripe"), 0);
    // Without this, vk_best would still hold 50 from the first quit.
    kv_clear();
    g_score = 10;
    quit_with_save();
    EXPECT_EQ(key("vk_best"), -999);   // not beaten: not stored
    EXPECT_EQ(g_best_score, 50);
}

TEST_F(SettingsSteppers, ViewSaverStoresTheThreeKeys) {
    g_view_chase = 1;
    g_view_hood = 0;
    g_view_zoom = 3;
    view_save();
    EXPECT_EQ(key("vk_view"), 1);
    EXPECT_EQ(key("vk_hood"), 0);
    EXPECT_EQ(key("vk_zoom"), 3);
    // Cleared by hand, so only the second save could set it again.
    g_kv_dirty = 0;
    view_save();   // unchanged values leave the store unchanged
    EXPECT_EQ(g_kv_dirty, 0);
}

}  // namespace
