/*
 * Feeds short settings texts through the key-value store into settings_apply and checks the
 * globals that come out: settings rows, view flags, car look, tuning, seed, weather and found
 * bits. The apply helper clears the store, parses the text and applies it, in that order, so a key
 * missing from the text is missing from the store. The globals outlive each apply, and some bad
 * values leave the old number standing, so the tests that depend on this call inputs_reset first.
 * The last test leaves the store out and checks the unlock order through g_unlock_step alone.
 */
#include "persist/settings_apply.h"

#include <gtest/gtest.h>

#include "models/rng.h"
#include "persist/garage_unlocks.h"
#include "persist_fixture.h"

using namespace persist_test;

namespace {

// The rows as they stand before the first apply.
const int32_t INITIAL_SETTINGS[SETTING_COUNT] = {
    2, 0, 1, 2, 6, 1, 0x3F800000, 2, 2, 1, 1, 1, 3, 1, 1, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 777, -1, -1,
};

class SettingsApply : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        inputs_reset();
    }
    // The state the apply keeps where a value is out of range.
    void inputs_reset() {
        memcpy(g_settings, INITIAL_SETTINGS, sizeof g_settings);
        const int32_t tuning[10] = {2, 3, 1, 6, 3, 2, 1, 1, 1, 1};
        memcpy(g_car_tuning, tuning, sizeof tuning);
        g_car_look = {0, 2, 0, 0, 0};
    }
    // Clears only the store, not the rows in memory. A second apply in the same test therefore
    // starts from what the first one left in g_settings, g_car_tuning and g_car_look, unless
    // inputs_reset comes between them.
    void apply(const std::string &text) {
        kv_clear();
        settings_text_parse(text);
        settings_apply();
    }
};

TEST_F(SettingsApply, EmptyStoreGivesTheDefaultsAndANewSeed) {
    // Set beforehand so that the check for 0 below proves the new seed dropped the saved position.
    g_saved_valid = 1;
    apply("");
    // Only the second number differs from INITIAL_SETTINGS, 10 against 0. It shows that an absent
    // time of day is replaced by its default and not left as the row stood.
    const int32_t sky[6] = {2, 10, 1, 2, 6, 1};
    for (int i = 0; i < 6; i++) EXPECT_EQ(g_settings[i], sky[i]) << i;
    for (int i = SETTING_DRAW_DISTANCE; i <= SETTING_SCREEN_SHAKE; i++) EXPECT_EQ(g_settings[i], INITIAL_SETTINGS[i]) << i;
    for (int i = SETTING_HILLS; i <= SETTING_SAUCERS; i++) EXPECT_EQ(g_settings[i], 2) << i;
    // The row holds an hour and g_time_of_day a fraction of the day, so hour 10 becomes about
    // 0.417.
    EXPECT_FLOAT_EQ(g_time_of_day, 10.0f / 24.0f);
    EXPECT_EQ(g_view_chase, 0);
    EXPECT_EQ(g_view_hood, 1);
    EXPECT_EQ(g_view_zoom, 1);
    EXPECT_EQ(g_outlines, 1);
    EXPECT_EQ(g_start_anywhere, 1);
    EXPECT_EQ(g_tuning_preset, 0);
    EXPECT_EQ(g_smooth_edges_active, 1);
    EXPECT_EQ(g_car_look.body, 0);
    EXPECT_EQ(g_car_look.paint, 2);
    EXPECT_EQ(g_own_pattern, 0);
    EXPECT_EQ(g_own_pattern_colour, 1);

    const int32_t seed = g_settings[SETTING_SEED];
    EXPECT_GT(seed, 0);
    EXPECT_EQ(seed & 1, 1);
    // A generated seed goes back into the store and marks it changed; otherwise the next start
    // would find no seed and make a different world.
    EXPECT_EQ(kv_get("vk_seed", 0), seed);
    EXPECT_EQ(g_kv_dirty, 1);
    EXPECT_EQ(g_saved_valid, 0);

    // The weather starts without a fade, its first change 0.6 to 1.4 times
    // the Normal interval away.
    EXPECT_EQ(g_weather, g_weather_prev);
    EXPECT_EQ(settings_weather_blend(), 1.0f);
    // With the 150 of the Normal interval this means from 90 up to, but not including, 210.
    EXPECT_GE(g_weather_timer, 150.0f * 0.6f);
    EXPECT_LT(g_weather_timer, 150.0f * 1.4f);
    EXPECT_GE(g_moon_phase, 0.0f);
    EXPECT_LT(g_moon_phase, 1.0f);
}

