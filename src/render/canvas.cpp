#include "render/canvas.h"

#include <cmath>
#include <cstdlib>

int32_t g_canvas_w = 320;
float g_screen_c[2] = {160.0f, 120.0f};
float g_focal = 320.0f * 0.5f / 0.72654253f;
uint16_t *g_overlay = nullptr;
uint16_t *g_sky_img = nullptr;
uint16_t *g_map_img = nullptr;
int32_t g_map_row = 9999;   // nothing to paint until the map is first opened
uint8_t g_overlay_dimmed = 0;
int32_t g_flash = 0;
float g_logo_rect[3];
uint8_t g_logo_show = 0;
uint8_t g_logo_paused = 0;
uint8_t g_quit = 0;
float g_detail_scale = 1.0f;

int32_t canvas_width_for(int w, int h) {
    float hh = h < 2 ? 1.0f : (float)h;
    long n = lrintf((float)w * 240.0f / hh);
    n &= ~1L;
    if (n <= 240) n = 240;
    if (n > 720) n = 720;
    return (int32_t)n;
}

void canvas_set_projection(int w, int h) {
    g_canvas_w = canvas_width_for(w, h);
    g_screen_c[0] = (float)(g_canvas_w / 2);
    g_screen_c[1] = 120.0f;
    float m = g_canvas_w < 320 ? (float)g_canvas_w : 320.0f;
    g_focal = m * 0.5f / 0.72654253f;
}

void canvas_images_alloc() {
    // The map image is sized for the widest canvas so a resize never lets the
    // map page write past it.
    if (!g_overlay) g_overlay = (uint16_t *)calloc(CANVAS_W_MAX * CANVAS_H, sizeof(uint16_t));
    if (!g_sky_img) g_sky_img = (uint16_t *)calloc(CANVAS_W_MAX * CANVAS_H, sizeof(uint16_t));
    if (!g_map_img) g_map_img = (uint16_t *)calloc(CANVAS_W_MAX * CANVAS_H, sizeof(uint16_t));
}
