/*
 * Checks how the controls page learns new bindings, either step by step through the wizard or for
 * one action at a time. Presses go in through controls_key_action and controls_pad_action, and
 * g_learn_slot tells which action the wizard is asking for. SetUp leaves the wizard running at its
 * first step, so a test of the single form has to leave it first.
 */
#include "ui/key_learning.h"

#include <cstring>

#include "game/game_state.h"
#include "ui/input.h"
#include "ui/page_state.h"

#include <gtest/gtest.h>

namespace {
struct Learning : ::testing::Test {
    void SetUp() override {
        memcpy(g_pad_buttons, DEFAULT_PAD_BUTTONS, sizeof g_pad_buttons);
        memset(g_action_keys, 0, sizeof g_action_keys);
        memset(&g_pad_state, 0, sizeof g_pad_state);
        g_page = PAGE_CONTROLS;
        g_learning = 0;
        g_learn_waiting = 0;
        // The actions take rows 0 to 11, so row 12 is the one after them, which starts the wizard.
        g_controls_cursor = 12;
        controls_key_action(KEY_RETURN);   // start the wizard
    }
};
}  // namespace

TEST_F(Learning, DefaultKeyKeepsDefaultsAndConflictsAreRefused) {
    ASSERT_TRUE(controls_learning());
    controls_key_action(KEY_W);   // Gas: W is its own default
    // A default key is accepted without being stored: the entry stays 0 and the wizard moves on.
    EXPECT_EQ(g_action_keys[ACTION_GAS], 0);
    EXPECT_EQ(g_learn_slot, 1);
    controls_key_action(KEY_UP);  // Brake step: Up belongs to Gas
    EXPECT_STREQ(g_controls_msg, "Already Used by Gas");
    // A refused key leaves the wizard at the same step.
    EXPECT_EQ(g_learn_slot, 1);
    controls_key_action(KEY_A);
    EXPECT_STREQ(g_controls_msg, "That Key Steers, Press Another");
    controls_key_action(KEY_BACKSPACE);
    EXPECT_EQ(g_learn_slot, 0);
    controls_key_action(KEY_BACKSPACE);
    // Going back stops at the first step and does not reach -1.
    EXPECT_EQ(g_learn_slot, 0);
}

TEST_F(Learning, EscapeRestoresEverything) {
    controls_key_action(KEY_V);   // Gas learns V
    // The key is stored at once, not at the end of the wizard, so Escape has something to undo.
    EXPECT_EQ(g_action_keys[ACTION_GAS], KEY_V);
    controls_key_action(KEY_ESCAPE);
    EXPECT_FALSE(controls_learning());
    EXPECT_EQ(g_action_keys[ACTION_GAS], 0);
}

TEST_F(Learning, LaterStepsLoseAKeyTakenEarlier) {
    // Action 9 comes after step 3, so its R is taken away and the press is not refused.
    g_action_keys[9] = KEY_R;
    g_learn_slot = 3;
    controls_key_action(KEY_R);
    EXPECT_EQ(g_action_keys[3], KEY_R);
    EXPECT_EQ(g_action_keys[9], 0);
}

TEST_F(Learning, GuideKeepsTheHudStepAndCancelsElsewhere) {
    g_learn_slot = ACTION_HUD;
    // Button 5 is Guide and also the default for this action, so here it counts as a choice.
    controls_pad_action(5);
    EXPECT_EQ(g_pad_buttons[ACTION_HUD], 5);
    EXPECT_EQ(g_learn_slot, ACTION_HUD + 1);
    controls_pad_action(5);   // Fly step: Guide cancels
    EXPECT_FALSE(controls_learning());
}

TEST_F(Learning, PressOneSwapsPadBindings) {
    // Leaves the wizard, so that Return on an action's row waits for that action alone.
    controls_key_action(KEY_ESCAPE);
    g_controls_cursor = ACTION_ROCKET;
    controls_key_action(KEY_RETURN);
    EXPECT_EQ(g_learn_waiting, 360);
    // The button is already Brake's. The two actions trade buttons, so neither is left without one
    // and no button serves both.
    controls_pad_action(DEFAULT_PAD_BUTTONS[ACTION_BRAKE]);
    EXPECT_EQ(g_pad_buttons[ACTION_ROCKET], DEFAULT_PAD_BUTTONS[ACTION_BRAKE]);
    EXPECT_EQ(g_pad_buttons[ACTION_BRAKE], DEFAULT_PAD_BUTTONS[ACTION_ROCKET]);
    EXPECT_EQ(g_learn_waiting, 0);
    g_controls_cursor = ACTION_GAS;
    controls_key_action(KEY_RETURN);
    // The same wait takes a key as well as a pad button.
    controls_key_action(KEY_V);
    EXPECT_EQ(g_action_keys[ACTION_GAS], KEY_V);
}
