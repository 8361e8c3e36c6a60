// The six settings pages: Free Shop, World, Sky and Weather, Car, Graphics
// and Controls. They only draw; the keys and steppers change the values.
#include <SDL_keyboard.h>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "models/vehicle.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "ui/draw2d.h"
#include "ui/input.h"
#include "ui/key_learning.h"
#include "ui/page_state.h"
#include "ui/pages.h"
#include "ui/settings_pages.h"
#include "ui/text.h"
#include "ui/ui_services.h"

// One slot per learnable action, with room for 23 characters and the terminator. action_key_text
// refills a slot whenever it is asked for that action, so a pointer into it shows the latest name,
// not the one from the time of the call.
char g_key_names[12][24];

// The position in the table is the stored value: a g_tuning_preset of 4 reads as Rally. Reordering
// entries here or in the other name tables relabels values that are already set.
static const char *const PRESET_NAMES[9] = {"Stock", "Supercar", "Muscle Car", "Tuner", "Rally",
                                            "Electric", "Hypercar", "Monster Truck", "Custom"};
// Label 0 goes with g_tuning_preset. From 1 on, label i names g_car_tuning[i - 1], so Grip at 4
// shows t[3].
static const char *const SHOP_ROW_LABELS[11] = {"Preset", "Top Speed", "Acceleration", "Power Curve", "Grip", "Brakes",
                                                "Steering", "Handbrake Slide", "Toughness", "Air Control", "Rocket Rate"};
static const char *const POWER_CURVE_NAMES[5] = {"Low End Torque", "Even Pull", "Turbo Rush", "Electric Instant",
                                                 "Truck Steady"};
static const char *const STEERING_NAMES[5] = {"Slow", "Easy", "Normal", "Quick", "Sharp"};
static const char *const SLIDE_NAMES[4] = {"Short", "Normal", "Long", "Endless"};
static const char *const TOUGHNESS_NAMES[5] = {"Fragile", "Normal", "Tough", "Tank", "Unbreakable"};
static const char *const AIR_NAMES[3] = {"Off", "Some", "Full"};
static const char *const ROCKET_RATE_NAMES[4] = {"Slow", "Normal", "Fast", "Rapid"};

static const char *const WORLD_ROW_LABELS[9] = {"Hills", "Road Curves", "Ramps", "Bridges", "Road Obstacles",
                                                "Traffic", "Scenery", "Area Size", "Saucers"};
// Row r goes with WORLD_ROW_LABELS[r] and g_settings[18 + r]. Traffic is row 5, so a 3 in
// g_settings[23] reads as Busy. The two tables and the settings must keep the same order.
static const char *const WORLD_VALUE_NAMES[9][5] = {
    {"Flat", "Low", "Normal", "High", "Huge"},
    {"Straight", "Gentle", "Normal", "Twisty", "Wild"},
    {"None", "Few", "Some", "Many", "Lots"},
    {"None", "Few", "Some", "Many", "Every Crossing"},
    {"None", "Few", "Some", "Many", "Lots"},
    {"None", "Light", "Normal", "Busy", "Heavy"},
    {"Sparse", "Light", "Normal", "Dense", "Packed"},
    {"Tiny", "Small", "Normal", "Large", "Huge"},
    {"None", "Rare", "Some", "Many", "Invasion"},
};

static const char *const SKY_ROW_LABELS[6] = {"Day Length", "Time of Day", "Sunset Length", "Night Look", "Weather",
                                              "Weather Changes"};
static const char *const DAY_LENGTH_NAMES[5] = {"Stopped", "4 Min", "10 Min", "24 Min", "60 Min"};
static const char *const SUNSET_NAMES[4] = {"Quick", "Normal", "Long", "Golden Hours"};
static const char *const NIGHT_LOOK_NAMES[3] = {"Natural", "Neon", "Neon Grid"};
// A const array at file scope is private to its file in C++ unless an extern declaration comes
// first. The header included above supplies that for this table and the other non-static ones, and
// its array sizes must match these.
const char *const WEATHER_NAMES[6] = {"Clear", "Clouds", "Rain", "Storm", "Fog", "Snow"};
static const char *const WEATHER_CHANGE_NAMES[3] = {"Slow", "Normal", "Fast"};

