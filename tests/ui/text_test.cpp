/*
 * Checks font and glyph lookup directly, then drives text_draw and reads pixels back from the
 * global overlay. The drawing tests share a fixture that allocates the canvas images before
 * anything touches them, sets a 320-wide canvas and fills it with the clear value, so a different
 * value marks a drawn pixel. Expected shapes come from the glyph rows that the lookup returns, so
 * the tests pin placement, shadow, clipping and shading rather than the artwork. The last test
 * draws a sheet in all six sizes and writes it out as an image when a directory is given.
 */
#include "ui/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/settings.h"
#include "render/canvas.h"

namespace {
struct OverlayFixture : ::testing::Test {
    void SetUp() override {
        canvas_images_alloc();
        g_canvas_w = 320;
        // Clears 720 * 240 = 172,800 entries, more than the 320 * 240 = 76,800 in use at this
        // width.
        for (int i = 0; i < 720 * 240; i++) g_overlay[i] = OVERLAY_CLEAR;
        g_settings[SETTING_NEON_TEXT] = 0;
    }
    void TearDown() override { g_settings[SETTING_NEON_TEXT] = 1; }
    uint16_t px(int x, int y) { return g_overlay[y * g_canvas_w + x]; }
};

// Pixels of a glyph's rows as drawn by glyph_get, for comparison.
bool glyph_bit(const FontRecord *f, uint32_t cp, int row, int col) {
    const uint8_t *g = glyph_get(f, cp);
    // One-byte rows move to the upper half, so column 0 is bit 15 for both row sizes; two-byte
    // rows store the high byte first. Column 2 of a one-byte row is bit 13 here, which is bit 5 of
    // the stored byte.
    uint32_t v = f->row_bytes == 1 ? (uint32_t)g[row] << 8 : ((uint32_t)g[row * 2] << 8) | g[row * 2 + 1];
    return (v >> (15 - col)) & 1u;
}
}  // namespace

TEST(Fonts, OutOfRangeSizesSelectTheSmallest) {
    // Sizes outside 0..5 fall back to size 0 but keep the weight asked for. The table index is
    // size * 2 + bold, and a bold argument of 3 counts as 1, so (3, 3) gives 3 * 2 + 1 = 7.
    EXPECT_EQ(font_get(6, 0), &FONT_TABLE[0]);
    EXPECT_EQ(font_get(-1, 1), &FONT_TABLE[1]);
    EXPECT_EQ(font_get(3, 3), &FONT_TABLE[7]);
    const int cells[6][2] = {{6, 12}, {8, 16}, {10, 18}, {12, 24}, {14, 28}, {16, 32}};
    for (int s = 0; s < 6; s++) {
        for (int b = 0; b < 2; b++) {
            const FontRecord *f = font_get(s, b);
            EXPECT_EQ(f->cell_w, cells[s][0]);
            EXPECT_EQ(f->cell_h, cells[s][1]);
            EXPECT_EQ(f->row_bytes, cells[s][0] <= 8 ? 1 : 2);
            EXPECT_EQ(f->bold, b);
        }
    }
}

TEST(Fonts, CodePointsAscendAndMissingOnesFallBackToQuestionMark) {
    // Strictly less, so a duplicate code point fails as well as one out of order.
    for (int i = 1; i < FONT_GLYPH_COUNT; i++) EXPECT_LT(FONT_CODE_POINTS[i - 1], FONT_CODE_POINTS[i]);
    const FontRecord *f = font_get(0, 1);
    uint8_t q[64], c1[64], e9[64];
    // Twelve bytes are the whole glyph at size 0: 12 rows of one byte each.
    memcpy(q, glyph_get(f, '?'), 12);
    memcpy(c1, glyph_get(f, 0x80), 12);
    memcpy(e9, glyph_get(f, 0xE9), 12);
    EXPECT_EQ(memcmp(q, c1, 12), 0);
    EXPECT_NE(memcmp(q, e9, 12), 0);
    // every reachable glyph but the space has ink
    for (int cp = 33; cp < 127; cp++) {
        const uint8_t *g = glyph_get(f, (uint32_t)cp);
        int ink = 0;
        for (int r = 0; r < 12; r++) ink |= g[r];
        EXPECT_NE(ink, 0) << cp;
    }
}

TEST_F(OverlayFixture, EmptyStringDrawsNothing) {
    // This fixture picks no UI fonts, so the small font may still be null.
    text_draw(g_font_small ? g_font_small : font_get(0, 1), "", 10, 10, 0xFFFF);
    for (int i = 0; i < 320 * 240; i++) ASSERT_EQ(g_overlay[i], OVERLAY_CLEAR);
}

