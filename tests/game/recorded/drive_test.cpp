/*
 * Checks the driving model one step function at a time, then as a whole frame. Most functions take
 * the forward speed and a time step and return the new speed, while steering, yaw rate, vertical
 * speed and the reverse and cruise counters live in globals that carry over between calls. Tests
 * therefore chain calls on purpose or set those globals first. The expected figures rest on the
 * stock car that the base fixture builds, and the last tests go from held keys to an input and
 * from an input to a moving car.
 */
#include <cmath>
#include <cstdlib>

#include "game/collisions.h"
#include "game/drive.h"
#include "game/recorded/game_fixture.h"

namespace {

struct Drive : GameTest {};

}  // namespace

TEST_F(Drive, PowerCurvesAtRestAndHalfSpeed) {
    struct Row {
        int curve;
        float at_rest, at_half;
    };
    // The second argument is speed as a share of top speed. At one half the even curve gives 1 -
    // 0.5 cubed = 0.875, and the truck curve gives half of its 0.85.
    const Row rows[] = {
        {POWER_LOW_END_TORQUE, 1.3f, 0.4926f},
        {POWER_EVEN_PULL, 1.0f, 0.875f},
        {POWER_TURBO_RUSH, 0.6f, 1.0125f},
        {POWER_ELECTRIC_INSTANT, 1.4f, 1.2727f},
        {POWER_TRUCK_STEADY, 0.85f, 0.425f},
    };
    for (const Row &r : rows) {
        EXPECT_NEAR(power_curve_factor(r.curve, 0.0f), r.at_rest, 1e-4f) << "curve " << r.curve;
        EXPECT_NEAR(power_curve_factor(r.curve, 0.5f), r.at_half, 1e-4f) << "curve " << r.curve;
        EXPECT_EQ(power_curve_factor(r.curve, 1.0f), 0.0f);
        // Above the top speed the factor stays 0 and does not turn negative, so the engine never
        // brakes a car that is going too fast.
        EXPECT_EQ(power_curve_factor(r.curve, 1.7f), 0.0f);
    }
    // Any other row pulls evenly.
    EXPECT_FLOAT_EQ(power_curve_factor(9, 0.5f), 0.875f);
    // Electric holds its force up to r = 0.45.
    EXPECT_FLOAT_EQ(power_curve_factor(POWER_ELECTRIC_INSTANT, 0.44f), 1.4f);
}

TEST_F(Drive, OneFrameFromRestOnTheRoad) {
    const float dt = 0.05f;
    float v = drive_engine(0.0f, 1.0f, 1, dt);
    EXPECT_NEAR(v, 0.64125f, 1e-6f);
    v = drive_drag(v, 1.0f, 0.0f, 1, dt);
    // Drag is 0.04 x 0.64125 plus a constant 0.5, about 0.5257, and over 0.05 s it takes 0.0263.
    EXPECT_NEAR(v, 0.61497f, 1e-5f);
}

TEST_F(Drive, OffRoadFactors) {
    const float top = g_car_stats.top_speed;
    // No force at the road's top speed, nor at 0.62 of it off the road.
    EXPECT_FLOAT_EQ(drive_engine(top, 1.0f, 1, 0.05f), top);
    EXPECT_FLOAT_EQ(drive_engine(0.62f * top, 1.0f, 0, 0.05f), 0.62f * top);
    // Off the road the same speed ratio is reached sooner.
    const float v = 20.0f;
    // Subtracting v leaves only the gain of this frame, so the two surfaces can be compared.
    const float on = drive_engine(v, 1.0f, 1, 0.05f) - v;
    const float off = drive_engine(v, 1.0f, 0, 0.05f) - v;
    EXPECT_GT(on, off);
    // Rolling drag 0.04 on the road, 0.32 off it.
    EXPECT_NEAR(drive_drag(10.0f, 1.0f, 0.0f, 1, 0.1f), 10.0f - (0.4f + 0.5f) * 0.1f, 1e-5f);
    // Off the road the loss is 3.7 x 0.1 = 0.37, against 0.09 on it.
    EXPECT_NEAR(drive_drag(10.0f, 1.0f, 0.0f, 0, 0.1f), 10.0f - (3.2f + 0.5f) * 0.1f, 1e-5f);
}