const char *const CAR_ROW_LABELS[8] = {"Car", "Paint", "Wheels", "Wing", "Stripe", "Pattern", "Pattern Color", "Lights"};
const char *const CAR_BODY_NAMES[4] = {"Steel Wedge", "Low Wedge", "Wide Strakes", "The Fin"};
// Serves both paint and pattern colour. A collection item counts its paint from 1, because 0 means
// the original paint; the other users on the Car page count from 0.
const char *const PAINT_NAMES[24] = {"Red", "White", "Steel", "Black", "Yellow", "Blue", "Green", "Orange",
                                     "Teal", "Purple", "Pink", "Maroon", "Navy", "Lime", "Cream", "Brown",
                                     "Sky", "Gold", "Gray", "Mint", "Coral", "Olive", "Magenta", "Copper"};
const char *const WHEEL_NAMES[6] = {"Silver", "Black", "Gold", "White", "Red", "Bronze"};
const char *const WING_NAMES[3] = {"None", "Lip", "Big Wing"};
const char *const STRIPE_NAMES[6] = {"None", "White", "Black", "Red", "Blue", "Gold"};
const char *const PATTERN_NAMES[19] = {"None", "Herringbone", "Honeycomb", "Scales", "Tartan", "Harlequin", "Waves",
                                       "Spots", "Rings", "Waffle", "Stars", "Hearts", "Rainbow", "Tie-Dye", "Leopard",
                                       "Giraffe", "Cow Spots", "Tiger Stripes", "Feathers"};

static const char *const GRAPHICS_ROW_LABELS[11] = {"Draw Distance", "Detail", "Auto Quality", "Smooth Edges", "HUD",
                                                    "Frame Meter", "Neon Text", "Glass HUD", "Art Texture", "Realism",
                                                    "Screen Shake"};
// Rows with fewer than four names end in null pointers. GRAPHICS_OPTION_COUNTS gives the number of
// options for each row, and pick turns a null that still gets through into an empty text.
static const char *const GRAPHICS_VALUE_NAMES[11][4] = {
    {"Near", "Medium", "Far", "Max"}, {"Low", "Medium", "High", "Max"}, {"Off", "On"}, {"Off", "On"}, {"Off", "On"},
    {"Off", "FPS", "MS", "FPS and MS"}, {"Off", "On"}, {"Off", "On"}, {"Fabric", "Realistic", "None"},
    {"Off 0/3", "Soft 1/3", "Rich 2/3", "Max 3/3"}, {"Off", "Low", "Medium", "Max"},
};

// Wraps any index into 0 to n - 1, negative ones too: C++ gives -1 % 9 as -1, adding 9 makes 8,
// and the last % brings sums of n or more back into range. n must be above zero.
static int mod_index(int v, int n) { return ((v % n) + n) % n; }

// Unlike mod_index, an index out of range gives an empty text instead of another option's name, so
// a bad value shows as a blank. The result is never null, so it can go straight to a %s.
static const char *pick(const char *const *names, int count, int v) {
    if (v < 0 || v >= count) return "";
    return names[v] ? names[v] : "";
}

// A settings row: "< %s >" on the cursor row, "  %s" elsewhere.
static void settings_row(const char *label, const char *value, int label_x, int value_x, int y, bool selected) {
    const uint16_t c = selected ? UI_HIGHLIGHT : UI_WHITE;
    text_draw(g_font_small, label, label_x, y, c);
    // A null value marks a row that performs an action. It shows its label alone, and only the
    // colour tells that the cursor is on it.
    if (!value) return;
    char text[64];
    // Both formats put two characters before the value. Text is drawn in cells of fixed width, so
    // the value stays in place when the cursor arrives or leaves.
    snprintf(text, sizeof text, selected ? "< %s >" : "  %s", value);
    text_draw(g_font_small, text, value_x, y, c);
}

static void centred(const char *text, int y, uint16_t colour) {
    text_draw(g_font_small, text, text_centre_x(g_font_small, text), y, colour);
}

