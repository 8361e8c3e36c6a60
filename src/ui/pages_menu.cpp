// The page draw step and the menu pages: main menu, pause, How to Play, the
// Found List, text entry and the world list.
#include "ui/pages.h"
#include "ui/settings_pages.h"

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "persist/saves_off.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "ui/draw2d.h"
#include "ui/hud.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/text.h"
#include "ui/ui_services.h"

// The order must match the case numbers in main_menu_key, which acts on the row index alone.
const char *const MENU_NAMES[10] = {"Drive", "Car", "Free Shop", "Found List", "World", "Sky and Weather",
                                    "Graphics", "Controls", "How to Play", "Exit"};

// Indexed by PauseItem, so the order must follow that enum. pause_draw replaces the View and
// Outlines entries with text that shows the current value.
const char *const PAUSE_ITEMS[PAUSE_ITEM_COUNT] = {
    "Resume", "Land (Stop Flying)", "Map", "Skip This Treasure", "Garage", "Free Shop", "World",
    "Sky and Weather", "Graphics", "Controls", "View", "Outlines", "Back on the Road", "Found List",
    "My Collection", "How to Play", "Exit",
};

const char SAVES_NOTICE[] = "Coins, Items and Settings Are Not Saved";

const char *const VIEW_NAMES[7] = {"Hood", "Bumper", "Chase 1", "Chase 2", "Chase 3", "Chase 4", "Chase 5"};

static const char *const HOW_TO_PLAY[11][2] = {
    {"Up W", "Gas"},
    {"Down S", "Brake, Then Reverse"},
    {"Left Right", "Steer, Turn in Place"},
    {"Shift", "Handbrake"},
    {"Caps", "Cruise, Down Cancels"},
    {"Space Ctrl / Enter", "Fire a Rocket"},
    {"V", "Change the View"},
    {"- =", "Hood or Distance"},
    {"Tab", "Map"},
    {"R", "Back on the Road"},
    {"Esc M", "Menu"},
};

// Counts one fixed-width cell per byte. On a canvas 400 wide, 10 characters of a 6-pixel cell
// start at 200 - 30 = 170. Text wider than the canvas gives a negative x.
int text_centre_x(const FontRecord *f, const char *text) {
    return g_canvas_w / 2 - f->cell_w * (int)strlen(text) / 2;
}

void page_dim() {
    overlay_dim(0, 0, g_canvas_w, CANVAS_H);
    g_overlay_dimmed = 1;
}

void page_title(const char *text, int y) {
    text_draw(g_font_medium, text, text_centre_x(g_font_medium, text), y, UI_HIGHLIGHT);
}

void page_footer(const char *text) { text_draw(g_font_small, text, 10, 228, UI_HINT); }

// A centred menu row with the selection bar on the cursor row.
static void menu_row(const char *text, int y, bool selected, int bar_x0, int bar_x1) {
    if (selected) overlay_rect_fill(bar_x0, y - 1, bar_x1, y + 11, ui_bar_colour());
    text_draw(g_font_small, text, text_centre_x(g_font_small, text), y, selected ? UI_HIGHLIGHT : UI_WHITE);
}

static void main_menu_draw() {
    g_logo_show = 1;
    g_logo_paused = 0;
    g_logo_rect[0] = (float)(g_canvas_w / 2);
    g_logo_rect[1] = 8.0f;
    g_logo_rect[2] = (float)g_canvas_w * 0.88f;
    char line[80];
    snprintf(line, sizeof line, "Wins %d   $%d   Best %d", g_chests_opened, g_coins, g_best_score);
    // The logo's height is its width times 101/1170, and the score line is placed from it so that
    // it follows the canvas width. At 400 wide the logo is 352 by about 30, which puts the line at
    // y 45.
    int y = (int)((float)g_canvas_w * 0.88f * 101.0f / 1170.0f) + 15;
    text_draw(g_font_small, line, text_centre_x(g_font_small, line), y, UI_WHITE);
    page_dim();
    for (int i = 0; i < 10; i++) {
        // The first row promises a return when a drive is under way or a saved one is valid.
        const char *t = (i == 0 && (g_driving || g_saved_valid)) ? "Back to Driving" : MENU_NAMES[i];
        menu_row(t, 70 + 12 * i, i == g_menu_cursor, 56, g_canvas_w - 56);
    }
    if (g_saves_notice) {
        const char *why = saves_off_words(g_saves_notice);
        text_draw(g_font_small, why, text_centre_x(g_font_small, why), SAVES_NOTICE_Y, UI_WHITE);
        text_draw(g_font_small, SAVES_NOTICE, text_centre_x(g_font_small, SAVES_NOTICE), SAVES_NOTICE_Y + 12,
                  UI_HIGHLIGHT);
    }
}

