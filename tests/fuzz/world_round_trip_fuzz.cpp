// A world file loaded, saved under another name and loaded again: the
// second load must give the same settings store, the same collection and
// the same driven entry as the first, and saving that again must write the
// same world file byte for byte. The first load gives the file's coins and
// every one of its item lines. Input: the first world file.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/saves_off.h"
#include "persist/world_files.h"
#include "render/frame.h"
#include "world_arrival.h"

using namespace fuzz_home;

namespace {

// What a load leaves: the store's lines in order, the collection as the
// items file would hold it, the driven entry.
struct Loaded {
    std::vector<std::string> store;
    std::vector<std::string> items;
    int32_t driven;
    int32_t coins;
    bool operator==(const Loaded &o) const = default;
};

Loaded loaded_now() {
    Loaded l;
    for (int i = 0; i < g_kv_count; i++)
        l.store.push_back(std::string(g_kv_keys[i]) + "=" + std::to_string(g_kv_values[i]));
    for (int i = 0; i < g_collection_count; i++) {
        char line[512];
        const int n = item_line_format(&g_collection[i], line, sizeof line);
        FUZZ_CHECK(n > 0);
        l.items.emplace_back(line, (size_t)n);
    }
    l.driven = g_driven_item;
    l.coins = g_coins;
    return l;
}

void loaded_print(const char *what, const Loaded &l) {
    fprintf(stderr, "%s: coins %d, driven %d\n", what, l.coins, l.driven);
    for (const std::string &k : l.store) fprintf(stderr, "  %s\n", k.c_str());
    for (const std::string &i : l.items) fprintf(stderr, "  %s", i.c_str());
}

// Lists the worlds folder and loads the entry of that name.
void load_listed(const char *name) {
    g_world_sel = 0;
    world_list();
    int i = 0;
    while (i < g_world_count && strcmp(g_world_names[i], name) != 0) i++;
    FUZZ_CHECK(i < g_world_count);
    world_entry_load(i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    // As in the world file target: no chunk ring is streamed after a load.
    g_rings = -1;
    std::error_code ec;
    fs::remove_all(home() / "worlds", ec);
    fs::create_directories(home() / "worlds");
    file_put(home() / "worlds" / "Fuzz.txt", data, size);
    kv_clear();
    g_collection_count = 0;
    g_driven_item = -1;
    g_items_locked = 0;
    g_saves_off = SAVES_ON;
    g_items_unsaved = 0;

    load_listed("Fuzz");
    const WorldArrival want = world_arrival(data, size);
    FUZZ_CHECK(want.world == (strcmp(g_world_msg, "Loaded Fuzz") == 0));
    if (!want.world) {
        FUZZ_CHECK(strcmp(g_world_msg, "That File Is Not a World File") == 0);
        return 0;
    }
    store_check();
    collection_check();
    world_arrival_check(want);
    const Loaded first = loaded_now();

    world_save("Again");
    FUZZ_CHECK(strcmp(g_world_msg, "Saved Again") == 0);
    load_listed("Again");
    FUZZ_CHECK(strcmp(g_world_msg, "Loaded Again") == 0);
    const Loaded second = loaded_now();
    if (!(second == first)) {
        loaded_print("first load", first);
        loaded_print("second load", second);
    }
    FUZZ_CHECK(second == first);

    // The world the second load left is saved as the same bytes.
    world_save("Third");
    FUZZ_CHECK(strcmp(g_world_msg, "Saved Third") == 0);
    char again[WORLD_PATH_SIZE], third[WORLD_PATH_SIZE];
    FUZZ_CHECK(world_file_path("Again", again) && world_file_path("Third", third));
    char *a = file_text_read(again);
    char *t = file_text_read(third);
    FUZZ_CHECK(a && t && strcmp(a, t) == 0);
    free(a);
    free(t);
    return 0;
}
