// What start-up reads back from the settings store: the saved position of
// this world seed and the input bindings.
#pragma once
#include <cstdint>

extern uint8_t g_saved_valid;
extern float g_saved_pos[3];
extern float g_saved_yaw;
extern int32_t g_saved_score;

// Farthest saved x or z (units) that is used: out to 2^20 single-precision
// floats are at most 1/8 unit apart, so driving, terrain and road sampling
// still work. A position beyond it (only a damaged file has one) is refused.
constexpr float SAVED_POS_LIMIT = 1048576.0f;

// Decodes vk_px, vk_pz, vk_pyt and vk_pmh when vk_pseed is the current seed
// and the position lies within SAVED_POS_LIMIT.
void saved_position_read();
// Fills the pad bindings and learned keys; converts version-1 bindings once.
void bindings_load();
