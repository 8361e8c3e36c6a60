/*
 * Drives the weather by hand and compares the globals it leaves behind with worked values: blended
 * parameters, fade, change timer, snow cover and lightning. A test starts from the fixture's
 * settled Clear state, sets the globals it needs, steps, picks or blends, and reads the results
 * back. Chance comes from the single state g_weather_rng, so a draw can be foretold with next_u or
 * repeated by putting the state back. The second argument of weather_step says whether the world
 * runs: with false, fades, snow and the decay of lightning go on, but the change timer and the
 * strike draw stand still.
 */
#include <cmath>

#include "game/weather_fixture.h"

TEST_F(WeatherTest, SettledWeatherGivesItsPresetRow) {
    struct Row {
        int32_t weather;
        float values[7];
    };
    const Row rows[] = {
        {WEATHER_CLEAR, {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f}},
        {WEATHER_CLOUDS, {0.85f, 0.22f, 0.88f, 470.0f, 0.0f, 0.0f, 0.0f}},
        {WEATHER_RAIN, {1.0f, 0.5f, 0.72f, 330.0f, 1.0f, 0.0f, 0.0f}},
        {WEATHER_STORM, {1.0f, 0.7f, 0.56f, 280.0f, 1.6f, 0.0f, 0.0f}},
        {WEATHER_FOG, {0.0f, 0.3f, 0.86f, 165.0f, 0.0f, 0.0f, 1.0f}},
        {WEATHER_SNOW, {0.9f, 0.45f, 0.86f, 280.0f, 0.0f, 1.0f, 0.45f}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.weather);
        weather_set(r.weather);
        weather_step(0.016f, false);
        for (int c = 0; c < 7; c++) EXPECT_EQ(g_weather_params[c], r.values[c]) << c;
    }
}

// The weights that count here are Clouds 1.5, Rain 0.3, Storm 0.5 and Fog 0.2, together 2.5. Clear
// is left out as the current weather, and Snow has no share.
TEST_F(WeatherTest, DesertAfterClearPicksCloudsThreeFifthsOfTheTimeAndNeverSnow) {
    g_current_biome = 4;
    g_weather = WEATHER_CLEAR;
    int counts[6] = {};
    const int n = 20000;
    for (int i = 0; i < n; i++) {
        const uint32_t before = g_weather_rng;
        const float u = next_u(before);
        const int32_t w = weather_pick_next();
        ASSERT_GE(w, 0);
        ASSERT_LT(w, 6);
        counts[w]++;
        // Exactly one draw, and Clouds exactly when 2.5 u falls within its 1.5.
        uint32_t s = before;
        xorshift32(s);
        EXPECT_EQ(g_weather_rng, s);
        // With u = 0.5 the left side is 1.25 - 1.5 = -0.25, so Clouds is due; with u = 0.7 it is
        // 0.25 and the pick must be something else.
        EXPECT_EQ(w == WEATHER_CLOUDS, 2.5f * u - 1.5f <= 0.0f);
    }
    EXPECT_EQ(counts[WEATHER_CLEAR], 0);
    EXPECT_EQ(counts[WEATHER_SNOW], 0);
    EXPECT_NEAR((float)counts[WEATHER_CLOUDS] / n, 1.5f / 2.5f, 0.015f);
    EXPECT_NEAR((float)counts[WEATHER_RAIN] / n, 0.3f / 2.5f, 0.01f);
    EXPECT_NEAR((float)counts[WEATHER_STORM] / n, 0.5f / 2.5f, 0.01f);
    EXPECT_NEAR((float)counts[WEATHER_FOG] / n, 0.2f / 2.5f, 0.01f);
}

TEST_F(WeatherTest, PickNeverRepeatsTheCurrentWeather) {
    for (int biome = 0; biome < 6; biome++)
        for (int32_t cur = 0; cur < 6; cur++) {
            g_current_biome = biome;
            g_weather = cur;
            for (int i = 0; i < 500; i++) ASSERT_NE(weather_pick_next(), cur) << biome << " " << cur;
        }
}

