/*
 * Draws the flat shapes behind menu and HUD text by two routes. Rectangles and dimming write
 * RGB565 pixels straight into g_overlay, clipped to the canvas, and do nothing while that buffer
 * is null. Gradient panels instead append coloured triangles to the LIST_PANELS draw list, where
 * each shape reserves its vertices first and is dropped whole if the reserve fails. Glass buttons
 * are stacks of such panels, so their order in the list matters. The Neon Text setting changes
 * both the bar colour and the way rectangles are shaded.
 */
#include "ui/draw2d.h"

#include <cstddef>

#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"

// Moves each channel the fraction s of the way to its maximum (31, 63, 31) and truncates. 0x41E2
// holds 8, 15, 2, and s = 0.3 gives 14, 29, 10. Keep s within 0 to 1, because the channels are not
// clamped before they are packed together.
uint16_t rgb565_lighten(uint16_t c, float s) {
    float r = (float)(c >> 11), g = (float)((c >> 5) & 63), b = (float)(c & 31);
    r = r + (31.0f - r) * s;
    g = g + (63.0f - g) * s;
    b = b + (31.0f - b) * s;
    return (uint16_t)(((int)r << 11) | ((int)g << 5) | (int)b);
}

// Scales each channel by 1 - s and truncates, so 8, 15, 2 with s = 0.3 becomes 5, 10, 1. The same
// 0 to 1 range applies to s.
uint16_t rgb565_darken(uint16_t c, float s) {
    float r = (float)(c >> 11), g = (float)((c >> 5) & 63), b = (float)(c & 31);
    r = r * (1.0f - s);
    g = g * (1.0f - s);
    b = b * (1.0f - s);
    return (uint16_t)(((int)r << 11) | ((int)g << 5) | (int)b);
}

uint16_t ui_bar_colour() { return g_settings[SETTING_NEON_TEXT] ? UI_BAR_NEON : UI_BAR; }

// The right and bottom edges are exclusive, and an empty or inverted rectangle draws nothing.
void overlay_rect_fill(int x0, int y0, int x1, int y1, uint16_t colour) {
    if (!g_overlay) return;
    const bool neon = g_settings[SETTING_NEON_TEXT] != 0;
    int cx0 = x0 < 0 ? 0 : x0, cx1 = x1 > g_canvas_w ? g_canvas_w : x1;
    if (cx0 >= cx1) return;
    if (!neon) {
        int cy0 = y0 < 0 ? 0 : y0, cy1 = y1 > CANVAS_H ? CANVAS_H : y1;
        for (int y = cy0; y < cy1; y++) {
            uint16_t *row = g_overlay + (size_t)y * (size_t)g_canvas_w;
            for (int x = cx0; x < cx1; x++) row[x] = colour;
        }
        return;
    }
    if (y1 <= y0) return;
    const int h = y1 - y0;
    for (int y = y0; y < y1; y++) {
        // Rows are skipped here rather than clamped beforehand, so the shading still follows the
        // full height when part of the rectangle is off the canvas.
        if (y < 0 || y >= CANVAS_H) continue;
        uint16_t c;
        if (y == y0) {
            c = rgb565_lighten(colour, 0.3f);
        } else {
            // The first row took the branch above, so h is at least 2 here and the division is
            // sound. With h = 11, row 1 has t = 0.1 and lightens by 0.12, row 5 keeps the plain
            // colour, and row 10 darkens by 0.3.
            float t = (float)(y - y0) / (float)(h - 1);
            c = t < 0.5f ? rgb565_lighten(colour, 0.14f - 0.2f * t) : rgb565_darken(colour, (t - 0.5f) * 0.6f);
        }
        uint16_t *row = g_overlay + (size_t)y * (size_t)g_canvas_w;
        for (int x = cx0; x < cx1; x++) row[x] = c;
    }
}

uint16_t overlay_dim_pixel(uint16_t p) {
    // A clear pixel becomes shade and shade stays shade, so dimming an area twice does not deepen
    // its see-through parts.
    if (p == OVERLAY_CLEAR || p == OVERLAY_SHADE) return OVERLAY_SHADE;
    // Half minus an eighth leaves about three eighths of each channel. The masks drop bits shifted
    // in from the neighbouring channel, and no channel borrows because its eighth never exceeds
    // its half. White 0xFFFF gives 0x7BEF - 0x18E3 = 0x630C.
    uint16_t d = (uint16_t)(((p >> 1) & 0x7BEF) - ((p >> 3) & 0x18E3));
    // A dark green can land on a colour key; step it off by one green level so
    // the composite never makes it transparent or half black.
    if (d == OVERLAY_CLEAR || d == OVERLAY_SHADE) d ^= 0x0020;
    return d;
}

// Works in place, so a second call over the same area darkens opaque pixels again.
void overlay_dim(int x0, int y0, int x1, int y1) {
    if (!g_overlay) return;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > g_canvas_w) x1 = g_canvas_w;
    if (y1 > CANVAS_H) y1 = CANVAS_H;
    for (int y = y0; y < y1; y++) {
        uint16_t *row = g_overlay + (size_t)y * (size_t)g_canvas_w;
        for (int x = x0; x < x1; x++) row[x] = overlay_dim_pixel(row[x]);
    }
}

