// A purchase, a sale and a world load change the settings file and the
// items file together: after any failed write, and after a stop at any step
// between the writes, the next start has both changes or neither, and the
// game never says "Bought", "Sold" or "Loaded" for a change it did not save.
#include "persist/save_pair.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

#include "persist/item_prices.h"
#include "persist/saves_off.h"
#include "persist/settings_apply.h"
#include "render/frame.h"
#include "ui/page_machine.h"
#include "world_load_fixture.h"

using namespace persist_test;

namespace {

// A forked child that stops itself at a step of a change ends by SIGALRM
// instead when the step never comes: a guard against a hang only, far
// beyond the milliseconds a change takes on a machine however busy.
constexpr unsigned CHILD_CAP_SECONDS = 300;

const char OLD_ITEMS[] = "3 26 5 1 10 20 Steel Mailbox\n3 26 7 1 10 20 Giant Mailbox\n";
const char OLD_CFG[] = "vk_seed=777\nvk_coins=5000\n";
const char TRIP[] = "Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_coins=900\n[items]\n"
                    "0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n";

// A pending file as the game writes it.
std::string pending_text(const std::string &settings, const std::string &items) {
    return "Plenmorvik Pending Save 1\n" + std::to_string(settings.size()) + " " + std::to_string(items.size()) +
           "\n" + settings + items;
}

// Root may read and remove any file: a child that must meet the file modes
// a player meets drops to the user nobody. OTHER_UID owns what the player
// did not make.
constexpr uid_t PLAYER_UID = 65534;
constexpr uid_t OTHER_UID = 65533;

bool as_root() { return geteuid() == 0; }

// Runs fn in a child process with a player's rights (nobody, when the test
// runs as root) and returns the text fn returned, or why there is none.
std::string as_player(const std::function<std::string()> &fn) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(out[0]);
        alarm(CHILD_CAP_SECONDS);
        if (as_root() && (setgroups(0, nullptr) != 0 || setgid(PLAYER_UID) != 0 || setuid(PLAYER_UID) != 0)) _exit(4);
        const std::string text = fn();
        const bool written = write(out[1], text.data(), text.size()) == (ssize_t)text.size();
        _exit(written ? 0 : 5);
    }
    close(out[1]);
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, (size_t)n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child status " + std::to_string(status);
    return text;
}

// The data folder and the two files belong to the player.
void player_owns(const fs::path &dir) {
    if (!as_root()) return;
    for (const fs::path &p : {dir, dir / "plenmorvik.cfg", dir / "plenmorvik_items.txt"})
        EXPECT_EQ(chown(p.c_str(), PLAYER_UID, PLAYER_UID), 0) << p;
}

