// Plain software shapes in the overlay image, clipped to the canvas: filled
// triangles, rectangles and point-by-point lines.
#pragma once
#include <cstdint>

// Fills the pixels whose centres lie inside the triangle, left and top
// edges inclusive.
void image_tri_fill(uint16_t colour, float x0, float y0, float x1, float y1, float x2, float y2);
// Fills columns x0..x1 and rows y0..y1, both inclusive, clipped.
void image_rect_fill(int x0, int y0, int x1, int y1, uint16_t colour);
// n + 1 rounded points from (x0, y0) to (x1, y1), n the longer extent in
// pixels (at most 800); points off the canvas are skipped.
void image_line_draw(float x0, float y0, float x1, float y1, uint16_t colour);
// One pixel, skipped off the canvas.
void image_pixel_set(int x, int y, uint16_t colour);
