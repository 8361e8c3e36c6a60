/*
 * Calls fly_step, fly_toggle and fly_obstacles_collide directly and checks the globals they share:
 * position, heading, pitch, roll, airspeed, climb and side speed. Keys, cruise and steering set
 * the angles to aim for, the angles set the speeds to aim for, and the values close part of the
 * gap in a frame. Tests therefore check one frame against a number worked out by hand, or run
 * hundreds of frames and check where a value settles. Many set g_flying themselves, which skips
 * the climb of 4 that a take-off by fly_toggle gives.
 */
#include <cmath>

#include "events_fixture.h"
#include "world/size_jitter.h"
#include "world/surface.h"

namespace {

constexpr uint16_t UP = 82, DOWN = 81, W = 26, S = 22;
// The one-frame numbers below hold for this step only: a rate of 2.5 closes 2.5 * 0.05 = 0.125 of
// the gap, so a climb of 4 becomes 3.5.
constexpr float DT = 0.05f;

class FlyingTest : public EventsTest {
protected:
    // The car hovering `above` over the surface at (x, z).
    void hover_at(float x, float z, float above) {
        // Only the position is set; speeds, angles and g_flying stay as they were.
        g_car_pos[0] = x;
        g_car_pos[2] = z;
        g_car_pos[1] = surface_height(x, z, 1000.0f) + above;
    }
    void fly_frames(int n, float steer = 0.0f) {
        for (int i = 0; i < n; i++) fly_step(DT, steer);
    }
};

TEST_F(FlyingTest, TakeOffAtAStandstillRisesStraightUpAndTheClimbDecays) {
    hover_at(10.0f, 10.0f, 0.0f);
    fly_toggle();
    EXPECT_EQ(g_flying, 1);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_FLOAT_EQ(g_fly_speed, 0.0f);
    EXPECT_FLOAT_EQ(g_fly_climb, 4.0f);
    EXPECT_FLOAT_EQ(g_fly_side_speed, 0.0f);
    EXPECT_STREQ(g_toast_corner, "Flying, Fly Again to Land");
    EXPECT_FLOAT_EQ(g_toast_corner_time, 2.5f);

    const float y0 = g_car_pos[1];
    fly_step(DT, 0.0f);
    // The climb moves toward 0 by 2.5 dt and the height rises by the new climb.
    EXPECT_FLOAT_EQ(g_fly_climb, 3.5f);
    EXPECT_GT(g_car_pos[1], y0);
    fly_frames(200);
    EXPECT_NEAR(g_fly_climb, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(g_car_pos[0], 10.0f);
    EXPECT_FLOAT_EQ(g_car_pos[2], 10.0f);
    EXPECT_FLOAT_EQ(g_car_speed, 0.0f);
    EXPECT_FLOAT_EQ(g_car_vspeed, 0.0f);
}

TEST_F(FlyingTest, TakeOffKeepsSixTenthsOfTheForwardSpeed) {
    g_car_yaw[0] = 0.5f;
    // 20 along the heading plus 3 to the right of it. Only the forward part counts for the
    // airspeed: 0.6 * 20 = 12, with nothing from the 3.
    g_car_vel[0] = 20.0f * sinf(0.5f) + 3.0f * cosf(0.5f);
    g_car_vel[2] = 20.0f * cosf(0.5f) - 3.0f * sinf(0.5f);
    g_car_vspeed = 7.0f;
    fly_toggle();
    EXPECT_NEAR(g_fly_speed, 12.0f, 1e-5f);
    EXPECT_FLOAT_EQ(g_car_vspeed, 0.0f);
}

TEST_F(FlyingTest, HoldingUpTipsTheNoseAndTheAirspeedApproachesTopSpeed) {
    hover_at(0.0f, 0.0f, 60.0f);
    g_flying = 1;
    key_hold(UP);
    fly_step(DT, 0.0f);
    // One frame: pitch -0.45 * 0.15, airspeed 70 * that * 0.06.
    EXPECT_FLOAT_EQ(g_car_yaw[1], -0.0675f);
    EXPECT_NEAR(g_fly_speed, 0.2835f, 1e-6f);
    EXPECT_FLOAT_EQ(g_car_speed, g_fly_speed);
    fly_frames(600);
    EXPECT_NEAR(g_car_yaw[1], -0.45f, 1e-5f);
    // The airspeed settles at 70 times the nose-down pitch: 70 * 0.45 = 31.5.
    EXPECT_NEAR(g_fly_speed, 31.5f, 1e-3f);
    EXPECT_FLOAT_EQ(g_car_speed, g_fly_speed);
    // The car flies along its nose.
    EXPECT_NEAR(g_car_vel[0], 0.0f, 1e-4f);
    // The heading is 0, so forward is +z. The level speed is the whole airspeed, not shortened by
    // the cosine of the pitch.
    EXPECT_NEAR(g_car_vel[2], g_fly_speed, 1e-4f);
}

TEST_F(FlyingTest, CruiseHoldsTheTipOfItsSpeed) {
    hover_at(0.0f, 0.0f, 60.0f);
    g_flying = 1;
    g_cruise_on = 1;
    // Half of the top speed 31.5, so cruise has to settle at half the full tip: 15.75 / 70 =
    // 0.225.
    g_cruise_speed = 15.75f;
    fly_frames(800);
    EXPECT_NEAR(g_car_yaw[1], -0.225f, 1e-5f);
    EXPECT_NEAR(g_fly_speed, 15.75f, 1e-3f);
    // A pitch key overrides cruise.
    key_hold(DOWN);
    fly_frames(800);
    // DOWN lifts the nose to +0.45, and the same factor of 70 then makes the car fly backward.
    EXPECT_NEAR(g_fly_speed, -31.5f, 1e-3f);
}

TEST_F(FlyingTest, SteeringAtAHoverTurnsOnTheSpot) {
    hover_at(0.0f, 0.0f, 60.0f);
    g_flying = 1;
    // Long enough for roll and hover turn to settle, so the single frame below turns by the full
    // 0.9 * 0.05 = 0.045.
    fly_frames(400, 1.0f);
    EXPECT_NEAR(g_car_yaw[2], 0.6f, 1e-5f);
    EXPECT_NEAR(g_fly_hover_turn, 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(g_fly_side_speed, 0.0f);
    EXPECT_FLOAT_EQ(g_car_pos[0], 0.0f);
    EXPECT_FLOAT_EQ(g_car_pos[2], 0.0f);
    const float h0 = g_car_yaw[0];
    fly_step(DT, 1.0f);
    EXPECT_NEAR(g_car_yaw[0] - h0, 0.9f * DT, 1e-5f);
}

TEST_F(FlyingTest, SteeringAtSpeedSlidesSidewaysAndBanksTheTurn) {
    hover_at(0.0f, 0.0f, 60.0f);
    g_flying = 1;
    g_cruise_on = 1;
    g_cruise_speed = 20.0f;
    // Pitch, airspeed and roll start at their settled values (70 * 20 / 70 = 20), so that the one
    // frame shows the side speed and the turn alone.
    g_car_yaw[1] = -20.0f / 70.0f;
    g_fly_speed = 20.0f;
    g_car_yaw[2] = 0.6f;
    const float h0 = g_car_yaw[0];
    fly_step(DT, 1.0f);
    const float v = g_fly_speed, roll = g_car_yaw[2];
    EXPECT_FLOAT_EQ(roll, 0.6f);
    // No hover turn at speed; the side speed heads for 18 * roll.
    EXPECT_FLOAT_EQ(g_fly_hover_turn, 0.0f);
    // The side speed closes 1.5 dt = 0.075 of the gap from 0 to 10.8, which makes 0.81.
    EXPECT_NEAR(g_fly_side_speed, 18.0f * 0.6f * 0.075f, 1e-5f);
    // The turn grows with airspeed: at 20 it is 1.2 * 0.6 * 20 / 28, about 0.51 a second or 0.026
    // in this frame.
    EXPECT_NEAR(g_car_yaw[0] - h0, 1.2f * roll * v / (fabsf(v) + 8.0f) * DT, 1e-6f);
    fly_frames(400, 1.0f);
    EXPECT_NEAR(g_fly_side_speed, 10.8f, 1e-3f);
}

TEST_F(FlyingTest, SinkingAtGroundLevelHoldsTheCarTwoAboveTheSurface) {
    hover_at(30.0f, -20.0f, 2.0f);
    const float ground = surface_height(30.0f, -20.0f, g_car_pos[1] + 1.0f);
    g_flying = 1;
    key_hold(S);
    // At the fastest sink of 1.2 a frame drops the car by 0.06, and 8 dt takes back 0.4 of the
    // depth below the limit. The two balance at d = 0.6 * (d + 0.06), so d = 0.09.
    float lowest = g_car_pos[1];
    for (int i = 0; i < 300; i++) {
        fly_step(DT, 0.0f);
        lowest = fminf(lowest, g_car_pos[1]);
        EXPECT_GE(g_fly_climb, -1.2f);
    }
    // Each frame the sink is pulled back by 8 dt: it settles within 0.09.
    EXPECT_GT(lowest, ground + 2.0f - 0.09f);
    // While S is held the car rests a little under the limit, not on it.
    EXPECT_LT(g_car_pos[1], ground + 2.0f);
    // Climbing out is free again.
    key_hold(S, false);
    key_hold(W);
    fly_frames(40);
    EXPECT_GT(g_car_pos[1], ground + 5.0f);
}

TEST_F(FlyingTest, TheCeilingIs220AboveTheRawTerrain) {
    g_car_pos[0] = 5.0f;
    g_car_pos[2] = 5.0f;
    const float t = terrain_height(5.0f, 5.0f);
    // Starting 0.1 under the ceiling lets one second of climbing reach it.
    g_car_pos[1] = t + 219.9f;
    g_flying = 1;
    key_hold(W);
    fly_frames(20);
    EXPECT_FLOAT_EQ(g_car_pos[1], t + 220.0f);
    fly_step(DT, 0.0f);
    // Clamped this frame after the climb grew again from 0.
    EXPECT_FLOAT_EQ(g_fly_climb, 0.0f);
}

TEST_F(FlyingTest, FlyingIntoATreeShakesSparksAndCutsTheAirspeedWithoutDamage) {
    const float x = 100.0f, z = 100.0f;
    // At 20 the car moves 1.0 in the frame, from 1.5 short of the tree to 0.5 short, well inside
    // its reach of 1.7.
    hover_at(x, z - 1.5f, 3.0f);
    const float base = g_car_pos[1] - 3.0f;
    model_stand_in(KIND_TREE, 2.0f, 9.0f);
    object_put(KIND_TREE, x, base, z);
    g_flying = 1;
    g_cruise_on = 1;
    g_cruise_speed = 20.0f;
    g_car_yaw[1] = -20.0f / 70.0f;
    g_fly_speed = 20.0f;
    fly_step(DT, 0.0f);
    // The bump leaves 0.3 of the airspeed: 20 becomes 6.
    EXPECT_NEAR(g_fly_speed, 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(g_shake, 0.3f);
    EXPECT_EQ(particles_of(PARTICLE_SPARK), 10);
    EXPECT_FLOAT_EQ(g_car_health, 100.0f);
    // Put back at the tree's reach, hit radius 0.5 + 1.2, along the unit
    // normal's d / (d + 0.001) from 0.5 away.
    const float dx = g_car_pos[0] - x, dz = g_car_pos[2] - z;
    EXPECT_NEAR(sqrtf(dx * dx + dz * dz), 1.7f * 0.5f / 0.501f, 1e-5f);
    // The car goes back to the side it came from, not through the tree.
    EXPECT_LT(g_car_pos[2], z);
}

TEST_F(FlyingTest, ObstaclesAreMissedOverTheTopUnderneathAndOnRoofs) {
    const float x = 200.0f, z = 40.0f;
    model_stand_in(KIND_SILO, 3.0f, 4.0f);
    // Hit radius 0 stands for 0.8 of the model radius: reach 2.4 + 1.2.
    struct Case {
        float car_y;
        bool bumped;
    } cases[] = {{3.69f, true}, {3.71f, false}, {-0.99f, true}, {-1.01f, false}};
    for (const Case &c : cases) {
        // Without this, each case would add one more silo to the same chunk.
        memset(g_chunks, 0, CHUNK_RING_SLOTS * sizeof(Chunk));
        object_put(KIND_SILO, x, 0.0f, z);
        g_car_pos[0] = x + 3.0f;
        g_car_pos[1] = c.car_y;
        g_car_pos[2] = z;
        g_car_vel[0] = g_car_vel[2] = 0.0f;
        // Called without fly_step, so the car is tested at exactly the height set above.
        fly_obstacles_collide();
        EXPECT_EQ(g_car_pos[0] > x + 3.5f, c.bumped) << "height " << c.car_y;
        if (c.bumped) {
            EXPECT_NEAR(g_car_pos[0], x + 3.6f * 3.0f / 3.001f, 1e-4f);
        }
    }
    // A flat roof is flown over from 0.6 below it.
    memset(g_chunks, 0, CHUNK_RING_SLOTS * sizeof(Chunk));
    model_stand_in(KIND_BUILDING, 5.0f, 30.0f, 20.0f);
    const WorldObject *b = object_put(KIND_BUILDING, x, 0.0f, z);
    float wf, hf;
    object_size_jitter(b, &wf, &hf);
    // The building's height varies from object to object, so the roof is worked out with this
    // one's own factor.
    const float roof = 20.0f * hf;
    g_car_pos[0] = x + 1.0f;
    g_car_pos[1] = roof - 0.5f;
    fly_obstacles_collide();
    EXPECT_FLOAT_EQ(g_car_pos[0], x + 1.0f);
    g_car_pos[1] = roof - 0.7f;
    fly_obstacles_collide();
    // Reach 0.8 * 5 + 1.2 = 5.2, pushed out from 1.0 away, so the normal is 1 / 1.001 long.
    EXPECT_NEAR(g_car_pos[0], x + 5.2f / 1.001f, 1e-4f);
    // Driving surfaces never bump.
    memset(g_chunks, 0, CHUNK_RING_SLOTS * sizeof(Chunk));
    model_stand_in(KIND_RAMP, 5.0f, 3.0f);
    object_put(KIND_RAMP, x, 0.0f, z);
    // Height 1 and distance 1 would be a bump for an obstacle of this size, so only the ramp's
    // kind can let the car through.
    g_car_pos[0] = x + 1.0f;
    g_car_pos[1] = 1.0f;
    fly_obstacles_collide();
    EXPECT_FLOAT_EQ(g_car_pos[0], x + 1.0f);
}

TEST_F(FlyingTest, DownwashPuffsLeaveUnderTheBody) {
    hover_at(0.0f, 0.0f, 40.0f);
    g_flying = 1;
    fly_step(DT, 0.0f);   // 30 dt = 1.5: a puff every frame
    ASSERT_EQ(particles_of(PARTICLE_EXHAUST), 1);
    // SetUp emptied the pool, so the only puff is in slot 0. Its offset, speed and life are
    // random, hence ranges below instead of values.
    const Particle &p = g_particles[0];
    EXPECT_LE(fabsf(p.pos[0] - g_car_pos[0]), 0.8f);
    EXPECT_LE(fabsf(p.pos[2] - g_car_pos[2]), 1.6f);
    EXPECT_FLOAT_EQ(p.pos[1], g_car_pos[1]);
    EXPECT_LE(p.vel[1], -1.0f);
    EXPECT_GE(p.vel[1], -2.2f);
    EXPECT_GE(p.life, 1.6f);
    EXPECT_LT(p.life, 2.6f);
}

TEST_F(FlyingTest, LandingToggleDropsTheCarWithACushion) {
    g_flying = 1;
    g_fly_climb = 5.0f;
    fly_toggle();
    EXPECT_EQ(g_flying, 0);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_EQ(g_soft_landing, 1);
    // The car is still rising when flight ends, more slowly than its climb of 5.
    EXPECT_FLOAT_EQ(g_car_vspeed, 1.5f);
}

TEST_F(FlyingTest, FlyDoesNothingWhileWreckedAndBreaksTheBeam) {
    g_car_wrecked = 1;
    fly_toggle();
    EXPECT_EQ(g_flying, 0);
    // Checked before the loop below, where the take-offs write a toast.
    EXPECT_EQ(g_toast_corner[0], 0);

    g_car_wrecked = 0;
    for (int32_t state : {SAUCER_BEAM, SAUCER_CARRY}) {
        // The toggle at the end of the first round leaves the car flying; without this reset the
        // second would land it.
        g_flying = 0;
        g_saucer_state = state;
        g_saucer_timer = 3.0f;
        fly_toggle();
        EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
        EXPECT_FLOAT_EQ(g_saucer_timer, 0.0f);
        EXPECT_EQ(g_flying, 1);
        EXPECT_FLOAT_EQ(g_fly_climb, 4.0f);
    }
}

}  // namespace
