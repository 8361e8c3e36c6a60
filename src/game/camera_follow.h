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

// The orbit around the car in the menus: 7.2 from the garage car, 2 above
// its base, looking at a point 0.7 above it; a long car is seen from at
// least 2.7 times its half length, so that it stays whole in the view.
constexpr float ORBIT_DISTANCE = 7.2f;
constexpr float ORBIT_EYE_HEIGHT = 2.0f;
constexpr float ORBIT_LOOK_HEIGHT = 0.7f;
constexpr float ORBIT_PER_HALF_LENGTH = 2.7f;
// A collected vehicle is seen through that orbit scaled as a whole (distance,
// eye and look point), so that it is drawn from the same angle. In the garage
// the scale brings its size, against the garage car's, into the band below,
// so that a bus is drawn about as big as the garage car and a bubble car not
// much smaller; a vehicle already in the band keeps the garage car's orbit.
// The size is the half length and half width plus ORBIT_SIZE_PER_HEIGHT
// times the height.
constexpr float ORBIT_SIZE_PER_HEIGHT = 0.7f;
constexpr float ORBIT_SIZE_LOW = 0.9f;
constexpr float ORBIT_SIZE_HIGH = 1.1f;
// On the Car page the scale is at least what brings the vehicle's height down
// to this, so that it turns below the title and above the option rows, as
// the garage car does.
constexpr float ORBIT_CAR_PAGE_HEIGHT = 1.25f;
// The scale of the orbit for a collected vehicle of these dimensions on a
// page (the garage car's is 1).
float orbit_scale(int page, float half_length, float half_width, float height);
void camera_orbit_car(CameraShot *shot);
void camera_orbit_wreck(CameraShot *shot);
void camera_follow(float dt, float shake_yaw, float shake_pitch, CameraShot *shot);
// Chooses the form, sets the camera and returns the drawing mode.
int camera_step(float dt, bool menu_view);
