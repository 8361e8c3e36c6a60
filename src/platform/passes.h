// The GL frame passes: the sky layer, the 3-D lists, the Realism chain, the
// panels, the colour-keyed overlay, the title logo and the Neon Text glow.
#pragma once

// VK_DBG bits.
enum DebugFlag : int {
    DBG_NO_SKY = 1,
    DBG_NO_OVERLAY = 2,
    DBG_NO_OPAQUE = 4,
    DBG_NO_STENCIL = 8,
};

// Draws one frame into the back buffer; the caller swaps the window.
void frame_passes();
// The colour of flash level f, as the flash quad draws it (bytes r, g, b).
void flash_colour(int f, unsigned char rgb[3]);
