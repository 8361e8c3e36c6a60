/*
 * Checks the built-in images: the lettering of the title and pause pictures, and the photo atlas.
 * The lettering is judged by counting connected blobs of ink, by its empty border and by its share
 * of ink. The photos are compared cell by cell, and a second build must match the first. Tests
 * that read the shared images build them first, so each can run on its own.
 */
#include "data/images.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "models/rng.h"

namespace {

// Separate blobs of ink: one per letter, the dot of an i being a blob of its own.
int ink_blobs(const uint8_t *img, int w, int h) {
    // Each unseen ink pixel starts a blob, and a flood fill with an explicit stack marks the rest
    // of it, so later starts skip it.
    std::vector<uint8_t> seen((size_t)w * h, 0);
    std::vector<int> stack;
    int blobs = 0;
    for (int start = 0; start < w * h; start++) {
        if (seen[start] || img[start] <= 128) continue;
        blobs++;
        stack.push_back(start);
        seen[start] = 1;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            int x = i % w, y = i / w;
            // Diagonal neighbours count too, so strokes that meet only at a corner are one blob.
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    int n = ny * w + nx;
                    if (!seen[n] && img[n] > 128) {
                        // Marked when pushed, not when popped, so no pixel enters the stack twice.
                        seen[n] = 1;
                        stack.push_back(n);
                    }
                }
        }
    }
    return blobs;
}

TEST(Lettering, OneBlobPerLetterInsideTheImage) {
    constant_images_build();
    // Ten letters plus the separate dot make 11; letters that touched would lower the count.
    EXPECT_EQ(ink_blobs(TITLE_LOGO, TITLE_LOGO_W, TITLE_LOGO_H), 11) << "Plenmorvik, with the dot of the i";
    EXPECT_EQ(ink_blobs(PAUSED_IMAGE, PAUSED_IMAGE_W, PAUSED_IMAGE_H), 6) << "PAUSED";
    // Nothing touches the image edges, so the linear filter shows no cut ink.
    struct Image {
        const uint8_t *px;
        int w, h;
    };
    for (Image im : {Image{TITLE_LOGO, TITLE_LOGO_W, TITLE_LOGO_H}, Image{PAUSED_IMAGE, PAUSED_IMAGE_W, PAUSED_IMAGE_H}}) {
        int ink = 0;
        for (int y = 0; y < im.h; y++)
            for (int x = 0; x < im.w; x++) {
                uint8_t a = im.px[y * im.w + x];
                if (x == 0 || y == 0 || x == im.w - 1 || y == im.h - 1) {
                    EXPECT_EQ(a, 0) << x << "," << y;
                }
                ink += a > 128;
            }
        EXPECT_GT(ink, im.w * im.h / 10) << "bold enough to read";
        EXPECT_LT(ink, im.w * im.h / 2);
    }
}

TEST(Lettering, UnknownLettersStayBlank) {
    // The buffer starts at 7, not 0, so the test also proves that the drawing clears the
    // background.
    std::vector<uint8_t> img(200 * 40, 7);
    lettering_draw("#", img.data(), 200, 40);
    for (uint8_t a : img) ASSERT_EQ(a, 0);
}

TEST(PhotoAtlas, SixtyFourDifferentPhotos) {
    constant_images_build();
    std::set<std::vector<uint16_t>> photos;
    for (int r = 0; r < PHOTO_ROWS; r++)
        for (int c = 0; c < PHOTO_COLUMNS; c++) {
            std::vector<uint16_t> cell;
            std::set<uint16_t> colours;
            for (int y = 0; y < PHOTO_CELL_H; y++)
                for (int x = 0; x < PHOTO_CELL_W; x++) {
                    // The atlas is stored by whole rows: the photo at r = 1, c = 2 starts
                    // PHOTO_CELL_H rows down and 2 × PHOTO_CELL_W pixels across.
                    uint16_t v = PHOTO_ATLAS[(r * PHOTO_CELL_H + y) * PHOTO_ATLAS_W + c * PHOTO_CELL_W + x];
                    cell.push_back(v);
                    colours.insert(v);
                }
            EXPECT_GT(colours.size(), 60u) << "photo " << r * 8 + c << " is a picture, not a flat fill";
            // The set drops equal cells, so it reaches 64 only if no two photos match.
            photos.insert(cell);
        }
    EXPECT_EQ(photos.size(), 64u);
}

TEST(PhotoAtlas, RepeatsAndLeavesTheRandomStateAlone) {
    uint32_t rng = g_rng;
    // Static, to keep a buffer the size of the atlas off the stack.
    static uint16_t again[PHOTO_ATLAS_W * PHOTO_ATLAS_H];
    photo_atlas_build(again);
    // Compared before the next build, so the check covers photo_atlas_build alone.
    EXPECT_EQ(g_rng, rng);
    constant_images_build();
    for (int i = 0; i < PHOTO_ATLAS_W * PHOTO_ATLAS_H; i++) ASSERT_EQ(again[i], PHOTO_ATLAS[i]) << i;
}

}  // namespace
