// The GL frame passes: the sky layer, the 3-D lists, the Realism chain, the
// panels, the colour-keyed overlay, the title logo and the Neon Text glow.
#pragma once
#include <cstdint>

#include "data/shader_pattern.h"
#include "render/draw_list.h"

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

// Canvas pixels beyond the ink that a read can still reach, with a margin:
// a neon tap (4 pixels away, and one more under linear filtering) and an
// overlay read (the nearest texel). The gap in screen pixels under which two
// rectangles are drawn as one, and the most rectangles a pass draws.
constexpr int NEON_REACH = 6;
constexpr int OVERLAY_REACH = 2;
constexpr int INK_MERGE = 16;
constexpr int INK_RECTS_MAX = 64;
// Screen rectangles {x0, y0, x1, y1} (ends excluded, y0 the top row) that
// hold every pixel a pass can change for an overlay image, and never overlap;
// they return their count, at most max_rects (0: the pass changes nothing).
// The neon glow changes pixels whose taps reach anything but black and the
// keys; the overlay pixels whose texel is not the transparent key.
int neon_rects(const uint16_t *overlay, int canvas_w, int screen_w, int screen_h, int rect[][4], int max_rects);
int overlay_rects(const uint16_t *overlay, int canvas_w, int screen_w, int screen_h, int rect[][4], int max_rects);
// The kind a pattern vertex draws with, 1..57.
int pattern_vertex_kind(const PatternVertex &v);
// True when no pixel of the triangle can animate: its three vertices hold
// one kind with no animation, well clear of the rounding between them.
bool pattern_triangle_still(const PatternVertex *v);
// A run of pattern vertices drawn with one program: when kinds are built,
// the still program of kind group + 1 (group < PATTERN_KINDS) or that of
// group group - PATTERN_KINDS; else that of group `group`.
struct PatternBatch {
    int32_t group, first, count;
};
// Regroups the pattern triangles into out as batches of one program each
// (with kinds 1 to kinds_built built, a still triangle of those kinds goes to
// its kind's still program and the others to their group's), as few as the
// overlaps allow: a triangle never
// moves ahead of an earlier one that may share a pixel with it (their
// 16-pixel canvas tiles meet), so every pixel sees its triangles in list
// order, whatever their depths, ties included. batch and tri_batch need room
// for count / 3 entries. Returns the number of batches.
int32_t pattern_batches(const PatternVertex *verts, int32_t count, int canvas_w, int kinds_built,
                        PatternVertex *out, PatternBatch *batch, int32_t *tri_batch);
// The batches the last frame's pattern list was drawn in.
extern int32_t g_pattern_batches;
