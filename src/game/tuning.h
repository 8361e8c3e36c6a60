// The driven car's tuning: ten rows of steps, the presets that fill them,
// the step tables they index, and how the rows become the tuned stats.
#pragma once
#include <cstdint>

enum TuningRow : int {
    TUNING_TOP_SPEED = 0,
    TUNING_ACCELERATION = 1,
    TUNING_POWER_CURVE = 2,
    TUNING_GRIP = 3,
    TUNING_BRAKES = 4,
    TUNING_STEERING = 5,
    TUNING_HANDBRAKE_SLIDE = 6,
    TUNING_TOUGHNESS = 7,
    TUNING_AIR_CONTROL = 8,
    TUNING_ROCKET_RATE = 9,
    TUNING_ROW_COUNT = 10,
};

enum TuningPreset : int32_t {
    PRESET_STOCK = 0,
    PRESET_SUPERCAR = 1,
    PRESET_MUSCLE_CAR = 2,
    PRESET_TUNER = 3,
    PRESET_RALLY = 4,
    PRESET_ELECTRIC = 5,
    PRESET_HYPERCAR = 6,
    PRESET_MONSTER_TRUCK = 7,
    PRESET_CUSTOM = 8,
    PRESET_COUNT = 9,
};

enum PowerCurve : int {
    POWER_LOW_END_TORQUE = 0,
    POWER_EVEN_PULL = 1,
    POWER_TURBO_RUSH = 2,
    POWER_ELECTRIC_INSTANT = 3,
    POWER_TRUCK_STEADY = 4,
};

extern const int32_t TUNING_OPTION_COUNTS[TUNING_ROW_COUNT];
// Whole miles per hour; the Free Shop shows them as "%d mph".
extern const int32_t TOP_SPEED_MPH[9];
extern const float ACCELERATION_STEPS[10];
extern const float GRIP_STEPS[10];
extern const float BRAKE_STEPS[6];
extern const float STEERING_STEPS[5];
extern const float HANDBRAKE_SLIDE_GRIP[4];
extern const float TOUGHNESS_DAMAGE[5];
extern const float AIR_CONTROL_STEPS[3];
extern const float ROCKET_COOLDOWNS[4];
// Rows of presets 1..7 (Supercar .. Monster Truck), columns in row order.
extern const int32_t TUNING_PRESETS[7][TUNING_ROW_COUNT];

extern int32_t g_car_tuning[TUNING_ROW_COUNT];
extern int32_t g_tuning_preset;

// The step of a row, brought into 0..steps-1 so that a hand-edited settings
// file can never index past a step table.
int tuning_step(int row);
// The index of the table entry nearest to value; a tie keeps the lower step.
int tuning_nearest_step(const float *table, int count, float value);
// Resolves the preset into the rows and writes the tuned top speed,
// acceleration and grip into g_car_stats.
void car_tuning_apply();
