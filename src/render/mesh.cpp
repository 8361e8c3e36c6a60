// The unit primitives and the profile solids every model part is made of.
#include "render/mesh.h"

#include "render/mesh_builder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Null until meshes_build has run. A non-null value here is also its sign that the work is done,
// so nothing else may set this pointer first.
Mesh *g_mesh_box = nullptr;
Mesh *g_mesh_ball = nullptr;
Mesh *g_mesh_prism6 = nullptr;
Mesh *g_mesh_prism8 = nullptr;
Mesh *g_mesh_prism10 = nullptr;
Mesh *g_mesh_prism12 = nullptr;
Mesh *g_mesh_wheel = nullptr;
Mesh *g_mesh_cone6 = nullptr;
Mesh *g_mesh_wedge = nullptr;
Mesh *g_mesh_roof = nullptr;
Mesh *g_mesh_pyramid = nullptr;
Mesh *g_profile_meshes[18] = {};

// One scratch area shared by every shape, so builds can't overlap: each one resets it, adds
// vertices and triangles, then calls mesh_finish before the next begins.
MeshBuilder g_mesh_builder;

static void sub3(float out[3], const float a[3], const float b[3]) {
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

static void cross3(float out[3], const float a[3], const float b[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

static float dot3(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The order of a and b doesn't matter, because two neighbouring triangles may list their shared
// edge in either direction.
static bool triangle_has(const uint16_t t[3], uint16_t a, uint16_t b) {
    bool ha = t[0] == a || t[1] == a || t[2] == a;
    bool hb = t[0] == b || t[1] == b || t[2] == b;
    return ha && hb;
}

// Works in two passes over the builder's triangles: the first turns each one outward and stores
// its normal, the second compares normals across shared edges to find creases. The turning is done
// in place, so the builder's triangles and normals are changed too. Counts outside the array
// limits also give null.
Mesh *mesh_finish() {
    MeshBuilder &b = g_mesh_builder;
    int nv = b.vertex_count, nt = b.triangle_count;
    if (nv < 0 || nv > MESH_VERTS_MAX || nt < 0 || nt > MESH_TRIS_MAX) return nullptr;
    Mesh *m = (Mesh *)calloc(1, sizeof(Mesh));
    // At least one element is requested because calloc may return null for a size of zero, which
    // the check below would take for a full heap.
    float (*verts)[3] = (float (*)[3])calloc((size_t)(nv ? nv : 1), sizeof(float[3]));
    uint16_t (*tris)[3] = (uint16_t (*)[3])calloc((size_t)(nt ? nt : 1), sizeof(uint16_t[3]));
    uint8_t *flags = (uint8_t *)calloc((size_t)(nt ? nt : 1), 1);
    if (!m || !verts || !tris || !flags) {
        // free accepts null, so all four can be released whichever allocation failed.
        free(m);
        free(verts);
        free(tris);
        free(flags);
        return nullptr;
    }
    m->vertex_count = (uint16_t)nv;
    m->triangle_count = (uint16_t)nt;
    memcpy(verts, b.vertices, (size_t)nv * sizeof(float[3]));
    m->vertices = verts;
    m->triangles = tris;
    m->flags = flags;
    m->is_box = 0;

    // The mean of the vertices serves as a point inside the solid. Turning faces away from it
    // works only while each face really has it on its inner side, so a strongly hollow shape would
    // get some faces turned wrongly.
    float centre[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < nv; i++) {
        centre[0] += b.vertices[i][0];
        centre[1] += b.vertices[i][1];
        centre[2] += b.vertices[i][2];
    }
    if (nv > 0) {
        centre[0] /= (float)nv;
        centre[1] /= (float)nv;
        centre[2] /= (float)nv;
    }

    for (int i = 0; i < nt; i++) {
        uint16_t *t = b.triangles[i];
        const float *pa = b.vertices[t[0]], *pb = b.vertices[t[1]], *pc = b.vertices[t[2]];
        float e1[3], e2[3], n[3];
        sub3(e1, pb, pa);
        sub3(e2, pc, pa);
        cross3(n, e1, e2);
        float mid[3] = {(pa[0] + pb[0] + pc[0]) / 3.0f - centre[0], (pa[1] + pb[1] + pc[1]) / 3.0f - centre[1],
                        (pa[2] + pb[2] + pc[2]) / 3.0f - centre[2]};
        // A negative product means the normal points towards the mean. Swapping two corners
        // reverses the winding, and the normal is negated to match. For the box triangle (0, 1, 3)
        // at z = -0.5 the normal is (0, 0, 1) and mid has z = -0.5, so the product is -0.5 and it
        // is stored as (0, 3, 1) with normal (0, 0, -1).
        if (dot3(n, mid) < 0.0f) {
            uint16_t s = t[1];
            t[1] = t[2];
            t[2] = s;
            n[0] = -n[0];
            n[1] = -n[1];
            n[2] = -n[2];
        }
        float len = sqrtf(dot3(n, n));
        // A triangle with no area has no direction; it gets straight up instead of a division by
        // zero.
        if (len > 1e-9f) {
            b.normals[i][0] = n[0] / len;
            b.normals[i][1] = n[1] / len;
            b.normals[i][2] = n[2] / len;
        } else {
            b.normals[i][0] = 0.0f;
            b.normals[i][1] = 1.0f;
            b.normals[i][2] = 0.0f;
        }
    }

    // This needs a loop of its own, since it reads the final normals of triangles that come later
    // in the list.
    for (int i = 0; i < nt; i++) {
        uint8_t creases = 0;
        for (int j = 0; j < 3; j++) {
            // Edge j runs from corner j to the next one, in the winding left by the first pass.
            // Neighbours are found by vertex index, not position, so two vertices at the same
            // place would split a surface and leave a crease there.
            uint16_t va = b.triangles[i][j], vb = b.triangles[i][(j + 1) % 3];
            int other = -1;
            for (int k = 0; k < nt; k++) {
                if (k != i && triangle_has(b.triangles[k], va, vb)) {
                    other = k;
                    break;
                }
            }
            // An edge is a crease when it has no neighbour or the faces differ by more than about
            // 5.7 degrees (cosine 0.995). The diagonal inside a flat quad gives 1 and stays
            // unmarked, so each box triangle ends with two of its three bits set.
            if (other < 0 || dot3(b.normals[i], b.normals[other]) < 0.995f) creases |= (uint8_t)(1u << j);
        }
        // The group takes the high four bits, so it must stay below 16, and edge bits 0 to 2 sit
        // below it. Group 2 with all three edges creased gives 0x27.
        flags[i] = (uint8_t)(b.groups[i] << 4 | creases);
    }
    // Copied only now because the first pass may have swapped corners. The vertices never change,
    // so they could be copied at the start.
    memcpy(tris, b.triangles, (size_t)nt * sizeof(uint16_t[3]));
    return m;
}

// Clearing the counts is enough: older entries lie beyond them and are overwritten as the next
// shape is added.
static void builder_reset() {
    g_mesh_builder.vertex_count = 0;
    g_mesh_builder.triangle_count = 0;
}

static void vertex_add(float x, float y, float z) {
    MeshBuilder &b = g_mesh_builder;
    if (b.vertex_count >= MESH_VERTS_MAX) return;
    b.vertices[b.vertex_count][0] = x;
    b.vertices[b.vertex_count][1] = y;
    b.vertices[b.vertex_count][2] = z;
    b.vertex_count++;
}

static void triangle_add(int a, int c, int d, uint8_t group) {
    MeshBuilder &b = g_mesh_builder;
    if (b.triangle_count >= MESH_TRIS_MAX) return;
    b.triangles[b.triangle_count][0] = (uint16_t)a;
    b.triangles[b.triangle_count][1] = (uint16_t)c;
    b.triangles[b.triangle_count][2] = (uint16_t)d;
    b.groups[b.triangle_count] = group;
    b.triangle_count++;
}

// The corners must go round the quad, in either direction. It is split along the line from a to d,
// and mesh_finish settles the winding of both halves.
static void quad_add(int a, int c, int d, int e, uint8_t group) {
    triangle_add(a, c, d, group);
    triangle_add(a, d, e, group);
}

// Corner i gives two vertices, 2i at the bottom and 2i + 1 at the top. The sides take 2n triangles
// and the caps 2(n - 2), so 12 sides need 24 vertices and 44 triangles.
Mesh *prism_mesh_build(int n, uint8_t side_group, uint8_t cap_group) {
    if (n < 3 || n > 32) return nullptr;
    builder_reset();
    for (int i = 0; i < n; i++) {
        // The half step puts the middle of a flat side, not a corner, on the +x axis: with 8 sides
        // the first corner is at 22.5 degrees and the last at -22.5. The radius of 0.5 is measured
        // to the corners.
        float th = ((float)i + 0.5f) * 6.2831855f / (float)n;
        float c = 0.5f * cosf(th), s = 0.5f * sinf(th);
        vertex_add(c, -0.5f, s);
        vertex_add(c, 0.5f, s);
    }
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        triangle_add(2 * i, 2 * j, 2 * j + 1, side_group);
        triangle_add(2 * i, 2 * j + 1, 2 * i + 1, side_group);
    }
    // Each cap is a fan from corner 0. With n = 6 the bottom one is (0, 2, 4), (0, 4, 6), (0, 6,
    // 8), (0, 8, 10).
    for (int k = 1; k <= n - 2; k++) {
        triangle_add(0, 2 * k, 2 * k + 2, cap_group);
        triangle_add(1, 2 * k + 1, 2 * k + 3, cap_group);
    }
    return mesh_finish();
}

// Uses the prism's index scheme with 2i on the -x side and 2i + 1 on the +x side, so here the caps
// are the left and right faces. Different half widths make those faces lean, as when 0.5 at the
// bottom narrows to 0.41 at the top.
Mesh *profile_mesh_build(int n, const float points[][2], const float *half_widths, const uint8_t *side_groups,
                         uint8_t cap_group) {
    if (n < 3 || n > 32) return nullptr;
    builder_reset();
    for (int i = 0; i < n; i++) {
        float z = points[i][0], y = points[i][1], w = half_widths[i];
        vertex_add(-w, y, z);
        vertex_add(w, y, z);
    }
    for (int k = 1; k <= n - 2; k++) {
        triangle_add(0, 2 * k, 2 * k + 2, cap_group);
        triangle_add(1, 2 * k + 1, 2 * k + 3, cap_group);
    }
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        // Group i belongs to the face between point i and the next one; the last face closes back
        // to point 0.
        uint8_t g = side_groups ? side_groups[i] : 0;
        triangle_add(2 * i, 2 * j, 2 * j + 1, g);
        triangle_add(2 * i, 2 * j + 1, 2 * i + 1, g);
    }
    return mesh_finish();
}

// Corner i of the unit box: bit 0 x, bit 1 y, bit 2 z (set = +0.5).
static Mesh *box_mesh_build() {
    builder_reset();
    for (int i = 0; i < 8; i++)
        vertex_add((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    // Corners 0 and 3 are diagonal, so the order round the face is 0, 1, 3, 2; counting straight
    // up would make the quad cross itself.
    quad_add(0, 1, 3, 2, 0);  // z = -0.5
    quad_add(4, 5, 7, 6, 0);  // z = +0.5
    quad_add(0, 1, 5, 4, 0);  // y = -0.5
    quad_add(2, 3, 7, 6, 0);  // y = +0.5
    quad_add(0, 2, 6, 4, 0);  // x = -0.5
    quad_add(1, 3, 7, 5, 0);  // x = +0.5
    Mesh *m = mesh_finish();
    // Set last because mesh_finish clears it for every mesh it makes.
    if (m) m->is_box = 1;
    return m;
}

// The apex is vertex 0 and the base ring is 1 to 6. The base is a fan from vertex 1, running from
// (1, 2, 3) to (1, 5, 6).
static Mesh *cone_mesh_build() {
    builder_reset();
    vertex_add(0.0f, 0.5f, 0.0f);
    for (int i = 0; i < 6; i++) {
        float th = ((float)i + 0.5f) * 6.2831855f / 6.0f;
        vertex_add(0.5f * cosf(th), -0.5f, 0.5f * sinf(th));
    }
    for (int i = 0; i < 6; i++) triangle_add(0, 1 + i, 1 + (i + 1) % 6, 0);
    for (int k = 1; k <= 4; k++) triangle_add(1, 1 + k, 2 + k, 0);
    return mesh_finish();
}

static Mesh *ball_mesh_build() {
    // An icosahedron: b is a times the golden ratio, and a and b together give every vertex a
    // distance of 0.5 from the centre.
    const float a = 0.26286557f, b = 1.618034f * 0.26286557f;
    const float V[12][3] = {
        {-a, b, 0}, {a, b, 0}, {-a, -b, 0}, {a, -b, 0}, {0, -a, b}, {0, a, b},
        {0, -a, -b}, {0, a, -b}, {b, 0, -a}, {b, 0, a}, {-b, 0, -a}, {-b, 0, a},
    };
    static const uint8_t F[20][3] = {
        {0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8},
        {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1},
    };
    builder_reset();
    for (int i = 0; i < 12; i++) vertex_add(V[i][0], V[i][1], V[i][2]);
    for (int i = 0; i < 20; i++) triangle_add(F[i][0], F[i][1], F[i][2], 0);
    return mesh_finish();
}

// Bottom square 0..3 = (-x,-z) (+x,-z) (+x,+z) (-x,+z) at y = -0.5.
static void base_square_add() {
    // These must be the first vertices after a reset, since the callers refer to them as 0 to 3
    // and number their own from 4.
    vertex_add(-0.5f, -0.5f, -0.5f);
    vertex_add(0.5f, -0.5f, -0.5f);
    vertex_add(0.5f, -0.5f, 0.5f);
    vertex_add(-0.5f, -0.5f, 0.5f);
}

static Mesh *wedge_mesh_build() {
    builder_reset();
    base_square_add();
    vertex_add(-0.5f, 0.5f, -0.5f);  // 4
    vertex_add(0.5f, 0.5f, -0.5f);   // 5
    quad_add(0, 1, 2, 3, 0);         // bottom
    quad_add(0, 1, 5, 4, 0);         // back wall
    // The high edge stands above the back of the base, so the slope runs down to the front base
    // edge and no front wall is needed.
    quad_add(4, 5, 2, 3, 0);         // slope
    triangle_add(0, 3, 4, 0);        // left side
    triangle_add(1, 2, 5, 0);        // right side
    return mesh_finish();
}

static Mesh *roof_mesh_build() {
    builder_reset();
    base_square_add();
    vertex_add(0.0f, 0.5f, -0.5f);  // 4
    vertex_add(0.0f, 0.5f, 0.5f);   // 5
    quad_add(0, 1, 2, 3, 0);        // bottom
    quad_add(0, 4, 5, 3, 0);        // left slope
    quad_add(1, 4, 5, 2, 0);        // right slope
    triangle_add(0, 1, 4, 0);       // back gable
    triangle_add(3, 2, 5, 0);       // front gable
    return mesh_finish();
}

static Mesh *pyramid_mesh_build() {
    builder_reset();
    base_square_add();
    vertex_add(0.0f, 0.5f, 0.0f);  // 4
    quad_add(0, 1, 2, 3, 0);
    for (int i = 0; i < 4; i++) triangle_add(i, (i + 1) % 4, 4, 0);
    return mesh_finish();
}

// Only the first n entries of each array are read; shorter rows leave the rest zero. Entry i of
// the widths and groups belongs to point i.
struct ProfileRow {
    int n;
    float points[6][2];
    float half_widths[6];
    uint8_t side_groups[6];
    uint8_t cap_group;
};

// The profile solids by index: points (z, y), front at z = +0.5.
static const ProfileRow PROFILE_TABLE[18] = {
    {6, {{0.5f, 0.12f}, {0.5f, 0.7f}, {0.3f, 1}, {-0.44f, 1}, {-0.5f, 0.72f}, {-0.5f, 0.1f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.16f, 1}, {-0.24f, 1}, {-0.5f, 0}}, {0.5f, 0.41f, 0.41f, 0.5f}, {1, 0, 1, 0}, 1},
    {4, {{0.5f, 0}, {0.2f, 1}, {-0.44f, 1}, {-0.5f, 0}}, {0.5f, 0.41f, 0.41f, 0.5f}, {1, 0, 1, 0}, 1},
    {4, {{0.5f, 0}, {0.3f, 1}, {-0.48f, 1}, {-0.5f, 0}}, {0.5f, 0.41f, 0.41f, 0.5f}, {1, 0, 1, 0}, 1},
    {5, {{0.5f, 0}, {0.5f, 0.42f}, {0.3f, 1}, {-0.5f, 1}, {-0.5f, 0}}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     {0, 1, 0, 0, 0}, 0},
    {5, {{0.5f, 0}, {0.5f, 0.5f}, {0.4f, 1}, {-0.5f, 1}, {-0.5f, 0}}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     {0, 1, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.3f, 1}, {-0.5f, 1}, {-0.5f, 0}}, {0.5f, 0.41f, 0.41f, 0.5f}, {1, 0, 1, 0}, 1},
    {4, {{0.5f, 1}, {0.3f, 0.15f}, {-0.5f, 0}, {-0.5f, 1}}, {0.06f, 0.42f, 0.5f, 0.5f}, {0, 0, 0, 0}, 0},
    {6, {{0.5f, 0.12f}, {0.5f, 0.78f}, {0.38f, 1}, {-0.42f, 1}, {-0.5f, 0.85f}, {-0.5f, 0.1f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0, 0}, 0},
    {6, {{0.5f, 0}, {0.5f, 0.4f}, {0.42f, 0.62f}, {0.42f, 1}, {-0.5f, 1}, {-0.5f, 0}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 1, 0, 0, 0, 0}, 0},
    {5, {{0.5f, 0.1f}, {0.5f, 0.45f}, {0.12f, 0.62f}, {-0.5f, 0.7f}, {-0.5f, 0.1f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.26f, 1}, {0.1f, 1}, {-0.5f, 0.06f}}, {0.5f, 0.4f, 0.4f, 0.46f}, {1, 0, 2, 0}, 1},
    {5, {{0.5f, 0.06f}, {0.5f, 0.3f}, {0.04f, 0.7f}, {-0.5f, 0.78f}, {-0.5f, 0.06f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.06f, 1}, {-0.26f, 1}, {-0.5f, 0.15f}}, {0.5f, 0.36f, 0.36f, 0.48f}, {1, 0, 2, 0}, 1},
    {5, {{0.5f, 0.08f}, {0.5f, 0.4f}, {0.18f, 0.6f}, {-0.5f, 0.66f}, {-0.5f, 0.08f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.1f, 1}, {-0.3f, 1}, {-0.5f, 0}}, {0.5f, 0.38f, 0.38f, 0.5f}, {1, 0, 1, 0}, 1},
    {6, {{0.5f, 0.14f}, {0.5f, 0.8f}, {0.4f, 0.96f}, {-0.47f, 1}, {-0.5f, 0.82f}, {-0.5f, 0.14f}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0, 0, 0}, 0},
    {4, {{0.5f, 0}, {0.22f, 1}, {-0.3f, 1}, {-0.5f, 0}}, {0.5f, 0.43f, 0.43f, 0.5f}, {1, 0, 1, 0}, 1},
};

void meshes_build() {
    if (g_mesh_box) return;  // built once; later calls keep the same meshes
    g_mesh_box = box_mesh_build();
    g_mesh_prism6 = prism_mesh_build(6, 0, 0);
    g_mesh_prism8 = prism_mesh_build(8, 0, 0);
    g_mesh_prism12 = prism_mesh_build(12, 0, 0);
    // The same shape as the 8-sided prism; only the groups stored in its flags differ.
    g_mesh_wheel = prism_mesh_build(8, 2, 5);
    g_mesh_prism10 = prism_mesh_build(10, 0, 0);
    g_mesh_cone6 = cone_mesh_build();
    g_mesh_ball = ball_mesh_build();
    g_mesh_wedge = wedge_mesh_build();
    g_mesh_roof = roof_mesh_build();
    g_mesh_pyramid = pyramid_mesh_build();
    for (int i = 0; i < 18; i++) {
        const ProfileRow &r = PROFILE_TABLE[i];
        // A row's place in the table is its index in g_profile_meshes, so inserting a row would
        // shift every later solid.
        g_profile_meshes[i] = profile_mesh_build(r.n, r.points, r.half_widths, r.side_groups, r.cap_group);
    }
}
