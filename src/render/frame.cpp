/*
 * Defines the sky palettes and the shared camera, light, fog and draw-state values. There is no
 * logic here; the initial values are what a reader sees until the frame set-up writes its own.
 */
#include "render/frame.h"

const SkyPalette SKY_SUNRISE = {0xFFC0A4, 0xE8A2B6, 0x6C8CD4, 0xFFDEC0};
const SkyPalette SKY_SUNSET = {0xFF9C54, 0xEE767C, 0x545CB2, 0xFFCA96};
const SkyPalette SKY_DAWN = {0xC08EB6, 0x7064AC, 0x283470, 0x968CB6};
const SkyPalette SKY_DUSK = {0xEE5C7E, 0x84388E, 0x241C60, 0xA078B0};
const SkyPalette SKY_NIGHT_NATURAL = {0x242E4E, 0x141C3A, 0x060A1A, 0x606C92};
const SkyPalette SKY_NIGHT_NEON = {0xB02498, 0x481068, 0x0C0428, 0x7652A0};

const uint32_t SKY_HORIZON_COLOURS[6] = {0xC4D6E2, 0xB2D4EE, 0xBEE8F8, 0xC8E4F0, 0xF0DEBE, 0xB0CEC4};
const uint32_t SKY_ZENITH_COLOURS[6] = {0x4684CC, 0x2870D2, 0x1892E8, 0x348CDE, 0x5096DE, 0x387CB0};
const float SUNSET_THRESHOLDS[4] = {0.10f, 0.18f, 0.28f, 0.40f};
const float DRAW_DISTANCE_FACTORS[4] = {0.7f, 1.0f, 1.6f, 2.4f};

float g_cam_pos[3];
// Identity rows: until the camera is set, world and camera axes agree and the view runs along +z.
float g_cam_rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

int32_t g_rings = 6;
uint8_t g_level_camera = 0;
int32_t g_shape_faces = 0;
int32_t g_face_total = 0;
uint32_t g_sky_horizon_base = 0;
uint32_t g_sky_zenith_base = 0;
float g_sun_arc[3] = {0.0f, 1.0f, 0.0f};
float g_star_amount = 0.0f;
float g_night = 0.0f;
float g_darkness = 0.0f;
uint32_t g_fog_rgb = 0;
uint32_t g_sky_mid = 0;
uint32_t g_sky_zenith = 0;
float g_light_rgb[3] = {1.0f, 1.0f, 1.0f};
// Far must stay above near, since the fog and pattern fades divide by their difference, here 330.
float g_fog_far = 470.0f;
float g_fog_near = 140.0f;
float g_sun_dir[3] = {0.46600232f, 0.8284486f, 0.31066823f};
float g_sun_view[3];
// At 0, ground_highlights returns before it reads g_sun_view, which also starts as zeros.
float g_sun_strength = 0.0f;
uint8_t g_sky_dirty = 0;

uint32_t g_color_seed = 0;
float g_part_bright = 1.0f;
float g_part_shade_shift = 0.0f;
int32_t g_draw_seed = 3;
uint8_t g_draw_material = MATERIAL_NONE;
uint8_t g_unlit = 0;
uint32_t g_window_colour = 0xFFD682;
