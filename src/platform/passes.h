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

// Draws one frame into the back buffer; the caller swaps the window.
void frame_passes();
// The colour of flash level f, as the flash quad draws it (bytes r, g, b).
void flash_colour(int f, unsigned char rgb[3]);

// 1 draws with the general programs only: the one pattern program for every
// kind, the composite with its wet test, the neon glow over the whole screen.
// It is the reference the specialised paths must match pixel for pixel.
extern int32_t g_passes_general;

struct GlProgram;
// The wet amount of the Realism composite (0..1) from the rain and the time.
float realism_wet_amount();
// The composite program for a wet amount: the dry one where the wet look
// adds nothing.
const GlProgram *composite_program_for(float wet);

// Canvas rows beyond the ink that a neon tap can still read, with a margin,
// and the gap in screen rows under which two bands are drawn as one.
constexpr int NEON_REACH_ROWS = 6;
constexpr int NEON_MERGE_ROWS = 16;
// The screen-row bands [top, bottom), top row first, that the neon glow must
// cover for an overlay image; returns their count (0: nothing glows).
int neon_bands(const uint16_t *overlay, int canvas_w, int screen_h, int band[][2], int max_bands);
// The kind a pattern vertex draws with, 1..57.
int pattern_vertex_kind(const PatternVertex &v);
// Copies the pattern triangles into out grouped by kind, in list order within
// a kind; kind k's vertices are out[first[k]] .. out[first[k + 1] - 1].
// Returns the number of vertices copied (whole triangles).
int32_t pattern_group_by_kind(const PatternVertex *verts, int32_t count, PatternVertex *out,
                              int32_t first[PATTERN_KINDS + 2]);
