// The page machine: every key press acts on the current page.
#include "ui/page_machine.h"

#include <SDL_keyboard.h>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "persist/settings.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

// Adds step and folds the result into 0..count - 1; the second modulo brings a negative remainder
// back into range. Callers move up by passing count - 1: from row 0 of 10, (0 + 9) % 10 gives 9,
// the last row. An empty list yields 0 instead of a division by zero.
static int wrap_step(int value, int step, int count) {
    if (count <= 0) return 0;
    return ((value + step) % count + count) % count;
}

static bool is_down(uint16_t k) { return k == KEY_DOWN; }
static bool is_up(uint16_t k) { return k == KEY_UP; }

static void corner_message(const char *text) {
    snprintf(g_toast_corner, sizeof g_toast_corner, "%s", text);
    g_toast_corner_time = 1.2f;
}

static void centre_message(const char *text) {
    snprintf(g_toast, sizeof g_toast, "%s", text);
    g_toast_time = 2.4f;
}

int view_index() {
    if (g_view_chase) return g_view_zoom + 2;
    return g_view_hood ? 0 : 1;
}

// Takes one step past either end, so callers can pass view_index() plus or minus 1 unchecked: -1
// becomes 6 and 7 becomes 0. Views 0 and 1 leave g_view_zoom as it was; from 2 up it holds v - 2,
// which view_index undoes by adding 2.
void view_set(int v) {
    if (v < 0) v = 6;
    if (v > 6) v %= 7;
    g_view_chase = v > 1;
    g_view_hood = v == 0;
    if (v > 1) g_view_zoom = v - 2;
}

// The row count, the row lookup and through them the pause drawing all depend on this answer, so
// the menu's length follows the flight and saucer state and must not be cached.
bool pause_land_row_shown() { return g_flying || saucer_holds_car(); }

int pause_row_count() { return pause_land_row_shown() ? 17 : 16; }

// The item a shown pause row stands for; a cursor past the end acts on the first row.
int pause_row_item(int row) {
    const int n = pause_row_count();
    if (row < 0 || row >= n) row = 0;
    // With the landing row hidden, rows from 1 on stand for the item after their own number: row 1
    // is PAUSE_MAP (2) and row 15 is PAUSE_EXIT (16). pause_draw uses the same mapping, which
    // keeps labels and actions in step.
    if (!pause_land_row_shown() && row >= 1) return row + 1;
    return row;
}

static void driving_key(uint16_t k) {
    if (k == KEY_M || k == KEY_ESCAPE) {
        g_pause_cursor = 0;
        g_page = PAGE_PAUSE;
        position_save();
    } else if (k == KEY_TAB) {
        map_stores_refresh();
        g_page = PAGE_MAP;
    } else if (k == KEY_R) {
        if (!(g_car_wrecked & 1)) {
            car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
            centre_message("Back on the Road");
        }
    } else if (k == KEY_CAPSLOCK) {
        // While bit 0 of g_car_wrecked is set the key is ignored, so it neither starts nor ends
        // cruise.
        if (g_car_wrecked & 1) return;
        if (g_cruise_on) {
            g_cruise_on = 0;
            return;
        }
        float h = g_car_yaw[0];
        // On the ground this is the velocity projected on the heading, so sliding sideways adds
        // nothing and reversing comes out negative and fails the 4.4 test. With yaw 0 and a
        // velocity of 3 in x and 5 in z, speed is 5 and cruise starts.
        float speed = g_flying ? g_fly_speed : g_car_vel[0] * sinf(h) + g_car_vel[2] * cosf(h);
        if (speed >= 4.4f) {
            g_cruise_on = 1;
            g_cruise_speed = speed;
            // Cleared so that nothing gathered during an earlier cruise carries over into this
            // one.
            g_cruise_integral = 0.0f;
        } else {
            centre_message("Cruise Starts at 10 mph");
        }
    } else if (k == KEY_DOWN || (k == KEY_S && !g_flying)) {
        // Down ends cruise in the air as well as on the road; S does so just on the road.
        g_cruise_on = 0;
    } else if (k == KEY_F) {
        fly_toggle();
    } else if (k == KEY_H) {
        g_settings[SETTING_HUD] = 1 - g_settings[SETTING_HUD];
        graphics_save();
    } else if (k == KEY_V) {
        view_set((view_index() + 1) % 7);
        view_save();
    } else if (k == KEY_MINUS) {
        // Minus walks the views as 6, 5, 4, 3, 2, 0, 1, so hood comes before bumper, unlike the
        // plain index order that V cycles through. At 1 no branch matches and the view stays.
        int v = view_index();
        if (v >= 3) view_set(v - 1);
        else if (v == 2) view_set(0);
        else if (v == 0) view_set(1);
        view_save();
    } else if (k == KEY_EQUALS) {
        // Equals walks the same path backwards, 1, 0, 2, 3 and on to 6, where it stays instead of
        // wrapping.
        int v = view_index();
        if (v >= 2) view_set(v < 6 ? v + 1 : 6);
        else if (v == 0) view_set(2);
        else view_set(0);
        view_save();
    }
}

