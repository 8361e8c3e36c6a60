// The start-up mesh builder: scratch arrays filled directly or by the two
// shape builders, then turned into an immutable Mesh by mesh_finish.
#pragma once
#include "models/model.h"

constexpr int MESH_VERTS_MAX = 64;
constexpr int MESH_TRIS_MAX = 96;

struct MeshBuilder {
    int32_t vertex_count;
    int32_t triangle_count;
    float vertices[MESH_VERTS_MAX][3];
    uint16_t triangles[MESH_TRIS_MAX][3];
    uint8_t groups[MESH_TRIS_MAX];
    float normals[MESH_TRIS_MAX][3];
};

extern MeshBuilder g_mesh_builder;

// Makes a new heap mesh of the builder's content: every face turned away
// from the vertex mean, outline creases marked. The builder is not reset.
// Returns null when the heap is exhausted.
Mesh *mesh_finish();
// An n-sided prism of radius 0.5 and height 1 about y (n at most 32).
Mesh *prism_mesh_build(int n, uint8_t side_group, uint8_t cap_group);
// An extruded solid of n = 4..6 profile points (z, y) with half widths;
// side_groups may be null (all 0).
Mesh *profile_mesh_build(int n, const float points[][2], const float *half_widths,
                         const uint8_t *side_groups, uint8_t cap_group);
