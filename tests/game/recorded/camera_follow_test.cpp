#include <cmath>

#include "game/camera_follow.h"
#include "game/recorded/game_fixture.h"
#include "render/canvas.h"

namespace {

struct Camera : GameTest {
    float kept_focal = 0.0f;
    void SetUp() override {
        GameTest::SetUp();
        kept_focal = g_focal;
        g_focal = 240.0f;
        g_view_chase = 1;
        g_view_hood = 0;
        g_view_zoom = 2;
        g_car_pos[1] = 900.0f;   // well above any ground under the eye
    }
    void TearDown() override {
        g_focal = kept_focal;
        GameTest::TearDown();
    }
};

}  // namespace

TEST_F(Camera, ChaseDistanceAndHeightTables) {
    const float d[5] = {5.5f, 7.5f, 10.5f, 15.0f, 22.0f};
    const float h[5] = {2.0f, 2.7f, 4.0f, 6.5f, 10.5f};
    for (int z = 0; z < 5; z++) {
        float dist, height;
        chase_offset((float)z, 2.1f, &dist, &height);
        EXPECT_FLOAT_EQ(dist, d[z]) << "step " << z;
        EXPECT_FLOAT_EQ(height, h[z]) << "step " << z;
        // A long truck: twice as far and 1.6 times as high.
        chase_offset((float)z, 4.6f, &dist, &height);
        EXPECT_FLOAT_EQ(dist, 2.0f * d[z]);
        EXPECT_NEAR(height, 1.6f * h[z], 1e-5f);
    }
    float dist, height;
    chase_offset(2.5f, 1.0f, &dist, &height);
    EXPECT_FLOAT_EQ(dist, 12.75f);
    EXPECT_FLOAT_EQ(height, 5.25f);
    chase_offset(-0.5f, 1.0f, &dist, &height);   // between seat and Chase 1
    EXPECT_FLOAT_EQ(dist, 5.5f);
}

TEST_F(Camera, ShakeLevels) {
    const float s = 0.8f;
    EXPECT_EQ(shake_amount(s, 0), 0.0f);
    EXPECT_FLOAT_EQ(shake_amount(s, 1), 0.5f * s * s * s);
    EXPECT_FLOAT_EQ(shake_amount(s, 2), 0.75f * s * s);
    EXPECT_FLOAT_EQ(shake_amount(s, 3), s);
    EXPECT_FLOAT_EQ(shake_amount(2.0f, 1), 2.0f);   // capped by the shake itself
    EXPECT_FLOAT_EQ(shake_amount(2.0f, 2), 2.0f);

    // Off takes no draws; Max draws two and stays within its bounds.
    g_shake = 1.0f;
    g_settings[SETTING_SCREEN_SHAKE] = 0;
    const uint32_t before = g_rng;
    float yaw, pitch;
    camera_shake_offset(&yaw, &pitch);
    EXPECT_EQ(g_rng, before);
    EXPECT_EQ(yaw, 0.0f);
    g_settings[SETTING_SCREEN_SHAKE] = 3;
    camera_shake_offset(&yaw, &pitch);
    EXPECT_NE(g_rng, before);
    EXPECT_LE(fabsf(yaw), 0.12f);
    EXPECT_LE(fabsf(pitch), 0.08f);
    g_settings[SETTING_SCREEN_SHAKE] = 0;
}

TEST_F(Camera, MenuOrbitRadiusAndSpeed) {
    CameraShot a, b;
    g_game_time = 10.0f;
    camera_orbit_car(&a);
    g_game_time = 14.0f;
    camera_orbit_car(&b);
    for (const CameraShot *s : {&a, &b}) {
        const float dx = s->eye[0] - g_car_pos[0], dz = s->eye[2] - g_car_pos[2];
        EXPECT_NEAR(sqrtf(dx * dx + dz * dz), 7.2f, 1e-4f);
        EXPECT_FLOAT_EQ(s->eye[1], g_car_pos[1] + 2.0f);
        EXPECT_EQ(s->mode, 2);
        EXPECT_EQ(s->roll, 0.0f);
    }
    const float angle_a = atan2f(a.eye[0] - g_car_pos[0], a.eye[2] - g_car_pos[2]);
    const float angle_b = atan2f(b.eye[0] - g_car_pos[0], b.eye[2] - g_car_pos[2]);
    EXPECT_NEAR(remainderf(angle_b - angle_a, 6.2831853f), 0.25f * 4.0f, 1e-4f);
    EXPECT_NEAR(remainderf(angle_a - (10.0f * 0.25f + 2.2f), 6.2831853f), 0.0f, 1e-4f);
    // It looks at a point 0.7 above the car.
    const float dx = g_car_pos[0] - a.eye[0], dz = g_car_pos[2] - a.eye[2];
    EXPECT_NEAR(a.yaw, atan2f(dx, dz), 1e-5f);
    EXPECT_NEAR(a.pitch, atan2f(0.7f - 2.0f, 7.2f), 1e-4f);
}