// Opens a page that returns to the pause menu, with its cursor on the first row. g_return_page is
// shared with the main menu and the store, so each opener has to set it first, or Escape would
// lead back to whoever opened a page before.
static void open_from_pause(int page) {
    g_return_page = PAGE_PAUSE;
    switch (page) {
    case PAGE_FREE_SHOP: g_shop_cursor = 0; break;
    case PAGE_WORLD: g_world_cursor = 0; break;
    case PAGE_SKY: g_sky_cursor = 0; break;
    case PAGE_GRAPHICS: g_graphics_cursor = 0; break;
    case PAGE_CONTROLS: g_controls_cursor = 0; g_learn_waiting = 0; break;
    case PAGE_FOUND_LIST: g_found_page = 0; break;
    case PAGE_COLLECTION: g_collection_cursor = 0; break;
    default: break;
    }
    g_page = page;
}

// The cursor counts shown rows, so it is turned into an item before anything acts on it. View and
// Outlines are handled ahead of the Return test because they also react to Left and Right; the
// other rows need Return.
static void pause_key(uint16_t k) {
    const int n = pause_row_count();
    if (is_down(k)) { g_pause_cursor = wrap_step(g_pause_cursor, 1, n); return; }
    if (is_up(k)) { g_pause_cursor = wrap_step(g_pause_cursor, n - 1, n); return; }
    if (k == KEY_M || k == KEY_ESCAPE) { g_page = PAGE_DRIVING; return; }
    const int item = pause_row_item(g_pause_cursor);
    if (item == PAUSE_VIEW) {
        // Left from view 0 passes -1, which view_set turns into 6. Other keys return before
        // view_save, so nothing is saved without a change.
        if (k == KEY_RETURN || k == KEY_RIGHT) view_set((view_index() + 1) % 7);
        else if (k == KEY_LEFT) view_set(view_index() - 1);
        else return;
        view_save();
        return;
    }
    if (item == PAUSE_OUTLINES) {
        if (k == KEY_RETURN || k == KEY_RIGHT || k == KEY_LEFT) {
            g_outlines = g_outlines ? 0 : 1;
            kv_set("vk_edges", g_outlines);
        }
        return;
    }
    if (k != KEY_RETURN) return;
    switch (item) {
    case PAUSE_RESUME: g_page = PAGE_DRIVING; break;
    case PAUSE_LAND:
        // A car held by the saucer is released by hand: no vertical speed, airborne, marked for a
        // soft landing, and the saucer put in its leaving state with a fresh timer. Otherwise
        // g_flying is tested before fly_toggle, because a toggle called on the ground would start
        // a flight.
        if (saucer_holds_car()) {
            g_car_vspeed = 0.0f;
            g_car_airborne = 1;
            g_soft_landing = 1;
            g_saucer_state = SAUCER_LEAVE;
            g_saucer_timer = 0.0f;
        } else if (g_flying) {
            fly_toggle();
        }
        g_page = PAGE_DRIVING;
        break;
    case PAUSE_MAP: map_stores_refresh(); g_page = PAGE_MAP; break;
    case PAUSE_SKIP_TREASURE: chest_place(); g_page = PAGE_DRIVING; break;
    case PAUSE_GARAGE: g_menu_cursor = 0; g_page = PAGE_GARAGE; break;
    case PAUSE_FREE_SHOP: open_from_pause(PAGE_FREE_SHOP); break;
    case PAUSE_WORLD: open_from_pause(PAGE_WORLD); break;
    case PAUSE_SKY: open_from_pause(PAGE_SKY); break;
    case PAUSE_GRAPHICS: open_from_pause(PAGE_GRAPHICS); break;
    case PAUSE_CONTROLS: open_from_pause(PAGE_CONTROLS); break;
    case PAUSE_BACK_ON_ROAD:
        if (!(g_car_wrecked & 1)) car_place_on_road(g_car_pos[0], g_car_pos[2], g_car_yaw[0]);
        g_page = PAGE_DRIVING;
        break;
    case PAUSE_FOUND_LIST: open_from_pause(PAGE_FOUND_LIST); break;
    case PAUSE_COLLECTION: open_from_pause(PAGE_COLLECTION); break;
    case PAUSE_HOW_TO_PLAY: open_from_pause(PAGE_HOW_TO_PLAY); break;
    case PAUSE_EXIT: quit_with_save(); break;
    default: break;
    }
}

