// The camera of each frame: the screen shake, the orbit around the car in
// the menus, the orbit around a wreck, and the follow camera of the seven
// views with its smoothing and in-car/chase blend; and the drawing mode of
// the player's car that goes with it.
#pragma once
#include <cstdint>

extern const float CHASE_DISTANCES[5];
extern const float CHASE_HEIGHTS[5];

struct CameraSmooth {
    float yaw;
    float zoom;       // smoothed zoom index zs: -1 in-car .. 4
    uint8_t valid;
};
extern CameraSmooth g_cam_smooth;

// One camera placement and the car drawing mode (0 hidden, 1 hood parts,
// 2 whole car).
struct CameraShot {
    float eye[3];
    float yaw, pitch, roll;
    int mode;
};

// The shake amount for a shake level and a Screen Shake row.
float shake_amount(float shake, int row);
// The shake offset of this frame; draws from g_rng only when the amount is
// above 0.
void camera_shake_offset(float *yaw, float *pitch);
// Distance behind and height above the car for a smoothed zoom index and the
// car's half length.
void chase_offset(float zs, float half_length, float *distance, float *height);

// The orbit around the car in the menus: 7.2 from a garage car, 2 above its
// base, looking at a point 0.7 above it. A longer or taller vehicle is seen
// from farther, so that it stays whole in the view, and above the option
// rows of the Car page, as a garage car does: 2.7 times its half length, and
// its half length plus 6 times its height above the look point.
constexpr float ORBIT_DISTANCE = 7.2f;
constexpr float ORBIT_EYE_HEIGHT = 2.0f;
constexpr float ORBIT_LOOK_HEIGHT = 0.7f;
constexpr float ORBIT_PER_HALF_LENGTH = 2.7f;
constexpr float ORBIT_PER_RISE = 6.0f;
float orbit_distance(float half_length, float height);
void camera_orbit_car(CameraShot *shot);
void camera_orbit_wreck(CameraShot *shot);
void camera_follow(float dt, float shake_yaw, float shake_pitch, CameraShot *shot);
// Chooses the form, sets the camera and returns the drawing mode.
int camera_step(float dt, bool menu_view);
