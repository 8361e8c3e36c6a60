// The unit primitive meshes and profile solids, built once at start-up.
#pragma once
#include "models/model.h"

extern Mesh *g_mesh_box;
extern Mesh *g_mesh_ball;
extern Mesh *g_mesh_prism6;
extern Mesh *g_mesh_prism8;
extern Mesh *g_mesh_prism10;
extern Mesh *g_mesh_prism12;
extern Mesh *g_mesh_wheel;
extern Mesh *g_mesh_cone6;
extern Mesh *g_mesh_wedge;
extern Mesh *g_mesh_roof;
extern Mesh *g_mesh_pyramid;
extern Mesh *g_profile_meshes[18];

// Builds every mesh in table order (primitives, then profiles 0..17).
void meshes_build();
