/*
 * Drives the saucer event's state machine one step at a time and checks each hand-over: waiting,
 * approach, beam, carry, leaving, waiting again. Tests write the shared globals directly (state,
 * timer, positions, held keys), run a few steps and read the globals back, so a late state is
 * reached without playing the earlier ones. Only saucer_step runs between the checks, not the
 * whole frame, so a value set by hand stays put unless that step changes it. Many inputs sit just
 * either side of a limit to pin down where it lies.
 */
#include <SDL_scancode.h>

#include <cmath>

#include "events_fixture.h"
#include "game/saucer_events.h"
#include "world/saucer_steer.h"

namespace {

// The Handbrake and Brake actions' default keys, and steering right.
constexpr uint16_t HANDBRAKE = SDL_SCANCODE_LSHIFT, BRAKE = SDL_SCANCODE_DOWN, RIGHT = SDL_SCANCODE_RIGHT;
// Twenty steps make one second, so frames(499) is 24.95 s and frames(99) is 4.95 s.
constexpr float DT = 0.05f;

class SaucerTest : public EventsTest {
protected:
    // The base set-up has to come first, so that the car position written here is the one the test
    // starts with.
    void SetUp() override {
        EventsTest::SetUp();
        g_car_pos[0] = 300.0f;
        g_car_pos[2] = 300.0f;
        g_car_pos[1] = terrain_height(300.0f, 300.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; i++) saucer_step(DT);
    }
    // The saucer hanging over the car, in a given state.
    void saucer_over_car(int32_t state, float above) {
        g_saucer_state = state;
        g_saucer_pos[0] = g_car_pos[0];
        g_saucer_pos[1] = g_car_pos[1] + above;
        g_saucer_pos[2] = g_car_pos[2];
    }
    // Returns a reference into the global pool, so a test can read after the step whether the
    // saucer used the rocket up. The life of 2 s far outlasts a single step.
    Rocket &rocket_at(int slot, float x, float y, float z) {
        Rocket &r = g_rockets[slot];
        r.pos[0] = x;
        r.pos[1] = y;
        r.pos[2] = z;
        r.life = 2.0f;
        r.active = 1;
        return r;
    }
};

TEST_F(SaucerTest, TheFirstTakeOffComesAfter25SecondsOfDriving) {
    WorldObject *parked = object_put(SAUCER, 350.0f, 2.0f, 380.0f);
    parked->variant = 3;
    // 24.95 s: still waiting.
    frames(499);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_EQ(parked->present, 1);
    // Two steps rather than one: 500 subtractions of 0.05 need not land exactly on zero in floats,
    // while 501 steps, 25.05 s, are clearly past it.
    frames(2);
    EXPECT_EQ(g_saucer_state, SAUCER_APPROACH);
    EXPECT_EQ(parked->present, 0);
    EXPECT_EQ(g_saucer_variant, 3);
    EXPECT_FLOAT_EQ(g_saucer_idle, 3.0f);
}

TEST_F(SaucerTest, TheSearchTakesTheFirstParkedSaucerWithin140) {
    g_saucer_idle = 0.0f;
    // Just out of reach, then exactly at 140 in a later row of the scan.
    WorldObject *far = object_put(SAUCER, 300.0f + 140.01f, 5.0f, 300.0f);
    WorldObject *edge = object_put(SAUCER, 300.0f, 6.0f, 300.0f + 140.0f);
    // Put down last but found first, so the scan order decides and not the order of placing.
    WorldObject *near = object_put(SAUCER, 310.0f, 7.0f, 310.0f);
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_APPROACH);
    EXPECT_EQ(far->present, 1);
    // Rows go by z first: the chunk of z = 310 comes before that of z = 440.
    EXPECT_EQ(near->present, 0);
    EXPECT_EQ(edge->present, 1);
    // The take-off step only copies the parked position and clears velocity and timer; the saucer
    // does not move until the next step.
    EXPECT_FLOAT_EQ(g_saucer_pos[0], 310.0f);
    EXPECT_FLOAT_EQ(g_saucer_pos[1], 7.0f);
    EXPECT_FLOAT_EQ(g_saucer_vel[0], 0.0f);
    EXPECT_FLOAT_EQ(g_saucer_timer, 0.0f);