TEST_F(WeatherTest, NoTerrainBiomeUsesTheFarmWeights) {
    for (int32_t biome : {-1, 6, 7}) {
        SCOPED_TRACE(biome);
        for (uint32_t s = 1; s < 400; s++) {
            // s % 6 takes each weather in turn as the current one. Both picks start from the same
            // state, so the biome is the only difference between them; the odd multiplier keeps
            // the state from becoming 0, where xorshift would stay stuck.
            g_weather = (int32_t)(s % 6);
            g_current_biome = 3;
            g_weather_rng = s * 2654435761u;
            const int32_t farm = weather_pick_next();
            g_current_biome = biome;
            g_weather_rng = s * 2654435761u;
            ASSERT_EQ(weather_pick_next(), farm);
        }
    }
}

TEST_F(WeatherTest, BlendAdvancesByTheFadeAndStopsAtOne) {
    g_weather_prev = WEATHER_CLEAR;
    g_weather = WEATHER_RAIN;
    settings_set_weather_blend(0.0f);
    g_weather_fade = 20.0f;
    weather_step(0.05f, true);
    EXPECT_FLOAT_EQ(settings_weather_blend(), 0.0025f);
    // The pause page still completes a fade.
    for (int i = 0; i < 390; i++) weather_step(0.05f, false);
    // 391 steps of 0.0025 make 0.9775, still short of 1. The next 20 would carry the sum to
    // 1.0275, so the exact 1 below shows that the blend is capped.
    EXPECT_LT(settings_weather_blend(), 1.0f);
    for (int i = 0; i < 20; i++) weather_step(0.05f, false);
    EXPECT_EQ(settings_weather_blend(), 1.0f);
    EXPECT_EQ(g_weather_params[WP_RAIN], 1.0f);
}

// The weight is s = b * b * (3 - 2b). At b = 0.25 that is 0.0625 * 2.5 = 0.15625, and the view
// distance is 470 - 305 * 0.15625, about 422.3.
TEST_F(WeatherTest, BlendedValuesFollowTheSmoothstep) {
    g_weather_prev = WEATHER_CLEAR;
    g_weather = WEATHER_FOG;
    struct Case {
        float b, s;
    };
    for (const Case &c : {Case{0.0f, 0.0f}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f}, Case{0.75f, 0.84375f}}) {
        settings_set_weather_blend(c.b);
        weather_params_blend();
        EXPECT_FLOAT_EQ(g_weather_params[WP_VIEW_DISTANCE], 470.0f + (165.0f - 470.0f) * c.s) << c.b;
        EXPECT_FLOAT_EQ(g_weather_params[WP_HAZE], c.s) << c.b;
        EXPECT_FLOAT_EQ(g_weather_params[WP_CLOUD], 0.3f - 0.3f * c.s) << c.b;
    }
}

TEST_F(WeatherTest, RainToStormBringsLightningPastAThirdOfTheSmoothstep) {
    g_weather_prev = WEATHER_RAIN;
    g_weather = WEATHER_STORM;
    g_weather_fade = 1e9f;   // the blend stays where it is set
    // s = 1/3 at b ≈ 0.3877.
    settings_set_weather_blend(0.385f);
    uint32_t before = g_weather_rng;
    weather_step(0.05f, true);
    EXPECT_LT(g_weather_params[WP_RAIN], 1.2f);
    EXPECT_EQ(g_weather_rng, before) << "no lightning draw below 1.2";
    settings_set_weather_blend(0.39f);
    before = g_weather_rng;
    weather_step(0.05f, true);
    EXPECT_GT(g_weather_params[WP_RAIN], 1.2f);
    EXPECT_NE(g_weather_rng, before) << "the lightning draw is made";
}

