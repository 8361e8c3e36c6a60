/*
 * Copies live game state into the settings store under the keys that settings_apply and
 * saved_position_read look up at the next start. The savers can be called on their own, while
 * quit_with_save runs the position and car look ones together and then raises the quit flag.
 */
#include "persist/settings_savers.h"

#include <cmath>
#include <cstdio>

#include "game/car_state.h"
#include "game/game_state.h"
#include "persist/applied_state.h"
#include "persist/kv_store.h"
#include "persist/quit_save.h"
#include "persist/settings.h"
#include "render/canvas.h"

void graphics_save() {
    char key[16];
    for (int i = 0; i < 11; i++) {
        snprintf(key, sizeof key, "vk_g%d", i);
        kv_set(key, g_settings[SETTING_DRAW_DISTANCE + i]);
    }
}

void view_save() {
    kv_set("vk_view", g_view_chase);
    kv_set("vk_hood", g_view_hood);
    kv_set("vk_zoom", g_view_zoom);
}

void car_look_save() {
    kv_set("vk_car", g_car_look.body);
    kv_set("vk_paint", g_car_look.paint);
    kv_set("vk_rim", g_car_look.hub);
    kv_set("vk_wing", g_car_look.wing);
    kv_set("vk_stripe", g_car_look.stripe);
}

// Packs the heading in thousandths of a radian, shifted to 0..6283, above five digits of day
// fraction. Heading 0 at time 0.5 gives 3142 * 100000 + 49999 = 314249999. The largest angle gives
// about 628 million, well inside int32_t.
int32_t position_pack_heading_time(float heading, float time_of_day) {
    float h = heading;
    // A heading that is not a number, or so large that single steps of 2π no
    // longer move it, would never come into range.
    if (!std::isfinite(h)) h = 0.0f;
    if (fabsf(h) > 1000.0f) h = fmodf(h, 6.2831855f);
    while (h > 3.1415927f) h -= 6.2831855f;
    while (h < -3.1415927f) h += 6.2831855f;
    const int32_t angle = (int32_t)lrintf((h + 3.1415927f) * 1000.0f);
    return angle * 100000 + (int32_t)(time_of_day * 99999.0f);
}

void position_save() {
    if (g_driving != 1) return;
    g_position_timer = 0.0f;
    // Stored in tenths of a unit, so 12.34 becomes 123 and reads back as 12.3.
    kv_set("vk_px", (int32_t)lrintf(g_car_pos[0] * 10.0f));
    kv_set("vk_pz", (int32_t)lrintf(g_car_pos[2] * 10.0f));
    kv_set("vk_pyt", position_pack_heading_time(g_car_yaw[0], g_time_of_day));
    kv_set("vk_pmh", g_score);
    // saved_position_read ignores the position unless this equals the current seed.
    kv_set("vk_pseed", g_settings[SETTING_SEED]);
}

void quit_with_save() {
    position_save();
    if (g_score > g_best_score) {
        g_best_score = g_score;
        kv_set("vk_best", g_best_score);
    }
    kv_set("vk_coins", g_coins);
    car_look_save();
    g_quit = 1;
}
