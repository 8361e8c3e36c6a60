// Traffic driving: following, traffic lights, the player, the states, the
// lamps, the body spring and the move along the road.
#include "world/crossing.h"
#include "world/signal.h"
#include "world/traffic_personalities.h"
#include "world/traffic_test_modes.h"
#include "traffic_test_env.h"

namespace {

// One frame at 60 per second. Tests that check a single driving decision take just one such step.
constexpr float DT = 1.0f / 60.0f;

// A straight town street to drive on, far from every highway crossing.
constexpr int32_t STREET = 3;   // x = 658.3
// Position along the street; for a north-south street it grows with z.
constexpr float STREET_T = 300.0f;

}  // namespace

TEST(TrafficPersonalities, Table) {
    // Columns are cruise factor, following gap and response. The 2.2, 3.4 and 2.0 passed to
    // limit_from_step later are responses from rows 0, 1 and 3, so changing the table means
    // changing those calls too.
    const float want[6][3] = {{1.0f, 22, 2.2f}, {1.2f, 12, 3.4f}, {0.82f, 32, 1.5f},
                              {0.95f, 20, 2.0f}, {1.25f, 10, 4.0f}, {1.0f, 26, 1.0f}};
    for (int p = 0; p < 6; p++) {
        EXPECT_EQ(TRAFFIC_PERSONALITIES[p].cruise_factor, want[p][0]);
        EXPECT_EQ(TRAFFIC_PERSONALITIES[p].gap, want[p][1]);
        EXPECT_EQ(TRAFFIC_PERSONALITIES[p].response, want[p][2]);
    }
}

// A trait of 0 marks a car that has not chosen its character yet. The first drive step makes two
// random draws: the first sets the trait, the second picks the personality, unless the kind or a
// running siren settles it.
TEST_F(TrafficTest, FirstFramePicksPersonalityAndCruise) {
    struct Case {
        uint32_t kind;
        uint8_t siren;
        float u2;
        uint8_t want;
    } cases[] = {
        {VEHICLE_FIRE_ENGINE, 1, 0.1f, PERSONALITY_HURRIED}, {VEHICLE_POLICE_CAR, 1, 0.9f, PERSONALITY_HURRIED},
        {VEHICLE_BUS, 0, 0.1f, PERSONALITY_HEAVY},           {VEHICLE_VAN, 0, 0.9f, PERSONALITY_HEAVY},
        {VEHICLE_SPORTS_CAR, 0, 0.5f, PERSONALITY_RACER},    {VEHICLE_COUPE, 0, 0.7f, PERSONALITY_HURRIED},
        {VEHICLE_LIMO, 0, 0.6f, PERSONALITY_STEADY},         {VEHICLE_CLASSIC, 0, 0.75f, PERSONALITY_CAUTIOUS},
        {VEHICLE_SEDAN, 0, 0.3f, PERSONALITY_STEADY},        {VEHICLE_SEDAN, 0, 0.5f, PERSONALITY_HURRIED},
        {VEHICLE_SEDAN, 0, 0.7f, PERSONALITY_CAUTIOUS},      {VEHICLE_SEDAN, 0, 0.9f, PERSONALITY_WANDERING},
        {VEHICLE_AMBULANCE, 0, 0.9f, PERSONALITY_WANDERING},
    };
    for (const Case &c : cases) {
        // A state whose second draw is just above u2.
        uint32_t s = 1;
        // Tries generator states one by one until the second draw falls within 0.01 above the
        // wanted value. It starts at 1 because an xorshift state of 0 stays 0 for good.
        for (;; s++) {
            uint32_t t = s;
            xorshift32(t);
            float v = rng_unit_of(xorshift32(t));
            if (v >= c.u2 && v < c.u2 + 0.01f) break;
        }
        TrafficCar *car = car_on_road(0, c.kind, STREET_NS, STREET, STREET_T, 1, 20.0f);
        car->trait = 0.0f;
        car->siren = c.siren;
        uint32_t t = s;
        // Replays the first draw from the same state, to know which trait the car will get.
        float u1 = rng_unit_of(xorshift32(t));
        // Set after the car is built and right before the step, so the two draws of the step are
        // the ones found above. One extra draw ahead of them would shift both.
        g_rng = s;
        traffic_car_drive(car, 0, DT);
        EXPECT_EQ(car->personality, c.want) << c.kind << " " << c.u2;
        // The added 0.01 keeps the trait above zero even for a draw of 0, so the choice is not
        // made again on the next step.
        EXPECT_FLOAT_EQ(car->trait, u1 + 0.01f);
        // Example: u1 = 0.5 gives trait 0.51 and 0.94 + 0.0612 = 1.0012; with a cruise factor of
        // 1.2 the car cruises at about 24.03.
        EXPECT_FLOAT_EQ(car->cruise_speed,
                        20.0f * (0.94f + 0.12f * car->trait) * TRAFFIC_PERSONALITIES[c.want].cruise_factor);
    }
}

