// Test modes of the living world.
#include "world/living_test_modes.h"

#include <cmath>

#include "game/game_state.h"
#include "world/birds.h"

void test_mode_birds() {
    static const float AHEAD[3] = {14.0f, 20.0f, 26.0f};
    static const float TURN[3] = {-0.4f, 0.0f, 0.4f};
    for (int k = 0; k < 3; k++) {
        // Sine goes with x and cosine with z, so at yaw 0 the middle flock spawns 20 further along
        // z.
        float a = g_car_yaw[0] + TURN[k];
        birds_spawn(g_car_pos[0] + AHEAD[k] * sinf(a), g_car_pos[2] + AHEAD[k] * cosf(a));
    }
}
