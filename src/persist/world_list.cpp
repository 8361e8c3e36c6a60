// The list of saved worlds (page 15) and its keys.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "game/game_state.h"
#include "persist/data_files.h"
#include "persist/world_files.h"
#include "ui/page_state.h"

char g_world_files[WORLDS_MAX][WORLD_FILE_NAME_SIZE];

struct ListedWorld {
    char name[WORLD_NAME_SIZE];
    char file[WORLD_FILE_NAME_SIZE];
};

static int world_name_order(const void *a, const void *b) {
    return world_name_compare(((const ListedWorld *)a)->name, ((const ListedWorld *)b)->name);
}

// Byte 1 first marks the old world file in the list, so a file named so
// is never listed.
static bool world_file_name_listed(const char *name, size_t len) {
    if (name[0] == '.' || name[0] == OLD_WORLD_MARK || len < 5 || len > 31) return false;
    return strcasecmp(name + len - 4, ".txt") == 0;
}

// Only regular files (or links to them) are worlds: a folder or a device
// named like one is no world file.
static bool world_file_regular(const char *folder, const char *name) {
    char path[WORLD_PATH_SIZE + 40];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

static void world_names_read() {
    char folder[WORLD_PATH_SIZE];
    if (!worlds_folder_path(folder)) return;
    DIR *dir = opendir(folder);
    if (!dir) return;
    static ListedWorld listed[WORLDS_MAX];
    int n = 0;
    while (n < WORLDS_MAX) {
        const struct dirent *e = readdir(dir);
        if (!e) break;
        const size_t len = strlen(e->d_name);
        if (!world_file_name_listed(e->d_name, len) || !world_file_regular(folder, e->d_name)) continue;
        size_t keep = len - 4;
        if (keep > (size_t)WORLD_NAME_CHARS) keep = WORLD_NAME_CHARS;
        ListedWorld &w = listed[n++];
        memcpy(w.name, e->d_name, keep);
        w.name[keep] = 0;
        memcpy(w.file, e->d_name, len + 1);   // at most 31 bytes, checked above
    }
    closedir(dir);
    qsort(listed, (size_t)n, sizeof listed[0], world_name_order);
    for (int i = 0; i < n; i++) {
        memcpy(g_world_names[i], listed[i].name, WORLD_NAME_SIZE);
        memcpy(g_world_files[i], listed[i].file, WORLD_FILE_NAME_SIZE);
    }
    g_world_count = n;
}

bool world_entry_path(int32_t index, char out[WORLD_PATH_SIZE]) {
    char folder[WORLD_PATH_SIZE];
    out[0] = 0;
    // A listed file name comes from the folder itself: no slash, no leading
    // dot, so the path stays inside the worlds folder.
    if (index < 0 || index >= g_world_count || !g_world_files[index][0] || !worlds_folder_path(folder)) return false;
    const int len = snprintf(out, WORLD_PATH_SIZE, "%s/%s", folder, g_world_files[index]);
    if (len < 0 || len >= WORLD_PATH_SIZE) {
        out[0] = 0;
        return false;
    }
    return true;
}

static bool old_world_file_readable() {
    char *text = data_file_read("world");
    if (!text) return false;
    free(text);
    return true;
}

void world_list() {
    g_world_count = 0;
    world_names_read();
    // The old world file always comes last.
    if (g_world_count < WORLDS_MAX && old_world_file_readable()) {
        g_world_names[g_world_count][0] = OLD_WORLD_MARK;
        g_world_names[g_world_count][1] = 0;
        g_world_files[g_world_count][0] = 0;
        g_world_count++;
    }
    if (g_world_count == 0) {
        snprintf(g_world_msg, sizeof g_world_msg, "No Saved Worlds Yet");
        return;
    }
    if (g_world_sel < 0 || g_world_sel >= g_world_count) g_world_sel = 0;
    g_page = PAGE_WORLD_LIST;
}

void world_list_key(uint16_t key) {
    if (key == KEY_M || key == KEY_ESCAPE || key == KEY_LEFT) {
        g_page = PAGE_WORLD;
        return;
    }
    if (g_world_count <= 0) return;
    if (key == KEY_DOWN) g_world_sel = (g_world_sel + 1) % g_world_count;
    else if (key == KEY_UP) g_world_sel = (g_world_sel + g_world_count - 1) % g_world_count;
    else if (key == KEY_RETURN) world_entry_load(g_world_sel);
}
