// Two copies of the real game on one data folder. The first holds the
// folder for its whole run; a second start reads the files as they stand,
// says on the main menu that it saves nothing, refuses what it cannot save
// and writes no file at all, so the first copy's exit save is the only
// writer. A killed copy leaves the folder free, and nothing planted at the
// lock file's name hangs the game, leads it out of the folder or stops it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "run_game.h"
#include "support/file_kinds.h"

namespace {

using namespace game_test;
using test_files::plain_file_at;

const char CFG[] = "vk_seed=777\nvk_s4=0\nvk_coins=100000\n";
const char ITEMS[] = "3 26 5 1 10 20 Steel Mailbox\n";
const char SAVES_OFF_LOG[] = "this run saves nothing";
const char OTHER_COPY_NOTICE[] =
    "on screen: The Game Is Already Open on These Files, Coins, Items and Settings Are Not Saved";

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

void files_put(const TempHome &home) {
    file_write(home.cfg(), CFG);
    file_write(home.dir / "plenmorvik_items.txt", ITEMS);
    fs::create_directories(home.dir / "worlds");
    file_write(home.dir / "worlds" / "Trip.txt",
               "Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_s4=0\nvk_coins=900\n[items]\n"
               "1 45 3 2 -50 60 Hazel the Cow\n");
}

// Every name in the folder with what it holds and when and where it was
// last written: a copy that writes anything, even the same bytes, shows.
struct Entry {
    std::string text;
    long long mtime_ns = 0;
    unsigned long long inode = 0;
    bool operator==(const Entry &) const = default;
};
using Listing = std::map<std::string, Entry>;

void PrintTo(const Entry &e, std::ostream *os) {
    *os << e.text.size() << " bytes, written at " << e.mtime_ns << " ns, inode " << e.inode;
}

Listing listing(const fs::path &dir) {
    Listing l;
    for (const auto &e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        if (name == "game.log" || name == "shot.ppm") continue;   // the test's, not the game's
        struct stat st;
        if (lstat(e.path().c_str(), &st) != 0) continue;
        Entry en;
        if (S_ISREG(st.st_mode)) en.text = file_text(e.path());
        en.mtime_ns = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        en.inode = st.st_ino;
        l[name] = en;
    }
    return l;
}

std::string names_of(const Listing &l) {
    std::string s;
    for (const auto &[name, e] : l) s += name + " (" + std::to_string(e.text.size()) + " bytes)\n";
    return s;
}

// A copy of the game that keeps running until it is stopped, its log
// outside the data folder.
struct Running {
    pid_t pid = 0;
    fs::path log_path;
    Running(const TempHome &home, const std::vector<std::string> &extra, const char *which) {
        log_path = home.dir.parent_path() / (home.dir.filename().string() + "_" + which + ".log");
        if (game_spawn(home, extra, log_path, &pid) != 0) pid = 0;
    }
    ~Running() {
        if (pid) stop(SIGKILL);
        std::error_code ec;
        fs::remove(log_path, ec);
    }
    std::string log() const { return file_text(log_path); }
    // Waits for a log line; false when the game ended first, or when it
    // made no progress at all for RUN_STALL_SECONDS (a hang, not a slow machine).
    bool wait_for(const std::string &text) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds((long)RUN_STALL_SECONDS);
        size_t seen = 0;
        while (pid && std::chrono::steady_clock::now() < deadline) {
            const std::string l = log();
            if (has_line(l, text)) return true;
            if (l.size() != seen) {
                seen = l.size();
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds((long)RUN_STALL_SECONDS);
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Sends the signal and waits for the end; the exit code, or -1 when a
    // signal ended it. A copy that does not end within RUN_STALL_SECONDS is killed.
    int stop(int sig) {
        if (!pid) return -1;
        kill(pid, sig);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds((long)RUN_STALL_SECONDS);
        while (waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// "coins C, collection N" as a start reads the files.
std::pair<int, int> started(const TempHome &home) {
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_WF=list"});
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_FALSE(has_line(r.log, SAVES_OFF_LOG)) << r.log;
    std::smatch m;
    if (!std::regex_search(r.log, m, std::regex("world file: .*, coins (\\d+), collection (\\d+)"))) return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// A second copy once bought, sold and loaded worlds over the first's files,
// and the first's exit save then wrote its own coins over them: the item
// bought stayed and its price came back. Now the second copy buys, sells
// and loads nothing, writes no file, and the first copy's exit save is what
// the next start reads.
TEST(TwoCopies, ASecondCopyWritesNothingAndTheFirstSavesAtExit) {
    TempHome home;
    files_put(home);
    Running first(home, {"VK_FRAMES=100000000", "VK_STORE=0", "VK_INSTORE=EEEE"}, "first");
    ASSERT_TRUE(first.wait_for("catalog ")) << first.log();
    std::smatch m;
    const std::string first_log = first.log();
    ASSERT_TRUE(std::regex_search(first_log, m, std::regex("catalog \\d+ things, collection 2, coins (\\d+)")))
        << first_log;
    const std::string coins = m[1];
    ASSERT_NE(coins, "100000");
    const Listing before = listing(home.dir);
    EXPECT_TRUE(plain_file_at(home.dir / "plenmorvik.lock")) << names_of(before);

    const struct {
        const char *what;
        std::vector<std::string> env;
        std::string line;   // what the second copy holds afterwards
    } seconds[] = {
        {"a purchase", {"VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=EEEE"}, ", collection 2, coins " + coins},
        {"a sale", {"VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=DEE"}, ", collection 2, coins " + coins},
        {"a world load", {"VK_FRAMES=1", "VK_WF=load:Trip"}, "Could Not Load Trip, coins " + coins + ", collection 2"},
        {"a world save and a quit", {"VK_FRAMES=100000000", "VK_WF=save:Trip"}, "Saved Over Trip, coins " + coins},
    };
    for (const auto &s : seconds) {
        SCOPED_TRACE(s.what);
        const Listing now = listing(home.dir);
        RunResult r;
        if (std::string(s.what) != "a world save and a quit") {
            r = run_game(home, s.env);
            EXPECT_FALSE(r.timed_out) << r.log;
        } else {
            // Quit as a player quits, with the position and the coins saved.
            Running second(home, s.env, "second");
            EXPECT_TRUE(second.wait_for("world file: ")) << second.log();
            r.exit_code = second.stop(SIGTERM);
            r.log = second.log();
        }
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_TRUE(has_line(r.log, "another copy of the game is using " + (home.dir / "plenmorvik.lock").string() +
                                        ": this run saves nothing"))
            << r.log;
        EXPECT_TRUE(has_line(r.log, OTHER_COPY_NOTICE)) << r.log;
        EXPECT_TRUE(has_line(r.log, s.line)) << r.log;
        // A world file, saved by name, is the one thing a second copy may
        // write: it holds what that copy shows and never the player's files.
        Listing after = listing(home.dir);
        if (std::string(s.what) == "a world save and a quit") {
            EXPECT_NE(after["worlds/Trip.txt"], now.at("worlds/Trip.txt"));
            EXPECT_TRUE(has_line(after["worlds/Trip.txt"].text, "\nvk_coins=" + coins + "\n"));
            after["worlds/Trip.txt"] = now.at("worlds/Trip.txt");
            after["worlds"] = now.at("worlds");
        }
        EXPECT_EQ(after, now) << names_of(after);
    }
    EXPECT_TRUE(first.wait_for("catalog "));
    const Listing before_exit = listing(home.dir);
    EXPECT_EQ(before_exit.at("plenmorvik.cfg"), before.at("plenmorvik.cfg"));
    EXPECT_EQ(before_exit.at("plenmorvik_items.txt"), before.at("plenmorvik_items.txt"));

    // The first copy quits as a player quits it and saves as usual.
    EXPECT_EQ(first.stop(SIGTERM), 0) << first.log();
    EXPECT_FALSE(has_line(first.log(), SAVES_OFF_LOG)) << first.log();
    EXPECT_TRUE(has_line(file_text(home.cfg()), "\nvk_coins=" + coins + "\n")) << file_text(home.cfg());
    EXPECT_EQ(file_text(home.dir / "plenmorvik_items.txt"), before.at("plenmorvik_items.txt").text);
    EXPECT_FALSE(fs::exists(home.dir / "plenmorvik_pending.txt"));
    const auto next = started(home);
    EXPECT_EQ(next.first, std::stoi(coins));
    EXPECT_EQ(next.second, 2);
}

// The system drops the lock of a copy killed with SIGKILL: the next start
// has the folder and saves its purchase.
TEST(TwoCopies, AKilledCopyLeavesTheFolderFree) {
    TempHome home;
    files_put(home);
    {
        Running first(home, {"VK_FRAMES=100000000", "VK_WF=list"}, "first");
        ASSERT_TRUE(first.wait_for("world file: ")) << first.log();
        EXPECT_EQ(first.stop(SIGKILL), -1);
    }
    EXPECT_TRUE(plain_file_at(home.dir / "plenmorvik.lock"));
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=EEEE"});
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_FALSE(has_line(r.log, SAVES_OFF_LOG)) << r.log;
    EXPECT_FALSE(has_line(r.log, "on screen: ")) << r.log;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.log, m, std::regex("catalog \\d+ things, collection 2, coins (\\d+)"))) << r.log;
    const auto next = started(home);
    EXPECT_EQ(next.first, std::stoi(m[1]));
    EXPECT_EQ(next.second, 2);
}

// What stands at the lock file's name was not made by the game. A link (to
// a file outside, or to nothing) or a FIFO is replaced by a plain file and
// the run saves as usual; nothing outside the folder is written and no
// FIFO's open waits. A folder there cannot be locked: the run plays on,
// saves nothing and says so.
TEST(TwoCopies, NothingAtTheLockNameHangsOrMisleadsTheGame) {
    TempHome outside;
    const fs::path victim = outside.dir / "victim.txt";
    const struct {
        const char *what;
        std::function<void(const fs::path &)> plant;
        bool saves;
    } cases[] = {
        {"a link to a file outside", [&](const fs::path &at) { fs::create_symlink(victim, at); }, true},
        {"a link to nothing outside", [&](const fs::path &at) { fs::create_symlink(outside.dir / "none", at); }, true},
        {"a FIFO", [](const fs::path &at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }, true},
        {"a folder", [](const fs::path &at) { fs::create_directory(at); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        files_put(home);
        file_write(victim, "the player's own file\n");
        const fs::path at = home.dir / "plenmorvik.lock";
        c.plant(at);
        RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=EEEE"});
        EXPECT_FALSE(r.timed_out) << r.log;
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_EQ(file_text(victim), "the player's own file\n");
        EXPECT_FALSE(fs::exists(outside.dir / "none"));
        if (c.saves) {
            EXPECT_TRUE(plain_file_at(at));
            EXPECT_FALSE(has_line(r.log, SAVES_OFF_LOG)) << r.log;
            EXPECT_TRUE(has_line(r.log, ", collection 2, coins ")) << r.log;
        } else {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(at)));
            EXPECT_TRUE(has_line(r.log, SAVES_OFF_LOG)) << r.log;
            EXPECT_TRUE(has_line(r.log, "on screen: The Game's Folder Could Not Be Locked, ")) << r.log;
            EXPECT_TRUE(has_line(r.log, ", collection 1, coins 100000")) << r.log;
            EXPECT_EQ(file_text(home.cfg()), CFG);
            EXPECT_EQ(file_text(home.dir / "plenmorvik_items.txt"), ITEMS);
        }
    }
}

}  // namespace
