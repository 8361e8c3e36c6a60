/*
 * Checks how rockets leave the car: launch point, velocity, cooldown, slots and the inputs that
 * fire. Each test sets the car, key, tuning or time globals, runs rocket_launch_step directly or
 * through the fixture's frame, and reads back g_rockets and g_rocket_cooldown. The step starts the
 * cooldown but does not count it down, so tests that call it directly zero the cooldown before
 * expecting another launch.
 */
#include <cmath>
#include <cstdlib>

#include "events_fixture.h"
#include "game/rocket_launch.h"

namespace {

constexpr uint16_t SPACE = 44, LCTRL = 224, SLASH = 56, RETURN = 40;

class RocketTest : public EventsTest {
protected:
    // Only the position is set here; the launch point checked in the first test also needs the
    // heading to be 0 after the base set-up.
    void SetUp() override {
        EventsTest::SetUp();
        g_car_pos[0] = 10.0f;
        g_car_pos[1] = 2.0f;
        g_car_pos[2] = -4.0f;
    }
    // The frame's cooldown count and the launch test, as the driving frame runs them.
    void frame(float dt) {
        // Counted down before the launch test, so a cooldown that runs out in this frame lets a
        // rocket go in the same frame. It can end slightly below zero.
        if (g_rocket_cooldown > 0.0f) g_rocket_cooldown -= dt;
        rocket_launch_step(dt);
    }
    static int rockets_active() {
        int n = 0;
        // Compares with 1 because other non-zero values mark a free slot too.
        for (const Rocket &r : g_rockets) n += r.active == 1 ? 1 : 0;
        return n;
    }
};

TEST_F(RocketTest, TheFirstRocketLeavesFromTheLeftThenTheSidesAlternate) {
    key_hold(SPACE);
    rocket_launch_step(0.016f);
    const Rocket &a = g_rockets[0];
    ASSERT_EQ(a.active, 1);
    EXPECT_EQ(g_test_env_cache[TEST_ENV_ROCKET_SIDE], -1);
    // Heading 0: nose +z, up +y, right +x.
    EXPECT_FLOAT_EQ(a.pos[0], 10.0f - 0.6f);
    // The rocket starts 1.2 up and 1.1 forward of the car's position: y = 3.2 and z = -2.9 here.
    EXPECT_FLOAT_EQ(a.pos[1], 2.0f + 1.1f + 0.1f);
    EXPECT_FLOAT_EQ(a.pos[2], -4.0f + 2.2f * 0.5f);
    EXPECT_FLOAT_EQ(a.life, 3.0f);
    g_rocket_cooldown = 0.0f;
    rocket_launch_step(0.016f);
    EXPECT_EQ(g_test_env_cache[TEST_ENV_ROCKET_SIDE], 1);
    EXPECT_FLOAT_EQ(g_rockets[1].pos[0], 10.0f + 0.6f);
}

TEST_F(RocketTest, RocketsFlyAt120AlongTheNoseSlightlyUpOnTopOfTheCarsVelocity) {
    struct Case {
        float heading, pitch, roll;
    } cases[] = {{0.0f, 0.0f, 0.0f}, {1.1f, 0.2f, -0.3f}, {-2.5f, -0.4f, 0.5f}, {0.0f, 1.5707964f, 0.0f}};
    for (const Case &c : cases) {
        // Clearing the slots and the cooldown puts each case's rocket in slot 0. The launch side
        // is not reset and goes on alternating.
        memset(g_rockets, 0, sizeof g_rockets);
        g_rocket_cooldown = 0.0f;
        g_car_yaw[0] = c.heading;
        g_car_yaw[1] = c.pitch;
        g_car_yaw[2] = c.roll;
        g_car_vel[0] = 3.0f;
        g_car_vel[1] = 0.0f;
        g_car_vel[2] = -7.0f;
        key_hold(RETURN);
        rocket_launch_step(0.016f);
        const Rocket &r = g_rockets[0];
        ASSERT_EQ(r.active, 1);
        // The 0.015 is added to the unit nose vector's y, so the sum must be scaled back to length
        // 1. With a level nose the rocket climbs at about 120 * 0.015 = 1.8.
        float d[3] = {sinf(c.heading) * cosf(c.pitch), sinf(c.pitch) + 0.015f, cosf(c.heading) * cosf(c.pitch)};
        const float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        EXPECT_NEAR(r.vel[0], 3.0f + 120.0f * d[0] / len, 1e-4f);
        EXPECT_NEAR(r.vel[1], 120.0f * d[1] / len, 1e-4f);
        EXPECT_NEAR(r.vel[2], -7.0f + 120.0f * d[2] / len, 1e-4f);
        const float rel[3] = {r.vel[0] - 3.0f, r.vel[1], r.vel[2] + 7.0f};
        EXPECT_NEAR(sqrtf(rel[0] * rel[0] + rel[1] * rel[1] + rel[2] * rel[2]), 120.0f, 1e-3f);
        // The launch point agrees with the car's rotation: nose, up and right columns.
        const float ch = cosf(c.heading), sh = sinf(c.heading), cp = cosf(c.pitch), sp = sinf(c.pitch);
        const float cr = cosf(c.roll), sr = sinf(c.roll);
        const float f[3] = {sh * cp, sp, ch * cp};
        // Positive roll lowers the right side: at zero heading and pitch, up is (sr, cr, 0) and
        // right is (cr, -sr, 0).
        const float up[3] = {-sh * sp * cr + ch * sr, cp * cr, -ch * sp * cr - sh * sr};
        const float right[3] = {ch * cr + sh * sp * sr, -cp * sr, -sh * cr + ch * sp * sr};
        // Read back, as the side depends on how many rockets have left before.
        const float s = (float)g_test_env_cache[TEST_ENV_ROCKET_SIDE];
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(r.pos[i], g_car_pos[i] + f[i] * 1.1f + up[i] * 1.2f + right[i] * 0.6f * s, 1e-5f);
    }
}

TEST_F(RocketTest, TheRocketRateSetsTheCooldown) {
    const float expected[4] = {0.6f, 0.3f, 0.15f, 0.08f};
    key_hold(SPACE);
    for (int rate = 0; rate < 4; rate++) {
        memset(g_rockets, 0, sizeof g_rockets);
        g_rocket_cooldown = 0.0f;
        g_car_tuning[TUNING_ROCKET_RATE] = rate;
        rocket_launch_step(0.016f);
        EXPECT_FLOAT_EQ(g_rocket_cooldown, expected[rate]) << rate;
        // Nothing more leaves while it runs.
        rocket_launch_step(0.016f);
        // The key is still held, so only the cooldown stops a second rocket from taking slot 1.
        EXPECT_EQ(rockets_active(), 1);
    }
}

TEST_F(RocketTest, RapidFireFillsTheEightSlotsThenWaitsForAFreeOne) {
    g_car_tuning[TUNING_ROCKET_RATE] = 3;
    key_hold(SPACE);
    const float dt = 1.0f / 60.0f;
    int launch_frames[8];
    int launched = 0;
    // With 5 frames between launches the eighth comes at frame 35, well inside the 60.
    for (int f = 0; f < 60 && launched < 8; f++) {
        frame(dt);
        if (rockets_active() > launched) launch_frames[launched++] = f;
    }
    ASSERT_EQ(launched, 8);
    for (int i = 1; i < 8; i++) {
        // 0.08 s is 4.8 frames: the next frame after it.
        EXPECT_EQ(launch_frames[i] - launch_frames[i - 1], 5) << i;
        // Odd slots hold right-hand rockets, even slots left-hand ones: from -0.6 to +0.6 is a
        // step of 1.2.
        EXPECT_NEAR(g_rockets[i].pos[0] - g_rockets[i - 1].pos[0], i % 2 ? 1.2f : -1.2f, 1e-5f);
    }
    // Full: the launch is skipped and the cooldown is not started.
    for (int f = 0; f < 20; f++) frame(dt);
    EXPECT_EQ(rockets_active(), 8);
    // The cooldown has run out, so the full slots alone hold the launch back, and a freed slot is
    // refilled on the next frame.
    EXPECT_LE(g_rocket_cooldown, 0.0f);
    g_rockets[5].active = 0;
    frame(dt);
    EXPECT_EQ(g_rockets[5].active, 1);
    EXPECT_FLOAT_EQ(g_rocket_cooldown, 0.08f);
}

TEST_F(RocketTest, EveryRocketKeyFiresAndAWreckFiresNothing) {
    for (uint16_t k : {SPACE, LCTRL, SLASH, RETURN}) {
        memset(g_rockets, 0, sizeof g_rockets);
        g_rocket_cooldown = 0.0f;
        key_hold(k);
        rocket_launch_step(0.016f);
        // Released so that the next key is tried alone.
        key_hold(k, false);
        EXPECT_EQ(rockets_active(), 1) << k;
    }
    memset(g_rockets, 0, sizeof g_rockets);
    g_rocket_cooldown = 0.0f;
    rocket_launch_step(0.016f);
    EXPECT_EQ(rockets_active(), 0);
    g_car_wrecked = 1;
    key_hold(SPACE);
    rocket_launch_step(0.016f);
    EXPECT_EQ(rockets_active(), 0);
    // Four launches went -1, 1, -1, 1. Had just one of the two refused launches flipped the side,
    // this would be -1.
    EXPECT_EQ(g_test_env_cache[TEST_ENV_ROCKET_SIDE], 1);
}

TEST_F(RocketTest, VkFireLaunchesJustAfterEveryEvenSecond) {
    setenv("VK_FIRE", "1", 1);
    // -1 means not read yet: the next step looks up VK_FIRE and keeps the answer as 1 or 0.
    g_test_env_cache[TEST_ENV_FIRE] = -1;
    struct Case {
        float time;
        // The time past the last even second decides: 4.01 is 0.01 past and fires, 4.03 is already
        // too late, and 5.01 is 1.01 past.
        bool fires;
    } cases[] = {{4.01f, true}, {4.03f, false}, {5.01f, false}, {0.0f, true}, {7.999f, false}};
    for (const Case &c : cases) {
        memset(g_rockets, 0, sizeof g_rockets);
        g_rocket_cooldown = 0.0f;
        g_game_time = c.time;
        rocket_launch_step(0.016f);
        EXPECT_EQ(rockets_active() == 1, c.fires) << c.time;
    }
    EXPECT_EQ(g_test_env_cache[TEST_ENV_FIRE], 1);
    unsetenv("VK_FIRE");
    // Read once: unsetting it later changes nothing.
    memset(g_rockets, 0, sizeof g_rockets);
    g_rocket_cooldown = 0.0f;
    g_game_time = 6.0f;
    rocket_launch_step(0.016f);
    EXPECT_EQ(rockets_active(), 1);
    g_test_env_cache[TEST_ENV_FIRE] = -1;
    memset(g_rockets, 0, sizeof g_rockets);
    rocket_launch_step(0.016f);
    EXPECT_EQ(rockets_active(), 0);
    EXPECT_EQ(g_test_env_cache[TEST_ENV_FIRE], 0);
}

TEST_F(RocketTest, TheFirstFreeSlotIsTaken) {
    g_rockets[0].active = 1;
    g_rockets[1].active = 2;   // any value but 1 is free
    EXPECT_EQ(rocket_slot_free(), 1);
    for (Rocket &r : g_rockets) r.active = 1;
    EXPECT_EQ(rocket_slot_free(), -1);
}

}  // namespace
