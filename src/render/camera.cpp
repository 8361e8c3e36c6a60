// The camera basis and the light direction seen from it.
#include "render/frame.h"
#include "render/scene.h"

#include "persist/settings.h"

#include <cmath>
#include <cstdlib>

// VK_TOPCAM, read on the first call; -1 until then.
static int32_t s_topcam = -1;

// The rows of g_cam_rot are the camera's right, up and forward axes in world space, the layout
// camera_space multiplies by. All angles at zero give the identity.
void camera_set(float x, float y, float z, float yaw, float pitch, float roll) {
    if (s_topcam == -1) {
        const char *s = getenv("VK_TOPCAM");
        s_topcam = s ? (int32_t)strtol(s, nullptr, 10) : 0;
    }
    if (g_settings[SETTING_PREVIEW_START] >= 0 || g_level_camera) {
        pitch = 0.0f;
        roll = 0.0f;
        y += 400.0f;
    }
    // Comes after the level view, so its pitch wins while the two lifts add up: VK_TOPCAM=100 on
    // top of it raises the camera by 500.
    if (s_topcam > 0) {
        pitch = -1.1f;
        roll = 0.0f;
        y += (float)s_topcam;
    }
    float cy = cosf(yaw), sy = sinf(yaw);
    float cp = cosf(pitch), sp = sinf(pitch);
    float cr = cosf(roll), sr = sinf(roll);
    g_cam_pos[0] = x;
    g_cam_pos[1] = y;
    g_cam_pos[2] = z;
    float *m = g_cam_rot;
    m[0] = cy * cr + sy * sp * sr;
    m[1] = -cp * sr;
    m[2] = -sy * cr + cy * sp * sr;
    m[3] = -sy * sp * cr + cy * sr;
    m[4] = cp * cr;
    m[5] = -cy * sp * cr - sy * sr;
    m[6] = sy * cp;
    m[7] = sp;
    m[8] = cy * cp;
    // Uses the rows just written. A direction is only rotated, without subtracting the camera
    // position.
    for (int r = 0; r < 3; r++)
        g_sun_view[r] = m[3 * r] * g_sun_dir[0] + m[3 * r + 1] * g_sun_dir[1] + m[3 * r + 2] * g_sun_dir[2];
}
