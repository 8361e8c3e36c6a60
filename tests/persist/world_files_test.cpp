/*
 * Runs saving, listing, loading and naming of worlds on real files in the test's data folder. A
 * world file is a header line, a [settings] part of key=value lines and an [items] part in the
 * form of the items file. Saving builds that text from the key store and the collection; loading
 * replaces both, rewrites the settings and items files and refreshes the values held in globals,
 * such as coins and seed. Most loads take the player's path: world_list fills the names,
 * world_list_key with Return loads the selected one and g_world_msg tells the outcome. Refused
 * loads must leave the old state as it was.
 */
#include "persist/world_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <strings.h>

#include "game/game_services.h"
#include "models/rng.h"
#include "persist/collection_file.h"
#include "hostile_files.h"
#include "world_load_fixture.h"
#include "render/loop_rules.h"
#include "ui/page_machine.h"

using namespace persist_test;
using hostile_files::LogCapture;

namespace {

// Starts each test with an empty list, the first entry selected and the world page open, so a
// change of page can be put down to the call under test.
class WorldFiles : public WorldLoadTest {
protected:
    void SetUp() override {
        WorldLoadTest::SetUp();
        g_world_count = 0;
        g_world_sel = 0;
        g_page = PAGE_WORLD;
    }
    // With the default variant this entry is written as "3 26 5 1 10 20 name": category, kind,
    // variant, zone, the two coordinates and the name. The file comparisons below depend on these
    // values.
    static CollectionItem thing(const char *name, int variant = 5) {
        CollectionItem e = {};
        e.category = CATEGORY_ASSORTED;
        e.kind = 26;
        e.variant = (uint8_t)variant;
        e.zone = 1;
        e.x = 10.0f;
        e.z = 20.0f;
        // snprintf cuts a name that is too long and still ends it with a zero.
        snprintf(e.name, sizeof e.name, "%s", name);
        return e;
    }
    fs::path world(const std::string &file) const { return worlds() / file; }
    // Creates the worlds folder on demand, so tests that don't call this can check how a missing
    // folder is handled.
    void world_write(const std::string &file, const std::string &text) const {
        fs::create_directories(worlds());
        file_write(world(file), text);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> v;
        for (int i = 0; i < g_world_count; i++) v.push_back(g_world_names[i]);
        return v;
    }
    // Gives -1 for a name that isn't listed. Tests look names up this way because the index
    // depends on the sorting, not on the order in which files were written.
    int listed_index(const std::string &name) const {
        for (int i = 0; i < g_world_count; i++)
            if (name == g_world_names[i]) return i;
        return -1;
    }
};

TEST_F(WorldFiles, SaveWritesTheWholeStoreAndCollection) {
    kv_set("vk_seed", 4242);
    kv_set("vk_coins", -12);
    g_collection_count = 2;
    g_collection[0] = thing("Steel Mailbox");
    g_collection[1] = thing("");
    // Kind 205 is a vehicle. Its line carries a look block, ~0,0,0,0,0~ here, in front of the
    // name; the mailbox line has none.
    g_collection[1].kind = 205;
    g_collection[1].category = CATEGORY_CARS;
    snprintf(g_collection[1].name, sizeof g_collection[1].name, "Red Box Truck");
    // With the mask at 0 the folder gets exactly the mode the save asks for, so 0755 can be
    // checked below. The mask belongs to the whole process and is put back right after the save.
    const mode_t umask_kept = umask(0);
    world_save("My World");
    umask(umask_kept);
    EXPECT_STREQ(g_world_msg, "Saved My World");
    EXPECT_EQ(file_text(world("My World.txt")),
              "Plenmorvik World File 1\n[settings]\nvk_seed=4242\nvk_coins=-12\n[items]\n"
              "3 26 5 1 10 20 Steel Mailbox\n"
              "0 205 5 1 10 20 ~0,0,0,0,0~ Red Box Truck\n");
    // The text goes to a temporary name first, and nothing may be left there after a save that
    // worked.
    EXPECT_FALSE(fs::exists(world("My World.txt.tmp")));
    struct stat st;
    ASSERT_EQ(stat(worlds().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // The settings file is brought up to date first.
    EXPECT_EQ(file_text(dir / "plenmorvik.cfg"), "vk_seed=4242\nvk_coins=-12\n");

    // The same name now has a file, so the save replaces it and says so in another message.
    world_save("My World");
    EXPECT_STREQ(g_world_msg, "Saved Over My World");
}

TEST_F(WorldFiles, EmptyStoreAndCollection) {
    world_save("Blank");
    // Both headings are written even when nothing follows them. A file without [settings] would be
    // refused on loading.
    EXPECT_EQ(file_text(world("Blank.txt")), "Plenmorvik World File 1\n[settings]\n[items]\n");
}

TEST_F(WorldFiles, TypedNamesStayInsideTheWorldsFolder) {
    struct Case {
        const char *typed;
        const char *file;
    };
    // Letters, digits, spaces, apostrophes and hyphens stay; other bytes become one underscore
    // each. The six dots and slashes of "../../" give six, and the two UTF-8 bytes of the accented
    // letter give two. Names are cut to 27 bytes.
    const Case cases[] = {
        {"a/b.c", "a_b_c.txt"},
        {"../../escape", "______escape.txt"},
        {"/abs", "_abs.txt"},
        {"It's Mine-2 ok", "It's Mine-2 ok.txt"},
        {"tab\there", "tab_here.txt"},
        {"caf\xc3\xa9", "caf__.txt"},
        {"A name much longer than twenty-seven", "A name much longer than twe.txt"},
    };
    for (const Case &c : cases) {
        char path[WORLD_PATH_SIZE];
        ASSERT_TRUE(world_file_path(c.typed, path)) << c.typed;
        EXPECT_EQ(std::string(path), world(c.file).string()) << c.typed;
        world_save(c.typed);
        EXPECT_TRUE(fs::exists(world(c.file))) << c.typed;
        // The message repeats the name as typed, not the cleaned file name.
        EXPECT_EQ(std::string(g_world_msg), std::string("Saved ") + c.typed) << c.typed;
    }
    // Nothing was written beside the worlds folder.
    std::set<std::string> top;
    // The folder has to be the sole entry, so these saves, made with an empty key store, leave no
    // settings file behind either.
    for (const auto &e : fs::directory_iterator(dir)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"worlds"}));
    world_list();
    // The list is read from the file names, so it shows the cleaned form of "a/b.c".
    EXPECT_NE(listed_index("a_b_c"), -1);
    // An empty name would be the hidden file ".txt": refused.
    char path[WORLD_PATH_SIZE];
    EXPECT_FALSE(world_file_path("", path));
    world_save("");
    EXPECT_STREQ(g_world_msg, "Could Not Save ");
}

TEST_F(WorldFiles, WorldsFolderFollowsTheDataFolder) {
    char path[WORLD_PATH_SIZE];
    // An unset and an empty VK_HOME both mean the current directory. An empty one must not lead to
    // "/worlds", at the root of the file system.
    unsetenv("VK_HOME");
    ASSERT_TRUE(world_file_path("x", path));
    EXPECT_STREQ(path, "worlds/x.txt");
    setenv("VK_HOME", "", 1);
    ASSERT_TRUE(world_file_path("x", path));
    EXPECT_STREQ(path, "worlds/x.txt");
    setenv("VK_HOME", std::string(1090, 'h').c_str(), 1);
    EXPECT_FALSE(world_file_path("x", path));   // would not fit: refused, not cut
    // The environment outlives the test, so the fixture's folder is put back.
    setenv("VK_HOME", dir.c_str(), 1);
}

TEST_F(WorldFiles, FailedSaveKeepsTheOldFile) {
    world_write("Keep.txt", "Plenmorvik World File 1\n[settings]\nvk_coins=5\n");
    // A folder cannot be opened as a file for writing, so the save fails at the temporary name,
    // before Keep.txt is touched.
    fs::create_directory(world("Keep.txt.tmp"));
    kv_set("vk_coins", 9);
    world_save("Keep");
    EXPECT_STREQ(g_world_msg, "Could Not Save Keep");
    EXPECT_EQ(file_text(world("Keep.txt")), "Plenmorvik World File 1\n[settings]\nvk_coins=5\n");
    // A file where the folder should be.
    fs::remove_all(worlds());
    // A plain file with the folder's name stops the save from creating the folder.
    file_write(worlds(), "not a folder");
    world_save("Other");
    EXPECT_STREQ(g_world_msg, "Could Not Save Other");
}

TEST_F(WorldFiles, LongTextsKeepEveryLine) {
    // A full store: the known keys and strange 15-character ones.
    char key[32];
    // INT32_MIN is the longest value an int32_t can print, 11 characters with its sign.
    for (const char *k : KV_KEYS) kv_set(k, INT32_MIN);
    // The loop runs on the store's own count, which grows with each new key; i just makes the keys
    // differ. "vk_long_key_" has 12 characters and the number adds 3.
    for (int i = 0; g_kv_count < KV_MAX; i++) {
        snprintf(key, sizeof key, "vk_long_key_%03d", i);
        kv_set(key, INT32_MIN);
    }
    g_collection_count = COLLECTION_MAX;
    for (int i = 0; i < COLLECTION_MAX; i++) {
        // The name has 27 characters, the same length at which typed names are cut. Kind 220 is a
        // vehicle, so the line also carries a look block, and the extreme coordinates lengthen it
        // further.
        g_collection[i] = thing("Twenty-Seven Characters Ok!");
        g_collection[i].kind = 220;
        g_collection[i].variant = 255;
        g_collection[i].x = -FLT_MAX;
        g_collection[i].z = -FLT_MAX;
        g_collection[i].paint = 255;
    }
    std::vector<char> buf(WORLD_TEXT_SIZE);
    const size_t len = world_text_build(buf.data());
    // Strictly less, since the closing zero needs a place in the buffer too.
    ASSERT_LT(len, (size_t)WORLD_TEXT_SIZE);
    EXPECT_EQ(buf[len], 0);
    const std::string text(buf.data(), len);
    EXPECT_EQ(text.back(), '\n');
    // No name in this collection holds an equals sign, so counting them counts the settings lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), KV_MAX);   // every settings line
    // The heading with both of its line feeds is 9 characters long, hence the + 9 below to reach
    // the first item line.
    const size_t items_at = text.find("\n[items]\n");
    ASSERT_NE(items_at, std::string::npos);
    // The text has room for a full collection of the longest lines.
    const size_t item_lines = (size_t)std::count(text.begin() + (long)items_at + 9, text.end(), '\n');
    EXPECT_EQ(item_lines, (size_t)COLLECTION_MAX);
}

TEST_F(WorldFiles, ListSkipsOtherFilesAndSortsByName) {
    // The ending counts in any mix of capitals. Skipped are names that start with a dot and those
    // without a .txt ending; a dot inside the name is fine.
    for (const char *f : {"b.txt", "Apple.TXT", "apple.txt", "Cherry.Txt", ".hidden.txt", "x.txt", ".txt", "notes",
                          "data.csv", "my.world.txt"})
        world_write(f, "x");
    // The limit applies to the whole file name: 27 + 4 is 31, while 28 + 4 is one too many.
    world_write(std::string(27, 'n') + ".txt", "x");   // 31 characters: listed
    world_write(std::string(28, 'm') + ".txt", "x");   // 32: skipped
    // Only regular files are worlds, and a name starting with byte 1 would
    // stand for the old world file.
    fs::create_directories(world("folder.txt"));
    // Links are followed before the type is judged: this one ends at a device and is skipped, the
    // next one ends at a regular file and is listed.
    fs::create_symlink("/dev/null", world("device.txt"));
    fs::create_symlink(world("b.txt"), world("link.txt"));   // a link to a world file is one
    world_write("\x01old.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=5\n");
    world_list();
    EXPECT_EQ(g_page, PAGE_WORLD_LIST);
    const std::vector<std::string> names = listed();
    // Eight needs a file system that tells Apple.TXT from apple.txt; elsewhere the two would be
    // one file.
    ASSERT_EQ(names.size(), 8u);
    // Names that differ only in case sort next to each other.
    EXPECT_EQ(strcasecmp(names[0].c_str(), "apple"), 0);
    EXPECT_EQ(strcasecmp(names[1].c_str(), "apple"), 0);
    EXPECT_EQ(names[2], "b");
    EXPECT_EQ(names[3], "Cherry");
    EXPECT_EQ(names[4], "link");
    EXPECT_EQ(names[5], "my.world");
    EXPECT_EQ(names[6], std::string(27, 'n'));
    EXPECT_EQ(names[7], "x");
}

TEST_F(WorldFiles, OldWorldFileComesLastAndOnlyWithRoom) {
    file_write(dir / "plenmorvik_world.txt", "Plenmorvik World File 1\n[settings]\n");
    world_list();
    ASSERT_EQ(g_world_count, 1);
    // The entry is known by its first byte, not by a readable name, so no world file may be listed
    // with that byte in front.
    EXPECT_EQ(g_world_names[0][0], OLD_WORLD_MARK);
    world_write("zzz.txt", "x");
    world_write("AAA.txt", "x");
    world_list();
    ASSERT_EQ(g_world_count, 3);
    EXPECT_STREQ(g_world_names[0], "AAA");
    // It follows zzz, so it is added after the sorting and not sorted in.
    EXPECT_EQ(g_world_names[2][0], OLD_WORLD_MARK);
    // Together with AAA and zzz this makes 102 files, more than the list holds. The old file then
    // gets no place and pushes no other world out.
    for (int i = 0; i < 100; i++) world_write("w" + std::to_string(i) + ".txt", "x");
    world_list();
    EXPECT_EQ(g_world_count, WORLDS_MAX);
    for (int i = 0; i < g_world_count; i++) EXPECT_NE(g_world_names[i][0], OLD_WORLD_MARK);
}

TEST_F(WorldFiles, NoWorldsStaysOnTheWorldPage) {
    world_list();
    EXPECT_STREQ(g_world_msg, "No Saved Worlds Yet");
    EXPECT_EQ(g_page, PAGE_WORLD);
    // A folder that exists but is empty is treated like a missing one: the page does not change.
    fs::create_directories(worlds());
    world_list();
    EXPECT_EQ(g_page, PAGE_WORLD);
}

TEST_F(WorldFiles, SelectionKeysWrapAndLeave) {
    for (const char *f : {"a.txt", "b.txt", "c.txt"}) world_write(f, "x");
    g_world_sel = 2;
    world_list();
    EXPECT_EQ(g_world_sel, 2);   // a valid selection stays
    world_list_key(KEY_DOWN);
    EXPECT_EQ(g_world_sel, 0);
    world_list_key(KEY_UP);
    EXPECT_EQ(g_world_sel, 2);
    // The list has three names, so 7 points past its end and listing again falls back to the
    // first.
    g_world_sel = 7;
    world_list();
    EXPECT_EQ(g_world_sel, 0);
    // Each of these keys leaves the list, so the page has to be set again for the next one.
    for (uint16_t k : {KEY_M, KEY_ESCAPE, KEY_LEFT}) {
        g_page = PAGE_WORLD_LIST;
        world_list_key(k);
        EXPECT_EQ(g_page, PAGE_WORLD);
    }
}

TEST_F(WorldFiles, LoadReplacesSettingsItemsAndCollection) {
    world_write("Trip.txt",
                "Plenmorvik World File 1\n[settings]\nvk_s1=15\nvk_seed=31337\nvk_coins=900\nvk_drive=2\n[items]\n"
                "3 26 5 1 10 20 Steel Mailbox\n0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n");
    // These old values have no counterpart in the file. They must be gone afterwards, which tells
    // replacing from merging.
    kv_set("vk_old", 1);
    g_collection_count = 1;
    g_collection[0] = thing("Old Thing");
    g_world_changed = 1;
    world_list();
    ASSERT_EQ(g_page, PAGE_WORLD_LIST);
    world_list_key(KEY_RETURN);
    EXPECT_EQ(g_page, PAGE_WORLD);
    EXPECT_STREQ(g_world_msg, "Loaded Trip");
    EXPECT_EQ(kv_get("vk_old", -1), -1);
    EXPECT_EQ(g_kv_count, 4);
    EXPECT_EQ(file_text(dir / "plenmorvik.cfg"), "vk_s1=15\nvk_seed=31337\nvk_coins=900\nvk_drive=2\n");
    EXPECT_EQ(file_text(items_path()),
              "3 26 5 1 10 20 Steel Mailbox\n0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n");
    ASSERT_EQ(g_collection_count, 2);
    EXPECT_STREQ(g_collection[1].name, "Red Box Truck");
    // vk_drive holds the index plus one: 2 stands for the item at index 1, the truck.
    EXPECT_EQ(g_driven_item, 1);
    // vk_s1 in the file ends up here, so a load also refreshes the settings array and not just the
    // key store.
    EXPECT_EQ(g_settings[SETTING_TIME_OF_DAY], 15);
    EXPECT_EQ(g_settings[SETTING_SEED], 31337);
    EXPECT_EQ(g_coins, 900);
    EXPECT_EQ(g_world_changed, 0);
    EXPECT_EQ(g_new_world, 0);
}

// When the loaded world's items cannot be written (a full disk, a folder at
// the temporary name, an items file that could not be read at start-up) the
// load reports it and changes nothing: no settings of one world with the
// collection of another.
TEST_F(WorldFiles, LoadWhoseItemsCannotBeWrittenChangesNothing) {
    // Both forms stop the items from being written, one through the file system and the other
    // through the lock flag.
    const char *forms[] = {"write fails", "items file unreadable"};
    for (const char *form : forms) {
        SCOPED_TRACE(form);
        // Clears what the round before left behind, above all the folder at the temporary name,
        // which would make the second form fail for the first one's reason.
        fs::remove_all(worlds());
        fs::remove_all(dir / "plenmorvik_items.txt.tmp");
        world_write("Trip.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_coins=900\n[items]\n"
                                "3 26 5 1 10 20 Steel Mailbox\n");
        file_write(dir / "plenmorvik.cfg", "vk_seed=77\n");
        file_write(items_path(), "3 26 7 1 10 20 Old Thing\n");
        kv_clear();
        kv_set("vk_seed", 77);
        // The key store now matches the settings file written above, so there is no pending change
        // that could be written during the load.
        g_kv_dirty = 0;
        g_items_locked = 0;
        g_saves_off = SAVES_ON;
        // Fills the collection from the file just written, so memory and disk agree before the
        // load is tried.
        collection_load();
        ASSERT_EQ(g_collection_count, 1);
        if (strcmp(form, "write fails") == 0) fs::create_directory(dir / "plenmorvik_items.txt.tmp");
        else g_items_locked = 1;
        world_list();
        world_list_key(KEY_RETURN);
        EXPECT_STREQ(g_world_msg, "Could Not Load Trip");
        EXPECT_EQ(g_page, PAGE_WORLD);
        EXPECT_EQ(kv_get("vk_seed", 0), 77);
        EXPECT_EQ(g_kv_count, 1);
        EXPECT_EQ(file_text(dir / "plenmorvik.cfg"), "vk_seed=77\n");
        EXPECT_EQ(file_text(items_path()), "3 26 7 1 10 20 Old Thing\n");
        ASSERT_EQ(g_collection_count, 1);
        EXPECT_STREQ(g_collection[0].name, "Old Thing");
    }
    // The old world file says so by its listed name.
    fs::remove_all(worlds());
    // The lock from the last round is still set, and that makes this load fail as well. The
    // message uses readable words in place of the mark byte.
    file_write(dir / "plenmorvik_world.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=5\n");
    world_list();
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Could Not Load Old World File");
}

TEST_F(WorldFiles, LoadWithoutItemsGivesAnEmptyCollection) {
    // The header is compared as far as the "1", so more text after it is accepted. The last
    // setting has no line feed and must still be read.
    world_write("Bare.txt", "Plenmorvik World File 12 and more\n[settings]\nvk_seed=5");
    g_collection_count = 1;
    g_collection[0] = thing("Old Thing");
    world_list();
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Loaded Bare");
    EXPECT_EQ(g_collection_count, 0);
    // A world without items clears the items file too; otherwise the old collection would return
    // with the next collection_load.
    EXPECT_EQ(file_text(items_path()), "");
    EXPECT_EQ(kv_get("vk_seed", 0), 5);
}

TEST_F(WorldFiles, FilesThatAreNotWorldsChangeNothing) {
    struct Case {
        const char *text;
    };
    // The start of the header must match exactly, capitals included, and a [settings] line must
    // follow. Each text but the empty one breaks a single rule of these.
    const Case cases[] = {
        {"Plenmorvik World File 1\r\n[settings]\r\nvk_seed=5\r\n"},   // CR LF: no line feed after [settings]
        {"Plenmorvik World File\n[settings]\nvk_seed=5\n"},
        {"plenmorvik world file 1\n[settings]\nvk_seed=5\n"},
        {"Plenmorvik World File 1\n[items]\n3 26 5 1 10 20 Steel Mailbox\n"},
        {""},
    };
    for (const Case &c : cases) {
        fs::remove_all(worlds());
        world_write("Bad.txt", c.text);
        kv_clear();
        // The files say 5 or nothing, so 77 can be there afterwards just if the refused load left
        // the store alone.
        kv_set("vk_seed", 77);
        g_collection_count = 1;
        world_list();
        world_list_key(KEY_RETURN);
        EXPECT_STREQ(g_world_msg, "That File Is Not a World File") << c.text;
        EXPECT_EQ(kv_get("vk_seed", 0), 77);
        EXPECT_EQ(g_collection_count, 1);
        EXPECT_EQ(g_page, PAGE_WORLD);
    }
}

// A listed name opens the file it was listed from, also where the name
// cleaner would make another name of it: dots, a tilde, a file name ending
// in capitals.
TEST_F(WorldFiles, AListedNameOpensTheFileThatWasListed) {
    struct Case {
        const char *file;
        const char *listed;
        int32_t seed;
    };
    const std::string long_name(30, 'L');
    const Case cases[] = {
        {"my.world.txt", "my.world", 11},
        {"my_world.txt", "my_world", 22},
        {"Case.TXT", "Case", 33},
        {"a b-c'd.Txt", "a b-c'd", 44},
        {"x~y.txt", "x~y", 55},
    };
    fs::create_directories(worlds());
    // The files are all written before the first load. my.world and my_world then exist side by
    // side, and a load that cleaned the listed name would open the wrong one and give seed 22
    // where 11 is expected.
    for (const Case &c : cases)
        world_write(c.file, "Plenmorvik World File 1\n[settings]\nvk_seed=" + std::to_string(c.seed) + "\n");
    world_write(long_name.substr(0, 27) + ".txt", "Plenmorvik World File 1\n[settings]\nvk_seed=66\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // A load goes back to the world page, so the list is built again for each case.
        world_list();
        const int i = listed_index(c.listed);
        ASSERT_GE(i, 0);
        g_world_sel = i;
        world_list_key(KEY_RETURN);
        EXPECT_STREQ(g_world_msg, (std::string("Loaded ") + c.listed).c_str());
        EXPECT_EQ(kv_get("vk_seed", 0), c.seed);
        EXPECT_EQ(g_page, PAGE_WORLD);
    }
    world_list();
    // 27 characters plus the ending make the longest file name the list accepts; the name must
    // come through uncut to be opened.
    g_world_sel = listed_index(long_name.substr(0, 27));
    ASSERT_GE(g_world_sel, 0);
    world_list_key(KEY_RETURN);
    EXPECT_EQ(kv_get("vk_seed", 0), 66);
    // A listed file that is gone by the time it is loaded.
    world_list();
    // The name is still in memory when its file goes, so the failure shows at opening. The seed of
    // the load before, 66, has to stay.
    g_world_sel = listed_index("my.world");
    fs::remove(world("my.world.txt"));
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Could Not Open That World");
    EXPECT_EQ(kv_get("vk_seed", 0), 66);
}

TEST_F(WorldFiles, OldWorldFileLoads) {
    file_write(dir / "plenmorvik_world.txt",
               "Plenmorvik World File 1\n[settings]\nvk_seed=99\n[items]\n3 26 5 1 10 20 Steel Mailbox\n");
    world_list();
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Loaded Old World File");
    EXPECT_EQ(g_settings[SETTING_SEED], 99);
    EXPECT_EQ(g_collection_count, 1);
    // The old file is read, never written.
    EXPECT_EQ(file_text(dir / "plenmorvik_world.txt"),
              "Plenmorvik World File 1\n[settings]\nvk_seed=99\n[items]\n3 26 5 1 10 20 Steel Mailbox\n");
}

// A zero byte is one byte of the file, not its end: the coins and the items
// after it arrive, as they do from the settings and the items file. A line
// holding one is dropped alone and logged, as the items reader drops it; a
// world file with no settings lines keeps every item, not only the first.
TEST_F(WorldFiles, ZeroBytesHideNeitherCoinsNorItems) {
    const std::string head = "Plenmorvik World File 1\n[settings]\n";
    const std::string mailbox = "3 26 5 1 10 20 Steel Mailbox\n", truck = "0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n";
    // Built from a count and a character, because a literal "\0" turned into a string would end at
    // once and be empty.
    const std::string z(1, '\0');
    // The text is a std::string, which carries its own length and so can hold zero bytes.
    struct Case {
        const char *what;
        std::string text;
        int coins;
        std::vector<std::string> names;
        const char *logged;   // the dropped line's log, or null
    };
    // The two parts treat a zero byte differently: in front of vk_coins the setting is still read,
    // while an item line that holds one is dropped whole, as the truck is in the third case. In
    // the last case the file sets no coins, so the count becomes 0 and does not keep the old 77.
    const Case cases[] = {
        {"a zero byte before the coins", head + "vk_seed=111\n" + z + "vk_coins=5\n[items]\n" + mailbox + truck, 5,
         {"Steel Mailbox", "Red Box Truck"}, nullptr},
        {"a zero byte on a line of its own between two items",
         head + "vk_coins=5\n[items]\n" + mailbox + z + "\n" + truck, 5, {"Steel Mailbox", "Red Box Truck"},
         "the world's items: 1 line dropped, the next save leaves it out (1 lines holding a zero byte): \"?\""},
        {"a zero byte at the start of the second item", head + "vk_coins=5\n[items]\n" + mailbox + z + truck, 5,
         {"Steel Mailbox"}, "the world's items: 1 line dropped"},
        {"a zero byte in the header line", "Plenmorvik World File 1" + z + "\n[settings]\nvk_coins=5\n[items]\n" + truck,
         5, {"Red Box Truck"}, nullptr},
        {"no settings lines", head + "[items]\n" + mailbox + truck + mailbox, 0,
         {"Steel Mailbox", "Red Box Truck", "Steel Mailbox"}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(worlds());
        world_write("Z.txt", c.text);
        kv_clear();
        kv_set("vk_coins", 77);
        g_collection_count = 1;
        g_collection[0] = thing("Old Thing");
        LogCapture log;
        world_list();
        world_list_key(KEY_RETURN);
        EXPECT_STREQ(g_world_msg, "Loaded Z");
        EXPECT_EQ(g_coins, c.coins);
        EXPECT_EQ(kv_get("vk_coins", 0), c.coins);
        std::vector<std::string> names;
        for (int i = 0; i < g_collection_count; i++) names.push_back(g_collection[i].name);
        EXPECT_EQ(names, c.names);
        // The case without settings has no coins line to look for in the settings file.
        if (c.coins) {
            EXPECT_NE(file_text(dir / "plenmorvik.cfg").find("vk_coins=5\n"), std::string::npos);
        }
        // What the items file holds is what the next start reads.
        EXPECT_EQ(file_text(items_path()).find('\0'), std::string::npos);
        // Memory is emptied first, so the count can come from nowhere but the items file.
        g_collection_count = 0;
        collection_load();
        EXPECT_EQ(g_collection_count, (int)c.names.size());
        if (c.logged) {
            EXPECT_TRUE(LogCapture::has(c.logged)) << LogCapture::text();
        } else {
            // Cases that lose no line must not log a drop.
            EXPECT_FALSE(LogCapture::has("dropped")) << LogCapture::text();
        }
    }
    // The old world file is read the same way.
    fs::remove_all(worlds());
    file_write(dir / "plenmorvik_world.txt", head + "vk_seed=99\n" + z + "vk_coins=6\n[items]\n" + mailbox);
    world_list();
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Loaded Old World File");
    EXPECT_EQ(g_coins, 6);
    EXPECT_EQ(g_collection_count, 1);
}

TEST_F(WorldFiles, SavedWorldLoadsBackTheSame) {
    kv_set("vk_seed", 1234567);
    kv_set("vk_s4", 5);
    g_collection_count = 1;
    g_collection[0] = thing("Little Red Mailbox", 9);
    world_save("Round Trip");
    // Wipes the store and the collection in memory, so what is found after the load came from the
    // saved file.
    kv_clear();
    g_collection_count = 0;
    world_list();
    world_list_key(KEY_RETURN);
    EXPECT_STREQ(g_world_msg, "Loaded Round Trip");
    EXPECT_EQ(kv_get("vk_seed", 0), 1234567);
    // vk_s4 is the weather setting, and the load carries it on into the global.
    EXPECT_EQ(g_weather, 5);
    ASSERT_EQ(g_collection_count, 1);
    EXPECT_EQ(g_collection[0].variant, 9);
    EXPECT_STREQ(g_collection[0].name, "Little Red Mailbox");
}

TEST_F(WorldFiles, ProposedNameIsTheFirstFreeOne) {
    world_write("World 1.txt", "x");
    world_write("World 2.txt", "x");
    world_name_begin();
    EXPECT_STREQ(g_text_entry, "World 3");
    // The cursor stands behind the last character of "World 3", ready for typing on or deleting.
    EXPECT_EQ(g_text_cursor, 7);
    // Mode 1 names a world; mode 0, used further down, renames a collection entry. text_entry_end
    // picks what to do with the text by this value.
    EXPECT_EQ(g_text_entry_mode, 1);
    EXPECT_EQ(g_page, PAGE_TEXT_ENTRY);
    // The lowest free number is proposed, not the highest plus one: with World 2 still there, the
    // gap at 1 is filled.
    fs::remove(world("World 1.txt"));
    world_name_begin();
    EXPECT_STREQ(g_text_entry, "World 1");
}

TEST_F(WorldFiles, AcceptingANameSavesTheWorld) {
    g_text_entry_mode = 1;
    // The spaces at the end are cut before the name is used, both in the entry and in the file
    // name.
    snprintf(g_text_entry, sizeof g_text_entry, "Trip  ");
    g_text_cursor = 6;
    text_entry_end(1);
    EXPECT_EQ(g_page, PAGE_WORLD);
    EXPECT_STREQ(g_text_entry, "Trip");
    EXPECT_TRUE(fs::exists(world("Trip.txt")));
    EXPECT_STREQ(g_world_msg, "Saved Trip");
}

TEST_F(WorldFiles, EmptyOrCancelledNamesSaveNothing) {
    struct Case {
        const char *text;
        int32_t cursor;
        int accept;
    };
    // Nothing typed, nothing but spaces, and a good name that is cancelled. None of them may even
    // create the worlds folder.
    const Case cases[] = {{"", 0, 1}, {"   ", 2, 1}, {"Trip", 4, 0}};
    for (const Case &c : cases) {
        g_text_entry_mode = 1;
        snprintf(g_text_entry, sizeof g_text_entry, "%s", c.text);
        g_text_cursor = c.cursor;
        g_page = PAGE_TEXT_ENTRY;
        text_entry_end(c.accept);
        EXPECT_EQ(g_page, PAGE_WORLD) << c.text;
        EXPECT_FALSE(fs::exists(worlds())) << c.text;
    }
}

TEST_F(WorldFiles, RenamingACollectionEntry) {
    g_collection_count = 2;
    g_collection[0] = thing("First");
    g_collection[1] = thing("Second");
    g_collection_cursor = 1;
    g_text_entry_mode = 0;
    snprintf(g_text_entry, sizeof g_text_entry, "Best Mailbox ");
    // The cursor stands inside the text. Accepting must keep what lies behind it and cut just the
    // space at the end.
    g_text_cursor = 3;
    text_entry_end(1);
    EXPECT_EQ(g_page, PAGE_COLLECTION);
    EXPECT_STREQ(g_collection[1].name, "Best Mailbox");
    // A rename writes the items file at once, with the other entry unchanged.
    EXPECT_EQ(file_text(items_path()), "3 26 5 1 10 20 First\n3 26 5 1 10 20 Best Mailbox\n");
    // Cancelled: the name stays.
    snprintf(g_text_entry, sizeof g_text_entry, "Other");
    text_entry_end(0);
    EXPECT_STREQ(g_collection[1].name, "Best Mailbox");
    EXPECT_EQ(g_page, PAGE_COLLECTION);
}

// Renames through the page machine's own keys, from the collection page:
// a name the items file would not give back is refused and the old name
// stays, in memory and on disk.
TEST_F(WorldFiles, RenamesTheFileCannotHoldAreRefused) {
    kept.keep(g_collection_popup);
    kept.keep(g_return_page);
    struct Case {
        const char *what;
        bool vehicle;
        int spaces;          // typed with Right after clearing the name
        const char *typed;   // then typed as text at the cursor
        bool cursor_home;    // Left back to the start before Return
        const char *name;    // the name afterwards
    };
    // A thing's line has no look block of its own, so a name that starts with a complete one and
    // more text would lose it on reading; a block alone or an unclosed tilde reads back unchanged.
    // A vehicle's line puts its own block first, so a typed one after it stays part of the name.
    const Case cases[] = {
        {"only spaces, cursor at the start", false, 3, "", true, "Steel Mailbox"},
        {"a look block first", false, 0, "~1,2,3,4,5~ Box", false, "Steel Mailbox"},
        {"a look block alone", false, 0, "~1,2,3,4,5~", false, "~1,2,3,4,5~"},
        {"spaces then a look block", false, 2, "~1,2,3,4,5~", false, "Steel Mailbox"},
        {"a plain name", false, 0, "Best Box", false, "Best Box"},
        {"an open tilde", false, 0, "~1,2 Box", false, "~1,2 Box"},
        {"a vehicle's look-like name", true, 0, "~1,2,3,4,5~ Van", false, "~1,2,3,4,5~ Van"},
        {"a vehicle of only spaces", true, 2, "", true, "Red Box Truck"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_collection_count = 1;
        g_collection[0] = thing(c.vehicle ? "Red Box Truck" : "Steel Mailbox");
        if (c.vehicle) {
            g_collection[0].kind = 205;
            g_collection[0].category = CATEGORY_CARS;
        }
        // Saves the starting state, so the file can be compared with it after a refused rename.
        collection_save();
        const std::string before = file_text(items_path());
        g_page = PAGE_COLLECTION;
        g_collection_popup = -1;
        g_collection_cursor = 0;
        // For a thing Return leads straight to the text entry; for a vehicle it opens a menu,
        // where two steps down reach Rename.
        ui_key_action(KEY_RETURN);
        if (c.vehicle) {   // the vehicle's menu: Drive, Car, Rename
            ui_key_action(KEY_DOWN);
            ui_key_action(KEY_DOWN);
            ui_key_action(KEY_RETURN);
        }
        ASSERT_EQ(g_page, PAGE_TEXT_ENTRY);
        // 30 presses are more than either old name has characters; the extra ones find nothing
        // left to delete.
        for (int i = 0; i < 30; i++) ui_key_action(KEY_BACKSPACE);
        for (int i = 0; i < c.spaces; i++) ui_key_action(KEY_RIGHT);
        text_entry_insert(c.typed);
        if (c.cursor_home)
            for (int i = 0; i < 30; i++) ui_key_action(KEY_LEFT);
        ui_key_action(KEY_RETURN);
        EXPECT_EQ(g_page, PAGE_COLLECTION);
        EXPECT_STREQ(g_collection[0].name, c.name);
        // Reading the file again shows whether the name survives the trip through its line, not
        // just whether memory was changed.
        collection_load();
        ASSERT_EQ(g_collection_count, 1);
        EXPECT_STREQ(g_collection[0].name, c.name);
        // Where the expected name is the old one, the rename was refused and the file must be byte
        // for byte as before.
        if (strcmp(c.name, c.vehicle ? "Red Box Truck" : "Steel Mailbox") == 0) {
            EXPECT_EQ(file_text(items_path()), before);
        }
    }
}

}  // namespace