// Bad values end in one of three ways. Some take a fixed default: hour 24 gives 10 although the
// row held 0. Some keep the row: vk_g8=3 leaves 0. Body, pattern and pattern colour wrap round,
// negatives included: vk_car=6 gives 2 and -1 gives 3, as modulo 4 does, and vk_patc=30 gives 6,
// as modulo 24 does.
TEST_F(SettingsApply, OutOfRangeValuesFallBackOrKeep) {
    struct Case {
        const char *text;
        const int32_t *cell;
        int32_t want;
    };
    const Case cases[] = {
        {"vk_s1=24", &g_settings[SETTING_TIME_OF_DAY], 10},
        {"vk_s1=23", &g_settings[SETTING_TIME_OF_DAY], 23},
        {"vk_s0=5", &g_settings[SETTING_DAY_LENGTH], 2},
        {"vk_s4=-1", &g_settings[SETTING_WEATHER], 6},
        {"vk_s5=2", &g_settings[SETTING_WEATHER_CHANGES], 2},
        {"vk_w3=-1", &g_settings[SETTING_BRIDGES], 2},
        {"vk_w8=4", &g_settings[SETTING_SAUCERS], 4},
        {"vk_w0=5", &g_settings[SETTING_HILLS], 2},
        {"vk_g8=3", &g_settings[SETTING_ART_TEXTURE], 0},   // keeps the row's value
        {"vk_g8=2", &g_settings[SETTING_ART_TEXTURE], 2},
        {"vk_g5=-1", &g_settings[SETTING_FRAME_METER], 3},
        {"vk_g3=0", &g_smooth_edges_active, 0},
        {"vk_zoom=7", &g_view_zoom, 1},
        {"vk_zoom=4", &g_view_zoom, 4},
        {"vk_tp=9", &g_tuning_preset, 0},
        {"vk_tp=8", &g_tuning_preset, 8},
        {"vk_t0=8", &g_car_tuning[0], 8},
        {"vk_t0=9", &g_car_tuning[0], 2},   // keeps the row's value
        {"vk_t9=-2", &g_car_tuning[9], 1},
        {"vk_best=-5", &g_best_score, -5},
        {"vk_coins=123456", &g_coins, 123456},
        {"vk_coins=2147483647", &g_coins, 2147483647},
        {"vk_coins=-1", &g_coins, 0},                       // a damaged count reads as none
        {"vk_coins=-2147483648", &g_coins, 0},
        {"vk_unl=40", &g_unlock_step, 40},
        {"vk_chests=3", &g_chests_opened, 3},
        {"vk_car=6", &g_car_look.body, 2},
        {"vk_car=-1", &g_car_look.body, 3},
        {"vk_paint=26", &g_car_look.paint, 2},
        {"vk_patc=-1", &g_own_pattern_colour, 23},
        {"vk_patc=30", &g_own_pattern_colour, 6},
        {"vk_pat=14", &g_own_pattern, 14},
        {"vk_pat=-1", &g_own_pattern, 18},
    };
    for (const Case &c : cases) {
        // Needed for every case, since a kept value is whatever the last case left. Without it
        // vk_t0=9 would find the 8 stored by the case before it and not the expected 2.
        inputs_reset();
        apply(c.text);
        EXPECT_EQ(*c.cell, c.want) << c.text;
    }
}

TEST_F(SettingsApply, FlagsCountAnyNonZeroValue) {
    struct Case {
        const char *text;
        const uint8_t *flag;
        uint8_t want;
    };
    const Case cases[] = {
        {"vk_view=5", &g_view_chase, 1}, {"vk_view=0", &g_view_chase, 0}, {"vk_hood=0", &g_view_hood, 0},
        {"vk_hood=-3", &g_view_hood, 1}, {"vk_edges=0", &g_outlines, 0},  {"vk_edges=2", &g_outlines, 1},
        {"vk_wany=0", &g_start_anywhere, 0}, {"vk_wany=-7", &g_start_anywhere, 1},
    };
    for (const Case &c : cases) {
        apply(c.text);
        EXPECT_EQ(*c.flag, c.want) << c.text;
    }
}

