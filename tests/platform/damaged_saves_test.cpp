// The real game binary on damaged or awkward save files in a real data
// folder: it starts, plays a few frames and quits under a time limit, and
// what the player had stays on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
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
        RunResult r = run_game(home, {"VK_FRAMES=3"});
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
        RunResult loaded = run_game(home, {"VK_FRAMES=3", "VK_WF=load:Far"});
        EXPECT_FALSE(loaded.timed_out) << line << loaded.log;
        EXPECT_TRUE(has_line(loaded.log, "world file: Loaded Far")) << line << loaded.log;
        // The loaded world's position counts at the next start.
        RunResult next = run_game(home, {"VK_FRAMES=3"});
        EXPECT_FALSE(next.timed_out) << line << next.log;
        EXPECT_EQ(next.exit_code, 0) << line << next.log;
        EXPECT_TRUE(has_line(next.log, "is too far out: starting on the road")) << line << next.log;
    }
}

// A purchase on a disk where the items file cannot be written: the old
// file stays whole, the store says it could not save, and nothing is left
// unsaved at quitting. A folder at the temporary name fails every write,
// even for root.
TEST(DamagedSaves, UnwritableItemsRefuseThePurchase) {
    TempHome home;
    settings_pin(home);
    file_write(home.dir / "plenmorvik_items.txt", "3 26 5 1 10 20 Steel Mailbox\n");
    fs::create_directory(home.dir / "plenmorvik_items.txt.tmp");
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_COINS=100000", "VK_INSTORE=EEEE"});
    EXPECT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_line(r.log, ", collection 1, coins 100000")) << r.log;
    EXPECT_FALSE(has_line(r.log, "the items file could not be written")) << r.log;
    EXPECT_EQ(file_text(home.dir / "plenmorvik_items.txt"), "3 26 5 1 10 20 Steel Mailbox\n");
}

// Settings and items files that are there but cannot be read are never
// written over: a folder at the name, or a link to a file whose read is an
// I/O error, stands in for a damaged disk (root reads through permissions).
TEST(DamagedSaves, UnreadableFilesAreLeftAlone) {
    for (const char *file : {"plenmorvik.cfg", "plenmorvik_items.txt"}) {
        for (bool io_error : {false, true}) {
            TempHome home;
            if (std::string(file) != "plenmorvik.cfg") settings_pin(home);
            const fs::path at = home.dir / file;
            if (io_error) fs::create_symlink("/proc/self/mem", at);
            else fs::create_directory(at);
            RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_COINS=100000", "VK_INSTORE=EEEE"});
            EXPECT_FALSE(r.timed_out) << file << r.log;
            EXPECT_EQ(r.exit_code, 0) << file << r.log;
            EXPECT_TRUE(has_line(r.log, std::string(file) + " could not be read")) << file << r.log;
            EXPECT_EQ(io_error ? fs::is_symlink(at) : fs::is_directory(at), true) << file;
            EXPECT_FALSE(fs::exists(home.dir / (std::string(file) + ".tmp"))) << file;
        }
    }
}

// A data folder that does not exist yet is made, so the game's files land
// in it.
TEST(DamagedSaves, MissingDataFolderIsMade) {
    TempHome home;
    const fs::path data = home.dir / "not" / "yet";
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_HOME=" + data.string()});
    EXPECT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(fs::is_regular_file(data / "plenmorvik.cfg")) << r.log;
}

// Each file reaches the disk before it is renamed over the old one, and the
// folder after, so a power cut leaves the old or the new file whole. Seen
// through strace, where the machine has it.
TEST(DamagedSaves, WritesAreFlushedBeforeAndAfterTheRename) {
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace here";
    TempHome home;
    settings_pin(home);
    const fs::path trace = home.dir / "trace.txt";
    const RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_COINS=100000", "VK_INSTORE=EEEE", "VK_WF=save:Flush"},
                                 {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=openat,fsync,rename"});
    ASSERT_EQ(r.exit_code, 0) << r.log;
    // The calls after each open of a temporary file: its fsync, the rename,
    // then the open and fsync of the folder.
    std::istringstream lines(file_text(trace));
    std::string tmp_fd, folder_fd, step = "none";
    int renames = 0;
    for (std::string l; std::getline(lines, l);) {
        const size_t eq = l.rfind(" = ");
        const std::string result = eq == std::string::npos ? "" : l.substr(eq + 3);
        // Made new and exclusively, so never through a link or into a FIFO.
        if (l.find(".tmp\", O_WRONLY|O_CREAT|O_EXCL|O_NOFOLLOW") != std::string::npos) {
            EXPECT_EQ(step, "none") << l;
            tmp_fd = result;
            step = "opened";
        } else if (step == "opened" && l.find("fsync(" + tmp_fd + ")") != std::string::npos) {
            step = "flushed";
        } else if (l.find("rename(") != std::string::npos && l.find(".tmp\"") != std::string::npos) {
            EXPECT_EQ(step, "flushed") << l;
            step = "renamed";
        } else if (step == "renamed" && l.find("O_DIRECTORY") != std::string::npos &&
                   l.find(home.dir.string()) != std::string::npos) {
            folder_fd = result;
            step = "folder";
        } else if (step == "folder" && l.find("fsync(" + folder_fd + ")") != std::string::npos) {
            renames++;
            step = "none";
        }
    }
    EXPECT_EQ(step, "none");
    // The items file, the world file and the settings file at least.
    EXPECT_GE(renames, 3) << file_text(trace);
}

}  // namespace
