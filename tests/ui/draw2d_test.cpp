/*
 * Checks the two outputs of the 2D drawing: pixels filled or dimmed in the overlay, and panel
 * shapes added as vertices to LIST_PANELS. The fixture starts from a cleared 320-wide overlay and
 * empty lists, so the tests can compare exact pixels and absolute vertex counts.
 */
#include "ui/draw2d.h"

#include <gtest/gtest.h>

#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"

namespace {
struct Draw2d : ::testing::Test {
    void SetUp() override {
        canvas_images_alloc();
        g_canvas_w = 320;
        // Needs the images allocated above. It clears 720 × 240 pixels, more than the 320 × 240
        // that the tests read.
        for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
        // With neon on, a fill is shaded row by row and would not keep its plain colour. The
        // shading test turns it on for itself.
        g_settings[SETTING_NEON_TEXT] = 0;
        draw_lists_reset();
    }
    // The setting is a global that outlives the test, so it goes back to on.
    void TearDown() override { g_settings[SETTING_NEON_TEXT] = 1; }
    // Rows are g_canvas_w pixels apart, so the width must be set before a pixel is looked up.
    uint16_t px(int x, int y) { return g_overlay[y * g_canvas_w + x]; }
};
}  // namespace

TEST_F(Draw2d, RectangleIsClippedToTheCanvas) {
    // The corners are x0, y0, x1, y1 with the end left out. Three sides overrun the canvas, and
    // what remains is rows 230 to 239 at full width.
    overlay_rect_fill(-5, 230, 1000, 250, 0x1234);
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) ASSERT_EQ(px(x, y), y >= 230 ? 0x1234 : OVERLAY_CLEAR) << x << "," << y;
    overlay_rect_fill(10, 10, 10, 20, 0xFFFF);   // empty
    overlay_rect_fill(10, 20, 20, 10, 0xFFFF);   // inverted
    EXPECT_EQ(px(10, 10), OVERLAY_CLEAR);
    EXPECT_EQ(px(15, 15), OVERLAY_CLEAR);
}

TEST_F(Draw2d, NeonBarShading) {
    g_settings[SETTING_NEON_TEXT] = 1;
    // Middling channel values leave room to go both lighter and darker.
    const uint16_t c = (uint16_t)((10 << 11) | (20 << 5) | 10);
    overlay_rect_fill(0, 100, 10, 112, c);
    EXPECT_EQ(px(0, 100), rgb565_lighten(c, 0.3f));
    int red1 = px(0, 101) >> 11;
    EXPECT_GE(red1, 10);
    EXPECT_EQ(px(0, 111), rgb565_darken(c, 0.3f));
    // The lower half of the bar, rows 106 to 111, may not be redder than the base colour, as row
    // 101 may not be less red.
    for (int y = 106; y < 112; y++) EXPECT_LE(px(0, y) >> 11, 10);
    overlay_rect_fill(0, 50, 10, 51, c);   // a one-row bar is the bright row
    EXPECT_EQ(px(5, 50), rgb565_lighten(c, 0.3f));
}

TEST_F(Draw2d, DimmingValuesAndKeys) {
    g_overlay[0] = 0xFFFF;
    g_overlay[1] = 0x0000;
    g_overlay[2] = OVERLAY_SHADE;
    // Two overlay values are keys and not colours. A dimmed colour that landed on one would show
    // as a hole or a shade, so the result has to miss both.
    g_overlay[3] = 0x0060;   // would become the transparent key
    g_overlay[4] = 0x00A0;   // would become the shade key
    overlay_dim(0, 0, 320, 240);
    // White is 31, 63, 31 and comes out as 12, 24, 12, a little under two fifths in each channel.
    EXPECT_EQ(px(0, 0), 0x630C);
    EXPECT_EQ(px(1, 0), 0x0000);
    EXPECT_EQ(px(2, 0), OVERLAY_SHADE);
    EXPECT_EQ(px(5, 0), OVERLAY_SHADE);   // transparent became half black
    EXPECT_NE(px(3, 0), OVERLAY_CLEAR);
    EXPECT_NE(px(3, 0), OVERLAY_SHADE);
    EXPECT_NE(px(4, 0), OVERLAY_CLEAR);
    EXPECT_NE(px(4, 0), OVERLAY_SHADE);
    overlay_dim(0, 0, 1, 1);   // twice darkens twice
    EXPECT_EQ(px(0, 0), overlay_dim_pixel(0x630C));
}

TEST_F(Draw2d, PanelVertexCounts) {
    PanelColour a = {10, 20, 30, 255}, b = {200, 100, 50, 128};
    panel_octagon_add(a, b, 0, 0, 100, 50, 0);
    // Eight triangles around the centre make 24 vertices, and the quad's two triangles add 6.
    EXPECT_EQ(g_lists[LIST_PANELS].count, 24);
    panel_quad_add(a, b, 0, 0, 100, 50);
    EXPECT_EQ(g_lists[LIST_PANELS].count, 30);
    draw_lists_reset();
    glass_button_draw(GLASS_TAN, 10, 10, 90, 30);
    EXPECT_EQ(g_lists[LIST_PANELS].count, 66);
    // Vertex 0 is the centre of the octagon, so the first corner is vertex 1.
    const FlatVertex &v = g_lists[LIST_PANELS].v[1];   // border corner 0 at the top
    EXPECT_EQ(v.a, 200);
    EXPECT_EQ(v.depth, 0.0f);
}

TEST_F(Draw2d, OctagonGradientAndLowByte) {
    PanelColour top = {0, 0, 0, 300}, bottom = {255, 255, 255, 300};   // alpha's low byte is 44
    panel_octagon_add(top, bottom, 0, 0, 10, 100, 0);
    const FlatVertex *v = g_lists[LIST_PANELS].v;
    EXPECT_EQ(v[1].r, 0);            // corner at y0
    EXPECT_EQ(v[0].r, 127);          // centre: 255 × 50 / 100.001, truncated
    EXPECT_EQ(v[0].a, 44);
    // Channels out of range wrap and are not clamped: -20 becomes 236 and 260 becomes 4. Vertex 0
    // has the first colour and vertex 2 the second.
    PanelColour lo = {-20, 0, 0, 0}, hi = {260, 0, 0, 0};
    draw_lists_reset();
    panel_quad_add(lo, hi, 0, 0, 1, 1);
    EXPECT_EQ(g_lists[LIST_PANELS].v[0].r, (uint8_t)(-20 & 0xFF));
    EXPECT_EQ(g_lists[LIST_PANELS].v[2].r, (uint8_t)(260 & 0xFF));
}
