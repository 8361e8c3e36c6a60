/*
 * Checks the shapes that meshes_build() leaves in global pointers: their counts, crease bits,
 * winding, face groups and extents. The fixture calls it ahead of each test, so the tests share
 * one set of meshes and must not alter or free them. The helpers decode a triangle's flags, where
 * bits 0 to 2 mark its creased edges and the bits from 4 up hold its face group. One test instead
 * fills the shared g_mesh_builder by hand and owns the mesh that mesh_finish() returns.
 */
#include "render/mesh.h"
#include "render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Bit j belongs to the edge from corner j to corner j + 1. An edge shared by two triangles counts
// twice: a box gives 2 · 12 = 24, with nothing from the diagonals across its six faces.
int crease_bits(const Mesh *m) {
    int n = 0;
    for (int i = 0; i < m->triangle_count; i++)
        for (int j = 0; j < 3; j++) n += (m->flags[i] >> j) & 1;
    return n;
}

// n · (centroid − vertex mean) of triangle t.
float outward(const Mesh *m, int t) {
    // The vertex mean lies inside a convex solid, so a positive result means the face is wound
    // outwards.
    float c[3] = {0, 0, 0};
    for (int i = 0; i < m->vertex_count; i++)
        for (int k = 0; k < 3; k++) c[k] += m->vertices[i][k];
    for (int k = 0; k < 3; k++) c[k] /= (float)m->vertex_count;
    const float *a = m->vertices[m->triangles[t][0]], *b = m->vertices[m->triangles[t][1]],
                *d = m->vertices[m->triangles[t][2]];
    float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, e2[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
    float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    float mid[3] = {(a[0] + b[0] + d[0]) / 3 - c[0], (a[1] + b[1] + d[1]) / 3 - c[1], (a[2] + b[2] + d[2]) / 3 - c[2]};
    return n[0] * mid[0] + n[1] * mid[1] + n[2] * mid[2];
}

// The crease bit of the edge between vertices a and b in the first triangle
// holding it, or -1 when no triangle holds it.
int edge_crease(const Mesh *m, int a, int b) {
    for (int t = 0; t < m->triangle_count; t++)
        for (int j = 0; j < 3; j++) {
            int u = m->triangles[t][j], v = m->triangles[t][(j + 1) % 3];
            // Two triangles wound alike run along their common edge in opposite directions, so
            // both orders have to match.
            if ((u == a && v == b) || (u == b && v == a)) return (m->flags[t] >> j) & 1;
        }
    return -1;
}

class MeshTest : public ::testing::Test {
protected:
    void SetUp() override { meshes_build(); }
};

struct PrimitiveRow {
    const char *name;
    // The address of the global, not its value: the table is filled before meshes_build() has set
    // the pointers, so they are read only when a test runs.
    Mesh **mesh;
    int vertices;
    int triangles;
    int creases;   // every real edge of a convex solid appears twice
};

// A prism of n sides has 2n vertices, 2n side and 2(n − 2) cap triangles, and 3n edges counted
// twice: for n = 6 that is 12, 12 + 8 = 20 and 36.
const PrimitiveRow PRIMITIVES[] = {
    {"box", &g_mesh_box, 8, 12, 24},         {"prism6", &g_mesh_prism6, 12, 20, 36},
    {"prism8", &g_mesh_prism8, 16, 28, 48},  {"prism12", &g_mesh_prism12, 24, 44, 72},
    {"wheel", &g_mesh_wheel, 16, 28, 48},    {"prism10", &g_mesh_prism10, 20, 36, 60},
    {"cone6", &g_mesh_cone6, 7, 10, 24},     {"ball", &g_mesh_ball, 12, 20, 60},
    {"wedge", &g_mesh_wedge, 6, 8, 18},      {"roof", &g_mesh_roof, 6, 8, 18},
    {"pyramid", &g_mesh_pyramid, 5, 6, 16},
};

const int PROFILE_POINTS[18] = {6, 4, 4, 4, 5, 5, 4, 4, 6, 6, 5, 4, 5, 4, 5, 4, 6, 4};

}  // namespace

TEST_F(MeshTest, PrimitiveCountsAndCreases) {
    for (const PrimitiveRow &r : PRIMITIVES) {
        SCOPED_TRACE(r.name);
        const Mesh *m = *r.mesh;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->vertex_count, r.vertices);
        EXPECT_EQ(m->triangle_count, r.triangles);
        EXPECT_EQ(crease_bits(m), r.creases);
        EXPECT_EQ(m->is_box, m == g_mesh_box ? 1 : 0);
    }
}

TEST_F(MeshTest, ProfileCounts) {
    for (int i = 0; i < 18; i++) {
        SCOPED_TRACE(i);
        const Mesh *m = g_profile_meshes[i];
        ASSERT_NE(m, nullptr);
        int n = PROFILE_POINTS[i];
        EXPECT_EQ(m->vertex_count, 2 * n);
        // Two caps of n − 2 triangles and two triangles per outline edge: 6 points give 8 + 12 =
        // 20.
        EXPECT_EQ(m->triangle_count, 4 * n - 4);
        EXPECT_EQ(m->is_box, 0);
    }
}

TEST_F(MeshTest, EveryFaceWoundAwayFromTheCentre) {
    std::vector<const Mesh *> all;
    for (const PrimitiveRow &r : PRIMITIVES) all.push_back(*r.mesh);
    for (int i = 0; i < 18; i++) all.push_back(g_profile_meshes[i]);
    for (size_t k = 0; k < all.size(); k++)
        for (int t = 0; t < all[k]->triangle_count; t++) EXPECT_GE(outward(all[k], t), 0.0f) << k << " tri " << t;
}

