/*
 * Once per frame camera_step picks the menu orbit, the wreck orbit or the follow camera, has it
 * fill a CameraShot, and passes the eye and angles to camera_set; the returned mode says how to
 * draw the car. Shake is drawn before that choice, though only the follow camera applies it. Yaw
 * runs from +z toward +x, so sinf goes with x and cosf with z. Only the follow camera carries
 * state from frame to frame, in g_cam_smooth.
 */
#include "game/camera_follow.h"

#include <cmath>

#include "game/angles.h"
#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "ui/ui_services.h"
#include "world/clamp.h"

// Indexed by zoom 0..4. chase_offset reads entries i and i + 1 of both tables, so they must keep
// the same length.
const float CHASE_DISTANCES[5] = {5.5f, 7.5f, 10.5f, 15.0f, 22.0f};
const float CHASE_HEIGHTS[5] = {2.0f, 2.7f, 4.0f, 6.5f, 10.5f};
// How many canvas rows the Car page lifts the car above the centre row.
constexpr float CAR_PAGE_LIFT_ROWS = 74.0f;

// Starts zeroed, so the first camera_follow takes the current heading and zoom at once instead of
// gliding in from 0.
CameraSmooth g_cam_smooth;

float shake_amount(float shake, int row) {
    switch (row) {
    case 1: return fminf(shake, 0.5f * shake * shake * shake);
    case 2: return fminf(shake, 0.75f * shake * shake);
    case 3: return shake;
    default: return 0.0f;
    }
}

void camera_shake_offset(float *yaw, float *pitch) {
    const float a = shake_amount(g_shake, g_settings[SETTING_SCREEN_SHAKE]);
    // The negated test also sends a NaN amount here.
    if (!(a > 0.0f)) {
        *yaw = 0.0f;
        *pitch = 0.0f;
        return;
    }
    float u = rng_float();
    *yaw = (2.0f * u - 1.0f) * a * 0.12f;
    u = rng_float();
    *pitch = (2.0f * u - 1.0f) * a * 0.08f;
}

// Needs the final eye already in the shot, since both angles are measured from it.
static void look_at(CameraShot *shot, float x, float y, float z) {
    const float dx = x - shot->eye[0], dy = y - shot->eye[1], dz = z - shot->eye[2];
    shot->yaw = atan2f(dx, dz);
    shot->pitch = atan2f(dy, sqrtf(dx * dx + dz * dz));
    shot->roll = 0.0f;
}

static float orbit_size(float half_length, float half_width, float height) {
    return half_length + half_width + ORBIT_SIZE_PER_HEIGHT * height;
}

// A half length of 6, half width of 1.25 and height of 3 give size 9.35 against 3.828, a ratio of
// 2.44 and a scale of 2.22; on the Car page 3 / 1.25 = 2.4 wins.
float orbit_scale(int page, float half_length, float half_width, float height) {
    // Measured against the body a new game starts with.
    const float *garage_car = GARAGE_CAR_HANDLING[0];
    const float ratio = orbit_size(half_length, half_width, height) /
                        orbit_size(garage_car[0], garage_car[1], garage_car[2]);
    float scale = 1.0f;
    // Dividing by the band's edge, not by 1, lets the scale leave 1 without a jump.
    if (ratio > ORBIT_SIZE_HIGH) scale = ratio / ORBIT_SIZE_HIGH;
    else if (ratio < ORBIT_SIZE_LOW) scale = ratio / ORBIT_SIZE_LOW;
    // The Car page has only the rows between its title and its options: a
    // tall vehicle is seen from farther there.
    if (page == PAGE_CAR) scale = fmaxf(scale, height / ORBIT_CAR_PAGE_HEIGHT);
    return scale;
}