static void free_shop_draw() {
    page_dim();
    page_title("Free Shop", 4);
    // The row number picks the value, the label and the height at once, and g_shop_cursor counts
    // in the same order. Adding a row means changing the label table, the switch and this bound
    // together.
    for (int i = 0; i < 11; i++) {
        char v[32];
        const int *t = g_car_tuning;
        switch (i) {
        case 0: snprintf(v, sizeof v, "%s", pick(PRESET_NAMES, 9, g_tuning_preset)); break;
        // The speed table is indexed directly, without the range test in pick, so the index is
        // wrapped to its nine entries first.
        case 1: snprintf(v, sizeof v, "%d mph", TOP_SPEED_MPH[mod_index(t[0], 9)]); break;
        // Levels are stored from 0 and shown from 1, so a stored 0 reads "1 of 10" and 9 reads "10
        // of 10". The number is not clamped here.
        case 2: snprintf(v, sizeof v, "%d of %d", t[1] + 1, 10); break;
        case 3: snprintf(v, sizeof v, "%s", pick(POWER_CURVE_NAMES, 5, t[2])); break;
        case 4: snprintf(v, sizeof v, "%d of %d", t[3] + 1, 10); break;
        case 5: snprintf(v, sizeof v, "%d of %d", t[4] + 1, 6); break;
        case 6: snprintf(v, sizeof v, "%s", pick(STEERING_NAMES, 5, t[5])); break;
        case 7: snprintf(v, sizeof v, "%s", pick(SLIDE_NAMES, 4, t[6])); break;
        case 8: snprintf(v, sizeof v, "%s", pick(TOUGHNESS_NAMES, 5, t[7])); break;
        case 9: snprintf(v, sizeof v, "%s", pick(AIR_NAMES, 3, t[8])); break;
        default: snprintf(v, sizeof v, "%s", pick(ROCKET_RATE_NAMES, 4, t[9])); break;
        }
        settings_row(SHOP_ROW_LABELS[i], v, 10, 106, 24 + 12 * i, i == g_shop_cursor);
    }
}

static void world_page_draw() {
    page_dim();
    page_title("World", 2);
    // Row 0 is the start area, rows 1 to 9 are the stepped settings in g_settings[18] to
    // g_settings[26], and rows 10 to 12 are actions without a value. Rows are 11 pixels apart,
    // which puts the last at y = 152, well above the message at 226.
    for (int i = 0; i < 13; i++) {
        const int y = 20 + 11 * i;
        const bool sel = i == g_world_cursor;
        if (i == 0) settings_row("Start Area", g_start_anywhere ? "Anywhere" : "City", 6, 124, y, sel);
        else if (i <= 9) settings_row(WORLD_ROW_LABELS[i - 1], pick(WORLD_VALUE_NAMES[i - 1], 5, g_settings[17 + i]), 6, 124, y, sel);
        else if (i == 10) settings_row(g_new_world ? "New World Made" : "Make a New World", nullptr, 6, 124, y, sel);
        else if (i == 11) settings_row("Save World File", nullptr, 6, 124, y, sel);
        else settings_row("Load World File", nullptr, 6, 124, y, sel);
    }
    if (g_world_msg[0]) {
        char msg[64];
        // The precision cuts the message to the 63 characters that fit beside the terminator.
        snprintf(msg, sizeof msg, "%.63s", g_world_msg);
        centred(msg, 226, UI_GREEN);
    }
}

// Turns a day fraction into a 12-hour clock: 0.75 is minute 1080, hour 18, shown as "6:00 PM".
// Whole days drop out, so 1.75 gives the same text. size must be the real size of out.
void time_of_day_text(char *out, int size, float time_of_day) {
    // Rounding down matters below zero: a fraction just under 0 becomes minute -1 and then 1439,
    // or 11:59 PM, where a plain cast would give midnight.
    int m = (int)floorf(time_of_day * 1440.0f) % 1440;
    if (m < 0) m += 1440;
    int h = (m / 60) % 12;
    // Hours 0 and 12 both leave 0 after the remainder and are written as 12, so minute 0 is 12:00
    // AM and minute 720 is 12:00 PM.
    if (h == 0) h = 12;
    snprintf(out, (size_t)size, "%d:%02d %s", h, m % 60, m < 720 ? "AM" : "PM");
}

