#include "persist/save_pair.h"

#include <SDL_log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/saves_off.h"

void (*g_save_pair_step)(int step) = nullptr;

// The pending file: this header line, a line with the byte counts of the
// settings text and the items text, then the two texts. The counts make a
// file that was not written whole (by hand, or cut) easy to refuse.
static const char PENDING_HEADER[] = "Plenmorvik Pending Save 1\n";

static char *s_items_pending = nullptr;
static size_t s_items_pending_len = 0;

static void step_done(int step) {
    if (g_save_pair_step) g_save_pair_step(step);
}

static bool pending_path(char out[DATA_PATH_SIZE]) { return data_file_path("pending", out); }

// Removes the pending file; when that fails the change stays pending, so
// nothing more may be written this run (a later write would be undone by
// the next start finishing the pending change).
static bool pending_drop(const char *path) {
    if (file_remove(path)) return true;
    SDL_Log("%s could not be removed: the files are not saved again this run", path);
    g_items_locked = 1;
    g_kv_path[0] = 0;
    saves_off(SAVES_OFF_PENDING);
    return false;
}

// Puts the files back as they were before a failed step: the items file
// held old (or was missing, old null). The settings file was not replaced.
static bool items_undo(const char *items_path, const char *old, size_t old_len) {
    if (old) return file_replace(items_path, old, old_len);
    return file_remove(items_path);
}

bool save_pair_write(const char *items_text) {
    char mark[DATA_PATH_SIZE], items_path[DATA_PATH_SIZE];
    if (g_items_locked || !g_kv_path[0] || !pending_path(mark) || !data_file_path("items", items_path)) return false;
    size_t settings_len = kv_text_build();
    // A reader refuses a pending file without a settings text, so an empty
    // store (a world file with no settings lines) goes as one blank line,
    // which reads back as the same empty store.
    if (settings_len == 0) {
        g_kv_write_buf[0] = '\n';
        settings_len = 1;
    }
    const size_t items_len = strlen(items_text);
    char head[64];
    const int head_len = snprintf(head, sizeof head, "%s%zu %zu\n", PENDING_HEADER, settings_len, items_len);
    const size_t total = (size_t)head_len + settings_len + items_len;
    char *text = (char *)malloc(total + 1);
    // What the items file holds now, to put back when the settings write
    // fails; a file that cannot be read now is not replaced.
    size_t old_len = 0;
    FileRead old_status = FILE_READ_MISSING;
    char *old = file_text_load(items_path, &old_len, &old_status);
    if (!text || old_status == FILE_READ_FAILED) {
        free(text);
        free(old);
        return false;
    }
    memcpy(text, head, (size_t)head_len);
    memcpy(text + head_len, g_kv_write_buf, settings_len);
    memcpy(text + head_len + settings_len, items_text, items_len);
    bool ok = file_replace(mark, text, total);
    if (ok) {
        step_done(1);
        if (!file_replace(items_path, items_text, items_len)) {
            // Nothing but the pending file changed.
            ok = !pending_drop(mark);
        } else {
            step_done(2);
            if (file_replace(g_kv_path, text + head_len, settings_len)) {
                step_done(3);
                pending_drop(mark);
                step_done(4);
            } else if (items_undo(items_path, old, old_len)) {
                ok = !pending_drop(mark);
            } else {
                // The pending file stays, and the next start finishes the
                // change: it counts as made, and nothing is written after it.
                SDL_Log("the settings file could not be written and the items file not put back: the next start "
                        "finishes the change, nothing is saved again this run");
                g_items_locked = 1;
                g_kv_path[0] = 0;
                saves_off(SAVES_OFF_PENDING);
            }
        }
    }
    if (ok) g_kv_dirty = 0;
    free(text);
    free(old);
    return ok;
}

