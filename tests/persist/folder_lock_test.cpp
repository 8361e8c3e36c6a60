#include "persist/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "persist/save_pair.h"
#include "persist/saves_off.h"
#include "persist_fixture.h"
#include "support/file_kinds.h"

using namespace persist_test;
using test_files::plain_file_at;

namespace {

class FolderLockTest : public PersistTest {
protected:
    void TearDown() override {
        folder_lock_drop();
        PersistTest::TearDown();
    }
    fs::path lock() const { return dir / "plenmorvik.lock"; }
    // Whether another open of the lock file could take the lock now.
    bool free_to_take() const {
        const int fd = open(lock().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);
        return ok;
    }
};

// The lock is held from the start to the end of the run and never written.
TEST_F(FolderLockTest, HeldForTheRun) {
    ASSERT_EQ(folder_lock_take(), FOLDER_LOCK_OURS);
    EXPECT_TRUE(plain_file_at(lock()));
    EXPECT_EQ(fs::file_size(lock()), 0u);
    EXPECT_FALSE(free_to_take());
    EXPECT_EQ(folder_lock_take(), FOLDER_LOCK_OURS);   // taken once, kept
    EXPECT_EQ(g_saves_off, SAVES_ON);
    folder_lock_drop();
    EXPECT_TRUE(free_to_take());
    char path[DATA_PATH_SIZE];
    ASSERT_TRUE(folder_lock_path(path));
    EXPECT_EQ(std::string(path), lock().string());
    unsetenv("VK_HOME");
    ASSERT_TRUE(folder_lock_path(path));
    EXPECT_STREQ(path, "plenmorvik.lock");
}

// Held by another copy: this run reads what it likes but writes none of
// the player's files, and a purchase, a sale or a world load is refused.
TEST_F(FolderLockTest, HeldElsewhereTheRunSavesNothing) {
    file_write(dir / "plenmorvik.cfg", "vk_coins=5\n");
    file_write(items_path(), "3 26 5 1 10 20 Steel Mailbox\n");
    const int other = open(lock().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(folder_lock_take(), FOLDER_LOCK_TAKEN);
    EXPECT_EQ(g_saves_off, SAVES_OFF_OTHER_COPY);
    kv_load();
    collection_load();
    EXPECT_EQ(kv_get("vk_coins", 0), 5);
    EXPECT_EQ(g_collection_count, 1);
    kv_set("vk_coins", 6);
    kv_save();
    EXPECT_FALSE(save_pair_write("3 26 6 1 10 20 New Mailbox\n"));
    EXPECT_EQ(items_file_write("x\n"), 0);
    collection_save();
    EXPECT_EQ(file_text(dir / "plenmorvik.cfg"), "vk_coins=5\n");
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 Steel Mailbox\n");
    EXPECT_FALSE(fs::exists(dir / "plenmorvik_pending.txt"));
    EXPECT_FALSE(fs::exists(dir / "plenmorvik.cfg.tmp"));
    EXPECT_FALSE(fs::exists(dir / "plenmorvik_items.txt.tmp"));
    // A later reason does not replace the first.
    saves_off(SAVES_OFF_SETTINGS);
    EXPECT_EQ(g_saves_off, SAVES_OFF_OTHER_COPY);
    close(other);
}

// The system drops the lock of a process killed with SIGKILL.
TEST_F(FolderLockTest, AKilledHolderLeavesItFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char took = folder_lock_take() == FOLDER_LOCK_OURS ? 1 : 0;
        (void)!write(ready[1], &took, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char took = 0;
    ASSERT_EQ(read(ready[0], &took, 1), 1);
    close(ready[0]);
    EXPECT_EQ(took, 1);
    EXPECT_FALSE(free_to_take());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(folder_lock_take(), FOLDER_LOCK_OURS);
    EXPECT_EQ(g_saves_off, SAVES_ON);
}

// Whatever stands at the name was not made by the game: a link or a FIFO
// gives way to a plain file of the folder's own, and nothing is followed or
// opened outside. A folder cannot be locked: the run saves nothing.
TEST_F(FolderLockTest, NothingAtTheNameLeadsOutOrWaits) {
    char outside_tmpl[] = "/tmp/plenmorvik_lock_outside_XXXXXX";
    ASSERT_NE(mkdtemp(outside_tmpl), nullptr);
    const fs::path outside = outside_tmpl;
    const fs::path victim = outside / "victim.txt";
    ASSERT_EQ(mkfifo((outside / "fifo").c_str(), 0644), 0);
    const struct {
        const char *what;
        std::function<void()> plant;
        FolderLock want;
    } cases[] = {
        {"a link to a file outside", [&] { fs::create_symlink(victim, lock()); }, FOLDER_LOCK_OURS},
        {"a link to nothing", [&] { fs::create_symlink(outside / "none", lock()); }, FOLDER_LOCK_OURS},
        {"a link to a FIFO outside", [&] { fs::create_symlink(outside / "fifo", lock()); }, FOLDER_LOCK_OURS},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock().c_str(), 0644), 0); }, FOLDER_LOCK_OURS},
        {"a plain file left by an earlier run", [&] { file_write(lock(), "old\n"); }, FOLDER_LOCK_OURS},
        {"a folder", [&] { fs::create_directory(lock()); }, FOLDER_LOCK_FAILED},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder_lock_drop();
        g_saves_off = SAVES_ON;
        g_items_locked = 0;
        fs::remove_all(lock());
        file_write(victim, "the player's own file\n");
        c.plant();
        EXPECT_EQ(folder_lock_take(), c.want);
        EXPECT_EQ(file_text(victim), "the player's own file\n");
        EXPECT_FALSE(fs::exists(outside / "none"));
        EXPECT_TRUE(test_files::fifo_at(outside / "fifo"));
        if (c.want == FOLDER_LOCK_OURS) {
            EXPECT_TRUE(plain_file_at(lock()));
            EXPECT_FALSE(free_to_take());
            EXPECT_EQ(g_saves_off, SAVES_ON);
        } else {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(lock())));
            EXPECT_EQ(g_saves_off, SAVES_OFF_NO_LOCK);
            EXPECT_EQ(g_items_locked, 1);
        }
    }
    // An earlier run's file keeps what it held: the lock file is never written.
    folder_lock_drop();
    fs::remove_all(lock());
    file_write(lock(), "old\n");
    EXPECT_EQ(folder_lock_take(), FOLDER_LOCK_OURS);
    EXPECT_EQ(file_text(lock()), "old\n");
    fs::remove_all(outside);
}

// A data folder that is not there and cannot be made has no lock either;
// the first reason found is the one the run gives.
TEST_F(FolderLockTest, NoFolderNoLock) {
    file_write(dir / "file", "x");
    setenv("VK_HOME", (dir / "file" / "home").c_str(), 1);
    EXPECT_FALSE(data_folder_make());
    EXPECT_EQ(g_saves_off, SAVES_OFF_FOLDER);
    EXPECT_EQ(folder_lock_take(), FOLDER_LOCK_FAILED);
    EXPECT_EQ(g_saves_off, SAVES_OFF_FOLDER);
}

}  // namespace