static void sky_page_draw() {
    page_dim();
    page_title("Sky and Weather", 4);
    for (int i = 0; i < 6; i++) {
        char v[48];
        switch (i) {
        case 0: snprintf(v, sizeof v, "%s", pick(DAY_LENGTH_NAMES, 5, g_settings[0])); break;
        // This row shows the running clock, not g_settings[1]; the other five rows read the
        // g_settings entry with their own row number.
        case 1: time_of_day_text(v, sizeof v, g_time_of_day); break;
        case 2: snprintf(v, sizeof v, "%s", pick(SUNSET_NAMES, 4, g_settings[2])); break;
        case 3: snprintf(v, sizeof v, "%s", pick(NIGHT_LOOK_NAMES, 3, g_settings[3])); break;
        case 4:
            // 6 is one past the last weather name and means the weather changes by itself. The
            // weather of the moment then comes from g_weather, since the setting no longer names
            // one.
            if (g_settings[4] == 6) snprintf(v, sizeof v, "Changing, Now %s", pick(WEATHER_NAMES, 6, g_weather));
            else snprintf(v, sizeof v, "%s", pick(WEATHER_NAMES, 6, g_settings[4]));
            break;
        default: snprintf(v, sizeof v, "%s", pick(WEATHER_CHANGE_NAMES, 3, g_settings[5])); break;
        }
        settings_row(SKY_ROW_LABELS[i], v, 10, 106, 28 + 14 * i, i == g_sky_cursor);
    }
}

// Counts down from 26 with the unlock step held between 0 and 26: step 5 leaves 21, a negative
// step leaves all 26, and anything past 26 leaves 0, never a negative count.
int locked_garage_options() {
    int step = g_unlock_step < 0 ? 0 : g_unlock_step;
    return 26 - (step < 26 ? step : 26);
}

