#include "persist/collection_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "persist/collection_drive.h"
#include "hostile_files.h"
#include "persist/data_files.h"
#include "persist_fixture.h"

using namespace persist_test;

namespace {

class CollectionFile : public PersistTest {
protected:
    void load(const std::string &text) {
        file_write(items_path(), text);
        collection_load();
    }
    static CollectionItem item(int category, int kind, int variant, int zone, float x, float z, const char *name) {
        CollectionItem e = {};
        e.category = (uint8_t)category;
        e.kind = (uint8_t)kind;
        e.variant = (uint8_t)variant;
        e.zone = (uint8_t)zone;
        e.x = x;
        e.z = z;
        snprintf(e.name, sizeof e.name, "%s", name);
        return e;
    }
};

TEST_F(CollectionFile, VehicleLineWithItsLook) {
    load("0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n");
    ASSERT_EQ(g_collection_count, 1);
    const CollectionItem &e = g_collection[0];
    EXPECT_EQ(e.category, CATEGORY_CARS);
    EXPECT_EQ(e.kind, 205);
    EXPECT_EQ(e.variant, 17);
    EXPECT_EQ(e.zone, 3);
    EXPECT_EQ(e.x, 1200.0f);
    EXPECT_EQ(e.z, -540.0f);
    EXPECT_EQ(e.paint, 4);
    EXPECT_EQ(e.wheels, 0);
    EXPECT_EQ(e.pattern, 2);
    EXPECT_EQ(e.pattern_colour, 5);
    EXPECT_EQ(e.lights, 0);
    EXPECT_EQ(e.seen_id, 0u);
    EXPECT_STREQ(e.name, "Red Box Truck");
}

TEST_F(CollectionFile, LinesThatAreKeptOrDropped) {
    struct Case {
        const char *line;
        bool kept;
        const char *name;
        int zone;
        int category;
    };
    const Case cases[] = {
        {"3 26 5 9 10 20 Steel Mailbox", true, "Steel Mailbox", 1, 3},
        {"3 26 5 -1 10 20 Steel Mailbox", true, "Steel Mailbox", 7, 3},        // zone kept in 0..7
        {"9 45 5 2 10 20 Mabel the Cow", true, "Mabel the Cow", 2, 1},         // category from the kind
        {"2 31 0 0 0 0 Saucer", false, "", 0, 0},                              // unnamed kind
        {"2 71 0 0 0 0 Beyond", false, "", 0, 0},
        {"2 63 0 0 0 0 Prize", false, "", 0, 0},
        {"3 26 5 1 10 Five Numbers", false, "", 0, 0},
        {"3 26 5 1 10 20", false, "", 0, 0},                                   // nothing after the numbers
        {"3 26 5 1 10 20   ", false, "", 0, 0},
        {"3 x 5 1 10 20 Name", false, "", 0, 0},
        {"0 220 0 0 0 0 Rescue Truck", true, "Rescue Truck", 0, 0},             // the last vehicle kind
        {"0 221 0 0 0 0 No Vehicle", false, "", 0, 0},                          // past the vehicle kinds
        {"0 255 0 0 0 0 Far Vehicle", false, "", 0, 0},
        {"3 26 5 1 10 20 Steel Mailbox\r", true, "Steel Mailbox", 1, 3},         // a CR LF line end
        {"0 205 1 1 1 1 ~4,0,2,5,0~ Red Box Truck\r", true, "Red Box Truck", 1, 0},
        {"3 26 5 1 10 20 \r", false, "", 0, 0},
        {"0 205 1 1 1 1 ~4,0,2,5~ Open Look", true, "~4,0,2,5~ Open Look", 1, 0},
        {"0 205 1 1 1 1 ~4,0,2,5,1 Open", true, "~4,0,2,5,1 Open", 1, 0},
        {"3 26 5 1 10 20 ~1,2,3,4,5~", true, "~1,2,3,4,5~", 1, 3},           // a name that reads as a look
        {"0 205 1 1 1 1 ~4,0,2,5,0~ ~1,2,3,4,5~", true, "~1,2,3,4,5~", 1, 0},
        {"3 26 0 0 0 0 A name that runs well past twenty-seven", true, "A name that runs well past ", 0, 3},
        {"  3\t26 0 0 0.5 -0.25 Tabbed", true, "Tabbed", 0, 3},
    };
    for (const Case &c : cases) {
        load(std::string(c.line) + "\n");
        ASSERT_EQ(g_collection_count, c.kept ? 1 : 0) << c.line;
        if (!c.kept) continue;
        EXPECT_STREQ(g_collection[0].name, c.name) << c.line;
        EXPECT_EQ(g_collection[0].zone, c.zone) << c.line;
        EXPECT_EQ(g_collection[0].category, c.category) << c.line;
    }
    // A name that reads as a look block survives a save and two loads.
    load("3 26 5 1 10 20 ~1,2,3,4,5~\n3 26 5 1 10 20 Steel Mailbox\n");
    ASSERT_EQ(g_collection_count, 2);
    EXPECT_EQ(g_collection[0].paint, 0);
    collection_save();
    g_collection_count = 0;
    collection_load();
    ASSERT_EQ(g_collection_count, 2);
    EXPECT_STREQ(g_collection[0].name, "~1,2,3,4,5~");
    // An open look leaves every look byte 0.
    load("0 205 1 1 1 1 ~4,0,2,5~ Open Look\n");
    EXPECT_EQ(g_collection[0].paint, 0);
    EXPECT_EQ(g_collection[0].pattern, 0);
}

// A CR LF file loads the same names as an LF file; a zero byte costs only
// the line it stands in, and the next save keeps every other line.
TEST_F(CollectionFile, CrLfAndZeroBytesCostNoOtherLine) {
    load("3 26 5 1 10 20 Steel Mailbox\r\n0 205 1 1 1 1 ~4,0,2,5,0~ Red Box Truck\r\n");
    ASSERT_EQ(g_collection_count, 2);
    EXPECT_STREQ(g_collection[0].name, "Steel Mailbox");
    EXPECT_STREQ(g_collection[1].name, "Red Box Truck");
    std::string text = "3 26 1 1 10 20 First\n3 26 2 1 10 20 Bro";
    text += '\0';
    text += "ken\n3 26 3 1 10 20 Third\n";
    text += '\0';
    text += "\n3 26 4 1 10 20 Fourth";
    load(text);
    ASSERT_EQ(g_collection_count, 3);
    EXPECT_STREQ(g_collection[0].name, "First");
    EXPECT_STREQ(g_collection[1].name, "Third");
    EXPECT_STREQ(g_collection[2].name, "Fourth");
    collection_save();
    EXPECT_EQ(file_text(items_path()), "3 26 1 1 10 20 First\n3 26 3 1 10 20 Third\n3 26 4 1 10 20 Fourth\n");
}

TEST_F(CollectionFile, SaveAndLoadRoundTrip) {
    g_collection_count = 3;
    g_collection[0] = item(3, 26, 5, 1, 10.6f, -20.4f, "Steel Mailbox");
    g_collection[1] = item(0, 217, 200, 7, -1500.0f, 2600.0f, "Blue Police Car");
    g_collection[1].paint = 24;
    g_collection[1].wheels = 6;
    g_collection[1].pattern = 18;
    g_collection[1].pattern_colour = 23;
    g_collection[1].lights = 1;
    g_collection[1].seen_id = 77;   // never saved
    g_collection[2] = item(1, 45, 29, 0, 0.0f, 0.0f, "Hazel the Big Cow");
    collection_save();
    EXPECT_EQ(file_text(items_path()),
              "3 26 5 1 11 -20 Steel Mailbox\n"
              "0 217 200 7 -1500 2600 ~24,6,18,23,1~ Blue Police Car\n"
              "1 45 29 0 0 0 Hazel the Big Cow\n");
    EXPECT_FALSE(fs::exists(dir / "plenmorvik_items.txt.tmp"));

    g_collection_count = 0;
    collection_load();
    ASSERT_EQ(g_collection_count, 3);
    EXPECT_EQ(g_collection[0].x, 11.0f);   // written and read back whole
    EXPECT_EQ(g_collection[0].z, -20.0f);
    EXPECT_EQ(g_collection[1].paint, 24);
    EXPECT_EQ(g_collection[1].lights, 1);
    EXPECT_EQ(g_collection[1].seen_id, 0u);
    EXPECT_STREQ(g_collection[2].name, "Hazel the Big Cow");

    // An empty collection writes an empty file.
    g_collection_count = 0;
    collection_save();
    EXPECT_EQ(file_text(items_path()), "");
}

TEST_F(CollectionFile, DrivenEntryMustBeACollectedVehicle) {
    const std::string text = "3 26 5 1 10 20 Steel Mailbox\n0 205 17 3 0 0 ~0,0,0,0,0~ Red Box Truck\n";
    struct Case {
        int32_t drive;
        int32_t want;
    };
    const Case cases[] = {{0, -1}, {1, -1}, {2, 1}, {3, -1}, {-4, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
    for (const Case &c : cases) {
        kv_clear();
        kv_set("vk_drive", c.drive);
        g_driven_item = 5;
        load(text);
        EXPECT_EQ(g_driven_item, c.want) << c.drive;
    }
    // With no items file the collection is empty and the driven entry stays.
    fs::remove(items_path());
    g_driven_item = 1;
    collection_load();
    EXPECT_EQ(g_collection_count, 0);
    EXPECT_EQ(g_driven_item, 1);
}

TEST_F(CollectionFile, AtMost400ItemsAndBlankLinesVanish) {
    std::string text = "\n\n";
    for (int i = 0; i < 450; i++) text += "3 26 " + std::to_string(i % 200) + " 0 0 0 Mailbox\n\n";
    load(text);
    EXPECT_EQ(g_collection_count, COLLECTION_MAX);
    EXPECT_EQ(g_collection[399].variant, 199);
    load("3 26 1 0 0 0 No Line End");
    EXPECT_EQ(g_collection_count, 1);
}

// The longest line the writer can make: every byte at three digits, both
// coordinates at -FLT_MAX (40 characters) and a 27-character name.
TEST_F(CollectionFile, LongestLineIsTheSizedOne) {
    CollectionItem e = item(255, 255, 255, 255, -FLT_MAX, -FLT_MAX, "Twenty-Seven Characters Ok!");
    e.paint = e.wheels = e.pattern = e.pattern_colour = e.lights = 255;
    char line[512];
    EXPECT_EQ(item_line_format(&e, line, sizeof line), ITEM_LINE_MAX) << line;
    g_collection_count = COLLECTION_MAX;
    for (int i = 0; i < COLLECTION_MAX; i++) g_collection[i] = e;
    std::vector<char> buf(ITEMS_TEXT_SIZE);
    EXPECT_EQ(item_lines_append(buf.data(), buf.size(), 0, ITEMS_TEXT_LIMIT),
              (size_t)COLLECTION_MAX * ITEM_LINE_MAX);
}

// A full collection of the longest lines that read back as themselves
// (renamed entries, far stores, full look blocks) survives a save and load.
TEST_F(CollectionFile, FullCollectionOfLongestLinesRoundTrips) {
    g_collection_count = COLLECTION_MAX;
    for (int i = 0; i < COLLECTION_MAX; i++) {
        const float x = i % 2 ? -FLT_MAX : FLT_MAX;
        g_collection[i] = item(0, 220, 255, 7, x, -x, "Twenty-Seven Characters Ok!");
        g_collection[i].name[0] = (char)('A' + i % 26);
        g_collection[i].variant = (uint8_t)i;
        g_collection[i].paint = g_collection[i].wheels = g_collection[i].pattern = 255;
        g_collection[i].pattern_colour = g_collection[i].lights = 255;
    }
    collection_save();
    const std::string saved = file_text(items_path());
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), COLLECTION_MAX);
    std::vector<CollectionItem> before(g_collection, g_collection + COLLECTION_MAX);
    g_collection_count = 0;
    collection_load();
    ASSERT_EQ(g_collection_count, COLLECTION_MAX);
    for (int i = 0; i < COLLECTION_MAX; i++) {
        const CollectionItem &a = before[(size_t)i], &b = g_collection[i];
        EXPECT_EQ(std::string(a.name), std::string(b.name)) << i;
        EXPECT_EQ(a.variant, b.variant) << i;
        EXPECT_EQ(a.x, b.x) << i;
        EXPECT_EQ(a.z, b.z) << i;
        EXPECT_EQ(a.lights, b.lights) << i;
    }
}

TEST_F(CollectionFile, ALineLongerThanTheRoomLeftIsDropped) {
    g_collection_count = 2;
    g_collection[0] = item(3, 26, 0, 0, 1.0f, 2.0f, "Short");
    g_collection[1] = item(3, 26, 0, 0, 3e38f, -3e38f, "Huge");
    char buf[64];
    // The first line fits; the second (two 39-digit coordinates) does not.
    const size_t len = item_lines_append(buf, sizeof buf, 0, 60);
    EXPECT_STREQ(buf, "3 26 0 0 1 2 Short\n");
    EXPECT_EQ(len, strlen(buf));
    char line[512];
    EXPECT_GT(item_line_format(&g_collection[1], line, sizeof line), 80);
    EXPECT_EQ(item_line_format(&g_collection[1], line, 40), -1);
}

TEST_F(CollectionFile, FailedWriteKeepsTheOldFile) {
    file_write(items_path(), "3 26 5 1 10 20 Old Mailbox\n");
    fs::create_directory(dir / "plenmorvik_items.txt.tmp");   // the temporary file cannot be made
    EXPECT_EQ(items_file_write("0 205 0 0 0 0 ~0,0,0,0,0~ New\n"), 0);
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 Old Mailbox\n");
    fs::remove(dir / "plenmorvik_items.txt.tmp");
    EXPECT_EQ(items_file_write("x\n"), 1);
    EXPECT_EQ(file_text(items_path()), "x\n");
}

// On a full disk or an unwritable folder a change stays marked unsaved and
// the settings flush tries again until the file takes it. A folder standing
// at the temporary name makes every write fail, even for root.
TEST_F(CollectionFile, FailedWriteIsRetriedUntilItSucceeds) {
    file_write(items_path(), "3 26 5 1 10 20 Old Mailbox\n");
    collection_load();
    const fs::path tmp = dir / "plenmorvik_items.txt.tmp";
    fs::create_directory(tmp);
    g_collection[g_collection_count++] = item(3, 26, 6, 1, 10.0f, 20.0f, "New Mailbox");
    collection_save();
    EXPECT_EQ(g_items_unsaved, 1);
    collection_flush();
    EXPECT_EQ(g_items_unsaved, 1);
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 Old Mailbox\n");
    fs::remove(tmp);
    collection_flush();
    EXPECT_EQ(g_items_unsaved, 0);
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 Old Mailbox\n3 26 6 1 10 20 New Mailbox\n");
    // With nothing unsaved the flush writes nothing.
    fs::remove(items_path());
    collection_flush();
    EXPECT_FALSE(fs::exists(items_path()));
}

// An items file that is there but cannot be read is never written over in
// that run: the collection plays on from memory. A real write-failure
// device stands in for a full disk too.
TEST_F(CollectionFile, UnreadableFileIsNeverWrittenOver) {
    const char *forms[] = {"folder", "io error", "too large", "no permission"};
    for (const char *form : forms) {
        SCOPED_TRACE(form);
        g_items_locked = 0;
        g_saves_off = SAVES_ON;
        fs::remove_all(items_path());
        std::string big;
        if (strcmp(form, "folder") == 0) {
            fs::create_directory(items_path());
        } else if (strcmp(form, "io error") == 0) {
            fs::create_symlink("/proc/self/mem", items_path());
        } else if (strcmp(form, "too large") == 0) {
            for (int i = 0; (long)big.size() <= FILE_READ_CAP; i++) big += "3 26 5 1 10 20 Steel Mailbox\n";
            file_write(items_path(), big);
        } else {
            if (geteuid() == 0) continue;
            big = "3 26 5 1 10 20 Steel Mailbox\n";
            file_write(items_path(), big);
            fs::permissions(items_path(), fs::perms::none);
        }
        collection_load();
        EXPECT_EQ(g_collection_count, 0);
        EXPECT_EQ(g_items_locked, 1);
        g_collection[g_collection_count++] = item(3, 26, 6, 1, 10.0f, 20.0f, "New Mailbox");
        collection_save();
        EXPECT_EQ(g_items_unsaved, 1);
        EXPECT_EQ(items_file_write("x\n"), 0);
        EXPECT_FALSE(fs::exists(dir / "plenmorvik_items.txt.tmp"));
        if (strcmp(form, "no permission") == 0) fs::permissions(items_path(), fs::perms::owner_all);
        if (strcmp(form, "folder") == 0) {
            EXPECT_TRUE(fs::is_directory(items_path()));
        } else if (strcmp(form, "io error") == 0) {
            EXPECT_TRUE(fs::is_symlink(items_path()));
        } else {
            EXPECT_EQ(file_text(items_path()), big);
        }
    }
    // A missing file is no failure.
    fs::remove_all(items_path());
    g_items_locked = 0;
    g_saves_off = SAVES_ON;
    collection_load();
    EXPECT_EQ(g_items_locked, 0);
    collection_save();
    EXPECT_EQ(g_items_unsaved, 0);
    EXPECT_TRUE(fs::exists(items_path()));
}

// A write that fails at the disk (a file size limit stands in for a full
// disk) is a failure too, and leaves no temporary file.
TEST_F(CollectionFile, FullDiskWriteKeepsTheOldFile) {
    file_write(items_path(), "3 26 5 1 10 20 Old Mailbox\n");
    {
        hostile_files::FileSizeLimit full(8);
        EXPECT_EQ(items_file_write("3 26 5 1 10 20 New Mailbox\n"), 0);
    }
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 Old Mailbox\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "plenmorvik_items.txt.tmp")));
}

