// The side rail of a high overpass deck, met through the whole frame by a car
// sliding off the deck sideways at the crossing and along the flat crest.
#include <cmath>

#include "game/collisions.h"
#include "game/play_fixture.h"
#include "game/tuning.h"
#include "world/crossing.h"
#include "world/overpass.h"
#include "world/road_lines.h"

namespace {

constexpr float HEADING_EAST = 1.5707964f;

class RailPlay : public PlayTest {
protected:
    int32_t line = 0;   // the east-west line that bridges
    float cross_x = 0.0f;

    // The first crossing near the origin where the east-west road climbs
    // over the north-south one, with its chunks streamed.
    bool overpass_found() {
        for (int32_t j = -2; j <= 2; j++) {
            for (int32_t i = -2; i <= 2; i++) {
                float x = 0.0f, z = 0.0f;
                road_crossing(i, j, &x, &z);
                float xc = 0.0f, zc = 0.0f;
                if (!(overpass_rise(j, &xc, &zc, x) > 8.0f)) continue;
                line = j;
                cross_x = xc;
                car_place_on_road(xc, zc, 0.0f);
                chunks_ensure(1000, xc, zc);
                return true;
            }
        }
        return false;
    }
    // The car on the deck 4.95 from the centre line, heading along the road
    // and sliding toward its edge: side +1 toward larger z. The slide is set
    // so that it is 10 after one frame's side grip.
    void car_sliding_off(float along, float side, float dt) {
        const float x = cross_x + along;
        const float z_road = road_ew_z(line, x);
        g_car_pos[0] = x;
        g_car_pos[2] = z_road + 4.95f * side;
        g_car_pos[1] = overpass_deck_height(x, z_road);
        g_car_yaw[0] = HEADING_EAST;
        g_car_yaw[1] = g_car_yaw[2] = 0.0f;
        car_rot_from_angles(g_car_rot);
        const float slide = 10.0f * expf(g_car_stats.grip * dt);
        g_car_vel[0] = 0.0f;
        g_car_vel[1] = 0.0f;
        g_car_vel[2] = slide * side;
        g_car_speed = 0.0f;
        g_car_vspeed = 0.0f;
        g_car_yaw_rate = 0.0f;
        g_car_steer = 0.0f;
        g_car_airborne = 0;
        g_car_health = 100.0f;
        g_car_hit_time = 0.0f;
    }
};

TEST_F(RailPlay, ACarSlidingOffTheDeckIsHeldAlikeAtAndBesideTheCrossing) {
    ASSERT_TRUE(overpass_found());
    ASSERT_EQ(TOUGHNESS_DAMAGE[g_car_tuning[TUNING_TOUGHNESS]], 1.0f);
    const float dt = 1.0f / 60.0f;
    struct Case {
        float along;
        float side;
    } cases[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {16.0f, 1.0f},  {16.0f, -1.0f},
                 {-16.0f, 1.0f}, {-16.0f, -1.0f}, {20.0f, 1.0f}, {20.0f, -1.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "along " << c.along << ", side " << c.side);
        car_sliding_off(c.along, c.side, dt);
        const float x = g_car_pos[0];
        const float z_road = road_ew_z(line, x);
        const float deck = overpass_deck_height(x, z_road);
        frame(dt);
        // (10 - 6) x 1.2, the rail at 5 from the centre, bounced back at 3.
        EXPECT_NEAR(100.0f - g_car_health, 4.8f, 0.01f);
        EXPECT_NEAR(g_car_pos[2], z_road + RAIL_OFFSET * c.side, 0.01f);
        EXPECT_NEAR(g_car_vel[2], -3.0f * c.side, 0.01f);
        // It stays up on the deck and takes no more damage.
        for (int i = 0; i < 60; i++) frame(dt);
        EXPECT_NEAR(g_car_pos[1], deck, 0.3f);
        EXPECT_LE(fabsf(g_car_pos[2] - road_ew_z(line, g_car_pos[0])), RAIL_OFFSET);
        EXPECT_NEAR(100.0f - g_car_health, 4.8f, 0.01f);
    }
}

}  // namespace
