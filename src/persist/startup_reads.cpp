/*
 * Turns stored integers back into the saved position and the input bindings. saved_position_read
 * compares against the seed row, so settings_apply has to fill that row first. The results go into
 * globals, and the g_saved_ values count only while g_saved_valid is 1.
 */
#include "persist/startup_reads.h"

#include <SDL_log.h>

#include <cmath>
#include <cstdio>

#include "game/game_state.h"
#include "persist/kv_store.h"
#include "persist/settings.h"
#include "ui/input.h"

uint8_t g_saved_valid = 0;
float g_saved_pos[3];
float g_saved_yaw = 0.0f;
int32_t g_saved_score = 0;

constexpr int32_t PYT_SPLIT = 100000;

void saved_position_read() {
    // Cleared first and set on the last line, so each early return leaves no usable position.
    g_saved_valid = 0;
    if (kv_get("vk_pseed", 0) != g_settings[SETTING_SEED]) return;
    const float x = (float)kv_get("vk_px", 0) / 10.0f;
    const float z = (float)kv_get("vk_pz", 0) / 10.0f;
    if (fabsf(x) > SAVED_POS_LIMIT || fabsf(z) > SAVED_POS_LIMIT) {
        SDL_Log("saved position %.0f, %.0f is too far out: starting on the road", (double)x, (double)z);
        return;
    }
    int32_t p = kv_get("vk_pyt", 0);
    g_saved_pos[0] = x;
    g_saved_pos[1] = 0.0f;
    g_saved_pos[2] = z;
    // Undoes position_pack_heading_time: 314249999 / 100000 is 3142, and 3.142 less π is a heading
    // of about 0.0004.
    g_saved_yaw = (float)(p / PYT_SPLIT) / 1000.0f - 3.14159274f;
    g_saved_score = kv_get("vk_pmh", 0);
    // With day length 0 the time of day set from the sky row stands.
    if (g_settings[SETTING_DAY_LENGTH] != 0) {
        // Floor remainder, so a damaged negative value still gives a time in 0..1.
        int32_t t = p % PYT_SPLIT;
        if (t < 0) t += PYT_SPLIT;
        g_time_of_day = (float)t / 99999.0f;
    }
    g_saved_valid = 1;
}

void bindings_load() {
    bool old = kv_get("vk_bv", 0) < 2;
    char key[16];
    for (int j = 0; j < ACTION_COUNT; j++) {
        snprintf(key, sizeof key, "vk_b%d", j);
        int32_t b = kv_get(key, DEFAULT_PAD_BUTTONS[j]);
        // Only a button still at its old default moves to the new one; a button the player chose
        // is kept.
        if (old && b == OLD_PAD_BUTTONS[j]) b = DEFAULT_PAD_BUTTONS[j];
        g_pad_buttons[j] = b;
        snprintf(key, sizeof key, "vk_k%d", j);
        // A learned key outside the scancode range could never be pressed and
        // would index past the keyboard state: drop it.
        int32_t k = kv_get(key, 0);
        g_action_keys[j] = (k >= 1 && k < SCANCODE_COUNT) ? k : 0;
    }
    if (old) {
        kv_set("vk_bv", 2);
        bindings_save();
    }
}
