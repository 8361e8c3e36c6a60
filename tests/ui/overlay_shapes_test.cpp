/*
 * Paints triangles, lines and rectangles into g_overlay, the 16-bit canvas, and checks them by
 * counting and probing pixels of one test colour. The arrow tests look at no pixels: they read
 * back, by index, the vertices that map_arrow_add appends to the LIST_OVERLAY_MARKS draw list.
 * Both groups run on UiFixture, and their exact counts need a canvas without the test colour and
 * an empty list when a test begins.
 */
#include <cmath>

#include "ui/map_page.h"
#include "ui/overlay_shapes.h"
#include "ui/ui_fixture.h"

namespace {

constexpr uint16_t INK = 0x7BEF;

int ink_count() {
    int n = 0;
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) n += g_overlay[i] == INK;
    return n;
}

}  // namespace

using OverlayShapes = UiFixture;

TEST_F(OverlayShapes, TriangleRowWhoseCentreIsTheBottomVertexStaysEmpty) {
    // Rows are sampled at their centres, y + 0.5. Row 0 (0.5) lies on the top edge and is filled,
    // row 1 (1.5) spans x 10 to 20, and row 2 (2.5) meets the bottom vertex and is left out.
    image_tri_fill(INK, 10.0f, 0.5f, 30.0f, 0.5f, 10.0f, 2.5f);
    EXPECT_TRUE(row_has(0, INK));
    EXPECT_TRUE(row_has(1, INK));
    EXPECT_FALSE(row_has(2, INK));
    EXPECT_EQ(px(10, 0), INK) << "left edge inclusive";
    EXPECT_EQ(px(10, 1), INK);
}

TEST_F(OverlayShapes, TwoHalvesOfASquareFillItExactlyOnce) {
    image_tri_fill(INK, 2.0f, 2.0f, 6.0f, 2.0f, 6.0f, 6.0f);
    image_tri_fill(INK, 2.0f, 2.0f, 6.0f, 6.0f, 2.0f, 6.0f);
    EXPECT_EQ(ink_count(), 16);
    for (int y = 2; y < 6; y++)
        for (int x = 2; x < 6; x++) EXPECT_EQ(px(x, y), INK) << x << " " << y;
    // Vertex order does not matter.
    for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
    image_tri_fill(INK, 6.0f, 6.0f, 2.0f, 2.0f, 6.0f, 2.0f);
    // Rows of 4, 3, 2 and 1 pixels make 10, so the pixels on the diagonal belong to this half.
    EXPECT_EQ(ink_count(), 10);
}

TEST_F(OverlayShapes, FlatBrokenAndHugeTrianglesStayInside) {
    image_tri_fill(INK, 0.0f, 5.0f, 50.0f, 5.00001f, 20.0f, 5.00005f);
    EXPECT_EQ(ink_count(), 0) << "less than 1e-4 high";
    image_tri_fill(INK, NAN, 0.0f, 10.0f, 10.0f, 0.0f, 10.0f);
    EXPECT_EQ(ink_count(), 0);
    // The spans have to be cut to the canvas before any pixel is written, or corners this far out
    // would index outside g_overlay.
    image_tri_fill(INK, -1e9f, -1e9f, 1e9f, -1e9f, 0.0f, 1e9f);
    EXPECT_EQ(ink_count(), g_canvas_w * CANVAS_H) << "clipped to the whole canvas";
}

TEST_F(OverlayShapes, LinesArePointsRoundedFromTheFirstEnd) {
    image_line_draw(10.2f, 5.0f, 20.2f, 5.0f, INK);
    EXPECT_EQ(ink_count(), 11);
    for (int x = 10; x <= 20; x++) EXPECT_EQ(px(x, 5), INK);
    // A zero-length segment is one point.
    image_line_draw(40.6f, 7.4f, 40.6f, 7.4f, INK);
    EXPECT_EQ(px(41, 7), INK);
    EXPECT_EQ(ink_count(), 12);
}

TEST_F(OverlayShapes, LinesSkipPointsOffTheCanvasAndStopAtEightHundredSteps) {
    // The points run from x = -20 to 5; the twenty below 0 are skipped one by one, which leaves
    // columns 0 to 5.
    image_line_draw(-20.0f, 3.0f, 5.0f, 3.0f, INK);
    for (int x = 0; x <= 5; x++) EXPECT_EQ(px(x, 3), INK);
    EXPECT_EQ(ink_count(), 6);
    for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
    // 100,000 pixels long: 801 points 125 apart.
    image_line_draw(0.0f, 10.0f, 100000.0f, 10.0f, INK);
    EXPECT_EQ(ink_count(), 3);
    EXPECT_EQ(px(0, 10), INK);
    EXPECT_EQ(px(125, 10), INK);
    EXPECT_EQ(px(250, 10), INK);
}

