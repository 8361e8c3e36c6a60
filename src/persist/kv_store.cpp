#include "persist/kv_store.h"

#include <SDL_log.h>
#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/data_files.h"
#include "persist/dropped_lines.h"
#include "persist/saves_off.h"

KvStore g_kv;
int32_t &g_kv_count = g_kv.count;
char (&g_kv_keys)[KV_MAX][KV_KEY_SIZE] = g_kv.keys;
int32_t (&g_kv_values)[KV_MAX] = g_kv.values;
uint8_t &g_kv_dirty = g_kv.dirty;

char g_kv_path[KV_PATH_SIZE] = "plenmorvik.cfg";
char g_kv_write_buf[KV_WRITE_BUF_SIZE];

static const char SETTINGS_FILE_NAME[] = "plenmorvik.cfg";

const char *const KV_KEYS[KV_KEY_COUNT] = {
    "vk_s0", "vk_s1", "vk_s2", "vk_s3", "vk_s4", "vk_s5",
    "vk_g0", "vk_g1", "vk_g2", "vk_g3", "vk_g4", "vk_g5", "vk_g6", "vk_g7", "vk_g8", "vk_g9", "vk_g10",
    "vk_w0", "vk_w1", "vk_w2", "vk_w3", "vk_w4", "vk_w5", "vk_w6", "vk_w7", "vk_w8",
    "vk_wany", "vk_seed", "vk_tp",
    "vk_t0", "vk_t1", "vk_t2", "vk_t3", "vk_t4", "vk_t5", "vk_t6", "vk_t7", "vk_t8", "vk_t9",
    "vk_view", "vk_hood", "vk_zoom", "vk_edges",
    "vk_car", "vk_paint", "vk_rim", "vk_wing", "vk_stripe", "vk_pat", "vk_patc",
    "vk_drive", "vk_coins", "vk_best", "vk_chests", "vk_unl",
    "vk_found", "vk_found1", "vk_found2", "vk_found3", "vk_found4", "vk_found5", "vk_found6", "vk_found7",
    "vk_px", "vk_pz", "vk_pyt", "vk_pmh", "vk_pseed",
    "vk_bv",
    "vk_b0", "vk_b1", "vk_b2", "vk_b3", "vk_b4", "vk_b5", "vk_b6", "vk_b7", "vk_b8", "vk_b9", "vk_b10", "vk_b11",
    "vk_k0", "vk_k1", "vk_k2", "vk_k3", "vk_k4", "vk_k5", "vk_k6", "vk_k7", "vk_k8", "vk_k9", "vk_k10", "vk_k11",
};

// Keys are stored cut to 15 characters, so they are looked up the same way:
// a longer key finds the entry it was stored under instead of being appended
// again on every set.
int kv_find(const char *key) {
    for (int i = 0; i < g_kv_count; i++)
        if (strncmp(g_kv_keys[i], key, KV_KEY_CHARS) == 0) return i;
    return -1;
}

int32_t kv_get(const char *key, int32_t def) {
    int i = kv_find(key);
    return i < 0 ? def : g_kv_values[i];
}

static bool kv_key_known(const char *key) {
    for (const char *k : KV_KEYS)
        if (strncmp(k, key, KV_KEY_CHARS) == 0) return true;
    return false;
}

// Known keys that have no entry yet.
static int kv_known_missing() {
    int n = 0;
    for (const char *k : KV_KEYS) n += kv_find(k) < 0;
    return n;
}

// Whether a new key may take an entry. The game's own keys always find
// room: other keys, and repeats, take only the entries that the known keys
// not yet stored leave over, so a file full of strange lines cannot push out
// the seed or the coins.
static bool kv_room_for(const char *key, int known_missing) {
    if (g_kv_count >= KV_MAX) return false;
    if (kv_key_known(key) && kv_find(key) < 0) return true;
    return g_kv_count + known_missing < KV_MAX;
}

static void kv_append(const char *key, int32_t value) {
    char *k = g_kv_keys[g_kv_count];
    strncpy(k, key, KV_KEY_CHARS);
    k[KV_KEY_CHARS] = 0;
    g_kv_values[g_kv_count] = value;
    g_kv_count++;
}

void kv_set(const char *key, int32_t value) {
    int i = kv_find(key);
    if (i >= 0) {
        if (g_kv_values[i] != value) {
            g_kv_values[i] = value;
            g_kv_dirty = 1;
        }
        return;
    }
    if (!kv_room_for(key, kv_known_missing())) return;
    kv_append(key, value);
    g_kv_dirty = 1;
}

