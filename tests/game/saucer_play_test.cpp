// A saucer event played through the whole frame at several frame rates: a
// parked saucer near the road takes off, beams the car up, carries it over
// the land and lets it fall with a cushioned landing.
#include <SDL_scancode.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/parked_saucers.h"
#include "game/play_fixture.h"
#include "game/saucer_events.h"
#include "ui/hud.h"
#include "world/road_nearest.h"
#include "world/terrain.h"

namespace {

// The Brake and Handbrake actions' default keys.
constexpr uint16_t BRAKE = SDL_SCANCODE_DOWN, HANDBRAKE = SDL_SCANCODE_LSHIFT;

// How the carry ends: by itself after 75 s, or by a Handbrake press after the
// player has held Brake to pull the saucer down.
enum CarryEnd { BY_TIMER, BY_HANDBRAKE };
struct PlayRate {
    int fps;
    CarryEnd end;
};

class SaucerPlay : public PlayTest, public ::testing::WithParamInterface<PlayRate> {
protected:
    float dt = 0.0f;
    float t = 0.0f;   // driving seconds since the test began
    const WorldObject *parked = nullptr;

    void SetUp() override {
        PlayTest::SetUp();
        dt = 1.0f / (float)GetParam().fps;
    }
    void step() {
        frame(dt);
        t += dt;
    }
    // Puts the car on the road nearest the first parked saucer of the
    // streamed ring that stands near a road.
    bool car_near_parked_saucer() {
        const std::vector<const WorldObject *> saucers = parked_saucers();
        if (saucers.empty()) return false;
        parked = saucers[0];
        car_to_saucer(parked);
        return true;
    }
    static bool hud_shows(const char *tag) {
        HudLayout h;
        hud_layout(&h);
        for (int i = 0; i < h.tag_count; i++)
            if (strcmp(h.tag_text[i], tag) == 0) return true;
        return false;
    }
    static bool splashed() { return strcmp(g_toast, "Splash") == 0; }
};

TEST_P(SaucerPlay, TheBeamHandsOverToTheCarryWhichEndsInACushionedFall) {
    ASSERT_TRUE(car_near_parked_saucer());
    // The car has been driving for 24 s: the first take-off attempt is due.
    g_saucer_idle = 1.0f;
    const float road_y = g_car_pos[1];

    // The take-off and the approach.
    while (g_saucer_state == SAUCER_NONE && t < 2.0f) step();
    ASSERT_EQ(g_saucer_state, SAUCER_APPROACH);
    EXPECT_EQ(parked->present, 0);
    while (g_saucer_state == SAUCER_APPROACH && t < 40.0f) step();
    ASSERT_EQ(g_saucer_state, SAUCER_BEAM);

    // The beam lifts the car to the saucer and hands it to the carry within
    // a few seconds.
    const float beam_start = t;
    float car_y = g_car_pos[1], gap = 0.0f;
    while (g_saucer_state == SAUCER_BEAM && t < beam_start + 10.0f) {
        step();
        if (g_saucer_state == SAUCER_BEAM) {
            EXPECT_STREQ(g_toast_corner, "Handbrake or Fly Breaks Free");
        }
        car_y = g_car_pos[1];
        gap = g_saucer_pos[1] - g_car_pos[1];
    }
    ASSERT_EQ(g_saucer_state, SAUCER_CARRY) << "beam lasted " << t - beam_start << " s, gap " << gap;
    EXPECT_LT(t - beam_start, 3.0f);
    EXPECT_GT(car_y, road_y + 2.0f);
    EXPECT_LT(gap, SAUCER_CARRY_DROP);
    EXPECT_FALSE(splashed());

    // The carry: the car hangs under the saucer, which takes it over the
    // land, and the HUD says so.
    const float carry_start = t;
    step();
    EXPECT_NEAR(g_car_pos[1], car_y, 0.5f) << "the car jumps at the handover";
    EXPECT_TRUE(hud_shows("Saucer Has You"));
    const bool by_timer = GetParam().end == BY_TIMER;
    // Holding Brake tips the nose down and then pulls the saucer down.
    if (!by_timer) key_hold(BRAKE);
    const float carry_for = by_timer ? 80.0f : 3.5f;
    float lowest = 1e9f, travel = 0.0f;
    while (g_saucer_state == SAUCER_CARRY && t < carry_start + carry_for) {
        EXPECT_FLOAT_EQ(g_car_pos[1], g_saucer_pos[1] - SAUCER_CARRY_DROP);
        const float above = g_car_pos[1] - terrain_height(g_car_pos[0], g_car_pos[2]);
        if (above < lowest) lowest = above;
        const float x = g_car_pos[0], z = g_car_pos[2];
        step();
        travel += sqrtf((g_car_pos[0] - x) * (g_car_pos[0] - x) + (g_car_pos[2] - z) * (g_car_pos[2] - z));
    }
    EXPECT_GT(lowest, 3.0f);
    if (by_timer) {
        ASSERT_EQ(g_saucer_state, SAUCER_LEAVE);
        EXPECT_NEAR(t - carry_start, 75.0f, 1.5f * dt);
        // Carried at up to 20 a second toward far points.
        EXPECT_GT(travel, 600.0f);
    } else {
        ASSERT_EQ(g_saucer_state, SAUCER_CARRY);
        EXPECT_LT(g_car_yaw[1], -0.9f);
        EXPECT_GT(g_saucer_descend, 0.5f);
        key_hold(BRAKE, false);
        key_hold(HANDBRAKE);
        step();
        key_hold(HANDBRAKE, false);
        ASSERT_EQ(g_saucer_state, SAUCER_LEAVE);
    }
    EXPECT_FALSE(hud_shows("Saucer Has You"));

    // The release: the car falls and lands cushioned, unhurt.
    EXPECT_EQ(g_car_airborne, 1);
    EXPECT_EQ(g_soft_landing, 1);
    const float release = t;
    while (g_car_airborne && t < release + 10.0f) step();
    EXPECT_EQ(g_car_airborne, 0);
    EXPECT_FLOAT_EQ(g_car_health, 100.0f);
    EXPECT_EQ(g_car_wrecked, 0);
}

// The whole 75 s at the lowest rate; the higher rates, where the beam's
// timing differs most, end the carry early so the suite stays quick.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SaucerPlay,
                         ::testing::Values(PlayRate{20, BY_TIMER}, PlayRate{60, BY_HANDBRAKE},
                                           PlayRate{144, BY_HANDBRAKE}),
                         [](const ::testing::TestParamInfo<PlayRate> &info) {
                             return std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
