// Small helpers of the scene stages: world to camera space, and the object
// rotation built from yaw, pitch and roll.
#pragma once
#include <cmath>

#include "render/frame.h"

// Camera-space (x right, y up, z depth) of a world point.
inline void camera_space(float out[3], const float p[3]) {
    float d[3] = {p[0] - g_cam_pos[0], p[1] - g_cam_pos[1], p[2] - g_cam_pos[2]};
    for (int r = 0; r < 3; r++)
        out[r] = g_cam_rot[3 * r] * d[0] + g_cam_rot[3 * r + 1] * d[1] + g_cam_rot[3 * r + 2] * d[2];
}

// Row-major model-to-world rotation: the transpose of the camera basis of
// the same angles; a pure yaw a gives (cos a, 0, sin a; 0, 1, 0; −sin a, 0, cos a).
inline void object_rotation(float M[9], float yaw, float pitch, float roll) {
    float cy = cosf(yaw), sy = sinf(yaw), cp = cosf(pitch), sp = sinf(pitch), cr = cosf(roll), sr = sinf(roll);
    M[0] = cy * cr + sy * sp * sr;
    M[1] = -sy * sp * cr + cy * sr;
    M[2] = sy * cp;
    M[3] = -cp * sr;
    M[4] = cp * cr;
    M[5] = sp;
    M[6] = -sy * cr + cy * sp * sr;
    M[7] = -cy * sp * cr - sy * sr;
    M[8] = cy * cp;
}
