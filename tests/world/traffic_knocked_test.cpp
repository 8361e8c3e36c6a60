// Knocked and wrecked traffic cars: gravity, landing, rest, rejoining, smoke
// and fire, burning out, explosions and trailers.
#include <string>
#include <vector>

#include "world/road_nearest.h"
#include "world/surface.h"
#include "traffic_test_env.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

// The particles written since the cursor stood at from (fewer than 900).
std::vector<Particle> particles_since(int32_t from) {
    // The cursor runs round a ring of PARTICLES_MAX entries, so the walk wraps by modulo. A cursor
    // that has come back to from reads as nothing written, so a full lap would look empty.
    std::vector<Particle> out;
    for (int32_t i = from; i != g_particle_next; i = (i + 1) % PARTICLES_MAX) out.push_back(g_particles[i]);
    return out;
}

int count_kind(const std::vector<Particle> &ps, uint8_t kind) {
    int n = 0;
    for (const Particle &p : ps) n += p.kind == kind;
    return n;
}

}  // namespace

// Puts a car straight into the knocked state, standing still on the ground, so a test can set
// exactly the fall, health or trailer it needs without going through traffic_car_hit.
class KnockedTest : public TrafficTest {
protected:
    // A knocked car standing still on the ground at the road point.
    TrafficCar *knocked_car(uint32_t kind, int32_t type, int32_t index, float t) {
        // Every car made here takes slot 0, so a second call in the same test reuses the same car.
        TrafficCar *car = car_on_road(0, kind, type, index, t, 1, 0.0f);
        car->knocked = 1;
        // The probe starts from the car's own x, y and z, so car_on_road has to place the car
        // first.
        car->pos[1] = surface_height(car->pos[0], car->pos[2], car->pos[1] + 0.5f);
        car->vel[0] = car->vel[1] = car->vel[2] = 0.0f;
        return car;
    }
    float ground_under(const TrafficCar *car) {
        return surface_height(car->pos[0], car->pos[2], car->pos[1] + 0.5f);
    }
};

TEST_F(KnockedTest, GravitySixteen) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    // Ten above the ground leaves both ticks in free fall: together they drop the car only about
    // 0.013.
    float y0 = car->pos[1] + 10.0f;
    car->pos[1] = y0;
    traffic_car_tick(car, 0, DT);
    EXPECT_FLOAT_EQ(car->vspeed, -16.0f * DT);
    // The position moves with the speed already updated in this frame: -16/60 = -0.267, so the
    // first frame drops the car by 0.267/60 = 0.0044, not by zero.
    EXPECT_FLOAT_EQ(car->pos[1], y0 + car->vspeed * DT);
    traffic_car_tick(car, 0, DT);
    EXPECT_FLOAT_EQ(car->vspeed, -32.0f * DT);
}

TEST_F(KnockedTest, HardLandingRebounds) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    float ground = ground_under(car);
    // At -10 a frame covers about 0.17, so the gap of 0.05 is crossed in the first tick. The
    // ground height is taken before the car is raised.
    car->pos[1] = ground + 0.05f;
    car->vspeed = -10.0f;
    car->vel[1] = -2.0f;
    int32_t from = g_particle_next;
    traffic_car_tick(car, 0, DT);
    // Gravity acts before the landing, so the impact speed is -10.267 and the rebound a quarter of
    // it upwards, 2.567. The separate vel[1] is simply cleared.
    float v = -10.0f - 16.0f * DT;
    EXPECT_FLOAT_EQ(car->pos[1], ground);
    EXPECT_FLOAT_EQ(car->vspeed, -0.25f * v);
    EXPECT_EQ(car->vel[1], 0.0f);
    std::vector<Particle> ps = particles_since(from);
    EXPECT_EQ(count_kind(ps, PARTICLE_DUST), 6);
    EXPECT_EQ(ps.size(), 6u);

    // A soft landing stops dead, without dust.
    car->pos[1] = ground + 0.01f;
    // With gravity the car falls at 1.267 and covers 0.021 in the frame, more than the gap of
    // 0.01, so it lands in this tick too. A quarter rebound would have left 0.317.
    car->vspeed = -1.0f;
    from = g_particle_next;
    traffic_car_tick(car, 0, DT);
    EXPECT_FLOAT_EQ(car->pos[1], ground);
    EXPECT_EQ(car->vspeed, 0.0f);
    EXPECT_TRUE(particles_since(from).empty());
}

