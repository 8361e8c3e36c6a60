// The three constant images: the photo atlas of the photo panels, the title
// lettering and the word PAUSED. They are this game's own art, drawn by the
// generators below once at start-up.
#pragma once
#include <cstdint>

constexpr int PHOTO_ATLAS_W = 512;
constexpr int PHOTO_ATLAS_H = 384;
constexpr int PHOTO_CELL_W = 64;
constexpr int PHOTO_CELL_H = 48;
constexpr int PHOTO_COLUMNS = 8;
constexpr int PHOTO_ROWS = 8;
constexpr int TITLE_LOGO_W = 1170;
constexpr int TITLE_LOGO_H = 101;
constexpr int PAUSED_IMAGE_W = 686;
constexpr int PAUSED_IMAGE_H = 101;

// RGB565, first row at texture v = 0; cell (c, r) is photo r × 8 + c.
extern uint16_t PHOTO_ATLAS[PHOTO_ATLAS_W * PHOTO_ATLAS_H];
// One-byte alpha, rows top first.
extern uint8_t TITLE_LOGO[TITLE_LOGO_W * TITLE_LOGO_H];
extern uint8_t PAUSED_IMAGE[PAUSED_IMAGE_W * PAUSED_IMAGE_H];

// 64 little photographs of cats and dogs, 64 × 48 each.
void photo_atlas_build(uint16_t *out);
// Draws `text` in the game's lettering, centred in a w × h alpha image.
// Letters it has no shape for are left blank.
void lettering_draw(const char *text, uint8_t *out, int w, int h);
// Fills the three images (once; later calls do nothing).
void constant_images_build();
