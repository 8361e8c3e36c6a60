// The player-car state beyond the shared pose, health and wreck fields of
// game_state.h: steering, the drive's timers and flags, cruise control, the
// flying state, the frame-level flags and the driven car's untuned stats.
#pragma once
#include <cstdint>

#include "game/car.h"
#include "game/test_env_cache.h"

extern float g_car_steer_angle;    // front-wheel angle of this frame
extern float g_car_steer;          // smoothed steering input, -1 left .. +1 right
extern float g_car_yaw_rate;       // heading change per second
extern float g_car_reverse_time;   // seconds the brake was held at a standstill
extern float g_car_water_time;     // seconds spent in deep water
extern float g_rocket_cooldown;
extern uint8_t g_car_on_road;

extern float g_cruise_speed;
extern float g_cruise_integral;

// Flying.
extern float g_fly_speed;
extern float g_fly_side_speed;
extern float g_fly_climb;
extern float g_fly_hover_turn;
extern uint8_t g_soft_landing;     // the next touchdown is cushioned

// Frame level.
extern uint8_t g_driving;          // a drive was started in this run
extern float g_position_timer;
extern uint8_t g_handbrake_tag;

// The first nine fields of g_car_stats before tuning.
constexpr int CAR_BASE_STAT_COUNT = 9;
extern float g_car_base_stats[CAR_BASE_STAT_COUNT];
