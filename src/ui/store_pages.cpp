// The store page and the My Collection page: a dimmed left panel of lists and
// a bright right part for the turning preview, captioned here.
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "render/canvas.h"
#include "ui/draw2d.h"
#include "ui/list.h"
#include "ui/page_state.h"
#include "ui/pages.h"
#include "ui/text.h"
#include "ui/ui_services.h"

static int panel_width() { return g_canvas_w * 62 / 100; }

static void right_centred(const char *text, int y, uint16_t colour) {
    const int P = panel_width();
    const int x = P + (g_canvas_w - P) / 2 - g_font_small->cell_w * (int)strlen(text) / 2;
    text_draw(g_font_small, text, x, y, colour);
}

static void panel_title(const char *text, uint16_t colour) {
    const int M = g_canvas_w * 62 / 200;
    text_draw(g_font_medium, text, M - g_font_medium->cell_w * (int)strlen(text) / 2, 4, colour);
}

static void preview_caption() {
    if (!g_preview_item) return;
    char name[28], from[48];
    snprintf(name, sizeof name, "%.27s", g_preview_item->name);
    right_centred(name, 204, UI_WHITE);
    const char *zone = BIOME_NAMES[g_preview_item->zone & 7];
    snprintf(from, sizeof from, "From the %s", zone ? zone : "");
    right_centred(from, 216, zone_colour565(g_preview_item->zone));
}

static int clamp_cursor(int *cursor, int n) {
    if (*cursor >= n) *cursor = n > 0 ? n - 1 : 0;
    if (*cursor < 0) *cursor = 0;
    return *cursor;
}

static void store_page_draw() {
    const int P = panel_width();
    overlay_dim(0, 0, P, CANVAS_H);
    g_overlay_dimmed = 1;
    char title[40];
    const char *zone = BIOME_NAMES[g_store_visit.zone & 7];
    snprintf(title, sizeof title, "%s Store", zone ? zone : "");
    panel_title(title, zone_colour565(g_store_visit.zone));
    char coins[24];
    snprintf(coins, sizeof coins, "$%d", g_coins);
    text_draw(g_font_small, coins, g_canvas_w - g_font_small->cell_w * (int)strlen(coins) - 4, 3, UI_GREEN);
    g_preview_item = nullptr;
    const int x1 = P - 8;
    switch (g_store_page) {
    case STORE_MENU: {
        static const char *const ROWS[4] = {"Buy", "Sell", "My Collection", "Leave"};
        for (int i = 0; i < 4; i++) {
            const int y = 34 + 14 * i;
            const bool sel = g_store_cursor[0] == i;
            if (sel) overlay_rect_fill(7, y - 1, P - 5, y + 11, ui_bar_colour());
            text_draw(g_font_small, ROWS[i], 10, y, sel ? UI_HIGHLIGHT : UI_WHITE);
        }
        char line[48];
        snprintf(line, sizeof line, "%d things made near here.", g_store_stock_count);
        text_draw(g_font_small, line, 10, 98, UI_HINT);
        text_draw(g_font_small, "Things from far away sell for more.", 10, 112, UI_HINT);
        break;
    }
    case STORE_BUY: {
        g_stock_timer -= 1.0f / 30.0f;
        if (g_stock_timer <= 0.0f) {
            g_stock_timer = 2.0f;
            store_stock_build();
        }
        text_draw(g_font_small, "Buy", 10, 20, UI_HINT);
        list_draw(4, g_store_cursor[1], 10, x1, 14, list_cell_store_category);
        bool cars = false;
        for (int i = 0; i < g_store_stock_count; i++) cars = cars || g_store_stock[i].category == CATEGORY_CARS;
        if (!cars && g_store_cursor[1] == 0) {
            text_draw(g_font_small, "No cars around here right now.", 10, 90, UI_HINT);
            text_draw(g_font_small, "Cars seen driving near this store", 10, 102, UI_HINT);
            text_draw(g_font_small, "are for sale here.", 10, 114, UI_HINT);
        }
        break;
    }
    case STORE_KINDS:
        text_draw(g_font_small, CATEGORY_NAMES[g_store_category & 3], 10, 20, UI_HINT);
        list_draw(g_store_kind_count, g_store_cursor[2], 10, x1, 14, list_cell_store_kind);
        break;
    case STORE_ITEMS: {
        int n = 0;
        const int kind = g_store_kinds[g_store_kind_sel & 63];
        for (int i = 0; i < g_store_stock_count && n < 200; i++)
            if (g_store_stock[i].category == g_store_category && g_store_stock[i].kind == kind) g_store_rows[n++] = &g_store_stock[i];
        g_store_row_count = n;
        char head[64];
        snprintf(head, sizeof head, "%s, %s", CATEGORY_NAMES[g_store_category & 3], item_kind_name(kind));
        text_draw(g_font_small, head, 10, 20, UI_HINT);
        clamp_cursor(&g_store_cursor[3], n);
        list_draw(n, g_store_cursor[3], 10, x1, 14, list_cell_store_item);
        if (n > 0) g_preview_item = g_store_rows[g_store_cursor[3]];
        break;
    }
    default:
        text_draw(g_font_small, "Sell", 10, 20, UI_HINT);
        if (g_collection_count > 0) {
            clamp_cursor(&g_store_cursor[3], g_collection_count);
            list_draw(g_collection_count, g_store_cursor[3], 10, x1, 14, list_cell_sell_item);
            g_preview_item = &g_collection[g_store_cursor[3]];
        } else {
            text_draw(g_font_small, "Nothing to sell yet.", 10, 34, UI_HINT);
        }
        text_draw(g_font_small, "The store does not take prizes.", 10, 216, UI_HINT);
        break;
    }
    preview_caption();
    page_footer("Enter Picks   Esc Back");
}

