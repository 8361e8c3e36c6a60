// The pending file as a start finds it: the input is the file, with a
// settings file and an items file beside it. Each input starts twice, in a
// folder where the files can be written and in one where the settings file
// cannot be replaced. Checked: a pending file written whole (the header, the
// two counts in the game's own digits, a settings text, an items text
// without zero bytes, nothing more) is finished and removed, and the start
// reads its settings and items; one that is not is left as it is and the
// files are read as they were; a start that cannot finish the change starts
// from it (its settings read past zero bytes) and saves nothing; and the
// next start reads the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/save_pair.h"
#include "persist/saves_off.h"
#include "support/file_text.h"

using namespace fuzz_home;

namespace {

const char CFG[] = "vk_seed=777\nvk_coins=5000\n";
const char ITEMS[] = "3 26 5 1 10 20 Steel Mailbox\n3 26 7 1 10 20 Giant Mailbox\n";
const char HEADER[] = "Plenmorvik Pending Save 1\n";

// The game's own count: "0", or digits without a leading zero.
bool count_read(const std::string &t, size_t *at, char end, size_t *out) {
    size_t i = *at, v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - *at < 10) v = v * 10 + (size_t)(t[i++] - '0');
    const size_t digits = i - *at;
    if (digits == 0 || digits > 9 || (digits > 1 && t[*at] == '0') || i >= t.size() || t[i] != end) return false;
    *at = i + 1;
    *out = v;
    return true;
}

// Whether the text is a pending file written whole, and its two texts.
bool whole(const std::string &t, std::string *settings, std::string *items) {
    const size_t hl = sizeof HEADER - 1;
    if (t.compare(0, hl, HEADER) != 0 || t.size() < hl) return false;
    size_t at = hl, s = 0, i = 0;
    if (!count_read(t, &at, ' ', &s) || !count_read(t, &at, '\n', &i)) return false;
    if (s == 0 || at + s + i != t.size()) return false;
    *settings = t.substr(at, s);
    *items = t.substr(at + s, i);
    return items->find('\0') == std::string::npos;
}

struct Store {
    std::vector<std::string> keys;
    std::vector<int32_t> values;
    bool operator==(const Store &o) const { return keys == o.keys && values == o.values; }
};

Store store_now() {
    Store s;
    for (int i = 0; i < g_kv_count; i++) {
        s.keys.emplace_back(g_kv_keys[i]);
        s.values.push_back(g_kv_values[i]);
    }
    return s;
}

// The store a settings text gives, read as the settings file is.
Store store_of(const std::string &text) {
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    kv_clear();
    kv_parse_text(buf.data(), text.size(), nullptr);
    return store_now();
}

std::vector<std::string> names_now() {
    std::vector<std::string> v;
    for (int i = 0; i < g_collection_count; i++) v.emplace_back(g_collection[i].name);
    return v;
}

// The collection an items text gives, read by the items file's reader in
// a second folder.
std::vector<std::string> names_of(const std::string &text) {
    const fs::path other = home() / "other";
    std::error_code ec;
    fs::create_directories(other, ec);
    file_put(other / "plenmorvik_items.txt", (const uint8_t *)text.data(), text.size());
    setenv("VK_HOME", other.c_str(), 1);
    g_items_locked = 0;
    collection_load();
    setenv("VK_HOME", home_dir().c_str(), 1);
    fs::remove_all(other, ec);
    return names_now();
}

// A start on the folder: the pending change, the settings, the items.
void start() {
    kv_clear();
    g_items_locked = 0;
    g_items_unsaved = 0;
    g_saves_off = SAVES_ON;
    FUZZ_CHECK(kv_path_set(home_dir().c_str()));
    size_t len = 0;
    free(save_pair_items_take(&len));
    save_pair_recover();
    kv_load();
    collection_load();
    store_check();
    collection_check();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    const fs::path h = home();
    const fs::path cfg = h / "plenmorvik.cfg", items = h / "plenmorvik_items.txt", pending = h / "plenmorvik_pending.txt";
    const std::string given((const char *)data, size);
    std::string p_settings, p_items;
    const bool is_whole = whole(given, &p_settings, &p_items);
    const Store files_store = store_of(CFG);
    const std::vector<std::string> files_names = names_of(ITEMS);
    const Store pending_store = is_whole ? store_of(p_settings) : Store{};
    const std::vector<std::string> pending_names = is_whole ? names_of(p_items) : std::vector<std::string>{};

    for (const bool blocked : {false, true}) {
        std::error_code ec;
        for (const auto &e : fs::directory_iterator(h, ec)) fs::remove_all(e.path(), ec);
        file_put(cfg, (const uint8_t *)CFG, sizeof CFG - 1);
        file_put(items, (const uint8_t *)ITEMS, sizeof ITEMS - 1);
        file_put(pending, data, size);
        // A folder at the settings file's temporary name: it cannot be replaced.
        if (blocked) fs::create_directory(h / "plenmorvik.cfg.tmp", ec);
        start();
        if (!is_whole) {
            FUZZ_CHECK(g_saves_off == SAVES_ON);
            FUZZ_CHECK(test_files::file_text(pending) == given);
            FUZZ_CHECK(test_files::file_text(cfg) == CFG);
            FUZZ_CHECK(test_files::file_text(items) == ITEMS);
            FUZZ_CHECK(store_now() == files_store);
            FUZZ_CHECK(names_now() == files_names);
            continue;
        }
        FUZZ_CHECK(store_now() == pending_store);
        FUZZ_CHECK(names_now() == pending_names);
        if (!blocked) {
            FUZZ_CHECK(g_saves_off == SAVES_ON);
            FUZZ_CHECK(!fs::exists(pending));
            FUZZ_CHECK(test_files::file_text(cfg) == p_settings);
            FUZZ_CHECK(test_files::file_text(items) == p_items);
        } else {
            // Nothing is written this run, and the change stays for the next.
            FUZZ_CHECK(g_saves_off == SAVES_OFF_PENDING);
            FUZZ_CHECK(test_files::file_text(pending) == given);
            FUZZ_CHECK(test_files::file_text(cfg) == CFG);
            FUZZ_CHECK(!collection_pair_save());
            g_kv_dirty = 1;
            kv_save();
            FUZZ_CHECK(test_files::file_text(cfg) == CFG);
            fs::remove_all(h / "plenmorvik.cfg.tmp", ec);
        }
        // The next start reads the same, from the files.
        start();
        FUZZ_CHECK(g_saves_off == SAVES_ON);
        FUZZ_CHECK(!fs::exists(pending));
        FUZZ_CHECK(store_now() == pending_store);
        FUZZ_CHECK(names_now() == pending_names);
    }
    return 0;
}
