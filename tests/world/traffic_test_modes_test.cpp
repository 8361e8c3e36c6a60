// The traffic test modes and the census lines.
#include <SDL_log.h>

#include <cstdio>
#include <string>
#include <vector>

#include "world/biome.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/road_nearest.h"
#include "world/surface.h"
#include "world/traffic_test_modes.h"
#include "world/world_params.h"
#include "traffic_test_env.h"

namespace {

// Runs the test modes and checks them by the cars they leave in g_traffic and the text they log.
// While a LogCapture lives, SDL's log output goes through capture into g_lines, which the tests
// share and each new LogCapture empties. Modes that spawn around the player need the player placed
// on a road first. The census tests read a formatted line back with sscanf, so they depend on its
// wording and field order.
std::vector<std::string> g_lines;

void capture(void *, int, SDL_LogPriority, const char *message) { g_lines.push_back(message); }

struct LogCapture {
    SDL_LogOutputFunction fn;
    void *data;
    LogCapture() {
        g_lines.clear();
        // The current output function is fetched before it is replaced, so the destructor can put
        // it back even when an ASSERT leaves the test early.
        SDL_LogGetOutputFunction(&fn, &data);
        SDL_LogSetOutputFunction(capture, nullptr);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(fn, data); }
};

}  // namespace

TEST_F(TrafficTest, TlFindsTheLitCrossingNearestTheOrigin) {
    int32_t i, j;
    float x, z;
    ASSERT_TRUE(test_tl_crossing_find(&i, &j, &x, &z));
    float cx, cz;
    EXPECT_EQ(road_crossing(i, j, &cx, &cz), 1);
    EXPECT_EQ(cx, x);
    EXPECT_EQ(cz, z);
    for (int32_t a = -8; a <= 8; a++)
        for (int32_t b = -12; b <= 12; b++)
            if (road_crossing(a, b, &cx, &cz)) {
                // Squared distances order the crossings just as true ones would, and a tie is
                // allowed.
                EXPECT_GE(cx * cx + cz * cz, x * x + z * z);
            }
}

TEST_F(TrafficTest, TlSpawnsAndLogs) {
    int32_t i, j;
    float x, z;
    ASSERT_TRUE(test_tl_crossing_find(&i, &j, &x, &z));
    // The car as the placement puts it: 50 south of the crossing.
    player_at(road_ns_x(i, z - 50.0f), 0.0f, z - 50.0f, 0.0f);
    LogCapture log;
    test_mode_tl("1");
    char want[64];
    snprintf(want, sizeof want, "lights at %.0f %.0f", (double)x, (double)z);
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines.back(), want);
    int n = 0;
    for (int s = 0; s < TRAFFIC_SLOTS; s++) n += g_traffic[s].active;
    EXPECT_GT(n, 3);
}

TEST_F(TrafficTest, HwySpawnsOnLineOne) {
    player_at(road_ns_x(1, 300.0f), 0.0f, 300.0f, 0.0f);
    test_mode_hwy();
    int n = 0, on_line = 0;
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        if (!g_traffic[s].active) continue;
        n++;
        on_line += g_traffic[s].road_type == ROAD_NS && g_traffic[s].road_index == 1;
    }
    EXPECT_GT(n, 3);
    EXPECT_GT(on_line, 0);
}

