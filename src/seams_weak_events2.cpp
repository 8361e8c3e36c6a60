// TEMPORARY: weak placeholders for the game frame's state that flying, the
// saucer, the birds and the rocket launch read and write, whose owner (the
// player-car state and the tuning tables) lands on another branch. A real
// definition overrides each one.
#include "game/events_steps.h"
#include "game/flying.h"

#define WEAK __attribute__((weak))

// The flying state lives with the rest of the player car's state.
WEAK float g_fly_speed = 0.0f;
WEAK float g_fly_side_speed = 0.0f;
WEAK float g_fly_climb = 0.0f;
WEAK float g_fly_hover_turn = 0.0f;
WEAK uint8_t g_soft_landing = 0;

WEAK float g_rocket_cooldown = 0.0f;
// Every cache entry unread, the launch side at its start.
WEAK int32_t g_test_env_cache[4] = {-1, -1, -1, 1};
// The Rocket Rate row's table, so the launch has its rates before the tuning lands.
extern WEAK const float ROCKET_COOLDOWNS[4] = {0.6f, 0.3f, 0.15f, 0.08f};