static void collection_page_draw() {
    const int P = panel_width(), M = g_canvas_w * 62 / 200, W = g_canvas_w;
    overlay_dim(0, 0, P, CANVAS_H);
    g_overlay_dimmed = 1;
    int64_t worth = 0;
    for (int i = 0; i < g_collection_count; i++) worth += item_price(&g_collection[i]);
    panel_title("My Collection", UI_HIGHLIGHT);
    char line[64];
    snprintf(line, sizeof line, "%d things, worth $%lld at home", g_collection_count, (long long)worth);
    text_draw(g_font_small, line, 10, 20, UI_HINT);
    g_preview_item = nullptr;
    const int n = g_collection_count;
    if (n > 0) {
        clamp_cursor(&g_collection_cursor, n);
        list_draw(n, g_collection_cursor, 10, P - 8, 14, list_cell_collection_item);
        g_preview_item = &g_collection[g_collection_cursor];
        char name[28];
        snprintf(name, sizeof name, "%.27s", g_preview_item->name);
        right_centred(name, 204, UI_WHITE);
    } else {
        text_draw(g_font_small, "Buy things at any store.", 10, 34, UI_HINT);
    }
    if (g_collection_popup >= 0) {
        overlay_dim(M - 56 > 0 ? M - 56 : 0, 92, M + 56 < W ? M + 56 : W, 138);
        static const char *const ROWS[3] = {"Drive", "Change Look", "Rename"};
        for (int i = 0; i < 3; i++) {
            const int y = 98 + 12 * i;
            const bool sel = g_collection_popup == i;
            if (sel) overlay_rect_fill(M - 53, y - 1, M + 53, y + 11, ui_bar_colour());
            text_draw(g_font_small, ROWS[i], M - g_font_small->cell_w * (int)strlen(ROWS[i]) / 2, y,
                      sel ? UI_HIGHLIGHT : UI_WHITE);
        }
    }
    const bool vehicle = n > 0 && g_collection[g_collection_cursor].kind >= 200;
    if (g_collection_popup >= 0) page_footer("Enter Chooses   Esc Back");
    else if (n == 0) page_footer("Esc Back");
    else if (vehicle) page_footer("Enter Drive or Change   Esc Back");
    else page_footer("Enter Renames   Esc Back");
    if (vehicle && g_collection_cursor == g_driven_item) right_centred("Driving This One", 216, UI_GREEN);
}

void store_pages_draw() {
    if (g_page == PAGE_STORE) store_page_draw();
    else collection_page_draw();
}