// Shows one of two cars: the driven collection item if it is a vehicle, otherwise the garage car
// described by g_car_look. Both branches fill the same eight rows, so a change to the row order
// must be made in both.
static void car_page_draw() {
    text_draw(g_font_medium, "Car", g_canvas_w / 2 - g_font_medium->cell_w * 3 / 2, 4, UI_HIGHLIGHT);
    // Only the canvas from y = 92 down is dimmed, where the rows begin; the part above stays at
    // full brightness.
    overlay_dim(0, 92, g_canvas_w, CANVAS_H);
    // The index tests come first so that g_collection is not read with a negative or outdated
    // index. Only kinds from 200 up count as vehicles.
    const bool own = g_driven_item >= 0 && g_driven_item < g_collection_count && g_collection[g_driven_item].kind >= 200;
    const CollectionItem *v = own ? &g_collection[g_driven_item] : nullptr;
    for (int i = 0; i < 8; i++) {
        char val[48];
        if (v) {
            switch (i) {
            case 0: snprintf(val, sizeof val, "%.27s", v->name); break;
            // 0 means the item keeps its own paint, so the names start at 1: 1 is Red, 24 is
            // Copper, and 25 wraps back to Red. Wheels work the same way with six names.
            case 1: snprintf(val, sizeof val, "%s", v->paint ? PAINT_NAMES[(v->paint - 1) % 24] : "Original"); break;
            case 2: snprintf(val, sizeof val, "%s", v->wheels ? WHEEL_NAMES[(v->wheels - 1) % 6] : "Original"); break;
            case 3: case 4: snprintf(val, sizeof val, "Garage Cars Only"); break;
            // The pattern needs no shift by one, because its table already has None at 0. The
            // pattern colour below also counts from 0.
            case 5: snprintf(val, sizeof val, "%s", PATTERN_NAMES[v->pattern % 19]); break;
            case 6: snprintf(val, sizeof val, "%s", PAINT_NAMES[v->pattern_colour % 24]); break;
            default:
                snprintf(val, sizeof val, "%s", g_car_emergency == 1 ? (v->lights ? "On" : "Off") : "Emergency Cars Only");
                break;
            }
        } else {
            switch (i) {
            // The garage car's values are zero-based and have no "Original" entry. Each is wrapped
            // to its table's length because the tables are indexed directly.
            case 0: snprintf(val, sizeof val, "%s", CAR_BODY_NAMES[mod_index(g_car_look.body, 4)]); break;
            case 1: snprintf(val, sizeof val, "%s", PAINT_NAMES[mod_index(g_car_look.paint, 24)]); break;
            case 2: snprintf(val, sizeof val, "%s", WHEEL_NAMES[mod_index(g_car_look.hub, 6)]); break;
            case 3: snprintf(val, sizeof val, "%s", WING_NAMES[mod_index(g_car_look.wing, 3)]); break;
            case 4: snprintf(val, sizeof val, "%s", STRIPE_NAMES[mod_index(g_car_look.stripe, 6)]); break;
            case 5: snprintf(val, sizeof val, "%s", PATTERN_NAMES[mod_index(g_own_pattern, 19)]); break;
            case 6: snprintf(val, sizeof val, "%s", PAINT_NAMES[mod_index(g_own_pattern_colour, 24)]); break;
            default: snprintf(val, sizeof val, "Emergency Cars Only"); break;
            }
        }
        settings_row(CAR_ROW_LABELS[i], val, 24, 108, 95 + 10 * i, i == g_car_cursor);
    }
    if (v) {
        char line[64];
        // Vehicle kinds start at 200, so kind 203 takes name 3.
        const char *name = VEHICLE_NAMES[(v->kind - 200) % 21];
        snprintf(line, sizeof line, "A %s from My Collection", name ? name : "");
        centred(line, 218, UI_HINT);
    }
    // The bottom line has one place and three candidates. A chosen pattern that the Art Texture
    // setting keeps from showing comes first, then the count of locked options, then the
    // all-unlocked text.
    const bool pattern = v ? v->pattern != 0 : g_own_pattern != 0;
    char line[64];
    const int n = locked_garage_options();
    if (pattern && g_settings[SETTING_ART_TEXTURE] == 2) snprintf(line, sizeof line, "Patterns show when Art Texture is on.");
    else if (n > 0) snprintf(line, sizeof line, "%d more in treasure chests", n);
    else snprintf(line, sizeof line, "Everything unlocked");
    centred(line, 230, UI_HINT);
}

static void graphics_page_draw() {
    page_dim();
    page_title("Graphics", 4);
    for (int i = 0; i < 11; i++) {
        // Row i shows g_settings[7 + i], so the eleven rows cover entries 7 to 17, just below the
        // world settings that start at 18.
        const int value = g_settings[7 + i];
        const char *name = pick(GRAPHICS_VALUE_NAMES[i], GRAPHICS_OPTION_COUNTS[i], value);
        char v[40];
        // Row 3 is Smooth Edges. While the chosen value differs from the one in effect, the text
        // says so, for example "On, Next Start".
        if (i == 3 && value != g_smooth_edges_active) snprintf(v, sizeof v, "%s, Next Start", name);
        else snprintf(v, sizeof v, "%s", name);
        settings_row(GRAPHICS_ROW_LABELS[i], v, 10, 106, 28 + 14 * i, i == g_graphics_cursor);
    }
}

// The learned key's name, "Key" when SDL has none, or the default label.
static const char *action_key_text(int i, bool *learned) {
    *learned = g_action_keys[i] != 0;
    // 0 is SDL's unknown scancode and here means that no key was learned. The caller uses the flag
    // to dim the default label.
    if (!*learned) return KEY_LABELS[i];
    // The name is copied into the action's own slot, cut to 23 characters, so asking for another
    // action does not overwrite it. SDL gives an empty text for a key without a name, which the
    // next line replaces.
    snprintf(g_key_names[i], sizeof g_key_names[i], "%s", SDL_GetScancodeName((SDL_Scancode)g_action_keys[i]));
    return g_key_names[i][0] ? g_key_names[i] : "Key";
}