// Behind a leader the speed limit is the leader's speed less 1, plus half of the room left beyond
// the personality's gap and both half lengths. A knocked leader gives a limit of 0.
TEST_F(TrafficTest, FollowGapFormula) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f);
    struct Case {
        float a, leader_speed;
        bool knocked;
    } cases[] = {{40.0f, 10.0f, false}, {30.0f, 4.0f, false}, {26.0f, 0.5f, false}, {40.0f, 10.0f, true}};
    for (const Case &c : cases) {
        // Rebuilds slot 0 so that each case starts from the same position and speed; car keeps
        // pointing at that slot.
        car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f);
        TrafficCar *lead = car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + c.a, 1, c.leader_speed);
        lead->knocked = c.knocked;
        float old = car->speed;
        traffic_car_drive(car, 0, DT);
        float gap = TRAFFIC_PERSONALITIES[PERSONALITY_STEADY].gap;
        // With a gap of 22, a leader 40 ahead at speed 10 gives 9 + 9 = 18, less half the sum of
        // the two half lengths. The clamp at 0 stops a close leader from asking for reverse.
        float want = c.knocked ? 0.0f
                               : fmaxf(0.0f, c.leader_speed - 1.0f +
                                                 0.5f * (c.a - gap - lead->dims.half_length - car->dims.half_length));
        // The step moves the speed part of the way to the limit, so the limit is worked back from
        // the change. That needs the driver's own response, here 2.2 for a steady one.
        EXPECT_NEAR(limit_from_step(car, old, DT, 2.2f), want, 2e-3f) << c.a;
    }
    // A car beside the lane (|b| ≥ 2.4) or beyond the range is no leader.
    car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f);
    car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 20.0f, -1, 0.0f);   // oncoming lane, 3.6 over
    // Both extra cars stand still, so if either one counted as a leader the speed would drop below
    // 25.
    car_on_road(2, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 80.0f, 1, 0.0f);
    traffic_car_drive(car, 0, DT);
    EXPECT_FLOAT_EQ(car->speed, 25.0f);
}

namespace {

// The lit crossing nearest the origin, and the time at which the north-south
// light has the given phase.
struct LitCrossing {
    int32_t i, j;
    float x, z;
    float base;   // phase at g_signal_time 0
};

LitCrossing lit_crossing() {
    LitCrossing c{};
    bool ok = test_tl_crossing_find(&c.i, &c.j, &c.x, &c.z);
    EXPECT_TRUE(ok);
    // Must come before signal_phase: base is defined as the phase at time 0, and phase_set relies
    // on that.
    g_signal_time = 0.0f;
    c.base = signal_phase(c.i, c.j);
    return c;
}

// Solves base + time = phase modulo the 24 second cycle. Adding 48 keeps the argument positive,
// since fmodf of a negative number is negative. With base 20 and phase 3 the time is 31 mod 24 =
// 7, and 20 + 7 = 27 is phase 3 again.
void phase_set(const LitCrossing &c, float phase) { g_signal_time = fmodf(phase - c.base + 48.0f, 24.0f); }

}  // namespace

// The cases cover the three colours and the two ways a stop signal is ignored: the car is too far
// away, or it can no longer stop in time.
TEST_F(TrafficTest, RedAndAmberRule) {
    LitCrossing lc = lit_crossing();
    struct Case {
        float phase;
        float ahead;
        float speed;
        bool stops;
    } cases[] = {
        {15.0f, 40.0f, 20.0f, true},    // red
        {15.0f, 9.0f, 20.0f, true},     // red, g just above −1.5
        {15.0f, 6.0f, 20.0f, false},    // red, already past the stop line
        {10.0f, 40.0f, 20.0f, true},    // amber with room
        {10.0f, 25.0f, 20.0f, false},   // amber, too close at that speed
        {3.0f, 40.0f, 20.0f, false},    // green
        {15.0f, 75.0f, 20.0f, false},   // beyond 70
    };
    for (const Case &c : cases) {
        phase_set(lc, c.phase);
        TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, ROAD_NS, lc.i, lc.z - c.ahead, 1, c.speed,
                                      PERSONALITY_HURRIED);
        float old = car->speed;
        traffic_car_drive(car, 0, DT);
        // Distance from the front bumper to the stop line, which lies 4.4 + 3.5 = 7.9 before the
        // crossing's centre. At 40 ahead that is 32.1 less the half length.
        float g = c.ahead - 4.4f - 3.5f - car->dims.half_length;
        // The limit falls linearly with g, so the car slows more the closer it gets. A car that is
        // not stopped keeps its own speed as the limit.
        float limit = limit_from_step(car, old, DT, 3.4f);
        if (c.stops)
            EXPECT_NEAR(limit, fmaxf(0.0f, 0.55f * g), 1e-2f) << c.phase << " " << c.ahead;
        else
            EXPECT_NEAR(limit, c.speed, 1e-2f) << c.phase << " " << c.ahead;
    }
}

