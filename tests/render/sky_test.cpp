#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/game_state.h"
#include "models/colours.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "render/scene_stages.h"
#include "render/scene.h"
#include "render/sky.h"

// A clear, cloudless sky of known colours, seen by a camera looking along a
// chosen direction.
class SkyTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_images_alloc();
        canvas_set_projection(320, 240);
        memcpy(saved_rot_, g_cam_rot, sizeof saved_rot_);
        memcpy(saved_arc_, g_sun_arc, sizeof saved_arc_);
        memset(g_weather_params, 0, sizeof(float) * 7);
        g_weather = 4;   // Fog: no clouds over the pixels under test
        g_weather_prev = 4;
        settings_set_weather_blend(1.0f);
        g_fog_rgb = 0x6496C8;
        g_sky_mid = 0x507DAF;
        g_sky_zenith = 0x2050A0;
        g_star_amount = 0.0f;
        g_night = 0.0f;
        g_moon_phase = 0.5f;
        g_light_rgb[0] = g_light_rgb[1] = g_light_rgb[2] = 1.0f;
        look_along(0.0f, 0.0f, 1.0f);
    }
    void TearDown() override {
        memcpy(g_cam_rot, saved_rot_, sizeof saved_rot_);
        memcpy(g_sun_arc, saved_arc_, sizeof saved_arc_);
        g_star_amount = 0.0f;
        g_night = 0.0f;
        g_moon_phase = 0.5f;
    }

    // Camera rows: forward f (unit), right level, up = forward × right.
    static void look_along(float fx, float fy, float fz) {
        float rl = sqrtf(fx * fx + fz * fz);
        float r[3] = {fz / rl, 0.0f, -fx / rl};
        float u[3] = {fy * r[2] - fz * r[1], fz * r[0] - fx * r[2], fx * r[1] - fy * r[0]};
        float rows[9] = {r[0], r[1], r[2], u[0], u[1], u[2], fx, fy, fz};
        memcpy(g_cam_rot, rows, sizeof rows);
    }
    static void set_sun(float x, float y, float z) {
        float l = sqrtf(x * x + y * y + z * z);
        g_sun_arc[0] = x / l;
        g_sun_arc[1] = y / l;
        g_sun_arc[2] = z / l;
    }
    static uint16_t px(int x, int y) { return g_sky_img[y * g_canvas_w + x]; }
    static uint16_t add565(uint16_t p, int r, int g, int b) {
        int pr = (p >> 11) + r, pg = ((p >> 5) & 63) + g, pb = (p & 31) + b;
        return (uint16_t)((pr > 31 ? 31 : pr) << 11 | (pg > 63 ? 63 : pg) << 5 | (pb > 31 ? 31 : pb));
    }

private:
    float saved_rot_[9];
    float saved_arc_[3];
};

TEST_F(SkyTest, PackingAndHash) {
    EXPECT_EQ(rgb_to_565(0xFFFFFF), 0xFFFF);
    EXPECT_EQ(rgb_to_565(0xFF0000), 0xF800);
    EXPECT_EQ(rgb_to_565(0x00FF00), 0x07E0);
    EXPECT_EQ(rgb_to_565(0xFFFCEC), (31 << 11) | (63 << 5) | 29);
    // Worked out by hand from the mixing steps.
    EXPECT_EQ(lowbias32(0), 0u);
    EXPECT_EQ(lowbias32(1), 0x688990C0u);
    EXPECT_EQ(lowbias32(12345), 0x912EFCF7u);
    EXPECT_EQ(lowbias_unit(1), (float)0x90C0 / 65536.0f);
}

TEST_F(SkyTest, GradientFromHorizonToZenith) {
    set_sun(0.0f, -1.0f, 0.0f);   // night sun: nothing drawn
    sky_paint();
    const uint16_t fog = rgb_to_565(g_fog_rgb);
    // Level camera: the horizon is row 120; rows below it keep its colour.
    for (int y = 120; y < 240; y++) EXPECT_EQ(px(7, y), fog) << y;
    for (int y = 0; y < 120; y++) {
        float t = (120.0f - (float)y) / 216.0f;
        uint32_t c = t < 0.3f ? colour_lerp(g_fog_rgb, g_sky_mid, t / 0.3f)
                              : colour_lerp(g_sky_mid, g_sky_zenith, (t - 0.3f) / 0.7f);
        EXPECT_EQ(px(300, y), rgb_to_565(c)) << y;
    }
    // The overlay is cleared for the 2-D layer and the image is marked new.
    for (int k = 0; k < g_canvas_w * 240; k += 101) EXPECT_EQ(g_overlay[k], OVERLAY_CLEAR);
    EXPECT_EQ(g_sky_dirty, 1);
}