// The option that comes nth in the unlock order needs vk_unl of at least n: paint 9 is fourth, so
// 3 refuses it and 4 allows it. Counts below zero unlock nothing, and counts past the last unlock,
// such as 90, still unlock paint 23. An index is wrapped before use, so vk_rim=-1 becomes 5.
TEST_F(SettingsApply, CarLookKeepsOnlyUnlockedOptions) {
    struct Case {
        const char *text;
        const int32_t *cell;
        int32_t want;
    };
    const Case cases[] = {
        {"vk_paint=9\nvk_unl=3", &g_car_look.paint, 2},    // Purple is the fourth unlock
        {"vk_paint=9\nvk_unl=4", &g_car_look.paint, 9},
        {"vk_paint=7", &g_car_look.paint, 7},              // free
        {"vk_paint=8\nvk_unl=-2", &g_car_look.paint, 2},
        {"vk_paint=23\nvk_unl=26", &g_car_look.paint, 23},
        {"vk_paint=23\nvk_unl=90", &g_car_look.paint, 23},
        {"vk_paint=23\nvk_unl=25", &g_car_look.paint, 2},
        {"vk_wing=2\nvk_unl=6", &g_car_look.wing, 0},
        {"vk_wing=2\nvk_unl=7", &g_car_look.wing, 2},
        {"vk_wing=1", &g_car_look.wing, 1},
        {"vk_stripe=1\nvk_unl=1", &g_car_look.stripe, 0},  // White stripe is the second unlock
        {"vk_stripe=1\nvk_unl=2", &g_car_look.stripe, 1},
        {"vk_rim=2\nvk_unl=2", &g_car_look.hub, 0},        // Gold wheels are the third
        {"vk_rim=2\nvk_unl=3", &g_car_look.hub, 2},
        {"vk_rim=1", &g_car_look.hub, 1},
        {"vk_rim=-1\nvk_unl=26", &g_car_look.hub, 5},
    };
    for (const Case &c : cases) {
        // No inputs_reset here, which makes the table stricter: vk_paint=8 follows a case that
        // left paint 7 and still must give 2, so a locked option falls back to a fixed choice and
        // not to the previous one.
        apply(c.text);
        EXPECT_EQ(*c.cell, c.want) << c.text;
    }
}

TEST_F(SettingsApply, StoredSeedIsKeptWithoutMarkingTheStoreChanged) {
    // The bare vk_found key fills word 0 and a numbered key the word of that number. The value is
    // signed in the text but kept as bits, so -1 sets all 32, and a word without a key reads 0.
    apply("vk_seed=12345\nvk_found=7\nvk_found3=-1\nvk_found7=16");
    EXPECT_EQ(g_settings[SETTING_SEED], 12345);
    EXPECT_EQ(g_kv_dirty, 0);
    EXPECT_EQ(g_found_bits[0], 7u);
    EXPECT_EQ(g_found_bits[1], 0u);
    EXPECT_EQ(g_found_bits[3], 0xFFFFFFFFu);
    EXPECT_EQ(g_found_bits[7], 16u);
}

TEST_F(SettingsApply, ZeroSeedMakesANewOneAndDropsTheSavedPosition) {
    apply("vk_seed=0\nvk_pseed=0\nvk_px=100");
    EXPECT_NE(g_settings[SETTING_SEED], 0);
    EXPECT_EQ(kv_get("vk_seed", 0), g_settings[SETTING_SEED]);
    // Read after the apply, when the new seed is in place. The stored vk_pseed of 0 equals the old
    // seed but not the new one, so the position must not count as valid.
    saved_position_read();
    EXPECT_EQ(g_saved_valid, 0);
}

TEST_F(SettingsApply, SnowLiesAtOnceWhenTheWeatherIsSnow) {
    apply("vk_s4=5\nvk_s5=2");
    EXPECT_EQ(g_weather, 5);
    EXPECT_EQ(g_weather_prev, 5);
    EXPECT_EQ(g_snow_cover, 1.0f);
    // The interval here is 60, which gives 36 up to but not including 84.
    EXPECT_GE(g_weather_timer, 60.0f * 0.6f);
    EXPECT_LT(g_weather_timer, 60.0f * 1.4f);
    // The cover was 1 from the apply above, so this shows it is set anew each time and not left
    // lying.
    apply("vk_s4=2");
    EXPECT_EQ(g_weather, 2);
    EXPECT_EQ(g_snow_cover, 0.0f);
}

