// Camera placement and the per-frame scene build.
#pragma once

#include "render/frame.h"

void camera_set(float x, float y, float z, float yaw, float pitch, float roll);
void scene_build(int mode);