TEST_F(Camera, WreckOrbitHidesTheCar) {
    g_car_wrecked = 1;
    g_wreck_time = 2.0f;
    CameraShot s;
    camera_orbit_wreck(&s);
    const float dx = s.eye[0] - g_car_pos[0], dz = s.eye[2] - g_car_pos[2];
    EXPECT_NEAR(sqrtf(dx * dx + dz * dz), 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.eye[1], g_car_pos[1] + 5.4f);
    EXPECT_EQ(s.mode, 0);
}

TEST_F(Camera, ChaseEyeSitsBehindAndAbove) {
    g_car_yaw[0] = 0.5f;
    CameraShot s;
    camera_follow(0.016f, 0.0f, 0.0f, &s);
    EXPECT_EQ(s.mode, 2);
    EXPECT_NEAR(s.eye[0], g_car_pos[0] - sinf(0.5f) * 10.5f, 1e-4f);
    EXPECT_NEAR(s.eye[2], g_car_pos[2] - cosf(0.5f) * 10.5f, 1e-4f);
    EXPECT_NEAR(s.eye[1], g_car_pos[1] + 4.0f, 1e-4f);
    // The car sits 40 pixels below the centre: the lift is atan(40 / focal).
    const float lift = atanf(40.0f / 240.0f);
    EXPECT_NEAR(s.pitch, lift + atan2f(0.6f - 4.0f, 10.5f), 1e-4f);
}

TEST_F(Camera, ChaseEyeNeverBelowTheSurface) {
    g_car_pos[1] = -20.0f;   // below any ground
    CameraShot s;
    camera_follow(0.016f, 0.0f, 0.0f, &s);
    EXPECT_FLOAT_EQ(s.eye[1], surface_height(s.eye[0], s.eye[2], -20.0f + 4.0f) + 0.7f);
}

TEST_F(Camera, ChaseThreeToHoodGlidesIntoTheSeat) {
    CameraShot s;
    camera_follow(0.01f, 0.0f, 0.0f, &s);   // settled on Chase 3
    EXPECT_EQ(g_cam_smooth.zoom, 2.0f);
    g_view_chase = 0;
    g_view_hood = 1;
    const float dt = 0.001f;
    float t = 0.0f, whole_until = -1.0f, snapped_at = -1.0f;
    for (int i = 0; i < 3000 && snapped_at < 0.0f; i++) {
        camera_follow(dt, 0.0f, 0.0f, &s);
        t += dt;
        if (s.mode == 2) whole_until = t;
        if (g_cam_smooth.zoom == -1.0f) snapped_at = t;
    }
    EXPECT_NEAR(snapped_at, logf(1500.0f) / 5.0f, 0.01f);   // about 1.46 s
    EXPECT_NEAR(whole_until, 0.372f, 0.01f);                // s > 0.45 for about 0.37 s
    EXPECT_EQ(s.mode, 1);

    // In the seat: the driver's eye, a hair below the car's pitch.
    const float *m = g_car_rot;
    const CarStats &st = g_car_stats;
    EXPECT_NEAR(s.eye[0], g_car_pos[0] + m[0] * st.eye_side + m[1] * st.eye_height + m[2] * st.eye_forward, 1e-5f);
    EXPECT_NEAR(s.eye[1], g_car_pos[1] + m[3] * st.eye_side + m[4] * st.eye_height + m[5] * st.eye_forward, 1e-5f);
    EXPECT_NEAR(s.pitch, -0.035f, 1e-6f);
    EXPECT_EQ(s.yaw, g_car_yaw[0]);
}

