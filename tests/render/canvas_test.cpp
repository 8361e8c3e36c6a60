/*
 * Checks the canvas set-up: the width chosen for a window size, the projection globals derived
 * from that width, and the image buffers. The width test compares worked cases and then sweeps
 * many window sizes for the rules the width must keep. In the projection test each group of checks
 * reads the globals left by the latest canvas_set_projection call. The image test allocates twice,
 * then writes at the far end of the buffers.
 */
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CanvasWidth, FollowsTheAspectEvenAndClamped) {
    struct Case {
        int w, h, want;
    };
    const Case cases[] = {
        {1280, 720, 426},   // 16:9
        {1920, 1080, 426},
        {1366, 768, 426},   // 426.875 rounds to 427, then made even
        {640, 480, 320},    // 4:3
        {1024, 768, 320},
        {1000, 720, 332},   // 333.3 -> 333 -> even
        {4000, 480, 720},   // very wide: clamped
        {1440, 480, 720},   // exactly 720
        {1446, 480, 720},   // 723 -> 722 -> clamped
        {480, 1000, 240},   // tall: clamped
        {240, 240, 240},    // not above 240 gives 240
        {300, 1, 720},      // a height below 2 counts as 1
        {0, 0, 240},
    };
    for (const Case &c : cases) EXPECT_EQ(canvas_width_for(c.w, c.h), c.want) << c.w << "x" << c.h;
    // The odd steps 37 and 29 bring in even and odd sizes and many aspects.
    for (int w = 1; w < 4000; w += 37)
        for (int h = 1; h < 2000; h += 29) {
            int n = canvas_width_for(w, h);
            ASSERT_EQ(n % 2, 0) << w << "x" << h;
            ASSERT_GE(n, 240);
            ASSERT_LE(n, 720);
        }
}

TEST(CanvasProjection, CentreAndFocal) {
    canvas_set_projection(1280, 720);
    EXPECT_EQ(g_canvas_w, 426);
    EXPECT_FLOAT_EQ(g_screen_c[0], 213.0f);
    EXPECT_FLOAT_EQ(g_screen_c[1], 120.0f);
    // The focal length stops growing at a canvas of 320.
    EXPECT_FLOAT_EQ(g_focal, 320.0f * 0.5f / 0.72654253f);
    EXPECT_NEAR(g_focal, 220.22f, 0.01f);
    canvas_set_projection(480, 480);
    EXPECT_EQ(g_canvas_w, 240);
    // Below 320 the canvas width itself sets the focal length: 120 / 0.72654253 is about 165.17.
    EXPECT_FLOAT_EQ(g_focal, 240.0f * 0.5f / 0.72654253f);
    // The divisor is the tangent of 36 degrees, so a canvas of up to 320 spans 72 degrees across.
    EXPECT_NEAR(0.72654253f, tanf(36.0f * 3.14159265f / 180.0f), 1e-6f);
    canvas_set_projection(640, 480);
    EXPECT_EQ(g_canvas_w, 320);
    EXPECT_FLOAT_EQ(g_screen_c[0], 160.0f);
}

TEST(CanvasImages, AllocatedForTheWidestCanvas) {
    canvas_images_alloc();
    ASSERT_NE(g_overlay, nullptr);
    ASSERT_NE(g_sky_img, nullptr);
    ASSERT_NE(g_map_img, nullptr);
    uint16_t *before = g_overlay;
    canvas_images_alloc();
    EXPECT_EQ(g_overlay, before) << "allocated once";
    // The last pixel of a 720-wide canvas is inside the storage.
    g_overlay[CANVAS_W_MAX * CANVAS_H - 1] = OVERLAY_SHADE;
    g_map_img[CANVAS_W_MAX * CANVAS_H - 1] = 1;
    EXPECT_EQ(g_overlay[CANVAS_W_MAX * CANVAS_H - 1], 0x0040);
    EXPECT_EQ(OVERLAY_CLEAR, 0x0020);
}

}  // namespace
