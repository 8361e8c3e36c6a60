// The in-car view played through the whole frame: a car standing turned
// away from north on the slope beside road 0, the view from the driver's seat. The eye
// rides with the car's own axes, wherever the ground has tipped it.
#include <cmath>
#include <string>

#include "game/play_fixture.h"
#include "render/frame.h"
#include "world/road_lines.h"
#include "world/terrain.h"

namespace {

// The point `side` to the right, `height` up and `forward` along the nose of
// a car at `pos` turned by heading h, nose raised by pitch p and rolled by r
// (the right side dipping), built from the car's axes: the nose points along
// the heading tipped up by the pitch; the level right and up are square to
// it; the roll turns both about the nose.
void point_on_car(const float pos[3], float h, float p, float r, float side, float height, float forward,
                  float out[3]) {
    const float nose[3] = {sinf(h) * cosf(p), sinf(p), cosf(h) * cosf(p)};
    const float level_right[3] = {cosf(h), 0.0f, -sinf(h)};
    const float level_up[3] = {-sinf(h) * sinf(p), cosf(p), -cosf(h) * sinf(p)};
    for (int i = 0; i < 3; i++) {
        const float right = cosf(r) * level_right[i] - sinf(r) * level_up[i];
        const float up = cosf(r) * level_up[i] + sinf(r) * level_right[i];
        out[i] = pos[i] + side * right + height * up + forward * nose[i];
    }
}

class InCarPlay : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        views_kept.keep(g_view_chase);
        views_kept.keep(g_view_hood);
    }
    void TearDown() override {
        views_kept.restore();
        PlayTest::TearDown();
    }
    StateKeeper views_kept;
};

TEST_P(InCarPlay, TheEyeSitsInTheSeatOfATurnedCar) {
    const float dt = 1.0f / (float)GetParam();
    g_settings[SETTING_TRAFFIC] = 0;
    traffic_slots_clear();
    g_saucer_idle = 1e6f;
    g_view_chase = 0;
    g_view_hood = 1;
    // Beside road 0, turned 0.87 from north.
    car_pose(road_ns_x(0, 300.0f) + 12.0f, 0.0f, 300.0f, 0.87f);
    g_car_pos[1] = terrain_height(g_car_pos[0], g_car_pos[2]);
    for (float t = 0.0f; t < 1.0f; t += dt) frame(dt);
    ASSERT_EQ(g_page, PAGE_DRIVING);
    ASSERT_EQ(g_car_wrecked, 0);
    float seat[3];
    point_on_car(g_car_pos, g_car_yaw[0], g_car_yaw[1], g_car_yaw[2], g_car_stats.eye_side, g_car_stats.eye_height,
                 g_car_stats.eye_forward, seat);
    EXPECT_NEAR(g_car_yaw[0], 0.87f, 0.05f) << "the car stood still";
    // The slope beside the road tips the car, nose and side.
    EXPECT_GT(fabsf(g_car_yaw[1]), 0.02f);
    EXPECT_GT(fabsf(g_car_yaw[2]), 0.02f);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(g_cam_pos[i], seat[i], 1e-3f) << "axis " << i;
    // The seat is off the car's middle line, so a turned car moves it off
    // the line through the car's position along north.
    EXPECT_GT(fabsf(g_cam_pos[0] - g_car_pos[0]), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, InCarPlay, ::testing::Values(20, 60, 144),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "fps"; });

}  // namespace