static void main_menu_key(uint16_t k) {
    if (is_down(k)) { g_menu_cursor = wrap_step(g_menu_cursor, 1, 10); return; }
    if (is_up(k)) { g_menu_cursor = wrap_step(g_menu_cursor, 9, 10); return; }
    if (k == KEY_ESCAPE) {
        // Opening this menu from the pause page does not clear g_driving, so Escape can lead
        // straight back to the drive. With no drive under way it quits.
        if (g_driving) g_page = PAGE_DRIVING;
        else quit_with_save();
        return;
    }
    if (k != KEY_RETURN && k != KEY_SPACE && k != KEY_RIGHT) return;
    g_return_page = PAGE_GARAGE;
    // The case numbers are positions in MENU_NAMES. A row added there needs these renumbered and
    // the 10 and 9 in the wrap calls above changed.
    switch (g_menu_cursor) {
    case 0: drive_start(); break;
    // The Car page finds its way back by this flag and not by g_return_page, so it must be cleared
    // here; left set, Escape would go to the collection.
    case 1: g_car_cursor = 0; g_car_from_collection = 0; g_page = PAGE_CAR; break;
    case 2: g_shop_cursor = 0; g_page = PAGE_FREE_SHOP; break;
    case 3: g_found_page = 0; g_page = PAGE_FOUND_LIST; break;
    case 4: g_world_cursor = 0; g_page = PAGE_WORLD; break;
    case 5: g_sky_cursor = 0; g_page = PAGE_SKY; break;
    case 6: g_graphics_cursor = 0; g_page = PAGE_GRAPHICS; break;
    case 7: g_controls_cursor = 0; g_learn_waiting = 0; g_page = PAGE_CONTROLS; break;
    case 8: g_page = PAGE_HOW_TO_PLAY; break;
    case 9: quit_with_save(); break;
    default: break;
    }
}

static void map_key(uint16_t k) {
    if (k == KEY_UP) {
        // The limits are tested before the step, so a result may pass them: starting from 5, Up
        // gives 2.5 and stops, while Down gives 10, 20, 40 and then 80, where it stops. The stores
        // are refreshed after each change of scale.
        if (g_map_scale > 2.5f) { g_map_scale *= 0.5f; map_stores_refresh(); }
    } else if (k == KEY_DOWN) {
        if (g_map_scale < 60.0f) { g_map_scale *= 2.0f; map_stores_refresh(); }
    } else if (k == KEY_M || k == KEY_RETURN || k == KEY_ESCAPE || k == KEY_TAB) {
        g_page = PAGE_DRIVING;
    }
}