TEST_F(KnockedTest, KnockedCarComesToRestAndRejoins) {
    // Knocked up and sideways off a town street; the lift must not keep it
    // hopping for ever.
    set_start_anywhere(0);   // the origin lattice point is a town
    TrafficCar *car = car_on_road(0, VEHICLE_SEDAN, STREET_NS, 1, 100.0f, 1, 15.0f);
    RoadHit hit;
    // Makes sure that the street is the nearest road before the hit, since the road type after
    // rejoining is compared with it.
    road_nearest(&hit, ROAD_FLAG_STREETS, car->pos[0], car->pos[2]);
    ASSERT_EQ(hit.type, STREET_NS);
    traffic_car_hit(car, 3.0f, 5.0f, 2.0f);
    float t = 0.0f;
    bool rested = false;
    while (car->knocked && t < 30.0f) {
        traffic_car_tick(car, 0, DT);
        t += DT;
        // Remembered during the loop, so the check does not depend on what rest_time holds once
        // the car has rejoined.
        if (car->rest_time > 0.0f) rested = true;
    }
    EXPECT_TRUE(rested);
    ASSERT_FALSE(car->knocked) << "still knocked after " << t << " s";
    EXPECT_LT(t, 12.0f);
    EXPECT_EQ(car->state, TRAFFIC_REJOIN);
    EXPECT_EQ(car->road_type, STREET_NS);
    EXPECT_EQ(car->brake_lit, 0);
    EXPECT_EQ(car->speed, 0.0f);
    // Back on the street it drives along the street's own axis.
    float x0 = car->pos[0], z0 = car->pos[2];
    for (int f = 0; f < 300; f++) traffic_car_tick(car, 0, DT);
    EXPECT_GT(fabsf(car->pos[2] - z0), 5.0f);
    // The street's centre line lies at x = 219.43 and the lane 1.8 to the side given by dir;
    // lateral is added on that same side. With lateral 0 the car drives at 221.23 for dir 1 and at
    // 217.63 for dir -1, so the check holds whichever way it rejoined.
    EXPECT_NEAR(car->pos[0], 219.42857f + 1.8f * (float)car->dir + car->lateral * (float)car->dir, 0.05f);
    EXPECT_LT(fabsf(car->pos[0] - x0), 4.5f);
}

TEST_F(KnockedTest, RejoinStartsWhereTheCarLiesOnAWideRoad) {
    // A car resting in its lane of the wide highway (5.8 out) rejoins with
    // lateral 0 and does not jump on its first driving frame.
    // A stretch running straight north, so that z is also the road point's
    // parameter where the car lies.
    float t = 0.0f;
    // Samples the road every 25 and takes the first straight point. If t is still 0 afterwards,
    // the assertion below stops the test.
    for (float z = 0.0f; z < 20000.0f; z += 25.0f) {
        float p[3], dx, dz;
        road_point(ROAD_NS, 1, p, &dx, &dz, z);
        if (fabsf(dx) < 0.005f) {
            t = z;
            break;
        }
    }
    ASSERT_GT(t, 0.0f);
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, ROAD_NS, 1, t);
    float x0 = car->pos[0], z0 = car->pos[2];
    // 200 frames are 3.3 s, which a healthy car standing still on the road must not exceed before
    // it rejoins.
    for (int f = 0; f < 200 && car->knocked; f++) traffic_car_tick(car, 0, DT);
    ASSERT_FALSE(car->knocked);
    // Lateral is measured from the lane, not from the centre line, so a car lying 5.8 out has 0.
    // Driving on with the street's lane offset of 1.8 would show as a jump of 4 in the next frame.
    EXPECT_NEAR(car->lateral, 0.0f, 0.01f);
    traffic_car_tick(car, 0, DT);
    EXPECT_NEAR(car->pos[0], x0, 0.1f);
    EXPECT_NEAR(car->pos[2], z0, 0.1f);
}

