// Input actions, the pad and the bindings.
#pragma once
#include <cstdint>

constexpr int ACTION_COUNT = 12;
constexpr int PAD_LEFT_TRIGGER = 100;
constexpr int PAD_RIGHT_TRIGGER = 101;

// Default SDL scancode of each action (Gas .. Fly or Land).
extern const int32_t DEFAULT_KEYS[ACTION_COUNT];
// Default pad binding of each action, and the one bindings version 1 had.
extern const int32_t DEFAULT_PAD_BUTTONS[ACTION_COUNT];
extern const int32_t OLD_PAD_BUTTONS[ACTION_COUNT];

extern int32_t g_pad_buttons[ACTION_COUNT];
extern int32_t g_action_keys[ACTION_COUNT];

// First action whose learned key is this scancode, or -1.
int key_action_lookup(int scancode);
// Rebuilds the virtual keys from the open pad.
void pad_poll();
// One pad press: a button 0..14, or 100 / 101 for a trigger crossing 16000.
void pad_button_down(int code);
// Stores the pad bindings and learned keys in the settings store.
void bindings_save();
