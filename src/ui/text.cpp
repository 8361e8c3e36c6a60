/*
 * Draws bitmap text with fixed-width cells into the g_overlay canvas. fonts_pick must run before
 * the three shared font pointers can be used. text_draw then makes a shadow pass and a colour
 * pass, and each pass has glyph_get find and unpack one character at a time into a per-thread
 * buffer.
 */
#include "ui/text.h"

#include <cstring>

#include "persist/settings.h"
#include "render/canvas.h"

const FontRecord *g_font_small = nullptr;
const FontRecord *g_font_medium = nullptr;
const FontRecord *g_font_large = nullptr;

// Reused by every glyph_get call on the same thread, so a returned glyph is valid only until the
// next call. cell_h * row_bytes must not exceed 64.
static thread_local uint8_t g_glyph_rows[64];

// The table holds two entries per size, the bold one second: size 3 in bold is entry 7. Unknown
// sizes fall back to 0.
const FontRecord *font_get(int size, int bold) {
    if (size < 0 || size > 5) size = 0;
    return &FONT_TABLE[size * 2 + (bold & 1)];
}

void fonts_pick() {
    g_font_small = font_get(0, 1);
    g_font_medium = font_get(1, 1);
    g_font_large = font_get(3, 1);
}

// Binary search, so code_points must be in ascending order.
static int glyph_find(const FontRecord *font, uint16_t cp) {
    int lo = 0, hi = (int)font->glyph_count - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        uint16_t v = font->code_points[mid];
        if (v == cp) return mid;
        if (v < cp) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

const uint8_t *glyph_get(const FontRecord *font, uint32_t code_point) {
    if (!font || font->glyph_count == 0) return nullptr;
    int idx = glyph_find(font, (uint16_t)code_point);
    // 63 is the question mark, which stands in for characters the font lacks.
    if (idx < 0) idx = glyph_find(font, 63);
    if (idx < 0) return nullptr;
    const int rb = font->row_bytes, cw = font->cell_w, ch = font->cell_h;
    memset(g_glyph_rows, 0, (size_t)(ch * rb));
    // Offsets count in units of two bytes. A record starts with its first inked row and its row
    // count; rows outside that span stay blank from the memset.
    const uint8_t *rec = font->glyph_data + 2 * (size_t)font->glyph_offsets[idx];
    int first = rec[0], count = rec[1];
    const uint8_t *bits = rec + 2;
    uint32_t bit = 0;
    for (int r = first; r < first + count && r < ch; r++) {
        uint32_t v = 0;
        // Bits run on from row to row without padding, highest bit first: with 6-pixel cells, the
        // second row starts at bit 6 of the first byte.
        for (int k = 0; k < cw; k++, bit++) v = (v << 1) | ((bits[bit >> 3] >> (7 - (bit & 7))) & 1u);
        // Moves the leftmost pixel to the top bit, which text_pass relies on.
        v <<= rb * 8 - cw;
        if (rb == 1) {
            g_glyph_rows[r] = (uint8_t)v;
        } else {
            g_glyph_rows[r * 2] = (uint8_t)(v >> 8);
            g_glyph_rows[r * 2 + 1] = (uint8_t)v;
        }
    }
    return g_glyph_rows;
}

// Blends the top 40% of the cell towards white, by 55% at row 0, and darkens the rows below 75% by
// less than 20%.
static uint16_t neon_row_colour(uint16_t colour, int row, int cell_h) {
    float t = (float)row / (float)cell_h;
    float r = (float)(colour >> 11), g = (float)((colour >> 5) & 63), b = (float)(colour & 31);
    if (t < 0.4f) {
        float s = 0.55f - t;
        r = r + (31.0f - r) * s;
        g = g + (63.0f - g) * s;
        b = b + (31.0f - b) * s;
    } else if (t > 0.75f) {
        float s = (t - 0.75f) * 0.8f;
        r = r * (1.0f - s);
        g = g * (1.0f - s);
        b = b * (1.0f - s);
    } else {
        return colour;
    }
    return (uint16_t)(((int)r << 11) | ((int)g << 5) | (int)b);
}

static void text_pass(const FontRecord *font, const char *text, int x, int y, uint16_t colour, bool shadow) {
    const int cw = font->cell_w, ch = font->cell_h, rb = font->row_bytes;
    const bool neon = !shadow && g_settings[SETTING_NEON_TEXT] != 0;
    const unsigned char *s = (const unsigned char *)text;
    for (int i = 0; s[i]; i++) {
        unsigned cp = s[i];
        const uint8_t *rows = glyph_get(font, cp);
        // A skipped character still takes up its cell, since the position comes from i.
        if (!rows) continue;
        int gx = x + i * cw + (shadow ? 1 : 0);
        for (int r = 0; r < ch; r++) {
            uint32_t v = rb == 1 ? (uint32_t)rows[r] << 8 : ((uint32_t)rows[r * 2] << 8) | rows[r * 2 + 1];
            if (!v) continue;
            int py = y + r + (shadow ? 1 : 0);
            // As unsigned, a negative row becomes huge, so one test clips both edges.
            if ((unsigned)py >= (unsigned)CANVAS_H) continue;
            uint16_t c = shadow ? 0 : (neon ? neon_row_colour(colour, r, ch) : colour);
            uint16_t *line = g_overlay + (size_t)py * (size_t)g_canvas_w;
            for (int k = 0; k < cw; k++) {
                if (!((v >> (15 - k)) & 1u)) continue;
                int px = gx + k;
                if ((unsigned)px >= (unsigned)g_canvas_w) continue;
                line[px] = c;
            }
        }
    }
}

void text_draw(const FontRecord *font, const char *text, int x, int y, uint16_t colour) {
    if (!font || !text || !g_overlay) return;
    // The whole shadow goes first, so it cannot cover the face of a neighbouring letter.
    text_pass(font, text, x, y, colour, true);
    text_pass(font, text, x, y, colour, false);
}