// Settings pages share one shape: Left/A steps back, Right/D/Return forward,
// M/Escape returns, Down/Up move the cursor.
static bool step_dir(uint16_t k, int *dir) {
    // dir is written just when the result is true, so a caller must test the result before using
    // it.
    if (k == KEY_LEFT || k == KEY_A) { *dir = -1; return true; }
    if (k == KEY_RIGHT || k == KEY_D || k == KEY_RETURN) { *dir = 1; return true; }
    return false;
}

// Rows 0 to 9 are stepped settings; 10 draws a new seed, 11 names the world and 12 opens the file
// list. Those last three are tested before step_dir because it also takes Return as a step
// forward, and the cursor test at the end keeps the arrows from stepping them.
static void world_page_key(uint16_t k) {
    int dir;
    if (is_down(k)) { g_world_cursor = wrap_step(g_world_cursor, 1, 13); return; }
    if (is_up(k)) { g_world_cursor = wrap_step(g_world_cursor, 12, 13); return; }
    if (k == KEY_M || k == KEY_ESCAPE) {
        // The restart waits until the page is left, so picking several seeds in a row leads to one
        // restart from here. It runs before the page changes.
        if (g_world_changed) world_restart();
        g_page = g_return_page;
        return;
    }
    if (k == KEY_RETURN && g_world_cursor == 10) {
        seed_new();
        g_world_changed = 1;
        g_new_world = 1;
        return;
    }
    if (k == KEY_RETURN && g_world_cursor == 11) { world_name_begin(); return; }
    if (k == KEY_RETURN && g_world_cursor == 12) { world_list(); return; }
    if (step_dir(k, &dir) && g_world_cursor <= 9) world_setting_step(dir);
}

// Writes the distinct kinds of one category in the order they first appear and returns how many:
// kinds 7, 3, 7, 5 give 7, 3, 5 and 3. A new kind beyond cap ends the scan, so out is never
// overrun.
static int count_stock_kinds(int category, int32_t *out, int cap) {
    int n = 0;
    for (int i = 0; i < g_store_stock_count; i++) {
        const CollectionItem &e = g_store_stock[i];
        if (e.category != category) continue;
        bool seen = false;
        for (int j = 0; j < n; j++) seen = seen || out[j] == e.kind;
        if (seen) continue;
        if (n >= cap) break;
        out[n++] = e.kind;
    }
    return n;
}

// Collects pointers to the stock items of the chosen category and kind, at most the 200 that
// g_store_rows holds. The rows point into g_store_stock and go stale when the stock is rebuilt,
// which is why store_key calls this for each key on the items page.
static int store_items_rebuild() {
    int n = 0;
    int kind = (g_store_kind_sel >= 0 && g_store_kind_sel < 64) ? g_store_kinds[g_store_kind_sel] : -1;
    for (int i = 0; i < g_store_stock_count && n < 200; i++) {
        const CollectionItem &e = g_store_stock[i];
        if (e.category == g_store_category && e.kind == kind) g_store_rows[n++] = &e;
    }
    g_store_row_count = n;
    return n;
}

// Notes that a store was left and where it stands, and drops the preview pointer before driving
// resumes.
static void store_leave() {
    g_store_left = 1;
    g_store_exit[0] = g_store_visit.x;
    g_store_exit[1] = g_store_visit.z;
    g_preview_item = nullptr;
    g_page = PAGE_DRIVING;
}