// Draws either the table of actions or, while g_learning is 1, the step-by-step learning screen.
// It changes no bindings; it only shows what g_pad_buttons and g_action_keys hold.
static void controls_page_draw() {
    page_dim();
    if (g_learning != 1) {
        page_title("Controls", 4);
        text_draw(g_font_small, "Action", 10, 22, UI_HINT);
        text_draw(g_font_small, "Button", 118, 22, UI_HINT);
        text_draw(g_font_small, "Key", 214, 22, UI_HINT);
        // Rows 0 to 11 are actions that can be rebound; 12 and 13 are commands. The cursor counts
        // through all 14, but the binding arrays may only be read in the first branch.
        for (int i = 0; i < 14; i++) {
            const int y = 34 + 11 * i;
            const uint16_t c = i == g_controls_cursor ? UI_HIGHLIGHT : UI_WHITE;
            if (i < 12) {
                text_draw(g_font_small, ACTION_NAMES[i], 10, y, c);
                // While a press is awaited, the prompt replaces the button name on the cursor row
                // only.
                const bool waiting = i == g_controls_cursor && g_learn_waiting != 0;
                text_draw(g_font_small, waiting ? "Press One" : pad_button_name(g_pad_buttons[i]), 118, y, c);
                bool learned;
                const char *key = action_key_text(i, &learned);
                // A default label keeps the hint colour even under the cursor, so learned keys can
                // always be told from defaults.
                text_draw(g_font_small, key, 214, y, learned ? c : UI_HINT);
            } else if (i == 12) {
                text_draw(g_font_small, "Learn Buttons", 10, y + 3, c);
            } else {
                text_draw(g_font_small, "Reset to Defaults", 10, y + 2, c);
            }
        }
        static const char *const LEGEND[4][3] = {
            {"Steer", "D-Pad or Stick", "Left Right or A D"},
            {"Fly Tip and Roll", "D-Pad", "Arrows"},
            {"Fly Up and Down", "Gas and Brake", "W and S"},
            {"Quit", "Menu + Start", "Alt F4"},
        };
        for (int r = 0; r < 4; r++) {
            text_draw(g_font_small, LEGEND[r][0], 10, 190 + 12 * r, UI_HINT);
            text_draw(g_font_small, LEGEND[r][1], 118, 190 + 12 * r, UI_HINT);
            text_draw(g_font_small, LEGEND[r][2], 214, 190 + 12 * r, UI_HINT);
        }
        return;
    }
    // The slot is held to 0 to 11 because it indexes the action names, the buttons and the keys
    // below. Slot 11 is shown as step 12 of 12.
    const int s = g_learn_slot < 0 ? 0 : (g_learn_slot > 11 ? 11 : g_learn_slot);
    page_title("Learn Buttons", 8);
    char line[96];
    snprintf(line, sizeof line, "Step %d of %d", s + 1, 12);
    centred(line, 40, UI_HINT);
    centred("Press the Button or Key For", 70, UI_WHITE);
    text_draw(g_font_medium, ACTION_NAMES[s], text_centre_x(g_font_medium, ACTION_NAMES[s]), 88, UI_HIGHLIGHT);
    bool learned;
    const char *key = action_key_text(s, &learned);
    snprintf(line, sizeof line, "Now %s and %s", pad_button_name(g_pad_buttons[s]), key);
    centred(line, 120, UI_HINT);
    centred("Press the Same One to Keep It", 134, UI_HINT);
    // The message shows while its time is above zero; the time is not counted down here.
    if (g_controls_msg_time > 0.0f) {
        snprintf(line, sizeof line, "%.47s", g_controls_msg);
        centred(line, 156, 0xF3CB);
    }
    centred("Menu or Esc Cancels and Keeps the Old Buttons", 206, UI_WHITE);
    centred("Backspace Goes Back a Step", 220, UI_HINT);
}

// Draws the page that g_page selects. For any other page it draws nothing.
void settings_page_draw() {
    switch (g_page) {
    case PAGE_FREE_SHOP: free_shop_draw(); break;
    case PAGE_WORLD: world_page_draw(); break;
    case PAGE_SKY: sky_page_draw(); break;
    case PAGE_CAR: car_page_draw(); break;
    case PAGE_GRAPHICS: graphics_page_draw(); break;
    case PAGE_CONTROLS: controls_page_draw(); break;
    default: break;
    }
}
