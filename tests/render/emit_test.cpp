/*
 * Feeds single triangles in view space to tri_emit and reads back what it appended. Points in
 * front of the near plane at z = 0.12 become screen vertices in g_lists, or in g_pattern_verts
 * when g_emit_state asks for a pattern; light mode sends them to the light list instead and counts
 * no face. Tests set g_emit_state first, emit, then index the lists, at three vertices a triangle
 * and two an outline edge. The lists grow from call to call, so a second emit is read from index 3
 * or follows draw_lists_reset.
 */
#include "render_fixture.h"

#include <cmath>

namespace {

class EmitTest : public RenderTest {};

const uint16_t WHITE = 0xFFFF;

// The two colours tell the routes apart: 0x07E0 fills the face and 0xF800 draws its outline. By
// default there is no outline and no bias.
void emit(const float a[3], const float b[3], const float c[3], uint8_t creases = 0, int bias = 0) {
    tri_emit(0x07E0, 0xF800, creases, bias, a, b, c);
}

}  // namespace

TEST_F(EmitTest, DepthRule) {
    struct Row {
        float z;
        int bias;
        float depth;
    };
    // The rows follow depth = 1 − 2 × (1 + bias / 2048) × 0.12 / z, held at −1 from below: z = 1.2
    // gives 1 − 0.2 = 0.8, while z = 0.06 would give −3 and stays at −1.
    const Row rows[] = {
        {0.12f, 0, -1.0f},  {1.2f, 0, 0.8f},  {12.0f, 0, 0.98f},        {0.06f, 0, -1.0f},
        {0.24f, 2048, -1.0f}, {12.0f, -40, 1.0f - 2.0f * (1.0f - 40.0f / 2048.0f) * 0.01f},
    };
    for (const Row &r : rows) EXPECT_NEAR(depth_for(r.z, r.bias), r.depth, 1e-6f) << r.z << " " << r.bias;
    // Every bias in use pulls forward (positive) or pushes back (negative).
    const int biases[] = {2, 3, 6, 8, 18};
    for (int b : biases) EXPECT_LT(depth_for(30.0f, b), depth_for(30.0f, 0)) << b;
    EXPECT_GT(depth_for(30.0f, -40), depth_for(30.0f, 0));
}

TEST_F(EmitTest, NearClipCases) {
    struct Row {
        const char *name;
        float z[3];
        int vertices;   // in the opaque list
        int faces;
    };
    // Cutting off one corner leaves a quad, stored as two triangles but counted as one face;
    // cutting off two leaves a single triangle. A point at exactly 0.12 counts as in front, so
    // that row keeps its outline.
    const Row rows[] = {
        {"all in front", {5, 5, 5}, 3, 1},
        {"one behind", {-1, 5, 5}, 6, 1},
        {"two behind", {-1, -1, 5}, 3, 1},
        {"all behind", {-1, -1, -1}, 0, 0},
        {"one on the plane", {0.12f, 5, 5}, 3, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        draw_lists_reset();
        g_face_count = 0;
        float a[3] = {-1, -1, r.z[0]}, b[3] = {1, -1, r.z[1]}, c[3] = {0, 1, r.z[2]};
        emit(a, b, c, 7);
        EXPECT_EQ(g_lists[LIST_OPAQUE].count, r.vertices);
        EXPECT_EQ(g_face_count, r.faces);
        bool clipped = r.z[0] < 0 || r.z[1] < 0 || r.z[2] < 0;
        // A clipped triangle draws no outline even with every crease bit set.
        EXPECT_EQ(g_lists[LIST_LINES].count, (clipped || r.vertices == 0) ? 0 : 6);
        for (int i = 0; i < g_lists[LIST_OPAQUE].count; i++) EXPECT_GE(g_lists[LIST_OPAQUE].v[i].depth, -1.0f);
    }
}

TEST_F(EmitTest, ClippedPointsLieOnTheNearPlane) {
    float a[3] = {0, 0, -1}, b[3] = {1, 0, 1}, c[3] = {0, 1, 1};
    emit(a, b, c);
    ASSERT_EQ(g_lists[LIST_OPAQUE].count, 6);
    int on_plane = 0;
    for (int i = 0; i < 6; i++) on_plane += g_lists[LIST_OPAQUE].v[i].depth == -1.0f;
    // The fan (p0, p1, p2), (p0, p2, p3) of the quad: two new points, p0 twice.
    EXPECT_EQ(on_plane, 3);
    // The first crossing is at t = (0.12 + 1) / 2 along a→b, so x = 0.56.
    FlatVertex p0 = g_lists[LIST_OPAQUE].v[0];
    EXPECT_NEAR(p0.x, g_screen_c[0] + g_focal * 0.56f / 0.12f, 1e-2f);
    EXPECT_NEAR(p0.y, g_screen_c[1], 1e-3f);
}

TEST_F(EmitTest, OutlineEdgesByCreaseBit) {
    float a[3] = {-1, -1, 5}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    emit(a, b, c, 2, 4);   // only edge p1–p2
    ASSERT_EQ(g_lists[LIST_LINES].count, 2);
    const FlatVertex &l0 = g_lists[LIST_LINES].v[0], &l1 = g_lists[LIST_LINES].v[1];
    EXPECT_FLOAT_EQ(l0.x, g_screen_c[0] + g_focal * 1.0f / 5.0f);
    EXPECT_FLOAT_EQ(l1.y, g_screen_c[1] - g_focal * 1.0f / 5.0f);
    // The outline gets 6 more bias than its face, 4 + 6 = 10, which pulls it in front of the fill.
    EXPECT_FLOAT_EQ(l0.depth, depth_for(5.0f, 10));
    EXPECT_EQ(l0.r, 255);
    EXPECT_EQ(l0.g, 0);
    EXPECT_FLOAT_EQ(g_lists[LIST_OPAQUE].v[0].depth, depth_for(5.0f, 4));
}

TEST_F(EmitTest, OffCanvasRejection) {
    // Wholly left of the canvas: dropped.
    float a[3] = {-20, 0, 5}, b[3] = {-19, 0, 5}, c[3] = {-19.5f, 1, 5};
    emit(a, b, c, 7);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    EXPECT_EQ(g_face_count, 0);
    // One vertex just inside the left edge: emitted whole.
    float x_in = (0.5f - g_screen_c[0]) * 5.0f / g_focal;
    // x_in solves screen x = centre + focal × x / z for a screen x of 0.5 at z = 5.
    float d[3] = {x_in, 0, 5}, e[3] = {-19, 0, 5}, f[3] = {-19.5f, 1, 5};
    emit(d, e, f);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 3);
    // Below the canvas and above it.
    draw_lists_reset();
    float g0[3] = {0, -20, 5}, g1[3] = {1, -20, 5}, g2[3] = {0, -19, 5};
    emit(g0, g1, g2);
    float h0[3] = {0, 20, 5}, h1[3] = {1, 20, 5}, h2[3] = {0, 19, 5};
    emit(h0, h1, h2);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
}

