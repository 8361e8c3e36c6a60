// Screen sprites, flares, lines and light fans as they land in the lists.
#include "render/render_fixture.h"

#include <cmath>

#include "render/sprites.h"
#include "world/surface.h"
#include "world/terrain.h"

namespace {

// Each test passes screen or camera-space input to one emitter, then reads the vertices it
// appended to g_lists: which list, how many, and the position, colour and depth of chosen ones.
// Counts are compared as totals, so a test relies on the lists starting empty and on rejected
// calls appending nothing. Depth runs from -1 at distance 0.12 towards 1 far away, so a lower
// value is nearer.
class Sprites : public RenderTest {};

TEST_F(Sprites, GlowDiscsBelowHalfAPixelAreDropped) {
    glow_disc_add(255, 255, 255, 100.0f, 100.0f, 0.4f, 0.1f, 0.5f);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 0);
    glow_disc_add(300, 128, -5, 100.0f, 100.0f, 0.5f, 0.1f, 0.5f);
    // Twelve sectors of three triangles make 108 vertices. A radius of exactly 0.5 is kept, while
    // 0.4 left the list empty.
    ASSERT_EQ(g_lists[LIST_GLOW].count, 12 * 9);
    const FlatVertex *v = g_lists[LIST_GLOW].v;
    EXPECT_EQ(v[0].x, 100.0f);
    EXPECT_EQ(v[0].r, 255) << "capped";
    EXPECT_EQ(v[0].g, 128);
    EXPECT_EQ(v[0].b, 0);
    EXPECT_EQ(v[4].r, 0) << "outer points are black";
    EXPECT_EQ(v[4].a, 255);
    // The seventh argument is an inverse distance, here 0.1 for ten units away. The factor 257/256
    // pulls the disc slightly towards the eye: 0.1 × 1.0039 × 0.12 is about 0.01205, so the depth
    // is about 0.9759.
    EXPECT_FLOAT_EQ(v[0].depth, 1.0f - 2.0f * (0.1f * (257.0f / 256.0f) * 0.12f));
    // Sector 1 starts at angle 0: its first inner point lies right of the centre.
    EXPECT_FLOAT_EQ(v[1].x, 100.25f);
    EXPECT_FLOAT_EQ(v[4].x, 100.5f);
}

TEST_F(Sprites, GlowDiscsOffTheCanvasAreDropped) {
    // The disc's edge decides, not its centre: -11 + 10 = -1 is still off the canvas, whereas -9 +
    // 10 = 1 below reaches it and the whole disc is emitted.
    glow_disc_add(255, 255, 255, -11.0f, 100.0f, 10.0f, 0.1f, 0.5f);
    glow_disc_add(255, 255, 255, 100.0f, 251.0f, 10.0f, 0.1f, 0.5f);
    glow_disc_add(255, 255, 255, (float)g_canvas_w + 11.0f, 100.0f, 10.0f, 0.1f, 0.5f);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 0);
    glow_disc_add(255, 255, 255, -9.0f, 100.0f, 10.0f, 0.1f, 0.5f);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 108);
}

TEST_F(Sprites, PointSpritesClampTheirSizeAndPickTheirList) {
    // The fifth argument is the distance: 0.3 is too near and adds neither vertices nor a face,
    // while 0.4 further down is accepted.
    point_sprite_add(0xFFFF, 0, 0.0f, 0.0f, 0.3f, 1.0f);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    EXPECT_EQ(g_face_count, 0);

    point_sprite_add(0xF800, 0, 0.0f, 0.0f, 5000.0f, 0.1f);
    ASSERT_EQ(g_lists[LIST_OPAQUE].count, 6);
    const FlatVertex *v = g_lists[LIST_OPAQUE].v;
    EXPECT_FLOAT_EQ(v[1].x - v[0].x, 1.0f) << "half size 0.5 at the far end";
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[0].g, 0);
    EXPECT_EQ(v[0].a, 255);
    EXPECT_EQ(g_face_count, 1);

    point_sprite_add(0x001F, 1, 0.0f, 0.0f, 0.4f, 5.0f);
    ASSERT_EQ(g_lists[LIST_ALPHA].count, 6);
    const FlatVertex *a = g_lists[LIST_ALPHA].v;
    EXPECT_FLOAT_EQ(a[1].x - a[0].x, 24.0f) << "capped at 12 pixels";
    EXPECT_EQ(a[0].a, 128);
    EXPECT_EQ(a[0].b, 255);
    EXPECT_FLOAT_EQ(a[0].depth, 1.0f - 2.0f * fminf(0.12f / 0.4f, 1.0f));
    EXPECT_FLOAT_EQ(a[0].x, g_screen_c[0] - 12.0f);
}

