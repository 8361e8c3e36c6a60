// The canvas, the two software images and the per-frame values the frame
// passes read.
#pragma once
#include <cstdint>

constexpr int CANVAS_H = 240;
constexpr int CANVAS_W_MAX = 720;
constexpr uint16_t OVERLAY_CLEAR = 0x0020;   // transparent key
constexpr uint16_t OVERLAY_SHADE = 0x0040;   // black at 60 % opacity

extern int32_t g_canvas_w;
extern float g_screen_c[2];
extern float g_focal;
extern uint16_t *g_overlay;     // g_canvas_w × 240, storage for 720 × 240
extern uint16_t *g_sky_img;
extern uint16_t *g_map_img;
extern int32_t g_map_row;
extern uint8_t g_overlay_dimmed;
extern int32_t g_flash;
extern float g_logo_rect[3];
extern uint8_t g_logo_show;
extern uint8_t g_logo_paused;
extern uint8_t g_quit;
extern float g_detail_scale;

// Canvas width for a drawable: even, follows the aspect, 240..720.
int32_t canvas_width_for(int drawable_w, int drawable_h);
// Sets g_canvas_w, g_screen_c and g_focal for a drawable size.
void canvas_set_projection(int drawable_w, int drawable_h);
// Allocates the overlay, sky and map images once.
void canvas_images_alloc();
