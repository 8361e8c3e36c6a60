// The pages that write files, driven by keys and typed text: the store
// (buying and selling), My Collection (driving, renaming), the Car page
// (looks of a collected vehicle), the World page (saving, listing, loading
// world files) and the text entry. Between the keys the input puts folders
// at the temporary names, so that writes fail, and runs the once-a-second
// flush; it also puts FIFOs and links (to a file and to a FIFO outside the
// data folder) there, which a write must clear without opening or
// following them. After every step the coins and the collection a start
// would read must be the game's own (they never part), and nothing outside
// the data folder changes; after the obstacles are gone and the game quits,
// a start reads back exactly what the game held.
//
// Input: a byte stream of steps; each byte picks a step, some take the next
// byte or bytes as their argument.
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/saves_off.h"
#include "persist/collection_file.h"
#include "persist/coins.h"
#include "persist/data_files.h"
#include "persist/quit_save.h"
#include "persist/save_pair.h"
#include "persist/settings_apply.h"
#include "persist/stale_tmp_files.h"
#include "persist/store_stock.h"
#include "persist/world_files.h"
#include "render/canvas.h"
#include "support/file_text.h"
#include "render/frame.h"
#include "render/loop_rules.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"

void car_rebuild();

using namespace fuzz_home;

namespace {

const uint16_t KEYS[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_RETURN, KEY_ESCAPE, KEY_M, KEY_BACKSPACE, KEY_SPACE};
constexpr int KEY_COUNT = (int)(sizeof KEYS / sizeof KEYS[0]);

// The names where a folder makes the writes fail: the items, the settings,
// the pending change, and the worlds folder replaced by a file.
const char *const OBSTACLES[] = {"plenmorvik_items.txt.tmp", "plenmorvik.cfg.tmp", "plenmorvik_pending.txt.tmp",
                                 "worlds"};
constexpr int OBSTACLE_COUNT = 4;

// What an obstacle at a temporary name is.
enum Obstacle : uint8_t {
    OBSTACLE_FOLDER,
    OBSTACLE_FIFO,
    OBSTACLE_LINK_FILE,   // to the file outside
    OBSTACLE_LINK_FIFO,   // to the FIFO outside
    OBSTACLE_KINDS,
};

const char VICTIM_TEXT[] = "the player's own file\n";

// A folder beside the data folder with a file and a FIFO that links at the
// temporary names point to.
void outside_make() {
    if (!outside_folder_make()) return;
    file_put(fs::path(outside_dir()) / "victim.txt", (const uint8_t *)VICTIM_TEXT, sizeof VICTIM_TEXT - 1);
    if (mkfifo((fs::path(outside_dir()) / "fifo").c_str(), 0644) != 0) abort();
}

void outside_check() {
    const fs::path o = outside_dir();
    FUZZ_CHECK(test_files::file_text(o / "victim.txt") == VICTIM_TEXT);
    struct stat st;
    FUZZ_CHECK(lstat((o / "fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// World files a player might have placed by hand.
const char *const HAND_WORLDS[][2] = {
    {"my.world.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_coins=900\nvk_drive=1\n[items]\n"
                     "0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n"},
    {"Case.TXT", "Plenmorvik World File 1\n[settings]\nvk_seed=5\nvk_coins=123456\n[items]\n"
                 "3 26 5 1 10 20 Steel Mailbox\n1 45 3 2 -50 60 Hazel the Cow\n"},
    {"World 1.txt", "Plenmorvik World File 1\n[settings]\nvk_seed=99\n"},
};
constexpr int HAND_WORLD_COUNT = 3;

// The stock a store near here offers: a car, an animal, a building, a thing.
CollectionItem stock_item(int i) {
    CollectionItem e = {};
    static const uint8_t cat[4] = {CATEGORY_CARS, CATEGORY_ANIMALS, CATEGORY_BUILDINGS, CATEGORY_ASSORTED};
    static const uint8_t kind[4] = {208, 45, 0, 26};
    static const char *const name[4] = {"Red Sports Car", "Otis the Cow", "Giant Red Barn", "Steel Mailbox"};
    e.category = cat[i];
    e.kind = kind[i];
    e.variant = (uint8_t)(3 + i);
    e.zone = (uint8_t)i;
    e.x = g_store_visit.x;
    e.z = g_store_visit.z;
    snprintf(e.name, sizeof e.name, "%s", name[i]);
    return e;
}

void stock_fill() {
    g_store_stock_count = 4;
    for (int i = 0; i < 4; i++) g_store_stock[i] = stock_item(i);
}

// The coins in the settings file, as the start-up reader takes them (the
// first line of the key, kept within the coin range).
int32_t disk_coins() {
    char *text = file_text_read(g_kv_path);
    FUZZ_CHECK(text != nullptr);
    int64_t coins = 0;
    for (char *line = text; line && *line;) {
        char *nl = strchr(line, '\n');
        if (strncmp(line, "vk_coins=", 9) == 0) {
            coins = strtol(line + 9, nullptr, 10);
            break;
        }
        line = nl ? nl + 1 : nullptr;
    }
    free(text);
    return coins < 0 ? 0 : coins > COINS_MAX ? COINS_MAX : (int32_t)coins;
}

std::vector<std::string> memory_lines() {
    std::vector<std::string> v;
    for (int i = 0; i < g_collection_count; i++) {
        char line[512];
        const int n = item_line_format(&g_collection[i], line, sizeof line);
        FUZZ_CHECK(n > 0);
        v.emplace_back(line, (size_t)n);
    }
    return v;
}

// The items file's entries as the collection reader takes them, written
// back through the line formatter.
std::vector<std::string> disk_lines() {
    size_t len = 0;
    FileRead status = FILE_READ_MISSING;
    char path[DATA_PATH_SIZE];
    FUZZ_CHECK(data_file_path("items", path));
    char *text = file_text_load(path, &len, &status);
    std::vector<std::string> v;
    if (!text) return v;
    char *p = text, *end = text + len;
    while (p < end && (int)v.size() < COLLECTION_MAX) {
        char *nl = (char *)memchr(p, '\n', (size_t)(end - p));
        if (!nl) nl = end;
        *nl = 0;
        CollectionItem item;
        if (*p && !memchr(p, 0, (size_t)(nl - p)) && item_line_parse(p, &item)) {
            char line[512];
            const int n = item_line_format(&item, line, sizeof line);
            FUZZ_CHECK(n > 0);
            v.emplace_back(line, (size_t)n);
        }
        p = nl + 1;
    }
    free(text);
    return v;
}

void obstacle_remove(int i) {
    std::error_code ec;
    const fs::path p = home() / OBSTACLES[i];
    if (i == 3) {
        if (!fs::is_directory(p)) fs::remove(p, ec);
    } else {
        fs::remove_all(p, ec);
    }
}

void obstacle_toggle(int i, Obstacle kind) {
    std::error_code ec;
    const fs::path p = home() / OBSTACLES[i];
    if (i == 3) {
        // The worlds folder becomes a file, or the file goes again.
        if (fs::is_directory(p)) {
            fs::remove_all(p, ec);
            file_put(p, (const uint8_t *)"x", 1);
        } else {
            fs::remove(p, ec);
        }
    } else if (fs::symlink_status(p, ec).type() != fs::file_type::not_found) {
        fs::remove_all(p, ec);
    } else {
        const fs::path o = outside_dir();
        switch (kind) {
        case OBSTACLE_FOLDER: fs::create_directory(p, ec); break;
        case OBSTACLE_FIFO: mkfifo(p.c_str(), 0644); break;
        case OBSTACLE_LINK_FILE: fs::create_symlink(o / "victim.txt", p, ec); break;
        default: fs::create_symlink(o / "fifo", p, ec); break;
        }
    }
}

// The start of the game on the data folder: a pending change finished,
// the settings read and applied, the collection read.
void game_start() {
    kv_clear();
    g_items_locked = 0;
    g_saves_off = SAVES_ON;
    g_items_unsaved = 0;
    FUZZ_CHECK(kv_path_set(home_dir().c_str()));
    save_pair_recover();
    kv_load();
    settings_apply();
    collection_load();
    stale_tmp_files_remove();
}

// What a start reads of the coins and the collection is what the game
// holds: a purchase, a sale or a load never leaves one without the other.
void pair_check() {
    FUZZ_CHECK(!fs::exists(home() / "plenmorvik_pending.txt"));
    FUZZ_CHECK(disk_coins() == g_coins);
    if (!g_items_unsaved) FUZZ_CHECK(disk_lines() == memory_lines());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    outside_make();
    g_rings = -1;   // no chunk ring after a world load
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(home(), ec)) fs::remove_all(e.path(), ec);
    const std::string cfg = "vk_seed=777\nvk_coins=250000\nvk_drive=2\n";
    const std::string items = "3 26 5 1 10 20 Steel Mailbox\n0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n";
    file_put(home() / "plenmorvik.cfg", (const uint8_t *)cfg.data(), cfg.size());
    file_put(home() / "plenmorvik_items.txt", (const uint8_t *)items.data(), items.size());
    fs::create_directories(home() / "worlds");
    game_start();
    car_rebuild();
    g_store_visit = StoreSite{};
    g_store_visit.x = 400.0f;
    g_store_visit.z = -300.0f;
    g_store_visit.zone = 2;
    g_page = PAGE_GARAGE;
    g_return_page = PAGE_GARAGE;
    g_menu_cursor = 1;
    g_world_cursor = g_car_cursor = g_collection_cursor = 0;
    g_collection_popup = -1;
    g_store_page = STORE_MENU;
    memset(g_store_cursor, 0, sizeof g_store_cursor);
    g_text_entry_mode = 0;
    g_world_sel = 0;
    g_world_count = 0;
    g_quit = 0;
    g_driving = 0;
    pair_check();

    size_t i = 0;
    while (i < size && !g_quit) {
        const uint8_t op = data[i++];
        const uint8_t arg = i < size ? data[i] : 0;
        if (op < 0x90) {
            const uint16_t k = KEYS[op % KEY_COUNT];
            // Drive on the main menu would start the world streaming: this
            // target stays on the pages.
            if (g_page == PAGE_GARAGE && g_menu_cursor == 0 && (k == KEY_RETURN || k == KEY_SPACE || k == KEY_RIGHT))
                continue;
            if (g_page == PAGE_STORE) stock_fill();
            ui_key_action(k);
        } else if (op < 0xa0) {
            // Typed text: the next bytes, as the main loop hands them over.
            i++;
            const size_t n = arg % 32;
            std::string text;
            for (size_t j = 0; j < n && i < size; j++) text.push_back((char)data[i++]);
            if (g_page == PAGE_TEXT_ENTRY) {
                // A text-input event never holds a zero byte.
                text = text.substr(0, strlen(text.c_str()));
                text_entry_insert(text.c_str());
            }
        } else if (op < 0xb0) {
            // The car enters the store (from the road: no page of the
            // collection is open).
            g_collection_popup = -1;
            stock_fill();
            g_store_page = STORE_MENU;
            memset(g_store_cursor, 0, sizeof g_store_cursor);
            g_page = PAGE_STORE;
        } else if (op < 0xc0) {
            i++;
            obstacle_toggle(arg % OBSTACLE_COUNT, (Obstacle)(arg / OBSTACLE_COUNT % OBSTACLE_KINDS));
        } else if (op < 0xd0) {
            // The once-a-second flush.
            kv_save();
            collection_flush();
        } else if (op < 0xe0) {
            i++;
            const char *const *w = HAND_WORLDS[arg % HAND_WORLD_COUNT];
            if (fs::is_directory(home() / "worlds")) file_put(home() / "worlds" / w[0], (const uint8_t *)w[1], strlen(w[1]));
        } else {
            // Back to the main menu, as Escape on the pages leads there.
            g_collection_popup = -1;
            g_page = PAGE_GARAGE;
            g_return_page = PAGE_GARAGE;
        }
        pair_check();
        collection_check();
        store_check();
        outside_check();
        // The pages this target stays on.
        if (g_page == PAGE_DRIVING || g_page == PAGE_PAUSE || g_page == PAGE_MAP) g_page = PAGE_GARAGE;
    }

    // The obstacles go, the game quits with saving, and a start reads back
    // everything it held.
    for (int o = 0; o < OBSTACLE_COUNT; o++) obstacle_remove(o);
    quit_with_save();
    kv_save();
    collection_quit_flush();
    const int32_t coins = g_coins, driven = g_driven_item;
    const std::vector<std::string> lines = memory_lines();
    game_start();
    FUZZ_CHECK(g_coins == coins);
    FUZZ_CHECK(memory_lines() == lines);
    FUZZ_CHECK(g_driven_item == driven);
    FUZZ_CHECK(!fs::exists(home() / "plenmorvik_pending.txt"));
    return 0;
}