TEST_F(Drive, StopsDeadWithoutPedals) {
    // Plain drag would take less than 0.01 in this frame, so reaching zero shows a cut-off for low
    // speeds, in both directions.
    EXPECT_EQ(drive_drag(0.5f, 0.0f, 0.0f, 1, 0.016f), 0.0f);
    EXPECT_EQ(drive_drag(-0.5f, 0.0f, 0.0f, 1, 0.016f), 0.0f);
    // With gas held the cut-off must not apply: the first short frame from rest gives only about
    // 0.2, and the car could never pull away.
    EXPECT_GT(drive_drag(0.5f, 1.0f, 0.0f, 1, 0.016f), 0.0f);
    EXPECT_LT(drive_drag(0.7f, 0.0f, 0.0f, 1, 0.016f), 0.7f);
}

TEST_F(Drive, GasWhileRollingBackBrakesToAStandstill) {
    const float b = BRAKE_STEPS[g_car_tuning[TUNING_BRAKES]];
    EXPECT_FLOAT_EQ(b, 25.0f);
    // Gas against the motion acts as a brake 1.15 times as strong: 2.875 in this frame, leaving
    // -2.125.
    EXPECT_NEAR(drive_engine(-5.0f, 1.0f, 1, 0.1f), -5.0f + 1.15f * 25.0f * 0.1f, 1e-5f);
    // The same 2.875 would carry the car to +1.875, so the result is held at zero and it pulls
    // forward only from the next frame.
    EXPECT_EQ(drive_engine(-1.0f, 1.0f, 1, 0.1f), 0.0f);
}

TEST_F(Drive, ReversesOnlyAfterBrakingAtAStandstill) {
    // Four steps reach 0.28 s and the fifth 0.35 s, so no step falls on the 0.3 s limit, where
    // rounding would decide.
    const float dt = 0.07f;
    float v = 0.0f;
    float t = 0.0f;
    while (t + dt <= 0.3f) {
        v = drive_brake(v, 1.0f, dt);
        t += dt;
        EXPECT_EQ(v, 0.0f) << "at " << t;
    }
    v = drive_brake(v, 1.0f, dt);   // past 0.3 s
    EXPECT_NEAR(v, -8.0f * dt, 1e-6f);
    // Far more than enough frames at 0.56 each to meet the reverse limit of 14.
    for (int i = 0; i < 100; i++) v = drive_brake(v, 1.0f, dt);
    EXPECT_EQ(v, -14.0f);
    // Braking forward never passes a standstill, and resets the count.
    EXPECT_EQ(drive_brake(1.0f, 1.0f, 0.1f), 0.0f);
    EXPECT_EQ(g_car_reverse_time, 0.0f);
    drive_brake(0.0f, 0.0f, 0.1f);
    EXPECT_EQ(g_car_reverse_time, 0.0f);
}

TEST_F(Drive, WheelAngleShrinksWithSpeed) {
    // The steering state already equals the input, so it does not move and only the effect of
    // speed on the angle is seen: half at 14, by size and not by sign.
    g_car_steer = 1.0f;
    drive_steering(1.0f, 0.0f, 0.016f);
    EXPECT_NEAR(g_car_steer_angle, 0.55f, 1e-6f);
    drive_steering(1.0f, 14.0f, 0.016f);
    EXPECT_NEAR(g_car_steer_angle, 0.275f, 1e-6f);
    drive_steering(1.0f, -14.0f, 0.016f);
    EXPECT_NEAR(g_car_steer_angle, 0.275f, 1e-6f);
}

