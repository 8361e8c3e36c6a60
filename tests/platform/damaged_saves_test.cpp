// The real game binary on damaged or awkward save files in a real data
// folder: it starts, plays a few frames and quits under a time limit, and
// what the player had stays on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

using namespace game_test;

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// A saved position far beyond where single-precision maths holds once hung
// the first frame in the road sampling; it is refused and the car starts on
// the road, from a settings file and from a loaded world file alike.
TEST(DamagedSaves, FarSavedPositionStartsOnTheRoad) {
    const char *far[] = {"vk_px=1350000000\n", "vk_pz=1350000000\n", "vk_px=134217728\n", "vk_pz=134217728\n"};
    for (const char *line : far) {
        TempHome home;
        file_write(home.cfg(), std::string("vk_seed=777\nvk_pseed=777\nvk_s4=0\n") + line);
        RunResult r = run_game(home, {"VK_FRAMES=3"}, 20);
        EXPECT_FALSE(r.timed_out) << line << r.log;
        EXPECT_EQ(r.exit_code, 0) << line << r.log;
        EXPECT_TRUE(has_line(r.log, "is too far out: starting on the road")) << line << r.log;
    }
    for (const char *line : far) {
        TempHome home;
        settings_pin(home);
        fs::create_directories(home.dir / "worlds");
        file_write(home.dir / "worlds" / "Far.txt",
                   std::string("Plenmorvik World File 1\n[settings]\nvk_seed=777\nvk_pseed=777\nvk_s4=0\n") + line +
                       "[items]\n");
        RunResult loaded = run_game(home, {"VK_FRAMES=3", "VK_WF=load:Far"}, 20);
        EXPECT_FALSE(loaded.timed_out) << line << loaded.log;
        EXPECT_TRUE(has_line(loaded.log, "world file: Loaded Far")) << line << loaded.log;
        // The loaded world's position counts at the next start.
        RunResult next = run_game(home, {"VK_FRAMES=3"}, 20);
        EXPECT_FALSE(next.timed_out) << line << next.log;
        EXPECT_EQ(next.exit_code, 0) << line << next.log;
        EXPECT_TRUE(has_line(next.log, "is too far out: starting on the road")) << line << next.log;
    }
}

}  // namespace