// The gradient's horizon is where a level direction projects, whichever way
// the chase or hood camera pitches: fogged land meets the horizon colour
// with no pale seam, and looking up leaves no flat band.
TEST_F(SkyTest, GradientHorizonFollowsTheCameraPitch) {
    set_sun(0.0f, -1.0f, 0.0f);
    const int32_t saved_preview = g_settings[SETTING_PREVIEW_START];
    g_settings[SETTING_PREVIEW_START] = -1;
    g_level_camera = 0;
    const float yaw = 0.7f;
    const float level[3] = {sinf(yaw), 0.0f, cosf(yaw)};
    const float pitches[] = {-0.2f, -0.08f, 0.0f, 0.08f, 0.2f};
    for (float pitch : pitches) {
        camera_set(10.0f, 5.0f, -20.0f, yaw, pitch, 0.0f);
        float hx, hy;
        ASSERT_TRUE(sky_project(level, &hx, &hy)) << pitch;
        // Looking down lifts the horizon above the centre, looking up lowers it.
        if (pitch < 0.0f) {
            EXPECT_LT(hy, 120.0f) << pitch;
        } else if (pitch > 0.0f) {
            EXPECT_GT(hy, 120.0f) << pitch;
        }
        sky_paint();
        int off = 0, first_off = -1;
        for (int y = 0; y < 240; y++) {
            float t = (hy - (float)y) / 216.0f;
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            uint32_t c = t < 0.3f ? colour_lerp(g_fog_rgb, g_sky_mid, t / 0.3f)
                                  : colour_lerp(g_sky_mid, g_sky_zenith, (t - 0.3f) / 0.7f);
            const int want = rgb_to_565(c), got = px(200, y);
            // One step of a 5-6-5 field at most, for the rounding of the row.
            const bool near = abs((got >> 11) - (want >> 11)) <= 1 &&
                              abs(((got >> 5) & 63) - ((want >> 5) & 63)) <= 1 && abs((got & 31) - (want & 31)) <= 1;
            if (!near && first_off < 0) first_off = y;
            off += near ? 0 : 1;
        }
        EXPECT_EQ(off, 0) << "pitch " << pitch << ", horizon row " << hy << ", first wrong row " << first_off;
        // Every row from the projected horizon down is the fog colour.
        int not_fog = 0;
        for (int y = (int)ceilf(hy); y < 240; y++) not_fog += px(5, y) != rgb_to_565(g_fog_rgb);
        EXPECT_EQ(not_fog, 0) << "pitch " << pitch;
    }
    g_settings[SETTING_PREVIEW_START] = saved_preview;
}

TEST_F(SkyTest, NoonSunDisc) {
    // A high sun, off the image centre so that the flare ghosts lie away
    // from it.
    set_sun(0.4f, 0.45f, 1.0f);
    ASSERT_GT(g_sun_arc[1], 0.3f);   // high enough for the smallest disc
    float sx, sy;
    ASSERT_TRUE(sky_project(g_sun_arc, &sx, &sy));
    sky_paint();
    const uint16_t disc = rgb_to_565(0xFFFCEC);   // (255, 252, 236)
    int rows = 0;
    for (int k = (int)(sy - 6.0f); k <= (int)(sy + 6.0f); k++) {
        float dy = (float)k + 0.5f - sy;
        if (4.5f * 4.5f - dy * dy < 0.0f) {
            for (int x = (int)sx - 6; x <= (int)sx + 6; x++) EXPECT_NE(px(x, k), disc);
            continue;
        }
        float w = sqrtf(4.5f * 4.5f - dy * dy);
        int c0 = (int)(sx - w), c1 = (int)(sx + w);
        for (int x = c0; x <= c1; x++) EXPECT_EQ(px(x, k), disc) << x << "," << k;
        EXPECT_NE(px(c0 - 1, k), disc);
        EXPECT_NE(px(c1 + 1, k), disc);
        rows++;
    }
    EXPECT_EQ(rows, 9);
    // The flare ghosts brighten pixels between the sun and the image centre.
    float gx = sx + (160.0f - sx) * 1.25f, gy = sy + (120.0f - sy) * 1.25f;
    float t = fmaxf((120.0f - (float)(int)gy) / 216.0f, 0.0f);
    uint32_t sky = t < 0.3f ? colour_lerp(g_fog_rgb, g_sky_mid, t / 0.3f)
                            : colour_lerp(g_sky_mid, g_sky_zenith, (t - 0.3f) / 0.7f);
    EXPECT_EQ(px((int)gx + 3, (int)gy), add565(rgb_to_565(sky), 1, 3, 3));
}

TEST_F(SkyTest, SunAtTheHorizon) {
    set_sun(0.0f, 0.0f, 1.0f);
    sky_paint();
    const uint16_t disc = rgb_to_565(0xFFAA5A);   // (255, 170, 90)
    const uint16_t fog = rgb_to_565(g_fog_rgb);
    // Radius 6.5: row 120 spans 153..166.
    for (int x = 153; x <= 166; x++) EXPECT_EQ(px(x, 120), disc) << x;
    EXPECT_NE(px(152, 120), disc);
    EXPECT_NE(px(167, 120), disc);
    // Glow of radius 17 adds (3, 5, 2) at full visibility; no flare this low.
    EXPECT_EQ(px(170, 120), add565(fog, 3, 5, 2));
    EXPECT_EQ(px(176, 120), add565(fog, 3, 5, 2));
    EXPECT_EQ(px(177, 120), fog);
}

