// The scan for stores near the car, the store-name toast and the entry
// through a store's door.
#pragma once
#include <cstdint>

#include "world/store_site.h"

constexpr int STORE_LIST_MAX = 160;
constexpr int NEAR_STORES_MAX = 4;

extern float g_store_scan_timer;
extern StoreSite g_store_list[STORE_LIST_MAX];
extern StoreSite g_near_stores[NEAR_STORES_MAX];   // nearest first
extern int32_t g_near_store_count;
extern uint32_t g_store_announced;                 // id of the store last named, 0 for none
extern uint8_t g_store_left;                       // set when the player leaves a store page
extern float g_store_exit[2];

void store_scan_step(float dt);
