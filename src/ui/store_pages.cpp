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

// Texts of the left panel end this far inside its edge, where the cursor
// bar ends.
constexpr int PANEL_MARGIN = 5;
// Texts of the right part keep this far from both of its edges.
constexpr int RIGHT_MARGIN = 4;
// A wrapped text continues on the next row of the small font.
constexpr int ROW_STEP = 12;
constexpr int WRAP_ROWS_MAX = 8;

struct WrappedRows {
    int count;
    int start[WRAP_ROWS_MAX];
    int length[WRAP_ROWS_MAX];
};

// Breaks text into rows of at most max_chars cells: at the last space that
// fits, or inside a word longer than a whole row.
static WrappedRows wrap_rows(const char *text, int max_chars) {
    WrappedRows w = {};
    if (max_chars < 1) max_chars = 1;
    const int n = (int)strlen(text);
    int pos = 0;
    while (pos < n && w.count < WRAP_ROWS_MAX) {
        int len = n - pos;
        if (len > max_chars) {
            len = 0;
            for (int i = max_chars; i > 0; i--)
                if (text[pos + i] == ' ') {
                    len = i;
                    break;
                }
            if (len == 0) len = max_chars;
        }
        w.start[w.count] = pos;
        w.length[w.count] = len;
        w.count++;
        pos += len;
        while (pos < n && text[pos] == ' ') pos++;
    }
    return w;
}

static void row_draw(const char *text, const WrappedRows &w, int row, int x, int y, uint16_t colour) {
    char buf[96];
    snprintf(buf, sizeof buf, "%.*s", w.length[row], text + w.start[row]);
    text_draw(g_font_small, buf, x, y, colour);
}

// A left-panel text from (x, y), wrapped so that no row runs past the
// panel's margin; returns the rows it took.
static int panel_text(const char *text, int x, int y, uint16_t colour) {
    const int edge = panel_width() - PANEL_MARGIN;
    const WrappedRows w = wrap_rows(text, (edge - x) / g_font_small->cell_w);
    for (int r = 0; r < w.count; r++) row_draw(text, w, r, x, y + ROW_STEP * r, colour);
    return w.count;
}

// The rows a right-part text takes, each centred on the right part.
static WrappedRows right_rows(const char *text) {
    const int P = panel_width();
    return wrap_rows(text, (g_canvas_w - P - 2 * RIGHT_MARGIN) / g_font_small->cell_w);
}

static void right_rows_draw(const char *text, const WrappedRows &w, int y, uint16_t colour) {
    const int P = panel_width();
    for (int r = 0; r < w.count; r++) {
        const int x = P + (g_canvas_w - P) / 2 - g_font_small->cell_w * w.length[r] / 2;
        row_draw(text, w, r, x, y + ROW_STEP * r, colour);
    }
}

static void right_centred(const char *text, int y, uint16_t colour) {
    const int P = panel_width();
    const int x = P + (g_canvas_w - P) / 2 - g_font_small->cell_w * (int)strlen(text) / 2;
    text_draw(g_font_small, text, x, y, colour);
}

// Centred on the panel in the medium font, kept between the margins at
// both of its sides; a name too long for that on the narrowest canvases
// takes the small font.
static void panel_title(const char *text, uint16_t colour) {
    const int M = g_canvas_w * 62 / 200, edge = panel_width() - PANEL_MARGIN;
    const int n = (int)strlen(text), w = g_font_medium->cell_w * n;
    if (w <= edge - PANEL_MARGIN) {
        int x = M - w / 2;
        if (x + w > edge) x = edge - w;
        if (x < PANEL_MARGIN) x = PANEL_MARGIN;
        text_draw(g_font_medium, text, x, 4, colour);
        return;
    }
    text_draw(g_font_small, text, M - g_font_small->cell_w * n / 2, 6, colour);
}

// The item's name and where it comes from, wrapped on the right part so
// that the last row stays where a one-row caption stands.
static void preview_caption() {
    if (!g_preview_item) return;
    char name[28], from[48];
    snprintf(name, sizeof name, "%.27s", g_preview_item->name);
    const char *zone = BIOME_NAMES[g_preview_item->zone & 7];
    snprintf(from, sizeof from, "From the %s", zone ? zone : "");
    const WrappedRows name_rows = right_rows(name), from_rows = right_rows(from);
    const int from_y = 216 - ROW_STEP * (from_rows.count - 1);
    right_rows_draw(name, name_rows, from_y - ROW_STEP * name_rows.count, UI_WHITE);
    right_rows_draw(from, from_rows, from_y, zone_colour565(g_preview_item->zone));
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
        const int rows = panel_text(line, 10, 98, UI_HINT);
        panel_text("Things from far away sell for more.", 10, 112 + ROW_STEP * (rows - 1), UI_HINT);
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
            int y = 90;
            y += ROW_STEP * panel_text("No cars around here right now.", 10, y, UI_HINT);
            y += ROW_STEP * panel_text("Cars seen driving near this store", 10, y, UI_HINT);
            panel_text("are for sale here.", 10, y, UI_HINT);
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
        // The list starts on the next row: on a canvas too narrow for both
        // names the kind's name stands alone (the category was the page
        // before).
        const int edge = P - PANEL_MARGIN;
        if (10 + g_font_small->cell_w * (int)strlen(head) > edge) snprintf(head, sizeof head, "%s", item_kind_name(kind));
        panel_text(head, 10, 20, UI_HINT);
        clamp_cursor(&g_store_cursor[3], n);
        list_draw(n, g_store_cursor[3], 10, x1, 14, list_cell_store_item);
        if (n > 0) g_preview_item = g_store_rows[g_store_cursor[3]];
        break;
    }
    default: {
        text_draw(g_font_small, "Sell", 10, 20, UI_HINT);
        // The prize note ends on row 216 above the footer; when it wraps it
        // starts higher and the list gives up a row for it, so the list's
        // "more below" mark stays clear of it.
        static const char PRIZE_NOTE[] = "The store does not take prizes.";
        const int edge = P - PANEL_MARGIN;
        const int note_rows = wrap_rows(PRIZE_NOTE, (edge - 10) / g_font_small->cell_w).count;
        if (g_collection_count > 0) {
            clamp_cursor(&g_store_cursor[3], g_collection_count);
            list_draw(g_collection_count, g_store_cursor[3], 10, x1, 15 - note_rows, list_cell_sell_item);
            g_preview_item = &g_collection[g_store_cursor[3]];
        } else {
            panel_text("Nothing to sell yet.", 10, 34, UI_HINT);
        }
        panel_text(PRIZE_NOTE, 10, 216 - ROW_STEP * (note_rows - 1), UI_HINT);
        break;
    }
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
