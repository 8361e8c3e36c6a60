#include "persist/kv_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hostile_files.h"
#include "persist/data_files.h"
#include "persist/saves_off.h"
#include "support/file_text.h"

namespace fs = std::filesystem;

namespace {

using hostile_files::FileSizeLimit;
using hostile_files::LogCapture;

std::unique_ptr<FileSizeLimit> g_full_disk;

// A literal with its zero bytes, without the terminator.
template <size_t N>
std::string bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}

using Entries = std::vector<std::pair<std::string, int32_t>>;

Entries store_entries() {
    Entries e;
    for (int i = 0; i < g_kv_count; i++) e.emplace_back(g_kv_keys[i], g_kv_values[i]);
    return e;
}

void parse_text(const std::string &text) {
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    kv_parse(buf.data());
}

using test_files::file_text;
using test_files::file_write;

class KvStoreTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        kv_clear();
        g_saves_off = SAVES_ON;
        g_items_locked = 0;
        char tmpl[] = "/tmp/kv_store_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_TRUE(kv_path_set(dir.c_str()));
    }
    void TearDown() override {
        fs::remove_all(dir);
        kv_clear();
        kv_path_set(nullptr);
        g_saves_off = SAVES_ON;
        g_items_locked = 0;
    }
    fs::path cfg() const { return dir / "plenmorvik.cfg"; }
    fs::path tmp() const { return dir / "plenmorvik.cfg.tmp"; }
};

struct ParseCase {
    const char *name;
    std::string text;
    Entries want;
};

TEST_F(KvStoreTest, ParsesEveryLineForm) {
    const ParseCase cases[] = {
        {"lf", "vk_a=1\nvk_b=2\n", {{"vk_a", 1}, {"vk_b", 2}}},
        {"crlf and blank lines", "vk_a=1\r\n\r\n\r\nvk_b=2\r\n", {{"vk_a", 1}, {"vk_b", 2}}},
        {"no final line end", "vk_a=1\nvk_b=2", {{"vk_a", 1}, {"vk_b", 2}}},
        {"21-character key keeps 15", "abcdefghijklmnopqrstu=5\n", {{"abcdefghijklmno", 5}}},
        {"empty key", "=7\n", {{"", 7}}},
        {"no equals sign is skipped", "novalue\nvk_a=3\n", {{"vk_a", 3}}},
        {"negative", "vk_n=-12\n", {{"vk_n", -12}}},
        {"no digits reads 0", "vk_x=abc\n", {{"vk_x", 0}}},
        {"leading blanks and trailing junk", "vk_x=  42xyz\n", {{"vk_x", 42}}},
        {"second equals sign belongs to the value", "a=1=2\n", {{"a", 1}}},
        {"low 32 bits of a large value", "vk_big=4294967297\n", {{"vk_big", 1}}},
        {"low 32 bits of a large negative", "vk_neg=-4294967297\n", {{"vk_neg", -1}}},
        {"repeated key gives two entries", "vk_coins=10\nvk_coins=20\n", {{"vk_coins", 10}, {"vk_coins", 20}}},
        {"empty text", "", {}},
    };
    for (const ParseCase &c : cases) {
        kv_clear();
        parse_text(c.text);
        EXPECT_EQ(store_entries(), c.want) << c.name;
        EXPECT_EQ(g_kv_dirty, 0) << c.name << ": parsing never marks the store changed";
    }
}

TEST_F(KvStoreTest, CrlfAndLfGiveTheSameStore) {
    parse_text("vk_s0=1\nvk_s1=22\n\nvk_g3=0\n");
    Entries lf = store_entries();
    kv_clear();
    parse_text("vk_s0=1\r\nvk_s1=22\r\n\r\nvk_g3=0\r\n");
    EXPECT_EQ(store_entries(), lf);
}

