/*
 * Checks that pad and key bindings survive the trip through the key-value store and then act while
 * driving. The storing tests fill the binding arrays or the store by hand, call bindings_save or
 * bindings_load, and inspect the other side. The rest set the page, the pad state or the key array
 * and ask the input calls what is held or pressed.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "game/recorded/game_fixture.h"
#include "game/drive.h"
#include "persist/kv_store.h"
#include "persist/startup_reads.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"

namespace {

// The settings store starts empty and is emptied again afterwards.
struct Bindings : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        kv_clear();
    }
    void TearDown() override {
        kv_clear();
        GameTest::TearDown();
    }
    static std::string key_at(int i) { return g_kv.keys[i]; }
};

}  // namespace

TEST_F(Bindings, SavedInPairsInActionOrder) {
    for (int j = 0; j < ACTION_COUNT; j++) g_action_keys[j] = j == 3 ? 20 : 0;
    bindings_save();
    // Twelve actions with a pad entry and a key entry each fill all 24 places, so bindings_save
    // itself writes no vk_bv. Action 3, for example, takes places 6 and 7.
    ASSERT_EQ(g_kv.count, 24);
    for (int j = 0; j < ACTION_COUNT; j++) {
        EXPECT_EQ(key_at(2 * j), "vk_b" + std::to_string(j));
        EXPECT_EQ(g_kv.values[2 * j], DEFAULT_PAD_BUTTONS[j]);
        EXPECT_EQ(key_at(2 * j + 1), "vk_k" + std::to_string(j));
        EXPECT_EQ(g_kv.values[2 * j + 1], j == 3 ? 20 : 0);
    }
}

TEST_F(Bindings, VersionOnePadDefaultsAreMigratedOnce) {
    // A version-1 file: the old defaults stored, no vk_bv.
    char key[16];
    for (int j = 0; j < ACTION_COUNT; j++) {
        snprintf(key, sizeof key, "vk_b%d", j);
        kv_set(key, j == 0 ? 7 : OLD_PAD_BUTTONS[j]);   // Gas changed by the player: kept
    }
    bindings_load();
    EXPECT_EQ(g_pad_buttons[0], 7);
    for (int j = 1; j < ACTION_COUNT; j++) EXPECT_EQ(g_pad_buttons[j], DEFAULT_PAD_BUTTONS[j]) << "action " << j;
    EXPECT_EQ(g_pad_buttons[ACTION_CRUISE], PAD_LEFT_TRIGGER);
    EXPECT_EQ(g_pad_buttons[ACTION_HUD], 5);
    // The converted bindings are stored back with the version.
    EXPECT_EQ(kv_get("vk_bv", 0), 2);
    // The fallback of -9 tells a missing entry from a stored one, which matters for vk_k11, where
    // an unlearned key is stored as 0.
    EXPECT_EQ(kv_get("vk_b5", -9), PAD_LEFT_TRIGGER);
    EXPECT_EQ(kv_get("vk_b9", -9), 10);
    EXPECT_EQ(kv_get("vk_k11", -9), 0);

    // With vk_bv 2 the stored bindings are taken as they are.
    kv_clear();
    kv_set("vk_bv", 2);
    kv_set("vk_b5", 10);
    bindings_load();
    EXPECT_EQ(g_pad_buttons[ACTION_CRUISE], 10);
    // With no vk_b0 in the store, Gas falls back to its default.
    EXPECT_EQ(g_pad_buttons[ACTION_GAS], DEFAULT_PAD_BUTTONS[ACTION_GAS]);
    EXPECT_EQ(g_kv.count, 2);   // nothing stored
}

TEST_F(Bindings, LearnedKeysOutsideTheScancodesAreDropped) {
    // Version 2 keeps the pad migration out of this test.
    kv_set("vk_bv", 2);
    kv_set("vk_k0", 600);
    kv_set("vk_k1", -4);
    kv_set("vk_k2", 511);
    kv_set("vk_k3", 1);
    bindings_load();
    EXPECT_EQ(g_action_keys[0], 0);
    EXPECT_EQ(g_action_keys[1], 0);
    EXPECT_EQ(g_action_keys[2], 511);
    EXPECT_EQ(g_action_keys[3], 1);
    keys[511] = 1;
    g_page = PAGE_DRIVING;
    // The call passes 44, but the test presses only scancode 511, so the answer has to come
    // through g_action_keys[2].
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
        // Released again so that the left trigger is not still down while the right one is tested.
        g_pad_state.axes[axis] = 0;
    }
    // Without a pad nothing is held.
    g_pad_state.present = 0;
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
    pad_poll();
    DriveInput in;
    drive_input_read(&in);
    EXPECT_EQ(in.gas, 1.0f);
    EXPECT_EQ(in.handbrake, 1);
    // The stick is only about 0.61 of the way over (20000 of 32768), yet the steering is full, not
    // proportional.
    EXPECT_EQ(in.steer, -1.0f);
    EXPECT_EQ(in.brake, 0.0f);
}