TEST_F(KnockedTest, CarsThatNeverRejoin) {
    // Each row changes one thing about a car that could otherwise rejoin, so each condition must
    // hold it back by itself.
    struct Case {
        const char *why;
        int32_t damaged;
        float health;
        uint8_t trailer;
        bool far;
    } cases[] = {
        {"damaged", 1, 100.0f, 0, false}, {"weak", 0, 30.0f, 0, false},
        {"trailer", 0, 100.0f, TRAILER_CARGO, false}, {"11 from every road", 0, 100.0f, 0, true},
    };
    for (const Case &c : cases) {
        TrafficCar *car = knocked_car(VEHICLE_SEDAN, ROAD_NS, 0, 500.0f);
        if (c.far) {
            // Moves the car 15.4 sideways from the road's x, that is 11 beyond a margin of 4.4.
            // The distance check then proves that no other road or street happens to lie close to
            // this spot.
            car->pos[0] = road_ns_x(0, 500.0f) + 11.0f + 4.4f;
            car->pos[1] = ground_under(car);
            ASSERT_GT(road_nearest(nullptr, ROAD_FLAG_STREETS, car->pos[0], car->pos[2]), 10.4f);
        }
        car->damaged = c.damaged;
        car->health = c.health;
        car->trailer = c.trailer;
        float x0 = car->pos[0];
        // Five seconds is well past the 3.3 s within which a healthy car rejoins, and rest_time
        // shows that the car really lay still rather than kept sliding.
        for (int f = 0; f < 60 * 5; f++) traffic_car_tick(car, 0, DT);
        EXPECT_TRUE(car->knocked) << c.why;
        EXPECT_GT(car->rest_time, 3.0f) << c.why;
        // Compared exactly: a resting car must not creep at all.
        EXPECT_EQ(car->pos[0], x0) << c.why;
    }
}

TEST_F(KnockedTest, HazardLampsWhileHealthy) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    g_game_time = 0.1f;   // slot 0 blinks on
    traffic_car_tick(car, 0, DT);
    EXPECT_EQ(car->signal_state, 3);
    // The test leaves the clock alone, so the lamps go out because of the health and not because
    // of the blink phase.
    car->health = 30.0f;
    traffic_car_tick(car, 0, DT);
    EXPECT_EQ(car->signal_state, 0);
}

TEST_F(KnockedTest, SmokeAndFireRates) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    car->damaged = 1;
    // 100 s of frames, so 12 a second means about 1200 smoke particles, and the tolerance of 0.8
    // allows 80 more or fewer.
    const int frames = 60 * 100;
    struct Case {
        float health;
        double smoke, fire;
    } cases[] = {{80.0f, 12.0, 0.0}, {50.0f, 12.0, 8.0}};
    for (const Case &c : cases) {
        int smoke = 0, fire = 0;
        for (int f = 0; f < frames; f++) {
            car->health = c.health;   // held, so it never burns out
            // Taken anew each frame, so the few particles of one tick never come near a full lap
            // of the ring.
            int32_t from = g_particle_next;
            traffic_car_tick(car, 0, DT);
            std::vector<Particle> ps = particles_since(from);
            for (const Particle &p : ps) {
                if (p.kind == PARTICLE_SMOKE) {
                    smoke++;
                    EXPECT_NEAR(p.pos[1], car->pos[1] + car->dims.height, 1e-4f);
                    EXPECT_GE(p.life, 1.5f);
                    EXPECT_LT(p.life, 2.5f);
                }
                if (p.kind == PARTICLE_FIRE) {
                    fire++;
                    EXPECT_NEAR(p.pos[1], car->pos[1] + 0.8f * car->dims.height, 1e-4f);
                    EXPECT_EQ(p.life, 0.5f);
                    EXPECT_EQ(p.vel[0], 0.0f);
                }
            }
        }
        double secs = frames * DT;
        EXPECT_NEAR(smoke / secs, c.smoke, 0.8) << c.health;
        EXPECT_NEAR(fire / secs, c.fire, 0.8) << c.health;
    }
}

