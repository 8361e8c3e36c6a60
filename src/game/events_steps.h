// The gameplay events of the driving frame: flying, the saucer, the birds and
// the rocket launch, and what they read of the game frame's own state.
#pragma once
#include <cstdint>

#include "game/game_services.h"
#include "game/test_env_cache.h"
#include "game/tuning.h"

// The game frame's state these steps read and write.
extern float g_rocket_cooldown;          // seconds until the next launch
extern const float ROCKET_COOLDOWNS[4];  // by the Rocket Rate row