static void text_entry_draw() {
    page_dim();
    page_title(g_text_entry_mode == 1 ? "Name This World" : "Rename", 4);
    char text[29];
    snprintf(text, sizeof text, "%.27s", g_text_entry);
    const int cw = g_font_small->cell_w;
    const int n = (int)strlen(text);
    const int x = g_canvas_w / 2 - cw * n / 2;
    overlay_rect_fill(x - 8, 106, x + cw * n + 12, 123, ui_bar_colour());
    text_draw(g_font_small, text, x, 110, UI_WHITE);
    // The cursor is limited to the text as drawn, which may be shorter than the buffer's contents.
    int before = g_text_cursor < 0 ? 0 : (g_text_cursor > n ? n : g_text_cursor);
    int cx = x + cw * before;
    int x0 = cx < 0 ? 0 : cx;
    int x1 = cx + 6 < g_canvas_w ? cx + 6 : g_canvas_w;
    // This writes straight into the overlay image, so the six-pixel underline is clipped to the
    // canvas by hand above; past the right edge it would run into the next row.
    for (int px = x0; px < x1; px++) g_overlay[120 * g_canvas_w + px] = UI_HIGHLIGHT;
    const char *h1 = "Type, or Up and Down change the letter.";
    const char *h2 = "Left and Right move.";
    text_draw(g_font_small, h1, text_centre_x(g_font_small, h1), 136, UI_HINT);
    text_draw(g_font_small, h2, text_centre_x(g_font_small, h2), 148, UI_HINT);
    page_footer(g_text_entry_mode == 1 ? "Enter Saves   Esc Cancels" : "Enter Keeps   Esc Cancels");
}

static void world_list_draw() {
    page_dim();
    page_title("Load World File", 4);
    char line[48];
    if (g_world_count == 1) snprintf(line, sizeof line, "1 saved world");
    else snprintf(line, sizeof line, "%d saved worlds", g_world_count);
    text_draw(g_font_small, line, text_centre_x(g_font_small, line), 20, UI_HINT);
    // Shows 15 names with the selection on the eighth row where possible. Of 40 worlds, selecting
    // 20 starts at 13, and selecting 38 would start at 31 but is held at 25. The test against 0
    // comes last because a list shorter than 15 makes the second limit negative.
    int first = g_world_sel - 7;
    if (g_world_count - 15 < first) first = g_world_count - 15;
    if (first < 0) first = 0;
    for (int r = 0; r < 15 && first + r < g_world_count && first + r < 96; r++) {
        const int i = first + r;
        const int y = 35 + 12 * r;
        const bool sel = i == g_world_sel;
        if (sel) overlay_rect_fill(17, 33 + 12 * r, g_canvas_w - 17, 45 + 12 * r, ui_bar_colour());
        char name[29];
        // A first byte of 1 is a marker and not text, so a fixed label is shown in its place.
        if (g_world_names[i][0] == 1) snprintf(name, sizeof name, "Old World File");
        else snprintf(name, sizeof name, "%.27s", g_world_names[i]);
        text_draw(g_font_small, name, 20, y, sel ? UI_HIGHLIGHT : UI_WHITE);
    }
    if (first > 0) text_draw(g_font_small, "^", text_centre_x(g_font_small, "^"), 24, UI_HINT);
    if (first + 15 < g_world_count) text_draw(g_font_small, "v", text_centre_x(g_font_small, "v"), 214, UI_HINT);
    page_footer("Enter Loads   Esc Back");
}

