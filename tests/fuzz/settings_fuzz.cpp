// The settings file as start-up reads it: the file read and parsed into the
// store, the store written out, and that file held against the one given:
// every key the game reads keeps its value, and a line that is not written
// back is said in the log. Then the store applied to the game, the saved
// position and the bindings read back, and the store written out and read
// again as the same store. Long inputs matter here (a long line once hid
// the keys after it): tools/fuzz.sh runs this target without length growth.
#include <SDL_log.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/settings_apply.h"
#include "persist/startup_reads.h"
#include "support/file_text.h"

using namespace fuzz_home;

namespace {

KvStore g_written;
int g_dropped_logged = 0;   // lines the "N lines dropped" log lines counted
int g_locked_logged = 0;    // "could not be read" log lines

// Only the lines about the settings file itself count: a quoted dropped
// line may hold any text.
void log_count(void *, int, SDL_LogPriority, const char *message) {
    const size_t n = strlen(g_kv_path);
    if (n == 0 || strncmp(message, g_kv_path, n) != 0) return;
    const char *rest = message + n;
    if (strncmp(rest, " could not be read (", 20) == 0) g_locked_logged++;
    if (strncmp(rest, ": ", 2) != 0) return;
    char *end;
    const long lines = strtol(rest + 2, &end, 10);
    if (strncmp(end, " line dropped", 13) == 0 || strncmp(end, " lines dropped", 14) == 0) g_dropped_logged += (int)lines;
}

struct Line {
    std::string key;   // the text before the first '=', cut to 15 bytes
    int32_t value;
};

// The lines of a settings text: they end at CR, LF and zero bytes; blank
// lines (nothing, or only spaces and tabs) are no lines. has_eq is false for
// a line without an equals sign.
void lines_split(const std::string &text, std::vector<Line> *keyed, int *others) {
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && text[j] != '\r' && text[j] != '\n' && text[j] != 0) j++;
        const std::string line = text.substr(i, j - i);
        i = j + 1;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            (*others)++;
            continue;
        }
        const long v = strtol(line.c_str() + eq + 1, nullptr, 10);
        keyed->push_back({line.substr(0, eq < KV_KEY_CHARS ? eq : KV_KEY_CHARS), (int32_t)(uint32_t)(unsigned long)v});
    }
}

bool key_known(const std::string &key) {
    for (const char *k : KV_KEYS)
        if (key == k) return true;
    return false;
}

const Line *first_with(const std::vector<Line> &lines, const std::string &key) {
    for (const Line &l : lines)
        if (l.key == key) return &l;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    // A file that could not be read empties the path for the run it was in.
    FUZZ_CHECK(kv_path_set(home_dir().c_str()));
    const std::string path = g_kv_path;
    const std::string given((const char *)data, size);
    file_put(path, data, size);
    SDL_LogSetOutputFunction(log_count, nullptr);
    g_dropped_logged = 0;
    g_locked_logged = 0;
    kv_clear();
    kv_load();
    store_check();

    g_kv_dirty = 1;
    kv_save();
    if (!g_kv_path[0]) {
        // Not read: logged, and the file stays as it was.
        FUZZ_CHECK(g_locked_logged == 1);
        FUZZ_CHECK(test_files::file_text(path) == given);
        return 0;
    }
    FUZZ_CHECK(g_locked_logged == 0);
    std::vector<Line> in, out;
    int in_others = 0, out_others = 0;
    lines_split(given, &in, &in_others);
    lines_split(test_files::file_text(path), &out, &out_others);
    FUZZ_CHECK(out_others == 0);
    // Every key the game reads that the file held is written back, with the
    // value its first line gave.
    for (const Line &l : in) {
        if (!key_known(l.key)) continue;
        const Line *w = first_with(out, l.key);
        FUZZ_CHECK(w != nullptr);
        FUZZ_CHECK(w->value == first_with(in, l.key)->value);
    }
    // What is not written back is counted in the log.
    const int lost = (int)in.size() + in_others - (int)out.size();
    FUZZ_CHECK(lost >= 0);
    FUZZ_CHECK(g_dropped_logged == lost);

    settings_apply();
    saved_position_read();
    bindings_load();
    store_check();
    applied_check();
    for (int j = 0; j < ACTION_COUNT; j++) FUZZ_CHECK(in_range(g_action_keys[j], table_size(g_virtual_keys)));

    // Whatever the store took in, the file it writes reads back as the same store.
    g_kv_dirty = 1;
    kv_save();
    g_written = g_kv;
    kv_clear();
    g_dropped_logged = 0;
    kv_load();
    FUZZ_CHECK(g_dropped_logged == 0);
    FUZZ_CHECK(g_kv_count == g_written.count);
    for (int i = 0; i < g_kv_count; i++) {
        FUZZ_CHECK(strcmp(g_kv_keys[i], g_written.keys[i]) == 0);
        FUZZ_CHECK(g_kv_values[i] == g_written.values[i]);
    }
    return 0;
}