// Both refusals come before any change; after that the coins and the collection change together
// and are undone together if the save fails. With 500 coins and a price of 800 the refusal reads
// "Needs $300 More".
static void store_buy(const CollectionItem *e) {
    char msg[48];
    int32_t price = item_price(e);
    if (g_collection_count >= COLLECTION_MAX) {
        corner_message("Collection Is Full");
        return;
    }
    if (g_coins < price) {
        snprintf(msg, sizeof msg, "Needs $%lld More", (long long)((int64_t)price - g_coins));
        corner_message(msg);
        return;
    }
    CollectionItem copy = *e;   // the stock is rebuilt below
    const int32_t coins_before = g_coins;
    g_coins = coins_add(g_coins, -(int64_t)price);
    // The owned copy carries no seen id. The original id is still needed below and is read through
    // e.
    copy.seen_id = 0;
    g_collection[g_collection_count++] = copy;
    kv_set("vk_coins", g_coins);
    // The coins and the item reach the disk together, or the purchase does
    // not happen: paying for what the next start would not have is worse.
    if (!collection_pair_save()) {
        // The new item was appended, so lowering the count removes it. The stored coin value is
        // set back too, or it would disagree with g_coins.
        g_collection_count--;
        g_coins = coins_before;
        kv_set("vk_coins", g_coins);
        corner_message("Could Not Save Purchase");
        return;
    }
    // This has to come before store_stock_build, after which e may no longer point at the bought
    // item.
    if (e->seen_id != 0) seen_car_remove(e->seen_id);
    store_stock_build();
    snprintf(msg, sizeof msg, "Bought for $%d", price);
    corner_message(msg);
}

// Sells by moving the last item into the freed slot, so the order of the collection is not kept
// and any index to the last item must follow it. The values needed to undo the sale are taken
// before the first change.
static void store_sell(int index) {
    char msg[48];
    if (index < 0 || index >= g_collection_count) return;
    int32_t price = item_sell_price(&g_collection[index], &g_store_visit);
    const int32_t coins_before = g_coins, driven_before = g_driven_item;
    const CollectionItem sold = g_collection[index];
    g_coins = coins_add(g_coins, price);
    kv_set("vk_coins", g_coins);
    const int last = g_collection_count - 1;
    const bool sold_driven = g_driven_item == index;
    g_collection[index] = g_collection[last];
    g_collection_count--;
    // With 5 items, selling 1 while driving 4 moves item 4 to slot 1, so g_driven_item becomes 1.
    // If the driven item itself is sold it becomes -1. The stored value is one higher, so 0 means
    // none.
    if (sold_driven) g_driven_item = -1;
    else if (g_driven_item == last) g_driven_item = index;
    kv_set("vk_drive", g_driven_item + 1);
    // The item leaves the items file in the same step as the coins arrive
    // in the settings file, or the sale does not happen.
    if (!collection_pair_save()) {
        g_collection_count++;
        g_collection[index] = sold;   // the last entry is still in its place
        g_driven_item = driven_before;
        g_coins = coins_before;
        kv_set("vk_coins", g_coins);
        kv_set("vk_drive", g_driven_item + 1);
        corner_message("Could Not Save Sale");
        return;
    }
    snprintf(msg, sizeof msg, "Sold for $%d", price);
    corner_message(msg);
    // Done after the save has succeeded, so a failed sale leaves the current car untouched.
    if (sold_driven) car_rebuild();
    // Selling from the bottom row would leave the cursor one past the end. With nothing left,
    // store_key puts it at 0 on the next key.
    if (g_collection_count > 0 && g_store_cursor[3] >= g_collection_count) g_store_cursor[3] = g_collection_count - 1;
}