TEST_F(SettingsApply, NewSeedsArePositiveAndOdd) {
    g_kv_dirty = 0;
    for (int i = 0; i < 20; i++) {
        // Set again in each round, because the seed_new before it has already cleared it.
        g_saved_valid = 1;
        seed_new();
        const int32_t s = g_settings[SETTING_SEED];
        EXPECT_GT(s, 0);
        EXPECT_EQ(s & 1, 1);
        EXPECT_EQ(kv_get("vk_seed", 0), s);
        EXPECT_EQ(g_saved_valid, 0);
    }
    EXPECT_EQ(g_kv_dirty, 1);
}

// A run that must repeat exactly keeps the clock out of the weather state and
// the new seed: two starts from the same store and state end alike, and the
// state is the one before the start with its low bit flipped (the clock word
// is 0), drawn on from there.
TEST_F(SettingsApply, WithTheClockFreeTwoStartsGiveTheSameWeatherAndSeed) {
    kept.keep(g_clock_free);
    g_clock_free = 1;
    EXPECT_EQ(clock_mix(), 0u);
    struct Start {
        int32_t weather, seed;
        float timer, moon;
        uint32_t rng;
    } starts[2];
    for (Start &s : starts) {
        inputs_reset();
        g_weather = 0;   // the pick never takes the weather before it
        g_weather_rng = 0x9E3779B9u;
        apply("");   // the weather Changing, no saved seed
        s = {g_weather, g_settings[SETTING_SEED], g_weather_timer, g_moon_phase, g_weather_rng};
    }
    EXPECT_EQ(starts[0].weather, starts[1].weather);
    EXPECT_EQ(starts[0].seed, starts[1].seed);
    EXPECT_EQ(starts[0].seed, 1);
    EXPECT_EQ(starts[0].timer, starts[1].timer);
    EXPECT_EQ(starts[0].moon, starts[1].moon);
    EXPECT_EQ(starts[0].rng, starts[1].rng);
    // The weather pick and the two draws after it, from the flipped state.
    uint32_t s = 0x9E3779B9u ^ 1u;
    // Exactly three draws are allowed for. One more or one fewer draw from g_weather_rng during
    // the apply breaks the comparison below, and so would taking the seed from this state.
    for (int i = 0; i < 3; i++) xorshift32(s);
    EXPECT_EQ(starts[0].rng, s);

    // With the clock the same start takes another state.
    g_clock_free = 0;
    // Rows, previous weather and generator state go back to the same start, which leaves the clock
    // as the only difference.
    inputs_reset();
    g_weather = 0;
    g_weather_rng = 0x9E3779B9u;
    apply("");
    EXPECT_NE(g_weather_rng, starts[0].rng);
}

TEST(GarageUnlocks, FreeOptionsAndTheUnlockOrder) {
    // This test has no fixture to restore globals, so it puts the step back by hand at the end.
    // The checks are EXPECT and not ASSERT, so a failed one does not return before that.
    const int32_t kept = g_unlock_step;
    g_unlock_step = 0;
    for (int p = 0; p < 8; p++) EXPECT_TRUE(garage_option_unlocked(GARAGE_PAINT, p));
    EXPECT_FALSE(garage_option_unlocked(GARAGE_PAINT, 8));
    EXPECT_TRUE(garage_option_unlocked(GARAGE_WHEELS, 1));
    EXPECT_FALSE(garage_option_unlocked(GARAGE_WHEELS, 2));
    EXPECT_TRUE(garage_option_unlocked(GARAGE_WING, 1));
    EXPECT_FALSE(garage_option_unlocked(GARAGE_STRIPE, 1));
    g_unlock_step = 1;
    EXPECT_TRUE(garage_option_unlocked(GARAGE_PAINT, 8));   // Teal first
    // The total of the locked options counted below: 16 + 4 + 1 + 5 = 26.
    g_unlock_step = 26;
    // All 16 paints, 4 wheel colours, 1 wing and 5 stripes beyond the free ones.
    int locked = 0;
    for (int kind = 0; kind < 4; kind++)
        for (int i = 0; i < GARAGE_OPTION_COUNTS[kind]; i++) locked += garage_option_unlocked(kind, i) ? 0 : 1;
    EXPECT_EQ(locked, 0);
    g_unlock_step = kept;
}

}  // namespace
