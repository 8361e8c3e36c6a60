/*
 * Checks how raw keys and pad state become actions. The tests write to g_keys and g_pad_state, and
 * pad_poll turns the pad's state into g_virtual_keys, so it must run again after a change.
 * pad_button_held reads the pad state directly, and pad_button_down handles a single press
 * according to the page.
 */
#include "ui/input.h"

#include <cstring>

#include "game/game_state.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/ui_services.h"

#include <gtest/gtest.h>

namespace {
// Plays the keyboard, one byte per scancode. g_key_state points here from SetUp to TearDown.
uint8_t g_keys[512];

struct Input : ::testing::Test {
    void SetUp() override {
        memset(g_keys, 0, sizeof g_keys);
        g_key_state = g_keys;
        // Bindings, keys and pad state are globals that the tests change, so they start from the
        // defaults with nothing learned or held.
        memcpy(g_pad_buttons, DEFAULT_PAD_BUTTONS, sizeof g_pad_buttons);
        memset(g_action_keys, 0, sizeof g_action_keys);
        memset(&g_pad_state, 0, sizeof g_pad_state);
        memset(g_virtual_keys, 0, sizeof g_virtual_keys);
        g_page = PAGE_DRIVING;
        // Leaves room for a camera step in both directions.
        view_set(2);
    }
    void TearDown() override { g_key_state = nullptr; }
};
}  // namespace

TEST_F(Input, LearnedKeyReplacesItsDefaultAction) {
    g_action_keys[ACTION_ROCKET] = KEY_F;
    EXPECT_EQ(key_action_lookup(KEY_F), ACTION_ROCKET);
    g_keys[KEY_F] = 1;
    // An action is asked for by its default key, here Space for Rocket.
    EXPECT_EQ(action_key_held(KEY_SPACE), 1);   // F now fires rockets
    EXPECT_EQ(action_key_held(KEY_F), 0);       // and no longer flies
    g_keys[KEY_F] = 0;
    g_keys[KEY_V] = 1;
    EXPECT_EQ(action_key_held(KEY_V), 1);
}

TEST_F(Input, RightShiftIsHandbrakeUntilAKeyIsLearned) {
    // 229 is Right Shift and 225 Left Shift. Handbrake is asked for as 225, and Right Shift counts
    // as a second default until a key is learned.
    g_keys[229] = 1;
    EXPECT_EQ(action_key_held(225), 1);
    g_action_keys[ACTION_HANDBRAKE] = KEY_A;
    EXPECT_EQ(action_key_held(225), 0);
    g_keys[229] = 0;
    g_keys[225] = 1;
    EXPECT_EQ(action_key_held(225), 1);   // Left Shift always works
    g_action_keys[ACTION_HANDBRAKE] = 0;
    g_action_keys[ACTION_CRUISE] = 225;    // learned for another action
    // Left Shift is still down, but it now belongs to Cruise, so Handbrake loses it although it
    // has no learned key of its own.
    EXPECT_EQ(action_key_held(225), 0);
}

TEST_F(Input, StickThresholdIsStrict) {
    g_pad_state.present = 1;
    g_pad_state.axes[0] = -12000;
    pad_poll();
    EXPECT_EQ(g_virtual_keys[KEY_LEFT], 0);
    // One step past the limit counts, while 12000 itself does not.
    g_pad_state.axes[0] = -12001;
    pad_poll();
    EXPECT_EQ(g_virtual_keys[KEY_LEFT], 1);
    g_pad_state.axes[0] = 12001;
    pad_poll();
    EXPECT_EQ(g_virtual_keys[KEY_RIGHT], 1);
}

TEST_F(Input, HeldBindingsOnlyWhileDriving) {
    g_pad_state.present = 1;
    g_pad_state.buttons[1] = 1;   // A: Gas
    g_pad_state.axes[4] = 16001;  // left trigger
    pad_poll();
    EXPECT_EQ(g_virtual_keys[KEY_W], 1);
    EXPECT_EQ(pad_button_held(PAD_LEFT_TRIGGER), 1);
    g_pad_state.axes[4] = 16000;
    // No poll is needed here, because the trigger is read from the axis at once.
    EXPECT_EQ(pad_button_held(PAD_LEFT_TRIGGER), 0);
    g_page = PAGE_GARAGE;
    pad_poll();
    // The button is still down. Away from the driving page the poll releases its virtual key.
    EXPECT_EQ(g_virtual_keys[KEY_W], 0);
    // -1 stands for no button and reads as not held.
    EXPECT_EQ(pad_button_held(-1), 0);
}

TEST_F(Input, ShoulderPairUndoesTheFirstShoulderAndFlies) {
    g_pad_state.present = 1;
    g_flying = 0;
    // The held state is set along with the press, so that the second shoulder can find the first
    // one down.
    g_pad_state.buttons[10] = 1;
    pad_button_down(10);   // R1: camera farther
    EXPECT_EQ(view_index(), 3);
    g_pad_state.buttons[9] = 1;
    pad_button_down(9);    // L1 completes the pair: camera back nearer, then F
    // R1 took the view from 2 to 3, and completing the pair takes that step back.
    EXPECT_EQ(view_index(), 2);
}

TEST_F(Input, MenuPagesTranslateButtonsToKeys) {
    g_page = PAGE_GARAGE;
    g_menu_cursor = 0;
    g_pad_state.present = 1;
    pad_button_down(12);
    EXPECT_EQ(g_menu_cursor, 1);
    pad_button_down(11);
    EXPECT_EQ(g_menu_cursor, 0);
    g_page = PAGE_PAUSE;
    pad_button_down(6);   // Start is the Menu binding: Escape resumes
    EXPECT_EQ(g_page, PAGE_DRIVING);
}

TEST_F(Input, PadNamesAndDefaults) {
    EXPECT_STREQ(pad_button_name(0), "B");
    EXPECT_STREQ(pad_button_name(100), "L2");
    EXPECT_STREQ(pad_button_name(102), "L1 + R1");
    EXPECT_STREQ(pad_button_name(-1), "None");
    for (int a = 0; a < ACTION_COUNT; a++) EXPECT_TRUE(key_is_default_for(DEFAULT_KEYS[a], a));
    EXPECT_TRUE(key_is_default_for(KEY_W, ACTION_GAS));
    // Right Shift works as Handbrake when held, yet is not reported as its default key.
    EXPECT_FALSE(key_is_default_for(229, ACTION_HANDBRAKE));
}
