/*
 * Checks that the key and pad bindings survive saving and loading, then that held and pressed
 * buttons reach the driving state. Storage is played by g_calls: a test puts stored entries in
 * kv_values, and the writes come back in kv_sets in the order they were made. The later tests fill
 * g_pad_state by hand and follow it through a press or a poll.
 */
#include <cstring>
#include <string>

#include "game/game_fixture.h"
#include "game/drive.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"

namespace {

struct Bindings : GameTest {};

}  // namespace

TEST_F(Bindings, SavedInPairsInActionOrder) {
    // A single learned key, 20 on action 3, shows up a key saved under the wrong action. The zeros
    // must be written too, not skipped.
    for (int j = 0; j < ACTION_COUNT; j++) g_action_keys[j] = j == 3 ? 20 : 0;
    bindings_save();
    // Twelve actions with two entries make 24, so a plain save leaves vk_bv alone.
    ASSERT_EQ(g_calls.kv_sets.size(), 24u);
    for (int j = 0; j < ACTION_COUNT; j++) {
        EXPECT_EQ(g_calls.kv_sets[2 * j].first, "vk_b" + std::to_string(j));
        EXPECT_EQ(g_calls.kv_sets[2 * j].second, DEFAULT_PAD_BUTTONS[j]);
        EXPECT_EQ(g_calls.kv_sets[2 * j + 1].first, "vk_k" + std::to_string(j));
        EXPECT_EQ(g_calls.kv_sets[2 * j + 1].second, j == 3 ? 20 : 0);
    }
}

TEST_F(Bindings, VersionOnePadDefaultsAreMigratedOnce) {
    // A version-1 file: the old defaults stored, no vk_bv.
    for (int j = 0; j < ACTION_COUNT; j++) g_calls.kv_values["vk_b" + std::to_string(j)] = OLD_PAD_BUTTONS[j];
    g_calls.kv_values["vk_b0"] = 7;   // changed by the player: kept
    bindings_load();
    EXPECT_EQ(g_pad_buttons[0], 7);
    // Stored values equal to the old default give way to the new one, action by action, which is
    // why the 7 above survives.
    for (int j = 1; j < ACTION_COUNT; j++) EXPECT_EQ(g_pad_buttons[j], DEFAULT_PAD_BUTTONS[j]) << "action " << j;
    EXPECT_EQ(g_pad_buttons[ACTION_CRUISE], PAD_LEFT_TRIGGER);
    EXPECT_EQ(g_pad_buttons[ACTION_HUD], 5);
    // The version entry comes first, then the 24 bindings: the key of action 11 lands at 1 + 2 ×
    // 11 + 1 = 24.
    ASSERT_EQ(g_calls.kv_sets.size(), 25u);
    EXPECT_EQ(g_calls.kv_sets[0].first, "vk_bv");
    EXPECT_EQ(g_calls.kv_sets[0].second, 2);
    EXPECT_EQ(g_calls.kv_sets[1].first, "vk_b0");
    EXPECT_EQ(g_calls.kv_sets[24].first, "vk_k11");

    // With vk_bv 2 the stored bindings are taken as they are.
    calls_reset();
    g_calls.kv_values["vk_bv"] = 2;
    // Action 5 is Cruise. Gas has no entry here and falls back to its default.
    g_calls.kv_values["vk_b5"] = 10;
    bindings_load();
    EXPECT_EQ(g_pad_buttons[ACTION_CRUISE], 10);
    EXPECT_EQ(g_pad_buttons[ACTION_GAS], DEFAULT_PAD_BUTTONS[ACTION_GAS]);
    EXPECT_TRUE(g_calls.kv_sets.empty());
}

TEST_F(Bindings, LearnedKeysOutsideTheScancodesAreDropped) {
    g_calls.kv_values["vk_bv"] = 2;
    // The accepted range ends at 511. 600 and -4 load as 0, which means no learned key.
    g_calls.kv_values["vk_k0"] = 600;
    g_calls.kv_values["vk_k1"] = -4;
    g_calls.kv_values["vk_k2"] = 511;
    g_calls.kv_values["vk_k3"] = 1;
    bindings_load();
    EXPECT_EQ(g_action_keys[0], 0);
    EXPECT_EQ(g_action_keys[1], 0);
    EXPECT_EQ(g_action_keys[2], 511);
    EXPECT_EQ(g_action_keys[3], 1);
    keys[511] = 1;
    g_page = PAGE_DRIVING;
    // The question names the default key, 44, and the learned key 511 on action 2 answers for it.
    EXPECT_EQ(action_key_held(44), 1);   // the learned Rocket key
}

TEST_F(Bindings, TriggersCountOnlyAbove16000) {
    g_pad_state.present = 1;
    for (int axis : {4, 5}) {
        const int32_t code = axis == 4 ? PAD_LEFT_TRIGGER : PAD_RIGHT_TRIGGER;
        g_pad_state.axes[axis] = 16000;
        EXPECT_EQ(pad_button_held(code), 0);
        g_pad_state.axes[axis] = 16001;
        EXPECT_EQ(pad_button_held(code), 1);
        // Released again, so that the next pass starts with both triggers up.
        g_pad_state.axes[axis] = 0;
    }
    // Without a pad nothing is held.
    g_pad_state.present = 0;
    // The axis is fully pressed, so the 0 can come only from the missing pad.
    g_pad_state.axes[5] = 32767;
    EXPECT_EQ(pad_button_held(PAD_RIGHT_TRIGGER), 0);
}

TEST_F(Bindings, TriggerPressesActThroughTheirBindings) {
    g_page = PAGE_DRIVING;
    g_pad_state.present = 1;
    g_car_vel[2] = 20.0f;   // heading 0: 20 along the nose
    pad_button_down(PAD_LEFT_TRIGGER);   // L2: Cruise
    EXPECT_EQ(g_cruise_on, 1);
    EXPECT_FLOAT_EQ(g_cruise_speed, 20.0f);
    view_set(4);
    pad_button_down(PAD_RIGHT_TRIGGER);  // R2: Camera Nearer
    EXPECT_EQ(view_index(), 3);
}

TEST_F(Bindings, HeldPadButtonsDriveTheCar) {
    g_page = PAGE_DRIVING;
    g_pad_state.present = 1;
    g_pad_state.buttons[1] = 1;     // A: Gas
    g_pad_state.buttons[9] = 1;     // L1: Handbrake
    g_pad_state.axes[0] = -20000;   // stick left
    // The poll has to come before the read, because it turns the pad state into the virtual keys.
    // The stick counts as a key: -20000 is about 0.6 of its travel, yet steers the full -1.
    pad_poll();
    DriveInput in;
    drive_input_read(&in);
    EXPECT_EQ(in.gas, 1.0f);
    EXPECT_EQ(in.handbrake, 1);
    EXPECT_EQ(in.steer, -1.0f);
    EXPECT_EQ(in.brake, 0.0f);
}
