// Driving a collected vehicle.
#pragma once
#include <cstdint>

// Drives collection entry index (stored as vk_drive = index + 1) and
// rebuilds the car.
void collection_item_drive(int32_t index);
