/*
 * Empties the lists, flags and overlay together; the overlay fill follows the current canvas
 * width.
 */
#include "render/frame_inputs.h"

#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"

void frame_inputs_reset() {
    draw_lists_reset();
    g_sky_dirty = 0;
    g_overlay_dimmed = 0;
    g_flash = 0;
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
}
