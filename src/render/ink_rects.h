// The screen rectangles that hold every pixel an overlay pass can change, so
// that the pass draws only those.
#pragma once
#include <cstdint>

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
