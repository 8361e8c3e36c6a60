/*
 * Composes the map page in the overlay every frame, layer upon layer: painted terrain, roads,
 * stores and chest, with the car arrow going to a draw list instead. All positions pass through
 * map_px and map_py, which share g_map_center and g_map_scale with the terrain painter. The
 * terrain image is built up over several frames and g_map_row tells how much of it is ready.
 * map_stores_refresh must therefore run after a change of scale, or old terrain rows would sit
 * under roads drawn at the new one.
 */
#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "render/canvas.h"
#include "ui/draw2d.h"
#include "ui/list.h"
#include "ui/map_page.h"
#include "ui/overlay_shapes.h"
#include "ui/text.h"
#include "world/game_time.h"
#include "world/road_lines.h"
#include "world/store_sites.h"

float g_map_center[2] = {0.0f, 0.0f};
float g_map_scale = 8.0f;
StoreSite g_map_stores[MAP_STORES_MAX];
int32_t g_map_store_count = 0;

namespace {

constexpr float DEG = 0.017453292f;   // π / 180
constexpr float PI_F = 3.14159265f;
constexpr int NS_ROAD_POINTS = 45;
constexpr int EW_ROAD_POINTS = 57;

void image_copy() {
    const int w = g_canvas_w;
    // Clamped because the row count sets the size of the copy. Rows not yet painted, or all of
    // them without an image, get the placeholder colour.
    int rows = g_map_row < 0 ? 0 : (g_map_row > CANVAS_H ? CANVAS_H : g_map_row);
    if (g_map_img) memcpy(g_overlay, g_map_img, sizeof(uint16_t) * (size_t)(rows * w));
    else rows = 0;
    for (int i = rows * w; i < CANVAS_H * w; i++) g_overlay[i] = MAP_UNPAINTED;
}

void roads_draw() {
    const int w = g_canvas_w;
    const float scale = g_map_scale, cx = g_map_center[0], cz = g_map_center[1];
    const float half = (float)(w / 2) * scale + 50.0f;
    // Rounds to the nearest road index at each edge, then takes one more on either side for roads
    // whose line bends into view.
    const int32_t i0 = (int32_t)floorf((cx - half) / ROAD_NS_SPACING + 0.5f) - 1;
    const int32_t i1 = (int32_t)floorf((cx + half) / ROAD_NS_SPACING + 0.5f) + 1;
    for (int32_t i = i0; i <= i1; i++) {
        float px0 = 0.0f, py0 = 0.0f;
        for (int k = 0; k < NS_ROAD_POINTS; k++) {
            // 45 points make 44 segments, running 40 world units past the top and bottom edges. At
            // scale 8 that is 2000 units, so about 45 units or 5.7 pixels a segment.
            const float z = cz - 120.0f * scale - 40.0f + (float)k * (240.0f * scale + 80.0f) / 44.0f;
            const float px = map_px(road_ns_x(i, z)), py = map_py(z);
            if (k > 0) {
                image_line_draw(px0, py0, px, py, MAP_ROAD);
                // A second line one pixel to the right makes the road two pixels wide.
                image_line_draw(px0 + 1.0f, py0, px + 1.0f, py, MAP_ROAD);
            }
            px0 = px;
            py0 = py;
        }
    }
    const int32_t j0 = (int32_t)floorf((cz - half) / ROAD_EW_SPACING + 0.5f) - 1;
    const int32_t j1 = (int32_t)floorf((cz + half) / ROAD_EW_SPACING + 0.5f) + 1;
    for (int32_t j = j0; j <= j1; j++) {
        float px0 = 0.0f, py0 = 0.0f;
        for (int k = 0; k < EW_ROAD_POINTS; k++) {
            const float x = cx - (float)(w / 2) * scale - 40.0f + (float)k * ((float)w * scale + 80.0f) / 56.0f;
            const float px = map_px(x), py = map_py(road_ew_z(j, x));
            if (k > 0) {
                image_line_draw(px0, py0, px, py, MAP_ROAD);
                image_line_draw(px0, py0 + 1.0f, px, py + 1.0f, MAP_ROAD);
            }
            px0 = px;
            py0 = py;
        }
    }
}

void stores_draw() {
    const int w = g_canvas_w;
    const int count = g_map_store_count < MAP_STORES_MAX ? g_map_store_count : MAP_STORES_MAX;
    for (int n = 0; n < count; n++) {
        const StoreSite &s = g_map_stores[n];
        const float px = map_px(s.x), py = map_py(s.z);
        // Tested as floats before the conversion to int, and negated so that a NaN position is
        // skipped too.
        if (!(px >= 3.0f && px <= (float)(w - 4) && py >= 3.0f && py <= 236.0f)) continue;
        const int X = (int)px, Y = (int)py;
        const uint16_t c = zone_colour565(s.zone);
        image_rect_fill(X - 3, Y - 1, X + 3, Y + 3, MAP_STORE_OUTLINE);
        image_rect_fill(X - 2, Y, X + 2, Y + 2, c);
        image_tri_fill(c, px - 4.0f, py, px + 4.0f, py, px, py - 4.0f);
    }
}

void chest_draw() {
    if (g_chest_active != 1) return;
    const int w = g_canvas_w;
    const float px = map_px(g_chest_pos[0]), py = map_py(g_chest_pos[2]);
    if (!(px > 6.0f && px < (float)(w - 7) && py > 6.0f && py < 233.0f)) return;
    const float t = g_game_time;
    // The outer radius pulses between 5 and 9 pixels.
    const float r = 7.0f + 2.0f * sinf(5.0f * t);
    const float ri = 0.42f * r;
    for (int k = 0; k < 5; k++) {
        const float a = (float)(72 * k) * DEG;
        const float a0 = (float)(72 * k - 36) * DEG, a1 = (float)(72 * k + 36) * DEG;
        // One point of the star: its tip at 72k degrees clockwise from straight up, its base on
        // the inner circle 36 degrees to either side.
        image_tri_fill(MAP_CHEST_STAR, px + r * sinf(a), py - r * cosf(a), px + ri * sinf(a0), py - ri * cosf(a0),
                       px + ri * sinf(a1), py - ri * cosf(a1));
    }
    const int X = (int)px, Y = (int)py;
    // The five triangles leave the middle of the star open, so a 5 by 5 square goes over it.
    image_rect_fill(X - 2, Y - 2, X + 2, Y + 2, MAP_CHEST_STAR);
    for (int m = 0; m < 16; m++) {
        const float a = (float)m * (PI_F / 8.0f) + t;
        image_pixel_set((int)(px + (r + 4.0f) * cosf(a)), (int)(py + (r + 4.0f) * sinf(a)), MAP_CHEST_RING);
    }
}

}  // namespace

