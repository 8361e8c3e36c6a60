// The rectangles the neon glow and the overlay are drawn in: every pixel
// the pass can change lies in exactly one of them.
#include "render/ink_rects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "render/canvas.h"

namespace {

constexpr int W = 640, H = 480;

// Every screen pixel one of whose 16 taps (each reading 2 x 2 texels under
// linear filtering) can land on ink lies in exactly one rectangle, and no
// pixel lies in two.
void expect_rects_cover_the_ink(const std::vector<uint16_t> &img, int cw, int sw, int sh, int max_rects,
                                const char *what) {
    // The offsets are in canvas texels, not screen pixels, and reach at most 4 sideways and 3.2 up
    // or down.
    static const float TAPS[16][2] = {{1.5f, 0}, {-1.5f, 0}, {0, 1.5f}, {0, -1.5f}, {1.8f, 1.8f}, {-1.8f, 1.8f},
                                      {1.8f, -1.8f}, {-1.8f, -1.8f}, {3.2f, 0}, {-3.2f, 0}, {0, 3.2f}, {0, -3.2f},
                                      {4, 3}, {-4, 3}, {4, -3}, {-4, -3}};
    int rect[INK_RECTS_MAX][4];
    int n = neon_rects(img.data(), cw, sw, sh, rect, max_rects);
    ASSERT_LE(n, max_rects) << what;
    std::vector<uint8_t> cover((size_t)sw * sh, 0);
    for (int i = 0; i < n; i++) {
        // A rectangle is x0, y0, x1, y1 in screen pixels, with x1 and y1 left out. The bounds are
        // checked before the fill below, which would otherwise write outside cover.
        ASSERT_TRUE(rect[i][0] >= 0 && rect[i][0] < rect[i][2] && rect[i][2] <= sw) << what << " rect " << i;
        ASSERT_TRUE(rect[i][1] >= 0 && rect[i][1] < rect[i][3] && rect[i][3] <= sh) << what << " rect " << i;
        for (int y = rect[i][1]; y < rect[i][3]; y++)
            for (int x = rect[i][0]; x < rect[i][2]; x++) cover[(size_t)y * sw + x]++;
    }
    // Positions past an edge read the edge texel. Black and the two darkest greens are not ink:
    // green starts at bit 5, so 0x0020 and 0x0040 are its levels 1 and 2, and 0x0060 is the first
    // green that counts.
    auto ink = [&](int x, int y) {
        x = x < 0 ? 0 : (x >= cw ? cw - 1 : x);
        y = y < 0 ? 0 : (y >= CANVAS_H ? CANVAS_H - 1 : y);
        uint16_t v = img[(size_t)y * cw + x];
        return v != 0x0000 && v != 0x0020 && v != 0x0040;
    };
    int missed = 0, twice = 0;
    for (int y = 0; y < sh; y++) {
        for (int x = 0; x < sw; x++) {
            uint8_t c = cover[(size_t)y * sw + x];
            twice += c > 1;
            // A covered pixel is not checked for ink nearby, so this helper does not notice
            // rectangles that are larger than needed.
            if (c) continue;
            float u = ((float)x + 0.5f) / (float)sw * (float)cw, v = ((float)y + 0.5f) / (float)sh * (float)CANVAS_H;
            bool reaches = false;
            for (const float *t : TAPS) {
                // Texel centres lie at half coordinates, so taking off 0.5 before floorf gives the
                // left one of the two texels that filtering blends. At u = 10.25 the tap of 1.5
                // gives 11, and texels 11 and 12 are read.
                int tx = (int)floorf(u + t[0] - 0.5f), ty = (int)floorf(v + t[1] - 0.5f);
                reaches |= ink(tx, ty) || ink(tx + 1, ty) || ink(tx, ty + 1) || ink(tx + 1, ty + 1);
            }
            missed += reaches;
        }
    }
    EXPECT_EQ(missed, 0) << what << ": pixels near ink outside every rectangle";
    EXPECT_EQ(twice, 0) << what << ": pixels in two rectangles";
}

// Every screen pixel whose nearest texel is not the transparent key lies in
// exactly one overlay rectangle.
void expect_rects_cover_the_shown(const std::vector<uint16_t> &img, int cw, int sw, int sh, int max_rects,
                                  const char *what) {
    int rect[INK_RECTS_MAX][4];
    int n = overlay_rects(img.data(), cw, sw, sh, rect, max_rects);
    ASSERT_LE(n, max_rects) << what;
    std::vector<uint8_t> cover((size_t)sw * sh, 0);
    for (int i = 0; i < n; i++)
        for (int y = rect[i][1]; y < rect[i][3]; y++)
            for (int x = rect[i][0]; x < rect[i][2]; x++) cover[(size_t)y * sw + x]++;
    int missed = 0, twice = 0;
    for (int y = 0; y < sh; y++) {
        for (int x = 0; x < sw; x++) {
            uint8_t c = cover[(size_t)y * sw + x];
            twice += c > 1;
            // A single texel decides here: with a canvas 320 wide on a screen of 640, x = 0 and x
            // = 1 give 0.25 and 0.75, both texel 0. Black counts as shown, unlike in the glow
            // check.
            int tx = (int)(((float)x + 0.5f) / (float)sw * (float)cw);
            int ty = (int)(((float)y + 0.5f) / (float)sh * (float)CANVAS_H);
            missed += c == 0 && img[(size_t)ty * cw + tx] != OVERLAY_CLEAR;
        }
    }
    EXPECT_EQ(missed, 0) << what << ": shown pixels outside every rectangle";
    EXPECT_EQ(twice, 0) << what << ": pixels in two rectangles";
}

TEST(InkRects, CoverEveryPixelTheyCanChangeOnce) {
    const int cw = canvas_width_for(W, H);
    std::vector<uint16_t> img((size_t)cw * CANVAS_H, OVERLAY_CLEAR);
    int rect[INK_RECTS_MAX][4];
    EXPECT_EQ(neon_rects(img.data(), cw, W, H, rect, INK_RECTS_MAX), 0) << "no ink, no glow";
    for (size_t i = 0; i < img.size(); i += 3) img[i] = (i % 2) ? 0x0000 : 0x0040;
    EXPECT_EQ(neon_rects(img.data(), cw, W, H, rect, INK_RECTS_MAX), 0) << "black and the dim key do not glow";
    EXPECT_EQ(overlay_rects(img.data(), cw, W, H, rect, INK_RECTS_MAX), 1) << "but they are drawn";
    img.assign(img.size(), OVERLAY_CLEAR);
    EXPECT_EQ(overlay_rects(img.data(), cw, W, H, rect, INK_RECTS_MAX), 0) << "a clear overlay draws nothing";

    img.assign(img.size(), OVERLAY_CLEAR);
    img[5] = 0xFFFF;                                   // top row
    img[(size_t)100 * cw + 7] = 0x0060;                // the darkest green that glows
    img[(size_t)239 * cw + cw - 1] = 0xF800;           // bottom row, last column
    int n = neon_rects(img.data(), cw, W, H, rect, INK_RECTS_MAX);
    // The pixels are far enough apart to keep a rectangle each, and these come back from top to
    // bottom. Column 5 is so close to the left edge that the first rectangle starts at 0.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(rect[0][1], 0);
    EXPECT_EQ(rect[0][0], 0);
    EXPECT_EQ(rect[2][2], W);
    EXPECT_EQ(rect[2][3], H);
    EXPECT_LT(rect[1][2], W / 2) << "a lone pixel at the left glows only at the left";
    expect_rects_cover_the_ink(img, cw, W, H, INK_RECTS_MAX, "three pixels");

    // Scattered ink, at the game's sizes, and with too few rectangles.
    uint32_t r = 12345u;
    img.assign(img.size(), OVERLAY_CLEAR);
    for (int k = 0; k < 300; k++) {
        // Unsigned overflow wraps, so each run gets the same sequence. The shift drops the low
        // bits, which repeat soonest in such a generator, and leaves 24 bits, so the cast to int
        // cannot turn negative before the remainder is taken.
        r = r * 1664525u + 1013904223u;
        int y = (int)(r >> 8) % CANVAS_H;
        r = r * 1664525u + 1013904223u;
        int x = (int)(r >> 8) % cw;
        // The colours run from 0x0061 to 0x018C, clear of the values that do not glow. A position
        // that comes up twice keeps the later colour.
        img[(size_t)y * cw + x] = (uint16_t)(0x0061 + k);
    }
    static const int SIZES[3][2] = {{640, 480}, {1280, 720}, {1366, 768}};
    for (const int *sz : SIZES) {
        int scw = canvas_width_for(sz[0], sz[1]);
        std::vector<uint16_t> scaled((size_t)scw * CANVAS_H);
        // The canvas height is fixed and its width follows the screen's shape. Where it is wider
        // than the first canvas, x % cw repeats the picture, so the added columns hold ink as
        // well.
        for (int y = 0; y < CANVAS_H; y++)
            for (int x = 0; x < scw; x++) scaled[(size_t)y * scw + x] = img[(size_t)y * cw + x % cw];
        char what[60];
        snprintf(what, sizeof what, "scattered ink at %dx%d", sz[0], sz[1]);
        expect_rects_cover_the_ink(scaled, scw, sz[0], sz[1], INK_RECTS_MAX, what);
        snprintf(what, sizeof what, "scattered ink at %dx%d, 4 rectangles", sz[0], sz[1]);
        // With so few rectangles for up to 300 scattered pixels, neon_rects has to cover several
        // with one, and the result must still neither overlap nor miss a pixel.
        expect_rects_cover_the_ink(scaled, scw, sz[0], sz[1], 4, what);
        snprintf(what, sizeof what, "overlay of scattered ink at %dx%d", sz[0], sz[1]);
        expect_rects_cover_the_shown(scaled, scw, sz[0], sz[1], INK_RECTS_MAX, what);
        expect_rects_cover_the_shown(scaled, scw, sz[0], sz[1], 3, what);
    }
}

}  // namespace
