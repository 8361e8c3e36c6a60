// Camera and scene building: the frame's lighting values and the projection
// of the whole scene into the draw lists.
#pragma once
#include <cstdint>

enum SceneMode : int {
    SCENE_CAR_HIDDEN = 0,
    SCENE_CAR_HOOD = 1,
    SCENE_CAR_WHOLE = 2,
};

extern uint32_t g_fog_rgb;       // fog, horizon and clear colour, 0xRRGGBB
extern uint8_t g_sky_dirty;      // the sky image was painted this frame
extern int32_t g_face_total;     // faces of the last scene (statistics line)
extern float g_sun_dir[3];       // light direction in world space

void camera_set(float x, float y, float z, float yaw, float pitch, float roll);
void scene_build(int mode);