TEST_F(KnockedTest, BurningCarAt59ExplodesAfterAbout6_6s) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    car->damaged = 1;
    car->health = 59.0f;
    float t = 0.0f;
    while (car->active && t < 20.0f) {
        traffic_car_tick(car, 0, DT);
        t += DT;
    }
    EXPECT_FALSE(car->active);
    // Health drains at 9 a second, so 59 lasts 6.56 s. The tolerance of 0.03 is a little under two
    // frames.
    EXPECT_NEAR(t, 59.0f / 9.0f, 0.03f);

    // At 60 it smokes for ever and never explodes by itself.
    car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    car->damaged = 1;
    car->health = 60.0f;
    for (int f = 0; f < 60 * 20; f++) traffic_car_tick(car, 0, DT);
    EXPECT_TRUE(car->active);
    // Exactly 60 does not drain at all, so burning starts strictly below it. The 20 s run is three
    // times what a car at 59 survives.
    EXPECT_EQ(car->health, 60.0f);
}

TEST_F(KnockedTest, DelayedExplosionIsDue) {
    TrafficCar *car = knocked_car(VEHICLE_SEDAN, STREET_NS, 3, 300.0f);
    // The timer must also run out on a car that is not knocked.
    car->knocked = 0;
    // Two ticks use up 0.033 and leave 0.007; the third passes zero and sets the car off.
    car->explode_timer = 0.04f;
    traffic_car_tick(car, 0, DT);
    traffic_car_tick(car, 0, DT);
    EXPECT_TRUE(car->active);
    traffic_car_tick(car, 0, DT);
    EXPECT_FALSE(car->active);
}

TEST_F(KnockedTest, ExplosionPointsToastAndFlash) {
    // The two rows for a sedan differ only in the trailer, which alone lifts the points from 250
    // to 400. The fire engine stays at 250.
    struct Case {
        uint32_t kind;
        uint8_t trailer;
        int points;
    } cases[] = {{VEHICLE_BUS, 0, 400},          {VEHICLE_BOX_TRUCK, 0, 400}, {VEHICLE_RV, 0, 400},
                 {VEHICLE_SEDAN, TRAILER_CARGO, 400}, {VEHICLE_SEDAN, 0, 250},   {VEHICLE_FIRE_ENGINE, 0, 250}};
    for (const Case &c : cases) {
        TrafficCar *car = knocked_car(c.kind, STREET_NS, 3, 300.0f);
        car->trailer = c.trailer;
        g_score = 1000;
        g_hit_flash = 0.0f;
        // An empty queue puts the new blast in entry 0, and an unused entry 1 then proves that
        // only one was queued.
        pending_blasts_clear();
        traffic_car_explode(car, car->pos[0], car->pos[1] - 1.0f, car->pos[2]);
        EXPECT_FALSE(car->active);
        EXPECT_EQ(g_score, 1000 + c.points) << c.kind;
        EXPECT_EQ(std::string(g_toast_corner), "+" + std::to_string(c.points));
        EXPECT_FLOAT_EQ(g_toast_corner_time, 1.2f);
        EXPECT_FLOAT_EQ(g_hit_flash, 0.5f);
        // The blast that damages the surroundings follows shortly.
        EXPECT_FLOAT_EQ(g_pending_blasts[0].power, 1.2f);
        EXPECT_FLOAT_EQ(g_pending_blasts[0].delay, 0.05f);
        // The impact point was given 1 below the car, yet the blast sits 1 above it: it is placed
        // from the car, not from the impact.
        EXPECT_FLOAT_EQ(g_pending_blasts[0].y, car->pos[1] + 1.0f);
        EXPECT_LE(g_pending_blasts[1].power, 0.0f);
    }
    // An inactive slot does nothing.
    TrafficCar *car = &g_traffic[5];
    car->active = 0;
    g_score = 7;
    traffic_car_explode(car, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_score, 7);
}