// Sets or clears the immutable attribute (no one may remove, rename or
// change the file, root neither); false where the file system or the
// process cannot.
bool immutable_set(const fs::path &p, bool on) {
    const int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

// What a start reads back: the coins of the settings file and the names of
// the collection, through the game's own readers.
struct Saved {
    int32_t coins;
    int32_t seed;
    std::vector<std::string> names;
    bool operator==(const Saved &o) const { return coins == o.coins && seed == o.seed && names == o.names; }
};

std::ostream &operator<<(std::ostream &os, const Saved &s) {
    os << "coins " << s.coins << ", seed " << s.seed << ", items";
    for (const std::string &n : s.names) os << " [" << n << "]";
    return os;
}

Saved in_memory() {
    Saved s{g_coins, g_settings[SETTING_SEED], {}};
    for (int i = 0; i < g_collection_count; i++) s.names.push_back(g_collection[i].name);
    return s;
}

class SaveTogether : public WorldLoadTest {
public:
    void SetUp() override {
        WorldLoadTest::SetUp();
        kept.keep(g_rings);
        g_rings = -1;   // a world load restarts no chunk ring here
        kept.keep(g_store_page);
        kept.keep(g_store_cursor);
        kept.keep(g_store_category);
        kept.keep(g_store_kinds);
        kept.keep(g_store_kind_count);
        kept.keep(g_store_kind_sel);
        kept.keep(g_store_visit);
        kept.keep(g_toast_corner);
        g_save_pair_step = nullptr;
    }
    void TearDown() override {
        g_save_pair_step = nullptr;
        size_t len = 0;
        free(save_pair_items_take(&len));
        WorldLoadTest::TearDown();
    }

    fs::path cfg() const { return dir / "plenmorvik.cfg"; }
    fs::path pending() const { return dir / "plenmorvik_pending.txt"; }

    void files_put(const std::string &cfg_text = OLD_CFG, const std::string &items_text = OLD_ITEMS) {
        file_write(cfg(), cfg_text);
        file_write(items_path(), items_text);
    }

    // The start-up of the game: a change left half done is finished, then
    // the settings are read and applied and the collection is read.
    Saved start() {
        kv_clear();
        g_items_locked = 0;
        g_saves_off = SAVES_ON;
        g_items_unsaved = 0;
        EXPECT_TRUE(kv_path_set(dir.c_str()));
        save_pair_recover();
        kv_load();
        settings_apply();
        collection_load();
        return in_memory();
    }

    // Quitting: the settings flush and the last items flush.
    void quit() {
        kv_save();
        collection_quit_flush();
    }

    static CollectionItem mailbox() {
        CollectionItem e = {};
        e.category = CATEGORY_ASSORTED;
        e.kind = 26;
        e.variant = 9;
        e.zone = 1;
        e.x = 10.0f;
        e.z = 20.0f;
        snprintf(e.name, sizeof e.name, "Tiny Mailbox");
        return e;
    }

    // Return on the store's items page with one thing in stock.
    void buy(const CollectionItem &e) {
        g_page = PAGE_STORE;
        g_store_page = STORE_ITEMS;
        g_store_stock_count = 1;
        g_store_stock[0] = e;
        g_store_kinds[0] = e.kind;
        g_store_kind_count = 1;
        g_store_kind_sel = 0;
        g_store_category = e.category;
        g_store_cursor[3] = 0;
        ui_key_action(KEY_RETURN);
    }

    // Return on the sell page with the cursor on entry index.
    void sell(int index) {
        g_page = PAGE_STORE;
        g_store_page = STORE_SELL;
        g_store_cursor[3] = index;
        ui_key_action(KEY_RETURN);
    }

    // A whole run in short: the start, a purchase and the quit with the
    // settings changed. What the start read and what the store said.
    std::string start_buy_quit() {
        std::ostringstream os;
        os << start() << ", saves off " << (int)g_saves_off;
        buy(mailbox());
        os << ", " << g_toast_corner;
        g_kv_dirty = 1;
        quit();
        return os.str();
    }

    void world_load(const std::string &file, const std::string &text) {
        fs::create_directories(worlds());
        file_write(worlds() / file, text);
        world_list();
        world_list_key(KEY_RETURN);
    }
    // Runs fn in a child killed by SIGKILL just after the paired write's
    // step `at`; fails the test when the step never came.
    static void killed_at_step(int at, const std::function<void()> &fn) {
        fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            static int kill_at;
            kill_at = at;
            g_save_pair_step = [](int s) {
                if (s == kill_at) raise(SIGKILL);
            };
            alarm(CHILD_CAP_SECONDS);
            fn();
            _exit(3);   // the step never came
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    }
};

// After "Bought" and "Sold" both files hold the change already: no settings
// flush comes between the item and the coins.
TEST_F(SaveTogether, APurchaseAndASaleReachBothFilesAtOnce) {
    files_put();
    const Saved before = start();
    ASSERT_EQ(before.coins, 5000);
    const CollectionItem e = mailbox();
    const int32_t price = item_price(&e);
    ASSERT_GT(price, 0);
    buy(e);
    EXPECT_STREQ(g_toast_corner, ("Bought for $" + std::to_string(price)).c_str());
    const Saved bought = in_memory();
    EXPECT_EQ(bought.coins, 5000 - price);
    EXPECT_EQ(bought.names.size(), 3u);
    EXPECT_NE(file_text(cfg()).find("vk_coins=" + std::to_string(5000 - price) + "\n"), std::string::npos);
    EXPECT_EQ(start(), bought);

    sell(0);
    EXPECT_EQ(std::string(g_toast_corner).rfind("Sold for $", 0), 0u) << g_toast_corner;
    const Saved sold = in_memory();
    EXPECT_GT(sold.coins, bought.coins);
    EXPECT_EQ(sold.names.size(), 2u);
    EXPECT_EQ(start(), sold);
    EXPECT_FALSE(fs::exists(pending()));
}

// While either file cannot be written the store says so and neither buys
// nor sells: the coins and the collection stay as they were, in the game
// and at the next start.
TEST_F(SaveTogether, NothingIsBoughtOrSoldWhileItCannotBeSaved) {
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> before_start;   // the files as the start finds them
        std::function<void(const fs::path &)> after_start;    // a name that makes every write fail
        bool items_readable;
    };
    const Case cases[] = {
        {"a folder at the items file", [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_directory(d / "plenmorvik_items.txt");
         }, [](const fs::path &) {}, false},
        {"the items file a link to /dev/full", [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_symlink("/dev/full", d / "plenmorvik_items.txt");
         }, [](const fs::path &) {}, false},
        {"every items write fails", [](const fs::path &) {},
         [](const fs::path &d) { fs::create_directory(d / "plenmorvik_items.txt.tmp"); }, true},
        {"every settings write fails", [](const fs::path &) {},
         [](const fs::path &d) { fs::create_directory(d / "plenmorvik.cfg.tmp"); }, true},
        {"the settings file cannot be read", [](const fs::path &d) {
             fs::remove(d / "plenmorvik.cfg");
             fs::create_directory(d / "plenmorvik.cfg");
         }, [](const fs::path &) {}, true},
        {"the pending file cannot be written", [](const fs::path &) {},
         [](const fs::path &d) { fs::create_directory(d / "plenmorvik_pending.txt.tmp"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *name : {"plenmorvik_items.txt", "plenmorvik.cfg", "plenmorvik_items.txt.tmp",
                                 "plenmorvik.cfg.tmp", "plenmorvik_pending.txt.tmp"})
            fs::remove_all(dir / name);
        files_put();
        c.before_start(dir);
        const Saved before = start();
        c.after_start(dir);
        ASSERT_EQ(before.names.size(), c.items_readable ? 2u : 0u);
        g_coins = 5000;   // also where the settings file could not be read
        kv_set("vk_coins", 5000);
        const Saved playing = in_memory();

        buy(mailbox());
        EXPECT_STREQ(g_toast_corner, "Could Not Save Purchase");
        EXPECT_EQ(in_memory(), playing);
        if (c.items_readable) {
            sell(1);
            EXPECT_STREQ(g_toast_corner, "Could Not Save Sale");
            EXPECT_EQ(in_memory(), playing);
        }
        quit();
        for (const char *tmp : {"plenmorvik_items.txt.tmp", "plenmorvik.cfg.tmp", "plenmorvik_pending.txt.tmp"})
            fs::remove_all(dir / tmp);
        EXPECT_FALSE(fs::exists(pending()));
        const Saved next = start();
        if (c.items_readable) {
            EXPECT_EQ(next.names, playing.names);
        }
        if (std::string(c.what) != "the settings file cannot be read") {
            EXPECT_EQ(next.coins, 5000);
        }
    }
}

// A load whose settings cannot be written, or whose pending file cannot,
// says "Could Not Load" and changes nothing on the disk or in the game.
TEST_F(SaveTogether, AWorldLoadIsWholeOrNothing) {
    for (const char *blocked : {"plenmorvik.cfg.tmp", "plenmorvik_pending.txt.tmp", "plenmorvik_items.txt.tmp"}) {
        SCOPED_TRACE(blocked);
        fs::remove_all(worlds());
        files_put();
        const Saved before = start();
        const int32_t entries = g_kv_count;
        fs::create_directory(dir / blocked);
        world_load("Trip.txt", TRIP);
        EXPECT_STREQ(g_world_msg, "Could Not Load Trip");
        EXPECT_EQ(g_page, PAGE_WORLD);
        EXPECT_EQ(g_kv_count, entries);
        EXPECT_EQ(kv_get("vk_seed", 0), 777);
        EXPECT_EQ(in_memory(), before);
        EXPECT_EQ(file_text(cfg()), OLD_CFG);
        EXPECT_EQ(file_text(items_path()), OLD_ITEMS);
        fs::remove_all(dir / blocked);
        EXPECT_EQ(start(), before);
    }
    // Without the obstacle the same load happens.
    world_load("Trip.txt", TRIP);
    EXPECT_STREQ(g_world_msg, "Loaded Trip");
    const Saved loaded = in_memory();
    EXPECT_EQ(loaded, (Saved{900, 31337, {"Red Box Truck"}}));
    EXPECT_EQ(start(), loaded);
}

// A child process does a purchase, a sale or a world load and is killed
// with SIGKILL right after one of the steps that change the disk. The next
// start always has the whole change: once the pending file is written the
// change is made, and the start finishes it.
TEST_F(SaveTogether, AKillAtEveryStepLeavesTheWholeChange) {
    struct Op {
        const char *what;
        std::function<void(SaveTogether *)> run;
    };
    const Op ops[] = {
        {"purchase", [](SaveTogether *t) { t->buy(mailbox()); }},
        {"sale", [](SaveTogether *t) { t->sell(0); }},
        {"world load", [](SaveTogether *t) { t->world_load("Trip.txt", TRIP); }},
    };
    for (const Op &op : ops) {
        // The change as it looks when nothing stops it.
        fs::remove_all(worlds());
        files_put();
        start();
        op.run(this);
        const Saved whole = in_memory();
        ASSERT_NE(whole, (Saved{5000, 777, {"Steel Mailbox", "Giant Mailbox"}})) << op.what;
        for (int step = 1; step <= 4; step++) {
            SCOPED_TRACE(std::string(op.what) + ", killed after step " + std::to_string(step));
            fs::remove_all(worlds());
            fs::remove(pending());
            files_put();
            start();
            ASSERT_NO_FATAL_FAILURE(killed_at_step(step, [&] { op.run(this); }));
            EXPECT_EQ(fs::exists(pending()), step < 4);
            EXPECT_EQ(start(), whole);
            EXPECT_FALSE(fs::exists(pending()));
            // The start made both files whole: a second start reads the same.
            EXPECT_EQ(start(), whole);
        }
    }
}

// A start that finds a change left half done but cannot write the files
// now starts from the pending change and writes neither file; a later start
// that can finishes it.
TEST_F(SaveTogether, AStartThatCannotFinishAChangeStartsFromIt) {
    files_put();
    start();
    const Saved old = in_memory();
    ASSERT_NO_FATAL_FAILURE(killed_at_step(2, [&] { sell(0); }));
    // Now the items file holds the sale and the settings file does not.
    const std::string cfg_left = file_text(cfg());
    EXPECT_EQ(cfg_left, OLD_CFG);
    fs::create_directory(dir / "plenmorvik.cfg.tmp");
    const Saved from_pending = start();
    EXPECT_NE(from_pending, old);
    EXPECT_EQ(from_pending.names.size(), 1u);
    EXPECT_GT(from_pending.coins, old.coins);
    // Nothing is bought or saved in this run.
    buy(mailbox());
    EXPECT_STREQ(g_toast_corner, "Could Not Save Purchase");
    g_kv_dirty = 1;
    quit();
    EXPECT_EQ(file_text(cfg()), cfg_left);
    EXPECT_TRUE(fs::exists(pending()));
    fs::remove_all(dir / "plenmorvik.cfg.tmp");
    EXPECT_EQ(start(), from_pending);
    EXPECT_FALSE(fs::exists(pending()));
}

// When the settings write fails and the items file cannot be put back
// either, the pending file stays: the change counts as made ("Bought"),
// nothing more is written in this run, and the next start finishes it.
TEST_F(SaveTogether, AChangeThatCannotBeUndoneIsFinishedByTheNextStart) {
    files_put();
    start();
    static fs::path home;
    home = dir;
    g_save_pair_step = [](int s) {
        if (s != 2) return;
        fs::create_directory(home / "plenmorvik.cfg.tmp");
        fs::create_directory(home / "plenmorvik_items.txt.tmp");
    };
    const CollectionItem e = mailbox();
    buy(e);
    g_save_pair_step = nullptr;
    EXPECT_STREQ(g_toast_corner, ("Bought for $" + std::to_string(item_price(&e))).c_str());
    const Saved bought = in_memory();
    EXPECT_EQ(bought.names.size(), 3u);
    EXPECT_TRUE(fs::exists(pending()));
    EXPECT_EQ(file_text(cfg()), OLD_CFG);
    // Later changes are not written over what the next start will finish.
    sell(0);
    EXPECT_STREQ(g_toast_corner, "Could Not Save Sale");
    g_kv_dirty = 1;
    quit();
    EXPECT_EQ(file_text(cfg()), OLD_CFG);
    fs::remove_all(dir / "plenmorvik.cfg.tmp");
    fs::remove_all(dir / "plenmorvik_items.txt.tmp");
    EXPECT_EQ(start(), bought);
    EXPECT_FALSE(fs::exists(pending()));
}

// A pending file that was not written whole (its byte counts do not match)
// is not used: the start reads the two files as they are.
TEST_F(SaveTogether, APendingFileNotWrittenWholeIsNotUsed) {
    const char *texts[] = {
        "Plenmorvik Pending Save 1\n12 0\nvk_coins=1\n",      // one byte short
        "Plenmorvik Pending Save 1\n11 0\nvk_coins=1\nX",    // one byte over
        "Plenmorvik Pending Save 1\n11\nvk_coins=1\n",
        "Plenmorvik Pending Save 2\n11 0\nvk_coins=1\n",
        "",
        // Counts the game never writes: signs, blanks, leading zeros, a
        // negative that wraps to 11.
        "Plenmorvik Pending Save 1\n+11 0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n11 -0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n 11 0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n11  0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n11\t0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n11 0 \nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n011 0\nvk_coins=1\n",
        "Plenmorvik Pending Save 1\n-18446744073709551605 0\nvk_coins=1\n",
        // No settings text: it would empty the settings file.
        "Plenmorvik Pending Save 1\n0 0\n",
        "Plenmorvik Pending Save 1\n0 29\n3 26 5 1 10 20 Steel Mailbox\n",
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        files_put();
        file_write(pending(), t);
        EXPECT_EQ(start(), (Saved{5000, 777, {"Steel Mailbox", "Giant Mailbox"}}));
        EXPECT_EQ(file_text(cfg()), OLD_CFG);
        EXPECT_EQ(file_text(items_path()), OLD_ITEMS);
    }
    // A whole one is finished.
    files_put();
    file_write(pending(), "Plenmorvik Pending Save 1\n11 0\nvk_coins=1\n");
    const Saved finished = start();
    EXPECT_EQ(finished.coins, 1);
    EXPECT_TRUE(finished.names.empty());
    EXPECT_EQ(file_text(cfg()), "vk_coins=1\n");
    EXPECT_EQ(file_text(items_path()), "");
}

// A start that cannot finish a change reads the pending settings past a
// zero byte, as the settings file is read: the coins after it count.
TEST_F(SaveTogether, AStartThatCannotFinishAChangeReadsItsSettingsPastZeroBytes) {
    files_put();
    const std::string settings("vk_seed=777\n\0vk_coins=4321\n", 27);
    file_write(pending(), pending_text(settings, "3 26 5 1 10 20 Steel Mailbox\n"));
    fs::create_directory(dir / "plenmorvik.cfg.tmp");
    const Saved expected{4321, 777, {"Steel Mailbox"}};
    EXPECT_EQ(start(), expected);
    EXPECT_EQ(g_saves_off, SAVES_OFF_PENDING);
    EXPECT_EQ(file_text(cfg()), OLD_CFG);
    fs::remove_all(dir / "plenmorvik.cfg.tmp");
    EXPECT_EQ(start(), expected);
    EXPECT_EQ(g_saves_off, SAVES_ON);
    EXPECT_FALSE(fs::exists(pending()));
}

// A world file without settings lines loads as an empty store; its change
// still has a settings text (a blank line), so a stop between the two files
// leaves the whole load for the next start.
TEST_F(SaveTogether, AWorldWithoutSettingsLoadsWholeThroughAStop) {
    const char bare[] = "Plenmorvik World File 1\n[settings]\n\n[items]\n3 26 7 1 10 20 Giant Mailbox\n";
    files_put();
    start();
    ASSERT_NO_FATAL_FAILURE(killed_at_step(2, [&] { world_load("Bare.txt", bare); }));
    EXPECT_EQ(file_text(cfg()), OLD_CFG);
    const Saved loaded = start();
    EXPECT_EQ(loaded.coins, 0);
    EXPECT_EQ(loaded.names, std::vector<std::string>{"Giant Mailbox"});
    EXPECT_EQ(file_text(cfg()), "\n");
    EXPECT_FALSE(fs::exists(pending()));
    // And without the stop.
    files_put();
    start();
    world_load("Bare.txt", bare);
    EXPECT_STREQ(g_world_msg, "Loaded Bare");
    EXPECT_EQ(file_text(cfg()), "\n");
    EXPECT_EQ(file_text(items_path()), "3 26 7 1 10 20 Giant Mailbox\n");
}

// A pending file that the start can read and finish but not remove (a file
// of another user in a shared sticky folder, an immutable file): the start
// reads the settings and the items it has just finished, and saves nothing
// in that run, since the next start finishes the same change again.
TEST_F(SaveTogether, APendingFileThatCannotBeRemovedStartsFromTheChangeItFinished) {
    const std::string sold_cfg = "vk_seed=777\nvk_coins=6200\n";
    const std::string sold_items = "3 26 5 1 10 20 Steel Mailbox\n";
    struct Case {
        const char *what;
        std::function<bool(const fs::path &, const fs::path &)> make;   // false: cannot be made here
        std::function<void(const fs::path &)> undo;
    };
    const Case cases[] = {
        {"a file of another user in a shared sticky folder",
         [](const fs::path &d, const fs::path &p) {
             if (!as_root()) return false;
             player_owns(d);
             return chown(d.c_str(), 0, 0) == 0 && chmod(d.c_str(), 01777) == 0 &&
                    chown(p.c_str(), OTHER_UID, OTHER_UID) == 0 && chmod(p.c_str(), 0644) == 0;
         },
         [](const fs::path &) {}},
        {"an immutable file",
         [](const fs::path &d, const fs::path &p) {
             player_owns(d);
             return immutable_set(p, true);
         },
         [](const fs::path &p) { immutable_set(p, false); }},
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        chmod(dir.c_str(), 0700);
        files_put();
        file_write(pending(), pending_text(sold_cfg, sold_items));
        if (!c.make(dir, pending())) {
            printf("%s: cannot be made here, not tested\n", c.what);
            fs::remove(pending());
            continue;
        }
        made++;
        const std::string seen = as_player([this] { return start_buy_quit(); });
        c.undo(pending());
        EXPECT_EQ(seen, "coins 6200, seed 777, items [Steel Mailbox], saves off 4, Could Not Save Purchase");
        EXPECT_EQ(file_text(cfg()), sold_cfg);
        EXPECT_EQ(file_text(items_path()), sold_items);
        EXPECT_TRUE(fs::exists(pending()));
        // Once it can be removed, a start finishes it and saves again.
        EXPECT_EQ(start(), (Saved{6200, 777, {"Steel Mailbox"}}));
        EXPECT_EQ(g_saves_off, SAVES_ON);
        EXPECT_FALSE(fs::exists(pending()));
    }
    if (made == 0) GTEST_SKIP() << "no pending file that cannot be removed can be made without root";
}

// A pending file that cannot be read (no read right for the player): the
// start reads the files as they are and writes neither, so a later start
// that can read the pending file finishes its change over files this run
// never touched.
TEST_F(SaveTogether, WhileAPendingFileCannotBeReadNothingIsSaved) {
    const std::string older_cfg = "vk_seed=777\nvk_coins=100\n";
    const std::string older_items = "3 26 7 1 10 20 Giant Mailbox\n";
    struct Case {
        const char *what;
        std::function<bool(const fs::path &)> make;
    };
    const Case cases[] = {
        {"mode 000", [](const fs::path &p) { return chmod(p.c_str(), 0) == 0; }},
        {"another user's file of mode 600",
         [](const fs::path &p) {
             return as_root() && chown(p.c_str(), OTHER_UID, OTHER_UID) == 0 && chmod(p.c_str(), 0600) == 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        files_put();
        file_write(pending(), pending_text(older_cfg, older_items));
        player_owns(dir);
        if (!c.make(pending())) {
            printf("%s: cannot be made here, not tested\n", c.what);
            fs::remove(pending());
            continue;
        }
        const std::string seen = as_player([this] { return start_buy_quit(); });
        EXPECT_EQ(seen,
                  "coins 5000, seed 777, items [Steel Mailbox] [Giant Mailbox], saves off 4, Could Not Save Purchase");
        EXPECT_EQ(file_text(cfg()), OLD_CFG);
        EXPECT_EQ(file_text(items_path()), OLD_ITEMS);
        EXPECT_TRUE(fs::exists(pending()));
        chmod(pending().c_str(), 0644);
        EXPECT_EQ(start(), (Saved{100, 777, {"Giant Mailbox"}}));
        EXPECT_FALSE(fs::exists(pending()));
    }
}

}  // namespace