TEST_F(EmitTest, ListGrowth) {
    DrawList &l = g_lists[LIST_OPAQUE];
    // The pointer and the capacity are cleared along with the free, so the next emit grows from an
    // empty list and does not touch the released buffer.
    free(l.v);
    l.v = nullptr;
    l.cap = 0;
    float a[3] = {-1, -1, 5}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    emit(a, b, c);
    EXPECT_EQ(l.cap, 6);       // 2 × (0 + 3)
    emit(a, b, c);
    EXPECT_EQ(l.cap, 6);       // fits
    emit(a, b, c);
    EXPECT_EQ(l.cap, 18);      // 2 × (6 + 3)
    // These three take the count from 9 to 18 and fill the list exactly; the seventh triangle then
    // needs 2 × (18 + 3) = 42.
    for (int i = 0; i < 3; i++) emit(a, b, c);
    EXPECT_EQ(l.cap, 18);
    emit(a, b, c);
    EXPECT_EQ(l.cap, 42);
    EXPECT_EQ(l.count, 21);
}

TEST_F(EmitTest, FailedGrowthDropsTheTriangle) {
    DrawList saved = g_lists[LIST_OPAQUE];
    // A list so long that doubling it cannot be represented.
    g_lists[LIST_OPAQUE] = {nullptr, 0x7FFFFFF0 / 16, 0x7FFFFFF0 / 16};
    float a[3] = {-1, -1, 5}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    emit(a, b, c, 7);
    // A failed growth leaves the list as it was and stops before the face is counted or its
    // outline added, since an outline would otherwise stand without its fill.
    EXPECT_EQ(g_lists[LIST_OPAQUE].v, nullptr);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0x7FFFFFF0 / 16);
    EXPECT_EQ(g_face_count, 0);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    // The checks above are EXPECT, which carry on after a failure, so the fixture's own buffer is
    // put back even then.
    g_lists[LIST_OPAQUE] = saved;
}

TEST_F(EmitTest, Rgb565Expansion) {
    float a[3] = {-1, -1, 5}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    tri_emit(WHITE, 0, 0, 0, a, b, c);
    const FlatVertex &v = g_lists[LIST_OPAQUE].v[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 255);
    EXPECT_EQ(v.b, 255);
    EXPECT_EQ(v.a, 255);
    tri_emit(rgb565_pack(0x80, 0x40, 0x20), 0, 0, 0, a, b, c);
    // Read through a new reference, because an emit that grows the list can move the array and
    // leave v dangling.
    const FlatVertex &w = g_lists[LIST_OPAQUE].v[3];
    EXPECT_EQ(w.r, 16 * 255 / 31);
    EXPECT_EQ(w.g, 16 * 255 / 63);
    EXPECT_EQ(w.b, 4 * 255 / 31);
}

