// The side rail of a high overpass deck, met through the whole frame by a car
// sliding off the deck sideways at the crossing and along the flat crest, and
// by a car driven along the crest at speed.
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/collisions.h"
#include "game/high_overpasses.h"
#include "game/play_fixture.h"
#include "game/tuning.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/surface.h"

namespace {

constexpr float HEADING_EAST = 1.5707964f;

class RailPlay : public PlayTest {
protected:
    int32_t line = 0;   // the east-west line that bridges
    float cross_x = 0.0f;

    // The first crossing near the origin where the east-west road climbs
    // over the north-south one, with its chunks streamed.
    bool overpass_found() {
        const std::vector<HighOverpass> found = high_overpasses_near_origin(2);
        if (found.empty()) return false;
        const HighOverpass &o = found[0];
        line = o.j;
        cross_x = o.x;
        car_place_on_road(o.x, o.z, 0.0f);
        chunks_ensure(1000, o.x, o.z);
        return true;
    }
    // The car on the deck 4.95 from the centre line, heading along the road
    // and sliding toward its edge: side +1 toward larger z. The slide is set
    // so that it is 10 after one frame's side grip.
    void car_sliding_off(float along, float side, float dt) {
        const float x = cross_x + along;
        const float z_road = road_ew_z(line, x);
        car_pose(x, overpass_deck_height(x, z_road), z_road + 4.95f * side, HEADING_EAST);
        const float slide = 10.0f * expf(g_car_stats.grip * dt);
        g_car_vel[2] = slide * side;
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

// A crest of the seed's overpasses: its line, its crossing x and how aslant
// its centre line runs across the crest (the change of z per unit of x).
struct Crest {
    int32_t line;
    float cross_x;
    float slope;
};

// The crests near the origin, straight and aslant.
std::vector<Crest> crests_near_origin() {
    std::vector<Crest> out;
    for (const HighOverpass &o : high_overpasses_near_origin(3)) {
        const float slope = (road_ew_z(o.j, o.x + 10.0f) - road_ew_z(o.j, o.x - 10.0f)) / 20.0f;
        out.push_back({o.j, o.x, slope});
    }
    return out;
}

// Driven east along the road at speed over a crest, a car edging outward
// (toward the side that an aslant centre line leaves behind) meets the rail
// and is held by it all across the crest, at every frame rate: the line under
// the car moves with each frame's travel, by more at a lower rate.
TEST_F(RailPlay, ACarDrivenAlongACrestIsHeldAtEveryFrameRate) {
    const std::vector<Crest> crests = crests_near_origin();
    int aslant = 0;
    for (const Crest &c : crests) aslant += fabsf(c.slope) > 0.05f ? 1 : 0;
    ASSERT_GE(aslant, 3);
    ASSERT_GT((int)crests.size(), aslant);
    constexpr uint16_t GAS = 82;
    for (const int fps : {20, 30, 60, 144}) {
        const float dt = 1.0f / (float)fps;
        int falls = 0;
        for (const Crest &c : crests) {
            SCOPED_TRACE(testing::Message() << fps << " fps, line " << c.line << ", crossing x " << c.cross_x
                                            << ", slope " << c.slope);
            // On the crest 20 before the crossing, 4 out toward the outer side,
            // heading along the road and a little outward, at 28 (63 mph).
            const float side = c.slope > 0.0f ? -1.0f : 1.0f;
            const float x0 = c.cross_x - 20.0f;
            car_place_on_road(x0, road_ew_z(c.line, x0), HEADING_EAST);
            chunks_ensure(1000, x0, road_ew_z(c.line, x0));
            // The road's mean direction across the crest.
            const float slope0 = (road_ew_z(c.line, c.cross_x + 20.0f) - road_ew_z(c.line, x0)) / 40.0f;
            g_car_pos[2] = road_ew_z(c.line, x0) + 4.0f * side;
            g_car_pos[1] = overpass_deck_height(x0, road_ew_z(c.line, x0));
            g_car_yaw[0] = atan2f(1.0f, slope0) - 0.1f * side;
            car_rot_from_angles(g_car_rot);
            const float speed = 28.0f;
            g_car_vel[0] = speed * sinf(g_car_yaw[0]);
            g_car_vel[2] = speed * cosf(g_car_yaw[0]);
            g_car_speed = speed;
            g_car_health = 100.0f;
            key_hold(GAS);
            float drop = 0.0f, widest = 0.0f;
            bool met_rail = false;
            for (int i = 0; i < fps * 4 && g_car_pos[0] < c.cross_x + 30.0f; i++) {
                frame(dt);
                const float x = g_car_pos[0];
                if (!(fabsf(x - c.cross_x) < 20.0f)) continue;
                const float z_road = road_ew_z(c.line, x);
                const float offset = (g_car_pos[2] - z_road) * side;
                met_rail = met_rail || offset > RAIL_OFFSET - 0.01f;
                widest = fmaxf(widest, offset);
                drop = fmaxf(drop, overpass_deck_height(x, z_road) - g_car_pos[1]);
            }
            key_hold(GAS, false);
            EXPECT_TRUE(met_rail) << "the car never reached the outer rail, widest " << widest;
            EXPECT_LE(widest, RAIL_OFFSET + 0.01f);
            EXPECT_LT(drop, 0.5f);
            falls += drop > 1.0f ? 1 : 0;
        }
        printf("%d fps: %d falls off %zu crests, %d of them aslant\n", fps, falls, crests.size(), aslant);
    }
}

}  // namespace