// Each key first works out the length of the current list and pulls the cursor into it, then
// enters, goes back or moves. Right enters like Return and Left goes back like Escape. A page
// number outside the enum is treated as the sell page.
static void store_key(uint16_t k) {
    int sub = g_store_page;
    if (sub < STORE_MENU || sub > STORE_SELL) sub = STORE_SELL;
    int n;
    // There are four cursor slots for five pages: the sell page shares slot 3 with the items page,
    // since index 4 would be past the array. Entering either page from its parent resets the slot.
    int *cursor = &g_store_cursor[sub == STORE_SELL ? 3 : sub];
    switch (sub) {
    case STORE_MENU: case STORE_BUY: n = 4; break;
    case STORE_KINDS: n = g_store_kind_count; break;
    case STORE_ITEMS: n = store_items_rebuild(); break;
    default: n = g_collection_count; break;
    }
    // Buying and selling shorten the lists, so the cursor kept from the last key may be past the
    // end. An empty list puts it at 0, and the cursor < n tests below then stop any purchase or
    // sale.
    if (*cursor > n - 1) *cursor = n > 0 ? n - 1 : 0;
    if (*cursor < 0) *cursor = 0;

    if (k == KEY_RETURN || k == KEY_SPACE || k == KEY_RIGHT) {
        switch (sub) {
        case STORE_MENU:
            if (*cursor == 0) { g_store_page = STORE_BUY; g_store_cursor[1] = 0; }
            else if (*cursor == 1) { g_store_page = STORE_SELL; g_store_cursor[3] = 0; }
            else if (*cursor == 2) { g_return_page = PAGE_STORE; g_collection_cursor = 0; g_page = PAGE_COLLECTION; }
            else store_leave();
            break;
        case STORE_BUY: {
            int32_t kinds[64];
            // The cap equals the size of g_store_kinds, so the copy below always fits.
            int m = count_stock_kinds(*cursor, kinds, 64);
            g_store_category = *cursor;
            memcpy(g_store_kinds, kinds, sizeof(int32_t) * (size_t)m);
            g_store_kind_count = m;
            // A category with no stock keeps the player on this page.
            if (m > 0) { g_store_page = STORE_KINDS; g_store_cursor[2] = 0; }
            break;
        }
        case STORE_KINDS:
            if (n > 0) { g_store_kind_sel = *cursor; g_store_page = STORE_ITEMS; g_store_cursor[3] = 0; }
            break;
        case STORE_ITEMS:
            if (*cursor < n) store_buy(g_store_rows[*cursor]);
            break;
        default:
            if (*cursor < n) store_sell(*cursor);
            break;
        }
        return;
    }
    if (k == KEY_M || k == KEY_ESCAPE || k == KEY_LEFT) {
        switch (sub) {
        case STORE_SELL: g_store_page = STORE_MENU; break;
        case STORE_ITEMS: g_store_page = STORE_KINDS; break;
        case STORE_KINDS: g_store_page = STORE_BUY; break;
        case STORE_BUY: g_store_page = STORE_MENU; break;
        default: store_leave(); break;
        }
        return;
    }
    if (n >= 1 && is_down(k)) *cursor = wrap_step(*cursor, 1, n);
    if (n >= 1 && is_up(k)) *cursor = wrap_step(*cursor, n - 1, n);
}

// Loads the selected item's name into the shared text buffer with the cursor at its end. The
// caller must have brought g_collection_cursor into range. Mode 0 marks an item name, so Escape
// returns to the collection; text entry works with at most 27 characters, hence the cut.
static void rename_begin() {
    const CollectionItem &e = g_collection[g_collection_cursor];
    g_text_entry_mode = 0;
    memset(g_text_entry, 0, sizeof g_text_entry);
    size_t len = strnlen(e.name, sizeof e.name);
    if (len > 27) len = 27;
    memcpy(g_text_entry, e.name, len);
    g_text_cursor = (int32_t)len;
    SDL_StartTextInput();
    g_page = PAGE_TEXT_ENTRY;
}

