// What a stop inside a write leaves at a temporary name goes at the next
// start that may save, the way a writer clears its temporary name: files,
// links (never followed) and FIFOs (never opened) go, folders and every
// name the game does not write stay.
#include "persist/stale_tmp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>

#include "hostile_files.h"
#include "persist/save_pair.h"
#include "persist/saves_off.h"
#include "persist_fixture.h"
#include "support/file_kinds.h"

using namespace persist_test;
using hostile_files::waits_on_fifo;

namespace {

class StaleTmpFiles : public hostile_files::OutsideFolderTest {
protected:
    void SetUp() override {
        OutsideFolderTest::SetUp();
        ASSERT_EQ(mkfifo((outside / "fifo").c_str(), 0644), 0);
    }

    // The start-up as far as the files go, then the clean-up; true when it
    // had to be freed from a FIFO.
    bool start() {
        kv_clear();
        g_items_locked = 0;
        g_saves_off = SAVES_ON;
        EXPECT_TRUE(kv_path_set(dir.c_str()));
        return waits_on_fifo(dir / "plenmorvik.cfg.tmp", [] {
            save_pair_recover();
            kv_load();
            collection_load();
            stale_tmp_files_remove();
        });
    }
};

// What each planted name holds before the start, and whether it goes.
struct Planted {
    const char *name;
    std::function<void(const fs::path &at, const fs::path &outside)> plant;
    bool goes;
};

void plant_file(const fs::path &at, const fs::path &) { file_write(at, "half a file"); }
void plant_link(const fs::path &at, const fs::path &o) { fs::create_symlink(o / "victim.txt", at); }
void plant_link_fifo(const fs::path &at, const fs::path &o) { fs::create_symlink(o / "fifo", at); }
void plant_fifo(const fs::path &at, const fs::path &) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }
void plant_folder(const fs::path &at, const fs::path &) {
    fs::create_directories(at);
    file_write(at / "inside.txt", "x");
}

const Planted PLANTED[] = {
    {"plenmorvik.cfg.tmp", plant_fifo, true},
    {"plenmorvik_items.txt.tmp", plant_file, true},
    {"plenmorvik_pending.txt.tmp", plant_link, true},
    {"worlds/Trip.txt.tmp", plant_file, true},
    // A first save of a world cut short: no world file of that name yet.
    {"worlds/New World.txt.tmp", plant_link_fifo, true},
    {"worlds/Folder.txt.tmp", plant_folder, false},
    // Names no save of the game makes.
    {"worlds/my.world.txt.tmp", plant_file, false},
    {"worlds/notes.tmp", plant_file, false},
    {"plenmorvik_world.txt.tmp", plant_file, false},
    {"notes.txt.tmp", plant_file, false},
};

TEST_F(StaleTmpFiles, AStartThatMaySaveRemovesWhatStopsLeft) {
    file_write(dir / "plenmorvik.cfg", "vk_seed=777\nvk_coins=5\n");
    file_write(items_path(), "3 26 5 1 10 20 Steel Mailbox\n");
    fs::create_directories(worlds());
    file_write(worlds() / "Trip.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=5\n[items]\n");
    for (const Planted &p : PLANTED) p.plant(dir / p.name, outside);
    EXPECT_FALSE(start()) << "a FIFO at a temporary name was opened";
    for (const Planted &p : PLANTED) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(test_files::file_name_there(dir / p.name), !p.goes);
    }
    EXPECT_EQ(file_text(outside / "victim.txt"), "the player's own file\n");
    EXPECT_TRUE(test_files::fifo_at(outside / "fifo"));
    EXPECT_EQ(file_text(worlds() / "Trip.txt"), "Plenmorvik World File 1\n[settings]\nvk_seed=5\n[items]\n");
    EXPECT_EQ(kv_get("vk_coins", 0), 5);
}

// A run that saves nothing leaves every temporary file: another run may be
// the one writing, or the files it would clear may be needed as they are.
TEST_F(StaleTmpFiles, ARunThatSavesNothingRemovesNothing) {
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> make;
    };
    const Case cases[] = {
        {"a pending file that cannot be read", [](const fs::path &d) {
             fs::create_directory(d / "plenmorvik_pending.txt");
         }},
        {"a settings file that cannot be read", [](const fs::path &d) {
             fs::remove(d / "plenmorvik.cfg");
             fs::create_directory(d / "plenmorvik.cfg");
         }},
        {"an items file that cannot be read", [](const fs::path &d) {
             fs::remove(d / "plenmorvik_items.txt");
             fs::create_directory(d / "plenmorvik_items.txt");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto &e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        file_write(dir / "plenmorvik.cfg", "vk_seed=777\nvk_coins=5\n");
        file_write(items_path(), "3 26 5 1 10 20 Steel Mailbox\n");
        fs::create_directories(worlds());
        for (const Planted &p : PLANTED) p.plant(dir / p.name, outside);
        c.make(dir);
        EXPECT_FALSE(start());
        for (const Planted &p : PLANTED) EXPECT_TRUE(test_files::file_name_there(dir / p.name)) << p.name;
    }
}

}  // namespace
