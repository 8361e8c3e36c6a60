// Loading a listed world: it replaces the settings store and file, the items
// file, the collection, the applied settings, the car and the world.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_state.h"
#include "game/player_car.h"
#include "persist/applied_state.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/save_pair.h"
#include "persist/settings_apply.h"
#include "persist/world_files.h"

void world_restart();

static const char SETTINGS_MARK[] = "\n[settings]\n";
static const char ITEMS_MARK[] = "\n[items]\n";

static char *world_entry_text(int32_t index) {
    const char *name = g_world_names[index];
    if (name[0] == OLD_WORLD_MARK) return data_file_read("world");
    char path[WORLD_PATH_SIZE];
    if (!world_entry_path(index, path)) return nullptr;
    return file_text_read(path);
}

void world_entry_load(int32_t index) {
    if (index < 0 || index >= g_world_count) return;
    char *text = world_entry_text(index);
    g_page = PAGE_WORLD;
    if (!text) {
        snprintf(g_world_msg, sizeof g_world_msg, "Could Not Open That World");
        return;
    }
    const char *settings = strstr(text, SETTINGS_MARK);
    if (strncmp(text, WORLD_FILE_HEADER, WORLD_HEADER_CHARS) != 0 || !settings) {
        snprintf(g_world_msg, sizeof g_world_msg, "That File Is Not a World File");
        free(text);
        return;
    }
    char *settings_text = text + (settings - text) + (sizeof SETTINGS_MARK - 1);
    const char *items_text = "";
    char *items = strstr(text, ITEMS_MARK);
    if (items) {
        items[0] = 0;
        items_text = items + (sizeof ITEMS_MARK - 1);
    }

    // The loaded settings and items reach the disk as one change, or the
    // load does not happen and the store is put back: the settings of one
    // world never meet the collection of another.
    static KvStore before;
    before = g_kv;
    g_kv_count = 0;
    kv_parse(settings_text);
    if (!save_pair_write(items_text)) {
        g_kv = before;
        if (g_world_names[index][0] == OLD_WORLD_MARK)
            snprintf(g_world_msg, sizeof g_world_msg, "Could Not Load Old World File");
        else snprintf(g_world_msg, sizeof g_world_msg, "Could Not Load %s", g_world_names[index]);
        free(text);
        return;
    }

    collection_load();
    settings_apply();
    car_rebuild();

    g_new_world = 1;
    world_restart();
    g_world_changed = 0;
    g_new_world = 0;

    if (g_world_names[index][0] == OLD_WORLD_MARK) snprintf(g_world_msg, sizeof g_world_msg, "Loaded Old World File");
    else snprintf(g_world_msg, sizeof g_world_msg, "Loaded %s", g_world_names[index]);
    free(text);
}