TEST_F(WeatherTest, ChangeWhenTheTimerRunsOutStartsATwentySecondFade) {
    g_settings[SETTING_WEATHER] = WEATHER_CHANGING;
    g_current_biome = 0;
    g_weather = WEATHER_RAIN;
    g_weather_prev = WEATHER_CLEAR;
    g_weather_fade = 4.0f;
    g_weather_timer = 0.03f;
    const uint32_t start = g_weather_rng;

    weather_step(0.05f, true);
    // The results are copied out first because the replay below overwrites g_weather and advances
    // g_weather_rng.
    const int32_t now = g_weather, prev = g_weather_prev;
    const float timer = g_weather_timer, blend = settings_weather_blend(), fade = g_weather_fade;
    const uint32_t state = g_weather_rng;
    const float rain = g_weather_params[WP_RAIN];

    // The same two draws: the pick, then the timer.
    g_weather_rng = start;
    // The pick leaves out the current weather, so Rain has to be current again or the same state
    // could give another answer.
    g_weather = WEATHER_RAIN;
    const int32_t expected = weather_pick_next();
    const float u = weather_rng_float();
    ASSERT_NE(expected, WEATHER_RAIN);
    EXPECT_EQ(now, expected);
    EXPECT_EQ(prev, WEATHER_RAIN);
    EXPECT_EQ(blend, 0.0f);
    EXPECT_EQ(fade, 20.0f);
    // The fixture's row 1 stands for 150 s, so the timer lies between 90 and 210 s; u = 0.5 would
    // give 150.
    EXPECT_FLOAT_EQ(timer, 150.0f * (0.6f + 0.8f * u));
    EXPECT_EQ(state, g_weather_rng);
    // At b = 0 the blended values are still those of the weather fading out.
    EXPECT_EQ(rain, 1.0f);
}

TEST_F(WeatherTest, ChangeTimerSpansItsRowFromSixTenthsToFourteenTenths) {
    g_settings[SETTING_WEATHER] = WEATHER_CHANGING;
    const float seconds[3] = {300.0f, 150.0f, 60.0f};
    for (int row = 0; row < 3; row++) {
        g_settings[SETTING_WEATHER_CHANGES] = row;
        float lo = 1e9f, hi = 0.0f;
        for (int i = 0; i < 2000; i++) {
            // Each change sets the blend to 0 and the timer stands during a fade, so without this
            // reset the next pass would not start a change.
            settings_set_weather_blend(1.0f);
            g_weather_timer = 0.0f;
            weather_step(0.01f, true);
            lo = fminf(lo, g_weather_timer);
            hi = fmaxf(hi, g_weather_timer);
        }
        EXPECT_GE(lo, 0.6f * seconds[row]) << row;
        EXPECT_LT(lo, 0.62f * seconds[row]) << row;
        EXPECT_LT(hi, 1.4f * seconds[row]) << row;
        EXPECT_GT(hi, 1.38f * seconds[row]) << row;
    }
}

TEST_F(WeatherTest, NoChangeIsConsideredWhileFadingPausedOrFixed) {
    g_settings[SETTING_WEATHER] = WEATHER_CHANGING;
    g_weather_timer = 10.0f;
    // A fade under way: the timer stands.
    g_weather_prev = WEATHER_CLOUDS;
    settings_set_weather_blend(0.5f);
    weather_step(0.05f, true);
    EXPECT_EQ(g_weather_timer, 10.0f);
    // The world stopped: the timer stands even with the fade done.
    settings_set_weather_blend(1.0f);
    const uint32_t before = g_weather_rng;
    g_weather_timer = 0.01f;
    weather_step(0.05f, false);
    EXPECT_EQ(g_weather_timer, 0.01f);
    EXPECT_EQ(g_weather_rng, before);
    // A fixed weather row never changes by itself.
    weather_set(WEATHER_FOG);
    g_weather_timer = 0.01f;
    for (int i = 0; i < 100; i++) weather_step(0.05f, true);
    EXPECT_EQ(g_weather, WEATHER_FOG);
    EXPECT_EQ(g_weather_timer, 0.01f);
    EXPECT_EQ(g_weather_rng, before);
}

