// TEMPORARY: weak placeholders for the neighbours that start-up and the main
// loop call, whose real code lands on other branches. Each does the least its
// callers rely on and nothing more; a real definition overrides it.
#include "game/game_frame.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "persist/collection_file.h"
#include "persist/quit_save.h"
#include "persist/settings_apply.h"
#include "render/canvas.h"
#include "render/scene.h"
#include "ui/input_actions.h"
#include "ui/page_machine.h"
#include "ui/panels.h"
#include "ui/text.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_sim.h"

#define WEAK __attribute__((weak))

// Settings, files and collection.
WEAK void settings_apply() {}
WEAK void collection_load() {}
// Quitting must at least end the loop.
WEAK void quit_with_save() { g_quit = 1; }

// Game frame, player car, treasure.
WEAK void frame_update(float) {}
WEAK void car_rebuild() {}
WEAK void car_place_on_road(float, float, float) {}
WEAK void car_restore_saved() {}
WEAK void car_rot_from_angles(float *) {}
WEAK void chest_place() {}

// Input and pages.
WEAK extern const int32_t DEFAULT_KEYS[ACTION_COUNT] = {82, 81, 44, 25, 225, 57, 43, 41, 45, 46, 11, 9};
WEAK extern const int32_t DEFAULT_PAD_BUTTONS[ACTION_COUNT] = {1, 0, 3, 2, 9, 100, 4, 6, 101, 10, 5, 102};
WEAK extern const int32_t OLD_PAD_BUTTONS[ACTION_COUNT] = {1, 0, 3, 2, 9, 10, 4, 6, 100, 101, 8, 102};
WEAK int32_t g_pad_buttons[ACTION_COUNT];
WEAK int32_t g_action_keys[ACTION_COUNT];
WEAK int key_action_lookup(int) { return -1; }
WEAK void pad_poll() {}
WEAK void pad_button_down(int) {}
WEAK void bindings_save() {}
WEAK void ui_key_action(int) {}

// Text and panels.
WEAK const FontRecord *g_font_small = nullptr;
WEAK const FontRecord *g_font_medium = nullptr;
WEAK const FontRecord *g_font_large = nullptr;
WEAK const FontRecord *font_get(int, int) { return nullptr; }
WEAK void text_draw(const FontRecord *, const char *, int, int, uint16_t) {}
WEAK void panel_octagon_add(int, int, int, int, int, int, int, int, float, float, float, float, float) {}
WEAK void panel_quad_add(int, int, int, int, int, int, int, int, float, float, float, float) {}

// World.
WEAK float road_ns_x(int, float) { return 0.0f; }
WEAK void chunk_ring_alloc() {}
WEAK void chunks_ensure(int, float, float) {}
WEAK bool terrain_caches_alloc() { return true; }
WEAK void debris_pool_alloc() {}
WEAK void particle_pool_alloc() {}
WEAK void traffic_slots_alloc() {}
WEAK float g_game_time = 0.0f;

// Camera and scene.
WEAK uint32_t g_fog_rgb = 0;
WEAK uint8_t g_sky_dirty = 0;
WEAK int32_t g_face_total = 0;
WEAK float g_sun_dir[3];
WEAK void camera_set(float, float, float, float, float, float) {}
WEAK void scene_build(int) {}
