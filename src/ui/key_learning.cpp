/*
 * Turns key and pad presses on the Controls page into changed bindings. While g_learning is set a
 * press goes to the twelve-step wizard, else to the single row waiting for one, and otherwise a
 * key moves the cursor or picks a row. Both ways of learning write straight into g_pad_buttons and
 * g_action_keys, where a key of 0 means the action uses its defaults. The wizard saves only after
 * its last step, so cancelling just restores both arrays from g_binding_backup.
 */
#include "ui/key_learning.h"

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "ui/input.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

uint8_t g_learning;
int32_t g_learn_slot;
// The twelve pad bindings come first, then the twelve learned keys.
int32_t g_binding_backup[24];
char g_controls_msg[48];

bool controls_learning() { return g_learning != 0; }

static void controls_message(const char *text) {
    snprintf(g_controls_msg, sizeof g_controls_msg, "%s", text);
    g_controls_msg_time = 1.6f;
}

static void wizard_cancel() {
    memcpy(g_pad_buttons, g_binding_backup, sizeof g_pad_buttons);
    memcpy(g_action_keys, g_binding_backup + ACTION_COUNT, sizeof g_action_keys);
    g_learning = 0;
}

static void wizard_advance() {
    g_learn_slot++;
    if (g_learn_slot > 11) {
        g_learning = 0;
        bindings_save();
    }
}

static bool steering_key(uint16_t k) { return k == KEY_A || k == KEY_D || k == KEY_LEFT || k == KEY_RIGHT; }

static void wizard_key(uint16_t k) {
    const int s = g_learn_slot;
    if (steering_key(k)) {
        controls_message("That Key Steers, Press Another");
        return;
    }
    if (k == KEY_ESCAPE) {
        wizard_cancel();
        return;
    }
    if (k == KEY_BACKSPACE) {
        // The binding made in the earlier step stays until a new press replaces it.
        if (s > 0) g_learn_slot = s - 1;
        return;
    }
    for (int d = 0; d < s && d < ACTION_COUNT; d++) {
        // Earlier actions keep their keys: a learned key is compared if there is one, the defaults
        // only when it is 0.
        bool clash = g_action_keys[d] != 0 ? g_action_keys[d] == k : key_is_default_for(k, d);
        if (clash) {
            char msg[48];
            snprintf(msg, sizeof msg, "Already Used by %s", ACTION_NAMES[d]);
            controls_message(msg);
            return;
        }
    }
    // Later actions give the key up and return to their defaults, since their own step is still to
    // come.
    for (int d = s + 1; d < ACTION_COUNT; d++)
        if (g_action_keys[d] == k) g_action_keys[d] = 0;
    if (s >= 0 && s < ACTION_COUNT) g_action_keys[s] = key_is_default_for(k, s) ? 0 : k;
    wizard_advance();
}

static void wizard_pad(int32_t b) {
    const int s = g_learn_slot;
    if (s < 0 || s >= ACTION_COUNT) return;
    // Button 5 cancels unless this action is already bound to it; then the press confirms the
    // binding.
    if (b == 5 && g_pad_buttons[s] != 5) {
        wizard_cancel();
        return;
    }
    if (g_pad_buttons[s] == PAD_BOTH_SHOULDERS && (b == 9 || b == 10)) {
        // The first of the two presses is ignored; the step passes, binding unchanged, once both
        // are held.
        if (pad_button_held(PAD_BOTH_SHOULDERS)) wizard_advance();
        return;
    }
    if (b == 13 || b == 14) {
        controls_message("Left and Right Steer, Press Another");
        return;
    }
    for (int d = 0; d < s; d++) {
        if (g_pad_buttons[d] == b) {
            char msg[48];
            snprintf(msg, sizeof msg, "Already Used by %s", ACTION_NAMES[d]);
            controls_message(msg);
            return;
        }
    }
    for (int d = s + 1; d < ACTION_COUNT; d++)
        if (g_pad_buttons[d] == b) g_pad_buttons[d] = -1;
    g_pad_buttons[s] = b;
    wizard_advance();
}

void controls_key_action(uint16_t k) {
    if (g_learning) {
        wizard_key(k);
        return;
    }
    const int g = g_controls_cursor;
    if (g_learn_waiting > 0) {
        g_learn_waiting = 0;
        if (steering_key(k) || k == KEY_ESCAPE || g < 0 || g >= ACTION_COUNT) return;
        const int32_t v = key_is_default_for(k, g) ? 0 : k;
        const int32_t previous = g_action_keys[g];
        // The action that held the key takes this row's old one: with action 0 on X and action 1
        // on Y, pressing Y for 0 leaves 1 on X. An old value of 0 sends the other action back to
        // its defaults.
        for (int a = 0; a < ACTION_COUNT; a++)
            if (a != g && g_action_keys[a] != 0 && g_action_keys[a] == k) g_action_keys[a] = previous;
        g_action_keys[g] = v;
        bindings_save();
        return;
    }
    if (k == KEY_M || k == KEY_ESCAPE) {
        g_page = g_return_page;
    } else if (k == KEY_DOWN) {
        g_controls_cursor = (g_controls_cursor + 1) % 14;
    } else if (k == KEY_UP) {
        // Adding 13 modulo 14 steps back without going negative: row 0 leads to row 13.
        g_controls_cursor = (g_controls_cursor + 13) % 14;
    } else if (k == KEY_RETURN) {
        if (g >= 0 && g <= 11) {
            g_learn_waiting = 360;
        } else if (g == 12) {
            g_learning = 1;
            memcpy(g_binding_backup, g_pad_buttons, sizeof g_pad_buttons);
            memcpy(g_binding_backup + ACTION_COUNT, g_action_keys, sizeof g_action_keys);
            g_learn_slot = 0;
            g_controls_msg_time = 0.0f;
        } else if (g == 13) {
            memcpy(g_pad_buttons, DEFAULT_PAD_BUTTONS, sizeof g_pad_buttons);
            memset(g_action_keys, 0, sizeof g_action_keys);
            bindings_save();
        }
    }
}

void controls_pad_action(int32_t b) {
    if (g_learning) {
        wizard_pad(b);
        return;
    }
    if (g_learn_waiting > 0) {
        const int g = g_controls_cursor;
        g_learn_waiting = 0;
        if (g < 0 || g >= ACTION_COUNT) return;
        const int32_t previous = g_pad_buttons[g];
        for (int a = 0; a < ACTION_COUNT; a++)
            if (a != g && g_pad_buttons[a] == b) g_pad_buttons[a] = previous;
        g_pad_buttons[g] = b;
        bindings_save();
    }
}
