// The settings-page steppers: one Left (-1) or Right (+1) step of one row,
// kept in range and stored in the settings store.
#pragma once

void sky_setting_step(int row, int dir);
void graphics_setting_step(int row, int dir);
void world_setting_step(int dir);
void shop_tuning_step(int dir);
void car_page_step(int dir);
