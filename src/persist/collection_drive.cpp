/*
 * Switches driving to a collected vehicle; a stored 0 means the garage car.
 */
#include "persist/collection_drive.h"

#include "game/game_state.h"
#include "game/player_car.h"
#include "persist/kv_store.h"

void collection_item_drive(int32_t index) {
    g_driven_item = index;
    kv_set("vk_drive", index + 1);
    car_rebuild();
}