TEST_F(WeatherTest, SnowSettlesOverThirtySecondsAndMeltsOverSixty) {
    weather_set(WEATHER_SNOW);
    g_snow_cover = 0.0f;
    // Each step closes a share dt / 30 of the gap, so 30 s is the lag and not the time to full
    // cover: the cover stands at about 0.63 then. Melting uses 60 in the same way, leaving 0.61
    // after 30 s and 0.37 after 60 s.
    for (int i = 0; i < 3000; i++) weather_step(0.01f, false);
    EXPECT_NEAR(g_snow_cover, 1.0f - expf(-1.0f), 0.003f);

    weather_set(WEATHER_CLEAR);
    g_snow_cover = 1.0f;
    for (int i = 0; i < 3000; i++) weather_step(0.01f, false);
    EXPECT_NEAR(g_snow_cover, expf(-0.5f), 0.003f) << "half the share after 30 s of melting";
    for (int i = 0; i < 3000; i++) weather_step(0.01f, false);
    EXPECT_NEAR(g_snow_cover, expf(-1.0f), 0.003f);

    // A step longer than the lag reaches the target at once.
    weather_set(WEATHER_SNOW);
    g_snow_cover = 0.2f;
    weather_step(45.0f, false);
    EXPECT_EQ(g_snow_cover, 1.0f);
}

TEST_F(WeatherTest, LightningDecaysFourPerSecondOnEveryPage) {
    weather_set(WEATHER_STORM);
    g_lightning = 1.0f;
    const uint32_t before = g_weather_rng;
    // Each step takes off 4 * 0.1 = 0.4: from 1 to 0.6, to 0.2 and then to 0, where the value is
    // held instead of going to -0.2.
    weather_step(0.1f, false);
    EXPECT_FLOAT_EQ(g_lightning, 0.6f);
    weather_step(0.1f, false);
    EXPECT_FLOAT_EQ(g_lightning, 0.2f);
    weather_step(0.1f, false);
    EXPECT_EQ(g_lightning, 0.0f);
    EXPECT_EQ(g_weather_rng, before) << "no strike is drawn while the world stands";
}

TEST_F(WeatherTest, LightningStrikesWhenTheDrawFallsBelowTheRate) {
    weather_set(WEATHER_STORM);
    const float dt = 0.05f;   // strike when u < 0.006
    g_weather_rng = state_with_next_u(0.12f * dt, true);
    weather_step(dt, true);
    // Exactly 1 means the strike is set after this step's decay; the other way round, 0.2 would
    // already be gone.
    EXPECT_EQ(g_lightning, 1.0f);

    g_lightning = 0.0f;
    g_weather_rng = state_with_next_u(0.12f * dt, false);
    const uint32_t before = g_weather_rng;
    weather_step(dt, true);
    EXPECT_EQ(g_lightning, 0.0f);
    EXPECT_NE(g_weather_rng, before);

    // Plain rain (1.0) never reaches the threshold: no draw at all.
    weather_set(WEATHER_RAIN);
    const uint32_t rain_before = g_weather_rng;
    for (int i = 0; i < 100; i++) weather_step(dt, true);
    EXPECT_EQ(g_weather_rng, rain_before);
    EXPECT_EQ(g_lightning, 0.0f);
}

TEST_F(WeatherTest, FullStormStrikesAboutPointOneTwoTimesASecond) {
    weather_set(WEATHER_STORM);
    int strikes = 0;
    const int frames = 200000;   // 10,000 s at 0.05 s
    for (int i = 0; i < frames; i++) {
        weather_step(0.05f, true);
        // A strike leaves exactly 1 and a step without one drops it to 0.8 or less, so each strike
        // counts once. About 200000 * 0.006 = 1200 are expected.
        if (g_lightning == 1.0f) strikes++;
    }
    EXPECT_NEAR(strikes / 10000.0f, 0.12f, 0.012f);
}
