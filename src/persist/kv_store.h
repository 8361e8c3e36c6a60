// The key/value store: every number the game keeps between runs, mirrored to
// the settings file "plenmorvik.cfg" in the data folder.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int KV_MAX = 160;            // entries
constexpr int KV_KEY_SIZE = 16;        // 15 characters and the terminator
constexpr int KV_KEY_CHARS = 15;
constexpr int KV_WRITE_BUF_SIZE = 16384;
constexpr int KV_WRITE_LIMIT = 16344;  // a line starts only while the text is shorter
constexpr int KV_PATH_SIZE = 1024;
constexpr int KV_KEY_COUNT = 93;

// The store itself: a fixed table in insertion order plus a changed flag.
struct KvStore {
    int32_t count;
    char keys[KV_MAX][KV_KEY_SIZE];
    int32_t values[KV_MAX];
    uint8_t dirty;
};

extern KvStore g_kv;
// The store's fields under the names every reader uses.
extern int32_t &g_kv_count;
extern char (&g_kv_keys)[KV_MAX][KV_KEY_SIZE];
extern int32_t (&g_kv_values)[KV_MAX];
extern uint8_t &g_kv_dirty;

extern char g_kv_path[KV_PATH_SIZE];   // empty while no settings file may be used
extern char g_kv_write_buf[KV_WRITE_BUF_SIZE];

// Every key the game stores, in the order of the key table.
extern const char *const KV_KEYS[KV_KEY_COUNT];

// The store keeps room for every key of KV_KEYS: a key outside the table,
// or a repeat of one already stored, is dropped (by kv_set and kv_parse
// alike) once only the room for the known keys not yet stored is left.

// Index of the first entry whose key equals `key` cut to 15 characters, or -1.
int kv_find(const char *key);
int32_t kv_get(const char *key, int32_t def);
void kv_set(const char *key, int32_t value);
// Appends the entries of a settings text of len bytes, with a zero byte
// after them (text[len]); modifies the text.
// Lines end at CR, LF or a zero byte. Lines without an equals sign, and
// lines past the room the store keeps, are dropped: when from is not null
// one log line names it and says how many and why. Returns the number.
int32_t kv_parse_text(char *text, size_t len, const char *from);
// kv_parse_text of a zero-terminated text, without the log line.
void kv_parse(char *text);
// Writes the settings file through "<path>.tmp" when the store changed,
// unless the run saves nothing. A failed write leaves the old file as it
// was and the store marked changed.
void kv_save();
// The settings file's text of the whole store into g_kv_write_buf, as
// kv_save writes it; returns its length.
size_t kv_text_build();
// Sets g_kv_path from the data folder (null or empty: the working folder).
// A folder whose path would not fit is refused: the path stays empty, so no
// settings file is read or written, and false is returned.
bool kv_path_set(const char *home);
// Reads the whole settings file and parses it; a missing file leaves the
// store as it was. A file that is there but cannot be read (not a regular
// file, larger than FILE_READ_CAP, a read error) is logged and never written
// over in this run: g_kv_path is emptied and the run saves nothing
// (saves_off).
void kv_load();
// Empties the store (count 0, not changed).
void kv_clear();