static uint8_t panel_channel(int32_t top, int32_t bottom, float f) {
    float a = (float)(top & 0xFF), b = (float)(bottom & 0xFF);
    // Through an int, keeping the low byte, so no out-of-range float is ever
    // converted straight to a byte.
    int v = (int)(a + (b - a) * f);
    return (uint8_t)(v & 0xFF);
}

// f is the height within the panel, 0 at the top edge and 1 at the bottom; it blends alpha as well
// as colour.
static void panel_vertex(FlatVertex *v, float x, float y, PanelColour top, PanelColour bottom, float f) {
    v->x = x;
    v->y = y;
    v->depth = 0.0f;
    v->r = panel_channel(top.r, bottom.r, f);
    v->g = panel_channel(top.g, bottom.g, f);
    v->b = panel_channel(top.b, bottom.b, f);
    v->a = panel_channel(top.a, bottom.a, f);
}

void panel_octagon_add(PanelColour top, PanelColour bottom, float x0, float y0, float x1, float y1, float c) {
    DrawList *l = &g_lists[LIST_PANELS];
    // Eight triangles of three vertices, fanned around the centre.
    if (!draw_list_reserve(l, 24)) return;
    const float px[8] = {x0 + c, x1 - c, x1, x1, x1 - c, x0 + c, x0, x0};
    const float py[8] = {y0, y0, y0 + c, y1 - c, y1, y1, y1 - c, y0 + c};
    const float cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f;
    // The small addition keeps the divisions below finite for a panel of zero height.
    const float span = y1 - y0 + 0.001f;
    FlatVertex *v = l->v + l->count;
    for (int i = 0; i < 8; i++) {
        // Wraps the last corner back to the first to close the outline.
        int j = (i + 1) % 8;
        panel_vertex(v++, cx, cy, top, bottom, (cy - y0) / span);
        panel_vertex(v++, px[i], py[i], top, bottom, (py[i] - y0) / span);
        panel_vertex(v++, px[j], py[j], top, bottom, (py[j] - y0) / span);
    }
    l->count += 24;
}

void panel_quad_add(PanelColour top, PanelColour bottom, float x0, float y0, float x1, float y1) {
    DrawList *l = &g_lists[LIST_PANELS];
    if (!draw_list_reserve(l, 6)) return;
    // Two triangles share the diagonal from top left to bottom right, and the count goes up once
    // all six vertices are written.
    FlatVertex *v = l->v + l->count;
    panel_vertex(v++, x0, y0, top, bottom, 0.0f);
    panel_vertex(v++, x1, y0, top, bottom, 0.0f);
    panel_vertex(v++, x1, y1, top, bottom, 1.0f);
    panel_vertex(v++, x0, y0, top, bottom, 0.0f);
    panel_vertex(v++, x1, y1, top, bottom, 1.0f);
    panel_vertex(v++, x0, y1, top, bottom, 1.0f);
    l->count += 6;
}

// The three-entry tables are indexed by GlassStyle, so their order must follow that enum.
static const PanelColour GLASS_BODY_TOP[3] = {{58, 62, 74, 190}, {158, 162, 172, 180}, {230, 216, 188, 190}};
static const PanelColour GLASS_BODY_BOTTOM[3] = {{4, 4, 8, 205}, {66, 68, 78, 200}, {146, 128, 100, 210}};
static const PanelColour GLASS_GLOW_BOTTOM[3] = {{150, 200, 255, 60}, {150, 200, 255, 60}, {255, 240, 200, 60}};
static const PanelColour GLASS_BORDER = {0, 0, 0, 200};
static const PanelColour GLASS_GLOSS_TOP = {255, 255, 255, 105};
static const PanelColour GLASS_GLOSS_BOTTOM = {255, 255, 255, 18};
static const PanelColour GLASS_HIGHLIGHT = {255, 255, 255, 150};
static const PanelColour GLASS_GLOW_TOP = {255, 255, 255, 0};

void glass_button_draw(int style, float x0, float y0, float x1, float y1) {
    // Keeps the index inside the three-entry tables.
    if (style < 0 || style > 2) style = GLASS_DARK;
    const float h = y1 - y0;
    // Layers go in from back to front: border, body, gloss, highlight, glow. For y0 = 1 and y1 =
    // 19 the gloss covers 2 to 9.64 and the glow 12.7 to 18.2.
    panel_octagon_add(GLASS_BORDER, GLASS_BORDER, x0, y0, x1, y1, 2.2f);
    panel_octagon_add(GLASS_BODY_TOP[style], GLASS_BODY_BOTTOM[style], x0 + 0.6f, y0 + 0.6f, x1 - 0.6f, y1 - 0.6f, 1.8f);
    panel_quad_add(GLASS_GLOSS_TOP, GLASS_GLOSS_BOTTOM, x0 + 1.4f, y0 + 1.0f, x1 - 1.4f, y0 + 0.48f * h);
    panel_quad_add(GLASS_HIGHLIGHT, GLASS_HIGHLIGHT, x0 + 2.2f, y0 + 0.7f, x1 - 2.2f, y0 + 1.2f);
    panel_quad_add(GLASS_GLOW_TOP, GLASS_GLOW_BOTTOM[style], x0 + 2.0f, y1 - 0.35f * h, x1 - 2.0f, y1 - 0.8f);
}
