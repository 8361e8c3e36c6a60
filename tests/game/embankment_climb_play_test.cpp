// Climbing the embankments beside overpass ramps, played through the whole
// frame: a car driven at speed straight up the slope toward the road climbs
// it at a low frame rate wherever it climbs it at 144 fps. The step height
// is a rise over a short piece of travel, not over a whole frame's.
#include <set>
#include <tuple>

#include "game/high_overpasses.h"
#include "game/play_fixture.h"
#include "world/road_lines.h"
#include "world/surface.h"
#include "world/terrain.h"

namespace {

class EmbankmentClimb : public PlayTest {
protected:
    using Run = std::tuple<int32_t, int32_t, int, int>;   // crossing i, j; before or after it; side

    // Every climb at one frame rate: from 30 beside the road, 40 before and
    // after each overpass crossing near the origin, on both sides, at 30
    // toward the road, for up to a second. Returns the climbs that a step
    // put back (the car where it stood, its speed turned back).
    std::set<Run> climbs_put_back(int fps, int *runs) {
        const float dt = 1.0f / (float)fps;
        std::set<Run> out;
        *runs = 0;
        for (const HighOverpass &o : high_overpasses_near_origin(2)) {
            for (const int along : {-1, 1}) {
                for (const int side : {-1, 1}) {
                    const float x0 = o.x + 40.0f * (float)along;
                    const float z_road = road_ew_z(o.j, x0);
                    const float z0 = z_road + 30.0f * (float)side;
                    chunks_ensure(1000, x0, z0);
                    car_pose(x0, surface_height(x0, z0, terrain_height(x0, z0) + 0.5f), z0,
                             side > 0 ? 3.1415927f : 0.0f);
                    g_car_vel[2] = -30.0f * (float)side;
                    g_car_speed = 30.0f;
                    (*runs)++;
                    for (int f = 0; f < fps && fabsf(g_car_pos[2] - z_road) > 6.0f; f++) {
                        const float before = g_car_speed;
                        const float px = g_car_pos[0], pz = g_car_pos[2];
                        frame(dt);
                        if (before > 5.0f && g_car_speed < 0.0f && px == g_car_pos[0] && pz == g_car_pos[2]) {
                            out.insert(Run{o.i, o.j, along, side});
                            break;
                        }
                    }
                }
            }
        }
        return out;
    }
};

TEST_F(EmbankmentClimb, ALowFrameRateClimbsWhereverTheHighestClimbs) {
    int runs = 0;
    const std::set<Run> at_144 = climbs_put_back(144, &runs);
    ASSERT_GE(runs, 40);
    // Most climbs go up the slope and onto the road.
    EXPECT_LT((int)at_144.size(), runs / 10);
    for (const int fps : {20, 60}) {
        const std::set<Run> low = climbs_put_back(fps, &runs);
        for (const Run &r : low) {
            EXPECT_TRUE(at_144.count(r)) << fps << " fps puts the car back where 144 fps climbs: crossing "
                                         << std::get<0>(r) << ", " << std::get<1>(r) << ", "
                                         << (std::get<2>(r) > 0 ? "after" : "before") << " it, side "
                                         << std::get<3>(r);
        }
    }
}

}  // namespace