// A name may end in CRs of its own (a hand-made CR CR LF line, or a CR
// before the cut at 27 bytes), and a thing's name may start with a look
// block (a thing's line is written without one): neither stays on the name,
// so every item a load gives writes a line that loads back as the same
// item, save after save.
TEST_F(CollectionFile, LoadedNamesRoundTrip) {
    const struct {
        const char *line;
        const char *name;
    } cases[] = {
        {"3 26 5 1 10 20 Steel Mailbox\r\r", "Steel Mailbox"},
        {"3 26 5 1 10 20 Steel\rMailbox\r", "Steel\rMailbox"},
        {"0 205 1 1 1 1 ~4,0,2,5,0~ Truck\r\r\r", "Truck"},
        {"3 26 5 1 10 20 abcdefghijklmnopqrstuvwxyz\rtail", "abcdefghijklmnopqrstuvwxyz"},
        {"3 26 5 1 10 20 abcdefghijklmnopqrstuvwxy\r\rtail", "abcdefghijklmnopqrstuvwxy"},
        {"3 26 5 1 10 20 ~1,2,3,4,5~\r\r", "~1,2,3,4,5~"},
        {"3 26 5 1 10 20 Mailbox \r", "Mailbox "},
        {"3 26 5 1 10 20 ~0,0,0,0,0~~1,1,1,1,1~ Coral Mailbox", "Coral Mailbox"},
        {"3 26 5 1 10 20 ~0,0,0,0,0~ ~1,1,1,1,1~ ~2,2,2,2,2~", "~2,2,2,2,2~"},
        {"3 26 5 1 10 20 ~0,0,0,0,0~ ~1,1,1 Open", "~1,1,1 Open"},
        {"0 205 1 1 1 1 ~4,0,2,5,0~ ~1,1,1,1,1~ Truck", "~1,1,1,1,1~ Truck"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        load(std::string(c.line) + "\n");
        ASSERT_EQ(g_collection_count, 1);
        EXPECT_STREQ(g_collection[0].name, c.name);
        const CollectionItem first = g_collection[0];
        for (int round = 0; round < 3; round++) {
            collection_save();
            g_collection_count = 0;
            collection_load();
            ASSERT_EQ(g_collection_count, 1) << round;
            EXPECT_STREQ(g_collection[0].name, first.name) << round;
            EXPECT_EQ(g_collection[0].paint, first.paint) << round;
        }
    }
}

// Lines the collection does not keep vanish at the next save: one log line
// for the file says how many and why, and quotes the first of them. Blank
// lines (a lone CR too) are no loss and are not counted.
TEST_F(CollectionFile, DroppedLinesAreLogged) {
    std::string text = "3 26 5 1 10 20 Steel Mailbox\r\n\r\n  \nnot an item\n2 31 0 0 0 0 Saucer\n";
    const char zero_line[] = "3 26 5 1 10 20 Zero\0Byte\n";
    text += std::string(zero_line, sizeof zero_line - 1);
    for (int i = 0; i < 410; i++) text += "3 26 " + std::to_string(i % 200) + " 0 0 0 Mailbox\n";
    hostile_files::LogCapture log;
    load(text);
    EXPECT_EQ(g_collection_count, COLLECTION_MAX);
    ASSERT_EQ(hostile_files::LogCapture::lines().size(), 1u) << log.text();
    const std::string &line = hostile_files::LogCapture::lines()[0];
    EXPECT_NE(line.find("plenmorvik_items.txt: 14 lines dropped, the next save leaves them out (3 not item lines, 11 "
                        "past the 400 items a collection holds): \"not an item\", \"2 31 0 0 0 0 Saucer\", "
                        "\"3 26 5 1 10 20 Zero?Byte\", ..."),
              std::string::npos)
        << line;
    // A file the collection takes whole logs nothing.
    hostile_files::LogCapture quiet;
    load("3 26 5 1 10 20 Steel Mailbox\r\n\r\n");
    EXPECT_EQ(g_collection_count, 1);
    EXPECT_TRUE(hostile_files::LogCapture::lines().empty()) << quiet.text();
}

TEST_F(CollectionFile, DataFilesAreReadWhole) {
    EXPECT_EQ(data_file_read("items"), nullptr);
    std::string big(100000, 'a');
    big += "\nend";
    file_write(dir / "plenmorvik_world.txt", big);
    char *text = data_file_read("world");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), big);
    free(text);
    fs::create_directory(dir / "plenmorvik_folder.txt");
    EXPECT_EQ(data_file_read("folder"), nullptr);
    char path[DATA_PATH_SIZE];
    ASSERT_TRUE(data_file_path("items", path));
    EXPECT_EQ(std::string(path), (dir / "plenmorvik_items.txt").string());
    unsetenv("VK_HOME");
    ASSERT_TRUE(data_file_path("items", path));
    EXPECT_STREQ(path, "plenmorvik_items.txt");
    // A data folder too long for the path is refused rather than cut.
    setenv("VK_HOME", std::string(1200, 'd').c_str(), 1);
    EXPECT_FALSE(data_file_path("items", path));
    EXPECT_EQ(items_file_write("x"), 0);
    setenv("VK_HOME", dir.c_str(), 1);
}

