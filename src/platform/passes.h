// The GL frame passes: the sky layer, the 3-D lists, the Realism chain, the
// panels, the colour-keyed overlay, the title logo and the Neon Text glow.
#pragma once
#include <cstdint>


// VK_DBG bits.
enum DebugFlag : int {
    DBG_NO_SKY = 1,
    DBG_NO_OVERLAY = 2,
    DBG_NO_OPAQUE = 4,
    DBG_NO_STENCIL = 8,
};

// The steps of a frame, in drawing order, as g_pass_done reports them.
enum FramePass : int {
    PASS_CLEAR,
    PASS_SKY,
    PASS_OPAQUE,
    PASS_PATTERN,
    PASS_PHOTO,
    PASS_TRANSLUCENT,   // lines, alpha, soft, light and glow lists, the flash
    PASS_REALISM_COPY,
    PASS_BRIGHT,
    PASS_BLUR,
    PASS_COMPOSITE,
    PASS_PANELS,
    PASS_OVERLAY,
    PASS_LOGO_AND_MARKS,
    PASS_NEON,
    PASS_COUNT,
};

// Called, when set, at the end of each step of the frame; the Realism steps
// only when the chain runs. Null in play; for measuring.
extern void (*g_pass_done)(int pass);

// Draws one frame into the back buffer; the caller swaps the window.
void frame_passes();
// The colour of flash level f, as the flash quad draws it (bytes r, g, b).
void flash_colour(int f, unsigned char rgb[3]);

// Bits that draw with the general programs instead of the specialised
// paths: the one pattern program for every kind, the composite with its wet
// test, the neon glow and the overlay over the whole screen, the glow drawn
// in the frame's corner and copied out. They are the reference the
// specialised paths must match pixel for pixel; 0 in play.
enum GeneralPath : int32_t {
    GENERAL_PATTERN = 1,
    GENERAL_COMPOSITE = 2,
    GENERAL_NEON = 4,
    GENERAL_OVERLAY = 8,
    GENERAL_GLOW = 16,
    // Counts on from the last bit: a bit added above moves it.
    GENERAL_LAST_PLUS_ONE
};
constexpr int32_t GENERAL_ALL = GENERAL_PATTERN | GENERAL_COMPOSITE | GENERAL_NEON | GENERAL_OVERLAY | GENERAL_GLOW;
// Every bit up to the last is in GENERAL_ALL, so that drawing with it draws
// every path the general way: a new bit left out of it would compare its fast
// path with itself.
static_assert(GENERAL_ALL == 2 * (GENERAL_LAST_PLUS_ONE - 1) - 1, "GENERAL_ALL holds every bit");
extern int32_t g_passes_general;

struct GlProgram;
// The wet amount of the Realism composite (0..1) from the rain and the time.
float realism_wet_amount();
// The composite program for a wet amount: the dry one where the wet look
// adds nothing.
const GlProgram *composite_program_for(float wet);

// The batches the last frame's pattern list was drawn in.
extern int32_t g_pattern_batches;
