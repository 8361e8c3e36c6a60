/*
 * Checks the bird simulation by setting its globals by hand, running birds_step for one frame or
 * many, and reading the birds and timers back. Slots of g_birds are filled directly, while the
 * spawn tests first work out from g_rng and the car's position where a flock should appear. That
 * reading has to come before birds_step, which draws from the same random state. Timers are preset
 * so that spawning or a bird's own next action does not interfere with the behaviour under test.
 */
#include <cmath>

#include "events_fixture.h"

namespace {

// Frame length in seconds used by nearly all the tests, so 20 frames make one second.
constexpr float DT = 0.05f;

// Starts each test with just enough bird models for spawning and with the car resting on the
// terrain, and supplies the helpers that place birds and foretell spawns.
class BirdsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        g_model_variant_count[BIRD] = BIRD_MODELS_MIN;
        car_on_land(300.0f, 900.0f);
    }
    void car_on_land(float x, float z) {
        g_car_pos[0] = x;
        g_car_pos[2] = z;
        g_car_pos[1] = terrain_height(x, z);
    }
    // Overwrites the whole slot, so velocity, timer, target and centre start at zero and a test
    // sets only what its state needs. The returned reference stays valid through birds_step
    // because it points into g_birds itself.
    Bird &bird_put(int slot, int state, float x, float y, float z, int species = 1) {
        Bird &b = g_birds[slot];
        memset(&b, 0, sizeof b);
        b.pos[0] = x;
        b.pos[1] = y;
        b.pos[2] = z;
        b.state = (uint8_t)state;
        b.species = (uint8_t)species;
        b.active = 1;
        return b;
    }
    static int birds_active() {
        int n = 0;
        for (const Bird &b : g_birds) n += b.active ? 1 : 0;
        return n;
    }
    // The three draws of a spawn attempt from the current random state.
    void spawn_draws(float u[3]) const {
        // Draws from a copy, so g_rng is left as it was and birds_step then makes the same three
        // draws.
        uint32_t s = g_rng;
        for (int i = 0; i < 3; i++) u[i] = rng_unit_of(xorshift32(s));
    }
    // Moves the car along x until the spawn point of the next attempt lies
    // on land (want_land) or water; false when none is found.
    bool car_for_spawn_point(bool want_land, float pt[2]) {
        float u[3];
        spawn_draws(u);
        // The draws depend only on g_rng, so the bearing and distance stay the same on each pass
        // and only the car's position changes.
        for (float x = -3000.0f; x < 3000.0f; x += 37.0f) {
            car_on_land(x, 900.0f);
            // The bearing is the car's yaw plus or minus 1.4 rad, and the distance runs from 50 to
            // 120. A draw of 0.5 for both gives straight ahead at 85.
            const float a = g_car_yaw[0] + 2.8f * u[1] - 1.4f, d = 50.0f + 70.0f * u[2];
            pt[0] = g_car_pos[0] + sinf(a) * d;
            pt[1] = g_car_pos[2] + cosf(a) * d;
            if ((terrain_height(pt[0], pt[1]) > 0.6f) == want_land) return true;
        }
        return false;
    }
};

// The first draw sets the pause before the next attempt: 0.4 gives 1.5 + 2.5 * 0.4 = 2.5 s. The
// other two place the flock, whose birds are scattered within 30 of the point.
TEST_F(BirdsTest, AFlockSpawns50To120AheadAndTheNextAttemptIs1_5To4sLater) {
    float pt[2], u[3];
    ASSERT_TRUE(car_for_spawn_point(true, pt));
    spawn_draws(u);
    birds_step(DT);
    EXPECT_FLOAT_EQ(g_bird_timer, 1.5f + 2.5f * u[0]);
    const int n = birds_active();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 8);
    for (const Bird &b : g_birds) {
        if (!b.active) continue;
        const float dx = b.pos[0] - pt[0], dz = b.pos[2] - pt[1];
        EXPECT_LT(sqrtf(dx * dx + dz * dz), 30.0f);
    }
    // No further attempt until the timer runs out.
    const float t = g_bird_timer;
    birds_step(DT);
    EXPECT_FLOAT_EQ(g_bird_timer, t - DT);
}