static bool kv_line_end(char c) { return c == '\r' || c == '\n' || c == 0; }

static bool kv_line_blank(const char *line) {
    for (; *line; line++)
        if (*line != ' ' && *line != '\t') return false;
    return true;
}

static const char *const KV_DROP_WHY[DROP_REASONS_MAX] = {
    "not key=value lines",
    "past the room the store has",
    nullptr,
};

int32_t kv_parse_text(char *text, size_t len, const char *from) {
    DroppedLines dropped;
    dropped_lines_clear(&dropped);
    int known_missing = kv_known_missing();
    char *p = text;
    char *const end = text + len;
    for (;;) {
        while (p < end && kv_line_end(*p)) p++;
        if (p >= end) break;
        char *token = p;
        while (p < end && !kv_line_end(*p)) p++;
        // A zero byte ends a line like a line feed, so a key line after one
        // is still read (and the next save writes it without the zero).
        if (p < end) *p++ = 0;
        const size_t token_len = strlen(token);
        char *eq = strchr(token, '=');
        if (!eq) {
            if (!kv_line_blank(token)) dropped_line_note(&dropped, 0, token, token_len);
            continue;
        }
        *eq = 0;
        if (!kv_room_for(token, known_missing)) {
            *eq = '=';
            dropped_line_note(&dropped, 1, token, token_len);
            continue;
        }
        if (kv_key_known(token) && kv_find(token) < 0) known_missing--;
        long v = strtol(eq + 1, nullptr, 10);
        kv_append(token, (int32_t)(uint32_t)(unsigned long)v);
    }
    if (from) dropped_lines_log(&dropped, from, KV_DROP_WHY);
    return dropped_lines_total(&dropped);
}

void kv_parse(char *text) { kv_parse_text(text, strlen(text), nullptr); }

void kv_clear() {
    g_kv_count = 0;
    g_kv_dirty = 0;
}

bool kv_path_set(const char *home) {
    if (!home || !*home) {
        snprintf(g_kv_path, sizeof g_kv_path, "%s", SETTINGS_FILE_NAME);
        return true;
    }
    // The temporary name adds ".tmp", so the whole path must leave room for it.
    size_t need = strlen(home) + 1 + sizeof SETTINGS_FILE_NAME + 4;
    if (need > sizeof g_kv_path) {
        g_kv_path[0] = 0;
        SDL_Log("VK_HOME is %u bytes long, too long for the settings path: settings are not read or saved",
                (unsigned)strlen(home));
        saves_off(SAVES_OFF_SETTINGS);
        return false;
    }
    snprintf(g_kv_path, sizeof g_kv_path, "%s/%s", home, SETTINGS_FILE_NAME);
    return true;
}

// A settings file that is there but cannot be read still holds the seed,
// the coins and the best score: it is left alone for the whole run.
static void kv_lock(const char *why) {
    SDL_Log("%s could not be read (%s): settings are not saved this run, the file stays as it is", g_kv_path, why);
    g_kv_path[0] = 0;
    saves_off(SAVES_OFF_SETTINGS);
}

void kv_load() {
    if (!g_kv_path[0]) return;
    // Read whole, like every data file: a long line or a zero byte early in
    // the file must not hide the seed and the coins after it, which the next
    // save would then leave out for good. A file too large to read whole is
    // one that cannot be read.
    size_t len = 0;
    FileRead status = FILE_READ_MISSING;
    char *text = file_text_load(g_kv_path, &len, &status);
    if (!text) {
        if (status == FILE_READ_FAILED) kv_lock(errno == EINVAL ? "not a regular file" : strerror(errno));
        return;
    }
    kv_parse_text(text, len, g_kv_path);
    free(text);
}

size_t kv_text_build() {
    size_t len = 0;
    for (int i = 0; i < g_kv_count && len < (size_t)KV_WRITE_LIMIT; i++) {
        int n = snprintf(g_kv_write_buf + len, sizeof g_kv_write_buf - len, "%s=%ld\n", g_kv_keys[i],
                         (long)g_kv_values[i]);
        if (n < 0) break;
        len += (size_t)n;
        if (len >= sizeof g_kv_write_buf) len = sizeof g_kv_write_buf - 1;
    }
    return len;
}

void kv_save() {
    if (g_kv_dirty != 1) return;
    g_kv_dirty = 0;
    if (!g_kv_path[0] || saves_are_off()) return;
    const size_t len = kv_text_build();
    // Keep the change pending so the next flush tries again.
    if (!file_replace(g_kv_path, g_kv_write_buf, len)) g_kv_dirty = 1;
}
