// The twelve input actions: default keys, learned keys, pad bindings, and
// how keyboard and pad state become held actions and page keys.
#pragma once
#include <cstdint>

#include "game/scancodes.h"

enum InputAction : int {
    ACTION_GAS = 0,
    ACTION_BRAKE,
    ACTION_ROCKET,
    ACTION_CHANGE_VIEW,
    ACTION_HANDBRAKE,
    ACTION_CRUISE,
    ACTION_MAP,
    ACTION_MENU,
    ACTION_CAMERA_NEARER,
    ACTION_CAMERA_FARTHER,
    ACTION_HUD,
    ACTION_FLY,
    ACTION_COUNT,
};

enum : int32_t {
    PAD_LEFT_TRIGGER = 100,
    PAD_RIGHT_TRIGGER = 101,
    PAD_BOTH_SHOULDERS = 102,
    PAD_STICK_THRESHOLD = 12000,
};

extern const char *const ACTION_NAMES[ACTION_COUNT];
extern const uint16_t DEFAULT_KEYS[ACTION_COUNT];
extern const char *const KEY_LABELS[ACTION_COUNT];
extern const int32_t DEFAULT_PAD_BUTTONS[ACTION_COUNT];
extern const int32_t OLD_PAD_BUTTONS[ACTION_COUNT];

extern int32_t g_pad_buttons[ACTION_COUNT];
extern int32_t g_action_keys[ACTION_COUNT];
extern uint8_t g_virtual_keys[SCANCODE_COUNT];
extern int16_t g_pad_stick_x;

// The pad as the platform last read it (no pad: present 0); and the keyboard
// state by scancode, which the platform points at SDL's array.
struct PadState {
    uint8_t present;
    uint8_t buttons[15];
    int16_t axes[6];
};
extern PadState g_pad_state;
extern const uint8_t *g_key_state;

int key_action_lookup(uint16_t scancode);
int action_key_held(uint16_t scancode);
int pad_button_held(int32_t code);
void pad_poll();
void pad_button_down(int32_t code);
const char *pad_button_name(int32_t code);
void bindings_save();
// Whether key k belongs by default to action a (its default key or alternates).
bool key_is_default_for(uint16_t k, int a);