// The pause is drawn before the water test, so a wet point uses up its attempt and the next one
// still waits 1.5 to 4 s.
TEST_F(BirdsTest, ASpawnPointOnWaterIsSkippedAfterTheTimerIsReset) {
    float pt[2], u[3];
    ASSERT_TRUE(car_for_spawn_point(false, pt));
    spawn_draws(u);
    birds_step(DT);
    EXPECT_EQ(birds_active(), 0);
    EXPECT_FLOAT_EQ(g_bird_timer, 1.5f + 2.5f * u[0]);
}

TEST_F(BirdsTest, NoSpawningAboveTwentyThreeBirdsOrBelowTwentyFourModels) {
    // Flying birds draw nothing, so an unchanged random state means no attempt.
    for (int i = 0; i < 24; i++) {
        Bird &b = bird_put(i, BIRD_FLY, g_car_pos[0] + 20.0f, g_car_pos[1] + 30.0f, g_car_pos[2]);
        b.target[0] = b.pos[0] + 100.0f;
        b.target[2] = b.pos[2];
    }
    // Taken after the slots are filled and before the step, so that a spawn attempt, which draws
    // at least three numbers, would show.
    const uint32_t before = g_rng;
    birds_step(DT);
    EXPECT_EQ(g_rng, before);
    // With 24 birds the timer runs on below zero, so an attempt is already due when a slot becomes
    // free.
    EXPECT_FLOAT_EQ(g_bird_timer, -DT);
    // With 23 birds left the overdue attempt is made at once, which shows as a newly drawn timer.
    g_birds[23].active = 0;
    birds_step(DT);
    EXPECT_GE(g_bird_timer, 1.5f);

    g_bird_timer = 0.0f;
    g_model_variant_count[BIRD] = BIRD_MODELS_MIN - 1;
    memset(g_birds, 0, sizeof g_birds);
    birds_step(DT);
    // With too few models the timer is not even counted down, unlike the case of too many birds,
    // where it reached -DT.
    EXPECT_FLOAT_EQ(g_bird_timer, 0.0f);
    EXPECT_EQ(birds_active(), 0);
}

