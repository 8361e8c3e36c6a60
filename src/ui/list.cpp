/*
 * Draws scrolling lists in which list_draw picks the visible window and hands each row to a
 * ListCell callback. The callback gets the entry's index, the left and right columns, the text's y
 * and whether it is selected, and looks up its own data in the store or collection globals. Rows
 * are 12 pixels apart, with names at the left edge and counts, prices or zones ending at the
 * right.
 */
#include "ui/list.h"

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "ui/draw2d.h"
#include "ui/page_state.h"
#include "ui/text.h"
#include "ui/ui_services.h"

const uint32_t ZONE_COLOURS[8] = {0xFF50C8, 0x6EBEFF, 0x28EBD7, 0xFAE132, 0xFF8C28, 0x50E65A, 0xFF463C, 0xB978FF};
const char *const CATEGORY_NAMES[4] = {"Cars", "Animals", "Buildings", "Assorted"};

uint16_t zone_colour565(int zone) {
    // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF50C8 gives 31, 20 and 25, packed
    // as 0xFA99.
    uint32_t c = ZONE_COLOURS[(unsigned)zone & 7u];
    return (uint16_t)(((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31));
}

const char *item_kind_name(int kind) {
    const char *n = nullptr;
    // Vehicle codes wrap every 21, so 221 names the same vehicle as 200. Codes below 0 or from 71
    // to 199, and null table entries, give an empty string.
    if (kind >= 200) n = VEHICLE_NAMES[(kind - 200) % 21];
    else if (kind >= 0 && kind < 71) n = KIND_NAMES[kind];
    return n ? n : "";
}

int list_first_row(int count, int selected, int visible) {
    // The cursor sits on the eighth row except near the ends. With 30 entries and 16 visible,
    // selecting 10 starts at 3, while selecting 28 would start at 21 and is held to 14. A list
    // shorter than the window starts at 0.
    int first = selected - 7;
    if (count - visible < first) first = count - visible;
    return first < 0 ? 0 : first;
}

void list_draw(int count, int selected, int x0, int x1, int visible, ListCell cell) {
    if (count <= 0 || !cell) return;
    const int first = list_first_row(count, selected, visible);
    for (int r = 0; r < visible && first + r < count; r++) {
        const int i = first + r;
        // The bar goes down before the cell so that the row's text lands on top.
        if (i == selected) overlay_rect_fill(x0 - 3, 33 + 12 * r, x1 + 3, 45 + 12 * r, ui_bar_colour());
        cell(i, x0, x1, 34 + 12 * r, i == selected ? 1 : 0);
    }
    const int mark_x = (x0 + x1) / 2 - g_font_small->cell_w / 2;
    if (first > 0) text_draw(g_font_small, "^", mark_x, 24, UI_HINT);
    if (first + visible < count) text_draw(g_font_small, "v", mark_x, 34 + 12 * visible, UI_HINT);
}

static void right_text(const char *text, int x1, int y, uint16_t colour) {
    text_draw(g_font_small, text, x1 - g_font_small->cell_w * (int)strlen(text), y, colour);
}

// Names are shown NUL-terminated whatever the stored bytes hold, and cut
// where they would run past the list's right column x1.
static void name_text(const char *name, int x, int x1, int y, int selected) {
    char buf[28];
    int room = (x1 - x) / g_font_small->cell_w;
    // A negative precision would make snprintf ignore the limit and read on to a NUL. The cap of
    // 27 leaves one byte of buf for the terminator.
    if (room < 0) room = 0;
    snprintf(buf, sizeof buf, "%.*s", room < 27 ? room : 27, name);
    text_draw(g_font_small, buf, x, y, selected ? UI_HIGHLIGHT : UI_WHITE);
}

void list_cell_store_category(int c, int x0, int x1, int y, int selected) {
    int n = 0;
    for (int i = 0; i < g_store_stock_count; i++) n += g_store_stock[i].category == c;
    text_draw(g_font_small, CATEGORY_NAMES[c & 3], x0, y, selected ? UI_HIGHLIGHT : (n > 0 ? UI_WHITE : UI_HINT));
    char t[16];
    snprintf(t, sizeof t, "%d", n);
    right_text(t, x1, y, UI_HINT);
}

void list_cell_store_kind(int index, int x0, int x1, int y, int selected) {
    const int k = g_store_kinds[index & 63];
    int n = 0;
    for (int i = 0; i < g_store_stock_count; i++) n += g_store_stock[i].kind == k;
    text_draw(g_font_small, item_kind_name(k), x0, y, selected ? UI_HIGHLIGHT : UI_WHITE);
    char t[16];
    snprintf(t, sizeof t, "%d", n);
    right_text(t, x1, y, UI_HINT);
}

void list_cell_store_item(int index, int x0, int x1, int y, int selected) {
    const CollectionItem *q = g_store_rows[index];
    if (!q) return;
    const int32_t p = item_price(q);
    name_text(q->name, x0, x1, y, selected);
    int m = 0;
    // Counts the copies already owned, matching both kind and variant; two owned at a price of 50
    // show as "x2 $50".
    for (int i = 0; i < g_collection_count; i++) m += g_collection[i].kind == q->kind && g_collection[i].variant == q->variant;
    char t[32];
    if (m > 0) snprintf(t, sizeof t, "x%d $%d", m, p);
    else snprintf(t, sizeof t, "$%d", p);
    right_text(t, x1, y, g_coins < p ? 0xDB6C : UI_GREEN);
}

void list_cell_sell_item(int index, int x0, int x1, int y, int selected) {
    const CollectionItem &e = g_collection[index];
    name_text(e.name, x0, x1, y, selected);
    char t[24];
    snprintf(t, sizeof t, "$%d", item_sell_price(&e, &g_store_visit));
    right_text(t, x1, y, zone_colour565(e.zone));
}

void list_cell_collection_item(int index, int x0, int x1, int y, int selected) {
    const CollectionItem &e = g_collection[index];
    name_text(e.name, x0, x1, y, selected);
    const char *zone = BIOME_NAMES[e.zone & 7];
    right_text(zone ? zone : "", x1, y, zone_colour565(e.zone));
}
