/*
 * Holds the flight state shared by take-off, flying and landing.
 */
#include "game/flying.h"

float g_fly_speed;
float g_fly_side_speed;
float g_fly_climb;
float g_fly_hover_turn;
uint8_t g_soft_landing;
