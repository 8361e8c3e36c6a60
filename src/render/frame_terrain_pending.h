// TEMPORARY: the camera, frame values and emitters the ground and sky
// drawing read, declared here until the scene pipeline's own headers land
// on this branch. Names and types follow that pipeline; the weak
// placeholders are in seams_weak_terrain.cpp.
#pragma once
#include <cstdint>

// Camera: eye and rows right, up, forward.
extern float g_cam_pos[3];
extern float g_cam_rot[9];

// Frame values of the frame set-up.
extern int32_t g_shape_faces;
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

// Lamp light spots collected by the world-object stage.
constexpr int LAMP_SPOTS_MAX = 24;
struct LampSpot {
    uint8_t flag;    // bit 0 of the lamp's id
    float pos[3];
};
extern LampSpot g_spots[LAMP_SPOTS_MAX];
extern int32_t g_spot_count;

// Detail levels Low, Medium, High, Max.
extern const float DETAIL_FACTORS[4];
// The Outlines setting.
extern uint8_t g_outlines;

// Pattern strength, scale and specular exponent that tri_emit reads.
struct ShapeState {
    uint8_t strength;
    float scale;
    float power;
    int32_t txk;
};
extern ShapeState g_shape_state;

// Screen lines and ground light fans.
void line_emit(uint16_t colour, const float p[3], const float q[3]);
void fan_emit(const float (*points)[3], int n, int lr, int lg, int lb, const float *intensities,
              const float centre[3], float centre_intensity);
void headlight_pool_draw(int lr, int lg, int lb, float x, float z, float heading, float y, float length,
                         float half_width);

// The active traffic cars that are not damaged: position and heading of up
// to max of them; the count. Stands in for a walk over the traffic slots.
int traffic_lit_cars(float pos[][3], float heading[], int max);