TEST_F(TrafficTest, StopsAtTheRedLine) {
    LitCrossing lc = lit_crossing();
    phase_set(lc, 13.0f);
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, ROAD_NS, lc.i, lc.z - 65.0f, 1, 15.0f, PERSONALITY_HURRIED);
    float start = g_signal_time;
    // Fifteen seconds of frames, long enough for the slow last part of the approach.
    for (int f = 0; f < 60 * 15; f++) {
        g_signal_time = start;   // held red
        g_game_time += DT;
        traffic_car_drive(car, 0, DT);
    }
    // Distance from the crossing's centre to the front bumper, to be compared with the stop line
    // at 7.9.
    float front = (lc.z - car->road_t) - car->dims.half_length;
    // Not zero, because the limit is 0.55 times the remaining distance: with 0.2 to go the car
    // still rolls at up to 0.11.
    EXPECT_LT(car->speed, 0.3f);
    // It creeps up to the stop line and never past it.
    EXPECT_GE(front, 4.4f + 3.5f - 0.01f);
    EXPECT_LT(front, 4.4f + 3.5f + 0.1f);
    EXPECT_EQ(car->brake_lit, 1);
}

TEST_F(TrafficTest, CrossingTrafficNeverGreenTogether) {
    LitCrossing lc = lit_crossing();
    int ns_free = 0, ew_free = 0, steps = 0;
    // Steps are counted in the loop and not computed from the range, because the phase adds up
    // float rounding.
    for (float ph = 0.05f; ph < 24.0f; ph += 0.1f, steps++) {
        phase_set(lc, ph);
        // Cars 32 before the crossing at 15 with room to stop: red and amber
        // both slow them, green lets them speed up toward 20.
        TrafficCar *ns = car_on_road(0, VEHICLE_SEDAN, ROAD_NS, lc.i, lc.z - 32.0f, 1, 15.0f, PERSONALITY_HURRIED);
        // Cruise speed above the current speed makes green visible as acceleration. On red or
        // amber the limit is at most 0.55 × 24.1, about 13.3, so the car slows instead.
        ns->cruise_speed = 20.0f;
        TrafficCar *ew = car_on_road(1, VEHICLE_SEDAN, ROAD_EW, lc.j, lc.x - 32.0f, 1, 15.0f, PERSONALITY_HURRIED);
        ew->cruise_speed = 20.0f;
        traffic_car_drive(ns, 0, DT);
        traffic_car_drive(ew, 1, DT);
        bool a = ns->speed > 15.0f, b = ew->speed > 15.0f;
        EXPECT_FALSE(a && b) << ph;
        ns_free += a;
        ew_free += b;
    }
    // Green lasts 9 of the 24 seconds on both roads. The shares also show that the check above did
    // not pass merely because neither road ever had green.
    EXPECT_NEAR((double)ns_free / steps, 9.0 / 24.0, 0.01);
    EXPECT_NEAR((double)ew_free / steps, 9.0 / 24.0, 0.01);
}

// The player is followed by a rule of its own: player speed plus 0.6 per unit of distance beyond
// 11. At 20 ahead and speed 5 the limit is 5 + 0.6 × 9 = 10.4.
TEST_F(TrafficTest, PlayerAheadLimitsSpeed) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f);
    player_at(car->pos[0], car->pos[1], car->pos[2] + 20.0f, 0.0f);
    g_car_vel[2] = 5.0f;   // driving away at 5
    float old = car->speed;
    traffic_car_drive(car, 0, DT);
    float a = 20.0f;
    EXPECT_NEAR(limit_from_step(car, old, DT, 2.2f), 5.0f + 0.6f * (a - 11.0f), 2e-3f);
}