    // With only the one at 140 left, it is taken.
    g_saucer_state = SAUCER_NONE;
    near->present = 0;
    g_saucer_idle = 0.0f;
    saucer_step(DT);
    EXPECT_EQ(edge->present, 0);
    EXPECT_EQ(g_saucer_state, SAUCER_APPROACH);
}

TEST_F(SaucerTest, AFailedSearchRetriesEvery3sAndAWreckSearchesNothing) {
    // One step takes 0.01 to -0.04, which triggers a search that finds nothing and reloads the 3 s
    // wait.
    g_saucer_idle = 0.01f;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_FLOAT_EQ(g_saucer_idle, 3.0f);
    object_put(SAUCER, 320.0f, 0.0f, 300.0f);
    g_car_wrecked = 1;
    // These 5 s outlast the 3 s wait. With a wrecked car the time runs out without being reloaded,
    // so the first step after the repair searches at once.
    frames(100);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_LE(g_saucer_idle, 0.0f);
    g_car_wrecked = 0;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_APPROACH);
}

TEST_F(SaucerTest, TheApproachBeamsTheCarWhenCloseAndLow) {
    saucer_over_car(SAUCER_APPROACH, 14.0f);
    g_saucer_pos[0] += 3.0f;
    g_flying = 1;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_BEAM);
    EXPECT_EQ(g_flying, 0);
    EXPECT_FLOAT_EQ(g_saucer_descend, 0.0f);
    EXPECT_FLOAT_EQ(g_saucer_timer, 0.0f);
}

TEST_F(SaucerTest, TheApproachGivesUpWhenFarLongOrWrecked) {
    struct Case {
        float offset;
        float timer;
        uint8_t wrecked;
        int32_t state;
    } cases[] = {
        {451.0f, 0.0f, 0, SAUCER_LEAVE},
        {449.0f, 0.0f, 0, SAUCER_APPROACH},
        {100.0f, 50.0f, 0, SAUCER_LEAVE},   // 50 + dt is past 50
        {100.0f, 49.0f, 0, SAUCER_APPROACH},
        {100.0f, 0.0f, 1, SAUCER_LEAVE},
    };
    // The velocity is cleared for each case because the step before may have sped the saucer up.
    // The distance cases stay 1 away from 450, so a single step's movement does not tip them over.
    for (const Case &c : cases) {
        saucer_over_car(SAUCER_APPROACH, 40.0f);
        g_saucer_pos[0] += c.offset;
        for (float &v : g_saucer_vel) v = 0.0f;
        g_saucer_timer = c.timer;
        g_car_wrecked = c.wrecked;
        saucer_step(DT);
        EXPECT_EQ(g_saucer_state, c.state) << c.offset << " " << c.timer << " " << (int)c.wrecked;
    }
}

TEST_F(SaucerTest, ARocketWithin6ScoresAndEndsTheEventAtOnce) {
    saucer_over_car(SAUCER_APPROACH, 40.0f);
    // Moved aside so that an approach step would have to carry the saucer toward the car; an
    // unchanged x then proves that no such step ran.
    g_saucer_pos[0] += 60.0f;
    // Exactly 6 away is a miss, so the limit is exclusive. The hit sits in a later slot, which
    // shows that the scan goes on past a miss.
    Rocket &miss = rocket_at(0, g_saucer_pos[0] + 6.0f, g_saucer_pos[1], g_saucer_pos[2]);
    Rocket &hit = rocket_at(3, g_saucer_pos[0], g_saucer_pos[1] + 5.9f, g_saucer_pos[2]);
    const float sx = g_saucer_pos[0];
    saucer_step(DT);
    EXPECT_EQ(miss.active, 1);
    EXPECT_EQ(hit.active, 0);
    EXPECT_EQ(g_score, 3000);
    EXPECT_STREQ(g_toast_corner, "+3000");
    EXPECT_FLOAT_EQ(g_toast_corner_time, 1.2f);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_GE(g_saucer_idle, 60.0f);
    EXPECT_LT(g_saucer_idle, 120.0f);
    EXPECT_FLOAT_EQ(g_last_blast.pos[0], sx);
    // The state rule was skipped: the saucer did not move.
    EXPECT_FLOAT_EQ(g_saucer_pos[0], sx);
}

