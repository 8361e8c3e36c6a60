// A run that saves nothing says so on the main menu when it starts, with
// the reason: another copy holds the folder, the settings or the items file
// could not be read, or the last save could not be finished. Before, only
// the log said it, and a player who saw coins 0 and a new world believed
// the progress lost.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "run_game.h"

namespace {

using namespace game_test;

const char CFG[] = "vk_seed=777\nvk_s4=0\nvk_coins=100000\n";
const char ITEMS[] = "3 26 5 1 10 20 Steel Mailbox\n";
const std::string NOTICE_END = ", Coins, Items and Settings Are Not Saved";

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// The lock another copy of the game would hold, held by this test.
struct HeldLock {
    int fd = -1;
    explicit HeldLock(const fs::path &home) {
        fd = open((home / "plenmorvik.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            fd = -1;
        }
    }
    ~HeldLock() {
        if (fd >= 0) close(fd);
    }
};

// The pending file of a purchase: a header, the byte counts, both texts.
std::string pending_of(const std::string &cfg, const std::string &items) {
    return "Plenmorvik Pending Save 1\n" + std::to_string(cfg.size()) + " " + std::to_string(items.size()) + "\n" +
           cfg + items;
}

TEST(SavesOffNotice, TheMainMenuSaysWhyAtStart) {
    const struct {
        const char *what;
        std::function<void(const fs::path &)> plant;
        const char *reason;   // null: the run saves, no notice
    } cases[] = {
        {"nothing wrong", [](const fs::path &) {}, nullptr},
        {"another copy holds the folder", [](const fs::path &) {}, "The Game Is Already Open on These Files"},
        {"a settings file over 1 MiB",
         [](const fs::path &d) { file_write(d / "plenmorvik.cfg", CFG + ("# " + std::string(1 << 20, 'c') + "\n")); },
         "The Settings File Could Not Be Read"},
        {"a folder at the items file",
         [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_directory(d / "plenmorvik_items.txt");
         },
         "The Items File Could Not Be Read"},
        {"a pending save that cannot be finished",
         [](const fs::path &d) {
             file_write(d / "plenmorvik_pending.txt", pending_of("vk_seed=777\nvk_coins=5\n", ITEMS + std::string(ITEMS)));
             fs::create_directory(d / "plenmorvik_items.txt.tmp");
         },
         "The Last Save Could Not Be Finished"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        file_write(home.cfg(), CFG);
        file_write(home.dir / "plenmorvik_items.txt", ITEMS);
        c.plant(home.dir);
        const std::string cfg_before = file_text(home.cfg());
        std::unique_ptr<HeldLock> held;
        if (std::string(c.what) == "another copy holds the folder") {
            held = std::make_unique<HeldLock>(home.dir);
            ASSERT_GE(held->fd, 0);
        }
        RunResult r = run_game(home, {"VK_FRAMES=2", "VK_WF=save:Kept"});
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        if (!c.reason) {
            EXPECT_FALSE(has_line(r.log, "on screen: ")) << r.log;
            continue;
        }
        EXPECT_TRUE(has_line(r.log, std::string("on screen: ") + c.reason + NOTICE_END)) << r.log;
        // Said once: one line, at the start.
        EXPECT_EQ(r.log.find("on screen: "), r.log.rfind("on screen: ")) << r.log;
        // Nothing of the player's files was written over.
        EXPECT_EQ(file_text(home.cfg()), cfg_before);
        if (fs::is_regular_file(home.dir / "plenmorvik_items.txt")) {
            EXPECT_EQ(file_text(home.dir / "plenmorvik_items.txt"), ITEMS);
        }
    }
}

// The notice in the picture: the same start with and without another copy
// holding the folder draws the same frame but for the two lines below the
// menu rows (canvas rows 200 to 224, twice that on a 640 x 480 screen, and
// the few rows the scaled overlay blends into).
TEST(SavesOffNotice, TwoLinesBelowTheMenuAndNothingElse) {
    TempHome home;
    file_write(home.cfg(), CFG);
    file_write(home.dir / "plenmorvik_items.txt", ITEMS);
    const std::vector<std::string> env = {"VK_FRAMES=3", "VK_DT=0.016666667"};
    Ppm held_shot, free_shot;
    {
        HeldLock held(home.dir);
        ASSERT_GE(held.fd, 0);
        RunResult r = run_game(home, env);
        ASSERT_EQ(r.exit_code, 0) << r.log;
        ASSERT_TRUE(has_line(r.log, "on screen: ")) << r.log;
        held_shot = ppm_read(home.shot());
    }
    RunResult r = run_game(home, env);
    ASSERT_EQ(r.exit_code, 0) << r.log;
    ASSERT_FALSE(has_line(r.log, "on screen: ")) << r.log;
    free_shot = ppm_read(home.shot());
    ASSERT_TRUE(held_shot.ok && free_shot.ok);
    ASSERT_EQ(held_shot.w, 640);
    ASSERT_EQ(held_shot.h, 480);
    int inside = 0, outside = 0;
    for (int y = 0; y < held_shot.h; y++)
        for (int x = 0; x < held_shot.w; x++) {
            const bool differs = memcmp(held_shot.at(x, y), free_shot.at(x, y), 3) != 0;
            if (y >= 392 && y < 458) inside += differs;
            else outside += differs;
        }
    EXPECT_EQ(outside, 0);
    // Two lines of text of about 40 letters each.
    EXPECT_GT(inside, 2000);
}

}  // namespace