// A car is startled when the player closes in faster than 8. The traffic car stands still here, so
// the closing speed comes from the player alone.
TEST_F(TrafficTest, StartledAboveEight) {
    struct Case {
        float closing_speed;
        bool startled;
    } cases[] = {{8.5f, true}, {7.9f, false}};
    for (const Case &c : cases) {
        TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 0.0f, PERSONALITY_HURRIED);
        car->cruise_speed = 20.0f;
        player_at(car->pos[0], car->pos[1], car->pos[2] + 20.0f, 3.14159f);
        // The factor raises the speeds slightly, to about 8.54 and 7.94, and both stay on their
        // own side of 8.
        g_car_vel[2] = -c.closing_speed * 20.1f / 20.0f;
        traffic_car_drive(car, 0, DT);
        EXPECT_EQ(car->state == TRAFFIC_STARTLED, c.startled) << c.closing_speed;
    }
    // Never while the player flies or is wrecked.
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 0.0f, PERSONALITY_HURRIED);
    player_at(car->pos[0], car->pos[1], car->pos[2] + 20.0f, 3.14159f);
    // At 20 this is far above the threshold, so what prevents the startle is the flying flag set
    // next.
    g_car_vel[2] = -20.0f;
    g_flying = 1;
    traffic_car_drive(car, 0, DT);
    EXPECT_NE(car->state, TRAFFIC_STARTLED);
}

TEST_F(TrafficTest, CautiousDriverStopsDeadThenPullsOver) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 18.0f, PERSONALITY_CAUTIOUS);
    player_at(car->pos[0], car->pos[1], car->pos[2] + 30.0f, 3.14159f);
    // Both speeds count toward the closing speed: 18 from the car and 12 from the player make 30.
    g_car_vel[2] = -12.0f;
    traffic_car_drive(car, 0, DT);
    ASSERT_EQ(car->state, TRAFFIC_STARTLED);
    // The player is gone; the car brakes to a stop.
    player_at(1.0e5f, 0.0f, 1.0e5f, 0.0f);
    float t = 0.0f;
    // The time limit ends the loop if the state does not change, so a mistake shows as a failed
    // check and not as a hang.
    while (car->state == TRAFFIC_STARTLED && t < 10.0f) {
        traffic_car_drive(car, 0, DT);
        t += DT;
    }
    EXPECT_EQ(car->state, TRAFFIC_PULL_OVER);
    // The startle lasts 2.5 seconds; the tolerance of 0.05 is three frames.
    EXPECT_NEAR(t, 2.5f, 0.05f);
    EXPECT_LT(car->speed, 18.0f * 0.2f);
    // One more step, now in the pull-over state, sets the sideways target to the edge of the road.
    traffic_car_drive(car, 0, DT);
    EXPECT_NEAR(car->lateral_target, 2.7f, 1e-6f);
}

TEST_F(TrafficTest, SirensBehindMakeCarsPullOver) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f, PERSONALITY_HURRIED);
    TrafficCar *siren = car_on_road(1, VEHICLE_POLICE_CAR, STREET_NS, STREET, STREET_T - 20.0f, 1, 20.0f,
                                    PERSONALITY_HURRIED);
    siren->siren = 1;
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_PULL_OVER);
    // A Fire Engine running its own siren never yields.
    TrafficCar *fire =
        car_on_road(0, VEHICLE_FIRE_ENGINE, STREET_NS, STREET, STREET_T, 1, 20.0f, PERSONALITY_HURRIED);
    fire->siren = 1;
    // Trait 0 makes the first step choose the personality again, as for a new car; a running siren
    // has to lead to hurried.
    fire->trait = 0.0f;
    siren = car_on_road(1, VEHICLE_POLICE_CAR, STREET_NS, STREET, STREET_T - 20.0f, 1, 20.0f, PERSONALITY_HURRIED);
    siren->siren = 1;
    // Half a second of frames, since yielding could also begin on a later step than the first.
    for (int f = 0; f < 30; f++) traffic_car_drive(fire, 0, DT);
    EXPECT_EQ(fire->personality, PERSONALITY_HURRIED);
    EXPECT_EQ(fire->state, TRAFFIC_CRUISE);
}