TEST_F(SkyTest, MoonPhases) {
    set_sun(0.0f, -1.0f, 0.0f);   // the moon then lies along (0, 1.15, 0.3)
    float l = sqrtf(1.15f * 1.15f + 0.3f * 0.3f);
    look_along(0.0f, 1.15f / l, 0.3f / l);
    g_star_amount = 0.35f;   // moon on, only a few stars
    struct Case {
        float phase;
        int lit_from, lit_to;   // lit columns of row 120, or from > to for none
    };
    const Case cases[] = {
        {0.0f, 1, 0}, {1.0f, 1, 0}, {0.25f, 160, 163}, {0.75f, 156, 159}, {0.5f, 156, 163},
    };
    for (const Case &c : cases) {
        g_moon_phase = c.phase;
        sky_paint();
        for (int x = 150; x <= 170; x++) {
            uint16_t p = px(x, 120);
            bool moon = p == 0xEF7B || p == 0xCE98;
            EXPECT_EQ(moon, x >= c.lit_from && x <= c.lit_to) << "phase " << c.phase << " column " << x;
        }
    }
}

TEST_F(SkyTest, CloudCountsFollowTheBlend) {
    // Blend 0.3 from Clear to Storm: Clear at 0.7, Storm at 0.3.
    EXPECT_EQ(cloud_recipe_count(0, 0, 0.7f), 4);   // 5 streaks → 4
    EXPECT_EQ(cloud_recipe_count(3, 0, 0.3f), 1);   // 3 towers → 1
    EXPECT_EQ(cloud_recipe_count(0, 0, 1.0f), 5);
    EXPECT_EQ(cloud_recipe_count(1, 0, 1.0f), 10);
    for (int j = 0; j < 3; j++) EXPECT_EQ(cloud_recipe_count(4, j, 1.0f), 0);   // Fog: none
    EXPECT_EQ(CLOUD_RECIPES[3][0].type, 4);
    EXPECT_EQ(CLOUD_RECIPES[5][1].count, 3);
}

TEST_F(SkyTest, CloudsCoverTheSkyAndFogHasNone) {
    set_sun(0.0f, -1.0f, 0.0f);
    g_weather = 4;
    sky_paint();
    int changed_fog = 0;
    const uint16_t fog = rgb_to_565(g_fog_rgb);
    for (int k = 0; k < g_canvas_w * 240; k++) changed_fog += g_sky_img[k] != fog;
    g_weather = 1;   // Clouds: ten cumulus around the sky
    int differ = 0;
    uint16_t before[320 * 240];
    memcpy(before, g_sky_img, sizeof before);
    for (int turn = 0; turn < 8 && differ == 0; turn++) {
        float a = (float)turn * 0.785f;
        look_along(sinf(a) * 0.95f, 0.312f, cosf(a) * 0.95f);
        g_weather = 4;
        sky_paint();
        memcpy(before, g_sky_img, sizeof before);
        g_weather = 1;
        sky_paint();
        for (int k = 0; k < 320 * 240; k++) differ += g_sky_img[k] != before[k];
    }
    EXPECT_GT(differ, 0);
    EXPECT_GT(changed_fog, 0);   // the gradient itself
}

TEST_F(SkyTest, EllipseFillClipsAndSplitsAtAQuarter) {
    for (int k = 0; k < g_canvas_w * 240; k++) g_overlay[k] = 0;
    image_ellipse_fill(0x1111, 0x2222, 100.0f, 50.0f, 20.0f, 10.0f);
    EXPECT_EQ(g_overlay[45 * g_canvas_w + 100], 0x1111);   // t = −0.45
    EXPECT_EQ(g_overlay[51 * g_canvas_w + 100], 0x1111);   // t = 0.15
    EXPECT_EQ(g_overlay[52 * g_canvas_w + 100], 0x2222);   // t = 0.25 is already the bottom colour
    EXPECT_EQ(g_overlay[50 * g_canvas_w + 119], 0x1111);   // half width 19.97
    EXPECT_EQ(g_overlay[50 * g_canvas_w + 120], 0);
    // Partly off the image: clipped per row, nothing outside is touched.
    image_ellipse_fill(0x3333, 0x3333, -5.0f, 235.0f, 20.0f, 30.0f);
    EXPECT_EQ(g_overlay[239 * g_canvas_w + 0], 0x3333);
    EXPECT_EQ(g_overlay[239 * g_canvas_w + 14], 0x3333);
    image_ellipse_fill(0x4444, 0x4444, 100.0f, 300.0f, 20.0f, 30.0f);   // wholly below
    for (int k = 0; k < g_canvas_w * 240; k++) EXPECT_NE(g_overlay[k], 0x4444);
    for (int k = 0; k < g_canvas_w * 240; k++) g_overlay[k] = OVERLAY_CLEAR;
}