TEST_F(KnockedTest, ExplosionShattersBodyAndTrailerWithTheirForces) {
    // A Pickup with a caravan, moving and swaying; its explosion is replayed
    // call by call from the same random state.
    TrafficCar *car = nullptr;
    for (int v = 0; v < 256; v++) {
        TrafficCar *c = knocked_car(VEHICLE_PICKUP, STREET_NS, 3, 300.0f);
        // Wipes what knocked_car set up, so the car holds only what the build makes and the values
        // written below. The seed follows v, which makes the search repeatable.
        memset(c, 0, sizeof *c);
        g_rng = 0x99u + (uint32_t)v;
        traffic_car_build(c, VEHICLE_PICKUP, (uint8_t)v);
        if (c->trailer != TRAILER_NONE) {
            car = c;
            break;
        }
    }
    ASSERT_NE(car, nullptr);
    car->active = 1;
    car->pos[0] = 100.0f;
    car->pos[1] = 2.0f;
    car->pos[2] = -40.0f;
    car->vel[0] = 4.0f;
    car->vel[2] = 9.0f;
    car->heading = 0.7f;
    car->pitch = 0.05f;
    car->sway[0] = 0.02f;
    car->sway[1] = -0.03f;
    car->trailer_heading = 0.5f;
    // The replay needs the car as it was before the explosion, which at least clears active.
    TrafficCar copy = *car;

    g_rng = 0xC0FFEEu;
    debris_pool_clear();
    particles_clear();
    traffic_car_explode(car, 101.0f, 1.0f, -41.0f);
    // Saved here because the replay fills the same pool again.
    std::vector<DebrisPiece> got(g_debris, g_debris + DEBRIS_MAX);
    uint32_t rng_after = g_rng;

    g_rng = 0xC0FFEEu;
    debris_pool_clear();
    particles_clear();
    float impact[3] = {101.0f, 1.0f, -41.0f};
    float r[9];
    // The body turns with its pitch and sway, the trailer further down with its heading alone.
    part_rotation(r, copy.heading, copy.pitch + copy.sway[0], copy.sway[1]);
    // Pieces inherit part of the car's speed: 0.6 gives (2.4, 0, 5.4) for the body, while 0.5
    // gives (2, 0, 4.5) for the trailer.
    float base[3] = {0.6f * copy.vel[0], 0.6f * copy.vel[1], 0.6f * copy.vel[2]};
    // The order of body, trailer and particles has to match the explosion, because the calls share
    // one random state and one debris pool.
    for (int i = 0; i < copy.part_count; i++) part_shatter(&copy.parts[i], r, 0, copy.pos, 1.0f, base, impact, 11.0f);
    float rt[9];
    part_rotation(rt, copy.trailer_heading, 0.0f, 0.0f);
    // Trailer parts are placed from the hitch, half a car length behind the centre; a heading of 0
    // points along +z.
    float hitch[3] = {copy.pos[0] - copy.dims.half_length * sinf(copy.heading), copy.pos[1],
                      copy.pos[2] - copy.dims.half_length * cosf(copy.heading)};
    float tbase[3] = {0.5f * copy.vel[0], 0.5f * copy.vel[1], 0.5f * copy.vel[2]};
    for (int i = 0; i < copy.trailer_part_count; i++)
        part_shatter(&copy.trailer_parts[i], rt, 0, hitch, 1.0f, tbase, impact, 8.0f);
    explosion_particles_spawn(copy.pos[0], copy.pos[1] + 1.0f, copy.pos[2], 1.4f);

    // Equal end states show that the explosion drew no random number more or fewer than the
    // replay.
    EXPECT_EQ(g_rng, rng_after);
    int pieces = 0;
    for (int i = 0; i < DEBRIS_MAX; i++) {
        ASSERT_EQ(got[i].active, g_debris[i].active) << i;
        if (!got[i].active) continue;
        pieces++;
        // Byte for byte, slot by slot; the contents of inactive slots are passed over.
        EXPECT_EQ(memcmp(&got[i], &g_debris[i], sizeof(DebrisPiece)), 0) << i;
    }
    EXPECT_GE(pieces, copy.part_count + copy.trailer_part_count);
}