// The siren counts when the player drives a collection item of an emergency kind and its lights
// are on. The two cases differ in the lights alone, so the rest of the set-up is shown not to be
// enough.
TEST_F(TrafficTest, PlayerSirenNeedsTheDrivenEmergencyItem) {
    // The collection is shared by other tests, so the item and the count are kept and put back at
    // the end.
    int32_t saved_count = g_collection_count;
    CollectionItem saved = g_collection[0];
    g_collection_count = 1;
    // Traffic vehicles are stored in the collection as their kind plus 200.
    g_collection[0].kind = 200 + VEHICLE_POLICE_CAR;
    g_collection[0].lights = 1;
    // Index of the item being driven; −1, set again below, means none.
    g_driven_item = 0;
    g_car_emergency = 1;
    struct Case {
        uint8_t lights;
        bool pulls_over;
    } cases[] = {{1, true}, {0, false}};
    for (const Case &c : cases) {
        g_collection[0].lights = c.lights;
        TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f, PERSONALITY_HURRIED);
        player_at(car->pos[0], car->pos[1], car->pos[2] - 20.0f, 0.0f);
        traffic_car_drive(car, 0, DT);
        EXPECT_EQ(car->state == TRAFFIC_PULL_OVER, c.pulls_over) << (int)c.lights;
    }
    g_car_emergency = 0;
    g_driven_item = -1;
    g_collection[0] = saved;
    g_collection_count = saved_count;
}

// Four separate set-ups, each rebuilding slots 0 and 1 and then forcing a state and its time, so
// that one step is enough to see the decision.
TEST_F(TrafficTest, OvertakeStartsAbortsAndGivesUp) {
    // A racer behind a slow car overtakes.
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f, PERSONALITY_RACER);
    car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 20.0f, 1, 10.0f);
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_OVERTAKE);

    // Another car within 40 ahead in the passing lane after half a second aborts it.
    car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f, PERSONALITY_RACER);
    car->state = TRAFFIC_OVERTAKE;
    car->state_time = 0.6f;
    car->lateral = -3.6f;
    TrafficCar *other = car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 20.0f, 1, 10.0f);
    // Just the world position is moved. The car keeps the lane and road position it was created
    // with, so the check for a blocked passing lane has to use real positions.
    other->pos[0] -= 3.6f;   // in the passing lane (−x side of a northbound car)
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_CRUISE);

    // Before half a second it holds on.
    car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f, PERSONALITY_RACER);
    car->state = TRAFFIC_OVERTAKE;
    // After one step the time is about 0.32, still under half a second, so the same blocked lane
    // does not abort yet.
    car->state_time = 0.3f;
    other = car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 20.0f, 1, 10.0f);
    other->pos[0] -= 3.6f;
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_OVERTAKE);
    EXPECT_EQ(car->lateral_target, -3.6f);

    // A car beside the own lane keeps it from ending until 12 s.
    car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f, PERSONALITY_RACER);
    car->state = TRAFFIC_OVERTAKE;
    // One frame gives 11.92, under the limit of 12; the longer step of 0.2 takes it to 12.12 and
    // the overtake is given up.
    car->state_time = 11.9f;
    other = car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T - 5.0f, 1, 25.0f);
    other->pos[0] += 3.0f;
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_OVERTAKE);
    traffic_car_drive(car, 0, 0.2f);
    EXPECT_EQ(car->state, TRAFFIC_CRUISE);
}

TEST_F(TrafficTest, DawdleAndRejoinStates) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f, PERSONALITY_WANDERING);
    car->state = TRAFFIC_DAWDLE;
    float old = car->speed;
    traffic_car_drive(car, 0, DT);
    // Dawdling limits the car to 0.35 of its cruise speed, 7 here, with the wandering response of
    // 2.0.
    EXPECT_NEAR(limit_from_step(car, old, DT, 2.0f), 0.35f * 20.0f, 2e-3f);
    // Close enough to the end of the state that the next step returns the car to cruising.
    car->state_time = 1.25f;
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_CRUISE);

    car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f, PERSONALITY_HURRIED);
    car->state = TRAFFIC_REJOIN;
    car->lateral = 2.0f;
    old = car->speed;
    traffic_car_drive(car, 0, DT);
    // Rejoining holds the car to 9 while it moves back to the lane, however fast it was going.
    EXPECT_NEAR(limit_from_step(car, old, DT, 3.4f), 9.0f, 2e-3f);
    EXPECT_EQ(car->lateral_target, 0.0f);
    // Signals toward the lane: the target is smaller, the −x lamps blink.
    g_game_time = 0.0f;
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->signal_state, 1);
    // Allows up to ten seconds; the state ends by itself once the car is within 0.3 of its lane.
    for (int f = 0; f < 600 && car->state == TRAFFIC_REJOIN; f++) traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->state, TRAFFIC_CRUISE);
    EXPECT_LT(fabsf(car->lateral), 0.3f);
}