// A negative g_collection_popup means the list has the keys; 0 to 2 is the chosen row of the open
// popup. Escape closes the popup first, and a second press leaves the page.
static void collection_key(uint16_t k) {
    const int n = g_collection_count;
    if (g_collection_popup < 0) {
        if (is_down(k) && n > 0) g_collection_cursor = wrap_step(g_collection_cursor, 1, n);
        else if (is_up(k) && n > 0) g_collection_cursor = wrap_step(g_collection_cursor, n - 1, n);
        else if (k == KEY_M || k == KEY_ESCAPE || k == KEY_LEFT) g_page = g_return_page;
        else if (k == KEY_RETURN && n > 0) {
            if (g_collection_cursor >= n) g_collection_cursor = n - 1;
            // Kinds from 200 up get the popup, whose first two rows make the item the driven one;
            // for other kinds renaming is the one action.
            if (g_collection[g_collection_cursor].kind >= 200) g_collection_popup = 0;
            else rename_begin();
        }
        return;
    }
    if (k == KEY_M || k == KEY_ESCAPE || k == KEY_LEFT) { g_collection_popup = -1; return; }
    if (is_down(k)) { g_collection_popup = wrap_step(g_collection_popup, 1, 3); return; }
    if (is_up(k)) { g_collection_popup = wrap_step(g_collection_popup, 2, 3); return; }
    if (k != KEY_RETURN || n == 0) return;
    const int row = g_collection_popup;
    // Closed before acting, so the popup is not still open when the player comes back from the Car
    // or text page.
    g_collection_popup = -1;
    if (g_collection_cursor >= n) g_collection_cursor = n - 1;
    if (row == 0 || row == 1) {
        g_driven_item = g_collection_cursor;
        kv_set("vk_drive", g_collection_cursor + 1);
        car_rebuild();
        if (row == 0) {
            char msg[48];
            snprintf(msg, sizeof msg, "Driving %.27s", g_collection[g_collection_cursor].name);
            corner_message(msg);
        } else {
            // The flag sends Escape on the Car page back here, and g_return_page is left alone so
            // that the collection still knows its own way back.
            g_car_cursor = 1;
            g_car_from_collection = 1;
            g_page = PAGE_CAR;
        }
    } else {
        rename_begin();
    }
}

