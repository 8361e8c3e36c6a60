/*
 * Turns keyboard and game pad input into one set of key codes, so the rest of the game can ask
 * about default keys whatever the player has bound. Held input is polled: pad_poll writes pad
 * state into g_virtual_keys, and action_key_held merges that with the physical keys and the
 * bindings. Presses take another path, where pad_button_down translates a button into a key and
 * passes it to ui_key_action. Both paths depend on g_page, since bindings apply mainly while
 * driving. g_pad_state must already include a new press when pad_button_down runs, or its
 * two-button combinations are missed.
 */
#include "ui/input.h"

#include <cstdio>

#include "game/game_state.h"
#include "persist/settings.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

// The tables indexed by ACTION_COUNT share one order, that of the action constants, so a new
// action needs an entry at the same place in each.
const char *const ACTION_NAMES[ACTION_COUNT] = {
    "Gas", "Brake", "Rocket", "Change View", "Handbrake", "Cruise",
    "Map", "Menu", "Camera Nearer", "Camera Farther", "HUD On or Off", "Fly or Land",
};
const uint16_t DEFAULT_KEYS[ACTION_COUNT] = {
    KEY_UP, KEY_DOWN, KEY_SPACE, KEY_V, KEY_LSHIFT, KEY_CAPSLOCK, KEY_TAB, KEY_ESCAPE, KEY_MINUS, KEY_EQUALS, KEY_H, KEY_F,
};
const char *const KEY_LABELS[ACTION_COUNT] = {
    "Up or W", "Down or S", "Space", "V", "Either Shift", "Caps Lock", "Tab", "Esc", "-", "=", "H", "F",
};
const int32_t DEFAULT_PAD_BUTTONS[ACTION_COUNT] = {1, 0, 3, 2, 9, 100, 4, 6, 101, 10, 5, 102};
const int32_t OLD_PAD_BUTTONS[ACTION_COUNT] = {1, 0, 3, 2, 9, 10, 4, 6, 100, 101, 8, 102};

// Starts with the same values as DEFAULT_PAD_BUTTONS; change the two together.
int32_t g_pad_buttons[ACTION_COUNT] = {1, 0, 3, 2, 9, 100, 4, 6, 101, 10, 5, 102};
// Zero means the action has no key of its own and relies on its default.
int32_t g_action_keys[ACTION_COUNT];
uint8_t g_virtual_keys[SCANCODE_COUNT];
int16_t g_pad_stick_x;
PadState g_pad_state;
const uint8_t *g_key_state = nullptr;

// Rejecting codes of zero or less lets callers pass an unset g_action_keys entry directly; it
// simply reads as not held.
static bool key_down(int sc) {
    if (sc <= 0 || sc >= SCANCODE_COUNT || !g_key_state) return false;
    return g_key_state[sc] != 0;
}

// Searches the player's own keys, not the defaults. If two actions share a key, the lower-numbered
// one is returned; -1 means no action uses it.
int key_action_lookup(uint16_t sc) {
    for (int a = 0; a < ACTION_COUNT; a++)
        if (g_action_keys[a] != 0 && g_action_keys[a] == sc) return a;
    return -1;
}

// Besides the table entry, gas, brake and rocket accept the extra keys listed here.
bool key_is_default_for(uint16_t k, int a) {
    if (a < 0 || a >= ACTION_COUNT) return false;
    if (k == DEFAULT_KEYS[a]) return true;
    if (a == ACTION_GAS) return k == KEY_W;
    if (a == ACTION_BRAKE) return k == KEY_S;
    if (a == ACTION_ROCKET) return k == KEY_RETURN || k == KEY_SLASH || k == KEY_LCTRL;
    return false;
}

