/*
 * Holds the storage and starting values of the state the game's steps share; a variable without an
 * initialiser starts at zero, so no saucer is out and the score is empty.
 */
#include "game/game_state.h"

int32_t g_page = PAGE_GARAGE;
int32_t g_return_page = PAGE_GARAGE;

float g_car_pos[3];
float g_car_vel[3];
float g_car_yaw[3];
// The identity, which is what car_rot_from_angles gives for the zero angles above.
float g_car_rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
float g_car_speed;
float g_car_vspeed;
float g_car_health = 100.0f;
uint8_t g_car_wrecked;
float g_wreck_time;
float g_car_hit_time;
uint8_t g_car_airborne;
uint8_t g_cruise_on;
uint8_t g_flying;
int32_t g_car_tuning[10] = {2, 3, 1, 6, 3, 2, 1, 1, 1, 1};
uint8_t g_car_emergency;
// Being negative, this fails the range check in driven_vehicle, so the garage car is built until a
// collection entry is chosen.
int32_t g_driven_item = -1;
uint8_t g_under_ramp;

int32_t g_score;
int32_t g_best_score;
int32_t g_coins;
uint32_t g_found_bits[8];
char g_toast[48];
float g_toast_time;
char g_toast_corner[48];
float g_toast_corner_time;

float g_time_of_day = 0.42f;
int32_t g_weather;
int32_t g_weather_prev;
float g_weather_params[7];
float g_lightning;
float g_moon_phase = 0.5f;
float g_snow_cover;

int32_t g_saucer_state;
int32_t g_saucer_variant;
float g_saucer_pos[3];
float g_saucer_vel[3];
float g_saucer_dest[3];
float g_saucer_timer;
float g_saucer_idle = 25.0f;
float g_saucer_descend;
uint8_t g_saucer_key_prev;

float g_chest_pos[3];
uint8_t g_chest_active;
uint8_t g_chest_settled;
int32_t g_chest_moves;

char g_text_entry[28];
int32_t g_text_cursor;
int32_t g_learn_waiting;
float g_controls_msg_time;
uint8_t g_trigger_left_down;
uint8_t g_trigger_right_down;
