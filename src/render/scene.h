// Camera placement and the per-frame scene build.
#pragma once

// The frame values the main loop reads (fog colour, sky flag, face total,
// light direction) and SceneMode.
#include "render/frame.h"

void camera_set(float x, float y, float z, float yaw, float pitch, float roll);
void scene_build(int mode);
