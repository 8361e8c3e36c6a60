// 2-D primitives of the menus and the HUD: overlay rectangles, dimming, and
// gradient panels appended to the panel draw list.
#pragma once
#include <cstdint>

constexpr uint16_t UI_WHITE = 0xFFFF;
constexpr uint16_t UI_HIGHLIGHT = 0xFE88;
constexpr uint16_t UI_HINT = 0xA514;
constexpr uint16_t UI_GREEN = 0x9732;
constexpr uint16_t UI_BAR = 0x41E2;
constexpr uint16_t UI_BAR_NEON = 0x3088;

struct PanelColour {
    int32_t r, g, b, a;
};

enum GlassStyle : int { GLASS_DARK = 0, GLASS_LIGHT = 1, GLASS_TAN = 2 };

void overlay_rect_fill(int x0, int y0, int x1, int y1, uint16_t colour);
void overlay_dim(int x0, int y0, int x1, int y1);
// The selection-bar colour for the current Neon Text row.
uint16_t ui_bar_colour();
void panel_octagon_add(PanelColour top, PanelColour bottom, float x0, float y0, float x1, float y1, float cut);
void panel_quad_add(PanelColour top, PanelColour bottom, float x0, float y0, float x1, float y1);
void glass_button_draw(int style, float x0, float y0, float x1, float y1);
// One dimmed pixel value (keys handled).
uint16_t overlay_dim_pixel(uint16_t p);
// Lighten (toward the channel maximum) or darken an RGB565 colour by s.
uint16_t rgb565_lighten(uint16_t c, float s);
uint16_t rgb565_darken(uint16_t c, float s);
