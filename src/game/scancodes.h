// The keys the game knows by name, as SDL's scancodes: the keyboard state
// is read by them, the default keys of the actions are them, and the pages
// act on them.
#pragma once
#include <SDL_scancode.h>

#include <cstdint>

enum : uint16_t {
    KEY_A = SDL_SCANCODE_A,
    KEY_D = SDL_SCANCODE_D,
    KEY_F = SDL_SCANCODE_F,
    KEY_H = SDL_SCANCODE_H,
    KEY_M = SDL_SCANCODE_M,
    KEY_R = SDL_SCANCODE_R,
    KEY_S = SDL_SCANCODE_S,
    KEY_V = SDL_SCANCODE_V,
    KEY_W = SDL_SCANCODE_W,
    KEY_RETURN = SDL_SCANCODE_RETURN,
    KEY_ESCAPE = SDL_SCANCODE_ESCAPE,
    KEY_BACKSPACE = SDL_SCANCODE_BACKSPACE,
    KEY_TAB = SDL_SCANCODE_TAB,
    KEY_SPACE = SDL_SCANCODE_SPACE,
    KEY_MINUS = SDL_SCANCODE_MINUS,
    KEY_EQUALS = SDL_SCANCODE_EQUALS,
    KEY_SLASH = SDL_SCANCODE_SLASH,
    KEY_CAPSLOCK = SDL_SCANCODE_CAPSLOCK,
    KEY_RIGHT = SDL_SCANCODE_RIGHT,
    KEY_LEFT = SDL_SCANCODE_LEFT,
    KEY_DOWN = SDL_SCANCODE_DOWN,
    KEY_UP = SDL_SCANCODE_UP,
    KEY_LCTRL = SDL_SCANCODE_LCTRL,
    KEY_LSHIFT = SDL_SCANCODE_LSHIFT,
    KEY_RSHIFT = SDL_SCANCODE_RSHIFT,
};
// One byte per scancode in SDL's keyboard state and in the virtual keys.
constexpr int SCANCODE_COUNT = SDL_NUM_SCANCODES;

static_assert(KEY_UP == 82 && KEY_DOWN == 81 && KEY_LSHIFT == 225 && KEY_RSHIFT == 229 && KEY_SPACE == 44,
              "the saved bindings hold these numbers");
static_assert(SCANCODE_COUNT == 512, "the keyboard state has 512 bytes");
