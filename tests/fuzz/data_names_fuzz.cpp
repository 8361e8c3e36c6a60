// Things the game did not make, at the names it reads and writes: folders,
// FIFOs, links to files, FIFOs and folders outside the data folder, links
// to nothing, and plain files of any text. The start-up (a pending change
// finished, the files read, the stale temporary files removed), the world
// list and the proposed world name run on them, then the saves (settings,
// items, a world under the proposed name and under "World 1", and the
// settings and items as one change) on a disk that may take only so many
// bytes of a file. Checked: nothing outside the data folder changes, no
// data file is left a link by a save, a save the game reports as done is on
// the disk whole, a failed one leaves the old file as it was, a file that
// could not be read is left alone (a pending file that could not be read
// leaves both files alone), and no temporary file is left. A read or a
// probe that waited on a FIFO would never return: libFuzzer reports it as a
// timeout.
//
// Input: one byte per name (what stands there), one byte for the disk's
// room, then the text of every plain file planted.
#include <SDL_log.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include "fuzz_home.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/save_pair.h"
#include "persist/saves_off.h"
#include "persist/stale_tmp_files.h"
#include "persist/world_files.h"
#include "support/file_kinds.h"

using namespace fuzz_home;

namespace {

const char *const NAMES[] = {
    "plenmorvik.cfg",       "plenmorvik.cfg.tmp",  "plenmorvik_items.txt", "plenmorvik_items.txt.tmp",
    "worlds/World 1.txt",   "worlds/World 1.txt.tmp", "worlds/World 2.txt", "worlds/World 2.txt.tmp",
    "plenmorvik_world.txt", "plenmorvik_pending.txt", "plenmorvik_pending.txt.tmp", "worlds",
};
// The temporary names a start that may save clears.
const char *const TMP_NAMES[] = {"plenmorvik.cfg.tmp", "plenmorvik_items.txt.tmp", "plenmorvik_pending.txt.tmp",
                                 "worlds/World 1.txt.tmp", "worlds/World 2.txt.tmp"};
constexpr int NAME_COUNT = (int)(sizeof NAMES / sizeof NAMES[0]);

enum Plant : uint8_t {
    PLANT_NONE,
    PLANT_FILE,
    PLANT_FOLDER,
    PLANT_FIFO,
    PLANT_LINK_FILE,     // to a file outside
    PLANT_LINK_NOTHING,  // to a name outside that does not exist
    PLANT_LINK_FIFO,     // to a FIFO outside
    PLANT_LINK_FOLDER,   // to a folder outside
    PLANT_COUNT,
};

// What a folder holds, as kind and text per name, never opening a FIFO.
using Listing = std::map<std::string, std::string>;

std::string entry_of(const fs::path &p) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return "none";
    if (S_ISLNK(st.st_mode)) {
        char to[4096];
        const ssize_t n = readlink(p.c_str(), to, sizeof to);
        return "link " + std::string(to, n > 0 ? (size_t)n : 0);
    }
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) return "folder";
    if (!S_ISREG(st.st_mode)) return "other";
    char *t = nullptr;
    size_t len = 0;
    t = file_text_load(p.c_str(), &len, nullptr);
    std::string s = "file " + (t ? std::string(t, len) : std::string("?"));
    free(t);
    return s;
}

Listing listing(const fs::path &dir) {
    Listing l;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        l[fs::relative(it->path(), dir).string()] = entry_of(it->path());
    return l;
}

void outside_fill() {
    const fs::path o = outside_dir();
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(o, ec)) fs::remove_all(e.path(), ec);
    const std::string victim = "the player's own file\n";
    file_put(o / "victim.txt", (const uint8_t *)victim.data(), victim.size());
    if (mkfifo((o / "fifo").c_str(), 0644) != 0) abort();
    fs::create_directory(o / "folder");
    file_put(o / "folder" / "inside.txt", (const uint8_t *)victim.data(), victim.size());
}

void plant(const fs::path &at, Plant what, const uint8_t *text, size_t len) {
    const fs::path o = outside_dir();
    std::error_code ec;
    switch (what) {
    case PLANT_NONE: break;
    case PLANT_FILE: file_put(at, text, len); break;
    case PLANT_FOLDER:
        fs::create_directory(at, ec);
        file_put(at / "inside.txt", (const uint8_t *)"x", 1);
        break;
    case PLANT_FIFO: mkfifo(at.c_str(), 0644); break;
    case PLANT_LINK_FILE: fs::create_symlink(o / "victim.txt", at, ec); break;
    case PLANT_LINK_NOTHING: fs::create_symlink(o / "nothing.txt", at, ec); break;
    case PLANT_LINK_FIFO: fs::create_symlink(o / "fifo", at, ec); break;
    case PLANT_LINK_FOLDER: fs::create_symlink(o / "folder", at, ec); break;
    default: break;
    }
}

// Writes past `bytes` of a file fail while a limit is set (0: no limit).
void disk_room(rlim_t bytes) {
    static rlimit initial;
    static bool kept = false;
    if (!kept) {
        getrlimit(RLIMIT_FSIZE, &initial);
        signal(SIGXFSZ, SIG_IGN);
        kept = true;
    }
    rlimit lim = initial;
    if (bytes) lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
}

