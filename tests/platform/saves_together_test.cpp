// The real game binary buying, selling and loading worlds in a real data
// folder: the coins and the collection reach the disk together, the store
// neither buys nor sells what it cannot save, a load that cannot be saved
// says so, and a listed world loads the file it was listed from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

using namespace game_test;

const char CFG[] = "vk_seed=777\nvk_s4=0\nvk_coins=100000\n";
const char ITEMS[] = "3 26 5 1 10 20 Steel Mailbox\n";

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// "coins C, collection N" of the world-file test mode's line, which every
// start with VK_WF=list writes after reading the files.
struct Seen {
    int coins = -1, collection = -1;
};

Seen started(const TempHome &home) {
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_WF=list"});
    EXPECT_EQ(r.exit_code, 0) << r.log;
    std::smatch m;
    Seen s;
    if (std::regex_search(r.log, m, std::regex("world file: .*, coins (\\d+), collection (\\d+)"))) {
        s.coins = std::stoi(m[1]);
        s.collection = std::stoi(m[2]);
    }
    return s;
}

// Starts the game, waits for the line that follows the store's keys and
// kills it at once with SIGKILL: no flush and no quit comes after the keys.
std::string run_until_line_and_kill(const TempHome &home, const std::vector<std::string> &extra,
                                    const std::string &line) {
    const fs::path log_path = home.dir.parent_path() / (home.dir.filename().string() + ".log");
    pid_t pid = 0;
    const int rc = game_spawn(home, extra, log_path, &pid);
    if (rc != 0) return "spawn failed";
    RunWatch watch;
    bool seen = false;
    while (watch.going(log_path)) {
        seen = file_text(log_path).find(line) != std::string::npos;
        if (seen) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::string log = file_text(log_path);
    if (pid && !seen) log += "run_until_line_and_kill: " + watch.verdict(log);
    fs::remove(log_path);
    return log;
}

// With the items file unreadable, or every write of the items or the
// settings failing, the purchase is refused: the coins stay, in the game and
// at the next start, and nothing is paid for an item the next start lacks.
TEST(SavesTogether, TheStoreBuysNothingItCannotSave) {
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> plant;
        const char *removed_after;   // the obstacle that goes before the next start, or ""
        int items_at_start;
    };
    const Case cases[] = {
        {"a folder at the items file", [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_directory(d / "plenmorvik_items.txt");
         }, "", 0},
        {"the items file a link to /dev/full", [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_symlink("/dev/full", d / "plenmorvik_items.txt");
         }, "", 0},
        {"every items write fails", [](const fs::path &d) { fs::create_directory(d / "plenmorvik_items.txt.tmp"); },
         "plenmorvik_items.txt.tmp", 1},
        {"every settings write fails", [](const fs::path &d) { fs::create_directory(d / "plenmorvik.cfg.tmp"); },
         "plenmorvik.cfg.tmp", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        file_write(home.cfg(), CFG);
        file_write(home.dir / "plenmorvik_items.txt", ITEMS);
        c.plant(home.dir);
        RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=EEEE"});
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_TRUE(has_line(r.log, ", collection " + std::to_string(c.items_at_start) + ", coins 100000")) << r.log;
        if (*c.removed_after) fs::remove_all(home.dir / c.removed_after);
        const Seen next = started(home);
        EXPECT_EQ(next.coins, 100000);
        EXPECT_EQ(next.collection, c.items_at_start);
    }
}

// The game is killed right after the store's keys, before any flush: a
// sale and a purchase are on the disk whole (the coins with the items).
TEST(SavesTogether, APurchaseAndASaleAreOnTheDiskAtOnce) {
    struct Case {
        const char *keys;
        int items_after;
    };
    for (const Case &c : {Case{"DEE", 0}, Case{"EEEE", 2}}) {
        SCOPED_TRACE(c.keys);
        TempHome home;
        file_write(home.cfg(), CFG);
        file_write(home.dir / "plenmorvik_items.txt", ITEMS);
        const std::string log = run_until_line_and_kill(
            home, {"VK_FRAMES=100000", "VK_STORE=0", std::string("VK_INSTORE=") + c.keys}, "catalog ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(log, m, std::regex("catalog \\d+ things, collection (\\d+), coins (\\d+)"))) << log;
        ASSERT_EQ(std::stoi(m[1]), c.items_after) << log;
        const int coins = std::stoi(m[2]);
        EXPECT_NE(coins, 100000) << log;
        EXPECT_NE(file_text(home.cfg()).find("vk_coins=" + std::to_string(coins) + "\n"), std::string::npos)
            << file_text(home.cfg());
        EXPECT_FALSE(fs::exists(home.dir / "plenmorvik_pending.txt"));
        const Seen next = started(home);
        EXPECT_EQ(next.coins, coins);
        EXPECT_EQ(next.collection, c.items_after);
    }
}

// A load whose settings cannot be written says "Could Not Load" and leaves
// both files as they were; a hand-placed world whose name the cleaner would
// change loads the file that was listed.
TEST(SavesTogether, WorldLoadsAreWholeAndOpenTheListedFile) {
    TempHome home;
    file_write(home.cfg(), CFG);
    file_write(home.dir / "plenmorvik_items.txt", ITEMS);
    fs::create_directories(home.dir / "worlds");
    file_write(home.dir / "worlds" / "Trip.txt",
               "Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_s4=0\nvk_coins=900\n[items]\n"
               "0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n1 45 3 2 -50 60 Hazel the Cow\n");
    fs::create_directory(home.dir / "plenmorvik.cfg.tmp");
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_WF=load:Trip"});
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_line(r.log, "world file: Could Not Load Trip, coins 100000, collection 1")) << r.log;
    EXPECT_EQ(file_text(home.cfg()), CFG);
    EXPECT_EQ(file_text(home.dir / "plenmorvik_items.txt"), ITEMS);
    fs::remove_all(home.dir / "plenmorvik.cfg.tmp");
    RunResult loaded = run_game(home, {"VK_FRAMES=1", "VK_WF=load:Trip"});
    EXPECT_TRUE(has_line(loaded.log, "world file: Loaded Trip, coins 900, collection 2")) << loaded.log;
    const Seen next = started(home);
    EXPECT_EQ(next.coins, 900);
    EXPECT_EQ(next.collection, 2);

    file_write(home.dir / "worlds" / "my.world.txt",
               "Plenmorvik World File 1\n[settings]\nvk_seed=5\nvk_coins=4321\n[items]\n");
    file_write(home.dir / "worlds" / "my_world.txt",
               "Plenmorvik World File 1\n[settings]\nvk_seed=6\nvk_coins=1\n[items]\n3 26 5 1 10 20 Steel Mailbox\n");
    RunResult dotted = run_game(home, {"VK_FRAMES=1", "VK_WF=load:my.world"});
    EXPECT_TRUE(has_line(dotted.log, "world file: Loaded my.world, coins 4321, collection 0")) << dotted.log;
}

// A start of the game removes what kills inside writes left at the
// temporary names of the settings, the items, the pending change and the
// worlds; a start that saves nothing (here: a pending file it cannot read)
// leaves them, and writes neither file at its exit.
TEST(SavesTogether, AStartThatMaySaveRemovesStaleTemporaryFiles) {
    const char *const tmps[] = {"plenmorvik.cfg.tmp", "plenmorvik_items.txt.tmp", "plenmorvik_pending.txt.tmp",
                                "worlds/Trip.txt.tmp"};
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "a start that may save" : "a pending file that cannot be read");
        TempHome home;
        file_write(home.cfg(), CFG);
        file_write(home.dir / "plenmorvik_items.txt", ITEMS);
        fs::create_directories(home.dir / "worlds");
        file_write(home.dir / "worlds" / "Trip.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=5\n[items]\n");
        for (const char *t : tmps) file_write(home.dir / t, "half a file");
        if (!saves) fs::create_directory(home.dir / "plenmorvik_pending.txt");
        RunResult r = run_game(home, {"VK_FRAMES=1"});
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        for (const char *t : tmps) EXPECT_EQ(fs::exists(home.dir / t), !saves) << t;
        EXPECT_EQ(has_line(r.log, "could not be read: it is left as it is, and nothing is saved this run"), !saves)
            << r.log;
        if (!saves) {
            EXPECT_EQ(file_text(home.cfg()), CFG);
        }
    }
}

}  // namespace
