// Lines a reader of a hand-editable file did not keep: counted by reason,
// the first few kept as text, and said in one log line per file, since the
// next save of that file leaves them out.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int DROP_REASONS_MAX = 3;
constexpr int DROP_SHOWN_MAX = 3;        // dropped lines quoted in the log line
constexpr int DROP_SHOWN_CHARS = 40;     // bytes quoted of each

struct DroppedLines {
    int32_t count[DROP_REASONS_MAX];
    int32_t shown;
    char first[DROP_SHOWN_MAX][DROP_SHOWN_CHARS + 1];
};

void dropped_lines_clear(DroppedLines *d);
// Counts one dropped line of len bytes under reason (0..DROP_REASONS_MAX-1)
// and keeps its text while fewer than DROP_SHOWN_MAX are kept; bytes that
// are not printable are kept as '?'.
void dropped_line_note(DroppedLines *d, int reason, const char *line, size_t len);
int32_t dropped_lines_total(const DroppedLines *d);
// Nothing when no line was dropped; else one line:
// "<file>: 3 lines dropped, the next save leaves them out (2 <why 0>, 1 <why 1>): "a", "b", "c""
void dropped_lines_log(const DroppedLines *d, const char *file, const char *const why[DROP_REASONS_MAX]);