TEST_F(OverlayFixture, ShadowThenGlyph) {
    const FontRecord *f = font_get(0, 1);
    text_draw(f, "A", 50, 50, 0xFFFF);
    int glyph = 0;
    for (int r = 0; r < 12; r++)
        for (int k = 0; k < 6; k++) {
            if (glyph_bit(f, 'A', r, k)) {
                EXPECT_EQ(px(50 + k, 50 + r), 0xFFFF);
                // The shadow is the glyph in black, moved one right and one down. Glyph pixels are
                // tested first because they cover the shadow where the two overlap.
                glyph++;
            } else if (r > 0 && k > 0 && glyph_bit(f, 'A', r - 1, k - 1)) {
                EXPECT_EQ(px(50 + k, 50 + r), 0x0000);
            }
        }
    // Without a minimum of inked pixels, an empty glyph would pass the loop unnoticed.
    EXPECT_GT(glyph, 8);
}

TEST_F(OverlayFixture, ClipsAtLeftAndBottomEdges) {
    const FontRecord *f = font_get(0, 1);
    // An unclipped write at x = -1 would land on index y * 320 - 1, the last pixel of the row
    // above, hence the check of column 319.
    text_draw(f, "M", -3, 235, 0xFFFF);
    // columns 3..5 of the glyph land at x 0..2; rows 0..4 at y 235..239
    for (int r = 0; r < 5; r++)
        for (int k = 3; k < 6; k++)
            EXPECT_EQ(px(k - 3, 235 + r) == 0xFFFF, glyph_bit(f, 'M', r, k)) << r << "," << k;
    // nothing wrapped to the right end of a row
    for (int y = 230; y < 240; y++) EXPECT_EQ(px(319, y), OVERLAY_CLEAR);
}

TEST_F(OverlayFixture, NeonShadesRowsTopLightBottomDark) {
    g_settings[SETTING_NEON_TEXT] = 1;
    const FontRecord *f = font_get(0, 1);
    // Mid-range in each 5-6-5 channel, which leaves room to shade both up and down.
    const uint16_t grey = (uint16_t)((16 << 11) | (32 << 5) | 16);
    text_draw(f, "\xDB\xDB", 0, 0, grey);   // a filled-looking Latin-1 glyph pair
    text_draw(f, "|", 100, 0, grey);
    // Row colour by row: lighter above t < 0.4, unchanged to 0.75, darker below.
    auto row_colour = [&](int r) {
        for (int x = 100; x < 106; x++)
            if (px(x, r) != OVERLAY_CLEAR && px(x, r) != 0) return (int)px(x, r);
        return -1;
    };
    for (int r = 0; r < 12; r++) {
        int c = row_colour(r);
        if (c < 0) continue;
        int red = c >> 11;
        // With t = r / 12, row 4 is at 0.33, rows 5 to 9 run from 0.42 to 0.75, and row 10 is at
        // 0.83.
        if (r <= 4) {
            EXPECT_GT(red, 16) << r;
        } else if (r <= 9) {
            EXPECT_EQ(c, grey) << r;
        } else {
            EXPECT_LT(red, 16) << r;
        }
    }
    // white stays white in the top row
    text_draw(f, "|", 200, 0, 0xFFFF);
    // The channels are already full, so lightening has to saturate; an overflow would carry into
    // the neighbouring channel.
    for (int x = 200; x < 206; x++) {
        if (px(x, 0) != OVERLAY_CLEAR && px(x, 0) != 0) {
            EXPECT_EQ(px(x, 0), 0xFFFF);
        }
    }
}

TEST_F(OverlayFixture, WritesLegibleSample) {
    // Render a sample sheet so a person can look at the fonts.
    const char *dir = getenv("TEST_TMPDIR");
    // Steps of 38 clear the tallest cell of 32, and the last line ends at 4 + 190 + 32 = 226,
    // inside the 240 rows.
    for (int s = 0; s < 6; s++) text_draw(font_get(s, 1), "Plenmorvik 123", 4, 4 + s * 38, 0xFE88);
    if (!dir) { return; }
    char path[512];
    snprintf(path, sizeof path, "%s/fonts.ppm", dir);
    FILE *fp = fopen(path, "wb");
    ASSERT_TRUE(fp);
    fprintf(fp, "P6\n%d %d\n255\n", g_canvas_w, 240);
    for (int i = 0; i < g_canvas_w * 240; i++) {
        uint16_t c = g_overlay[i];
        // Scales 5-6-5 channels to 0..255 with integer division: 0xFE88 holds 31, 52 and 8, which
        // become 255, 210 and 65.
        unsigned char rgb[3] = {(unsigned char)((c >> 11) * 255 / 31), (unsigned char)(((c >> 5) & 63) * 255 / 63),
                                (unsigned char)((c & 31) * 255 / 31)};
        fwrite(rgb, 1, 3, fp);
    }
    fclose(fp);
}
