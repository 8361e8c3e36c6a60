// Bitmap fonts and text drawn into the overlay.
#pragma once
#include <cstdint>

struct FontRecord;   // its first byte is the cell width

extern const FontRecord *g_font_small;
extern const FontRecord *g_font_medium;
extern const FontRecord *g_font_large;

// size 0..5 (others give 0), bold in bit 0.
const FontRecord *font_get(int size, int bold);
// Draws a Latin-1 string with a one-pixel shadow into the overlay, clipped.
void text_draw(const FontRecord *font, const char *text, int x, int y, uint16_t colour);
