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
#include "persist/dropped_lines.h"
#include "persist/kv_store.h"
#include "persist/save_pair.h"
#include "persist/settings_apply.h"
#include "persist/world_files.h"

void world_restart();

static const char SETTINGS_MARK[] = "\n[settings]\n";
static const char ITEMS_MARK[] = "\n[items]\n";

// The whole file and its length, which counts any zero bytes in it.
static char *world_entry_text(int32_t index, size_t *len) {
    const char *name = g_world_names[index];
    *len = 0;
    if (name[0] == OLD_WORLD_MARK) return data_file_load("world", len, nullptr);
    char path[WORLD_PATH_SIZE];
    if (!world_entry_path(index, path)) return nullptr;
    return file_text_load(path, len, nullptr);
}

// The first place of the mark in the len bytes at text, or null; zero bytes
// are bytes like any other.
static char *mark_find(char *text, size_t len, const char *mark, size_t mark_len) {
    for (size_t i = 0; i + mark_len <= len; i++)
        if (memcmp(text + i, mark, mark_len) == 0) return text + i;
    return nullptr;
}

static const char *const WORLD_ITEMS_DROP_WHY[DROP_REASONS_MAX] = {
    "lines holding a zero byte",
    nullptr,
    nullptr,
};

// Moves the item lines of the len bytes at text together, without the lines
// that hold a zero byte (the items reader drops such a line alone, and the
// files take no zero bytes), and ends them with a zero. Each line left out
// is logged; the rest are read as the items file is.
static void world_items_clean(char *text, size_t len) {
    DroppedLines dropped;
    dropped_lines_clear(&dropped);
    size_t out = 0;
    for (size_t at = 0; at < len;) {
        const char *nl = (const char *)memchr(text + at, '\n', len - at);
        const size_t end = nl ? (size_t)(nl - text) + 1 : len;
        const size_t line_len = end - at;
        if (memchr(text + at, 0, line_len)) {
            dropped_line_note(&dropped, 0, text + at, line_len - (nl ? 1 : 0));
        } else {
            memmove(text + out, text + at, line_len);
            out += line_len;
        }
        at = end;
    }
    text[out] = 0;
    dropped_lines_log(&dropped, "the world's items", WORLD_ITEMS_DROP_WHY);
}

void world_entry_load(int32_t index) {
    if (index < 0 || index >= g_world_count) return;
    size_t len = 0;
    char *text = world_entry_text(index, &len);
    g_page = PAGE_WORLD;
    if (!text) {
        snprintf(g_world_msg, sizeof g_world_msg, "Could Not Open That World");
        return;
    }
    // The whole length is searched and read: a zero byte in the file is
    // one byte, not its end, so the coins and the items after it arrive.
    char *settings = mark_find(text, len, SETTINGS_MARK, sizeof SETTINGS_MARK - 1);
    if (len < (size_t)WORLD_HEADER_CHARS || memcmp(text, WORLD_FILE_HEADER, WORLD_HEADER_CHARS) != 0 || !settings) {
        snprintf(g_world_msg, sizeof g_world_msg, "That File Is Not a World File");
        free(text);
        return;
    }
    // The settings run to the items mark, the items to the end; with the
    // marks the other way round (never written so), the items run to the
    // settings mark. The two never share a byte.
    char *const text_end = text + len;
    char *settings_text = settings + (sizeof SETTINGS_MARK - 1);
    char *settings_end = text_end;
    char *items_text = text_end;   // the zero after the text: no items
    char *items_end = text_end;
    char *items = mark_find(text, len, ITEMS_MARK, sizeof ITEMS_MARK - 1);
    if (items) {
        items_text = items + (sizeof ITEMS_MARK - 1);
        if (items >= settings) {
            settings_end = items > settings_text ? items : settings_text;
            if (items_text < settings_end) items_text = settings_end;
        } else {
            items_end = settings > items_text ? settings : items_text;
        }
        *settings_end = 0;
        world_items_clean(items_text, (size_t)(items_end - items_text));
    }

    // The loaded settings and items reach the disk as one change, or the
    // load does not happen and the store is put back: the settings of one
    // world never meet the collection of another.
    static KvStore before;
    before = g_kv;
    g_kv_count = 0;
    kv_parse_text(settings_text, (size_t)(settings_end - settings_text), "the world's settings");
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
