// Drawing primitives of the software sky: packed colours, the sky
// projection, and discs and ellipses filled into the overlay.
#include <cmath>

#include "render/canvas.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "render/sky.h"

// Turns sky directions into screen points and round shapes into clipped pixel runs in g_overlay.
// The disc routines share the row limits and disc_span, so a solid disc and a glow with the same
// centre and radius cover the same pixels; the ellipse does its own clipping. None of them checks
// that the overlay exists, which sky_paint does before drawing. Rows are g_canvas_w pixels apart.
float lowbias_unit(uint32_t n) { return (float)(lowbias32(n) & 0xFFFFu) / 65536.0f; }

uint16_t rgb_to_565(uint32_t rgb) {
    uint32_t r = (rgb >> 16) & 0xFFu, g = (rgb >> 8) & 0xFFu, b = rgb & 0xFFu;
    // Drops the low bits of each channel: 0xFF8040 becomes fields 31, 32 and 8.
    return (uint16_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

bool sky_project(const float d[3], float *x, float *y) {
    // The rows of the camera rotation are its axes in the world. Camera position plays no part, so
    // the sky shows no parallax.
    const float *right = &g_cam_rot[0], *up = &g_cam_rot[3], *fwd = &g_cam_rot[6];
    float depth = fwd[0] * d[0] + fwd[1] * d[1] + fwd[2] * d[2];
    // Comes before the divisions and leaves x and y unset. For a unit direction 0.05 means about
    // 87 degrees off the view axis.
    if (depth < 0.05f) return false;
    float rx = right[0] * d[0] + right[1] * d[1] + right[2] * d[2];
    float uy = up[0] * d[0] + up[1] * d[1] + up[2] * d[2];
    *x = g_screen_c[0] + g_focal * rx / depth;
    *y = g_screen_c[1] - g_focal * uy / depth;
    return true;
}

// Truncation toward zero, kept inside int range for far-off shapes.
static int trunc_px(float v) {
    // Written as a negated test so that NaN also ends here. Casting NaN or a value beyond int
    // range is undefined.
    if (!(v > -1e6f)) return -1000000;
    if (v > 1e6f) return 1000000;
    return (int)v;
}

// The columns of row k of a disc; false when the row misses it.
static bool disc_span(float cx, float cy, float r, int k, int *c0, int *c1) {
    // Measures from the middle of the pixel row; a row whose middle misses the circle has no span.
    float dy = (float)k + 0.5f - cy;
    float w2 = r * r - dy * dy;
    if (w2 < 0.0f) return false;
    float w = sqrtf(w2);
    int a = trunc_px(cx - w), b = trunc_px(cx + w);
    if (a < 0) a = 0;
    if (b > g_canvas_w - 1) b = g_canvas_w - 1;
    // True when the run lies wholly to the left or right of the canvas.
    if (a > b) return false;
    *c0 = a;
    *c1 = b;
    return true;
}

static int disc_row_first(float cy, float r) {
    // Only the top is clamped here. For a disc below the canvas the first row exceeds the last and
    // the caller's loop does not run.
    int k = trunc_px(cy - r);
    return k < 0 ? 0 : k;
}

static int disc_row_last(float cy, float r) {
    int k = trunc_px(cy + r);
    return k > CANVAS_H - 1 ? CANVAS_H - 1 : k;
}

void image_disc_fill(uint16_t colour, float cx, float cy, float r) {
    int last = disc_row_last(cy, r);
    for (int k = disc_row_first(cy, r); k <= last; k++) {
        int c0, c1;
        if (!disc_span(cx, cy, r, k, &c0, &c1)) continue;
        uint16_t *row = g_overlay + k * g_canvas_w;
        for (int c = c0; c <= c1; c++) row[c] = colour;
    }
}

void image_disc_cap_add(float cx, float cy, float r, const int cap[3], const int add[3]) {
    int last = disc_row_last(cy, r);
    for (int k = disc_row_first(cy, r); k <= last; k++) {
        int c0, c1;
        if (!disc_span(cx, cy, r, k, &c0, &c1)) continue;
        uint16_t *row = g_overlay + k * g_canvas_w;
        for (int c = c0; c <= c1; c++) {
            int p = row[c];
            int red = p >> 11, green = (p >> 5) & 63, blue = p & 31;
            // Nothing is masked afterwards, so cap plus add must fit the field: at most 31 for red
            // and blue, 63 for green. A larger sum would spill into the neighbouring bits.
            red = (red < cap[0] ? red : cap[0]) + add[0];
            green = (green < cap[1] ? green : cap[1]) + add[1];
            blue = (blue < cap[2] ? blue : cap[2]) + add[2];
            row[c] = (uint16_t)(red << 11 | green << 5 | blue);
        }
    }
}

// With add_r = 3 the cap is 28: red 20 becomes 23, and red 30 is cut to 28 and ends at 31. Addends
// must lie between 0 and the field's ceiling, or the cap turns negative.
void image_disc_add(float cx, float cy, float r, int add_r, int add_g, int add_b) {
    // A saturating add is a cap at the ceiling less the addend.
    const int cap[3] = {31 - add_r, 63 - add_g, 31 - add_b};
    const int add[3] = {add_r, add_g, add_b};
    image_disc_cap_add(cx, cy, r, cap, add);
}

void image_ellipse_fill(uint16_t top, uint16_t bottom, float cx, float cy, float hw, float hh) {
    int first = trunc_px(cy - hh);
    if (first > CANVAS_H - 1) return;
    if (first < 0) first = 0;
    int last = trunc_px(cy + hh);
    if (last > CANVAS_H - 1) last = CANVAS_H - 1;
    for (int k = first; k <= last; k++) {
        // Runs from -1 at the top edge to 1 at the bottom, so hh must not be zero.
        float t = ((float)k + 0.5f - cy) / hh;
        float q = 1.0f - t * t;
        if (q <= 0.0f) continue;
        float w = hw * sqrtf(q);
        int c0 = trunc_px(cx - w), c1 = trunc_px(cx + w);
        if (c0 < 0) c0 = 0;
        if (c1 > g_canvas_w - 1) c1 = g_canvas_w - 1;
        // The switch at 0.25 lies below the middle, so the top colour takes about five eighths of
        // the height.
        uint16_t colour = t < 0.25f ? top : bottom;
        uint16_t *row = g_overlay + k * g_canvas_w;
        // A shape off to one side leaves c0 above c1 and writes nothing.
        for (int c = c0; c <= c1; c++) row[c] = colour;
    }
}
