// The Controls page: "Press One" for a single row and the Learn Buttons wizard.
#pragma once
#include <cstdint>

extern uint8_t g_learning;
extern int32_t g_learn_slot;
extern int32_t g_binding_backup[24];
extern char g_controls_msg[48];

void controls_key_action(uint16_t key);
void controls_pad_action(int32_t code);
bool controls_learning();
