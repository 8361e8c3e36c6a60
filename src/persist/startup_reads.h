// What start-up reads back from the settings store: the saved position of
// this world seed and the input bindings.
#pragma once
#include <cstdint>

extern uint8_t g_saved_valid;
extern float g_saved_pos[3];
extern float g_saved_yaw;
extern int32_t g_saved_score;

// Decodes vk_px, vk_pz, vk_pyt and vk_pmh when vk_pseed is the current seed.
void saved_position_read();
// Fills the pad bindings and learned keys; converts version-1 bindings once.
void bindings_load();