TEST_F(SaucerTest, ARocketHitFreesAHeldCarWithACushion) {
    saucer_over_car(SAUCER_CARRY, 5.0f);
    // A nonzero speed, so that the zero expected below must have been written by the release.
    g_car_vspeed = 3.0f;
    rocket_at(7, g_saucer_pos[0], g_saucer_pos[1], g_saucer_pos[2]);
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_FLOAT_EQ(g_car_vspeed, 0.0f);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_EQ(g_soft_landing, 1);
}

TEST_F(SaucerTest, RocketsPassThroughALeavingSaucer) {
    saucer_over_car(SAUCER_LEAVE, 40.0f);
    Rocket &r = rocket_at(0, g_saucer_pos[0], g_saucer_pos[1], g_saucer_pos[2]);
    saucer_step(DT);
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(g_score, 0);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
}

// The beam reacts to a new press, not to a held key. Otherwise a player who happens to be sliding
// when the beam catches the car would break free at once.
TEST_F(SaucerTest, AHandbrakeHeldBeforeTheBeamDoesNotFreeTheCar) {
    saucer_over_car(SAUCER_APPROACH, 14.0f);
    key_hold(HANDBRAKE);
    saucer_step(DT);
    ASSERT_EQ(g_saucer_state, SAUCER_BEAM);
    frames(3);
    EXPECT_EQ(g_saucer_state, SAUCER_BEAM);
    // A fresh press during the beam frees it.
    key_hold(HANDBRAKE, false);
    // This step has to see the key up; without it the next press would look like the same hold.
    saucer_step(DT);
    key_hold(HANDBRAKE);
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_EQ(g_soft_landing, 1);
    EXPECT_FLOAT_EQ(g_car_vspeed, 0.0f);
}

TEST_F(SaucerTest, TheBeamLiftsTheCarAndDrivingAwayFreesIt) {
    saucer_over_car(SAUCER_BEAM, 12.0f);
    g_saucer_vel[0] = 2.0f;
    g_car_vel[0] = 10.0f;
    g_car_vspeed = 1.0f;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_BEAM);
    // The lift adds 24 a second: 1.0 + 24 * 0.05 = 2.2. From 4.9 the same step would give 6.1, but
    // the speed is capped at 5.
    EXPECT_FLOAT_EQ(g_car_vspeed, 2.2f);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_STREQ(g_toast_corner, "Handbrake or Fly Breaks Free");
    EXPECT_FLOAT_EQ(g_toast_corner_time, 0.5f);
    // The car's velocity moves a tenth of the way toward the saucer's.
    EXPECT_NEAR(g_car_vel[0], 10.0f + (g_saucer_vel[0] - 10.0f) * 0.1f, 0.05f);
    g_car_vspeed = 4.9f;
    saucer_step(DT);
    EXPECT_FLOAT_EQ(g_car_vspeed, 5.0f);

    g_car_pos[0] = g_saucer_pos[0] + 14.01f;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_EQ(g_soft_landing, 1);
}

TEST_F(SaucerTest, TheBeamTurnsIntoTheCarryOnceTheCarIsUnderTheSaucer) {
    saucer_over_car(SAUCER_BEAM, 12.0f);
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_BEAM);
    g_car_pos[1] = g_saucer_pos[1] - 4.9f;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_CARRY);
    // The carry starts with the car's own position as destination. That counts as near, so the
    // next carry step picks a far one.
    EXPECT_FLOAT_EQ(g_saucer_dest[0], g_car_pos[0]);
    EXPECT_FLOAT_EQ(g_saucer_dest[1], g_car_pos[1]);
    EXPECT_FLOAT_EQ(g_saucer_timer, 0.0f);
}

