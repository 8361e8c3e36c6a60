/*
 * Small rules the main loop calls with its own readings. Typing edits the global text entry and
 * cursor; the other rules work from their arguments alone.
 */
#include "render/loop_rules.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/game_state.h"

double frame_dt(uint64_t now, uint64_t before, uint64_t frequency) {
    // A frequency of 0 is replaced by 1 to avoid dividing by zero.
    double dt = (double)(now - before) / (double)(frequency ? frequency : 1);
    return dt > FRAME_DT_MAX ? FRAME_DT_MAX : dt;
}

double frame_dt_fixed(const char *text) {
    if (!text) return 0.0;
    char *end = nullptr;
    const double dt = strtod(text, &end);
    if (end == text || !std::isfinite(dt) || dt <= 0.0) return 0.0;
    return dt > FRAME_DT_MAX ? FRAME_DT_MAX : dt;
}

bool stats_line_due(int32_t second_count, bool every_second) {
    return every_second || second_count % 10 == 0;
}

double warm_credit_after(double credit, double seconds) {
    double c = credit + WARM_SHARE * seconds;
    return c < WARM_CREDIT_MAX ? c : WARM_CREDIT_MAX;
}

float auto_quality_step(float s, float fps, float frame_ms, float gl_ms) {
    // The floor is tested before the step, so the result can end below it: 0.46 becomes about
    // 0.405.
    if (fps < 55.0f && s > 0.45f) return s * 0.88f;
    // Rates from 55 up to 58 change nothing, which keeps the scale from swinging back and forth.
    if (fps >= 58.0f && frame_ms + gl_ms < 10.0f && s < 1.0f) {
        float v = s * 1.06f;
        return v < 1.0f ? v : 1.0f;
    }
    return s;
}

constexpr int TEXT_ENTRY_MAX = 26;   // a text of 26 still takes one more

void text_entry_insert(const char *text) {
    for (const unsigned char *p = (const unsigned char *)text; *p; p++) {
        if (*p < 32 || *p > 126) continue;
        int len = (int)strnlen(g_text_entry, sizeof g_text_entry - 1);
        if (len > TEXT_ENTRY_MAX) break;
        int at = g_text_cursor < 0 ? 0 : (g_text_cursor > len ? len : g_text_cursor);
        // The extra byte moves the terminator along with the tail.
        memmove(g_text_entry + at + 1, g_text_entry + at, (size_t)(len - at + 1));
        g_text_entry[at] = (char)*p;
        g_text_cursor = at + 1;
    }
}

bool trigger_crossed(uint8_t *down, int value) {
    bool above = value > 16000;
    bool crossed = above && !*down;
    *down = above ? 1 : 0;
    return crossed;
}
