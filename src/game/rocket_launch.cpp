// The rocket launch: after the birds in the driving frame, a held Rocket key
// (or VK_FIRE) fires when the cooldown has run out, the car is whole and a
// slot is free.
#include "game/rocket_launch.h"

#include <cmath>
#include <cstdlib>

#include "game/car.h"
#include "game/game_state.h"
#include "game/scancodes.h"
#include "ui/input.h"
#include "world/game_time.h"
#include "world/rockets.h"

namespace {

// Space (the Rocket action's default key), Return, Slash and Left Ctrl.
constexpr uint16_t ROCKET_KEYS[4] = {KEY_SPACE, KEY_LCTRL, KEY_SLASH, KEY_RETURN};

// The cached value -1 means the environment has not been asked yet, so getenv runs once. Being set
// is enough, even to an empty value.
bool vk_fire_set() {
    if (g_test_env_cache[TEST_ENV_FIRE] == -1) g_test_env_cache[TEST_ENV_FIRE] = getenv("VK_FIRE") ? 1 : 0;
    return g_test_env_cache[TEST_ENV_FIRE] == 1;
}

void rocket_launch(Rocket &r) {
    // Flipping the sign alternates the sides, which needs a stored value of 1 or -1; with 0 the
    // rockets would leave from the middle.
    g_test_env_cache[TEST_ENV_ROCKET_SIDE] = -g_test_env_cache[TEST_ENV_ROCKET_SIDE];
    const float side = (float)g_test_env_cache[TEST_ENV_ROCKET_SIDE];
    const float y = g_car_yaw[0], p = g_car_yaw[1], rl = g_car_yaw[2];
    const float sy = sinf(y), cy = cosf(y), sp = sinf(p), cp = cosf(p), sr = sinf(rl), cr = cosf(rl);
    // These are the columns of car_rot_from_angles, so the launch point follows the car's heading,
    // pitch and roll.
    const float f[3] = {sy * cp, sp, cy * cp};
    const float up[3] = {cy * sr - sy * sp * cr, cp * cr, -cy * sp * cr - sy * sr};
    const float right[3] = {cy * cr + sy * sp * sr, -cp * sr, -sy * cr + cy * sp * sr};
    const float ahead = g_car_stats.half_length * 0.5f;
    const float lift = g_car_stats.eye_height + 0.1f;
    const float out = 0.6f * side;
    // The aim is tilted up slightly: from a level car the rocket climbs about 0.015 for each unit
    // forward.
    float dir[3] = {sy * cp, sp + 0.015f, cy * cp};
    const float len = sqrtf(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    if (len < 1e-9f) {
        dir[0] = 0.0f;
        dir[1] = 1.0f;
        dir[2] = 0.0f;
    } else {
        for (float &c : dir) c /= len;
    }
    for (int i = 0; i < 3; i++) {
        r.pos[i] = g_car_pos[i] + f[i] * ahead + up[i] * lift + right[i] * out;
        // The car's velocity is added, so ROCKET_SPEED is the speed relative to the car.
        r.vel[i] = g_car_vel[i] + ROCKET_SPEED * dir[i];
    }
    r.life = 3.0f;
    r.active = 1;
    int rate = g_car_tuning[TUNING_ROCKET_RATE];
    // Clamped because the tuning value indexes the cooldown table.
    rate = rate < 0 ? 0 : (rate > 3 ? 3 : rate);
    g_rocket_cooldown = ROCKET_COOLDOWNS[rate];
}

}  // namespace

int rocket_slot_free() {
    for (int i = 0; i < ROCKETS_MAX; i++)
        if (g_rockets[i].active != 1) return i;
    return -1;
}

bool rocket_launch_requested() {
    for (uint16_t k : ROCKET_KEYS)
        if (action_key_held(k)) return true;
    // Frames 1/60 s apart cannot step over the 0.02 s window, but longer ones can miss it.
    return vk_fire_set() && fmodf(g_game_time, 2.0f) < 0.02f;
}

// A request during the cooldown is dropped, not queued; a key still held asks again next frame.
void rocket_launch_step(float dt) {
    (void)dt;
    if (!rocket_launch_requested()) return;
    if (g_rocket_cooldown > 0.0f || g_car_wrecked) return;
    const int slot = rocket_slot_free();
    if (slot < 0) return;
    rocket_launch(g_rockets[slot]);
}