TEST_F(SaucerTest, TheCarHangsUnderTheCarryingSaucer) {
    saucer_over_car(SAUCER_CARRY, 30.0f);
    g_saucer_timer = 2.0f;
    // Far enough away that the step keeps this destination instead of drawing a random one.
    g_saucer_dest[0] = g_saucer_pos[0] + 500.0f;
    g_saucer_dest[2] = g_saucer_pos[2];
    key_hold(RIGHT);
    key_hold(BRAKE);
    const float h0 = g_car_yaw[0];
    saucer_step(DT);
    // The timer advances before the sway is worked out, so the expected position uses 2.0 + 0.05.
    const float T = 2.05f;
    EXPECT_FLOAT_EQ(g_car_pos[0], g_saucer_pos[0] + 0.4f * sinf(0.9f * T));
    EXPECT_FLOAT_EQ(g_car_pos[1], g_saucer_pos[1] - 5.0f);
    EXPECT_FLOAT_EQ(g_car_pos[2], g_saucer_pos[2] + 0.4f * cosf(0.7f * T));
    EXPECT_FLOAT_EQ(g_car_vel[0], g_saucer_vel[0]);
    EXPECT_FLOAT_EQ(g_car_vel[1], 0.0f);
    EXPECT_FLOAT_EQ(g_car_speed, 0.0f);
    // One step turns the car by 1.4 * 0.05 = 0.07 and tips it by 1.1 * 0.05 = 0.055. At that rate
    // the nose passes -0.9 on the 17th step and reaches its stop at -1.3 on the 24th, well within
    // the 41 steps run here.
    EXPECT_FLOAT_EQ(g_car_yaw[0] - h0, 1.4f * DT);
    EXPECT_FLOAT_EQ(g_car_yaw[1], -1.1f * DT);
    EXPECT_EQ(g_car_airborne, 1);
    // Holding Brake tips the nose to -1.3; below -0.9 it pulls the saucer down.
    frames(40);
    EXPECT_FLOAT_EQ(g_car_yaw[1], -1.3f);
    EXPECT_GT(g_saucer_descend, 0.0f);
    const float d = g_saucer_descend;
    key_hold(BRAKE, false);
    saucer_step(DT);
    EXPECT_NEAR(g_saucer_descend, d - 0.2f * DT, 1e-6f);
}

TEST_F(SaucerTest, ACarryOverATallBuildingKeeps12AboveItsTop) {
    model_stand_in(KIND_BUILDING, 10.0f, 80.0f, 80.0f);
    saucer_over_car(SAUCER_CARRY, 30.0f);
    object_put(KIND_BUILDING, g_saucer_pos[0], g_car_pos[1], g_saucer_pos[2]);
    g_saucer_dest[0] = g_saucer_pos[0] + 500.0f;
    g_saucer_dest[2] = g_saucer_pos[2];
    saucer_step(DT);
    const float top = ground_top_height(g_saucer_pos[0], g_saucer_pos[2]);
    EXPECT_GT(top, g_car_pos[1] + 80.0f);
    EXPECT_FLOAT_EQ(g_saucer_dest[1], top + 12.0f);
    // Pulling the saucer down cannot take it below that floor either.
    g_saucer_descend = 1.0f;
    saucer_step(DT);
    // The top is looked up again because the saucer has moved since the last step.
    EXPECT_FLOAT_EQ(g_saucer_dest[1], ground_top_height(g_saucer_pos[0], g_saucer_pos[2]) + 12.0f);
}

