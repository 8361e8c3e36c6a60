// The text-entry page: proposing a free world name, and finishing the entry
// of a world name or of a collection entry's new name.
#include <SDL_keyboard.h>

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "persist/collection.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/world_files.h"
#include "ui/page_state.h"

// Anything at the name takes it, found without opening it (an open of a
// FIFO would never return).
static bool world_file_exists(const char *name) {
    char path[WORLD_PATH_SIZE];
    return world_file_path(name, path) && file_name_taken(path);
}

void world_name_begin() {
    g_text_entry_mode = 1;
    for (int i = 1; i <= 999; i++) {
        snprintf(g_text_entry, sizeof g_text_entry, "World %d", i);
        if (!world_file_exists(g_text_entry)) break;
    }
    g_text_cursor = (int32_t)strlen(g_text_entry);
    SDL_StartTextInput();
    g_page = PAGE_TEXT_ENTRY;
}

void text_entry_end(int accept) {
    SDL_StopTextInput();
    g_text_entry[sizeof g_text_entry - 1] = 0;
    if (g_text_cursor > 0) {
        size_t len = strlen(g_text_entry);
        while (len > 0 && g_text_entry[len - 1] == ' ') g_text_entry[--len] = 0;
        if (g_text_cursor > (int32_t)len) g_text_cursor = (int32_t)len;
    }
    if (g_text_entry_mode == 1) {
        g_page = PAGE_WORLD;
        if (accept && g_text_entry[0]) world_save(g_text_entry);
        return;
    }
    // A name the items file would not give back (only spaces, a leading
    // look block) is refused: the old name stays.
    if (accept && g_text_entry[0] && g_collection_cursor >= 0 && g_collection_cursor < g_collection_count &&
        item_name_kept(&g_collection[g_collection_cursor], g_text_entry)) {
        CollectionItem &item = g_collection[g_collection_cursor];
        snprintf(item.name, sizeof item.name, "%s", g_text_entry);
        collection_save();
    }
    g_page = PAGE_COLLECTION;
}