static void pause_draw() {
    page_dim();
    const float logo_h = (float)g_canvas_w * 0.88f * 101.0f / 1170.0f;
    g_logo_show = 1;
    g_logo_paused = 1;
    g_logo_rect[0] = (float)(g_canvas_w / 2);
    g_logo_rect[1] = 34.0f;
    // The paused logo keeps the height of the main menu's logo but has its own proportions, 686 to
    // 101, so its width is worked out from the height.
    g_logo_rect[2] = logo_h * 686.0f / 101.0f;
    const int n = pause_row_count();
    const int L = (int)logo_h;
    // Rows are squeezed to fit below the logo, 12 pixels apart at most. On a canvas 400 wide L is
    // 30, so 17 rows get 163 / 17 = 9 pixels each and 16 rows get 10.
    int step = (193 - L) / n;
    if (step > 12) step = 12;
    for (int k = 0; k < n; k++) {
        const int item = pause_row_item(k);
        char text[48];
        if (item == PAUSE_VIEW) snprintf(text, sizeof text, "View %s", VIEW_NAMES[view_index()]);
        else if (item == PAUSE_OUTLINES) snprintf(text, sizeof text, "Outlines %s", g_outlines ? "On" : "Off");
        else snprintf(text, sizeof text, "%s", PAUSE_ITEMS[item]);
        menu_row(text, step * k + L + 43, k == g_pause_cursor, 56, g_canvas_w - 56);
    }
}

static void how_to_play_draw() {
    page_dim();
    page_title("How to Play", 4);
    for (int k = 0; k < 11; k++) {
        text_draw(g_font_small, HOW_TO_PLAY[k][0], 4, 22 + 12 * k, UI_HIGHLIGHT);
        text_draw(g_font_small, HOW_TO_PLAY[k][1], 118, 22 + 12 * k, UI_WHITE);
    }
}

// Counts the set bits of eight 32-bit words, one bit per prize, so the result is at most 256.
int found_count() {
    int n = 0;
    for (int w = 0; w < 8; w++) n += __builtin_popcount(g_found_bits[w]);
    return n;
}

static void found_list_draw() {
    page_dim();
    const int n = found_count();
    char title[48];
    if (n == 256) snprintf(title, sizeof title, "Found List  All %d Found", n);
    else snprintf(title, sizeof title, "Found List  %d of %d", n, 256);
    page_title(title, 4);
    // This writes the page back, and it is what makes going forward from the last page wrap:
    // ui_key_action counts on to 8 and drawing turns that into 0.
    if (g_found_page >= 8 || g_found_page < 0) g_found_page = 0;
    for (int i = 0; i < 32; i++) {
        const int p = 32 * g_found_page + i;
        // The 32 entries fill two columns of 16; the second starts just right of the canvas
        // centre.
        const int x = i < 16 ? 8 : g_canvas_w / 2 + 4;
        const int y = (i % 16) * 13 + 24;
        char text[48];
        // The upper bits of p pick the word and the low five the bit: prize 70 is bit 6 of word 2.
        const bool found = (g_found_bits[p >> 5] >> (p & 31)) & 1u;
        const char *name = PRIZE_NAMES[p] ? PRIZE_NAMES[p] : "";
        snprintf(text, sizeof text, "%d  %s", p + 1, found ? name : "? ? ?");
        text_draw(g_font_small, text, x, y, found ? UI_WHITE : UI_HINT);
    }
    char page[32];
    snprintf(page, sizeof page, "Page %d of %d", g_found_page + 1, 8);
    text_draw(g_font_small, page, text_centre_x(g_font_small, page), 230, UI_HINT);
}

// Draws in two passes. The first draws a whole page or, for pages in the default case, the HUD;
// the second lays the pause, help or found page over it, so the HUD must come first to be dimmed
// with the rest. The map draws nothing here.
void page_draw() {
    switch (g_page) {
    case PAGE_GARAGE: main_menu_draw(); break;
    case PAGE_TEXT_ENTRY: text_entry_draw(); break;
    case PAGE_WORLD_LIST: world_list_draw(); break;
    case PAGE_FREE_SHOP: case PAGE_WORLD: case PAGE_SKY: case PAGE_CAR: case PAGE_GRAPHICS: case PAGE_CONTROLS:
        settings_page_draw();
        break;
    case PAGE_STORE: case PAGE_COLLECTION: store_pages_draw(); break;
    case PAGE_MAP: break;
    default:
        // A wrecked car brings the HUD up even when the player has switched it off.
        if (g_settings[SETTING_HUD] || (g_car_wrecked & 1)) hud_draw();
        break;
    }
    if (g_page == PAGE_PAUSE) pause_draw();
    else if (g_page == PAGE_HOW_TO_PLAY) how_to_play_draw();
    else if (g_page == PAGE_FOUND_LIST) found_list_draw();
}