void camera_orbit_car(CameraShot *shot) {
    const float a = g_game_time * 0.25f + 2.2f;
    const float s = car_is_collected_vehicle()
                        ? orbit_scale(g_page, g_car_stats.half_length, g_car_stats.half_width, g_car_stats.height)
                        : 1.0f;
    // The length rule can beat the base distance even at scale 1: a half length of 2.75 asks for
    // 7.425.
    const float d = fmaxf(s * ORBIT_DISTANCE, ORBIT_PER_HALF_LENGTH * g_car_stats.half_length);
    shot->eye[0] = g_car_pos[0] + d * sinf(a);
    shot->eye[1] = g_car_pos[1] + s * ORBIT_EYE_HEIGHT;
    shot->eye[2] = g_car_pos[2] + d * cosf(a);
    // Raised above the terrain before look_at, so that the pitch fits the raised eye.
    shot->eye[1] = fmaxf(shot->eye[1], terrain_height_cached(shot->eye[0], shot->eye[2]) + 0.8f);
    look_at(shot, g_car_pos[0], g_car_pos[1] + s * ORBIT_LOOK_HEIGHT, g_car_pos[2]);
    // The Car page dims the rows from 92 down under its options: the view
    // tilts down there so that the turning car sits in the clear rows above.
    if (g_page == PAGE_CAR && g_focal > 0.0f) shot->pitch -= atanf(CAR_PAGE_LIFT_ROWS / g_focal);
    shot->mode = 2;
}

// The eye spirals outward and up as the wreck ages: 9 away and 3 up at first, 15 and 7.8 after
// four seconds.
void camera_orbit_wreck(CameraShot *shot) {
    const float w = g_wreck_time;
    const float a = g_car_yaw[0] + 2.4f + 0.35f * w;
    const float distance = 9.0f + 1.5f * w;
    const float height = 3.0f + 1.2f * w;
    shot->eye[0] = g_car_pos[0] + sinf(a) * distance;
    shot->eye[1] = g_car_pos[1] + height;
    shot->eye[2] = g_car_pos[2] + cosf(a) * distance;
    shot->eye[1] = fmaxf(shot->eye[1], terrain_height_cached(shot->eye[0], shot->eye[2]) + 1.0f);
    look_at(shot, g_car_pos[0], g_car_pos[1] + 0.5f, g_car_pos[2]);
    shot->mode = 0;
}

void chase_offset(float zs, float half_length, float *distance, float *height) {
    const float k = fmaxf(half_length / 2.3f, 1.0f);
    const float q = fmaxf(zs, 0.0f);
    // Stopping at 3 keeps i + 1 inside the tables; zoom 4 becomes i = 3 with f = 1. Zoom 1.5 with
    // a half length of 2.3 gives distance 9 and height 3.35. Negative zooms use entry 0, the chase
    // end of the glide from the seat.
    const int i = q < 3.0f ? (int)floorf(q) : 3;
    const float f = q - (float)i;
    *distance = k * (CHASE_DISTANCES[i] + (CHASE_DISTANCES[i + 1] - CHASE_DISTANCES[i]) * f);
    *height = (0.4f + 0.6f * k) * (CHASE_HEIGHTS[i] + (CHASE_HEIGHTS[i + 1] - CHASE_HEIGHTS[i]) * f);
}

