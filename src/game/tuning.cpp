/*
 * Turns the chosen tuning preset into steps per row and those steps into the car's speed,
 * acceleration and grip. car_tuning_apply first rewrites g_car_tuning for stock or a named preset,
 * then reads the three stats back through tuning_step. It has to run again after the preset, the
 * steps or the base stats change, or g_car_stats keeps the old values.
 */
#include "game/tuning.h"

#include <cmath>

#include "game/car_state.h"

// tuning_step wraps by these counts, so a count must not be 0 or exceed the length of its row's
// table.
const int32_t TUNING_OPTION_COUNTS[TUNING_ROW_COUNT] = {9, 10, 5, 10, 6, 5, 4, 5, 3, 4};
const int32_t TOP_SPEED_MPH[9] = {90, 110, 130, 150, 170, 190, 210, 230, 250};
const float ACCELERATION_STEPS[10] = {5.0f, 6.5f, 8.0f, 9.5f, 11.0f, 12.5f, 14.0f, 16.0f, 18.0f, 21.0f};
const float GRIP_STEPS[10] = {4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.5f, 13.0f, 15.0f};
const float BRAKE_STEPS[6] = {12.0f, 16.0f, 20.0f, 25.0f, 30.0f, 36.0f};
const float STEERING_STEPS[5] = {0.6f, 0.8f, 1.0f, 1.2f, 1.45f};
const float HANDBRAKE_SLIDE_GRIP[4] = {3.0f, 1.6f, 0.9f, 0.4f};
const float TOUGHNESS_DAMAGE[5] = {1.6f, 1.0f, 0.6f, 0.3f, 0.0f};
const float AIR_CONTROL_STEPS[3] = {0.0f, 0.25f, 0.8f};
const float ROCKET_COOLDOWNS[4] = {0.6f, 0.3f, 0.15f, 0.08f};

// Entries are step indices, not values: the Supercar's 6 for top speed means 210 mph.
const int32_t TUNING_PRESETS[7][TUNING_ROW_COUNT] = {
    {6, 7, 1, 8, 4, 3, 1, 1, 1, 1},   // Supercar
    {4, 6, 0, 4, 2, 1, 2, 1, 1, 1},   // Muscle Car
    {4, 5, 2, 7, 3, 3, 1, 1, 1, 1},   // Tuner
    {3, 5, 1, 6, 3, 3, 2, 2, 2, 1},   // Rally
    {3, 7, 3, 7, 3, 2, 1, 1, 1, 1},   // Electric
    {8, 9, 1, 9, 5, 4, 1, 1, 1, 2},   // Hypercar
    {1, 3, 4, 2, 1, 0, 1, 3, 2, 1},   // Monster Truck
};

// "Stock" takes its speed, acceleration and grip from the vehicle; the rest
// are fixed.
static const int32_t STOCK_FIXED_ROWS[TUNING_ROW_COUNT] = {0, 0, 1, 0, 3, 2, 1, 1, 1, 1};

int32_t g_tuning_preset = PRESET_STOCK;

int tuning_step(int row) {
    const int32_t n = TUNING_OPTION_COUNTS[row];
    int32_t s = g_car_tuning[row] % n;
    // In C++ the remainder keeps the sign, so -1 with 9 options gives -1 and becomes 8, the last
    // step.
    return s < 0 ? s + n : s;
}

int tuning_nearest_step(const float *table, int count, float value) {
    int best = 0;
    float best_d = fabsf(table[0] - value);
    for (int i = 1; i < count; i++) {
        float d = fabsf(table[i] - value);
        // The strict test keeps the earlier step on a tie: 120 mph, midway between 110 and 130,
        // gives 110.
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

void car_tuning_apply() {
    if (g_tuning_preset == PRESET_STOCK) {
        // Fills every row first; the three rows taken from the vehicle are overwritten just after.
        for (int r = 0; r < TUNING_ROW_COUNT; r++) g_car_tuning[r] = STOCK_FIXED_ROWS[r];
        float mph[9];
        for (int i = 0; i < 9; i++) mph[i] = (float)TOP_SPEED_MPH[i];
        // 2.237 converts metres per second to mph: 60 is 134.2 mph, nearest to 130, so step 2.
        g_car_tuning[TUNING_TOP_SPEED] = tuning_nearest_step(mph, 9, g_car_base_stats[6] * 2.237f);
        g_car_tuning[TUNING_ACCELERATION] = tuning_nearest_step(ACCELERATION_STEPS, 10, g_car_base_stats[7]);
        g_car_tuning[TUNING_GRIP] = tuning_nearest_step(GRIP_STEPS, 10, g_car_base_stats[8]);
    } else if (g_tuning_preset >= PRESET_SUPERCAR && g_tuning_preset <= PRESET_MONSTER_TRUCK) {
        // Stock has no row in the table, hence the minus one. With any other preset value
        // g_car_tuning stays as it is.
        for (int r = 0; r < TUNING_ROW_COUNT; r++) g_car_tuning[r] = TUNING_PRESETS[g_tuning_preset - 1][r];
    }
    g_car_stats.top_speed = (float)TOP_SPEED_MPH[tuning_step(TUNING_TOP_SPEED)] / 2.237f;
    g_car_stats.acceleration = ACCELERATION_STEPS[tuning_step(TUNING_ACCELERATION)];
    g_car_stats.grip = GRIP_STEPS[tuning_step(TUNING_GRIP)];
}