// The driver's eye rides with the car however it is turned and tilted: a
// car turned 0.6435 from north (sine 0.6, cosine 0.8), its nose raised by
// the same angle and rolled by it too. Worked out on paper from the car's
// own axes:
//   nose  = (sin h cos p, sin p, cos h cos p)           = (0.48, 0.6, 0.64)
//   level right = (cos h, 0, -sin h)                     = (0.8, 0, -0.6)
//   level up    = (-sin h sin p, cos p, -cos h sin p)    = (-0.36, 0.8, -0.48)
// and the roll dips the right side: right = 0.8 level right - 0.6 level up =
// (0.856, -0.48, -0.192), up = 0.8 level up + 0.6 level right =
// (0.192, 0.64, -0.744). An eye 0.4 left of the middle, 1.2 up and 0.5
// forward sits at -0.4 right + 1.2 up + 0.5 nose = (0.128, 1.26, -0.496)
// from the car.
TEST_F(Camera, InCarEyeSitsAtTheSeatOfATurnedAndTiltedCar) {
    const float a = atan2f(0.6f, 0.8f);
    g_view_chase = 0;
    g_view_hood = 1;
    g_car_pos[0] = 100.0f;
    g_car_pos[2] = -50.0f;
    g_car_yaw[0] = g_car_yaw[1] = g_car_yaw[2] = a;
    car_rot_from_angles(g_car_rot);
    g_car_stats.eye_side = -0.4f;
    g_car_stats.eye_height = 1.2f;
    g_car_stats.eye_forward = 0.5f;
    CameraShot s;
    camera_follow(0.016f, 0.0f, 0.0f, &s);
    EXPECT_NEAR(s.eye[0], 100.0f + 0.128f, 1e-4f);
    EXPECT_NEAR(s.eye[1], 900.0f + 1.26f, 1e-4f);
    EXPECT_NEAR(s.eye[2], -50.0f - 0.496f, 1e-4f);
    EXPECT_NEAR(s.yaw, a, 1e-6f);
    EXPECT_NEAR(s.pitch, a - 0.035f, 1e-6f);
    EXPECT_NEAR(s.roll, 0.7f * a, 1e-6f);
}

TEST_F(Camera, HoodAndBumperShareTheEye) {
    g_view_chase = 0;
    g_view_hood = 1;
    CameraShot hood, bumper;
    camera_follow(0.016f, 0.0f, 0.0f, &hood);
    g_view_hood = 0;
    camera_follow(0.016f, 0.0f, 0.0f, &bumper);
    for (int i = 0; i < 3; i++) EXPECT_EQ(hood.eye[i], bumper.eye[i]);
    EXPECT_EQ(hood.mode, 1);
    EXPECT_EQ(bumper.mode, 0);
}

TEST_F(Camera, InCarRollFollowsThreeQuartersOfTheCar) {
    g_view_chase = 0;
    g_car_yaw[2] = 0.2f;
    car_rot_from_angles(g_car_rot);
    CameraShot s;
    camera_follow(0.016f, 0.0f, 0.0f, &s);
    EXPECT_NEAR(s.roll, 0.7f * 0.2f, 1e-6f);
    g_flying = 1;
    camera_follow(0.016f, 0.0f, 0.0f, &s);
    EXPECT_NEAR(s.roll, 0.2f, 1e-6f);
}

TEST_F(Camera, FormFollowsTheMenuAndTheWreck) {
    g_game_time = 3.0f;
    EXPECT_EQ(camera_step(0.016f, true), 2);
    CameraShot orbit;
    camera_orbit_car(&orbit);
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(g_cam_pos[i], orbit.eye[i]);
    EXPECT_FALSE(g_cam_smooth.valid);   // the orbits leave the follow state alone
    g_car_wrecked = 1;
    EXPECT_EQ(camera_step(0.016f, false), 0);
    g_car_wrecked = 0;
    EXPECT_EQ(camera_step(0.016f, false), 2);
    EXPECT_TRUE(g_cam_smooth.valid);
}
