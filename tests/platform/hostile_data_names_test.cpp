// The real game binary on files it did not write, at the names of its data
// files and their temporary files: a settings file with a long line or a
// zero byte before the keys, FIFOs, and links leading out of the data
// folder. It starts, saves and quits under a time limit; what the file held
// stays, nothing outside the data folder is written, and no FIFO hangs it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "run_game.h"
#include "support/file_kinds.h"

namespace {

using namespace game_test;
using test_files::fifo_at;
using test_files::plain_file_at;

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// A long line or a zero byte before the seed and the coins once ended the
// read there: the start made a new world with no coins and the exit save
// wrote the file without them.
TEST(HostileDataNames, KeysAfterALongLineOrAZeroByteAreKept) {
    const std::string keys = "vk_s4=0\nvk_seed=777\nvk_coins=424242\n";
    const std::string zero("vk_s4=0\nvk_seed=777\n\0vk_coins=424242\n", 36);
    const struct {
        const char *name;
        std::string text;
    } cases[] = {
        {"a 20,000-byte comment line", "# " + std::string(19998, 'c') + "\n" + keys},
        {"a zero byte", zero},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        file_write(home.cfg(), c.text);
        RunResult r = run_game(home, {"VK_FRAMES=3", "VK_WF=list"});
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_TRUE(has_line(r.log, "coins 424242, collection 0, seed 777")) << r.log;
        const std::string after = file_text(home.cfg());
        EXPECT_TRUE(has_line(after, "\nvk_seed=777\n")) << after.substr(0, 300);
        EXPECT_TRUE(has_line(after, "\nvk_coins=424242\n")) << after.substr(0, 300);
    }
}

// A FIFO at a name the game reads at start-up or looks at when it saves:
// the game starts and quits; a FIFO at the settings or the items file is a
// file that cannot be read (logged, left alone), one at a temporary name is
// replaced by the save's own file, and one at a world's name is looked at,
// never opened.
TEST(HostileDataNames, FifosNeverHangTheGame) {
    const std::vector<std::string> buy = {"VK_FRAMES=1", "VK_STORE=0", "VK_COINS=100000", "VK_INSTORE=EEEE",
                                          "VK_WF=save:World 1"};
    const struct {
        const char *at;
        const char *logged;   // null: read or replaced as usual
        const char *saved;
    } cases[] = {
        {"plenmorvik.cfg", "plenmorvik.cfg could not be read", "Saved World 1"},
        {"plenmorvik_items.txt", "plenmorvik_items.txt could not be read", "Saved World 1"},
        {"plenmorvik_world.txt", nullptr, "Saved World 1"},
        {"worlds/World 1.txt", nullptr, "Saved Over World 1"},
        {"plenmorvik.cfg.tmp", nullptr, "Saved World 1"},
        {"plenmorvik_items.txt.tmp", nullptr, "Saved World 1"},
        {"worlds/World 1.txt.tmp", nullptr, "Saved World 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at);
        TempHome home;
        const std::string at_name = c.at;
        if (at_name != "plenmorvik.cfg") settings_pin(home);
        fs::create_directories(home.dir / "worlds");
        const fs::path at = home.dir / c.at;
        ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
        RunResult r = run_game(home, buy);
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_TRUE(has_line(r.log, std::string("world file: ") + c.saved)) << r.log;
        if (c.logged) {
            EXPECT_TRUE(has_line(r.log, c.logged)) << r.log;
            EXPECT_TRUE(fifo_at(at));
        }
        if (at_name != "plenmorvik.cfg") {
            EXPECT_TRUE(plain_file_at(home.cfg()));
        }
        if (at_name == "plenmorvik.cfg") {
            // Settings that cannot be saved cannot pay: the store buys nothing.
            EXPECT_FALSE(fs::exists(fs::symlink_status(home.dir / "plenmorvik_items.txt")));
        } else if (at_name != "plenmorvik_items.txt") {
            EXPECT_TRUE(plain_file_at(home.dir / "plenmorvik_items.txt"));
            EXPECT_FALSE(file_text(home.dir / "plenmorvik_items.txt").empty());
        }
        EXPECT_TRUE(plain_file_at(home.dir / "worlds" / "World 1.txt"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(home.dir / "plenmorvik.cfg.tmp")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(home.dir / "plenmorvik_items.txt.tmp")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(home.dir / "worlds" / "World 1.txt.tmp")));
    }
}

// A link at a temporary name once took the save's bytes to the file it led
// to, and the rename then put the link in the data file's place. The save
// makes its own file instead: the files outside stay as they were and every
// data file is a plain file.
TEST(HostileDataNames, LinksAtTemporaryNamesLeadNowhere) {
    TempHome home;
    TempHome outside;
    settings_pin(home);
    fs::create_directories(home.dir / "worlds");
    const std::string victim = "the player's own file\n";
    const char *tmps[] = {"plenmorvik.cfg.tmp", "plenmorvik_items.txt.tmp", "worlds/Trip.txt.tmp"};
    for (int i = 0; i < 3; i++) {
        const fs::path to = outside.dir / ("victim" + std::to_string(i) + ".txt");
        file_write(to, victim);
        fs::create_symlink(to, home.dir / tmps[i]);
    }
    RunResult r = run_game(
        home, {"VK_FRAMES=1", "VK_STORE=0", "VK_COINS=100000", "VK_INSTORE=EEEE", "VK_WF=save:Trip"});
    EXPECT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_line(r.log, "world file: Saved Trip")) << r.log;
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(tmps[i]);
        EXPECT_EQ(file_text(outside.dir / ("victim" + std::to_string(i) + ".txt")), victim);
        EXPECT_FALSE(fs::exists(fs::symlink_status(home.dir / tmps[i])));
    }
    for (const char *data : {"plenmorvik.cfg", "plenmorvik_items.txt", "worlds/Trip.txt"}) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(plain_file_at(home.dir / data));
        EXPECT_GT(fs::file_size(home.dir / data), 0u);
    }
    EXPECT_TRUE(has_line(file_text(home.cfg()), "vk_seed=777\n"));
}

}  // namespace
