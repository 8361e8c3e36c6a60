// What the pages call and read of the game, the world and the files.
#pragma once
#include <cstdint>

#include "models/vehicle.h"
#include "persist/collection.h"
#include "world/store_site.h"

// Player car and the drive.
extern uint8_t g_driving;
extern uint8_t g_saved_valid;
extern float g_cruise_speed;
extern float g_cruise_integral;
extern uint8_t g_handbrake_tag;
extern float g_fly_speed;
extern int32_t g_view_zoom;
extern uint8_t g_view_chase;
extern uint8_t g_view_hood;
extern int32_t g_chests_opened;
extern float g_map_scale;
extern uint8_t g_outlines;
extern uint8_t g_world_changed;
extern uint8_t g_new_world;
extern uint8_t g_soft_landing;
extern GarageCarStyle g_car_look;

void drive_start();
void car_place_on_road(float x, float z, float heading);
void car_rebuild();
void fly_toggle();
void chest_place();
void map_stores_refresh();
void world_restart();
void map_arrow_add(float x, float y, uint16_t colour, float angle);

// The settings store.
void kv_set(const char *key, int32_t value);
int32_t kv_get(const char *key, int32_t fallback);
// Coins plus a change, worked in 64 bits and kept within 0..INT32_MAX.
int32_t coins_add(int32_t coins, int64_t change);

// Saved state the settings pages show.
extern int32_t g_tuning_preset;
extern const int32_t TOP_SPEED_MPH[9];
extern uint8_t g_start_anywhere;
extern char g_world_msg[48];
extern int32_t g_own_pattern;
extern int32_t g_own_pattern_colour;
extern int32_t g_unlock_step;
extern int32_t g_smooth_edges_active;

// Settings steppers and savers.
void quit_with_save();
void position_save();
void view_save();
void graphics_save();
void shop_tuning_step(int dir);
void world_setting_step(int dir);
void sky_setting_step(int row, int dir);
void graphics_setting_step(int row, int dir);
void car_page_step(int dir);
void seed_new();
void controls_key_action(uint16_t key);
void controls_pad_action(int32_t code);
bool controls_learning();
void store_pages_draw();     // store and My Collection pages

// World files and text entry.
void world_name_begin();
void world_list();
void world_list_key(uint16_t key);
void text_entry_end(int accept);
extern char g_world_names[96][28];
extern int32_t g_world_count;
extern int32_t g_world_sel;

// Collection, stock and prices.
void collection_save();
bool collection_pair_save();
int32_t item_price(const CollectionItem *item);
int32_t item_sell_price(const CollectionItem *item, const StoreSite *store);
void store_stock_build();
void seen_car_remove(uint32_t id);
extern CollectionItem g_store_stock[200];
extern int32_t g_store_stock_count;

// Stores near the car and the visit.
extern StoreSite g_store_visit;
extern StoreSite g_near_stores[4];
extern int32_t g_near_store_count;
extern uint8_t g_store_left;
extern float g_store_exit[2];

// Name tables.
extern const char *const KIND_NAMES[71];
extern const char *const VEHICLE_NAMES[21];
extern const char *const BIOME_NAMES[8];
extern const char *const PRIZE_NAMES[256];
