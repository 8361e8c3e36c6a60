#include "persist/saves_off.h"

#include "persist/data_files.h"
#include "persist/kv_store.h"

uint8_t g_saves_off = SAVES_ON;

void saves_stop(SavesOff why) {
    if (g_saves_off == SAVES_ON) g_saves_off = why;
    g_kv_path[0] = 0;
    g_items_locked = 1;
}
