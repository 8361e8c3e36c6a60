// The real binary drives: with automatic gas the car has moved on along the
// road by the time of the shot, and the HUD shows its speed.
#include <gtest/gtest.h>

#include <cstring>

#include "run_game.h"

using namespace game_test;

namespace {

// The car moves by the real time between frames, so the drive is long
// enough in frames for a faster renderer too.
Ppm drive_shot(const TempHome &home, bool gas) {
    std::vector<std::string> env = {"VK_DRIVE=1", "VK_FRAMES=240", "VK_SCENE=0.5,0,0"};
    if (gas) env.push_back("VK_GAS=240");
    settings_pin(home);
    RunResult r = run_game(home, env, 60);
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

TEST(DriveShot, GasMovesTheCarAlongTheRoad) {
    TempHome still_home, gas_home;
    Ppm still = drive_shot(still_home, false);
    Ppm moved = drive_shot(gas_home, true);
    ASSERT_TRUE(still.ok && moved.ok);
    // The ground and the roadside have moved past. How much of the lower
    // half differs depends on where the drive ends (a fifth to all of it in
    // runs here); between two standing shots it is well under 1 %.
    long differ = 0, total = 0;
    for (int y = 250; y < 470; y += 2)
        for (int x = 0; x < 640; x += 2) {
            total++;
            const uint8_t *a = still.at(x, y), *b = moved.at(x, y);
            differ += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) > 30;
        }
    EXPECT_GT(differ * 20, total) << differ << " of " << total;
    // The speed digits of the HUD read differently: "0" standing.
    long changed = 0;
    for (int y = 6; y < 38; y++)
        for (int x = 8; x < 60; x++) changed += memcmp(still.at(x, y), moved.at(x, y), 3) != 0;
    EXPECT_GT(changed, 40);
    EXPECT_GT(speed_ink(still), 40);   // the standing car's "0" is there
}