TEST_F(TrafficTest, MovesAlongItsRoadInItsLane) {
    // On the wide highway at 1.25 × speed the car keeps 5.8 from the centre.
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, ROAD_NS, 1, 2000.0f, -1, 20.0f, PERSONALITY_HURRIED);
    car->lateral_target = 0.0f;
    float t0 = car->road_t;
    for (int f = 0; f < 60; f++) traffic_car_drive(car, 0, DT);
    EXPECT_LT(car->road_t, t0 - 15.0f);
    float p[3], dx, dz;
    road_point(ROAD_NS, 1, p, &dx, &dz, car->road_t);
    // Signed offset from the centre line, measured along the right-hand side (dz, −dx) of the
    // direction in which road_t grows.
    float off = (car->pos[0] - p[0]) * dz - (car->pos[2] - p[2]) * dx;
    // This car drives the other way, so its right side is the negative one; multiplying by −1
    // makes the offset comparable with the lane centre at 5.8.
    EXPECT_NEAR(off * -1.0f, 5.8f + car->lateral, 1e-3f);
    EXPECT_NEAR(car->pos[1], p[1] + 0.3f, 1e-4f);
    // Direction −1 reverses the road's tangent, so the heading is taken from the negated
    // components.
    EXPECT_NEAR(car->heading, atan2f(-dx, -dz), 0.02f);
    // The speed along the curve: the displacement per frame is the speed.
    float h = sqrtf(car->vel[0] * car->vel[0] + car->vel[2] * car->vel[2]);
    EXPECT_NEAR(h, car->speed, 0.5f);
}

TEST_F(TrafficTest, ShoulderLowersTheCar) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 0.0f, PERSONALITY_HURRIED);
    // With speed and cruise speed both 0 the car stays put, so the height depends on the sideways
    // position alone.
    car->cruise_speed = 0.0f;
    car->state = TRAFFIC_PULL_OVER;
    car->state_time = 3.0f;
    car->lateral = 2.7f;
    traffic_car_drive(car, 0, DT);
    float p[3], dx, dz;
    road_point(STREET_NS, STREET, p, &dx, &dz, car->road_t);
    EXPECT_NEAR(car->pos[1], p[1] + 0.3f - 0.12f * fminf(car->lateral - 1.0f, 2.0f), 1e-4f);
}

TEST_F(TrafficTest, BrakeLampsFollowTheSpeed) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 25.0f, PERSONALITY_HURRIED);
    int tail = -1;
    for (int i = 0; i < car->part_count; i++)
        if ((car->parts[i].flags & PART_GLOW) && car->parts[i].colour == BRAKE_LAMP_DIM) tail = i;
    ASSERT_GE(tail, 0);
    car_on_road(1, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T + 25.0f, 1, 0.0f);
    traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->brake_lit, 1);
    EXPECT_EQ(car->parts[tail].colour, BRAKE_LAMP_LIT);
    // Taking the leader out of play lets the car speed up again, which must turn the lamps dim
    // within half a second.
    g_traffic[1].active = 0;
    for (int f = 0; f < 30; f++) traffic_car_drive(car, 0, DT);
    EXPECT_EQ(car->brake_lit, 0);
    EXPECT_EQ(car->parts[tail].colour, BRAKE_LAMP_DIM);
}

TEST_F(TrafficTest, HitWithLitBrakesDoesNotRecolour) {
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f);
    // A mismatched state set on purpose. Lamps are repainted when brake_lit changes, so a hit that
    // finds it already set must leave the part colours alone.
    car->brake_lit = 1;   // shown lit, parts still dim
    traffic_car_hit(car, 3.0f, 0.0f, 0.0f);
    for (int i = 0; i < car->part_count; i++) EXPECT_NE(car->parts[i].colour, BRAKE_LAMP_LIT);
    EXPECT_EQ(car->knocked, 1);
}

