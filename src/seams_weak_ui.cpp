// TEMPORARY: weak placeholders for what the pages call of neighbours built
// on other branches; each real definition overrides its placeholder.
#include "ui/ui_services.h"

#define WEAK __attribute__((weak))

// Some of these variables, such as g_outlines and g_start_anywhere, have weak definitions in other
// placeholder sources too. When no strong definition exists the linker keeps one of the weak ones,
// so the starting values have to agree.
WEAK uint8_t g_driving = 0;
WEAK uint8_t g_saved_valid = 0;
WEAK float g_cruise_speed = 0.0f;
WEAK float g_cruise_integral = 0.0f;
WEAK uint8_t g_handbrake_tag = 0;
WEAK float g_fly_speed = 0.0f;
WEAK int32_t g_view_zoom = 0;
WEAK uint8_t g_view_chase = 1;
WEAK uint8_t g_view_hood = 0;
WEAK int32_t g_chests_opened = 0;
WEAK float g_map_scale = 8.0f;
WEAK uint8_t g_outlines = 1;
WEAK uint8_t g_world_changed = 0;
WEAK uint8_t g_new_world = 0;
WEAK uint8_t g_cushion_landing = 0;
WEAK GarageCarStyle g_car_look = {};
WEAK int32_t g_tuning_preset = 0;
// A const object at namespace scope has internal linkage in C++, and a weak symbol needs external
// linkage, hence the extern here and on the name tables at the end.
extern WEAK const int32_t TOP_SPEED_MPH[9] = {};
WEAK uint8_t g_start_anywhere = 1;
WEAK char g_world_msg[48] = {};
WEAK int32_t g_own_pattern = 0;
WEAK int32_t g_own_pattern_colour = 0;
WEAK int32_t g_unlock_step = 0;
WEAK int32_t g_smooth_edges_active = 1;

WEAK void drive_start() {}
WEAK void car_place_on_road(float, float, float) {}
WEAK void car_rebuild() {}
WEAK void fly_toggle() {}
WEAK void chest_place() {}
WEAK void map_stores_refresh() {}
WEAK void world_restart() {}
WEAK void map_arrow_add(float, float, uint16_t, float) {}

WEAK void kv_set(const char *, int32_t) {}
// Handing back the caller's fallback makes each lookup act as if the key had never been stored,
// which matches kv_set dropping what it is given.
WEAK int32_t kv_get(const char *, int32_t fallback) { return fallback; }
WEAK void quit_with_save() {}
WEAK void position_save() {}
WEAK void view_save() {}
WEAK void graphics_save() {}
WEAK void shop_tuning_step(int) {}
WEAK void world_setting_step(int) {}
WEAK void sky_setting_step(int, int) {}
WEAK void graphics_setting_step(int, int) {}
WEAK void car_page_step(int) {}
WEAK void seed_new() {}

WEAK void world_name_begin() {}
WEAK void world_list() {}
WEAK void world_list_key(uint16_t) {}
WEAK void text_entry_end(int) {}
WEAK char g_world_names[96][28] = {};
WEAK int32_t g_world_count = 0;
WEAK int32_t g_world_sel = 0;

WEAK void collection_save() {}
WEAK int32_t item_price(const CollectionItem *) { return 0; }
WEAK int32_t item_sell_price(const CollectionItem *, const StoreSite *) { return 0; }
WEAK void store_stock_build() {}
WEAK void seen_car_remove(uint32_t) {}
// The length of 200 matches the other weak definition of this array; change both together.
WEAK CollectionItem g_store_stock[200] = {};
WEAK int32_t g_store_stock_count = 0;

WEAK StoreSite g_store_visit = {};
WEAK StoreSite g_near_stores[4] = {};
// At zero, hud_draw skips the store panel and never reads g_near_stores.
WEAK int32_t g_near_store_count = 0;
WEAK uint8_t g_store_left = 0;
WEAK float g_store_exit[2] = {};

// The entries of these four tables are null pointers, so a name must be checked before it is used
// as a string.
extern WEAK const char *const KIND_NAMES[71] = {};
extern WEAK const char *const VEHICLE_NAMES[21] = {};
extern WEAK const char *const BIOME_NAMES[8] = {};
extern WEAK const char *const PRIZE_NAMES[256] = {};