TEST_F(MeshTest, FinishTurnsInwardFacesOut) {
    // A unit box written with every face wound inwards.
    MeshBuilder &b = g_mesh_builder;
    b.vertex_count = 8;
    for (int i = 0; i < 8; i++) {
        // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is (0.5, −0.5,
        // 0.5).
        b.vertices[i][0] = (i & 1) ? 0.5f : -0.5f;
        b.vertices[i][1] = (i & 2) ? 0.5f : -0.5f;
        b.vertices[i][2] = (i & 4) ? 0.5f : -0.5f;
    }
    const uint16_t T[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                               {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    b.triangle_count = 12;
    for (int t = 0; t < 12; t++) {
        b.groups[t] = 0;
        for (int k = 0; k < 3; k++) b.triangles[t][k] = T[t][k];
    }
    Mesh *m = mesh_finish();
    ASSERT_NE(m, nullptr);
    for (int t = 0; t < 12; t++) EXPECT_GT(outward(m, t), 0.0f) << t;
    EXPECT_EQ(crease_bits(m), 24);
    // The arrays go before the struct, whose pointers are needed to free them.
    free(m->vertices);
    free(m->triangles);
    free(m->flags);
    free(m);
}

TEST_F(MeshTest, HexPrismEdges) {
    const Mesh *m = g_mesh_prism6;
    // Corner i has its bottom vertex at 2i and its top one at 2i + 1.
    for (int i = 0; i < 6; i++) {
        int j = (i + 1) % 6;
        EXPECT_EQ(edge_crease(m, 2 * i, 2 * i + 1), 1) << "vertical edge " << i;
        EXPECT_EQ(edge_crease(m, 2 * i, 2 * j), 1) << "bottom rim " << i;
        EXPECT_EQ(edge_crease(m, 2 * i + 1, 2 * j + 1), 1) << "top rim " << i;
        EXPECT_EQ(edge_crease(m, 2 * i, 2 * j + 1), 0) << "side diagonal " << i;
    }
    // The caps are fans from corner 0, whose neighbours 1 and 5 lie on the rim; that leaves
    // diagonals to corners 2, 3 and 4.
    for (int k = 2; k <= 4; k++) {
        EXPECT_EQ(edge_crease(m, 0, 2 * k), 0) << "bottom cap diagonal " << k;
        EXPECT_EQ(edge_crease(m, 1, 2 * k + 1), 0) << "top cap diagonal " << k;
    }
}

TEST_F(MeshTest, FaceGroups) {
    // Wheel: sides tyre (2), caps hub (5).
    const Mesh *w = g_mesh_wheel;
    // The 16 side triangles, two for each of 8 sides, come first and the 12 of the caps after
    // them.
    for (int t = 0; t < w->triangle_count; t++) EXPECT_EQ(w->flags[t] >> 4, t < 16 ? 2 : 5) << t;
    // Greenhouses: caps glass, then per edge windscreen, roof, rear window, floor.
    struct Row {
        int index;
        int sides[4];
    };
    // These outlines have four points, so triangles 0 to 3 are the caps and edge e owns 4 + 2e and
    // the one after it.
    const Row rows[] = {{1, {1, 0, 1, 0}}, {2, {1, 0, 1, 0}}, {3, {1, 0, 1, 0}}, {6, {1, 0, 1, 0}},
                        {11, {1, 0, 2, 0}}, {13, {1, 0, 2, 0}}, {15, {1, 0, 1, 0}}, {17, {1, 0, 1, 0}}};
    for (const Row &r : rows) {
        const Mesh *m = g_profile_meshes[r.index];
        for (int t = 0; t < 4; t++) EXPECT_EQ(m->flags[t] >> 4, 1) << r.index << " cap " << t;
        for (int e = 0; e < 4; e++)
            for (int h = 0; h < 2; h++) EXPECT_EQ(m->flags[4 + 2 * e + h] >> 4, r.sides[e]) << r.index << " edge " << e;
    }
    // Van body: the sloping second edge is the windscreen.
    const Mesh *van = g_profile_meshes[4];
    for (int t = 0; t < van->triangle_count; t++) {
        // Five points make 6 cap triangles, then a pair per edge: 8 and 9 give side 1, and the −1
        // of the caps matches no edge.
        int side = t < 6 ? -1 : (t - 6) / 2;
        EXPECT_EQ(van->flags[t] >> 4, side == 1 ? 1 : 0) << t;
    }
}

TEST_F(MeshTest, UnitExtents) {
    for (const PrimitiveRow &r : PRIMITIVES) {
        const Mesh *m = *r.mesh;
        for (int i = 0; i < m->vertex_count; i++)
            for (int k = 0; k < 3; k++) EXPECT_LE(fabsf(m->vertices[i][k]), 0.5f + 1e-6f) << r.name;
    }
    // The cone's base corners sit at (0, ±0.5) and (±0.433, ±0.25).
    const Mesh *c = g_mesh_cone6;
    EXPECT_NEAR(c->vertices[2][0], 0.0f, 1e-6f);
    EXPECT_NEAR(c->vertices[2][2], 0.5f, 1e-6f);
    EXPECT_NEAR(c->vertices[1][0], 0.4330127f, 1e-6f);
    EXPECT_NEAR(c->vertices[1][2], 0.25f, 1e-6f);
    // Icosahedron of radius 0.5.
    for (int i = 0; i < 12; i++) {
        const float *v = g_mesh_ball->vertices[i];
        EXPECT_NEAR(sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 0.5f, 1e-5f);
    }
}

TEST_F(MeshTest, BuiltOnce) {
    Mesh *box = g_mesh_box;
    meshes_build();
    EXPECT_EQ(g_mesh_box, box);
}
