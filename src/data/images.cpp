/*
 * Owns the static pixel storage and fills it in a single pass, guarded by a plain flag that is set
 * after the last drawing call.
 */
#include "data/images.h"

uint16_t PHOTO_ATLAS[PHOTO_ATLAS_W * PHOTO_ATLAS_H];
uint8_t TITLE_LOGO[TITLE_LOGO_W * TITLE_LOGO_H];
uint8_t PAUSED_IMAGE[PAUSED_IMAGE_W * PAUSED_IMAGE_H];

static bool s_built = false;

void constant_images_build() {
    if (s_built) return;
    photo_atlas_build(PHOTO_ATLAS);
    lettering_draw("Plenmorvik", TITLE_LOGO, TITLE_LOGO_W, TITLE_LOGO_H);
    lettering_draw("PAUSED", PAUSED_IMAGE, PAUSED_IMAGE_W, PAUSED_IMAGE_H);
    s_built = true;
}