// Each case runs one frame from a fresh slot and compares the advance of flap_phase with DT times
// the rate: 0.6 gives 0.03, 5 gives 0.25 and 7 gives 0.35. Birds that sit do not advance it.
TEST_F(BirdsTest, TheWingsBeatOrGlideByStateAndSpecies) {
    const float cx = g_car_pos[0], cy = g_car_pos[1], cz = g_car_pos[2];
    struct Case {
        int state;
        int species;
        float vy;
        float rate;
    } cases[] = {
        {BIRD_FLOCK, 1, 0.0f, 0.6f},     {BIRD_FLY, 1, -20.0f, 0.6f},   // gliding down
        {BIRD_FLY, 0, 4.0f, 5.0f},       {BIRD_FLY, 3, 4.0f, 7.0f},
        {BIRD_SAUCER, 0, 0.0f, 5.0f},    {BIRD_SAUCER, 5, 0.0f, 7.0f},
        {BIRD_GROUND, 1, 0.0f, 0.0f},    {BIRD_PERCHED, 2, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        memset(g_birds, 0, sizeof g_birds);
        // The saucer is placed where the bird is. It must be there for a circling bird, which
        // would otherwise leave, and absent for the others, which it would draw in.
        g_saucer_state = c.state == BIRD_SAUCER ? SAUCER_APPROACH : SAUCER_NONE;
        g_saucer_pos[0] = cx + 60.0f;
        g_saucer_pos[1] = cy + 60.0f;
        g_saucer_pos[2] = cz;
        // Ground birds on the ground; a climbing flyer low over it.
        const float ground = terrain_height(cx + 60.0f, cz);
        const float y = c.state == BIRD_GROUND ? ground : (c.state == BIRD_FLY && c.vy > 0.0f ? ground + 2.0f : cy + 60.0f);
        Bird &b = bird_put(0, c.state, cx + 60.0f, y, cz, c.species);
        b.vel[1] = c.vy;
        b.roll = 0.4f;
        b.flap_phase = 0.25f;
        b.centre[0] = cx + 60.0f;
        b.centre[1] = cy + 60.0f;
        b.centre[2] = cz;
        b.target[0] = cx + 160.0f;
        b.target[1] = cy;
        b.target[2] = cz;
        b.timer = -1.0f;
        b.target_is_perch = 1;
        // Holds off spawning, so the step changes only the bird in slot 0.
        g_bird_timer = 10.0f;
        birds_step(DT);
        ASSERT_EQ(b.active, 1);
        EXPECT_NEAR(b.flap_phase - 0.25f, DT * c.rate, 1e-6f) << "state " << c.state << " species " << c.species;
        // The roll of 0.4 given above must be cleared when a bird sits.
        if (c.state == BIRD_GROUND || c.state == BIRD_PERCHED) {
            EXPECT_FLOAT_EQ(b.roll, 0.0f);
        }
        EXPECT_LE(fabsf(b.pitch), 0.6f);
    }
}

// The radius grows with speed: at 5 it lies between 12.5 and 13.5, at 11 between 23.5 and 24.5.
// Speed 10 at distance 20 does not scare, so the wider radius starts above 10. Height counts
// separately, with a limit near 12.
TEST_F(BirdsTest, TheCarScaresGroundAndPerchedBirdsWithinItsRadius) {
    struct Case {
        float speed;
        float distance;
        float dy;
        bool flees;
    } cases[] = {
        {5.0f, 13.5f, 0.0f, false}, {5.0f, 12.5f, 0.0f, true},  {11.0f, 23.5f, 0.0f, true},
        {11.0f, 24.5f, 0.0f, false}, {10.0f, 20.0f, 0.0f, false}, {5.0f, 5.0f, 12.01f, false},
        {5.0f, 5.0f, 11.9f, true},
    };
    for (int state : {BIRD_PERCHED, BIRD_GROUND}) {
        for (const Case &c : cases) {
            memset(g_birds, 0, sizeof g_birds);
            g_bird_timer = 10.0f;
            g_car_vel[0] = c.speed;
            Bird &b = bird_put(0, state, g_car_pos[0], g_car_pos[1] + c.dy, g_car_pos[2] + c.distance);
            b.timer = -1.0f;
            // So short a step leaves the bird's timer near -1, so only the car can make it change
            // state.
            birds_step(0.001f);
            EXPECT_EQ(b.state == BIRD_FLY, c.flees)
                << "state " << state << " speed " << c.speed << " at " << c.distance << " dy " << c.dy;
        }
    }
}

TEST_F(BirdsTest, ABlastScaresGroundBirdsWithin60WhileItsTimerRuns) {
    struct Case {
        float distance;
        float timer;
        bool flees;
    } cases[] = {{59.0f, 0.3f, true}, {61.0f, 0.3f, false}, {30.0f, 0.0f, false}};
    for (const Case &c : cases) {
        memset(g_birds, 0, sizeof g_birds);
        g_bird_timer = 10.0f;
        // At 100 from the car the bird is outside even the wide radius, so only the blast can
        // scare it.
        const float bx = g_car_pos[0] + 100.0f, bz = g_car_pos[2];
        Bird &b = bird_put(0, BIRD_GROUND, bx, terrain_height(bx, bz), bz);
        b.timer = -1.0f;
        g_last_blast.pos[0] = bx;
        // The distance is laid out upwards, which shows that height counts towards the blast's
        // reach of about 60.
        g_last_blast.pos[1] = b.pos[1] + c.distance;
        g_last_blast.pos[2] = bz;
        g_last_blast.timer = c.timer;
        birds_step(DT);
        EXPECT_EQ(b.state == BIRD_FLY, c.flees) << c.distance << " " << c.timer;
        EXPECT_FLOAT_EQ(g_last_blast.timer, c.timer > 0.0f ? c.timer - DT : 0.0f);
    }
}

TEST_F(BirdsTest, AFlockBirdLeavesForALandingOnlyAfter40s) {
    const float cx = g_car_pos[0], cz = g_car_pos[2];
    Bird &b = bird_put(0, BIRD_FLOCK, cx + 26.0f, g_car_pos[1] + 35.0f, cz, 0);
    b.centre[0] = cx;
    b.centre[1] = g_car_pos[1] + 35.0f;
    b.centre[2] = cz;
    g_bird_timer = 1e9f;
    // 790 frames are 39.5 s, just short of the 40 s during which the bird has to keep circling at
    // radius 26.
    for (int i = 0; i < 790; i++) {
        birds_step(DT);
        ASSERT_EQ(b.state, BIRD_FLOCK) << "frame " << i;
        const float dx = b.pos[0] - cx, dz = b.pos[2] - cz;
        ASSERT_NEAR(sqrtf(dx * dx + dz * dz), 26.0f, 2.0f);
    }
    int frames = 0;
    // After 40 s the departure may take a while, so the loop allows up to 10,000 s and ends as
    // soon as the bird leaves.
    while (b.state == BIRD_FLOCK && frames < 200000) {
        birds_step(DT);
        frames++;
    }
    EXPECT_EQ(b.state, BIRD_FLY);
    EXPECT_GE(b.timer, 0.0f);
}

TEST_F(BirdsTest, AFlyingBirdThatCannotLandWithin30sVanishes) {
    Bird &b = bird_put(0, BIRD_FLY, g_car_pos[0], g_car_pos[1] + 20.0f, g_car_pos[2]);
    // Too far to reach in 30 s, so the flight can end only by running out of time.
    b.target[0] = b.pos[0] + 5000.0f;
    b.target[2] = b.pos[2];
    g_bird_timer = 1e9f;
    int frames = 0;
    while (b.active && frames < 1000) {
        // Without this the bird would be dropped for being more than 180 from the car before its
        // time ran out.
        for (int c = 0; c < 3; c++) g_car_pos[c] = b.pos[c];   // the car keeps up
        birds_step(DT);
        frames++;
    }
    EXPECT_EQ(b.active, 0);
    // 30 s of 0.05 s frames; the first one past 30 frees the slot.
    EXPECT_NEAR(frames, 601, 1);
}

// From half a unit away, one step has to put the bird exactly on the target and clear its speed,
// timer and roll. target_is_perch alone decides between the perched and the ground state.
TEST_F(BirdsTest, AFlyingBirdLandsOnItsTarget) {
    for (uint8_t perch : {(uint8_t)1, (uint8_t)0}) {
        const float tx = g_car_pos[0] + 60.0f, tz = g_car_pos[2];
        const float ty = terrain_height(tx, tz) + (perch ? 6.0f : 0.0f);
        Bird &b = bird_put(0, BIRD_FLY, tx - 0.5f, ty, tz);
        b.target[0] = tx;
        b.target[1] = ty;
        b.target[2] = tz;
        b.target_is_perch = perch;
        b.vel[0] = 1.0f;
        g_bird_timer = 1e9f;
        birds_step(DT);
        EXPECT_EQ(b.state, perch ? BIRD_PERCHED : BIRD_GROUND);
        EXPECT_FLOAT_EQ(b.pos[0], tx);
        EXPECT_FLOAT_EQ(b.pos[1], ty);
        EXPECT_FLOAT_EQ(b.vel[0], 0.0f);
        EXPECT_FLOAT_EQ(b.timer, 0.0f);
        EXPECT_FLOAT_EQ(b.roll, 0.0f);
    }
}

TEST_F(BirdsTest, BirdsNearAFlyingSaucerRingItAndLeaveWhenItIsGone) {
    const float sx = g_car_pos[0], sy = g_car_pos[1] + 40.0f, sz = g_car_pos[2];
    g_saucer_state = SAUCER_APPROACH;
    g_saucer_pos[0] = sx;
    g_saucer_pos[1] = sy;
    g_saucer_pos[2] = sz;
    g_bird_timer = 1e9f;
    for (int i = 0; i < 8; i++) {
        // The birds stand 80 from the saucer, one radian apart, alternating between both airborne
        // states, since both have to be drawn in.
        Bird &b = bird_put(i, i % 2 ? BIRD_FLOCK : BIRD_FLY, sx + 80.0f * cosf((float)i), sy,
                           sz + 80.0f * sinf((float)i));
        b.centre[0] = b.pos[0];
        b.centre[1] = b.pos[1];
        b.centre[2] = b.pos[2];
        b.target[0] = b.pos[0] + 100.0f;
        b.target[2] = b.pos[2];
    }
    // At 91 it is just beyond the saucer's reach. Its centre lies 26 away, the usual circling
    // radius, so it flies on as a normal flock bird.
    Bird &outside = bird_put(8, BIRD_FLOCK, sx + 91.0f, sy, sz);
    outside.centre[0] = sx + 91.0f - 26.0f;
    outside.centre[1] = sy;
    outside.centre[2] = sz;
    birds_step(DT);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(g_birds[i].state, BIRD_SAUCER);
        EXPECT_LT(g_birds[i].timer, 6.28f + DT);
    }
    EXPECT_EQ(outside.state, BIRD_FLOCK);
    // 30 s give the birds time to close in from 80 to their rings; slot 5, for example, has radius
    // 7 + 1 = 8 and is expected near 8.4.
    for (int f = 0; f < 600; f++) birds_step(DT);
    for (int i = 0; i < 8; i++) {
        const Bird &b = g_birds[i];
        const float dx = b.pos[0] - sx, dz = b.pos[2] - sz;
        const float r = sqrtf(dx * dx + dz * dz);
        // Radius 7 + (slot mod 4), a little wider as the bird lags its mark.
        EXPECT_NEAR(r, 7.0f + (float)(i % 4) + 0.4f, 0.2f) << i;
        EXPECT_LT(fabsf(b.pos[1] - sy), 3.0f) << i;
    }
    g_saucer_state = SAUCER_NONE;
    birds_step(DT);
    for (int i = 0; i < 8; i++) EXPECT_EQ(g_birds[i].state, BIRD_FLY) << i;
}

