// The traffic stage: culling, the per-car draw state and the trailer lean.
#include <cmath>
#include <cstring>

#include "models/rng.h"
#include "render/render_fixture.h"
#include "render/scene_stages.h"
#include "render/stage_traffic.h"
#include "world/traffic.h"

class TrafficStageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        traffic_slots_alloc();
        traffic_slots_clear();
        saved_rng_ = g_rng;
    }
    void TearDown() override {
        traffic_slots_clear();
        g_rng = saved_rng_;
        RenderTest::TearDown();
    }
    // A car of the kind in slot s at (x, 0, z), facing +x; with a trailer
    // when the kind's look and the random state give one.
    TrafficCar *car_at(int s, uint32_t kind, float x, float z, bool want_trailer) {
        TrafficCar *car = &g_traffic[s];
        for (uint32_t seed = 1; seed < 2000; seed++) {
            memset(car, 0, sizeof *car);
            g_rng = seed;
            traffic_car_build(car, kind, (uint8_t)seed);
            if ((car->trailer != TRAILER_NONE) == want_trailer) break;
        }
        car->active = 1;
        car->pos[0] = x;
        car->pos[2] = z;
        car->heading = 1.5707964f;
        car->trailer_heading = car->heading;
        car->trailer_pos[0] = x - car->dims.half_length - car->trailer_length;
        car->trailer_pos[2] = z;
        return car;
    }

private:
    uint32_t saved_rng_ = 0;
};

TEST_F(TrafficStageTest, DrawsVisibleCarsOnly) {
    car_at(2, VEHICLE_SEDAN, 0.0f, 20.0f, false);
    scene_stage_traffic();
    int seen = g_face_count;
    EXPECT_GT(seen, 0);
    EXPECT_EQ(g_draw_seed, 20480 + 7919 * 2);
    EXPECT_EQ(g_draw_material, MATERIAL_NONE);

    // Behind the camera, beyond the fog, or far off to the side: nothing.
    const float spots[3][2] = {{0.0f, -30.0f}, {0.0f, 600.0f}, {300.0f, 20.0f}};
    for (const auto &p : spots) {
        g_face_count = 0;
        g_traffic[2].pos[0] = p[0];
        g_traffic[2].pos[2] = p[1];
        scene_stage_traffic();
        EXPECT_EQ(g_face_count, 0) << p[0] << " " << p[1];
    }
}

TEST_F(TrafficStageTest, TrailerIsDrawnBehindItsCar) {
    car_at(0, VEHICLE_PICKUP, 0.0f, 25.0f, false);
    scene_stage_traffic();
    int alone = g_face_count;
    traffic_slots_clear();
    g_face_count = 0;
    TrafficCar *car = car_at(0, VEHICLE_PICKUP, 0.0f, 25.0f, true);
    ASSERT_NE(car->trailer, TRAILER_NONE);
    scene_stage_traffic();
    EXPECT_GT(g_face_count, alone);
}

TEST(TrailerLean, SineHeldToSixTenths) {
    struct Case {
        float hitch_y, ground, length, want;
    } cases[] = {
        {1.0f, 0.0f, 4.0f, asinf(0.25f)},
        {10.0f, 0.0f, 4.0f, asinf(0.6f)},
        {-10.0f, 0.0f, 4.0f, -asinf(0.6f)},
        {0.2f, 0.0f, 0.1f, asinf(0.4f)},   // lengths below 0.5 count as 0.5
        {3.0f, 3.0f, 5.0f, 0.0f},
    };
    for (const Case &c : cases) {
        float p = traffic_trailer_pitch(c.hitch_y, c.ground, c.length);
        EXPECT_FLOAT_EQ(p, c.want);
        EXPECT_LE(fabsf(p), asinf(0.6f));
    }
}