// After a save of `file` that did (done) or did not work: a done save left a
// plain file holding exactly `text`; a failed one left what stood there.
void save_check(const fs::path &file, bool done, const std::string &text, const std::string &before) {
    if (done) {
        FUZZ_CHECK(test_files::plain_file_at(file));
        FUZZ_CHECK(entry_of(file) == "file " + text);
    } else {
        FUZZ_CHECK(entry_of(file) == before);
    }
    // The temporary name holds no file of a save: what stands there is what
    // was planted and could not be removed (a folder), or nothing.
    const std::string tmp = entry_of(file.string() + ".tmp");
    FUZZ_CHECK(tmp == "none" || tmp == "folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    outside_folder_make();
    if (size < (size_t)NAME_COUNT + 1) return 0;
    const fs::path h = home();
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(h, ec)) fs::remove_all(e.path(), ec);
    outside_fill();
    const uint8_t *text = data + NAME_COUNT + 1;
    const size_t text_len = size - NAME_COUNT - 1;
    // The worlds folder first, so the names in it can be planted.
    Plant plants[NAME_COUNT];
    for (int i = 0; i < NAME_COUNT; i++) plants[i] = (Plant)(data[i] % PLANT_COUNT);
    plant(h / "worlds", plants[NAME_COUNT - 1], text, text_len);
    if (plants[NAME_COUNT - 1] == PLANT_NONE) fs::create_directory(h / "worlds", ec);
    // A worlds folder that is a link to a folder is where the player keeps
    // the worlds, like a data folder that is a link: the saves go there.
    const Plant worlds_plant = plants[NAME_COUNT - 1];
    const bool worlds_here = worlds_plant == PLANT_NONE || worlds_plant == PLANT_FOLDER;
    for (int i = 0; i < NAME_COUNT - 1; i++)
        if (worlds_here || strncmp(NAMES[i], "worlds/", 7) != 0) plant(h / NAMES[i], plants[i], text, text_len);
    const rlim_t room = data[NAME_COUNT] < 128 ? 0 : (rlim_t)(data[NAME_COUNT] - 128) * 97;
    const Listing outside_before = listing(outside_dir());

    // Start-up, as far as the files go.
    const fs::path cfg = h / "plenmorvik.cfg", items = h / "plenmorvik_items.txt",
                   pending = h / "plenmorvik_pending.txt";
    const Listing home_before = listing(h);
    FUZZ_CHECK(kv_path_set(h.c_str()));
    kv_clear();
    g_items_locked = 0;
    g_saves_off = SAVES_ON;
    g_collection_count = 0;
    g_driven_item = -1;
    size_t len_left = 0;
    free(save_pair_items_take(&len_left));
    save_pair_recover();
    kv_load();
    const bool settings_unread = g_kv_path[0] == 0;
    collection_load();
    const bool items_locked = g_items_locked != 0;
    // Either file that could not be read, or a pending change this start
    // could not settle, holds back the saves of both.
    FUZZ_CHECK(saves_are_off() == (settings_unread || items_locked));
    FUZZ_CHECK(!settings_unread || g_saves_off == SAVES_OFF_SETTINGS || g_saves_off == SAVES_OFF_PENDING);
    const bool settings_locked = saves_are_off();
    stale_tmp_files_remove();
    store_check();
    collection_check();
    const Listing home_started = listing(h);
    auto entry_in = [](const Listing &l, const char *name) {
        auto it = l.find(name);
        return it == l.end() ? std::string("none") : it->second;
    };
    // What stands at the pending file's name and cannot be read as a file.
    const Plant pending_plant = plants[9];   // NAMES[9]
    const bool pending_unreadable = pending_plant == PLANT_FOLDER || pending_plant == PLANT_FIFO ||
                                    pending_plant == PLANT_LINK_FIFO || pending_plant == PLANT_LINK_FOLDER;
    if (pending_unreadable) {
        // The files the pending change would put back, and the pending file
        // itself, are left as they are.
        for (const char *name : {"plenmorvik.cfg", "plenmorvik_items.txt", "plenmorvik_pending.txt"})
            FUZZ_CHECK(entry_in(home_started, name) == entry_in(home_before, name));
        FUZZ_CHECK(settings_locked && items_locked && g_saves_off == SAVES_OFF_PENDING);
    }
    // A start that may save clears the temporary names but for a folder;
    // one that may not leaves them.
    // (The writes that finish a pending change clear the temporary names of
    // the settings and the items too.)
    for (const char *name : TMP_NAMES) {
        const std::string now = entry_in(home_started, name), was = entry_in(home_before, name);
        const bool world = strncmp(name, "worlds/", 7) == 0;
        if (!saves_are_off() && !settings_locked && !items_locked) FUZZ_CHECK(now == "none" || now == "folder");
        else if (world || pending_unreadable) FUZZ_CHECK(now == was);
    }
    g_world_sel = 0;
    world_list();
    world_name_begin();
    const std::string proposed = g_text_entry;
    FUZZ_CHECK(proposed.rfind("World ", 0) == 0);

    // The saves, on a disk with the room the input gives.
    const std::string cfg_before = entry_of(cfg), items_before = entry_of(items);
    kv_set("vk_coins", 4242);
    kv_set("vk_seed", 777);
    g_kv_dirty = 1;
    if (g_collection_count < COLLECTION_MAX) {
        CollectionItem &e = g_collection[g_collection_count++];
        memset(&e, 0, sizeof e);
        e.category = 3;
        e.kind = 26;
        snprintf(e.name, sizeof e.name, "Steel Mailbox");
    }
    disk_room(room);
    kv_save();
    disk_room(0);
    if (!settings_locked) {
        std::string want;
        for (int i = 0; i < g_kv_count; i++)
            want += std::string(g_kv_keys[i]) + "=" + std::to_string((long)g_kv_values[i]) + "\n";
        save_check(cfg, g_kv_dirty == 0, want, cfg_before);
    } else {
        FUZZ_CHECK(entry_of(cfg) == cfg_before);
    }
    disk_room(room);
    collection_save();
    disk_room(0);
    if (items_locked) FUZZ_CHECK(entry_of(items) == items_before);
    else save_check(items, g_items_unsaved == 0, g_items_text, items_before);

    static char world_text[WORLD_TEXT_SIZE];
    for (const std::string &name : {proposed, std::string("World 1")}) {
        const fs::path file = h / "worlds" / (name + ".txt");
        const std::string before = entry_of(file);
        disk_room(room);
        world_save(name.c_str());
        disk_room(0);
        // The settings file was written first, as far as it could be.
        const size_t len = world_text_build(world_text);
        const bool done = strncmp(g_world_msg, "Saved", 5) == 0;
        FUZZ_CHECK(done || strcmp(g_world_msg, ("Could Not Save " + name).c_str()) == 0);
        if (done) FUZZ_CHECK(strcmp(g_world_msg, ((before == "none" ? "Saved " : "Saved Over ") + name).c_str()) == 0);
        if (worlds_here) save_check(file, done, std::string(world_text, len), before);
        else FUZZ_CHECK(!done || worlds_plant == PLANT_LINK_FOLDER);
    }

    // The settings and the items as one change (a purchase): on the disk
    // whole, or nothing of it, or (when the settings could not be written
    // and the items not put back) left pending for the next start with
    // nothing more saved in this run.
    {
        const std::string cfg_was = entry_of(cfg), items_was = entry_of(items), pending_was = entry_of(pending);
        const std::string pending_tmp_was = entry_of(h / "plenmorvik_pending.txt.tmp");
        // A failed change puts the items file back as a plain file of the
        // text it read as (a link there is not made again).
        size_t read_len = 0;
        char *read_as = file_text_load(items.c_str(), &read_len, nullptr);
        const std::string items_read_as = read_as ? std::string(read_as, read_len) : std::string();
        free(read_as);
        const bool may = g_kv_path[0] && !g_items_locked;
        kv_set("vk_coins", 4343);
        disk_room(room);
        const bool paired = collection_pair_save();
        disk_room(0);
        FUZZ_CHECK(may || !paired);
        const size_t settings_len = kv_text_build();
        const std::string want_cfg(g_kv_write_buf, settings_len);
        const std::string pending_now = entry_of(pending);
        if (paired && pending_now == "none") {
            FUZZ_CHECK(entry_of(cfg) == "file " + (want_cfg.empty() ? std::string("\n") : want_cfg));
            FUZZ_CHECK(entry_of(items) == "file " + std::string(g_items_text));
            FUZZ_CHECK(test_files::plain_file_at(cfg) && test_files::plain_file_at(items));
        } else if (paired) {
            FUZZ_CHECK(g_saves_off == SAVES_OFF_PENDING);
            FUZZ_CHECK(test_files::plain_file_at(pending));
            FUZZ_CHECK(entry_of(cfg) == cfg_was);
        } else {
            FUZZ_CHECK(entry_of(cfg) == cfg_was);
            FUZZ_CHECK(entry_of(items) == items_was ||
                       (test_files::plain_file_at(items) && entry_of(items) == "file " + items_read_as));
            FUZZ_CHECK(pending_now == pending_was || pending_now == "none");
        }
        // Its temporary file is gone, or was never touched (a change that
        // may not be saved writes nothing).
        const std::string tmp = entry_of(h / "plenmorvik_pending.txt.tmp");
        FUZZ_CHECK(tmp == "none" || tmp == "folder" || tmp == pending_tmp_was);
    }

    // Nothing outside the data folder changed (but the worlds saved in the
    // folder the worlds folder links to).
    Listing after = listing(outside_dir());
    if (worlds_plant == PLANT_LINK_FOLDER) {
        for (auto it = after.begin(); it != after.end();)
            it = it->first.rfind("folder/World ", 0) == 0 ? after.erase(it) : std::next(it);
    }
    FUZZ_CHECK(after == outside_before);
    return 0;
}
