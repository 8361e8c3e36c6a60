/*
 * Checks what start-up takes from the key store: the saved position with its heading, time and
 * score, and the key and pad bindings. Each test plants raw keys, calls saved_position_read or
 * bindings_load, and looks at the globals they fill. A position counts only when its stored seed
 * equals the seed in g_settings, so the seed has to be set before the read. Bindings without a
 * current version mark are converted as they load.
 */
#include "persist/startup_reads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/game_state.h"
#include "persist/kv_store.h"
#include "persist/settings.h"
#include "ui/input.h"

namespace {

// Settings and time of day are process-wide, so they are kept before and restored after each test.
// Seed 777 and a day length other than 0 are the base: a length of 0 would make the read leave the
// time alone.
class StartupReadsTest : public ::testing::Test {
protected:
    int32_t saved_settings[SETTING_COUNT];
    float saved_tod;
    void SetUp() override {
        kv_clear();
        for (int i = 0; i < SETTING_COUNT; i++) saved_settings[i] = g_settings[i];
        saved_tod = g_time_of_day;
        g_settings[SETTING_SEED] = 777;
        g_settings[SETTING_DAY_LENGTH] = 2;
    }
    void TearDown() override {
        for (int i = 0; i < SETTING_COUNT; i++) g_settings[i] = saved_settings[i];
        g_time_of_day = saved_tod;
        kv_clear();
    }
};

// The packing the position saver uses.
int32_t pack_pyt(float heading, float time_of_day) {
    // Heading 0 and time 0.5 give 3142 * 100000 + 49999 = 314249999. The factor 99999 keeps even a
    // time of 1 within the low five digits, so it cannot spill into the heading. Headings are not
    // wrapped here; callers pass -π to π.
    return (int32_t)lrintf((heading + 3.14159274f) * 1000.0f) * 100000 + (int32_t)(time_of_day * 99999.0f);
}

TEST_F(StartupReadsTest, SavedPositionOfThisSeedIsDecoded) {
    kv_set("vk_pseed", 777);
    kv_set("vk_px", 12345);
    kv_set("vk_pz", -505);
    kv_set("vk_pyt", pack_pyt(0.0f, 0.5f));
    kv_set("vk_pmh", 42);
    EXPECT_EQ(kv_get("vk_pyt", 0), 314249999);
    saved_position_read();
    ASSERT_EQ(g_saved_valid, 1);
    EXPECT_FLOAT_EQ(g_saved_pos[0], 1234.5f);
    EXPECT_FLOAT_EQ(g_saved_pos[1], 0.0f);
    EXPECT_FLOAT_EQ(g_saved_pos[2], -50.5f);
    EXPECT_FLOAT_EQ(g_saved_yaw, 3142.0f / 1000.0f - 3.14159274f);
    EXPECT_EQ(g_saved_score, 42);
    EXPECT_FLOAT_EQ(g_time_of_day, 49999.0f / 99999.0f);
}

TEST_F(StartupReadsTest, HeadingRangeAndTimeRoundTrip) {
    struct Case {
        float heading, tod;
    };
    const Case cases[] = {{-3.14159274f, 0.0f}, {3.14159274f, 0.99999f}, {1.0f, 0.25f}, {-2.5f, 0.75f}};
    kv_set("vk_pseed", 777);
    for (const Case &c : cases) {
        kv_set("vk_pyt", pack_pyt(c.heading, c.tod));
        saved_position_read();
        // Rounding to thousandths loses at most 0.0005 of the heading, and cutting the time loses
        // under 1 / 99999; both tolerances sit just above that.
        EXPECT_NEAR(g_saved_yaw, c.heading, 0.0006f);
        EXPECT_NEAR(g_time_of_day, c.tod, 0.00002f);
    }
}

TEST_F(StartupReadsTest, OtherSeedOrMissingSeedIsIgnored) {
    kv_set("vk_pseed", 778);
    kv_set("vk_px", 100);
    saved_position_read();
    EXPECT_EQ(g_saved_valid, 0);
    kv_clear();
    saved_position_read();   // vk_pseed absent reads 0, the seed is 777
    EXPECT_EQ(g_saved_valid, 0);
    g_settings[SETTING_SEED] = 0;
    saved_position_read();   // ... but a seed of 0 matches the absent key
    EXPECT_EQ(g_saved_valid, 1);
    EXPECT_FLOAT_EQ(g_saved_pos[0], 0.0f);
    // An absent vk_pyt reads as 0, and 0 thousandths less π is -π.
    EXPECT_FLOAT_EQ(g_saved_yaw, -3.14159274f);
}

// Beyond 2^20 units single-precision world maths breaks down (a road step
// of 8 vanishes at 2^27): such a position is refused whole, time of day and
// run score included, and the car starts on the road.
TEST_F(StartupReadsTest, FarPositionsAreRefused) {
    struct Case {
        int32_t px, pz;
        bool used;
    };
    // Stored values are tenths, so 10485760 is exactly 2^20 units and still accepted, while
    // 10485770 is one unit past it. INT32_MIN has no positive counterpart in 32 bits, so a limit
    // check that negates it would overflow.
    const Case cases[] = {
        {10485760, 0, true},    {-10485760, 10485760, true}, {10485770, 0, false},
        {0, -10485770, false},  {134217728, 0, false},       {0, 1350000000, false},
        {INT32_MIN, 0, false},  {0, INT32_MAX, false},
    };
    for (const Case &c : cases) {
        kv_clear();
        kv_set("vk_pseed", 777);
        kv_set("vk_px", c.px);
        kv_set("vk_pz", c.pz);
        kv_set("vk_pmh", 42);
        kv_set("vk_pyt", pack_pyt(0.0f, 0.9f));
        // Set again for each case, because an accepted position before it has overwritten the time
        // and the score.
        g_time_of_day = 0.3f;
        g_saved_score = 0;
        saved_position_read();
        EXPECT_EQ(g_saved_valid, c.used ? 1 : 0) << c.px << " " << c.pz;
        EXPECT_EQ(g_saved_score, c.used ? 42 : 0) << c.px << " " << c.pz;
        if (!c.used) {
            EXPECT_FLOAT_EQ(g_time_of_day, 0.3f);
        }
    }
}

// With the day stopped the position is still used, but the stored time of about 0.9 is ignored and
// 0.3 stays.
TEST_F(StartupReadsTest, StoppedDayKeepsTheTimeOfDay) {
    g_settings[SETTING_DAY_LENGTH] = 0;
    g_time_of_day = 0.3f;
    kv_set("vk_pseed", 777);
    kv_set("vk_pyt", pack_pyt(0.0f, 0.9f));
    saved_position_read();
    EXPECT_EQ(g_saved_valid, 1);
    EXPECT_FLOAT_EQ(g_time_of_day, 0.3f);
}

// In C++ -1 % 100000 is -1, so a plain split would give a time just below 0.
TEST_F(StartupReadsTest, DamagedNegativePackedValueStillGivesATimeInRange) {
    kv_set("vk_pseed", 777);
    kv_set("vk_pyt", -1);
    saved_position_read();
    EXPECT_GE(g_time_of_day, 0.0f);
    EXPECT_LE(g_time_of_day, 1.0f);
}

// With no vk_bv the bindings count as version 1. A stored button equal to its old default moves to
// the new one (slot 5: 10 to 100, slot 10: 8 to 5), while slot 0 keeps 7 because its old default
// was 1. Writing vk_bv as 2 stops a second conversion.
TEST_F(StartupReadsTest, VersionOneBindingsAreConvertedOnce) {
    kv_set("vk_b5", 10);   // Cruise's version-1 default
    kv_set("vk_b10", 8);   // HUD's version-1 default
    kv_set("vk_b0", 7);    // a binding the player chose
    kv_set("vk_k3", 30);
    g_kv_dirty = 0;
    bindings_load();
    EXPECT_EQ(g_pad_buttons[5], 100);
    EXPECT_EQ(g_pad_buttons[10], 5);
    EXPECT_EQ(g_pad_buttons[0], 7);
    for (int j : {1, 2, 3, 4, 6, 7, 8, 9, 11}) EXPECT_EQ(g_pad_buttons[j], DEFAULT_PAD_BUTTONS[j]) << j;
    EXPECT_EQ(g_action_keys[3], 30);
    // A key with no stored binding loads as 0, not as its DEFAULT_KEYS entry.
    EXPECT_EQ(g_action_keys[0], 0);
    EXPECT_EQ(kv_get("vk_bv", 0), 2);
    EXPECT_EQ(g_kv_dirty, 1);
}

// Under version 2 a 10 in slot 5 is the player's choice, although it equals the old default, and
// loading changes nothing in the store.
TEST_F(StartupReadsTest, CurrentBindingsAreTakenAsStored) {
    kv_set("vk_bv", 2);
    kv_set("vk_b5", 10);
    g_kv_dirty = 0;
    bindings_load();
    EXPECT_EQ(g_pad_buttons[5], 10);
    EXPECT_EQ(g_kv_dirty, 0);
}

TEST(InputTables, DefaultsAndVersionOneBindings) {
    const int32_t keys[12] = {82, 81, 44, 25, 225, 57, 43, 41, 45, 46, 11, 9};
    const int32_t pad[12] = {1, 0, 3, 2, 9, 100, 4, 6, 101, 10, 5, 102};
    // The old table differs from the current one in slots 5, 8, 9 and 10, so those are the slots
    // conversion can change.
    const int32_t old[12] = {1, 0, 3, 2, 9, 10, 4, 6, 100, 101, 8, 102};
    for (int j = 0; j < 12; j++) {
        EXPECT_EQ(DEFAULT_KEYS[j], keys[j]) << j;
        EXPECT_EQ(DEFAULT_PAD_BUTTONS[j], pad[j]) << j;
        EXPECT_EQ(OLD_PAD_BUTTONS[j], old[j]) << j;
    }
}

}  // namespace