// Space stands first because index 0 is also the fallback for characters outside this set.
static const char TEXT_ALPHABET[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'-";

static void text_entry_key(uint16_t k) {
    int len = (int)strnlen(g_text_entry, 27);
    if (g_text_cursor > len) g_text_cursor = len;
    if (g_text_cursor < 0) g_text_cursor = 0;
    if (k == KEY_ESCAPE) {
        SDL_StopTextInput();
        if (g_text_cursor != 0) {
            while (len > 0 && g_text_entry[len - 1] == ' ') g_text_entry[--len] = 0;
            if (g_text_cursor > len) g_text_cursor = len;
        }
        g_page = g_text_entry_mode ? PAGE_WORLD : PAGE_COLLECTION;
    } else if (k == KEY_RETURN) {
        // Return hands over to text_entry_end, which Escape does not call.
        text_entry_end(1);
    } else if (k == KEY_BACKSPACE) {
        if (g_text_cursor > 0) {
            // The length includes the terminator. With "CAB" and the cursor at 2, "B" and the zero
            // move to index 1, giving "CB" with the cursor at 1.
            memmove(g_text_entry + g_text_cursor - 1, g_text_entry + g_text_cursor, (size_t)(len - g_text_cursor + 1));
            g_text_cursor--;
        }
    } else if (k == KEY_LEFT) {
        if (g_text_cursor > 0) g_text_cursor--;
    } else if (k == KEY_RIGHT) {
        if (g_text_cursor < len) {
            g_text_cursor++;
        } else if (len <= 26) {
            // Moving right at the end adds a space, up to 27 characters in all.
            g_text_entry[len] = ' ';
            g_text_entry[len + 1] = 0;
            g_text_cursor = len + 1;
        }
    } else if (k == KEY_UP || k == KEY_DOWN) {
        // Past the last letter there is nothing to change, so a space is added first, unless the
        // text is full. Up then turns it into "A" and Down into "-". The cursor stays put, so
        // further presses change the same letter.
        if (g_text_cursor >= len) {
            if (len > 26) return;
            g_text_entry[len] = ' ';
            g_text_entry[len + 1] = 0;
        }
        const int count = (int)sizeof TEXT_ALPHABET - 1;
        const char *at = strchr(TEXT_ALPHABET, g_text_entry[g_text_cursor]);
        // strchr also matches the terminator, so *at is checked to rule that out.
        int i = (at && *at) ? (int)(at - TEXT_ALPHABET) : 0;
        i = wrap_step(i, k == KEY_UP ? 1 : count - 1, count);
        g_text_entry[g_text_cursor] = TEXT_ALPHABET[i];
    }
}

// g_page is read once per key, so a key that opens a page is not also handled by the page it
// opened.
void ui_key_action(uint16_t k) {
    int dir;
    switch (g_page) {
    case PAGE_GARAGE: main_menu_key(k); break;
    case PAGE_DRIVING: driving_key(k); break;
    case PAGE_PAUSE: pause_key(k); break;
    case PAGE_MAP: map_key(k); break;
    case PAGE_HOW_TO_PLAY:
        if (k == KEY_M || k == KEY_RETURN || k == KEY_ESCAPE) g_page = g_return_page;
        break;
    case PAGE_FREE_SHOP:
        if (is_down(k)) g_shop_cursor = wrap_step(g_shop_cursor, 1, 11);
        else if (is_up(k)) g_shop_cursor = wrap_step(g_shop_cursor, 10, 11);
        else if (k == KEY_M || k == KEY_ESCAPE) g_page = g_return_page;
        else if (step_dir(k, &dir)) shop_tuning_step(dir);
        break;
    case PAGE_WORLD: world_page_key(k); break;
    case PAGE_SKY:
        if (is_down(k)) g_sky_cursor = wrap_step(g_sky_cursor, 1, 6);
        else if (is_up(k)) g_sky_cursor = wrap_step(g_sky_cursor, 5, 6);
        else if (k == KEY_M || k == KEY_ESCAPE) g_page = g_return_page;
        else if (step_dir(k, &dir)) sky_setting_step(g_sky_cursor, dir);
        break;
    case PAGE_CAR:
        // The mask wraps eight rows in both directions: 7 + 1 gives 0 and 0 - 1 gives 7.
        if (is_down(k)) g_car_cursor = (g_car_cursor + 1) & 7;
        else if (is_up(k)) g_car_cursor = (g_car_cursor - 1) & 7;
        else if (k == KEY_M || k == KEY_ESCAPE) g_page = g_car_from_collection ? PAGE_COLLECTION : PAGE_GARAGE;
        else if (step_dir(k, &dir)) car_page_step(dir);
        break;
    case PAGE_GRAPHICS:
        if (is_down(k)) g_graphics_cursor = wrap_step(g_graphics_cursor, 1, 11);
        else if (is_up(k)) g_graphics_cursor = wrap_step(g_graphics_cursor, 10, 11);
        else if (k == KEY_M || k == KEY_ESCAPE) g_page = g_return_page;
        else if (step_dir(k, &dir)) graphics_setting_step(g_graphics_cursor, dir);
        break;
    case PAGE_CONTROLS: controls_key_action(k); break;
    case PAGE_FOUND_LIST:
        if (k == KEY_M || k == KEY_RETURN || k == KEY_ESCAPE) g_page = g_return_page;
        else if (k == KEY_RIGHT || k == KEY_DOWN) g_found_page++;
        else if (k == KEY_LEFT || k == KEY_UP) g_found_page = g_found_page <= 0 ? 7 : g_found_page - 1;
        break;
    case PAGE_STORE: store_key(k); break;
    case PAGE_COLLECTION: collection_key(k); break;
    case PAGE_TEXT_ENTRY: text_entry_key(k); break;
    case PAGE_WORLD_LIST: world_list_key(k); break;
    default: break;
    }
    // The notice that the run saves nothing is said once, at the start.
    if (g_page != PAGE_GARAGE) g_saves_notice = 0;
}