// The four signal lamps sit in a row from signal_first, and a value of 0 there means the body has
// none. Bit 1 of the state lights the even lamps and bit 2 the odd ones.
TEST_F(TrafficTest, TurnSignalBlinkCycle) {
    TrafficCar *car = car_on_road(3, VEHICLE_SEDAN, STREET_NS, STREET, STREET_T, 1, 20.0f);
    int f = car->signal_first;
    ASSERT_GT(f, 0);
    // Side −1 gives state 1, side 1 gives 2, side 2 gives both and side 0 none. At time 0.4 slot 3
    // is at 1.51 mod 0.72 = 0.07 and lit; at 0.7 it is at 0.37 and dark.
    struct Case {
        float time;
        int side;
        uint8_t state;
    } cases[] = {
        // Slot 3 is 1.11 s on: 1.11 mod 0.72 = 0.39, the lamps are dark.
        {0.0f, -1, 0}, {0.4f, -1, 1}, {0.4f, 1, 2}, {0.4f, 2, 3}, {0.4f, 0, 0}, {0.7f, 2, 0}, {1.1f, 2, 3},
    };
    for (const Case &c : cases) {
        g_game_time = c.time;
        turn_signal_update(car, c.side, 3);
        EXPECT_EQ(car->signal_state, c.state) << c.time << " " << c.side;
        // Colour and glow flag have to change together; a lit colour without the flag would count
        // as a failure.
        for (int k = 0; k < 4; k++) {
            bool lit = (k % 2 == 0) ? (c.state & 1) : (c.state & 2);
            const ModelPart &p = car->parts[f + k];
            EXPECT_EQ(p.colour, lit ? SIGNAL_LAMP_LIT : SIGNAL_LAMP_DIM);
            EXPECT_EQ((p.flags & PART_GLOW) != 0, lit);
        }
    }
    // A body without lamps ignores the call.
    car->signal_first = 0;
    // At time 0.4 a call for both sides would give state 3, so a 0 afterwards means the call was
    // ignored.
    car->signal_state = 0;
    g_game_time = 0.4f;
    turn_signal_update(car, 2, 3);
    EXPECT_EQ(car->signal_state, 0);
}

TEST(LightBarFlash, PhasesByColour) {
    ModelPart parts[5] = {};
    // The start mixes lit and dim shades, so the function has to recognise a lamp in either one.
    // The last colour is no lamp colour and must stay as it is.
    const uint32_t start[5] = {BAR_RED_DIM, BAR_AMBER_LIT, BAR_BLUE_DIM, BAR_WHITE_LIT, 0x123456};
    struct Case {
        float time;
        int on;
        bool red, amber, blue;
    } cases[] = {
        {0.05f, 1, true, true, false},  {0.2f, 1, true, true, false},   {0.12f, 1, false, false, false},
        {0.5f, 1, false, true, true},   {0.7f, 1, false, true, true},   {0.35f, 1, false, false, false},
        {0.95f, 1, true, true, false},  {0.05f, 0, false, false, false}, {0.5f, 0, false, false, false},
    };
    for (const Case &c : cases) {
        // Painted again for each case, so a case does not depend on what the one before left
        // behind.
        for (int i = 0; i < 5; i++) parts[i].colour = start[i];
        light_bar_flash(parts, 5, c.on, c.time);
        EXPECT_EQ(parts[0].colour, c.red ? BAR_RED_LIT : BAR_RED_DIM) << c.time;
        EXPECT_EQ(parts[1].colour, c.amber ? BAR_AMBER_LIT : BAR_AMBER_DIM) << c.time;
        EXPECT_EQ(parts[2].colour, c.blue ? BAR_BLUE_LIT : BAR_BLUE_DIM) << c.time;
        // White has no column of its own because it flashes together with blue, while amber joins
        // both the red and the blue flashes.
        EXPECT_EQ(parts[3].colour, c.blue ? BAR_WHITE_LIT : BAR_WHITE_DIM) << c.time;
        EXPECT_EQ(parts[4].colour, 0x123456u);
    }
}

namespace {

struct SpringRun {
    float peak;
    float peak_time;
    float final_value;
};

// A constant target from rest, in small steps.
SpringRun spring_run(uint32_t kind, int axis, float target) {
    TrafficCar car;
    memset(&car, 0, sizeof car);
    car.kind = (uint8_t)kind;
    // Much finer than a game frame, so that the result comes close to the continuous formula it is
    // compared with.
    const float dt = 1.0f / 2000.0f;
    SpringRun r{0.0f, 0.0f, 0.0f};
    // Six seconds, after which the slowest spring here has decayed to about 0.0003 of its first
    // swing and the final value can stand for the rest position.
    for (int i = 0; i < 2000 * 6; i++) {
        body_spring_step(&car, axis == 0 ? target : 0.0f, axis == 1 ? target : 0.0f, dt);
        if (car.sway[axis] > r.peak) {
            r.peak = car.sway[axis];
            // The value was read after step i, so the time is that of i + 1 steps.
            r.peak_time = (float)(i + 1) * dt;
        }
    }
    r.final_value = car.sway[axis];
    return r;
}

}  // namespace

