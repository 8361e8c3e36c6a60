/*
 * Fills pixels, rectangles, triangles and lines straight into the RGB565 overlay, g_canvas_w
 * pixels to a row. Each shape limits itself to the canvas, so callers may pass positions partly or
 * wholly outside, and draws nothing when there is no overlay.
 */
#include "ui/overlay_shapes.h"

#include <cmath>

#include "render/canvas.h"

namespace {

constexpr float TRI_MIN_HEIGHT = 1e-4f;
constexpr float EDGE_FLAT = 1e-5f;
constexpr int LINE_STEPS_MAX = 800;

float edge_slope(float xa, float ya, float xb, float yb) {
    float h = yb - ya;
    // A flat edge gets slope 0 instead of a division by almost nothing.
    return h > EDGE_FLAT ? (xb - xa) / h : 0.0f;
}

// ceil(v − 0.5) limited to lo..hi, without converting an out-of-range float.
int pixel_start(float v, int lo, int hi) {
    // A pixel counts from the first centre at or after v: 2.5 starts at pixel 2, 2.6 at pixel 3.
    // NaN fails the comparison below and gives lo.
    float c = ceilf(v - 0.5f);
    if (!(c > (float)lo)) return lo;
    if (c > (float)hi) return hi;
    return (int)c;
}

}  // namespace

void image_pixel_set(int x, int y, uint16_t colour) {
    if (!g_overlay || x < 0 || y < 0 || x >= g_canvas_w || y >= CANVAS_H) return;
    g_overlay[y * g_canvas_w + x] = colour;
}

// Both corners are included. A rectangle that is inverted or wholly outside leaves an empty range,
// and the loops do not run.
void image_rect_fill(int x0, int y0, int x1, int y1, uint16_t colour) {
    if (!g_overlay) return;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > g_canvas_w - 1) x1 = g_canvas_w - 1;
    if (y1 > CANVAS_H - 1) y1 = CANVAS_H - 1;
    for (int y = y0; y <= y1; y++) {
        uint16_t *row = g_overlay + y * g_canvas_w;
        for (int x = x0; x <= x1; x++) row[x] = colour;
    }
}

void image_tri_fill(uint16_t colour, float x0, float y0, float x1, float y1, float x2, float y2) {
    if (!g_overlay) return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
        !std::isfinite(y2))
        return;
    // Sort by y: a on top, b in the middle, c at the bottom.
    float xa = x0, ya = y0, xb = x1, yb = y1, xc = x2, yc = y2, t;
    if (yb < ya) { t = xa; xa = xb; xb = t; t = ya; ya = yb; yb = t; }
    if (yc < ya) { t = xa; xa = xc; xc = t; t = ya; ya = yc; yc = t; }
    if (yc < yb) { t = xb; xb = xc; xc = t; t = yb; yb = yc; yc = t; }
    if (yc - ya < TRI_MIN_HEIGHT) return;
    const float s_long = edge_slope(xa, ya, xc, yc);
    const float s_top = edge_slope(xa, ya, xb, yb);
    const float s_bottom = edge_slope(xb, yb, xc, yc);
    const int row0 = pixel_start(ya, 0, CANVAS_H), row1 = pixel_start(yc, 0, CANVAS_H);
    const int w = g_canvas_w;
    for (int y = row0; y < row1; y++) {
        const float cy = (float)y + 0.5f;
        const float xl = xa + (cy - ya) * s_long;
        // One side follows the long edge from a to c, the other changes from a-b to b-c at b's
        // height. For (10,6), (14,10), (6,10), row 6 has its centre at 6.5 and spans 9.5 to 10.5,
        // so only pixel 9 is filled.
        const float xs = cy < yb ? xa + (cy - ya) * s_top : xb + (cy - yb) * s_bottom;
        // Either side may be the left one. The end is exclusive, so triangles sharing an edge do
        // not both paint its pixels.
        const int c0 = pixel_start(xl < xs ? xl : xs, 0, w), c1 = pixel_start(xl < xs ? xs : xl, 0, w);
        uint16_t *row = g_overlay + y * w;
        for (int x = c0; x < c1; x++) row[x] = colour;
    }
}

void image_line_draw(float x0, float y0, float x1, float y1, uint16_t colour) {
    if (!g_overlay) return;
    const float dx = x1 - x0, dy = y1 - y0;
    float m = fabsf(dx) > fabsf(dy) ? fabsf(dx) : fabsf(dy);
    if (!(m < (float)LINE_STEPS_MAX)) m = (float)LINE_STEPS_MAX;   // also catches NaN
    // One step per pixel of the longer axis leaves no gaps up to the cap: (0,0) to (4,2) takes 4
    // steps and touches rows 0, 1, 1, 2, 2. Zero length still sets one pixel.
    const int n = (int)m;
    const float w = (float)g_canvas_w, h = (float)CANVAS_H;
    for (int i = 0; i <= n; i++) {
        float f = n > 0 ? (float)i / (float)n : 0.0f;
        float px = x0 + dx * f + 0.5f, py = y0 + dy * f + 0.5f;
        // trunc(p) lies in 0..size − 1 exactly when −1 < p < size.
        if (!(px > -1.0f && px < w && py > -1.0f && py < h)) continue;
        g_overlay[(int)py * g_canvas_w + (int)px] = colour;
    }
}
