// The real binary drives: with automatic gas the car has moved on along the
// road by the time of the shot, and the HUD shows its speed. Every frame
// steps the game by a fixed time (VK_DT), which also keeps the clock out of
// the random state, so a drive is the same on every run however fast this
// machine draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "run_game.h"

using namespace game_test;

namespace {

// Two seconds of game time at each frame rate.
struct Rate {
    int fps;
    const char *dt;
    int frames;
};
const Rate RATES[] = {{20, "0.05", 40}, {60, "0.016666667", 120}, {144, "0.0069444444", 288}};
const Rate &RATE_60 = RATES[1];

// Auto Quality follows the measured frame rate and the Frame Meter shows
// it: both off, so the picture depends on the game step alone.
void settings_pin_drive(const TempHome &home) {
    file_write(home.cfg(), "vk_seed=777\nvk_s4=0\nvk_g2=0\nvk_g5=0\n");
}

Ppm drive_shot(const TempHome &home, const Rate &rate, bool gas) {
    std::vector<std::string> env = {"VK_DRIVE=1", "VK_SCENE=0.5,0,0", std::string("VK_DT=") + rate.dt,
                                    "VK_FRAMES=" + std::to_string(rate.frames)};
    // VK_GAS=N is gas in the first N - 1 driving frames: gas in every one.
    if (gas) env.push_back("VK_GAS=" + std::to_string(rate.frames + 1));
    settings_pin_drive(home);
    RunResult r = run_game(home, env);
    EXPECT_EQ(r.exit_code, 0) << r.log;
    return ppm_read(home.shot());
}

// Pixels of the speed digits (top left) that are bright white.
long speed_ink(const Ppm &img) {
    long n = 0;
    for (int y = 6; y < 38; y++)
        for (int x = 8; x < 60; x++) {
            const uint8_t *p = img.at(x, y);
            n += p[0] > 215 && p[1] > 215 && p[2] > 215;
        }
    return n;
}

}  // namespace

class DriveShot : public ::testing::TestWithParam<Rate> {};

TEST_P(DriveShot, GasMovesTheCarAlongTheRoad) {
    const Rate &rate = GetParam();
    TempHome still_home, gas_home;
    Ppm still = drive_shot(still_home, rate, false);
    Ppm moved = drive_shot(gas_home, rate, true);
    ASSERT_TRUE(still.ok && moved.ok);
    EXPECT_GT(speed_ink(still), 40);   // the standing car's "0" is there
    // The ground and the roadside have moved past: over a third of the lower
    // half differs after these two seconds at every rate here; between two
    // standing shots it is well under 1 %.
    long differ = 0, total = 0;
    for (int y = 250; y < 470; y += 2)
        for (int x = 0; x < 640; x += 2) {
            total++;
            const uint8_t *a = still.at(x, y), *b = moved.at(x, y);
            differ += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) > 30;
        }
    EXPECT_GT(differ * 4, total) << differ << " of " << total;
    // The speed digits of the HUD read differently: "0" standing.
    long changed = 0;
    for (int y = 6; y < 38; y++)
        for (int x = 8; x < 60; x++) changed += memcmp(still.at(x, y), moved.at(x, y), 3) != 0;
    EXPECT_GT(changed, 40);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DriveShot, ::testing::ValuesIn(RATES),
                         [](const ::testing::TestParamInfo<Rate> &info) {
                             return std::to_string(info.param.fps) + "fps";
                         });

TEST(DriveShotRepeat, AFixedFrameStepRepeatsTheDriveExactly) {
    TempHome first_home, second_home;
    Ppm first = drive_shot(first_home, RATE_60, true);
    Ppm second = drive_shot(second_home, RATE_60, true);
    ASSERT_TRUE(first.ok && second.ok);
    ASSERT_EQ(first.rgb.size(), second.rgb.size());
    long differ = 0;
    for (size_t i = 0; i < first.rgb.size(); i += 3) differ += memcmp(&first.rgb[i], &second.rgb[i], 3) != 0;
    EXPECT_EQ(differ, 0) << "pixels that differ between two runs of the same drive";
}

// Rain, a night storm and snow draw their drops, flakes and lightning from
// the weather's random state, and a data folder without a saved seed makes a
// new world: under a fixed frame step neither takes the clock, so two runs
// give the same picture byte for byte.
struct WeatherScene {
    const char *name;
    const char *scene;
};
const WeatherScene WEATHER_SCENES[] = {{"Rain", "0.5,0,2"}, {"NightStorm", "0.92,0,3"}, {"Snow", "0.5,0,5"}};

class DriveShotWeatherRepeat : public ::testing::TestWithParam<WeatherScene> {};

TEST_P(DriveShotWeatherRepeat, AFixedFrameStepRepeatsTheWeatherAndTheNewWorld) {
    Ppm shots[2];
    for (Ppm &shot : shots) {
        TempHome home;
        // Auto Quality and the Frame Meter follow the measured frame rate.
        file_write(home.cfg(), "vk_g2=0\nvk_g5=0\n");
        RunResult r = run_game(home,
                               {"VK_DRIVE=1", std::string("VK_SCENE=") + GetParam().scene,
                                std::string("VK_DT=") + RATE_60.dt, "VK_FRAMES=30", "VK_GAS=31"});
        ASSERT_EQ(r.exit_code, 0) << r.log;
        shot = ppm_read(home.shot());
        ASSERT_TRUE(shot.ok);
    }
    ASSERT_EQ(shots[0].rgb.size(), shots[1].rgb.size());
    long differ = 0;
    for (size_t i = 0; i < shots[0].rgb.size(); i += 3) differ += memcmp(&shots[0].rgb[i], &shots[1].rgb[i], 3) != 0;
    EXPECT_EQ(differ, 0) << "pixels that differ between two runs of the same " << GetParam().name << " drive";
}

INSTANTIATE_TEST_SUITE_P(Weathers, DriveShotWeatherRepeat, ::testing::ValuesIn(WEATHER_SCENES),
                         [](const ::testing::TestParamInfo<WeatherScene> &info) { return info.param.name; });
