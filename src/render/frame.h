// The camera and the frame's lighting values, written once a frame by
// camera_set and scene_build, and the per-object draw state the scene stages
// set before each model.
#pragma once
#include <cstdint>

enum SceneMode : int {
    SCENE_CAR_HIDDEN = 0,
    SCENE_CAR_HOOD = 1,
    SCENE_CAR_WHOLE = 2,
};

enum DrawMaterial : uint8_t {
    MATERIAL_NONE = 0,
    MATERIAL_VEHICLE = 1,
    MATERIAL_BUILDING = 2,
    MATERIAL_PLANT = 3,
    MATERIAL_ROCK = 4,
    MATERIAL_HOUSE = 5,
};

// Horizon (also fog and clear colour), mid (30 % up the gradient), zenith,
// and the tint of the frame's light; packed 0xRRGGBB.
struct SkyPalette {
    uint32_t horizon;
    uint32_t mid;
    uint32_t zenith;
    uint32_t light;
};

extern const SkyPalette SKY_SUNRISE;
extern const SkyPalette SKY_SUNSET;
extern const SkyPalette SKY_DAWN;
extern const SkyPalette SKY_DUSK;
extern const SkyPalette SKY_NIGHT_NATURAL;
extern const SkyPalette SKY_NIGHT_NEON;
extern const uint32_t SKY_HORIZON_COLOURS[6];
extern const uint32_t SKY_ZENITH_COLOURS[6];
extern const float SUNSET_THRESHOLDS[4];
extern const float DRAW_DISTANCE_FACTORS[4];

// Camera: eye and rows right, up, forward.
extern float g_cam_pos[3];
extern float g_cam_rot[9];
// Set by a test mode: the camera is levelled and raised 400 (camera_set).
extern uint8_t g_level_camera;

// Frame values.
extern int32_t g_rings;
extern int32_t g_shape_faces;
extern int32_t g_face_total;
extern uint32_t g_sky_horizon_base;
extern uint32_t g_sky_zenith_base;
extern float g_sun_arc[3];
extern float g_star_amount;
extern float g_night;
extern float g_darkness;
extern uint32_t g_fog_rgb;
extern uint32_t g_sky_mid;
extern uint32_t g_sky_zenith;
extern float g_light_rgb[3];
extern float g_fog_far;
extern float g_fog_near;
extern float g_sun_dir[3];
extern float g_sun_view[3];
extern float g_sun_strength;
extern uint8_t g_sky_dirty;

// Lamp light spots collected by the world-object stage; zeroed by the frame
// set-up.
extern int32_t g_spot_count;

// Per-object draw state; the values outside an object are the defaults.
extern uint32_t g_color_seed;     // 0 = no paint variants
extern float g_part_bright;       // 1
extern float g_part_shade_shift;  // 0
extern int32_t g_draw_seed;       // surface-pattern seed; 1 is the player's car
extern uint8_t g_draw_material;   // DrawMaterial
extern uint8_t g_unlit;           // no surface pattern (still lit and fogged)
extern uint32_t g_window_colour;  // lit windows at night; keeps its last value
