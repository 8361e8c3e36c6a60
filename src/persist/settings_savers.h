// The savers: each copies one group of game state into the settings store.
#pragma once
#include <cstdint>

// vk_g0 .. vk_g10 from the Graphics rows.
void graphics_save();
// vk_view, vk_hood and vk_zoom.
void view_save();
// vk_car, vk_paint, vk_rim, vk_wing, vk_stripe from the garage car's look.
void car_look_save();
// The car's position, heading, time of day, run score and seed, while a
// drive is in progress.
void position_save();
// The packed vk_pyt word of a heading (any angle) and a day fraction.
int32_t position_pack_heading_time(float heading, float time_of_day);
