// Deep water met through the whole frame: a car that sits in a lake is put
// back on a road after 2.5 s, while a car in the air above the lake (a long
// jump, the saucer's beam) does not splash there.
#include <cmath>
#include <cstring>

#include "game/collisions.h"
#include "game/play_fixture.h"
#include "game/saucer_events.h"
#include "world/road_nearest.h"
#include "world/terrain.h"

namespace {

class WaterPlay : public PlayTest {
protected:
    float lake[2] = {};
    float lake_heading = 0.0f;   // 70 of deep water lie ahead along it

    // The first point of a grid around the origin with deep water all along
    // a 70-long stretch in one of eight directions, with its chunks streamed.
    bool lake_found() {
        for (int k = 0; k < 160 * 160; k++) {
            const float x = (float)(k % 160 - 80) * 24.0f, z = (float)(k / 160 - 80) * 24.0f;
            if (!(terrain_height(x, z) < -1.0f)) continue;
            for (int d = 0; d < 8; d++) {
                const float h = 0.785398f * (float)d;
                bool deep = true;
                for (float s = 10.0f; s <= 70.0f && deep; s += 10.0f)
                    deep = terrain_height(x + s * sinf(h), z + s * cosf(h)) < -0.6f;
                if (!deep) continue;
                lake[0] = x;
                lake[1] = z;
                lake_heading = h;
                chunks_ensure(1000, x, z);
                return true;
            }
        }
        return false;
    }
    // The car at rest in the lake, where the drive step lets it ride.
    void car_in_lake() {
        g_car_pos[0] = lake[0];
        g_car_pos[1] = -0.6f;
        g_car_pos[2] = lake[1];
        for (float &v : g_car_vel) v = 0.0f;
        g_car_yaw[0] = lake_heading;
        g_car_yaw[1] = g_car_yaw[2] = 0.0f;
        car_rot_from_angles(g_car_rot);
        g_car_speed = g_car_vspeed = 0.0f;
        g_car_airborne = 0;
        g_car_water_time = 0.0f;
        g_toast[0] = 0;
    }
    static bool splashed() { return strcmp(g_toast, "Splash") == 0; }
    static bool on_a_road() { return road_nearest(nullptr, ROAD_FLAG_STREETS, g_car_pos[0], g_car_pos[2]) < 5.0f; }
};

TEST_F(WaterPlay, ACarSittingInDeepWaterSplashesAfter2AndAHalfSeconds) {
    ASSERT_TRUE(lake_found());
    for (int fps : {20, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        const float dt = 1.0f / (float)fps;
        car_in_lake();
        float t = 0.0f;
        while (!splashed() && t < 5.0f) {
            frame(dt);
            t += dt;
        }
        ASSERT_TRUE(splashed());
        EXPECT_GT(t, SPLASH_TIME - 0.5f * dt);
        EXPECT_LT(t, SPLASH_TIME + 1.5f * dt);
        EXPECT_TRUE(on_a_road());
        EXPECT_FLOAT_EQ(g_car_health, 100.0f);
    }
}

TEST_F(WaterPlay, ALongJumpOverALakeSplashesOnlyOnceItIsDown) {
    ASSERT_TRUE(lake_found());
    const float dt = 1.0f / 60.0f;
    car_in_lake();
    // Off a ramp at the shore: 20 forward and 20 up, 2 above the water.
    g_car_pos[1] = 2.0f;
    g_car_vel[0] = 20.0f * sinf(lake_heading);
    g_car_vel[2] = 20.0f * cosf(lake_heading);
    g_car_speed = 20.0f;
    g_car_vspeed = 20.0f;
    g_car_airborne = 1;
    float t = 0.0f;
    while (g_car_airborne && t < 5.0f) {
        const float up = g_car_pos[1];
        frame(dt);
        t += dt;
        ASSERT_FALSE(splashed()) << "in the air after " << t << " s, " << up << " up";
    }
    ASSERT_EQ(g_car_airborne, 0);
    EXPECT_GT(t, SPLASH_TIME);   // longer in the air than the splash time
    EXPECT_LT(g_car_pos[1], 0.0f);
    // Down in the lake, it counts from the touchdown.
    const float down = t;
    while (!splashed() && t < down + 5.0f) {
        frame(dt);
        t += dt;
    }
    EXPECT_TRUE(splashed());
    EXPECT_NEAR(t - down, SPLASH_TIME, 0.5f);
}

TEST_F(WaterPlay, TheBeamLiftsACarOutOfALakeWithoutASplash) {
    ASSERT_TRUE(lake_found());
    const float dt = 1.0f / 60.0f;
    car_in_lake();
    // A saucer on its approach, close by.
    g_saucer_state = SAUCER_APPROACH;
    g_saucer_pos[0] = g_car_pos[0] + 12.0f;
    g_saucer_pos[1] = g_car_pos[1] + 12.0f;
    g_saucer_pos[2] = g_car_pos[2];
    for (float &v : g_saucer_vel) v = 0.0f;
    g_saucer_timer = 0.0f;
    float t = 0.0f, height_at_splash_time = -1e9f;
    while (g_saucer_state == SAUCER_APPROACH && t < 10.0f) {
        frame(dt);
        t += dt;
    }
    ASSERT_EQ(g_saucer_state, SAUCER_BEAM);
    const float beam_start = t;
    while (g_saucer_state == SAUCER_BEAM && t < beam_start + 10.0f) {
        frame(dt);
        t += dt;
        if (t > SPLASH_TIME && height_at_splash_time < -1e8f) height_at_splash_time = g_car_pos[1];
    }
    EXPECT_FALSE(splashed());
    EXPECT_EQ(g_saucer_state, SAUCER_CARRY);
    // 2.5 s after the car sat down in the lake it was already in the air.
    EXPECT_GT(height_at_splash_time, WATER_LEVEL + 1.0f);
}

}  // namespace