TEST_F(SaucerTest, ANearDestinationIsReplacedByAFarOne) {
    saucer_over_car(SAUCER_CARRY, 30.0f);
    g_saucer_dest[0] = g_saucer_pos[0] + 39.0f;
    g_saucer_dest[2] = g_saucer_pos[2];
    // The new distance is measured from where the saucer stood before the step, since the same
    // step may also move it.
    const float sx = g_saucer_pos[0], sz = g_saucer_pos[2];
    saucer_step(DT);
    const float dx = g_saucer_dest[0] - sx, dz = g_saucer_dest[2] - sz;
    const float dist = sqrtf(dx * dx + dz * dz);
    EXPECT_GE(dist, 300.0f - 0.01f);
    EXPECT_LE(dist, 800.0f + 0.01f);
}

TEST_F(SaucerTest, TheCarryEndsAfter75sWithACushionedFall) {
    saucer_over_car(SAUCER_CARRY, 30.0f);
    g_saucer_dest[0] = g_saucer_pos[0] + 500.0f;
    // The first step reaches 74.95 and the carry goes on; the second reaches 75 and ends it.
    g_saucer_timer = 74.9f;
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_CARRY);
    saucer_step(DT);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_EQ(g_soft_landing, 1);
    EXPECT_FLOAT_EQ(g_car_vspeed, 0.0f);
    EXPECT_FLOAT_EQ(g_saucer_timer, 0.0f);
}

TEST_F(SaucerTest, TheSaucerLeavesFor5sThenRests60To120s) {
    saucer_over_car(SAUCER_LEAVE, 40.0f);
    const float y0 = g_saucer_pos[1];
    frames(99);
    EXPECT_EQ(g_saucer_state, SAUCER_LEAVE);
    EXPECT_GT(g_saucer_pos[1], y0 + 20.0f);
    frames(2);   // past 5 s
    EXPECT_EQ(g_saucer_state, SAUCER_NONE);
    EXPECT_GE(g_saucer_idle, 60.0f);
    EXPECT_LT(g_saucer_idle, 120.0f);
}

TEST_F(SaucerTest, BeamMotesRiseBetweenTheCarAndTheSaucer) {
    saucer_over_car(SAUCER_BEAM, 12.0f);
    // The larger step matters: at 0.05 the product would be 0.7, less than one mote. Five steps of
    // 1.4 give 5 motes and not 7, so the fraction is not carried over.
    for (int i = 0; i < 5; i++) saucer_step(0.1f);   // 14 dt = 1.4: one a frame
    ASSERT_EQ(particles_of(PARTICLE_BEAM), 5);
    // Relies on an empty pool at the start, which puts the motes in the first five slots. Their
    // life still reads 1.4 because saucer_step does not age particles.
    for (int i = 0; i < 5; i++) {
        const Particle &p = g_particles[i];
        EXPECT_LE(fabsf(p.pos[0] - g_car_pos[0]), 1.5f);
        EXPECT_FLOAT_EQ(p.vel[1], 2.5f);
        EXPECT_FLOAT_EQ(p.life, 1.4f);
        EXPECT_FLOAT_EQ(p.size, 1.3f);
    }
}

TEST_F(SaucerTest, TheStepRepeatsFromOneRandomState) {
    object_put(SAUCER, 330.0f, 0.0f, 330.0f);
    g_saucer_idle = 0.0f;
    const uint32_t start = g_rng;
    float trace[2][3];
    for (int run = 0; run < 2; run++) {
        g_rng = start;
        // The first run's take-off marked the parked saucer absent; unless it is put back, the
        // second run has nothing to find.
        g_chunks[chunk_slot_index(5, 5)].objects[0].present = 1;
        g_saucer_state = SAUCER_NONE;
        g_saucer_idle = 0.0f;
        g_car_pos[1] = terrain_height(300.0f, 300.0f);
        g_car_pos[0] = g_car_pos[2] = 300.0f;
        for (int i = 0; i < 600; i++) saucer_step(DT);
        for (int c = 0; c < 3; c++) trace[run][c] = g_saucer_pos[c];
    }
    // Compared exactly, without a tolerance: the same random state must give identical positions
    // after 30 s.
    for (int c = 0; c < 3; c++) EXPECT_EQ(trace[0][c], trace[1][c]);
}

}  // namespace