// A VK_HOME that does not exist is made with its parents; one that cannot
// be a folder is said so, and nothing else is touched.
TEST_F(CollectionFile, DataFolderIsMadeWhenMissing) {
    const fs::path deep = dir / "a" / "b" / "c";
    setenv("VK_HOME", deep.c_str(), 1);
    EXPECT_TRUE(data_folder_make());
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(data_folder_make());   // already there
    file_write(dir / "plain", "x");
    setenv("VK_HOME", (dir / "plain").c_str(), 1);
    EXPECT_FALSE(data_folder_make());
    EXPECT_EQ(file_text(dir / "plain"), "x");
    setenv("VK_HOME", (dir / "plain" / "sub").c_str(), 1);
    EXPECT_FALSE(data_folder_make());
    unsetenv("VK_HOME");
    EXPECT_TRUE(data_folder_make());   // the working folder
    setenv("VK_HOME", dir.c_str(), 1);
}

TEST_F(CollectionFile, DrivingAnEntryStoresItPlusOne) {
    g_collection_count = 1;
    g_collection[0] = item(0, 200, 3, 0, 0.0f, 0.0f, "Red Sedan");
    collection_item_drive(0);
    EXPECT_EQ(g_driven_item, 0);
    EXPECT_EQ(kv_get("vk_drive", -1), 1);
}

}  // namespace
