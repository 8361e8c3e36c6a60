// The store entry met through the whole frame: a car that hovers over a
// store's door and lands enters the store once it stands on the ground, not
// while it falls.
#include <string>

#include "game/play_fixture.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "world/store_scan.h"
#include "world/store_sites.h"
#include "world/surface.h"

namespace {

class StoreEntry : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    // A run starts with no store just left; leaving one here is put back.
    void SetUp() override {
        PlayTest::SetUp();
        g_store_left = 0;
    }
    void TearDown() override {
        g_store_left = 0;
        PlayTest::TearDown();
    }
};

TEST_P(StoreEntry, ACarLandingAtAStoreDoorEntersOnceItStandsOnTheGround) {
    const float dt = 1.0f / (float)GetParam();
    // The store nearest road 0's start, and the road nearest its door.
    StoreSite sites[16];
    const int n = store_sites_near(sites, 16, g_car_pos[0], g_car_pos[2], 4000.0f);
    ASSERT_GT(n, 0);
    int best = 0;
    for (int i = 1; i < n && i < 16; i++) {
        const float a = sites[i].x - g_car_pos[0], b = sites[i].z - g_car_pos[2];
        const float c = sites[best].x - g_car_pos[0], d = sites[best].z - g_car_pos[2];
        if (a * a + b * b < c * c + d * d) best = i;
    }
    const StoreSite &s = sites[best];
    const float door[2] = {s.x + 10.0f * sinf(s.facing), s.z + 10.0f * cosf(s.facing)};
    car_place_on_road(door[0], door[1], 0.0f);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    auto to_door = [&] {
        const float dx = g_car_pos[0] - door[0], dz = g_car_pos[2] - door[1];
        return sqrtf(dx * dx + dz * dz);
    };
    // Coasting at 6 from the road toward the door, from 14 before it.
    const float away = to_door();
    ASSERT_GT(away, 0.5f);
    const float ux = (door[0] - g_car_pos[0]) / away, uz = (door[1] - g_car_pos[2]) / away;
    g_car_pos[0] = door[0] - 14.0f * ux;
    g_car_pos[2] = door[1] - 14.0f * uz;
    g_car_pos[1] = surface_height(g_car_pos[0], g_car_pos[2], g_car_pos[1] + 1.0f);
    g_car_yaw[0] = atan2f(ux, uz);
    g_car_vel[0] = 6.0f * ux;
    g_car_vel[2] = 6.0f * uz;
    g_car_speed = 6.0f;
    car_rot_from_angles(g_car_rot);

    // Within 7 of the door, still faster than a standstill, it takes off; it
    // hovers for a second and a half and lands.
    for (int i = 0; i < GetParam() * 6 && to_door() > 7.0f; i++) frame(dt);
    ASSERT_EQ(g_page, PAGE_DRIVING);
    ASSERT_LT(to_door(), 7.0f);
    ui_key_action(KEY_F);
    ASSERT_EQ(g_flying, 1);
    for (int i = 0; i < GetParam() * 3 / 2; i++) frame(dt);
    ASSERT_EQ(g_page, PAGE_DRIVING);
    ui_key_action(KEY_F);
    ASSERT_EQ(g_flying, 0);
    ASSERT_EQ(g_car_airborne, 1);
    bool fell = false;
    for (int i = 0; i < GetParam() * 3 && g_page == PAGE_DRIVING; i++) {
        frame(dt);
        fell = fell || (g_car_airborne && g_page == PAGE_DRIVING);
    }
    EXPECT_TRUE(fell);
    ASSERT_EQ(g_page, PAGE_STORE) << "the car came down " << to_door() << " from the door";
    EXPECT_EQ(g_car_airborne, 0) << "the store opened "
                                 << g_car_pos[1] - surface_height(g_car_pos[0], g_car_pos[2], g_car_pos[1])
                                 << " above the ground";
    ui_key_action(KEY_ESCAPE);
    EXPECT_EQ(g_page, PAGE_DRIVING);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, StoreEntry, ::testing::Values(20, 60, 144),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "fps";
                         });

}  // namespace