// Strange keys and repeats take only the entries the 93 known keys leave
// over, wherever they stand in the file: the known keys always find room.
TEST_F(KvStoreTest, ParseKeepsRoomForTheKnownKeys) {
    const int spare = KV_MAX - KV_KEY_COUNT;   // 67
    std::string strange, repeats, known;
    for (int i = 0; i < 170; i++) strange += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    for (int i = 0; i < 170; i++) repeats += "vk_coins=" + std::to_string(i) + "\n";
    for (int i = 0; i < KV_KEY_COUNT; i++) known += std::string(KV_KEYS[i]) + "=" + std::to_string(1000 + i) + "\n";
    struct Case {
        const char *name;
        std::string text;
        int count;
    };
    const Case cases[] = {
        {"strange keys first", strange + known, KV_MAX},
        {"known keys first", known + strange, KV_MAX},
        {"strange keys alone", strange, spare},
        {"repeats first", repeats + known, KV_MAX},
    };
    for (const Case &c : cases) {
        kv_clear();
        parse_text(c.text);
        EXPECT_EQ(g_kv_count, c.count) << c.name;
        if (c.count < KV_MAX) continue;
        for (int i = 0; i < KV_KEY_COUNT; i++) {
            // The first of the repeated vk_coins lines is the one read.
            const bool repeated = c.text.compare(0, 9, "vk_coins=") == 0 && strcmp(KV_KEYS[i], "vk_coins") == 0;
            EXPECT_EQ(kv_get(KV_KEYS[i], -1), repeated ? 0 : 1000 + i) << c.name << " " << KV_KEYS[i];
        }
    }
    // A full store still takes nothing more, known or not.
    parse_text("vk_seed=5\nk999=1\n");
    EXPECT_EQ(g_kv_count, KV_MAX);
}

// The damaged file of 160 strange lines before the seed: the seed is still
// read, so a start does not make a new world.
TEST_F(KvStoreTest, SeedAfterAFullFileOfStrangeKeysIsRead) {
    std::string text;
    for (int i = 0; i < KV_MAX; i++) text += "vk_unknown_" + std::to_string(i) + "=1\n";
    file_write(cfg(), text + "vk_seed=4242\nvk_coins=900\n");
    kv_load();
    EXPECT_EQ(kv_get("vk_seed", 0), 4242);
    EXPECT_EQ(kv_get("vk_coins", 0), 900);
    // Every other known key can still be stored.
    for (const char *k : KV_KEYS) kv_set(k, 7);
    for (const char *k : KV_KEYS) EXPECT_EQ(kv_get(k, 0), 7) << k;
}

TEST_F(KvStoreTest, FirstEntryWinsAndIsTheOneUpdated) {
    parse_text("vk_coins=10\nvk_coins=20\n");
    EXPECT_EQ(kv_get("vk_coins", -1), 10);
    kv_set("vk_coins", 30);
    EXPECT_EQ(g_kv_dirty, 1);
    kv_save();
    EXPECT_EQ(file_text(cfg()), "vk_coins=30\nvk_coins=20\n");
}

TEST_F(KvStoreTest, SetRules) {
    EXPECT_EQ(kv_get("vk_seed", 123), 123) << "absent key reads the default";
    kv_set("vk_seed", 5);
    EXPECT_EQ(g_kv_count, 1);
    EXPECT_EQ(g_kv_dirty, 1);
    g_kv_dirty = 0;
    kv_set("vk_seed", 5);
    EXPECT_EQ(g_kv_dirty, 0) << "an equal value changes nothing";
    kv_set("vk_seed", 6);
    EXPECT_EQ(g_kv_dirty, 1);
    EXPECT_EQ(kv_get("vk_seed", 0), 6);
    EXPECT_EQ(kv_get("vk_see", -1), -1) << "a prefix is a different key";
    EXPECT_EQ(kv_get("vk_seed1", -1), -1) << "a longer short key is a different key";
}

TEST_F(KvStoreTest, LongKeyIsFoundUnderItsCutKey) {
    const char *key = "vk_a_very_long_key_name";
    kv_set(key, 1);
    kv_set(key, 2);
    kv_set(key, 3);
    EXPECT_EQ(g_kv_count, 1) << "a long key must not be appended again on every set";
    EXPECT_STREQ(g_kv_keys[0], "vk_a_very_long_");
    EXPECT_EQ(kv_get(key, -1), 3);
    EXPECT_EQ(kv_get("vk_a_very_long_", -1), 3);
}

TEST_F(KvStoreTest, FullStoreDropsNewKeysButUpdatesOldOnes) {
    for (int i = 0; i < KV_MAX; i++) kv_set(("k" + std::to_string(i)).c_str(), i);
    EXPECT_EQ(g_kv_count, KV_MAX - KV_KEY_COUNT) << "strange keys leave room for the known ones";
    for (const char *k : KV_KEYS) kv_set(k, 1);
    g_kv_dirty = 0;
    kv_set("vk_new", 1);
    EXPECT_EQ(g_kv_count, KV_MAX);
    EXPECT_EQ(g_kv_dirty, 0);
    EXPECT_EQ(kv_get("vk_new", -1), -1);
    kv_set("k7", 70);
    EXPECT_EQ(kv_get("k7", -1), 70);
    EXPECT_EQ(g_kv_dirty, 1);
}

