/*
 * Tallies the lines a reader refuses and turns them into one log line. A DroppedLines has to be
 * cleared before the first note, because noting adds to the counts and to the shown index already
 * in it. Every valid note raises a count, but only the first few also keep their text.
 */
#include "persist/dropped_lines.h"

#include <SDL_log.h>

#include <cstdio>
#include <cstring>

void dropped_lines_clear(DroppedLines *d) { memset(d, 0, sizeof *d); }

void dropped_line_note(DroppedLines *d, int reason, const char *line, size_t len) {
    if (reason < 0 || reason >= DROP_REASONS_MAX) return;
    d->count[reason]++;
    if (d->shown >= DROP_SHOWN_MAX) return;
    char *out = d->first[d->shown++];
    size_t n = len < (size_t)DROP_SHOWN_CHARS ? len : (size_t)DROP_SHOWN_CHARS;
    for (size_t i = 0; i < n; i++) {
        const unsigned char c = (unsigned char)line[i];
        // A double quote becomes '?' too, so a kept line cannot seem to end early inside the
        // quotes the log puts around it.
        out[i] = c >= 0x20 && c < 0x7f && c != '"' ? (char)c : '?';
    }
    out[n] = 0;
}

int32_t dropped_lines_total(const DroppedLines *d) {
    int32_t n = 0;
    for (int32_t c : d->count) n += c;
    return n;
}

void dropped_lines_log(const DroppedLines *d, const char *file, const char *const why[DROP_REASONS_MAX]) {
    const int32_t total = dropped_lines_total(d);
    if (total == 0) return;
    char reasons[256] = "";
    size_t len = 0;
    for (int r = 0; r < DROP_REASONS_MAX; r++) {
        if (d->count[r] == 0 || !why[r]) continue;
        const int n = snprintf(reasons + len, sizeof reasons - len, "%s%d %s", len ? ", " : "", (int)d->count[r],
                               why[r]);
        if (n < 0 || len + (size_t)n >= sizeof reasons) break;
        len += (size_t)n;
    }
    // Each quote needs at most 40 + 4 bytes (two quote marks, a comma and a space), so three take
    // 132 at most and fit with the terminator.
    char quoted[DROP_SHOWN_MAX * (DROP_SHOWN_CHARS + 4) + 8] = "";
    len = 0;
    for (int i = 0; i < d->shown; i++) {
        const int n = snprintf(quoted + len, sizeof quoted - len, "%s\"%s\"", i ? ", " : "", d->first[i]);
        if (n < 0 || len + (size_t)n >= sizeof quoted) break;
        len += (size_t)n;
    }
    SDL_Log("%s: %d line%s dropped, the next save leaves %s out (%s): %s%s", file, (int)total, total == 1 ? "" : "s",
            total == 1 ? "it" : "them", reasons, quoted, total > d->shown ? ", ..." : "");
}
