/*
 * Finds leftover temporary files by building the names a write would have used, and removes what
 * stands there. The settings, items and pending files each have one fixed name to try, while the
 * worlds folder is listed and its entries filtered by world_tmp_name. Every removal ends in
 * tmp_remove, which logs only when something was really removed.
 */
#include "persist/stale_tmp_files.h"

#include <SDL_log.h>
#include <dirent.h>

#include <cstdio>
#include <cstring>

#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/saves_off.h"
#include "persist/world_files.h"

static const char TMP_SUFFIX[] = ".tmp";
static const char WORLD_TMP_SUFFIX[] = ".txt.tmp";

static void tmp_remove(const char *tmp) {
    if (!file_name_taken(tmp)) return;
    if (file_remove(tmp)) SDL_Log("removed %s, left by a write that was cut short", tmp);
}

static void tmp_of_remove(const char *path) {
    char tmp[DATA_PATH_SIZE + sizeof TMP_SUFFIX];
    const int n = snprintf(tmp, sizeof tmp, "%s%s", path, TMP_SUFFIX);
    // A name that did not fit is skipped, because a cut-off path could belong to another file.
    if (n > 0 && n < (int)sizeof tmp) tmp_remove(tmp);
}

// "<name>.txt.tmp" where <name> is a world name the cleaner keeps as it is:
// the temporary file of a save of that world.
static bool world_tmp_name(const char *folder, const char *entry) {
    const size_t len = strlen(entry);
    const size_t suffix = sizeof WORLD_TMP_SUFFIX - 1;
    // The name part must have 1 to 27 characters: "Home.txt.tmp" is 12 long, less 8 for the
    // suffix, which leaves 4. A bare ".txt.tmp" is refused.
    if (len <= suffix || len - suffix > (size_t)WORLD_NAME_CHARS) return false;
    if (strcmp(entry + len - suffix, WORLD_TMP_SUFFIX) != 0) return false;
    char name[WORLD_NAME_SIZE];
    memcpy(name, entry, len - suffix);
    name[len - suffix] = 0;
    char path[WORLD_PATH_SIZE], want[WORLD_PATH_SIZE];
    if (!world_file_path(name, path)) return false;
    const int n = snprintf(want, sizeof want, "%s/%s.txt", folder, name);
    // world_file_path cleans the name and want does not, so they match only if cleaning changed
    // nothing. "a+b" would become "a_b", so "a+b.txt.tmp" is not one of the game's files and
    // stays.
    return n > 0 && n < (int)sizeof want && strcmp(path, want) == 0;
}

static void world_tmps_remove() {
    char folder[WORLD_PATH_SIZE];
    if (!worlds_folder_path(folder)) return;
    DIR *dir = opendir(folder);
    if (!dir) return;
    // Names first, removals after: the folder is not changed while read.
    static char names[WORLDS_MAX][WORLD_NAME_SIZE + sizeof WORLD_TMP_SUFFIX];
    int count = 0;
    // At most WORLDS_MAX names are gathered in one call; further ones stay in the folder.
    for (const struct dirent *e = readdir(dir); e && count < WORLDS_MAX; e = readdir(dir)) {
        // world_tmp_name keeps only names that fit.
        if (world_tmp_name(folder, e->d_name)) memcpy(names[count++], e->d_name, strlen(e->d_name) + 1);
    }
    closedir(dir);
    for (int i = 0; i < count; i++) {
        char tmp[WORLD_PATH_SIZE + sizeof names[0] + 1];
        const int n = snprintf(tmp, sizeof tmp, "%s/%s", folder, names[i]);
        if (n > 0 && n < (int)sizeof tmp) tmp_remove(tmp);
    }
}

void stale_tmp_files_remove() {
    if (saves_are_off() || g_items_locked || !g_kv_path[0]) return;
    tmp_of_remove(g_kv_path);
    char path[DATA_PATH_SIZE];
    if (data_file_path("items", path)) tmp_of_remove(path);
    if (data_file_path("pending", path)) tmp_of_remove(path);
    world_tmps_remove();
}