TEST_F(TrafficTest, LineupStandsThreeKindsAhead) {
    player_at(500.0f, 0.0f, 200.0f, 0.4f);
    EXPECT_TRUE(test_mode_lineup(3));
    // A timer this high keeps the world's frame from starting any traffic spawns around the
    // lineup.
    EXPECT_EQ(g_tick_timer, 1e9f);
    const float ahead[3] = {9.0f, 13.2f, 17.4f}, right[3] = {-7.5f, 0.0f, 7.5f};
    // Forward is (sin, cos) of the heading and right is (cos, -sin). Slot 0, 9 ahead and 7.5 to
    // the left, lands at x = 500 + 3.50 - 6.91 = 496.60 and z = 200 + 8.29 + 2.92 = 211.21.
    float fx = sinf(0.4f), fz = cosf(0.4f);
    for (int s = 0; s < 3; s++) {
        const TrafficCar &c = g_traffic[s];
        EXPECT_EQ(c.active, 1);
        EXPECT_EQ(c.kind, 3 + s);
        EXPECT_EQ(c.knocked, 1);
        EXPECT_EQ(c.damaged, 1);
        EXPECT_EQ(c.health, 100.0f);
        EXPECT_EQ(c.trait, 1.0f);
        EXPECT_GT(c.part_count, 9);
        // A quarter turn from the player's heading shows the cars side on.
        EXPECT_FLOAT_EQ(c.heading, 0.4f - 1.5708f);
        EXPECT_NEAR(c.pos[0], 500.0f + ahead[s] * fx + right[s] * fz, 1e-3f);
        EXPECT_NEAR(c.pos[2], 200.0f + ahead[s] * fz - right[s] * fx, 1e-3f);
        EXPECT_EQ(c.pos[1], surface_height(c.pos[0], c.pos[2], 3.0f));
    }
    EXPECT_FALSE(g_traffic[3].active);
    // They stand: a few seconds of ticks leave them where they are.
    float x0 = g_traffic[1].pos[0], z0 = g_traffic[1].pos[2];
    for (int f = 0; f < 180; f++)
        for (int s = 0; s < 3; s++) traffic_car_tick(&g_traffic[s], s, 1.0f / 60.0f);
    EXPECT_EQ(g_traffic[1].pos[0], x0);
    EXPECT_EQ(g_traffic[1].pos[2], z0);
    EXPECT_TRUE(g_traffic[1].knocked);
    EXPECT_TRUE(g_traffic[1].active);
}

TEST_F(TrafficTest, LineupStopsAtTheLastKind) {
    // Kinds 19 and 20 are the last two, so the third place stays empty.
    test_mode_lineup(19);
    EXPECT_EQ(g_traffic[0].kind, VEHICLE_FIRE_ENGINE);
    EXPECT_EQ(g_traffic[1].kind, VEHICLE_RESCUE_TRUCK);
    EXPECT_FALSE(g_traffic[2].active);
    traffic_slots_clear();
    // The first lineup raised the timer, so it is reset to show that the refused call below leaves
    // it alone.
    g_tick_timer = 0.0f;
    EXPECT_FALSE(test_mode_lineup(21));
    EXPECT_FALSE(g_traffic[0].active);
    EXPECT_EQ(g_tick_timer, 0.0f);
}

TEST_F(TrafficTest, ToneSpotMeetsItsTests) {
    set_start_anywhere(0);   // a town at the origin
    const char *values[] = {"d", "u"};
    int found = 0;
    for (const char *v : values) {
        float x, z;
        // A world need not hold a spot for both values; a miss is skipped, and the count at the
        // end asks for at least one.
        if (!test_tone_spot_find(v, &x, &z)) continue;
        found++;
        BiomeSample s;
        biome_sample(&s, x, z);
        EXPECT_EQ(s.dominant, BIOME_CITY);
        EXPECT_GT(s.weight[BIOME_CITY], 0.85f);
        EXPECT_LE(road_nearest(nullptr, ROAD_FLAG_STREETS, x, z), 30.0f);
        // The seed is multiplied as unsigned so that a large one wraps instead of overflowing a
        // signed integer. A seed of 777 gives 3962.
        float n = noise2((int32_t)((uint32_t)world_seed() * 5u + 77u), x / 650.0f, z / 650.0f);
        if (v[0] == 'u')
            EXPECT_GT(n, 0.4f);
        else
            EXPECT_LT(n, -0.4f);
        // Spots lie on a grid of 64. For a negative multiple fmodf returns -0, which still equals
        // 0.
        EXPECT_EQ(fmodf(x, 64.0f), 0.0f);
        EXPECT_EQ(fmodf(z, 64.0f), 0.0f);
    }
    EXPECT_GT(found, 0);
}

