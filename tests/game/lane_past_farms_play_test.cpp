// A car kept in its lane on seed 777 drives past the places where a
// farmstead and a parked boat were measured from one road and put into the
// lanes of another: the wide north-south road 1 through a farm, and road 3
// under the overpass of east-west road −3. Played from a saved position,
// frame after frame, with the gas and the steering on the real keys.
#include <cmath>

#include "game/angles.h"
#include "game/play_fixture.h"
#include "game/player_car.h"
#include "world/road_axis.h"
#include "world/road_lines.h"
#include "world/road_point.h"

namespace {

constexpr uint16_t KEY_W = 26, KEY_A = 4, KEY_D = 7;

struct LanePast {
    const char *what;
    int32_t road;       // north-south road index
    float x, z;         // where the piece stood
    float run_up;       // the start this far south of it
    float start_speed;  // and the speed there
};

// The barn stands 30 past the overpass of east-west road -2, whose pillars
// stand in the lanes of this wide road (left alone here): the run starts
// past them at speed.
const LanePast PLACES[] = {
    {"farmstead barn", 1, 1475.4f, -2036.1f, 17.0f, 28.0f},
    {"boat under the overpass", 3, 4560.6f, -3133.7f, 200.0f, 0.0f},
};

class LanePastPlay : public PlayTest {
protected:
    // A fresh start from a saved position, as a player continuing a drive:
    // the car at rest in the northbound lane of `road` at z, no traffic and
    // no saucer.
    void start_in_lane(int32_t road, float z) {
        PlayTest::TearDown();
        PlayTest::SetUp();
        g_settings[SETTING_TRAFFIC] = 0;
        traffic_slots_clear();
        g_saucer_idle = 1e6f;
        float c[3], dx, dz;
        road_point(ROAD_NS, road, c, &dx, &dz, z);
        const float lane = road_lane_offset(ROAD_NS, road);
        g_driving = 0;
        g_saved_valid = 1;
        g_saved_pos[0] = c[0] + lane * dz;
        g_saved_pos[1] = 0.0f;
        g_saved_pos[2] = c[2] - lane * dx;
        g_saved_yaw = atan2f(dx, dz);
        g_saved_score = 0;
        drive_start();
    }
    // A driver keeping to that lane, steering for a point ahead on it, the
    // gas held below `cruise`.
    void lane_frame(int32_t road, float dt, float cruise) {
        float c[3], dx, dz;
        road_point(ROAD_NS, road, c, &dx, &dz, g_car_pos[2] + fmaxf(12.0f, 0.8f * g_car_speed));
        const float lane = road_lane_offset(ROAD_NS, road);
        const float tx = c[0] + lane * dz, tz = c[2] - lane * dx;
        const float err = angle_wrap(atan2f(tx - g_car_pos[0], tz - g_car_pos[2]) - g_car_yaw[0]);
        key_hold(KEY_W, g_car_speed < cruise);
        key_hold(KEY_D, err > 0.02f);
        key_hold(KEY_A, err < -0.02f);
        frame(dt);
    }
    static float off_lane(int32_t road) {
        float c[3], dx, dz;
        road_point(ROAD_NS, road, c, &dx, &dz, g_car_pos[2]);
        return (g_car_pos[0] - c[0]) * dz - (g_car_pos[2] - c[2]) * dx - road_lane_offset(ROAD_NS, road);
    }
};

}  // namespace

TEST_F(LanePastPlay, TheLaneIsClearWhereTheFarmsteadAndTheBoatStood) {
    for (const LanePast &p : PLACES) {
        for (int fps : {20, 60, 144}) {
            SCOPED_TRACE(testing::Message() << p.what << ", " << fps << " fps");
            start_in_lane(p.road, p.z - p.run_up);
            ASSERT_EQ(g_car_wrecked, 0);
            g_car_vel[0] = p.start_speed * sinf(g_car_yaw[0]);
            g_car_vel[2] = p.start_speed * cosf(g_car_yaw[0]);
            g_car_speed = p.start_speed;
            const float dt = 1.0f / (float)fps;
            int hits = 0;
            float lost = 0.0f, worst_off = 0.0f, slowest = 1e9f, nearest = 1e9f;
            bool cruising = false;
            for (int i = 0; i < (int)(16.0f * (float)fps) && g_car_pos[2] < p.z + 40.0f; i++) {
                const float before = g_car_health;
                lane_frame(p.road, dt, 28.0f);
                if (g_car_health < before) {
                    hits++;
                    lost += before - g_car_health;
                }
                worst_off = fmaxf(worst_off, fabsf(off_lane(p.road)));
                cruising = cruising || g_car_speed > 26.0f;
                if (cruising) slowest = fminf(slowest, g_car_speed);
                nearest = fminf(nearest, hypotf(g_car_pos[0] - p.x, g_car_pos[2] - p.z));
            }
            // Through the place where the piece stood, at speed, unhurt.
            EXPECT_GT(g_car_pos[2], p.z + 40.0f);
            EXPECT_LT(nearest, 12.0f);
            EXPECT_LT(worst_off, 1.5f);
            EXPECT_TRUE(cruising);
            EXPECT_GT(slowest, 25.0f);
            EXPECT_EQ(hits, 0);
            EXPECT_FLOAT_EQ(lost, 0.0f);
        }
    }
}
