/*
 * Draws the driving display from the game's global state: speed and tags at top left, points and
 * coins at top right, nearby stores in the middle, health at the bottom, plus toasts, a damage
 * border and the wreck countdown. hud_draw first has hud_layout measure the speed line, because
 * the glass panels need its edges before any text is placed. Panels go through glass_button_draw,
 * while plain fills write into g_overlay directly. The small helpers turn raw numbers into text,
 * lengths and colours and keep no state.
 */
#include "ui/hud.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "ui/draw2d.h"
#include "ui/list.h"
#include "ui/text.h"
#include "ui/ui_services.h"

// Converts metres per second to miles per hour, rounded to nearest: 20 gives 44.74 and shows 45.
// The sign is dropped, so reversing reads as a positive speed.
int hud_mph(float speed) { return (int)floorf(fabsf(speed) * 2.237f + 0.5f); }

// Both forms truncate, so 999.9 shows "999 m" and 1299 shows "1.2 km".
void hud_distance_text(char *out, int size, float distance) {
    int d = (int)distance;
    if (d < 1000) snprintf(out, (size_t)size, "%d m", d);
    else snprintf(out, (size_t)size, "%d.%d km", d / 1000, (d % 1000) / 100);
}

// Full health is 56 pixels and 50 gives 28. The result is not clamped to that range.
int hud_health_bar_length(float health) { return (int)floorf(health / 100.0f * 56.0f + 0.5f); }

// The limits are exclusive: exactly 55 takes the middle colour and exactly 25 the last one.
uint16_t hud_health_colour(float health) {
    if (health > 55.0f) return 0x5EEB;
    if (health > 25.0f) return 0xF646;
    return 0xF1E6;
}

// Both fonts must be loaded, as their cell widths are read unchecked; hud_draw tests them first.
// The tag_text pointers refer to the tags array inside the same struct, so a copied HudLayout
// would still point into the original.
void hud_layout(HudLayout *h) {
    memset(h, 0, sizeof *h);
    const int ws = g_font_small->cell_w, wm = g_font_medium->cell_w, W = g_canvas_w;
    snprintf(h->speed, sizeof h->speed, "%d", hud_mph(g_car_speed));
    const int n = (int)strlen(h->speed);
    h->speed_end = wm * n + 3 * ws;
    // At most three tags can be added below, which is the size of the tag arrays.
    int count = 0;
    if (g_cruise_on == 1) {
        snprintf(h->tags[count], sizeof h->tags[count], "Cruise %d", hud_mph(g_cruise_speed));
        h->tag_colour[count++] = UI_HIGHLIGHT;
    }
    if (g_handbrake_tag == 1) {
        snprintf(h->tags[count], sizeof h->tags[count], "Handbrake");
        h->tag_colour[count++] = 0xFAA8;
    }
    if (g_saucer_state == SAUCER_CARRY) {
        snprintf(h->tags[count], sizeof h->tags[count], "Saucer Has You");
        h->tag_colour[count++] = 0x7FF1;
    }
    h->tag_count = count;
    // Speed text starts at 4 and "MPH" has a 2 pixel gap before it, so this leaves 6 pixels
    // between the letters and the first tag.
    int x = h->speed_end + 12;
    bool top_line = true;
    int top_end = -1, second_end = -1;
    for (int i = 0; i < count; i++) {
        h->tag_text[i] = h->tags[i];
        const int m = (int)strlen(h->tags[i]);
        int e = x + ws * m;
        // Tags must end before the store panel, which starts at W / 2 - 52. Take W = 320, 6 and 8
        // pixel cells and a speed of 45: "Cruise 45" runs from 46 to 100, inside the limit of 104.
        // "Handbrake" would end at 160, so it moves to x = 5 on the second row, and later tags
        // stay on that row.
        if (top_line && e > W / 2 - 56) {
            top_line = false;
            x = 5;
            e = x + ws * m;
        }
        h->tag_x[i] = x;
        h->tag_y[i] = top_line ? 6 : 22;
        if (top_line) top_end = e;
        else second_end = e;
        x = e + 6;
    }
    // With no tag on the top row the panel ends just past "MPH".
    h->top_edge = top_end >= 0 ? top_end + 3 : h->speed_end + 8;
    h->second_edge = second_end >= 0 ? second_end + 3 : 0;
}

// Clips to the canvas but does not test g_overlay, which the caller must have done. It ignores the
// Neon Text shading that overlay_rect_fill applies.
static void fill_rect_raw(int x0, int y0, int x1, int y1, uint16_t c) {
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > g_canvas_w) x1 = g_canvas_w;
    if (y1 > CANVAS_H) y1 = CANVAS_H;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) g_overlay[y * g_canvas_w + x] = c;
}

// Steady above 0.3, then swaps colour every 0.05: 0.27 gives step 5 and shows on, 0.22 gives step
// 4 and shows off.
static uint16_t blink(float time, uint16_t on, uint16_t off) {
    if (time > 0.3f) return on;
    return ((int)floorf(time * 20.0f) & 1) ? on : off;
}