TEST_F(TrafficTest, CensusLinePerCar) {
    TrafficCar *car = car_on_road(4, VEHICLE_BUS, ROAD_NS, 0, 300.0f, 1, 18.5f, PERSONALITY_HEAVY);
    car->state = TRAFFIC_CRUISE;
    car->lateral = 0.25f;
    car->brake_lit = 1;
    car->pitch = 0.0123f;
    car->sway[0] = 0.004f;
    car->sway[1] = -0.011f;
    char line[256];
    traffic_census_line(4, line, sizeof line);
    int slot, kind, who, act, brk, hit;
    float lat, cur, above, pitch, bridge, bp, br;
    ASSERT_EQ(sscanf(line,
                     "veh %d kind %d who %d act %d lat %f cur %f brk %d state %d above road %f pitch %f bridge %f bp %f "
                     "br %f",
                     &slot, &kind, &who, &act, &lat, &cur, &brk, &hit, &above, &pitch, &bridge, &bp, &br),
              13)
        << line;
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(kind, VEHICLE_BUS);
    EXPECT_EQ(who, PERSONALITY_HEAVY);
    EXPECT_EQ(act, TRAFFIC_CRUISE);
    // 0.25 is exact in binary, so rounding it to one place is a tie and goes to the even digit.
    EXPECT_FLOAT_EQ(lat, 0.2f);   // printed to one place ("0.2")
    EXPECT_FLOAT_EQ(cur, 18.5f);
    EXPECT_EQ(brk, 1);
    EXPECT_EQ(hit, 0);
    // car_on_road puts the car 0.3 above the road, so a reading of zero means the line takes that
    // ride height off.
    EXPECT_NEAR(above, 0.0f, 0.006f);   // in its lane, on the road surface
    EXPECT_FLOAT_EQ(pitch, 0.012f);
    EXPECT_EQ(bridge, 0.0f);
    EXPECT_FLOAT_EQ(bp, 0.004f);
    EXPECT_FLOAT_EQ(br, -0.011f);

    LogCapture log;
    traffic_census_log();
    // One active car gives exactly one line; empty slots are not logged.
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], line);
}

TEST_F(TrafficTest, CensusOfDrivingCarsShowsThemOnTheRoad) {
    player_at(road_ns_x(1, 300.0f), 0.0f, 300.0f, 0.0f);
    test_mode_hwy();
    for (int f = 0; f < 120; f++) {
        g_game_time += 1.0f / 60.0f;
        // The cars are ticked directly, without the world's frame, so the signal clock has to be
        // moved along by hand.
        g_signal_time = g_game_time;
        for (int s = 0; s < TRAFFIC_SLOTS; s++)
            if (g_traffic[s].active) traffic_car_tick(&g_traffic[s], s, 1.0f / 60.0f);
    }
    int n = 0;
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        if (!g_traffic[s].active) continue;
        n++;
        char line[256];
        traffic_census_line(s, line, sizeof line);
        float above = 0, cur = 0;
        // Finding the field by its label keeps this check independent of the fields in front of
        // it.
        const char *p = strstr(line, "above road ");
        ASSERT_NE(p, nullptr);
        sscanf(p, "above road %f", &above);
        sscanf(strstr(line, "cur "), "cur %f", &cur);
        // On the road, up to 0.24 lower on the shoulder. The road surface is
        // measured straight across at the car's own z, its lane point a
        // little along the road, so slopes lift it by a few centimetres.
        EXPECT_GE(above, -0.25f) << line;
        EXPECT_LE(above, 0.15f) << line;
        EXPECT_GE(cur, 0.0f) << line;
        // The fastest cruise the spawn test allows is a Sports Car on a wide road, 34 * 1.25 =
        // 42.5, so 50 leaves a margin.
        EXPECT_LT(cur, 50.0f) << line;
    }
    EXPECT_GT(n, 3);
}
