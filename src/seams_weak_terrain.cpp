// TEMPORARY: weak placeholders for state another branch defines, so this
// branch links on its own. A real definition overrides each one.
#include <cstdint>

#include "persist/settings.h"
#include "world/world_sim_pending.h"

#define WEAK __attribute__((weak))

// Settings apply: Start Area before the first apply is Anywhere.
WEAK uint8_t g_start_anywhere = 1;

// World simulation: the clocks start at zero and no biome is tracked yet.
WEAK float g_game_time = 0.0f;
WEAK float g_signal_time = 0.0f;
WEAK int32_t g_current_biome = -1;

// Scene pipeline: camera, frame values and emitters (frame set-up, shape
// shading, screen lines and light fans).
#include "render/frame_terrain_pending.h"

WEAK float g_cam_pos[3] = {0.0f, 0.0f, 0.0f};
WEAK float g_cam_rot[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
WEAK int32_t g_shape_faces = 0;
WEAK float g_sun_arc[3] = {0.0f, 1.0f, 0.0f};
WEAK float g_star_amount = 0.0f;
WEAK float g_night = 0.0f;
WEAK float g_darkness = 0.0f;
WEAK uint32_t g_fog_rgb = 0;
WEAK uint32_t g_sky_mid = 0;
WEAK uint32_t g_sky_zenith = 0;
WEAK float g_light_rgb[3] = {1.0f, 1.0f, 1.0f};
WEAK float g_fog_far = 470.0f;
WEAK float g_fog_near = 140.0f;
WEAK float g_sun_dir[3] = {0.0f, 1.0f, 0.0f};
WEAK float g_sun_view[3] = {0.0f, 1.0f, 0.0f};
WEAK float g_sun_strength = 0.0f;
WEAK uint8_t g_sky_dirty = 0;
WEAK LampSpot g_spots[LAMP_SPOTS_MAX] = {};
WEAK int32_t g_spot_count = 0;
extern WEAK const float DETAIL_FACTORS[4] = {0.7f, 1.0f, 1.5f, 2.2f};
WEAK uint8_t g_outlines = 1;
WEAK ShapeState g_shape_state = {};

WEAK void line_emit(uint16_t, const float *, const float *) {}
WEAK void fan_emit(const float (*)[3], int, int, int, int, const float *, const float *, float) {}
WEAK void headlight_pool_draw(int, int, int, float, float, float, float, float, float) {}
WEAK int traffic_lit_cars(float (*)[3], float *, int) { return 0; }