TEST(BodySpring, ResponseOfTheConstants) {
    // A damped spring of stiffness K and damping D overshoots by
    // exp(−ζπ/√(1 − ζ²)), ζ = D / (2√K), at half the damped period.
    struct Case {
        uint32_t kind;
        int axis;
        float k, d;
    } cases[] = {
        {VEHICLE_SEDAN, 0, 42.25f, 5.46f},
        {VEHICLE_SEDAN, 1, 0.8f * 42.25f, 5.46f},
        {VEHICLE_BUS, 0, 17.64f, 2.688f},
        {VEHICLE_BUS, 1, 0.8f * 17.64f, 2.688f},
    };
    for (const Case &c : cases) {
        // A target of 0.05 keeps the peak near 0.062 for the sedan, well below the 0.16 at which
        // its sway is cut off; a clamped peak would not fit the formula.
        SpringRun r = spring_run(c.kind, c.axis, 0.05f);
        // For the sedan's first axis w = 6.5 and z = 5.46 / 13 = 0.42, which gives an overshoot of
        // about 0.23 at about 0.53 s.
        double w = sqrt((double)c.k), z = c.d / (2.0 * w);
        double over = exp(-z * M_PI / sqrt(1.0 - z * z));
        double t_peak = M_PI / (w * sqrt(1.0 - z * z));
        EXPECT_NEAR(r.peak / 0.05, 1.0 + over, 0.01) << c.kind << " axis " << c.axis;
        EXPECT_NEAR(r.peak_time, t_peak, 0.01) << c.kind << " axis " << c.axis;
        EXPECT_NEAR(r.final_value, 0.05f, 0.002f);
    }
}

TEST(BodySpring, Limits) {
    TrafficCar car;
    memset(&car, 0, sizeof car);
    car.kind = VEHICLE_SEDAN;
    // A speed of 50 over a step of 0.1 would move the body by about 5, far beyond every limit
    // tested here.
    car.sway_vel[0] = 50.0f;
    car.sway_vel[1] = -50.0f;
    car.bounce_vel = 50.0f;
    body_spring_step(&car, 0.0f, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(car.sway[0], 0.16f);
    EXPECT_FLOAT_EQ(car.sway[1], -0.2f);
    EXPECT_FLOAT_EQ(car.bounce, 0.35f);
    // The same car goes on as another kind, which allows 0.3 on the second axis where the sedan
    // stops at 0.2. The bounce limits are not symmetric: 0.35 up and 0.25 down.
    car.kind = VEHICLE_TOW_TRUCK;
    car.sway_vel[1] = -50.0f;
    car.bounce_vel = -50.0f;
    body_spring_step(&car, 0.0f, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(car.sway[1], -0.3f);
    EXPECT_FLOAT_EQ(car.bounce, -0.25f);
}

// Heavier kinds take a smaller share of the hit: a bus gets 0.55 of the push, sway and bounce. The
// jump uses the full hit with a lift factor of its own.
TEST_F(TrafficTest, HitImpulseSharesByWeight) {
    struct Case {
        uint32_t kind;
        float share, lift;
    } cases[] = {{VEHICLE_SEDAN, 1.0f, 0.14f}, {VEHICLE_BUS, 0.55f, 0.06f}};
    for (const Case &c : cases) {
        TrafficCar *car = car_on_road(0, c.kind, STREET_NS, STREET, STREET_T, 1, 0.0f);
        // Starting from rest, the velocity after the hit is the added push and nothing else.
        car->vel[0] = car->vel[1] = car->vel[2] = 0.0f;
        traffic_car_hit(car, 6.0f, 2.0f, 8.0f);
        float mag = sqrtf(36.0f + 4.0f + 64.0f);
        // The magnitude is √104, about 10.2, so the sedan jumps at about 3.43 and the bus at about
        // 2.61, both under the cap of 6.
        EXPECT_FLOAT_EQ(car->vspeed, fminf(2.0f + c.lift * mag, 6.0f));
        EXPECT_NEAR(car->vel[0], 6.0f * c.share, 1e-5f);
        EXPECT_NEAR(car->vel[1], 2.0f * c.share, 1e-5f);
        EXPECT_NEAR(car->vel[2], 8.0f * c.share, 1e-5f);
        // Heading 0: forward is +z, the side +x.
        EXPECT_NEAR(car->sway_vel[0], -0.06f * 8.0f * c.share, 1e-5f);
        EXPECT_NEAR(car->sway_vel[1], 0.12f * 6.0f * c.share, 1e-5f);
        // The bounce is capped at 2; here it is about 0.82 for the sedan and 0.45 for the bus.
        EXPECT_NEAR(car->bounce_vel, fminf(0.08f * mag * c.share, 2.0f), 1e-5f);
        EXPECT_EQ(car->knocked, 1);
        EXPECT_EQ(car->brake_lit, 1);
    }
}