// The argument is a default key standing for an action, and the answer says whether that action is
// held by any route. Suppose Handbrake is bound to V: asking for Left Shift finds V held in the
// loop and returns 1, while asking for V returns 0 at the end because V now belongs to Handbrake.
int action_key_held(uint16_t c) {
    if (c < SCANCODE_COUNT && g_virtual_keys[c]) return 1;
    // Away from driving, bindings are ignored and the physical key counts as itself.
    if (g_page != PAGE_DRIVING) return key_down(c) ? 1 : 0;
    // Right Shift stands in for Left Shift only while Handbrake has no key of its own.
    if (c == KEY_LSHIFT && g_action_keys[ACTION_HANDBRAKE] == 0 && key_down(KEY_RSHIFT)) return 1;
    if ((c == KEY_UP || c == KEY_W) && key_down(g_action_keys[ACTION_GAS])) return 1;
    if ((c == KEY_DOWN || c == KEY_S) && key_down(g_action_keys[ACTION_BRAKE])) return 1;
    if ((c == KEY_SPACE || c == KEY_RETURN || c == KEY_SLASH || c == KEY_LCTRL) && key_down(g_action_keys[ACTION_ROCKET]))
        return 1;
    for (int a = ACTION_CHANGE_VIEW; a < ACTION_COUNT; a++)
        if (c == DEFAULT_KEYS[a] && key_down(g_action_keys[a])) return 1;
    if (!key_down(c)) return 0;
    // The default key itself is down. It still counts after its action is bound elsewhere, unless
    // another action has claimed it.
    const int a = key_action_lookup(c);
    if (a < 0 || c == DEFAULT_KEYS[a]) return 1;
    if (c == KEY_W && a == ACTION_GAS) return 1;
    if (c == KEY_S && a == ACTION_BRAKE) return 1;
    if (a == ACTION_ROCKET && (c == KEY_RETURN || c == KEY_SLASH || c == KEY_LCTRL)) return 1;
    return 0;
}

static bool pad_button(int b) { return b >= 0 && b < 15 && g_pad_state.buttons[b] != 0; }

// A negative code means no button and is never held. Triggers are analogue axes and count as held
// above 16000, roughly half of a 16-bit axis's travel.
int pad_button_held(int32_t code) {
    if (code < 0 || !g_pad_state.present) return 0;
    if (code == PAD_BOTH_SHOULDERS) return pad_button(9) && pad_button(10);
    if (code == PAD_RIGHT_TRIGGER) return g_pad_state.axes[5] > 16000;
    if (code == PAD_LEFT_TRIGGER) return g_pad_state.axes[4] > 16000;
    return pad_button(code) ? 1 : 0;
}

void pad_poll() {
    // Clearing before the presence test releases held keys when the pad is unplugged.
    for (int i = 0; i < SCANCODE_COUNT; i++) g_virtual_keys[i] = 0;
    if (!g_pad_state.present) return;
    g_pad_stick_x = g_pad_state.axes[0];
    g_virtual_keys[KEY_UP] = pad_button(11);
    g_virtual_keys[KEY_DOWN] = pad_button(12);
    g_virtual_keys[KEY_LEFT] = pad_button(13) || g_pad_stick_x < -PAD_STICK_THRESHOLD;
    g_virtual_keys[KEY_RIGHT] = pad_button(14) || g_pad_stick_x > PAD_STICK_THRESHOLD;
    if (g_page == PAGE_DRIVING) {
        // Bound gas and brake go to W and S, leaving the Up and Down values set from the D-pad
        // intact. These four actions need held state; the other bindings are handled as presses in
        // pad_button_down.
        g_virtual_keys[KEY_W] = (uint8_t)pad_button_held(g_pad_buttons[ACTION_GAS]);
        g_virtual_keys[KEY_S] = (uint8_t)pad_button_held(g_pad_buttons[ACTION_BRAKE]);
        g_virtual_keys[KEY_SPACE] = (uint8_t)pad_button_held(g_pad_buttons[ACTION_ROCKET]);
        g_virtual_keys[KEY_LSHIFT] = (uint8_t)pad_button_held(g_pad_buttons[ACTION_HANDBRAKE]);
    }
}

