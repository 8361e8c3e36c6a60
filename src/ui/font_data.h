// The embedded bitmap fonts: six cell sizes, regular and bold.
#pragma once
#include <cstdint>

struct FontRecord {
    uint8_t cell_w;
    uint8_t cell_h;
    uint8_t row_bytes;
    uint8_t bold;
    uint16_t glyph_count;
    const uint16_t *code_points;
    const uint16_t *glyph_offsets;
    const uint8_t *glyph_data;
};

// Only printable ASCII and Latin-1 are reachable from byte strings, so the
// fonts carry those; any other code point falls back to '?'.
constexpr int FONT_GLYPH_COUNT = 95 + 96;

extern const uint16_t FONT_CODE_POINTS[FONT_GLYPH_COUNT];
extern const FontRecord FONT_TABLE[12];   // size × 2 + bold