void hud_draw() {
    if (!g_overlay || !g_font_small || !g_font_medium) return;
    const int ws = g_font_small->cell_w, wm = g_font_medium->cell_w, W = g_canvas_w;
    const bool glass = g_settings[SETTING_GLASS_HUD] != 0;
    const bool wrecked = (g_car_wrecked & 1) != 0;
    HudLayout h;
    hud_layout(&h);
    char points[24], coins[24];
    snprintf(points, sizeof points, "%d", g_score);
    snprintf(coins, sizeof coins, "$%d", g_coins);
    const int points_len = (int)strlen(points), coins_len = (int)strlen(coins);
    // The limit of 47 matches the "%.47s" used when the text is drawn, so the measured and drawn
    // widths agree.
    const int corner_len = (int)strnlen(g_toast_corner, 47);
    const int corner_x = W - ws * corner_len - 4;
    // Normally the toast sits just under the points panel. If its panel would reach left to the
    // store panel, it drops to 35 to clear that panel's lowest edge at 31.
    const int corner_y = (W - ws * corner_len - 7 < W / 2 + 54) ? 35 : 28;
    const bool stores = !wrecked && g_near_store_count > 0;

    if (glass) {
        glass_button_draw(GLASS_DARK, 1, 1, (float)h.top_edge, 19);
        if (h.second_edge > 0) glass_button_draw(GLASS_DARK, 1, 20, (float)h.second_edge, 33);
        int wide = ws * (points_len > coins_len ? points_len : coins_len);
        glass_button_draw(GLASS_DARK, (float)(W - wide - 9), 1, (float)(W - 1), 26);
        if (g_toast_corner_time > 0.0f)
            glass_button_draw(GLASS_DARK, (float)(corner_x - 3), (float)(corner_y - 1), (float)(W - 1), (float)(corner_y + 10));
        // One row of stores needs a bottom of 17, two rows need 31.
        if (stores)
            glass_button_draw(GLASS_LIGHT, (float)(W / 2 - 52), 1, (float)(W / 2 + 52), g_near_store_count <= 2 ? 17.0f : 31.0f);
    }

    text_draw(g_font_medium, h.speed, 4, 3, UI_WHITE);
    text_draw(g_font_small, "MPH", wm * (int)strlen(h.speed) + 6, 6, UI_HINT);
    for (int i = 0; i < h.tag_count; i++) text_draw(g_font_small, h.tag_text[i], h.tag_x[i], h.tag_y[i], h.tag_colour[i]);
    text_draw(g_font_small, points, W - ws * points_len - 4, 3, UI_HIGHLIGHT);
    text_draw(g_font_small, coins, W - ws * coins_len - 4, 15, UI_GREEN);

    if (g_toast_corner_time > 0.0f) {
        char msg[48];
        snprintf(msg, sizeof msg, "%.47s", g_toast_corner);
        text_draw(g_font_small, msg, corner_x, corner_y, blink(g_toast_corner_time, UI_HIGHLIGHT, UI_HINT));
    }

    if (stores) {
        const int count = g_near_store_count > 4 ? 4 : g_near_store_count;
        for (int i = 0; i < count; i++) {
            const StoreSite &s = g_near_stores[i];
            // Stores fill two columns, left then right, in rows 14 pixels apart; i = 3 lands in
            // the right column of the second row.
            const int x = (i & 1) ? W / 2 + 3 : W / 2 - 49;
            const int y = 14 * (i / 2);
            const float dx = s.x - g_car_pos[0], dz = s.z - g_car_pos[2];
            // Bearing to the store relative to the car's yaw, with 0 along that yaw. The loops
            // below bring it into the range -pi to pi.
            float angle = atan2f(dx, dz) - g_car_yaw[0];
            const float pi = 3.14159265f;
            while (angle > pi) angle -= 2.0f * pi;
            while (angle < -pi) angle += 2.0f * pi;
            char text[24];
            hud_distance_text(text, sizeof text, sqrtf(dx * dx + dz * dz));
            const uint16_t colour = zone_colour565(s.zone);
            map_arrow_add((float)(x + 6), (float)(y + 9), colour, angle);
            text_draw(g_font_small, text, x + 14, y + 5, colour);
        }
    }

    if (g_car_hit_time < 0.35f && !wrecked && g_car_health < 100.0f) {
        // The border thickens as health falls: 2 pixels just below full, 4 at 50 and 6 at 0.
        const int t = (int)((100.0f - g_car_health) / 25.0f) + 2;
        const uint16_t red = 0xE0E3;
        fill_rect_raw(0, 0, W, t, red);
        fill_rect_raw(0, CANVAS_H - t, W, CANVAS_H, red);
        fill_rect_raw(0, 0, t, CANVAS_H, red);
        fill_rect_raw(W - t, 0, W, CANVAS_H, red);
    }

    const int bar = hud_health_bar_length(g_car_health);
    // The dark trough leaves one pixel around a full bar, which spans 5 to 61.
    const int edge = W < 62 ? W : 62;
    if (glass) {
        glass_button_draw(GLASS_TAN, 1, 229, 65, 239);
        fill_rect_raw(4, 232, edge, 237, 0x2105);
    } else {
        fill_rect_raw(3, 231, W < 63 ? W : 63, 238, 0xD6BC);
    }
    // A length of zero or less makes the rectangle empty, so nothing is drawn.
    overlay_rect_fill(5, 233, 5 + bar, 236, hud_health_colour(g_car_health));

    if (g_toast_time > 0.0f) {
        char msg[48];
        snprintf(msg, sizeof msg, "%.47s", g_toast);
        const int x = W / 2 - wm * (int)strlen(msg) / 2;
        text_draw(g_font_medium, msg, x, 40, blink(g_toast_time, UI_WHITE, UI_HINT));
    }
    if (wrecked) {
        char msg[48];
        // Counts down in whole seconds: a wreck time of 0 shows 4 and 1.5 shows 3.
        snprintf(msg, sizeof msg, "Back on the road in %d", (int)floorf(4.99f - g_wreck_time));
        text_draw(g_font_small, msg, W / 2 - ws * (int)strlen(msg) / 2, 210, UI_WHITE);
    }
}
