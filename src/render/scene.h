// Camera and scene building: the frame's lighting values and the projection
// of the whole scene into the draw lists.
#pragma once
#include <cstdint>

#include "render/frame.h"

void camera_set(float x, float y, float z, float yaw, float pitch, float roll);
void scene_build(int mode);
