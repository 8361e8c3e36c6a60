// The Fly or Land action: take off, land, or break free of the saucer.
#include <cmath>
#include <cstdio>

#include "game/flying.h"
#include "game/game_state.h"

namespace {

void take_off() {
    g_fly_climb = 4.0f;
    g_fly_side_speed = 0.0f;
    g_car_vspeed = 0.0f;
    g_car_airborne = 1;
    const float h = g_car_yaw[0];
    g_fly_speed = 0.6f * (g_car_vel[0] * sinf(h) + g_car_vel[2] * cosf(h));
    snprintf(g_toast_corner, sizeof g_toast_corner, "%s", "Flying, Fly Again to Land");
    g_toast_corner_time = 2.5f;
}

}  // namespace

void fly_toggle() {
    if (g_car_wrecked) return;
    if (saucer_holds_car()) {
        g_saucer_timer = 0.0f;
        g_saucer_state = SAUCER_LEAVE;
        g_flying = 1;
        take_off();
        return;
    }
    const uint8_t was_flying = g_flying;
    g_flying = was_flying ? 0 : 1;
    if (was_flying) {
        // The drive step lets the car fall and cushions the touchdown.
        g_car_airborne = 1;
        g_soft_landing = 1;
        g_car_vspeed = 0.3f * g_fly_climb;
        return;
    }
    take_off();
}