TEST_F(KnockedTest, TrailerFollowsItsCar) {
    TrafficCar *car = nullptr;
    for (int v = 0; v < 256 && !car; v++) {
        TrafficCar *c = &g_traffic[0];
        memset(c, 0, sizeof *c);
        g_rng = 0x1000u + (uint32_t)v;
        traffic_car_build(c, VEHICLE_PICKUP, (uint8_t)v);
        if (c->trailer != TRAILER_NONE) car = c;
    }
    ASSERT_NE(car, nullptr);
    uint8_t trailer = car->trailer;
    float length = car->trailer_length;
    // car_on_road sets up the same slot again, so the trailer is kept aside and put back
    // afterwards.
    ModelPart keep[TRAFFIC_TRAILER_PARTS];
    memcpy(keep, car->trailer_parts, sizeof keep);
    uint8_t keep_count = car->trailer_part_count;
    car_on_road(0, VEHICLE_PICKUP, ROAD_NS, 0, 600.0f, 1, 20.0f, PERSONALITY_HURRIED);
    car->trailer = trailer;
    car->trailer_length = length;
    memcpy(car->trailer_parts, keep, sizeof keep);
    car->trailer_part_count = keep_count;
    car->trailer_heading = car->heading;
    // trailer_pos lies one trailer length behind the hitch, itself half a car length behind the
    // centre. Starting in line means the first tick has nothing to correct.
    float back = car->dims.half_length + length;
    car->trailer_pos[0] = car->pos[0] - sinf(car->heading) * back;
    car->trailer_pos[1] = car->pos[1];
    car->trailer_pos[2] = car->pos[2] - cosf(car->heading) * back;

    for (int f = 0; f < 240; f++) {
        traffic_car_tick(car, 0, DT);
        float hx = car->pos[0] - car->dims.half_length * sinf(car->heading);
        float hz = car->pos[2] - car->dims.half_length * cosf(car->heading);
        float dx = hx - car->trailer_pos[0], dz = hz - car->trailer_pos[2];
        // The trailer behaves as a rigid bar: after each tick it lies exactly its length from the
        // hitch and points at it, so its heading follows from the two positions.
        EXPECT_NEAR(sqrtf(dx * dx + dz * dz), length, 1e-3f);
        EXPECT_NEAR(car->trailer_heading, atan2f(dx, dz), 1e-5f);
        EXPECT_EQ(car->trailer_pos[1], car->pos[1]);
    }
    // On a gently bending road the trailer stays almost in line.
    EXPECT_NEAR(car->trailer_heading, car->heading, 0.05f);

    // Knocked sideways it swings round behind the sliding car.
    traffic_car_hit(car, 8.0f, 0.0f, 0.0f);
    // The bar must keep its length through a second of the knocked state as well, measured from
    // the hitch where the slide has taken it.
    for (int f = 0; f < 60; f++) traffic_car_tick(car, 0, DT);
    float hx = car->pos[0] - car->dims.half_length * sinf(car->heading);
    float hz = car->pos[2] - car->dims.half_length * cosf(car->heading);
    float dx = hx - car->trailer_pos[0], dz = hz - car->trailer_pos[2];
    EXPECT_NEAR(sqrtf(dx * dx + dz * dz), length, 1e-3f);
}
