// Vector glass panels appended to the panel list.
#pragma once

// Chamfered rectangle with a vertical gradient (top colour to bottom colour).
void panel_octagon_add(int tr, int tg, int tb, int ta, int br, int bg, int bb, int ba,
                       float x0, float y0, float x1, float y1, float cut);
// Gradient quad.
void panel_quad_add(int tr, int tg, int tb, int ta, int br, int bg, int bb, int ba,
                    float x0, float y0, float x1, float y1);