float map_px(float x) { return (x - g_map_center[0]) / g_map_scale + (float)(g_canvas_w / 2); }
// Larger z is higher on the canvas: at scale 8, a point 80 units beyond the centre lands on row
// 110 instead of 120.
float map_py(float z) { return 120.0f - (z - g_map_center[1]) / g_map_scale; }

void map_stores_refresh() {
    g_map_center[0] = g_car_pos[0];
    g_map_center[1] = g_car_pos[2];
    // Makes the terrain painter start again from the top for the new centre.
    g_map_row = 0;
    // The factor 1.3 reaches beyond the side edges towards the corners: a canvas 400 wide at scale
    // 8 gives 2080 units.
    float radius = g_map_scale * ((float)g_canvas_w * 0.5f) * 1.3f;
    if (radius > MAP_STORE_RADIUS_MAX) radius = MAP_STORE_RADIUS_MAX;
    g_map_store_count = store_sites_near(g_map_stores, MAP_STORES_MAX, g_car_pos[0], g_car_pos[2], radius);
}

void map_page_draw() {
    if (!g_overlay) return;
    map_terrain_rows_paint();
    image_copy();
    roads_draw();
    stores_draw();
    chest_draw();
    const float px = map_px(g_car_pos[0]), py = map_py(g_car_pos[2]);
    // A car off any sensible canvas position gets no arrow rather than an
    // undefined conversion.
    if (fabsf(px) < 1e6f && fabsf(py) < 1e6f) map_arrow_add((float)(int)px, (float)(int)py, MAP_CAR_ARROW, g_car_yaw[0]);
    text_draw(g_font_small, "Map", 4, 3, UI_WHITE);
    text_draw(g_font_small, "Up Down Zoom   Esc Back", 4, 226, UI_WHITE);
}
