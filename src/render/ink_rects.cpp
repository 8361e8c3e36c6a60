#include "render/ink_rects.h"

#include <cstddef>

#include "render/canvas.h"

// An overlay pixel that can glow: anything but black and the two keys, whose
// taps (and any linear mix of them) the neon program turns into zero.
static bool glow_ink(uint16_t v) { return v != 0x0000 && v != OVERLAY_CLEAR && v != OVERLAY_SHADE; }
// An overlay pixel that the overlay program does not discard.
static bool shown_ink(uint16_t v) { return v != OVERLAY_CLEAR; }

// The screen pixels [lo, hi) whose reads can reach canvas pixels [a, b) of
// an axis of n canvas pixels shown over m screen pixels, reach canvas pixels
// away.
static void ink_reach(int a, int b, int n, int m, int reach, int *lo, int *hi) {
    int l = (a - reach) * m / n - 1;
    int h = ((b + reach) * m + n - 1) / n + 1;
    *lo = l < 0 ? 0 : l;
    *hi = h > m ? m : h;
}

template <bool (*INK)(uint16_t)>
static int ink_rects(const uint16_t *overlay, int canvas_w, int screen_w, int screen_h, int reach, int rect[][4],
                     int max_rects) {
    bool ink_row[CANVAS_H];
    for (int y = 0; y < CANVAS_H; y++) {
        const uint16_t *row = overlay + (size_t)y * (size_t)canvas_w;
        bool any = false;
        for (int x = 0; x < canvas_w; x++) any |= INK(row[x]);
        ink_row[y] = any;
    }
    // Bands of screen rows, [top, bottom), over canvas rows [first, end).
    int band[CANVAS_H][4];
    int bands = 0;
    for (int y = 0; y < CANVAS_H;) {
        if (!ink_row[y]) {
            y++;
            continue;
        }
        int a = y;
        while (y < CANVAS_H && ink_row[y]) y++;
        int top, bottom;
        ink_reach(a, y, CANVAS_H, screen_h, reach, &top, &bottom);
        // The glow is added, so no two rectangles may overlap; close bands
        // are drawn as one.
        if (bands > 0 && top <= band[bands - 1][1] + INK_MERGE) {
            if (bottom > band[bands - 1][1]) band[bands - 1][1] = bottom;
            band[bands - 1][3] = y;
        } else {
            band[bands][0] = top;
            band[bands][1] = bottom;
            band[bands][2] = a;
            band[bands][3] = y;
            bands++;
        }
    }
    if (bands == 0 || max_rects < 1) return 0;
    if (bands > max_rects) {
        rect[0][0] = 0;
        rect[0][1] = 0;
        rect[0][2] = screen_w;
        rect[0][3] = screen_h;
        return 1;
    }
    // Within a band, the runs of columns that hold ink in any of its rows.
    int n = 0;
    for (int i = 0; i < bands; i++) {
        bool ink_col[CANVAS_W_MAX] = {};
        for (int y = band[i][2]; y < band[i][3]; y++) {
            const uint16_t *row = overlay + (size_t)y * (size_t)canvas_w;
            for (int x = 0; x < canvas_w; x++) ink_col[x] |= INK(row[x]);
        }
        int band_first = n;
        for (int x = 0; x < canvas_w;) {
            if (!ink_col[x]) {
                x++;
                continue;
            }
            int a = x;
            while (x < canvas_w && ink_col[x]) x++;
            int left, right;
            ink_reach(a, x, canvas_w, screen_w, reach, &left, &right);
            if (n > band_first && left <= rect[n - 1][2] + INK_MERGE) {
                if (right > rect[n - 1][2]) rect[n - 1][2] = right;
                continue;
            }
            // Out of room (this one, one more, one per band left): this band
            // and the rest at full width. At a band's start there is always
            // room for one rectangle per band left.
            if (n + (bands - i) + 1 > max_rects) {
                n = band_first;
                for (int j = i; j < bands; j++, n++) {
                    rect[n][0] = 0;
                    rect[n][1] = band[j][0];
                    rect[n][2] = screen_w;
                    rect[n][3] = band[j][1];
                }
                return n;
            }
            rect[n][0] = left;
            rect[n][1] = band[i][0];
            rect[n][2] = right;
            rect[n][3] = band[i][1];
            n++;
        }
    }
    return n;
}

int neon_rects(const uint16_t *overlay, int canvas_w, int screen_w, int screen_h, int rect[][4], int max_rects) {
    return ink_rects<glow_ink>(overlay, canvas_w, screen_w, screen_h, NEON_REACH, rect, max_rects);
}

int overlay_rects(const uint16_t *overlay, int canvas_w, int screen_w, int screen_h, int rect[][4], int max_rects) {
    return ink_rects<shown_ink>(overlay, canvas_w, screen_w, screen_h, OVERLAY_REACH, rect, max_rects);
}
