// Game state read across subsystems: the page, the player's car, score and
// messages, the day and weather, the saucer and the treasure chest.
#pragma once
#include <cstdint>

enum UiPage : int32_t {
    PAGE_GARAGE = 0,
    PAGE_DRIVING = 1,
    PAGE_PAUSE = 2,
    PAGE_MAP = 3,
    PAGE_HOW_TO_PLAY = 4,
    PAGE_FREE_SHOP = 5,
    PAGE_WORLD = 6,
    PAGE_SKY = 7,
    PAGE_CAR = 8,
    PAGE_GRAPHICS = 9,
    PAGE_CONTROLS = 10,
    PAGE_FOUND_LIST = 11,
    PAGE_STORE = 12,
    PAGE_COLLECTION = 13,
    PAGE_TEXT_ENTRY = 14,
    PAGE_WORLD_LIST = 15,
    PAGE_COUNT = 16,
};

extern int32_t g_page;
extern int32_t g_return_page;

// Player car.
extern float g_car_pos[3];
extern float g_car_vel[3];
extern float g_car_yaw[3];      // heading, pitch, roll
extern float g_car_rot[9];
extern float g_car_speed;
extern float g_car_vspeed;
extern float g_car_health;
extern uint8_t g_car_wrecked;
extern float g_wreck_time;
extern float g_car_hit_time;
extern uint8_t g_car_airborne;
extern uint8_t g_cruise_on;
extern uint8_t g_flying;
extern int32_t g_car_tuning[10];
extern uint8_t g_car_emergency;
extern int32_t g_driven_item;
extern uint8_t g_under_ramp;

// Score, money, found prizes and the two toasts.
extern int32_t g_score;
extern int32_t g_best_score;
extern int32_t g_coins;
extern uint32_t g_found_bits[8];
extern char g_toast[48];
extern float g_toast_time;
extern char g_toast_corner[48];
extern float g_toast_corner_time;

// Day and weather.
extern float g_time_of_day;
extern int32_t g_weather;
extern int32_t g_weather_prev;
extern float g_weather_params[7];   // cloud, overcast, light, view distance, rain, snow, haze
extern float g_lightning;
extern float g_moon_phase;
extern float g_snow_cover;

// Saucer.
enum SaucerState : int32_t {
    SAUCER_NONE = 0,
    SAUCER_APPROACH = 1,
    SAUCER_BEAM = 2,
    SAUCER_CARRY = 3,
    SAUCER_LEAVE = 4,
};
extern int32_t g_saucer_state;
// The saucer holds the car: its beam lifts it or it carries it.
inline bool saucer_holds_car() { return g_saucer_state == SAUCER_BEAM || g_saucer_state == SAUCER_CARRY; }
extern int32_t g_saucer_variant;
extern float g_saucer_pos[3];
extern float g_saucer_vel[3];
extern float g_saucer_dest[3];
extern float g_saucer_timer;
extern float g_saucer_idle;        // seconds until the next take-off attempt
extern float g_saucer_descend;     // 0..1, how far the carrying height is pulled toward the ground
extern uint8_t g_saucer_key_prev;  // the Handbrake key in the previous frame

// Treasure chest.
extern float g_chest_pos[3];
extern uint8_t g_chest_active;
extern uint8_t g_chest_settled;
extern int32_t g_chest_moves;

// Text entry and input state main counts down or sets.
extern char g_text_entry[28];
extern int32_t g_text_cursor;
extern int32_t g_learn_waiting;
extern float g_controls_msg_time;
extern uint8_t g_trigger_left_down;
extern uint8_t g_trigger_right_down;