TEST_F(EmitTest, LightMode) {
    float a[3] = {-1, -1, 5}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    g_emit_state.light_mode = 1;
    g_emit_state.light_r = 31;
    g_emit_state.light_g = 20;
    g_emit_state.light_b = -3;
    tri_emit(0, 0, 7, 40, a, b, c);
    ASSERT_EQ(g_lists[LIST_LIGHT].count, 3);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    EXPECT_EQ(g_face_count, 0);
    const FlatVertex &v = g_lists[LIST_LIGHT].v[0];
    EXPECT_EQ(v.r, 255);             // 248 packs to 31 and expands to 255
    EXPECT_EQ(v.g, 80 * 255 / 252);  // 80 → 20 → 80 (floor(20 × 255 / 63) = 80)
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.a, 255);
    EXPECT_FLOAT_EQ(v.depth, depth_for(5.0f, 0));   // no bias in light mode

    draw_lists_reset();
    g_emit_state.per_vertex_light = 1;
    g_emit_state.spec[0] = 0.5f;
    g_emit_state.spec[1] = 2.0f;
    g_emit_state.spec[2] = -1.0f;
    tri_emit(0, 0, 0, 0, a, b, c);
    ASSERT_EQ(g_lists[LIST_LIGHT].count, 3);
    EXPECT_EQ(g_lists[LIST_LIGHT].v[0].r, 124);   // trunc(248 × 0.5)
    EXPECT_EQ(g_lists[LIST_LIGHT].v[0].g, 40);
    EXPECT_EQ(g_lists[LIST_LIGHT].v[1].r, 255);   // capped
    EXPECT_EQ(g_lists[LIST_LIGHT].v[2].r, 0);     // a negative light amount counts as 0
}

TEST_F(EmitTest, PatternRoute) {
    float a[3] = {-1, -1, 150}, b[3] = {1, -1, 5}, c[3] = {0, 1, 5};
    g_emit_state.use_pattern = 1;
    g_emit_state.kind = 5;
    g_emit_state.animation = 2;
    g_emit_state.pattern565 = 0xF800;
    // One offset serves the whole triangle, 128 for u and −64 for v, which fits vertex 0 floored
    // to a multiple of 64. Vertex 2 at 127 therefore becomes −1; wrapped by itself it would become
    // 63 and stretch the pattern across the face.
    g_emit_state.u[0] = 130.0f;
    g_emit_state.u[1] = 131.5f;
    g_emit_state.u[2] = 127.0f;
    g_emit_state.v[0] = -1.0f;
    g_emit_state.v[1] = 0.0f;
    g_emit_state.v[2] = 2.0f;
    g_emit_state.spec[0] = 0.5f;
    g_emit_state.spec[1] = 3.0f;
    g_emit_state.spec[2] = 0.0f;
    g_shape_state.strength = 200;
    g_shape_state.scale = 1.5f;
    tri_emit(WHITE, 0, 7, 0, a, b, c);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    ASSERT_EQ(g_pattern_count, 3);
    EXPECT_EQ(g_face_count, 1);
    EXPECT_EQ(g_lists[LIST_LINES].count, 6);
    const PatternVertex *p = g_pattern_verts;
    EXPECT_FLOAT_EQ(p[0].u, 2.0f);     // 130 − 128
    EXPECT_FLOAT_EQ(p[1].u, 3.5f);
    EXPECT_FLOAT_EQ(p[2].u, -1.0f);
    EXPECT_FLOAT_EQ(p[0].v, 63.0f);    // −1 − (−64)
    EXPECT_FLOAT_EQ(p[0].pattern, 5.2f);
    EXPECT_FLOAT_EQ(p[0].scale, 1.5f);
    EXPECT_FLOAT_EQ(p[0].w, 150.0f);
    // Vertex 0 is 10/330 into the fog; vertices 1 and 2 are clear of it.
    float fade = 1.0f - 10.0f / 330.0f;
    // Fade is about 0.97 at vertex 0, so strength 200 drops to 193 and shine 0.5 to 123, both
    // truncated.
    EXPECT_EQ(p[0].strength, (uint8_t)(200.0f / 255.0f * fade * 255.0f));
    EXPECT_EQ(p[1].strength, 200);
    EXPECT_EQ(p[0].shine, (uint8_t)(0.5f * fade * 255.0f));
    EXPECT_EQ(p[1].shine, 255);
    EXPECT_EQ(p[2].shine, 0);
    EXPECT_EQ(p[0].base[0], 255);
    EXPECT_EQ(p[0].accent[0], 255);
    EXPECT_EQ(p[0].accent[1], 0);
}
