// The gameplay events of the driving frame: flying, the saucer, the birds and
// the rocket launch, and what they read of the game frame's own state.
#pragma once
#include <cstdint>

// The frame's service header names the saucer states and these steps; until
// it is in the tree the same declarations stand here.
#if __has_include("game/game_services.h")
#include "game/game_services.h"
#else
enum SaucerState : int32_t {
    SAUCER_NONE = 0,   // idle: parked saucers wait for the next take-off attempt
    SAUCER_APPROACH = 1,
    SAUCER_BEAM = 2,
    SAUCER_CARRY = 3,
    SAUCER_LEAVE = 4,
};
void fly_step(float dt, float steer);
void saucer_step(float dt);
void birds_step(float dt);
void rocket_launch_step(float dt);
#endif

#if __has_include("game/tuning.h")
#include "game/tuning.h"
#else
constexpr int TUNING_ROCKET_RATE = 9;
#endif

// The game frame's state these steps read and write.
extern float g_rocket_cooldown;          // seconds until the next launch
extern const float ROCKET_COOLDOWNS[4];  // by the Rocket Rate row
// Environment values read once, -1 until read; [2] is VK_FIRE, [3] the
// rocket launch side (starts at 1, negated before every launch).
extern int32_t g_test_env_cache[4];