TEST_F(Sprites, FlaresAboveOrBelowTheCanvasAreDroppedHoweverWide) {
    // A half height of 4 puts the lower edge at -1 and, in the next call, the upper edge at 241,
    // so the half width of 400 cannot bring either flare into view.
    star_flare_add(255, 200, 100, 100.0f, -5.0f, 400.0f, 4.0f, 0.1f);
    star_flare_add(255, 200, 100, 100.0f, 245.0f, 400.0f, 4.0f, 0.1f);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 0);
    star_flare_add(255, 200, 100, 100.0f, 120.0f, 40.0f, 3.0f, 0.1f);
    ASSERT_EQ(g_lists[LIST_GLOW].count, 12);
    const FlatVertex *v = g_lists[LIST_GLOW].v;
    EXPECT_EQ(v[0].y, 117.0f);   // top
    EXPECT_EQ(v[1].x, 60.0f);    // left tip, black
    EXPECT_EQ(v[1].r, 0);
    EXPECT_EQ(v[2].r, 255);      // centre
    EXPECT_EQ(v[7].x, 140.0f);   // right tip
}

TEST_F(Sprites, LinesAreClippedAtTheNearPlaneAndDroppedFarAway) {
    const float far_a[3] = {-1.0f, 0.0f, 120.0f}, far_b[3] = {1.0f, 0.0f, 120.0f};
    line_emit(0xFFFF, far_a, far_b);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    const float near_a[3] = {0.0f, -1.0f, 0.05f}, behind[3] = {0.0f, -1.0f, 0.1f};
    line_emit(0xFFFF, near_a, behind);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    // One end at 120 does not drop the line: the first call had both ends there, but this one
    // starts near the eye.
    line_emit(0x07E0, near_a, far_b);
    ASSERT_EQ(g_lists[LIST_LINES].count, 2);
    const FlatVertex *v = g_lists[LIST_LINES].v;
    EXPECT_FLOAT_EQ(v[0].depth, -1.0f) << "the clipped end sits on the near plane";
    EXPECT_EQ(v[0].g, 255);
    EXPECT_EQ(v[0].r, 0);
    EXPECT_FLOAT_EQ(v[1].depth, 1.0f - 2.0f * (1.0f / 120.0f * (513.0f / 512.0f) * 0.12f));
}

TEST_F(Sprites, AFanOfEightPointsIsEightClosedTriangles) {
    float pts[8][3];
    for (int i = 0; i < 8; i++) {
        float a = 0.785398f * (float)i;
        pts[i][0] = 2.0f * cosf(a);
        pts[i][1] = -1.5f;
        pts[i][2] = 10.0f + 2.0f * sinf(a);
    }
    const float centre[3] = {0.0f, -1.5f, 10.0f};
    float level[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    fan_emit(pts, 8, 10, 20, 30, level, centre, 2.0f);
    ASSERT_EQ(g_lists[LIST_LIGHT].count, 24);
    const FlatVertex *v = g_lists[LIST_LIGHT].v;
    // The last triangle joins point 7 back to point 0.
    EXPECT_FLOAT_EQ(v[23].x, v[1].x);
    EXPECT_FLOAT_EQ(v[23].y, v[1].y);
    EXPECT_EQ(v[0].r, 160) << "centre at intensity 2 of level 10 × 8";
    EXPECT_EQ(v[1].r, 0) << "rim at intensity 0";
    // The light settings must be back at zero after the fan, or geometry emitted later would
    // inherit them.
    EXPECT_EQ(g_emit_state.light_mode, 0);
    EXPECT_EQ(g_emit_state.per_vertex_light, 0);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
}

TEST_F(Sprites, HeadlightPoolFadesWithTheCarsHeightAboveTheGround) {
    float x = 0.0f, z = -20.0f;
    float g = surface_height(x, z, 100.0f);
    camera_set(x, g + 4.0f, z - 2.0f, 0.0f, -0.35f, 0.0f);
    headlight_pool_draw(20, 20, 20, x, z, 0.0f, g + 10.0f + 2.0f, 16.0f, 4.0f);
    EXPECT_EQ(g_lists[LIST_LIGHT].count, 0) << "10 above the ground: no pool";

    g_settings[SETTING_REALISM] = 1;
    headlight_pool_draw(20, 20, 20, x, z, 0.0f, g + 2.0f, 16.0f, 4.0f);
    int soft = g_lists[LIST_LIGHT].count;
    EXPECT_GT(soft, 0);
    EXPECT_LE(soft, 14 * 3 * 2);
    // Without this reset, vertex 0 would still belong to the soft pool and the exact colour checks
    // below would read the wrong draw.
    draw_lists_reset();
    g_settings[SETTING_REALISM] = 0;
    headlight_pool_draw(20, 20, 20, x, z, 0.0f, g + 2.0f, 16.0f, 4.0f);
    ASSERT_GT(g_lists[LIST_LIGHT].count, 0);
    // Flat quads at full strength: the light mode's level everywhere (r and
    // b × 8, g × 4, through RGB565).
    EXPECT_EQ(g_lists[LIST_LIGHT].v[0].r, 20 * 255 / 31);
    // Level 20 × 4 = 80 packs into six bits as 20 and expands to 80; red goes 160, 20, 164.
    EXPECT_EQ(g_lists[LIST_LIGHT].v[0].g, 20 * 255 / 63);
    EXPECT_LE(g_lists[LIST_LIGHT].count, 2 * 4 * 3 * 2);
}

}  // namespace