TEST_F(BirdsTest, BirdsBeyond180OfTheCarDisappear) {
    // The limit is measured over the ground: with the 30 of height included this bird would be
    // about 182 away and would vanish. Its target lies at right angles to the car, so one step
    // hardly changes the distance.
    Bird &near = bird_put(0, BIRD_FLY, g_car_pos[0] + 179.5f, g_car_pos[1] + 30.0f, g_car_pos[2]);
    near.target[0] = near.pos[0];
    near.target[2] = near.pos[2] + 100.0f;
    bird_put(1, BIRD_GROUND, g_car_pos[0], g_car_pos[1], g_car_pos[2] - 180.5f);
    g_bird_timer = 1e9f;
    birds_step(DT);
    EXPECT_EQ(g_birds[0].active, 1);
    EXPECT_EQ(g_birds[1].active, 0);
}

TEST_F(BirdsTest, AGroundBirdPecksAndStepsOnTheGround) {
    const float x = g_car_pos[0] + 50.0f, z = g_car_pos[2];
    Bird &b = bird_put(0, BIRD_GROUND, x, terrain_height(x, z), z);
    // Half a frame below zero, so the timer passes zero within this step and the next action is
    // chosen.
    b.timer = -DT * 0.5f;
    g_bird_timer = 1e9f;
    birds_step(DT);
    // The next action is 0.4 to 2.2 s away.
    EXPECT_LE(b.timer, -0.4f + DT);
    EXPECT_GE(b.timer, -2.2f + DT);
    for (int f = 0; f < 400; f++) {
        birds_step(DT);
        ASSERT_EQ(b.state, BIRD_GROUND);
        ASSERT_GE(b.pos[1], terrain_height(b.pos[0], b.pos[2]) - 1e-4f);
        ASSERT_FLOAT_EQ(b.roll, 0.0f);
        ASSERT_LE(b.pitch, 0.6f);
        ASSERT_GE(b.pitch, -0.6f);
    }
    // A peck tilts the head by -0.6 sin(12.6 peck).
    b.hop = 0.3f;
    // Keeps a new action from starting, so the pitch comes from the hop value alone. That value
    // loses DT first: 0.3 becomes 0.25.
    b.timer = -1.0f;
    birds_step(DT);
    EXPECT_FLOAT_EQ(b.pitch, -0.6f * sinf(12.6f * (0.3f - DT)));
    // Leaves 0.01 after the step, where the sine would still give about -0.075. The head has to be
    // exactly level by then.
    b.hop = 0.06f;
    b.timer = -1.0f;
    birds_step(DT);
    EXPECT_FLOAT_EQ(b.pitch, 0.0f);
}

}  // namespace