TEST_F(KvStoreTest, SaveWritesEveryEntryWithItsSign) {
    parse_text("=7\nvk_n=-12\nvk_min=-2147483648\nvk_max=2147483647\n");
    g_kv_dirty = 1;
    kv_save();
    EXPECT_EQ(g_kv_dirty, 0);
    EXPECT_EQ(file_text(cfg()), "=7\nvk_n=-12\nvk_min=-2147483648\nvk_max=2147483647\n");
    EXPECT_FALSE(fs::exists(tmp()));
}

TEST_F(KvStoreTest, SaveWithoutChangeWritesNothing) {
    kv_set("vk_a", 1);
    g_kv_dirty = 0;
    kv_save();
    EXPECT_FALSE(fs::exists(cfg()));
}

TEST_F(KvStoreTest, SaveReplacesTheFileThroughTheTemporaryName) {
    file_write(cfg(), "old\n");
    struct stat before;
    ASSERT_EQ(stat(cfg().c_str(), &before), 0);
    kv_set("vk_a", 1);
    kv_save();
    struct stat after;
    ASSERT_EQ(stat(cfg().c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "the file is moved over, not rewritten in place";
    EXPECT_EQ(file_text(cfg()), "vk_a=1\n");
    EXPECT_FALSE(fs::exists(tmp()));
}

TEST_F(KvStoreTest, FailedWritesKeepTheOldFileAndRetry) {
    struct Case {
        const char *name;
        void (*provoke)(const fs::path &cfg, const fs::path &tmp);
        void (*undo)(const fs::path &cfg, const fs::path &tmp);
        bool old_file_kept;
    };
    const Case cases[] = {
        {"open fails: a folder stands at the temporary name",
         [](const fs::path &, const fs::path &t) { fs::create_directory(t); },
         [](const fs::path &, const fs::path &t) { fs::remove(t); }, true},
        {"short write: the disk is full",
         [](const fs::path &, const fs::path &) { g_full_disk = std::make_unique<FileSizeLimit>(0); },
         [](const fs::path &, const fs::path &) { g_full_disk.reset(); }, true},
        {"rename fails: a folder stands at the settings name",
         [](const fs::path &c, const fs::path &) { fs::remove(c); fs::create_directory(c); },
         [](const fs::path &c, const fs::path &) { fs::remove(c); }, false},
    };
    for (const Case &c : cases) {
        kv_clear();
        fs::remove_all(cfg());
        fs::remove_all(tmp());
        file_write(cfg(), "vk_good=1\n");
        c.provoke(cfg(), tmp());
        kv_set("vk_new", 2);
        kv_save();
        EXPECT_EQ(g_kv_dirty, 1) << c.name << ": the change stays pending";
        if (c.old_file_kept) {
            EXPECT_EQ(file_text(cfg()), "vk_good=1\n") << c.name;
        }
        EXPECT_FALSE(fs::is_regular_file(tmp())) << c.name << ": no temporary file is left";
        if (std::string(c.name).find("open fails") != std::string::npos) {
            EXPECT_TRUE(fs::is_directory(tmp())) << c.name << ": what stood there is not removed";
        }
        c.undo(cfg(), tmp());
        kv_save();
        EXPECT_EQ(g_kv_dirty, 0) << c.name;
        EXPECT_EQ(file_text(cfg()), "vk_new=2\n") << c.name << ": the next flush retries";
    }
}

TEST_F(KvStoreTest, PathRule) {
    ASSERT_TRUE(kv_path_set(nullptr));
    EXPECT_STREQ(g_kv_path, "plenmorvik.cfg");
    ASSERT_TRUE(kv_path_set(""));
    EXPECT_STREQ(g_kv_path, "plenmorvik.cfg");
    ASSERT_TRUE(kv_path_set("/data/home"));
    EXPECT_STREQ(g_kv_path, "/data/home/plenmorvik.cfg");

    // The longest folder that still leaves room for "/plenmorvik.cfg.tmp".
    std::string fits(KV_PATH_SIZE - 20, 'a');
    ASSERT_TRUE(kv_path_set(fits.c_str()));
    EXPECT_EQ(strlen(g_kv_path), fits.size() + 15);
    std::string too_long(KV_PATH_SIZE - 19, 'a');
    EXPECT_FALSE(kv_path_set(too_long.c_str()));
    EXPECT_STREQ(g_kv_path, "") << "never cut into a different path";
    std::string far_too_long(5000, 'b');
    EXPECT_FALSE(kv_path_set(far_too_long.c_str()));
    EXPECT_STREQ(g_kv_path, "");
    // With the folder refused nothing is read or written.
    kv_set("vk_a", 1);
    kv_save();
    kv_load();
    EXPECT_EQ(g_kv_count, 1);
}

// The file is read whole: a line across byte 16,383, and the lines after
// it, are read like any other.
TEST_F(KvStoreTest, LoadReadsTheWholeFile) {
    file_write(cfg(), std::string(16383 - 9, '\n') + "vk_cut=123456789\nvk_after=1\n");
    kv_load();
    EXPECT_EQ(store_entries(), (Entries{{"vk_cut", 123456789}, {"vk_after", 1}}));
    EXPECT_EQ(g_kv_dirty, 0);
}

// What hid the keys after it once: a long line, or a zero byte, ended the
// read, and the next save wrote the short store over the file, so a start
// made a new world with no coins and the file lost them for good. Every key
// line is read past them and written back; the long comment line, which the
// store cannot keep, is said in the log.
TEST_F(KvStoreTest, KeysAfterALongLineOrAZeroByteAreKept) {
    struct Case {
        const char *name;
        std::string text;
        bool logged;
    };
    const std::string keys = "vk_seed=777\nvk_coins=424242\n";
    const Case cases[] = {
        {"a 20,000-byte comment line first", "# " + std::string(19998, 'c') + "\n" + keys, true},
        {"a zero byte at the start of a line", bytes("vk_seed=777\n\0vk_coins=424242\n"), false},
        {"a zero byte after a value", bytes("vk_seed=777\0\nvk_coins=424242\n"), false},
        {"a 20,000-byte key line first", "vk_zz=" + std::string(19994, '1') + "\n" + keys, false},
        {"keys past byte 65,536", std::string(70000, '\n') + keys, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kv_clear();
        file_write(cfg(), c.text);
        LogCapture log;
        kv_load();
        EXPECT_EQ(kv_get("vk_seed", 0), 777);
        EXPECT_EQ(kv_get("vk_coins", 0), 424242);
        EXPECT_EQ(log.has("plenmorvik.cfg: 1 line dropped"), c.logged) << log.text();
        kv_set("vk_best", 5);
        kv_save();
        const std::string written = file_text(cfg());
        EXPECT_NE(written.find("vk_seed=777\n"), std::string::npos) << written.substr(0, 200);
        EXPECT_NE(written.find("vk_coins=424242\n"), std::string::npos) << written.substr(0, 200);
    }
}

// A file too large to read whole is one that cannot be read: logged, and
// left as it is for the run.
TEST_F(KvStoreTest, FileTooLargeToReadWholeIsLeftAlone) {
    const std::string text = "vk_seed=777\n" + std::string((size_t)FILE_READ_CAP, '#') + "\nvk_coins=424242\n";
    file_write(cfg(), text);
    LogCapture log;
    kv_load();
    EXPECT_TRUE(log.has("plenmorvik.cfg could not be read")) << log.text();
    EXPECT_STREQ(g_kv_path, "");
    kv_set("vk_seed", 99);
    kv_save();
    EXPECT_EQ(file_text(cfg()), text);
}

// The lines the store does not keep vanish at the next save: one log line
// says how many and why, and quotes the first of them.
TEST_F(KvStoreTest, DroppedLinesAreLogged) {
    std::string text = "# my notes\nvk_seed=777\n   \n\r\nvk_x\x01y\n";
    for (int i = 0; i < KV_MAX; i++) text += "vk_mine_" + std::to_string(i) + "=1\n";
    text += "vk_coins=5\nnot a setting\n";
    file_write(cfg(), text);
    LogCapture log;
    kv_load();
    EXPECT_EQ(kv_get("vk_coins", 0), 5);
    // Strange keys take only the room the known keys leave.
    EXPECT_EQ(g_kv_count, 2 + KV_MAX - KV_KEY_COUNT);
    ASSERT_EQ(LogCapture::lines().size(), 1u) << log.text();
    const std::string &line = LogCapture::lines()[0];
    const int dropped_keys = KV_KEY_COUNT;
    EXPECT_NE(line.find("plenmorvik.cfg: " + std::to_string(3 + dropped_keys) + " lines dropped"), std::string::npos)
        << line;
    EXPECT_NE(line.find("3 not key=value lines, " + std::to_string(dropped_keys) + " past the room the store has"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(": \"# my notes\", \"vk_x?y\", \"vk_mine_67=1\", ..."), std::string::npos) << line;
    // A file the store takes whole logs nothing.
    kv_clear();
    file_write(cfg(), "vk_seed=777\r\n\r\nvk_coins=5\n");
    LogCapture quiet;
    kv_load();
    EXPECT_TRUE(LogCapture::lines().empty()) << quiet.text();
}

TEST_F(KvStoreTest, LoadOfMissingOrGarbageFile) {
    kv_load();
    EXPECT_EQ(g_kv_count, 0);
    std::string garbage(1 << 20, 0);
    uint32_t s = 12345;
    for (char &c : garbage) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        c = (char)(s >> 24);
    }
    file_write(cfg(), garbage);
    kv_load();
    EXPECT_LE(g_kv_count, KV_MAX);
    for (int i = 0; i < g_kv_count; i++) EXPECT_LE(strlen(g_kv_keys[i]), 15u);
}

// A settings file that is there but cannot be read is never written over in
// that run. As root no permission bit stops a read, so the failures are a
// folder at the file's name and a link to a file whose read is an I/O error
// (reading /proc/self/mem at address 0).
TEST_F(KvStoreTest, UnreadableFileIsNeverWrittenOver) {
    const char *forms[] = {"folder", "io error", "no permission"};
    for (const char *form : forms) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(kv_path_set(dir.c_str()));
        kv_clear();
        fs::remove_all(cfg());
        if (strcmp(form, "folder") == 0) {
            fs::create_directory(cfg());
        } else if (strcmp(form, "io error") == 0) {
            fs::create_symlink("/proc/self/mem", cfg());
        } else {
            if (geteuid() == 0) continue;   // root reads it anyway
            file_write(cfg(), "vk_seed=4242\n");
            fs::permissions(cfg(), fs::perms::none);
        }
        kv_load();
        EXPECT_STREQ(g_kv_path, "");
        EXPECT_EQ(g_saves_off, SAVES_OFF_SETTINGS);
        kv_set("vk_seed", 99);
        kv_save();
        EXPECT_FALSE(fs::exists(tmp()));
        if (strcmp(form, "folder") == 0) {
            EXPECT_TRUE(fs::is_directory(cfg()));
        } else if (strcmp(form, "io error") == 0) {
            EXPECT_TRUE(fs::is_symlink(cfg()));
        } else {
            fs::permissions(cfg(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(file_text(cfg()), "vk_seed=4242\n");
        }
    }
    // A missing file is no such failure: the store is written as usual.
    g_saves_off = SAVES_ON;
    g_items_locked = 0;
    fs::remove_all(cfg());
    ASSERT_TRUE(kv_path_set(dir.c_str()));
    kv_clear();
    kv_load();
    EXPECT_STRNE(g_kv_path, "");
    EXPECT_EQ(g_saves_off, SAVES_ON);
    kv_set("vk_seed", 99);
    kv_save();
    EXPECT_EQ(file_text(cfg()), "vk_seed=99\n");
}

TEST(KvKeyTable, NinetyThreeDistinctSettingsKeys) {
    std::set<std::string> seen;
    for (const char *k : KV_KEYS) {
        std::string key = k;
        EXPECT_EQ(key.rfind("vk_", 0), 0u) << key;
        EXPECT_LE(key.size(), 15u) << key;
        for (char c : key) EXPECT_TRUE(islower((unsigned char)c) || isdigit((unsigned char)c) || c == '_') << key;
        EXPECT_TRUE(seen.insert(key).second) << "duplicate " << key;
    }
    EXPECT_EQ(seen.size(), 93u);
    EXPECT_TRUE(seen.count("vk_g10") && seen.count("vk_found7") && seen.count("vk_k11") && seen.count("vk_pseed"));
}

}  // namespace
