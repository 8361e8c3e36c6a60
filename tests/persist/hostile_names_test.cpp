// Files and folders the game did not write, at the names of its data files
// and their temporary files: links, FIFOs, folders and stale files. No save
// writes outside the data folder or leaves a link in a data file's place,
// no read or probe waits on a FIFO, and what cannot be read is left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "hostile_files.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/world_files.h"
#include "persist_fixture.h"
#include "support/file_kinds.h"

using namespace persist_test;
using hostile_files::fifo_make;
using hostile_files::LogCapture;
using hostile_files::waits_on_fifo;
using test_files::fifo_at;
using test_files::plain_file_at;

namespace {

class HostileNames : public hostile_files::OutsideFolderTest {
protected:
    void SetUp() override {
        OutsideFolderTest::SetUp();
        fs::create_directories(worlds());
    }

    // One writer of the game: the file it replaces, a save, and whether the
    // save says it worked.
    struct Writer {
        const char *name;
        fs::path file;
        std::function<void()> save;
        std::function<bool()> saved;
        std::string text;   // what the file holds after a save that worked
    };
    std::vector<Writer> writers() {
        CollectionItem mailbox = {};
        mailbox.category = 3;
        mailbox.kind = 26;
        snprintf(mailbox.name, sizeof mailbox.name, "Steel Mailbox");
        return {
            {"settings", g_kv_path,
             [] {
                 kv_clear();
                 kv_set("vk_coins", 5);
                 kv_save();
             },
             [] { return g_kv_dirty == 0; }, "vk_coins=5\n"},
            {"items", items_path(),
             [mailbox] {
                 g_collection[0] = mailbox;
                 g_collection_count = 1;
                 collection_save();
             },
             [] { return g_items_unsaved == 0; }, "3 26 0 0 0 0 Steel Mailbox\n"},
            {"world", worlds() / "Trip.txt", [] { world_save("Trip"); },
             [] { return strncmp(g_world_msg, "Saved", 5) == 0; }, ""},
        };
    }
};

// Whatever stands at a temporary name, a save makes its own new file there:
// a link never leads the bytes out of the data folder, the rename never puts
// a link in the data file's place, and a FIFO never makes the save wait.
TEST_F(HostileNames, SavesMakeTheirOwnTemporaryFile) {
    struct Plant {
        const char *name;
        std::function<void(const fs::path &tmp, const fs::path &outside)> make;
    };
    const Plant plants[] = {
        {"a link to a file outside", [](const fs::path &t, const fs::path &o) { fs::create_symlink(o / "victim.txt", t); }},
        {"a link to nothing outside",
         [](const fs::path &t, const fs::path &o) { fs::create_symlink(o / "new.txt", t); }},
        {"a FIFO", [](const fs::path &t, const fs::path &) { fifo_make(t); }},
        {"a link to a FIFO outside",
         [](const fs::path &t, const fs::path &o) {
             fifo_make(o / "fifo");
             fs::create_symlink(o / "fifo", t);
         }},
        {"a stale file", [](const fs::path &t, const fs::path &) { file_write(t, std::string(100000, 'x')); }},
    };
    for (const Plant &plant : plants) {
        for (const Writer &w : writers()) {
            SCOPED_TRACE(std::string(w.name) + ", " + plant.name);
            fs::remove_all(w.file);
            fs::remove(outside / "new.txt");
            fs::remove(outside / "fifo");
            file_write(w.file, "old\n");
            const fs::path tmp = w.file.string() + ".tmp";
            plant.make(tmp, outside);
            g_kv_dirty = 0;
            const bool waited = waits_on_fifo(tmp, w.save);
            EXPECT_FALSE(waited) << "the save waited on the FIFO";
            EXPECT_TRUE(w.saved());
            EXPECT_TRUE(plain_file_at(w.file)) << "a data file is a plain file of its own";
            if (!w.text.empty()) {
                EXPECT_EQ(file_text(w.file), w.text);
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
            EXPECT_EQ(file_text(outside / "victim.txt"), "the player's own file\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "new.txt")));
        }
    }
    // A folder at the temporary name is not removed: the save fails and the
    // old file stays.
    for (const Writer &w : writers()) {
        SCOPED_TRACE(std::string(w.name) + ", a folder");
        fs::remove_all(w.file);
        file_write(w.file, "old\n");
        const fs::path tmp = w.file.string() + ".tmp";
        fs::create_directory(tmp);
        file_write(tmp / "inside", "x");
        w.save();
        EXPECT_FALSE(w.saved());
        EXPECT_EQ(file_text(w.file), "old\n");
        EXPECT_EQ(file_text(tmp / "inside"), "x");
        fs::remove_all(tmp);
    }
}

// A link at a data file's own name is read through, and a save puts a file
// of its own in its place: the file it led to is never written.
TEST_F(HostileNames, LinkAtADataNameIsReplacedNotWrittenThrough) {
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        fs::remove_all(w.file);
        fs::create_symlink(outside / "victim.txt", w.file);
        w.save();
        EXPECT_TRUE(w.saved());
        EXPECT_TRUE(plain_file_at(w.file));
        EXPECT_EQ(file_text(outside / "victim.txt"), "the player's own file\n");
    }
}

// A FIFO at a name the game reads or looks at never makes it wait. The
// settings and items files are then ones that cannot be read: logged and
// left alone for the run. The worlds only look at names: a FIFO takes a
// proposed name, and is no world to list.
TEST_F(HostileNames, FifosAreNeverWaitedOn) {
    const fs::path cfg = g_kv_path;
    {
        fifo_make(cfg);
        LogCapture log;
        EXPECT_FALSE(waits_on_fifo(cfg, [] { kv_load(); }));
        EXPECT_TRUE(log.has("plenmorvik.cfg could not be read (not a regular file)")) << log.text();
        EXPECT_STREQ(g_kv_path, "");
        kv_set("vk_seed", 9);
        kv_save();
        EXPECT_TRUE(fifo_at(cfg));
        EXPECT_FALSE(fs::exists(fs::symlink_status(cfg.string() + ".tmp")));
    }
    {
        fifo_make(items_path());
        LogCapture log;
        EXPECT_FALSE(waits_on_fifo(items_path(), [] { collection_load(); }));
        EXPECT_TRUE(log.has("plenmorvik_items.txt could not be read")) << log.text();
        EXPECT_EQ(g_items_locked, 1);
        collection_save();
        EXPECT_TRUE(fifo_at(items_path()));
    }
    {
        const fs::path old_world = dir / "plenmorvik_world.txt";
        fifo_make(old_world);
        fifo_make(worlds() / "Fifo.txt");
        file_write(worlds() / "Real.txt", "x");
        EXPECT_FALSE(waits_on_fifo(old_world, [] { world_list(); }));
        ASSERT_EQ(g_world_count, 1);
        EXPECT_STREQ(g_world_names[0], "Real");
    }
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a FIFO" : "a FIFO");
        const fs::path first = worlds() / "World 1.txt";
        fs::remove(first);
        fs::remove(outside / "fifo");
        if (linked) {
            fifo_make(outside / "fifo");
            fs::create_symlink(outside / "fifo", first);
        } else {
            fifo_make(first);
        }
        EXPECT_FALSE(waits_on_fifo(linked ? outside / "fifo" : first, [] { world_name_begin(); }));
        EXPECT_STREQ(g_text_entry, "World 2");
        // Saving under that name anyway looks at the name without opening it.
        EXPECT_FALSE(waits_on_fifo(linked ? outside / "fifo" : first, [] { world_save("World 1"); }));
        EXPECT_STREQ(g_world_msg, "Saved Over World 1");
        EXPECT_TRUE(plain_file_at(first));
        if (linked) {
            EXPECT_TRUE(fifo_at(outside / "fifo"));
        }
    }
}

// The helpers the writers share: the temporary file is new and empty even
// where something stood, and the probe finds a name without opening it.
TEST_F(HostileNames, TemporaryFileIsAlwaysNew) {
    const fs::path tmp = dir / "x.tmp";
    fs::create_symlink(outside / "victim.txt", tmp);
    const int fd = tmp_file_create(tmp.c_str());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "new", 3), 3);
    close(fd);
    EXPECT_TRUE(plain_file_at(tmp));
    EXPECT_EQ(file_text(tmp), "new");
    EXPECT_EQ(file_text(outside / "victim.txt"), "the player's own file\n");
    fs::remove(tmp);
    fs::create_directory(tmp);
    EXPECT_LT(tmp_file_create(tmp.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(tmp));

    EXPECT_FALSE(file_name_taken((dir / "none").c_str()));
    fs::create_symlink(outside / "nothing", dir / "dangling");
    EXPECT_TRUE(file_name_taken((dir / "dangling").c_str()));
    fifo_make(dir / "fifo");
    EXPECT_FALSE(waits_on_fifo(dir / "fifo", [&] { EXPECT_TRUE(file_name_taken((dir / "fifo").c_str())); }));
    FileRead why = FILE_READ_OK;
    EXPECT_FALSE(waits_on_fifo(dir / "fifo", [&] { EXPECT_LT(file_open_regular((dir / "fifo").c_str(), &why), 0); }));
    EXPECT_EQ(why, FILE_READ_FAILED);
    EXPECT_LT(file_open_regular((dir / "dangling").c_str(), &why), 0);
    EXPECT_EQ(why, FILE_READ_MISSING);
}

}  // namespace