void camera_follow(float dt, float shake_yaw, float shake_pitch, CameraShot *shot) {
    const float heading = g_car_yaw[0], car_pitch = g_car_yaw[1], car_roll = g_car_yaw[2];
    int zoom = g_view_zoom < 0 ? 0 : (g_view_zoom > 4 ? 4 : g_view_zoom);
    const float z = g_view_chase ? (float)zoom : -1.0f;
    CameraSmooth &sm = g_cam_smooth;
    if (!sm.valid) {
        sm.yaw = heading;
        sm.zoom = z;
        sm.valid = 1;
    }
    // The exponential step makes the smoothing independent of frame rate, and angle_wrap turns the
    // short way round.
    sm.yaw += angle_wrap(heading - sm.yaw) * (1.0f - expf(-4.5f * dt));
    sm.zoom += (z - sm.zoom) * (1.0f - expf(-5.0f * dt));
    // The easing only approaches its target; without this snap a move out of the seat would linger
    // just below 0 and stay in the blend.
    if (fabsf(z - sm.zoom) < 0.002f) sm.zoom = z;

    const bool carried = g_saucer_state == SAUCER_CARRY;
    float distance, height;
    chase_offset(sm.zoom, g_car_stats.half_length, &distance, &height);
    float chase[3] = {g_car_pos[0] - sinf(sm.yaw) * distance, g_car_pos[1] + height,
                      g_car_pos[2] - cosf(sm.yaw) * distance};
    chase[1] = fmaxf(chase[1], surface_height(chase[0], chase[2], chase[1]) + 0.7f);
    // This point and the chase eye lie on one line through the car along the smoothed yaw, so the
    // view lags behind a turning car.
    const float lx = g_car_pos[0] + 4.0f * sinf(sm.yaw), lz = g_car_pos[2] + 4.0f * cosf(sm.yaw);
    const float chase_yaw = atan2f(lx - chase[0], lz - chase[2]);
    const float hx = g_car_pos[0] - chase[0], hz = g_car_pos[2] - chase[2];
    float extra = 0.0f;
    if (carried) extra = car_pitch;
    else if (g_flying) extra = 0.5f * car_pitch;
    // Lifts the view so that the car sits 40 canvas pixels below the centre.
    const float lift = g_focal > 0.0f ? atanf(40.0f / g_focal) : 0.0f;
    const float chase_pitch = lift + atan2f(g_car_pos[1] + 0.6f - chase[1], sqrtf(hx * hx + hz * hz)) + extra;

    if (sm.zoom >= 0.0f) {
        for (int i = 0; i < 3; i++) shot->eye[i] = chase[i];
        shot->yaw = chase_yaw + shake_yaw;
        shot->pitch = chase_pitch + shake_pitch;
        shot->roll = 0.0f;
        shot->mode = 2;
        return;
    }
    // In the seat, or gliding between the seat and the chase eye.
    const float t = clampf(sm.zoom + 1.0f, 0.0f, 1.0f);
    // Smoothstep, flat at both ends, so the glide starts and stops gently: t = 0.25 gives s =
    // 0.156.
    const float s = t * t * (3.0f - 2.0f * t);
    const float *m = g_car_rot;
    const float ex = g_car_stats.eye_side, ey = g_car_stats.eye_height, ez = g_car_stats.eye_forward;
    // The seat offset is turned by the car's rotation, so the eye tips with the body.
    const float seat[3] = {g_car_pos[0] + m[0] * ex + m[1] * ey + m[2] * ez,
                           g_car_pos[1] + m[3] * ex + m[4] * ey + m[5] * ez,
                           g_car_pos[2] + m[6] * ex + m[7] * ey + m[8] * ez};
    const float seat_pitch = car_pitch - 0.035f;
    const float seat_roll = (g_flying || carried) ? car_roll : 0.7f * car_roll;
    for (int i = 0; i < 3; i++) shot->eye[i] = seat[i] + (chase[i] - seat[i]) * s;
    // Blending the wrapped difference avoids a full spin: from 3.1 to -3.1 the view turns 0.083,
    // not -6.2.
    shot->yaw = heading + angle_wrap(chase_yaw - heading) * s + shake_yaw;
    shot->pitch = seat_pitch + (chase_pitch - seat_pitch) * s + shake_pitch;
    shot->roll = (1.0f - s) * seat_roll;
    // The whole car appears a little before the glide's midpoint, once the eye has moved far
    // enough from the seat.
    shot->mode = s > 0.45f ? 2 : (g_view_hood ? 1 : 0);
}

int camera_step(float dt, bool menu_view) {
    float shake_yaw, shake_pitch;
    camera_shake_offset(&shake_yaw, &shake_pitch);
    CameraShot shot;
    if (menu_view) camera_orbit_car(&shot);
    else if (g_car_wrecked) camera_orbit_wreck(&shot);
    else camera_follow(dt, shake_yaw, shake_pitch, &shot);
    camera_set(shot.eye[0], shot.eye[1], shot.eye[2], shot.yaw, shot.pitch, shot.roll);
    return shot.mode;
}
