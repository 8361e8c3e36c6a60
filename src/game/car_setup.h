// The driven vehicle's handling tables and the start of a drive.
#pragma once
#include <cstdint>

#include "game/car_state.h"

// The nine base stats of each garage body, in CarStats order: half length,
// half width, height, eye height, eye forward, eye side, top speed,
// acceleration, grip.
extern const float GARAGE_CAR_HANDLING[4][CAR_BASE_STAT_COUNT];
// Top speed (m/s), acceleration and grip of each VehicleKind.
extern const float VEHICLE_HANDLING[21][3];
// The renderer's pattern kind for each pattern index the Car page offers.
extern const uint8_t VEHICLE_PATTERN_KINDS[19];

// Start or resume driving; ends on the driving page.
void drive_start();
// Remainder of a by m taken upward, for table indices read from files.
inline int32_t index_mod(int32_t a, int32_t m) {
    int32_t r = a % m;
    return r < 0 ? r + m : r;
}