TEST_F(OverlayShapes, RectanglesAreClippedToTheCanvas) {
    // Both corners are inclusive: after clipping, columns 0 to 2 and rows 0 to 1 remain, so 3 * 2
    // pixels.
    image_rect_fill(-5, -5, 2, 1, INK);
    EXPECT_EQ(ink_count(), 3 * 2);
    image_rect_fill(g_canvas_w - 2, CANVAS_H - 1, g_canvas_w + 10, CANVAS_H + 10, INK);
    EXPECT_EQ(ink_count(), 6 + 2);
}

using MapArrow = UiFixture;

TEST_F(MapArrow, FiveTrianglesWithOutlineBodyShadeAndRidge) {
    map_arrow_add(100.0f, 50.0f, 0xF800, 0.0f);
    const DrawList &l = g_lists[LIST_OVERLAY_MARKS];
    // An assert, because the indices below would read past a shorter list. Each triangle has three
    // vertices of its own: 0 to 5 outline, 6 to 8 left half, 9 to 11 right half, 12 to 14 ridge.
    ASSERT_EQ(l.count, 15);
    // Heading 0 points up: tip, outline tip, back corners, notch.
    EXPECT_FLOAT_EQ(l.v[6].x, 100.0f);
    EXPECT_FLOAT_EQ(l.v[6].y, 50.0f - 6.25f);
    EXPECT_FLOAT_EQ(l.v[0].y, 50.0f - 1.352f * 6.25f);
    EXPECT_FLOAT_EQ(l.v[7].x, 100.0f - 0.75f * 6.25f);   // left
    EXPECT_FLOAT_EQ(l.v[7].y, 50.0f + 0.75f * 6.25f);
    EXPECT_FLOAT_EQ(l.v[8].y, 50.0f + 0.25f * 6.25f);    // notch
    EXPECT_FLOAT_EQ(l.v[11].x, 100.0f + 0.75f * 6.25f);  // right
    EXPECT_FLOAT_EQ(l.v[13].x, 100.0f - 0.42f * 6.25f);  // ridge base
    EXPECT_FLOAT_EQ(l.v[13].y, 50.0f - 0.2f * 6.25f);
    struct Rgb {
        int r, g, b;
    };
    // Red widened to 8 bits; × 0.75 in 5 bits gives 23; 45 % toward white
    // gives green 28 of 63 and blue 13 of 31.
    const Rgb colours[5] = {{0, 0, 0}, {0, 0, 0}, {255, 0, 0}, {23 * 255 / 31, 0, 0}, {255, 28 * 255 / 63, 13 * 255 / 31}};
    for (int i = 0; i < 15; i++) {
        const Rgb &c = colours[i / 3];
        EXPECT_EQ(l.v[i].r, c.r) << i;
        EXPECT_EQ(l.v[i].g, c.g) << i;
        EXPECT_EQ(l.v[i].b, c.b) << i;
        EXPECT_EQ(l.v[i].a, 255);
        EXPECT_EQ(l.v[i].depth, 0.0f);
    }
}

TEST_F(MapArrow, HeadingTurnsClockwiseOnTheScreen) {
    const float pi = 3.14159265f;
    map_arrow_add(60.0f, 60.0f, 0xFFFF, 0.5f * pi);
    map_arrow_add(60.0f, 60.0f, 0xFFFF, pi);
    const DrawList &l = g_lists[LIST_OVERLAY_MARKS];
    ASSERT_EQ(l.count, 30);
    EXPECT_NEAR(l.v[6].x, 66.25f, 1e-4f);   // east: right
    EXPECT_NEAR(l.v[6].y, 60.0f, 1e-4f);
    // Index 21 is 15 + 6, the tip of the second arrow.
    EXPECT_NEAR(l.v[21].x, 60.0f, 1e-4f);   // south: down
    EXPECT_NEAR(l.v[21].y, 66.25f, 1e-4f);
    // Many arrows grow the list.
    for (int i = 0; i < 200; i++) map_arrow_add(10.0f, 10.0f, 0x07E0, 0.1f * (float)i);
    EXPECT_EQ(g_lists[LIST_OVERLAY_MARKS].count, 30 + 200 * 15);
}