const char *pad_button_name(int32_t code) {
    static const char *const NAMES[15] = {"B", "A", "Y", "X", "Select", "Menu", "Start", "L3", "R3",
                                          "L1", "R1", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
    if (code >= 0 && code < 15) return NAMES[code];
    if (code == PAD_LEFT_TRIGGER) return "L2";
    if (code == PAD_RIGHT_TRIGGER) return "R2";
    if (code == PAD_BOTH_SHOULDERS) return "L1 + R1";
    return "None";
}

// The number in each stored name is the action's index, so vk_b0 and vk_k0 belong to action 0.
// Reordering the actions would attach saved bindings to the wrong ones.
void bindings_save() {
    char key[16];
    for (int j = 0; j < ACTION_COUNT; j++) {
        snprintf(key, sizeof key, "vk_b%d", j);
        kv_set(key, g_pad_buttons[j]);
        snprintf(key, sizeof key, "vk_k%d", j);
        kv_set(key, g_action_keys[j]);
    }
}

void pad_button_down(int32_t b) {
    // Guide with Start quits from anywhere.
    if (b == 5 && pad_button(6)) {
        quit_with_save();
        return;
    }
    if (b == 6 && pad_button(5)) {
        // Button 5 went down first and, if bound to the HUD, has already toggled it. Flip the
        // setting back and save it before quitting.
        if (g_page == PAGE_DRIVING && g_pad_buttons[ACTION_HUD] == 5) {
            g_settings[SETTING_HUD] = 1 - g_settings[SETTING_HUD];
            graphics_save();
        }
        quit_with_save();
        return;
    }
    // While a binding is being learned, the press goes to the controls page instead of acting on
    // its current meaning.
    if (g_page == PAGE_CONTROLS && (controls_learning() || g_learn_waiting > 0)) {
        controls_pad_action(b);
        return;
    }
    if (g_page == PAGE_DRIVING) {
        // The second shoulder completes the pair, but the first has already run its own action as
        // a single press. Undo that action, then send the fly key. With the default bindings,
        // pressing 10 and then 9 first moves the camera farther, so KEY_MINUS brings it nearer
        // again.
        if (g_pad_buttons[ACTION_FLY] == PAD_BOTH_SHOULDERS && (b == 9 || b == 10) && pad_button(9) && pad_button(10)) {
            const int other = b == 9 ? 10 : 9;
            if (g_pad_buttons[ACTION_CRUISE] == other) g_cruise_on = 0;
            if (g_pad_buttons[ACTION_CAMERA_FARTHER] == other) ui_key_action(KEY_MINUS);
            if (g_pad_buttons[ACTION_CAMERA_NEARER] == other) ui_key_action(KEY_EQUALS);
            if (g_pad_buttons[ACTION_CHANGE_VIEW] == other) {
                // Adding 6 modulo 7 steps back one view without going negative: 3 becomes 2 and 0
                // becomes 6.
                view_set((view_index() + 6) % 7);
                view_save();
            }
            if (g_pad_buttons[ACTION_HUD] == other) ui_key_action(KEY_H);
            ui_key_action(KEY_F);
            return;
        }
        if (b == g_pad_buttons[ACTION_FLY]) {
            ui_key_action(KEY_F);
            return;
        }
        // These tests are independent, so a button bound to several actions triggers each of them.
        // Gas, rocket and handbrake are absent because pad_poll reports them as held keys.
        if (b == g_pad_buttons[ACTION_BRAKE]) ui_key_action(KEY_S);
        if (b == g_pad_buttons[ACTION_CHANGE_VIEW]) ui_key_action(KEY_V);
        if (b == g_pad_buttons[ACTION_CRUISE]) ui_key_action(KEY_CAPSLOCK);
        if (b == g_pad_buttons[ACTION_MAP]) ui_key_action(KEY_TAB);
        if (b == g_pad_buttons[ACTION_CAMERA_NEARER]) ui_key_action(KEY_MINUS);
        if (b == g_pad_buttons[ACTION_CAMERA_FARTHER]) ui_key_action(KEY_EQUALS);
        if (b == g_pad_buttons[ACTION_HUD]) ui_key_action(KEY_H);
        if (b == g_pad_buttons[ACTION_MENU]) ui_key_action(KEY_ESCAPE);
        else if (b == 12) ui_key_action(KEY_DOWN);
        return;
    }
    // On the other pages these buttons have fixed meanings whatever the bindings say, and the
    // bound Map and Menu buttons are tested only if none of them matched.
    switch (b) {
    case 0: ui_key_action(KEY_ESCAPE); return;
    case 1: ui_key_action(KEY_RETURN); return;
    case 11: ui_key_action(KEY_UP); return;
    case 12: ui_key_action(KEY_DOWN); return;
    case 13: ui_key_action(KEY_LEFT); return;
    case 14: ui_key_action(KEY_RIGHT); return;
    default: break;
    }
    if (g_page == PAGE_MAP && b == g_pad_buttons[ACTION_MAP]) {
        ui_key_action(KEY_TAB);
        return;
    }
    if ((g_page == PAGE_PAUSE || g_page == PAGE_MAP) && b == g_pad_buttons[ACTION_MENU]) ui_key_action(KEY_ESCAPE);
}