TEST_F(Drive, SteeringRates) {
    g_car_steer = 0.0f;
    // The four calls share g_car_steer, so each expected value starts from the previous one: 0.3,
    // then 0.3 - 0.09, then 0.21 - 0.12.
    drive_steering(1.0f, 0.0f, 0.1f);
    EXPECT_NEAR(g_car_steer, 0.3f, 1e-6f);   // 3 x Normal
    drive_steering(0.0f, 0.0f, 0.02f);
    EXPECT_NEAR(g_car_steer, 0.21f, 1e-6f);  // 4.5 back to the centre
    drive_steering(-1.0f, 0.0f, 0.02f);
    EXPECT_NEAR(g_car_steer, 0.09f, 1e-6f);  // 6 against the state
    // A whole second at 4.5 would overshoot far below zero, so the step has to stop at the input.
    drive_steering(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(g_car_steer, 0.0f);            // never past the input
}

TEST_F(Drive, TurnsOnTheSpotAndHandbrakeLimits) {
    g_car_steer = 1.0f;
    g_car_steer_angle = 0.55f;
    g_car_yaw_rate = 0.0f;
    // At a standstill without pedals: target 0.9.
    for (int i = 0; i < 400; i++) drive_heading(0.0f, 0.0f, 0.0f, 0, 0.01f);
    // The yaw rate eases towards its target, so 400 steps, 4 s in all, are run to let it settle
    // before comparing.
    EXPECT_NEAR(g_car_yaw_rate, 0.9f, 1e-4f);
    // At speed with the handbrake the limit is 14 / |v|.
    for (int i = 0; i < 400; i++) drive_heading(20.0f, 1.0f, 0.0f, 1, 0.01f);
    EXPECT_NEAR(g_car_yaw_rate, 14.0f / 20.0f, 1e-4f);
    // Without the handbrake: 10 + 0.6 grip over |v|, or the turn itself.
    const float turn = 4.0f * tanf(0.55f) / 2.6f;
    // The turn is about 0.94 here, and 10 / 4 alone already allows 2.5, so the grip limit does not
    // bite. With the handbrake the turn is widened to about 1.27, still under 14 / 4 = 3.5.
    for (int i = 0; i < 400; i++) drive_heading(4.0f, 1.0f, 0.0f, 0, 0.01f);
    EXPECT_NEAR(g_car_yaw_rate, turn, 1e-4f);
    for (int i = 0; i < 400; i++) drive_heading(4.0f, 1.0f, 0.0f, 1, 0.01f);
    EXPECT_NEAR(g_car_yaw_rate, 1.35f * turn, 1e-4f);
}

TEST_F(Drive, HandbrakeSlowsButDoesNotPushAStandingCar) {
    // The handbrake takes 7 per second towards zero, 0.7 in this frame, whichever way the car
    // rolls.
    EXPECT_FLOAT_EQ(drive_handbrake(10.0f, 1, 0.1f), 9.3f);
    EXPECT_FLOAT_EQ(drive_handbrake(-10.0f, 1, 0.1f), -9.3f);
    EXPECT_EQ(drive_handbrake(0.0f, 1, 0.1f), 0.0f);
    EXPECT_EQ(drive_handbrake(10.0f, 0, 0.1f), 10.0f);
}

TEST_F(Drive, CruiseControlThrottle) {
    g_cruise_speed = 20.0f;
    g_cruise_integral = 0.0f;
    EXPECT_EQ(cruise_throttle(10.0f, 0.05f), 1.0f);
    // The integral grows by 0.4 x speed error x time: 0.4 x 10 x 0.05 = 0.2. The throttle itself
    // is held between 0 and 1.
    EXPECT_NEAR(g_cruise_integral, 0.2f, 1e-6f);
    g_cruise_integral = 0.0f;
    EXPECT_EQ(cruise_throttle(25.0f, 0.05f), 0.0f);
    EXPECT_NEAR(g_cruise_integral, -0.1f, 1e-6f);
    g_cruise_integral = 0.0f;
    // With no error and an empty integral a base throttle of 0.2 remains.
    EXPECT_NEAR(cruise_throttle(20.0f, 0.05f), 0.2f, 1e-6f);
    // Each frame would add 0.4, so without the limit of 0.8 a long climb would leave the throttle
    // stuck open afterwards.
    for (int i = 0; i < 1000; i++) cruise_throttle(0.0f, 0.05f);
    EXPECT_FLOAT_EQ(g_cruise_integral, 0.8f);
}

TEST_F(Drive, TakeOffOverACrest) {
    g_car_pos[1] = 1.0f;
    g_car_vspeed = 0.0f;
    // The arguments are the new ground height, the old one, the forward speed and the time step.
    drive_vertical(0.5f, 1.0f, 10.0f, 0.02f);   // the ground falls away
    EXPECT_EQ(g_car_airborne, 1);
    // The take-off frame moves by the mean of the old and new fall speed, half of 15 x time
    // squared, or 0.003.
    EXPECT_NEAR(g_car_pos[1], 1.0f - 7.5f * 0.02f * 0.02f, 1e-6f);
    EXPECT_NEAR(g_car_vspeed, -15.0f * 0.02f, 1e-6f);

    // Below 6 it stays glued to the ground.
    g_car_airborne = 0;
    g_car_pos[1] = 1.0f;
    g_car_vspeed = 0.0f;
    drive_vertical(0.5f, 1.0f, 5.0f, 0.02f);
    EXPECT_EQ(g_car_airborne, 0);
    EXPECT_EQ(g_car_pos[1], 0.5f);
    // The kept vertical speed is the slope over 1.5 times the forward speed: -0.5 / 1.5 x 5 =
    // -1.67. The steep ramp below would give 1600 by the same sum.
    EXPECT_NEAR(g_car_vspeed, 5.0f * (0.5f - 1.0f) / 1.5f, 1e-6f);
    // Up a steep ramp the kept vertical speed is capped.
    drive_vertical(60.0f, 0.0f, 40.0f, 0.02f);
    EXPECT_EQ(g_car_vspeed, 30.0f);
}

TEST_F(Drive, LandingDamage) {
    const float dt = 0.02f;
    struct Case {
        float impact;
        uint8_t soft;
        float damage;   // 0: none asked
    };
    // The damage fits 1.6 x (impact - 13): 11.2 at 20, 27.2 at 30 and nothing at exactly 13. A
    // soft landing at 20 costs nothing.
    const Case cases[] = {{20.0f, 0, 11.2f}, {13.0f, 0, 0.0f}, {20.0f, 1, 0.0f}, {30.0f, 0, 27.2f}};
    for (const Case &c : cases) {
        calls_reset();
        g_car_airborne = 1;
        g_soft_landing = c.soft;
        // Low enough that even the slowest fall, 13 x 0.02 = 0.26, reaches the ground within this
        // one frame.
        g_car_pos[1] = 0.05f;
        g_car_vspeed = -c.impact + GRAVITY * dt;   // the frame's gravity brings it to -impact
        g_shake = 0.0f;
        drive_vertical(0.0f, 0.0f, 10.0f, dt);
        EXPECT_EQ(g_car_airborne, 0);
        EXPECT_EQ(g_car_pos[1], 0.0f);
        EXPECT_EQ(g_car_vspeed, 0.0f);
        // The flag is used up by the landing, so it protects one fall only.
        EXPECT_EQ(g_soft_landing, 0);
        if (c.damage > 0.0f) {
            ASSERT_EQ(g_calls.damage.size(), 1u) << "impact " << c.impact;
            EXPECT_NEAR(g_calls.damage[0], c.damage, 1e-3f);
            EXPECT_NEAR(g_shake, fminf(0.03f * c.impact, 1.2f), 1e-4f);
            EXPECT_EQ(g_calls.dust_puffs, 6);
        } else {
            EXPECT_TRUE(g_calls.damage.empty()) << "impact " << c.impact;
            EXPECT_EQ(g_calls.dust_calls, 0);
        }
    }
}

TEST_F(Drive, AirborneArcDropsTheNose) {
    g_car_airborne = 1;
    g_car_pos[1] = 10.0f;
    g_car_vspeed = 0.0f;
    g_car_yaw[1] = 0.2f;
    drive_vertical(0.0f, 0.0f, 10.0f, 0.05f);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_NEAR(g_car_vspeed, -0.75f, 1e-6f);
    // In the air the whole step uses the new fall speed, unlike the take-off frame, which uses the
    // mean.
    EXPECT_NEAR(g_car_pos[1], 10.0f - 0.75f * 0.05f, 1e-5f);
    // The second angle eases towards -0.12 at 0.8 per second: 0.2 - 0.05 x 0.32 x 0.8 = 0.1872.
    EXPECT_NEAR(g_car_yaw[1], 0.2f + 0.05f * (-0.12f - 0.2f) * 0.8f, 1e-6f);
}

TEST_F(Drive, DeepWater) {
    // Water level is 0, so ground above it gives no depth and ground at -0.9 gives 0.9.
    EXPECT_EQ(water_depth(2.0f), 0.0f);
    EXPECT_EQ(water_depth(-0.9f), 0.9f);
    // The car rides 0.6 deep, never below -0.6.
    EXPECT_FLOAT_EQ(water_ground(0.0f, 0.9f), -0.6f);
    // As soon as there is depth, the ground height passed in is replaced by minus the depth.
    EXPECT_FLOAT_EQ(water_ground(0.5f, 0.1f), -0.1f);
    EXPECT_FLOAT_EQ(water_ground(0.5f, 0.0f), 0.5f);
    float v = 10.0f, s = 2.0f;
    water_drag(&v, &s, 0.9f, 0.1f);
    // Both speeds decay by the same factor at 2.5 per second, so the result does not depend on how
    // the time is cut into frames.
    EXPECT_NEAR(v, 10.0f * expf(-0.25f), 1e-5f);
    EXPECT_NEAR(s, 2.0f * expf(-0.25f), 1e-6f);
    v = 10.0f;
    water_drag(&v, &s, 0.4f, 0.1f);   // 0.4 is not deep
    EXPECT_EQ(v, 10.0f);
}

TEST_F(Drive, AutomaticGasForNMinusOneFrames) {
    setenv("VK_GAS", "3", 1);
    // -1 makes the next read look at the environment again; the fixture's cached 0 would hide the
    // variable.
    g_test_env_cache[TEST_ENV_GAS] = -1;
    DriveInput in;
    float gas[4];
    for (float &g : gas) {
        drive_input_read(&in);
        g = in.gas;
    }
    // The variable belongs to the whole process, so it is removed once the frames are read.
    unsetenv("VK_GAS");
    EXPECT_EQ(gas[0], 1.0f);
    EXPECT_EQ(gas[1], 1.0f);
    EXPECT_EQ(gas[2], 0.0f);
    EXPECT_EQ(gas[3], 0.0f);
}

TEST_F(Drive, PedalsAndSteeringFromTheKeys) {
    g_page = PAGE_DRIVING;
    DriveInput in;
    keys[26] = 1;   // W
    keys[80] = 1;   // Left
    keys[7] = 1;    // D
    keys[225] = 1;
    drive_input_read(&in);
    EXPECT_EQ(in.gas, 1.0f);
    EXPECT_EQ(in.brake, 0.0f);
    EXPECT_EQ(in.steer, 0.0f);   // left and right cancel
    EXPECT_EQ(in.handbrake, 1);
    // The other keys stay down, so Left alone now decides the steering, and S is read as the brake
    // while W is still held.
    keys[7] = 0;
    keys[22] = 1;   // S
    drive_input_read(&in);
    EXPECT_EQ(in.steer, -1.0f);
    EXPECT_EQ(in.brake, 1.0f);
}

TEST_F(Drive, AFrameWithGasMovesTheCarAlongItsNose) {
    g_page = PAGE_DRIVING;
    g_car_yaw[0] = 0.6f;
    DriveInput in = {1.0f, 0.0f, 0.0f, 0};
    // The fixture leaves the chunks and traffic null, so whole frames must run without any scenery
    // loaded.
    for (int i = 0; i < 10; i++) ASSERT_TRUE(drive_step(0.05f, &in));
    EXPECT_GT(g_car_speed, 2.0f);
    // The nose points along (sin yaw, cos yaw) in x and z, so the scalar speed must equal the
    // velocity projected on it.
    EXPECT_FLOAT_EQ(g_car_speed, g_car_vel[0] * sinf(g_car_yaw[0]) + g_car_vel[2] * cosf(g_car_yaw[0]));
    const float along = g_car_pos[0] * sinf(0.6f) + g_car_pos[2] * cosf(0.6f);
    EXPECT_GT(along, 0.5f);
}
