// Bitmap text drawn in software into the overlay image.
#pragma once
#include <cstdint>

#include "ui/font_data.h"

extern const FontRecord *g_font_small;
extern const FontRecord *g_font_medium;
extern const FontRecord *g_font_large;

const FontRecord *font_get(int size, int bold);
// Unpacked rows of the glyph (or of '?'), valid until the next call; null
// when neither exists.
const uint8_t *glyph_get(const FontRecord *font, uint32_t code_point);
void text_draw(const FontRecord *font, const char *text, int x, int y, uint16_t colour);
// Picks the three UI fonts once at start-up.
void fonts_pick();
