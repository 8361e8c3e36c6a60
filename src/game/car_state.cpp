/*
 * Storage for the driven car's shared state; apart from g_test_env_cache nothing is given a value
 * here, so the plain numbers start at zero.
 */
#include "game/car_state.h"

ModelPart g_car_parts[CAR_PARTS_MAX];
int32_t g_car_part_count;
CarStats g_car_stats;

float g_car_steer_angle;
float g_car_steer;
float g_car_yaw_rate;
float g_car_reverse_time;
float g_car_water_time;
float g_rocket_cooldown;
uint8_t g_car_on_road;

float g_cruise_speed;
float g_cruise_integral;

float g_fly_speed;
float g_fly_side_speed;
float g_fly_climb;
float g_fly_hover_turn;
uint8_t g_soft_landing;

uint8_t g_driving;
float g_position_timer;
uint8_t g_handbrake_tag;
int32_t g_test_env_cache[TEST_ENV_SLOTS] = {-1, -1, -1, 1};

float g_car_base_stats[CAR_BASE_STAT_COUNT];
