/*
 * Builds the path and the text of a named world file and writes it. world_save ties the steps
 * together: world_text_build puts the header, the settings held in memory and the collection into
 * one buffer, and file_replace writes that to the path made by world_file_path. The outcome is
 * left as a message in g_world_msg.
 */
#include "persist/world_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"

// WORLD_HEADER_CHARS (23) and WORLD_HEAD_CHARS (35, with the line breaks and "[settings]") count
// this text, so they must change with it.
const char WORLD_FILE_HEADER[] = "Plenmorvik World File 1";

char g_world_names[WORLDS_MAX][WORLD_NAME_SIZE];
int32_t g_world_count = 0;
int32_t g_world_sel = 0;
char g_world_msg[WORLD_MSG_SIZE];

bool worlds_folder_path(char out[WORLD_PATH_SIZE]) {
    const char *home = data_folder();
    const int n = home ? snprintf(out, WORLD_PATH_SIZE, "%s/worlds", home) : snprintf(out, WORLD_PATH_SIZE, "worlds");
    // snprintf returns the length it wanted, so a result of WORLD_PATH_SIZE or more means the path
    // was cut.
    if (n < 0 || n >= WORLD_PATH_SIZE) {
        out[0] = 0;
        return false;
    }
    return true;
}

static bool world_name_char_kept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '\'' ||
           c == '-';
}

bool world_file_path(const char *name, char out[WORLD_PATH_SIZE]) {
    char clean[WORLD_NAME_SIZE];
    int n = 0;
    // Stops at 27 characters, which leaves the last byte of clean for the terminator.
    for (; name[n] && n < WORLD_NAME_CHARS; n++)
        clean[n] = world_name_char_kept((unsigned char)name[n]) ? name[n] : '_';
    clean[n] = 0;
    char folder[WORLD_PATH_SIZE];
    // An empty name would make the hidden file ".txt".
    if (n == 0 || !worlds_folder_path(folder)) {
        out[0] = 0;
        return false;
    }
    const int len = snprintf(out, WORLD_PATH_SIZE, "%s/%s.txt", folder, clean);
    if (len < 0 || len >= WORLD_PATH_SIZE) {
        out[0] = 0;
        return false;
    }
    return true;
}

int world_name_compare(const char *a, const char *b) { return strcasecmp(a, b); }

size_t world_text_build(char *buf) {
    int n = snprintf(buf, WORLD_TEXT_SIZE, "%s\n[settings]\n", WORLD_FILE_HEADER);
    size_t len = n > 0 ? (size_t)n : 0;
    // The limits leave room for every line of a full store and collection.
    for (int i = 0; i < g_kv_count && len < (size_t)WORLD_SETTINGS_LIMIT; i++) {
        n = snprintf(buf + len, WORLD_TEXT_SIZE - len, "%s=%ld\n", g_kv_keys[i], (long)g_kv_values[i]);
        if (n < 0 || len + (size_t)n >= (size_t)WORLD_TEXT_SIZE) break;
        // len moves on only past whole lines, so the next write starts over anything a line that
        // did not fit left behind.
        len += (size_t)n;
    }
    n = snprintf(buf + len, WORLD_TEXT_SIZE - len, "[items]\n");
    if (n > 0 && len + (size_t)n < (size_t)WORLD_TEXT_SIZE) len += (size_t)n;
    return item_lines_append(buf, WORLD_TEXT_SIZE, len, WORLD_ITEMS_LIMIT);
}

void world_save(const char *name) {
    kv_save();
    char *text = (char *)malloc(WORLD_TEXT_SIZE);
    // Without memory nothing is written and the previous message stays.
    if (!text) return;
    const size_t len = world_text_build(text);
    char folder[WORLD_PATH_SIZE];
    char path[WORLD_PATH_SIZE];
    bool ok = worlds_folder_path(folder);
    if (ok) mkdir(folder, 0755);   // an existing folder is fine
    ok = ok && world_file_path(name, path);
    bool existed = false;
    if (ok) {
        // Looked at, not opened: an open of a FIFO there would never return.
        existed = file_name_taken(path);
        // existed has to be read before this call, since after a successful write the name is
        // always taken.
        ok = file_replace(path, text, len);
    }
    // With a 27-character name the longest message is 15 + 27 = 42 characters, within the 48
    // bytes; a longer one is cut.
    if (!ok) snprintf(g_world_msg, sizeof g_world_msg, "Could Not Save %s", name);
    else snprintf(g_world_msg, sizeof g_world_msg, existed ? "Saved Over %s" : "Saved %s", name);
    free(text);
}
