#include "render_fixture.h"

#include <cmath>

namespace {

const float CLEAR[7] = {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f};

class FrameTest : public RenderTest {
protected:
    uint8_t saved_start_anywhere = 1;

    void SetUp() override {
        RenderTest::SetUp();
        // The origin is a town, so the biome under the camera is City.
        saved_start_anywhere = g_start_anywhere;
        g_start_anywhere = 0;
        memcpy(g_weather_params, CLEAR, sizeof CLEAR);
        g_lightning = 0.0f;
        g_settings[SETTING_SUNSET_LENGTH] = 1;
        g_settings[SETTING_NIGHT_LOOK] = 0;
        g_settings[SETTING_DRAW_DISTANCE] = 1;
        g_settings[SETTING_AUTO_QUALITY] = 0;
        g_sky_horizon_base = 0;
        g_sky_zenith_base = 0;
        g_car_part_count = 0;
        camera_set(0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    void TearDown() override {
        g_sky_horizon_base = 0;
        g_sky_zenith_base = 0;
        g_fog_far = 470.0f;
        g_fog_near = 140.0f;
        g_detail_scale = 1.0f;
        g_start_anywhere = saved_start_anywhere;
        RenderTest::TearDown();
    }
    void frame_at(float time_of_day) {
        g_time_of_day = time_of_day;
        scene_build(SCENE_CAR_HIDDEN);
    }
};

uint32_t channel_move(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0;
    for (int sh = 16; sh >= 0; sh -= 8) {
        int ca = (int)((a >> sh) & 255), cb = (int)((b >> sh) & 255);
        out |= (uint32_t)(int)((float)ca + (float)(cb - ca) * t) << sh;
    }
    return out;
}

}  // namespace

TEST_F(FrameTest, CameraBasis) {
    camera_set(1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f);
    const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; i++) EXPECT_FLOAT_EQ(g_cam_rot[i], ID[i]) << i;
    EXPECT_FLOAT_EQ(g_cam_pos[1], 2.0f);
    // A heading of 90° looks along +x with its right along −z.
    camera_set(0, 0, 0, 1.5707964f, 0, 0);
    EXPECT_NEAR(g_cam_rot[6], 1.0f, 1e-6f);
    EXPECT_NEAR(g_cam_rot[8], 0.0f, 1e-6f);
    EXPECT_NEAR(g_cam_rot[2], -1.0f, 1e-6f);
    // Positive pitch looks up.
    camera_set(0, 0, 0, 0, 0.3f, 0);
    EXPECT_NEAR(g_cam_rot[7], sinf(0.3f), 1e-6f);
    EXPECT_GT(g_cam_rot[7], 0.0f);
    // The sun seen from the camera: each row dotted with the sun direction.
    camera_set(0, 0, 0, 0.7f, -0.2f, 0.1f);
    for (int r = 0; r < 3; r++)
        EXPECT_FLOAT_EQ(g_sun_view[r], g_cam_rot[3 * r] * g_sun_dir[0] + g_cam_rot[3 * r + 1] * g_sun_dir[1] +
                                           g_cam_rot[3 * r + 2] * g_sun_dir[2]);
}

TEST_F(FrameTest, PreviewAndLevelCameraLiftAndLevel) {
    g_settings[SETTING_PREVIEW_START] = 0;
    camera_set(5.0f, 10.0f, 6.0f, 0.5f, 0.4f, 0.3f);
    EXPECT_FLOAT_EQ(g_cam_pos[1], 410.0f);
    EXPECT_FLOAT_EQ(g_cam_rot[7], 0.0f);   // level
    EXPECT_FLOAT_EQ(g_cam_rot[1], 0.0f);   // no roll
    g_settings[SETTING_PREVIEW_START] = -1;
    g_level_camera = 1;
    camera_set(5.0f, 10.0f, 6.0f, 0.5f, 0.4f, 0.3f);
    EXPECT_FLOAT_EQ(g_cam_pos[1], 410.0f);
    g_level_camera = 0;
}

TEST_F(FrameTest, Noon) {
    frame_at(0.5f);
    EXPECT_NEAR(g_sun_arc[1], 0.922f, 5e-4f);
    EXPECT_FLOAT_EQ(g_darkness, 0.0f);
    EXPECT_FLOAT_EQ(g_star_amount, 0.0f);
    EXPECT_FLOAT_EQ(g_night, 0.0f);
    // Day palette of the City biome, reached at once on the first frame.
    EXPECT_EQ(g_fog_rgb, SKY_HORIZON_COLOURS[0]);
    EXPECT_EQ(g_sky_zenith, SKY_ZENITH_COLOURS[0]);
    EXPECT_EQ(g_sky_mid, channel_move(SKY_HORIZON_COLOURS[0], SKY_ZENITH_COLOURS[0], 0.42f));
    EXPECT_EQ(g_sky_mid, 0x8FB3D8u);
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(g_light_rgb[i], 1.0f);
    EXPECT_FLOAT_EQ(g_fog_far, 470.0f);
    EXPECT_FLOAT_EQ(g_fog_near, 141.0f);
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(g_sun_dir[i], g_sun_arc[i]);
    EXPECT_FLOAT_EQ(g_sun_strength, 1.0f);
    EXPECT_EQ(g_rings, 8);   // trunc(470 / 64) = 7, + 1
}

TEST_F(FrameTest, Midnight) {
    frame_at(0.0f);
    EXPECT_NEAR(g_sun_arc[1], -0.922f, 5e-4f);
    EXPECT_FLOAT_EQ(g_darkness, 1.0f);
    EXPECT_FLOAT_EQ(g_star_amount, 1.0f);
    EXPECT_FLOAT_EQ(g_night, 0.0f);   // Night Look "Natural"
    EXPECT_EQ(g_fog_rgb, SKY_NIGHT_NATURAL.horizon);
    EXPECT_EQ(g_sky_mid, SKY_NIGHT_NATURAL.mid);
    EXPECT_EQ(g_sky_zenith, SKY_NIGHT_NATURAL.zenith);
    // The light comes from above: the mirrored sun.
    EXPECT_NEAR(g_sun_dir[0], 0.0f, 1e-6f);
    EXPECT_NEAR(g_sun_dir[1], 0.922f, 5e-4f);
    EXPECT_NEAR(g_sun_dir[2], 0.387f, 5e-4f);
    EXPECT_FLOAT_EQ(g_light_rgb[0], 96.0f / 255.0f);
    EXPECT_FLOAT_EQ(g_light_rgb[2], 146.0f / 255.0f);
    EXPECT_NEAR(g_sun_strength, 0.2f, 1e-6f);

    g_settings[SETTING_NIGHT_LOOK] = 1;
    frame_at(0.0f);
    EXPECT_FLOAT_EQ(g_night, 1.0f);
    EXPECT_FLOAT_EQ(g_sun_strength, 0.0f);
    EXPECT_EQ(g_fog_rgb, SKY_NIGHT_NEON.horizon);
}

TEST_F(FrameTest, PhaseBlendEndsAtTheDayPalette) {
    // Sun heights just at and just below the threshold h = 0.18 (Sunset Length 1).
    // Time of day t gives height sin θ / |v| with θ = (t − 0.25)·2π; search it.
    float lo = 0.25f, hi = 0.5f;
    for (int i = 0; i < 60; i++) {
        float mid = 0.5f * (lo + hi);
        g_time_of_day = mid;
        scene_build(SCENE_CAR_HIDDEN);
        if (g_sun_arc[1] >= 0.18f) hi = mid; else lo = mid;
    }
    frame_at(hi);
    ASSERT_GE(g_sun_arc[1], 0.18f);
    EXPECT_EQ(g_fog_rgb, SKY_HORIZON_COLOURS[0]);
    EXPECT_EQ(g_sky_mid, 0x8FB3D8u);
    frame_at(lo);
    ASSERT_LT(g_sun_arc[1], 0.18f);
    // Just below, still within a channel step or two of the day colours.
    for (int sh = 0; sh <= 16; sh += 8)
        EXPECT_NEAR((int)((g_fog_rgb >> sh) & 255), (int)((SKY_HORIZON_COLOURS[0] >> sh) & 255), 2);
    // Sunrise palette below 0.2h in the morning.
    frame_at(0.255f);
    EXPECT_LT(g_sun_arc[1], 0.036f);
    EXPECT_GT(g_darkness, 0.0f);
}

TEST_F(FrameTest, RingCount) {
    struct Row {
        float fog_far;
        int draw_distance;
        int auto_quality;
        float detail_scale;
        int rings;
    };
    const Row rows[] = {
        {300.0f, 1, 0, 1.0f, 6},    {4800.0f, 3, 0, 1.0f, 31}, {470.0f, 2, 0, 1.0f, 12},
        {470.0f, 0, 0, 1.0f, 8},    {470.0f, 3, 1, 0.5f, 9},  {100.0f, 1, 0, 1.0f, 6},
    };
    for (const Row &r : rows) {
        g_fog_far = r.fog_far;
        g_settings[SETTING_DRAW_DISTANCE] = r.draw_distance;
        g_settings[SETTING_AUTO_QUALITY] = r.auto_quality;
        g_detail_scale = r.detail_scale;
        frame_at(0.5f);
        EXPECT_EQ(g_rings, r.rings) << r.fog_far << " " << r.draw_distance;
    }
    // The new fog distance: view distance × factor × quality.
    EXPECT_FLOAT_EQ(g_fog_far, 470.0f * 1.0f * 1.0f);
    g_weather_params[3] = 2000.0f;
    g_settings[SETTING_DRAW_DISTANCE] = 3;
    g_settings[SETTING_AUTO_QUALITY] = 0;
    frame_at(0.5f);
    EXPECT_FLOAT_EQ(g_fog_far, 4800.0f);
    frame_at(0.5f);
    EXPECT_EQ(g_rings, 31);   // trunc(4800 × 2.4 / 64) = 180, clamped
}

TEST_F(FrameTest, DayColoursEase) {
    frame_at(0.5f);
    g_sky_horizon_base = 0xFF00D6;   // red must fall, green rise, blue rise by 12
    for (int i = 0; i < 400; i++) frame_at(0.5f);
    uint32_t c = g_sky_horizon_base;
    EXPECT_EQ((c >> 16) & 255, 0xC4u);                 // a falling channel arrives
    int g = (int)((c >> 8) & 255);
    EXPECT_GT(g, 0xD6 - 50);                           // a rising one stops short
    EXPECT_LT(g, 0xD6);
    EXPECT_EQ(c & 255, 0xD6u);                         // 12 short: never moves
    frame_at(0.5f);
    EXPECT_EQ(g_sky_horizon_base, c);
}

TEST_F(FrameTest, Weather) {
    // Full overcast: the sky turns to the grey of its own brightness.
    g_weather_params[1] = 1.0f;
    frame_at(0.5f);
    EXPECT_EQ(g_fog_rgb, 0xB3B7C6u);   // Y = (226 + 6·214 + 3·196) / 10 = 209
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(g_light_rgb[i], 1.0f);
    // Full haze under a white light.
    g_weather_params[1] = 0.0f;
    g_weather_params[6] = 1.0f;
    frame_at(0.5f);
    EXPECT_EQ(g_fog_rgb, 0xD6DAE0u);
    EXPECT_EQ(g_sky_zenith, channel_move(SKY_ZENITH_COLOURS[0], 0xD6DAE0, 0.6f));
    EXPECT_FLOAT_EQ(g_darkness, 0.5f);
    // Dim light darkens.
    g_weather_params[6] = 0.0f;
    g_weather_params[2] = 0.5f;
    frame_at(0.5f);
    EXPECT_NEAR(g_darkness, 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(g_light_rgb[1], 0.5f);
    // Lightning brightens the sky and the light.
    g_weather_params[2] = 1.0f;
    g_lightning = 1.0f;
    frame_at(0.5f);
    EXPECT_EQ(g_fog_rgb, channel_move(SKY_HORIZON_COLOURS[0], 0xE2E2FF, 0.7f));
    EXPECT_FLOAT_EQ(g_light_rgb[0], 1.8f);
    g_lightning = 0.0f;
}

TEST_F(FrameTest, CountersAndSpots) {
    // The counters start from zero every frame: a frame begun with stale
    // counts ends with the same counts as one begun from zero.
    g_face_count = 0;
    g_shape_faces = 0;
    frame_at(0.5f);
    int32_t faces = g_face_count, shapes = g_shape_faces;
    draw_lists_reset();
    g_face_count = 55;
    g_shape_faces = 66;
    g_spot_count = 7;
    frame_at(0.5f);
    EXPECT_EQ(g_face_count, faces);
    EXPECT_EQ(g_shape_faces, shapes);
    EXPECT_EQ(g_spot_count, 0);
    EXPECT_EQ(g_face_total, g_face_count);
    EXPECT_EQ(g_draw_seed, 3);
    EXPECT_EQ(g_draw_material, MATERIAL_NONE);
}
