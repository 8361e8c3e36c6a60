/*
 * Steps day_clock_step by hand and checks g_time_of_day, a fraction of a day, against the day
 * length setting. The weather random state tells whether the moon phase was drawn: it moves when
 * the clock passes 0.75, which is 18:00. The tests expect it to start at WEATHER_RNG_SEED, so
 * finding the seed still there proves that nothing was drawn.
 */
#include <cmath>

#include "game/day_clock.h"
#include "game/weather_fixture.h"

using DayClockTest = WeatherTest;

TEST_F(DayClockTest, EachDayLengthAdvancesTheClockAtItsRate) {
    const float seconds[5] = {0.0f, 240.0f, 600.0f, 1440.0f, 3600.0f};
    for (int row = 0; row < 5; row++) {
        g_settings[SETTING_DAY_LENGTH] = row;
        g_time_of_day = 0.25f;
        day_clock_step(1.5f);
        // Row 1 adds 1.5 / 240 = 0.00625; row 0 is the stopped clock and would divide by zero.
        const float expected = row == 0 ? 0.25f : 0.25f + 1.5f / seconds[row];
        EXPECT_FLOAT_EQ(g_time_of_day, expected) << row;
    }
}

TEST_F(DayClockTest, FourMinutesOfRunningWorldMakeOneDayAndOneNewMoon) {
    g_settings[SETTING_DAY_LENGTH] = 1;
    g_time_of_day = 0.42f;
    int draws = 0;
    float drawn = -1.0f;
    for (int i = 0; i < 4800; i++) {   // 240 s at 0.05 s
        const uint32_t before = g_weather_rng;
        day_clock_step(0.05f);
        if (g_weather_rng != before) {
            draws++;
            drawn = next_u(before);
            EXPECT_GE(g_time_of_day, 0.75f);
        }
    }
    EXPECT_NEAR(g_time_of_day, 0.42f, 1e-3f);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(g_moon_phase, drawn);
}

TEST_F(DayClockTest, MidnightWrapsAndSixInTheEveningDrawsTheMoon) {
    g_settings[SETTING_DAY_LENGTH] = 1;
    g_time_of_day = 0.999f;
    day_clock_step(2.4f);   // + 0.01
    EXPECT_NEAR(g_time_of_day, 0.009f, 1e-5f);
    EXPECT_EQ(g_weather_rng, WEATHER_RNG_SEED);

    g_time_of_day = 0.7499f;
    const float u = next_u(g_weather_rng);
    // 0.05 / 240 adds about 0.0002, enough to pass 0.75.
    day_clock_step(0.05f);
    EXPECT_EQ(g_moon_phase, u);
    // Already past 18:00: no second draw.
    const uint32_t before = g_weather_rng;
    day_clock_step(0.05f);
    EXPECT_EQ(g_weather_rng, before);
}

TEST_F(DayClockTest, StoppedClockStandsAndDrawsNothing) {
    g_settings[SETTING_DAY_LENGTH] = 0;
    g_time_of_day = 0.7499f;
    // At row 1's rate the first of these steps would already pass 0.75.
    for (int i = 0; i < 1000; i++) day_clock_step(0.06f);
    EXPECT_EQ(g_time_of_day, 0.7499f);
    EXPECT_EQ(g_weather_rng, WEATHER_RNG_SEED);
}
