// Building facades and sign struts: helpers the library builder calls while
// it dresses buildings and draws store emblems.
#pragma once
#include <cstdint>

// Strut frame: a vertical drawing plane turned by g_strut_yaw about +y with
// its origin at g_strut_origin; a plane point (u, v) is the model point
// (ox + cos(yaw)·u, oy + v, oz − sin(yaw)·u).
extern float g_strut_yaw;
extern float g_strut_origin[3];

// One glowing beam of thickness t from (x1, y1) to (x2, y2) of the strut plane.
void model_add_strut(uint32_t colour, float x1, float y1, float x2, float y2, float t);
