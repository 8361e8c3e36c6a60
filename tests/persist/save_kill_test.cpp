// A child process saves the settings, the items and a world file in a loop
// and is killed with SIGKILL at random moments. After every kill each file
// must be the whole old or the whole new file of the writes in progress, and
// the game's own readers must take it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "game/game_services.h"
#include "models/rng.h"
#include "persist/settings_apply.h"
#include "world_load_fixture.h"
#include "render/frame.h"
#include "save_generations.h"

extern char **environ;

using namespace persist_test;
using namespace save_generations;

namespace {

constexpr int KILLS = 120;

struct Texts {
    std::string settings, items, world;
};

class SaveKill : public WorldLoadTest {
protected:
    fs::path ref;   // a second data folder where the expected files are made
    std::map<int32_t, Texts> expected_cache;

    void SetUp() override {
        WorldLoadTest::SetUp();
        // The world restart after a load streams no chunk ring here: the
        // files are what is tested.
        kept.keep(g_rings);
        g_rings = -1;
        ref = dir / "expected";
        fs::create_directories(ref);
    }

    fs::path cfg(const fs::path &home) const { return home / "plenmorvik.cfg"; }
    fs::path items(const fs::path &home) const { return home / "plenmorvik_items.txt"; }
    fs::path world(const fs::path &home) const { return home / "worlds" / (std::string(WORLD_NAME) + ".txt"); }

    void home_use(const fs::path &home) {
        setenv("VK_HOME", home.c_str(), 1);
        ASSERT_TRUE(kv_path_set(home.c_str()));
    }

    // The three files of a generation, as the savers write them.
    const Texts &expected(int32_t gen) {
        auto it = expected_cache.find(gen);
        if (it != expected_cache.end()) return it->second;
        home_use(ref);
        generation_save(gen);
        Texts t{file_text(cfg(ref)), file_text(items(ref)), file_text(world(ref))};
        home_use(dir);
        return expected_cache[gen] = t;
    }

    // One byte from the child, or 0 when none comes for two minutes: each
    // byte is progress, so only a child that stopped saving ends the wait,
    // however slow the machine is.
    static char child_byte(int fd) {
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        return poll(&p, 1, 120000) == 1 && read(fd, &c, 1) == 1 ? c : 0;
    }

