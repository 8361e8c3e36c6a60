/*
 * Builds whole frames over generated terrain and checks them in two ways: by which canvas pixels
 * the triangles cover, and by comparing vertices between two runs. frame_at places the camera on
 * the road, builds the scene and has fill mark each triangle in the covered mask, which
 * covered_in_rows then counts. SetUp must allocate the canvas images and terrain caches before the
 * first frame.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "render/stage_ground.h"
#include "render_fixture.h"
#include "world/road_lines.h"
#include "world/road_point.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"

// A whole frame from the start on road 0: the sky image above, the ground
// lists below. Coverage of the opaque and pattern lists is rasterised here
// at pixel centres.
class SceneGroundTest : public RenderTest {
protected:
    std::vector<uint8_t> covered;

    void SetUp() override {
        RenderTest::SetUp();
        canvas_images_alloc();
        // Relies on the settings from HILLS to SAUCERS having consecutive indices. The base
        // TearDown restores the whole settings array, so none of this leaks out.
        for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) g_settings[r] = 2;
        g_settings[SETTING_SEED] = 777;
        ASSERT_TRUE(terrain_caches_alloc());
        world_caches_clear();
        const float clear[7] = {0.1f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f};
        memcpy(g_weather_params, clear, sizeof clear);
        g_weather = 0;
        g_weather_prev = 0;
        settings_set_weather_blend(1.0f);
    }
    void TearDown() override {
        world_caches_clear();
        RenderTest::TearDown();
    }

    void frame_at(float time_of_day) {
        g_time_of_day = time_of_day;
        float p[3], dx, dz;
        road_point(ROAD_NS, 0, p, &dx, &dz, 0.0f);
        // The scene is built twice and the lists are reset before each build, so only the second
        // frame is measured, after state carried between frames has been through one build.
        for (int k = 0; k < 2; k++) {
            draw_lists_reset();
            // Heading 0 looks along +z, hence atan2f(dx, dz): a road running along +x (dx = 1, dz
            // = 0) gives 90°. The negative pitch looks slightly down.
            camera_set(p[0] + 2.0f, p[1] + 2.2f, p[2], atan2f(dx, dz), -0.05f, 0.0f);
            scene_build(SCENE_CAR_HIDDEN);
        }
        covered.assign((size_t)g_canvas_w * 240, 0);
        const DrawList &l = g_lists[LIST_OPAQUE];
        for (int i = 0; i + 2 < l.count; i += 3) fill(l.v[i].x, l.v[i].y, l.v[i + 1].x, l.v[i + 1].y, l.v[i + 2].x, l.v[i + 2].y);
        for (int i = 0; i + 2 < g_pattern_count; i += 3)
            fill(g_pattern_verts[i].x, g_pattern_verts[i].y, g_pattern_verts[i + 1].x, g_pattern_verts[i + 1].y,
                 g_pattern_verts[i + 2].x, g_pattern_verts[i + 2].y);
    }
    void fill(float ax, float ay, float bx, float by, float cx, float cy) {
        float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        // A triangle with no area covers nothing, and the weights below divide by the area.
        if (fabsf(area) < 1e-9f) return;
        int x0 = (int)fmaxf(0.0f, floorf(fminf(ax, fminf(bx, cx)))), x1 = (int)fminf((float)g_canvas_w - 1, fmaxf(ax, fmaxf(bx, cx)));
        int y0 = (int)fmaxf(0.0f, floorf(fminf(ay, fminf(by, cy)))), y1 = (int)fminf(239.0f, fmaxf(ay, fmaxf(by, cy)));
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                float px = (float)x + 0.5f, py = (float)y + 0.5f;
                // Dividing by the signed area makes the weights work for either winding. For
                // (0,0), (4,0), (0,4) the area is 16, and the centre (1.5, 1.5) gives w0 = 0.25
                // and w1 = 0.375; their sum is at most 1, so the pixel is covered.
                float w0 = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
                float w1 = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
                if (w0 >= 0.0f && w1 >= 0.0f && w0 + w1 <= 1.0f) covered[(size_t)y * g_canvas_w + x] = 1;
            }
    }
    // Both end rows are included, so 130 to 239 is 110 rows. Overlapping triangles count once.
    int covered_in_rows(int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = 0; x < g_canvas_w; x++) n += covered[(size_t)y * g_canvas_w + x];
        return n;
    }
};

TEST_F(SceneGroundTest, SkyAboveGroundAndRoadBelow) {
    const float times[3] = {0.5f, 0.74f, 0.02f};   // noon, sunset, night
    for (float t : times) {
        frame_at(t);
        int width = g_canvas_w;
        // The top rows are sky only; the lower half is all ground and road.
        EXPECT_EQ(covered_in_rows(0, 20), 0) << t;
        EXPECT_EQ(covered_in_rows(130, 239), width * 110) << t;
        EXPECT_EQ(g_sky_dirty, 1);
        // The sky is not the plain clear colour at its top.
        EXPECT_NE(g_sky_img[5 * width + width / 2], rgb565_pack((int)(g_fog_rgb >> 16), (int)((g_fog_rgb >> 8) & 255),
                                                                (int)(g_fog_rgb & 255)));
        EXPECT_GT(g_shape_faces, 500) << t;
    }
}

TEST_F(SceneGroundTest, SameFrameAfterTheCachesAreFlushed) {
    frame_at(0.5f);
    // A copy is needed because the next frame refills the same list.
    std::vector<FlatVertex> first(g_lists[LIST_OPAQUE].v, g_lists[LIST_OPAQUE].v + g_lists[LIST_OPAQUE].count);
    world_caches_clear();
    // Fill the caches from elsewhere first, then draw the same frame again.
    for (int32_t k = -200; k < 200; k += 3) terrain_cell_get(0, k, -k);
    frame_at(0.5f);
    // Must stop the test on a mismatch, or the memcmp could read past the shorter list.
    ASSERT_EQ((size_t)g_lists[LIST_OPAQUE].count, first.size());
    EXPECT_EQ(memcmp(first.data(), g_lists[LIST_OPAQUE].v, first.size() * sizeof(FlatVertex)), 0);
}