// Reads a count as the writer makes it: decimal digits only, no sign, no
// blank and no leading zero, ended by `end`. Nine digits at most: no whole
// pending file comes near that size.
static bool pending_count_read(const char **p, const char *limit, char end, size_t *out) {
    const char *q = *p;
    size_t v = 0;
    int digits = 0;
    while (q < limit && *q >= '0' && *q <= '9') {
        if (++digits > 9 || (digits == 2 && v == 0)) return false;
        v = v * 10 + (size_t)(*q - '0');
        q++;
    }
    if (digits == 0 || q >= limit || *q != end) return false;
    *p = q + 1;
    *out = v;
    return true;
}

// Splits a pending file's text; false when it is not one written whole.
static bool pending_parse(const char *text, size_t len, size_t *settings_at, size_t *settings_len,
                          size_t *items_at, size_t *items_len) {
    const size_t hl = sizeof PENDING_HEADER - 1;
    if (len < hl || memcmp(text, PENDING_HEADER, hl) != 0) return false;
    const char *p = text + hl;
    const char *const end = text + len;
    size_t s = 0, i = 0;
    if (!pending_count_read(&p, end, ' ', &s) || !pending_count_read(&p, end, '\n', &i)) return false;
    const size_t body = (size_t)(p - text);
    if (s > len || i > len || body + s + i != len) return false;
    // Every change the game makes has settings: a file without them would
    // empty the settings file.
    if (s == 0) return false;
    // The items text goes to a file read as a zero-terminated text.
    if (memchr(text + body + s, 0, i)) return false;
    *settings_at = body;
    *settings_len = s;
    *items_at = body + s;
    *items_len = i;
    return true;
}

void save_pair_recover() {
    char mark[DATA_PATH_SIZE], items_path[DATA_PATH_SIZE];
    if (!g_kv_path[0] || !pending_path(mark) || !data_file_path("items", items_path)) return;
    size_t len = 0;
    FileRead status = FILE_READ_MISSING;
    char *text = file_text_load(mark, &len, &status);
    if (!text) {
        if (status == FILE_READ_FAILED) {
            // A later start that can read it puts its change back over
            // whatever this run wrote: this run reads the files as they are
            // and writes neither.
            SDL_Log("%s could not be read: it is left as it is, and nothing is saved this run", mark);
            // The pending file is the reason the player is told, whatever
            // the settings read finds.
            saves_off(SAVES_OFF_PENDING);
            kv_load();
            g_kv_path[0] = 0;
        }
        return;
    }
    size_t s_at, s_len, i_at, i_len;
    if (!pending_parse(text, len, &s_at, &s_len, &i_at, &i_len)) {
        SDL_Log("%s is not a whole pending save: it is left as it is and not used", mark);
        free(text);
        return;
    }
    const bool done = file_replace(items_path, text + i_at, i_len) && file_replace(g_kv_path, text + s_at, s_len);
    if (done) {
        SDL_Log("finished the save that the last run left half done");
        // When the pending file stays, the next start finishes the change
        // again: this run reads the settings and the items just finished
        // (the files hold them now) and writes neither.
        if (!file_remove(mark)) {
            SDL_Log("%s could not be removed: this run starts from the finished save and saves nothing", mark);
            saves_off(SAVES_OFF_PENDING);
            kv_load();
            g_kv_path[0] = 0;
        }
        free(text);
        return;
    }
    // The change cannot be finished now: this run starts from the pending
    // texts and writes neither file, so the next start tries again.
    SDL_Log("the save that the last run left half done cannot be finished: this run starts from it and saves "
            "nothing");
    s_items_pending = (char *)malloc(i_len + 1);
    if (s_items_pending) {
        memcpy(s_items_pending, text + i_at, i_len);
        s_items_pending[i_len] = 0;
        s_items_pending_len = i_len;
    }
    // The settings text ends where the items text began; it is read past
    // zero bytes, as the settings file would be.
    text[s_at + s_len] = 0;
    kv_clear();
    kv_parse_text(text + s_at, s_len, mark);
    g_kv_path[0] = 0;
    g_items_locked = 1;
    saves_off(SAVES_OFF_PENDING);
    free(text);
}

char *save_pair_items_take(size_t *len) {
    char *t = s_items_pending;
    *len = t ? s_items_pending_len : 0;
    s_items_pending = nullptr;
    s_items_pending_len = 0;
    return t;
}