    // Starts the child at generation first, lets it finish `whole` generations
    // and kills it `fraction` of a generation's time later (the time the last
    // one took, or `gen_time` when none was waited for). Whatever happens,
    // the child is gone when this returns: one that stops talking gets
    // SIGTERM and then SIGKILL.
    void child_run_and_kill(int32_t first, int whole, double fraction, std::chrono::nanoseconds *gen_time) {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        std::string gen = std::to_string(first);
        char bin[] = SAVE_LOOP_CHILD_BIN;
        char *argv[] = {bin, gen.data(), nullptr};
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, bin, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) close(out[0]);
        ASSERT_EQ(rc, 0) << strerror(rc);
        bool talking = child_byte(out[0]) == 'r';
        auto last = std::chrono::steady_clock::now();
        for (int n = 0; n < whole && talking; n++) {
            talking = child_byte(out[0]) == 'g';
            const auto now = std::chrono::steady_clock::now();
            *gen_time = now - last;
            last = now;
        }
        if (talking) {
            std::this_thread::sleep_for(std::chrono::nanoseconds((long long)(fraction * (double)gen_time->count())));
            kill(pid, SIGKILL);
        } else {
            kill(pid, SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            kill(pid, SIGKILL);
        }
        int status = 0;
        const pid_t waited = waitpid(pid, &status, 0);
        close(out[0]);
        ASSERT_EQ(waited, pid);
        ASSERT_TRUE(talking) << "the child stopped before its kill";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    }
};

TEST_F(SaveKill, EveryFileIsTheOldOrTheNewWholeFileAfterAKill) {
    std::random_device rd;
    const unsigned seed = rd();
    SCOPED_TRACE("kill timing seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // The kill comes after 0 or 1 whole generation, at an even random moment
    // of the next one, however long a generation takes on this machine.
    std::uniform_int_distribution<int> whole(0, 1);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    std::chrono::nanoseconds gen_time = std::chrono::milliseconds(1);

    // Generation 0 is on disk before the first child starts.
    const Texts &zero = expected(0);
    fs::create_directories(worlds());
    file_write(cfg(dir), zero.settings);
    file_write(items(dir), zero.items);
    file_write(world(dir), zero.world);
    int32_t on_disk = 0;   // every file holds this generation between runs
    int32_t newest = 0;    // the newest generation any run wrote
    int in_write = 0, moved_on = 0;
    // A kill that lands inside a write leaves that file's temporary file, as
    // the write had made it so far. One left by an earlier kill stays as it
    // was until a write takes it again, so a kill is counted as landing in a
    // write when some temporary file is there with other bytes than after
    // the kill before.
    const fs::path tmps[3] = {fs::path(cfg(dir).string() + ".tmp"), fs::path(items(dir).string() + ".tmp"),
                              fs::path(world(dir).string() + ".tmp")};
    std::string tmp_seen[3];
    bool tmp_there[3] = {};

    for (int k = 0; k < KILLS; k++) {
        const int32_t first = newest + 1;
        const int whole_before_kill = whole(rng);
        child_run_and_kill(first, whole_before_kill, fraction(rng), &gen_time);
        if (HasFatalFailure()) return;
        bool landed_in_write = false;
        for (int t = 0; t < 3; t++) {
            const bool there = fs::exists(tmps[t]);
            const std::string text = there ? file_text(tmps[t]) : std::string();
            if (there && (!tmp_there[t] || text != tmp_seen[t])) landed_in_write = true;
            tmp_there[t] = there;
            tmp_seen[t] = text;
        }
        in_write += landed_in_write;
        SCOPED_TRACE("kill " + std::to_string(k) + ", run from generation " + std::to_string(first));

        // The settings file, through the start-up read and the settings apply.
        const std::string settings = file_text(cfg(dir));
        kv_clear();
        kv_load();
        settings_apply();
        const int32_t s = g_coins;
        // The items file, through the collection load.
        const std::string items_text = file_text(items(dir));
        kv_clear();
        collection_load();
        ASSERT_GE(g_collection_count, 1) << items_text;
        const int32_t i = (int32_t)g_collection[0].x;
        ASSERT_EQ(g_collection_count, collection_size(i));
        // The world file, through the world list and the load.
        const std::string world_text = file_text(world(dir));
        world_list();
        ASSERT_EQ(g_world_count, 1);
        ASSERT_STREQ(g_world_names[0], WORLD_NAME);
        world_entry_load(0);
        ASSERT_STREQ(g_world_msg, "Loaded Kill Test");
        const int32_t w = g_coins;
        ASSERT_EQ(g_collection_count, collection_size(w));

        // Each file is the whole file of the generation its reader saw ...
        ASSERT_EQ(settings, expected(s).settings) << "settings generation " << s;
        ASSERT_EQ(items_text, expected(i).items) << "items generation " << i;
        ASSERT_EQ(world_text, expected(w).world) << "world generation " << w;
        // ... either the one on disk before this run or one this run wrote,
        // in the order the child writes them: settings, items, world.
        auto order = [&](int32_t g) { return g == on_disk ? first - 1 : g; };
        for (int32_t g : {s, i, w}) ASSERT_TRUE(g == on_disk || g >= first) << g;
        // A run that told of a whole generation before its kill has put all
        // three of its files in place.
        if (whole_before_kill >= 1) {
            for (int32_t g : {s, i, w}) ASSERT_GE(g, first) << "a whole generation was written, yet not in place";
        }
        ASSERT_LE(order(w), order(i));
        ASSERT_LE(order(i), order(s));
        ASSERT_LE(order(s), order(w) + 1);
        if (s != on_disk) moved_on++;
        newest = std::max(newest, s);
        // The load wrote the world's settings and items back: every file now
        // holds the world file's generation.
        ASSERT_EQ(file_text(cfg(dir)), expected(w).settings);
        ASSERT_EQ(file_text(items(dir)), expected(w).items);
        on_disk = w;
    }
    RecordProperty("kills", KILLS);
    RecordProperty("runs_that_wrote", moved_on);
    RecordProperty("kills_in_a_write", in_write);
    RecordProperty("generations", newest);
    printf("save kill: %d kills, %d runs that changed the settings file, %d kills inside a write, %d generations\n",
           KILLS, moved_on, in_write, (int)newest);
    // The kills must have met the writes themselves, or the checks above
    // only saw files between writes: about half of them do here, with the
    // data folder on a disk or on tmpfs. A saver that writes over its file in
    // place makes no temporary file and fails here even when none of its
    // kills happens to find its file cut short.
    EXPECT_GE(in_write * 5, KILLS) << in_write << " of " << KILLS << " kills landed inside a write";
}

}  // namespace
