// The effect stages of the scene: particles, rockets, the treasure beacon,
// birds, debris and the saucer, read back from the vertex lists.
#include "render/render_fixture.h"

#include <cmath>

#include "render/chest_marker.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "world/birds.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/living_test_modes.h"
#include "world/terrain.h"
#include "world/particles.h"
#include "world/rockets.h"

namespace {

// Tests place their objects straight into the global pools, run a scene stage and read the
// vertices back from g_lists. Stages append to the lists, so a test that draws twice and wants
// separate counts calls draw_lists_reset in between. Realism is on unless a test turns it off.
class EffectStages : public RenderTest {
protected:
    // The particle and debris pools are allocated before they are cleared, and the base fixture is
    // set up before either.
    void SetUp() override {
        RenderTest::SetUp();
        particle_pool_alloc();
        particles_clear();
        debris_pool_alloc();
        debris_pool_clear();
        memset(g_rockets, 0, sizeof g_rockets);
        memset(g_birds, 0, sizeof g_birds);
        g_chest_active = 0;
        g_saucer_state = 0;
        g_settings[SETTING_REALISM] = 1;
    }
    void TearDown() override {
        particles_clear();
        debris_pool_clear();
        memset(g_birds, 0, sizeof g_birds);
        memset(g_rockets, 0, sizeof g_rockets);
        RenderTest::TearDown();
    }
    // Fills slot i directly instead of spawning, so that age, life and kind are exact. The memset
    // leaves x and y at 0, which puts the particle on the z axis. The slot number can matter:
    // exhaust takes its night colour from it.
    static Particle &particle(int i, int kind, float z, float age, float life, float size = 1.0f) {
        Particle &p = g_particles[i];
        memset(&p, 0, sizeof p);
        p.pos[2] = z;
        p.age = age;
        p.life = life;
        p.size = size;
        p.kind = (uint8_t)kind;
        p.active = 1;
        return p;
    }
    // Adds g_pattern_count to the vertices of every list, so 0 means that nothing was drawn in any
    // of them.
    static int total() {
        int n = 0;
        for (int l = 0; l < LIST_COUNT; l++) n += g_lists[l].count;
        return n + g_pattern_count;
    }
};

TEST_F(EffectStages, RealismOffTurnsEveryParticleIntoAPointSprite) {
    g_settings[SETTING_REALISM] = 0;
    particle(0, PARTICLE_SMOKE, 10.0f, 0.5f, 1.0f);
    particle(1, PARTICLE_DUST, 10.0f, 0.5f, 1.0f);
    particle(2, PARTICLE_TRAIL, 10.0f, 0.5f, 1.0f);
    particle(3, PARTICLE_SPLASH, 10.0f, 0.5f, 1.0f);
    particle(4, PARTICLE_FIRE, 10.0f, 0.5f, 1.0f);
    particle(5, PARTICLE_SPARK, 10.0f, 0.5f, 1.0f);
    scene_stage_particles();
    // A point sprite is one quad of two triangles, 6 vertices, so three particles give 18.
    EXPECT_EQ(g_lists[LIST_ALPHA].count, 3 * 6) << "smoke, dust and trail at half alpha";
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 3 * 6) << "splash, fire and spark opaque";
    EXPECT_EQ(g_lists[LIST_SOFT].count, 0);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 0);
}

TEST_F(EffectStages, FarFireIsFoggedTowardTheHorizon) {
    g_settings[SETTING_REALISM] = 0;
    particle(0, PARTICLE_FIRE, 305.0f, 0.05f, 1.0f, 3.0f);   // first colour, 0xFFF6BE
    scene_stage_particles();
    ASSERT_EQ(g_lists[LIST_OPAQUE].count, 6);
    // Fog starts at 140 and is full at 470, so depth 305 gives t = 0.5. Green then goes from 246
    // toward 214 by 0.8 × 0.5, which is 233.2, cut to 233. Stored in 6 bits that is 58, and
    // widened again 58 × 255 / 63 gives 234.
    float t = (305.0f - 140.0f) / (470.0f - 140.0f);
    int g = (int)(246.0f + (214.0f - 246.0f) * 0.8f * t);
    EXPECT_EQ(g_lists[LIST_OPAQUE].v[0].g, ((g >> 2) * 255) / 63);
}

TEST_F(EffectStages, RealismMakesSoftDiscsAndGlows) {
    particle(0, PARTICLE_SMOKE, 10.0f, 0.5f, 1.0f);
    particle(1, PARTICLE_FIRE, 10.0f, 0.1f, 1.0f);
    particle(2, PARTICLE_SPARKLE, 10.0f, 0.1f, 1.0f);
    scene_stage_particles();
    // A soft disc takes 90 vertices and a glow 108; the fire and the sparkle give one glow each.
    EXPECT_EQ(g_lists[LIST_SOFT].count, 90);
    EXPECT_EQ(g_lists[LIST_GLOW].count, 2 * 108);
    EXPECT_EQ(g_lists[LIST_ALPHA].count + g_lists[LIST_OPAQUE].count, 0);
    const FlatVertex *v = g_lists[LIST_SOFT].v;
    // Half of its life is left, so the alpha is 0.5 × 0.5 × 255 = 63.75, stored as 63.
    EXPECT_EQ(v[0].a, (uint8_t)(0.5f * 0.5f * 255.0f)) << "centre alpha: R × 0.5 for smoke";
    EXPECT_EQ(v[4].a, 0) << "outer rim";
}

TEST_F(EffectStages, FreshSmokeIsInvisibleAndFadesIn) {
    particle(0, PARTICLE_SMOKE, 10.0f, 0.0f, 2.0f);
    scene_stage_particles();
    EXPECT_EQ(g_lists[LIST_SOFT].count, 0);
    // The first call added no vertices, so the lists need no reset before the second.
    g_particles[0].age = 0.12f;   // 6 % of its life: half faded in
    scene_stage_particles();
    ASSERT_EQ(g_lists[LIST_SOFT].count, 90);
    // The factors are the half fade-in, the 94 % of life left and the 0.5 for smoke: 0.235 × 255 =
    // 59.9, stored as 59.
    float a = 0.5f * (1.0f - 0.06f) * 0.5f;
    EXPECT_EQ(g_lists[LIST_SOFT].v[0].a, (uint8_t)(a * 255.0f));
}

TEST_F(EffectStages, ParticlesOutsideTheDepthBandAreSkipped) {
    // The three depths are just too near, just too far and behind the eye. Fire at 305 is still
    // drawn in the fog test, so the far limit lies between 305 and 321.
    particle(0, PARTICLE_FIRE, 0.45f, 0.1f, 1.0f);
    particle(1, PARTICLE_FIRE, 321.0f, 0.1f, 1.0f);
    particle(2, PARTICLE_FIRE, -5.0f, 0.1f, 1.0f);
    scene_stage_particles();
    EXPECT_EQ(total(), 0);
}

TEST_F(EffectStages, ExhaustIsPaleByDayAndNeonAtNight) {
    g_settings[SETTING_REALISM] = 0;
    particle(0, PARTICLE_EXHAUST, 10.0f, 0.5f, 1.0f);
    particle(1, PARTICLE_EXHAUST, 10.0f, 0.5f, 1.0f);
    scene_stage_particles();
    ASSERT_EQ(g_lists[LIST_GLOW].count, 2 * 108);
    float k = 0.5f * 1.0f * (0.03f);
    EXPECT_EQ(g_lists[LIST_GLOW].v[0].r, (int)(k * 200.0f));
    // Without the reset the pointers below would read the daytime vertices at the head of the
    // list.
    draw_lists_reset();
    g_darkness = 1.0f;
    g_night = 1.0f;
    scene_stage_particles();
    // Glows are appended in slot order at 108 vertices each, so slot 1 begins at vertex 108.
    const FlatVertex *even = g_lists[LIST_GLOW].v, *odd = g_lists[LIST_GLOW].v + 108;
    // Night triples the strength from 0.015 to 0.045. Red 200 then gives about 9 in the even slot,
    // and red 60 gives 2.7, stored as 2, in the odd one.
    float kn = 0.5f * 1.0f * (0.03f + 0.06f);
    EXPECT_EQ(even[0].r, (int)(kn * 200.0f)) << "violet 0xC85AFF";
    EXPECT_EQ(odd[0].r, (int)(kn * 60.0f)) << "cyan 0x3CE6FF";
}

TEST_F(EffectStages, ABlastShowsAsFireGlowsAndSmokeDiscs) {
    explosion_particles_spawn(0.0f, 0.0f, 30.0f, 1.0f);
    scene_stage_particles();
    // A blast of size 1 holds 26 fires, 14 sparks and 12 smokes; the first two make 40 glows, 4320
    // vertices.
    EXPECT_EQ(g_lists[LIST_GLOW].count, (26 + 14) * 108) << "every fire and spark glows";
    EXPECT_EQ(g_lists[LIST_SOFT].count, 0) << "the smoke has not faded in yet";
    // Ten steps add 0.3 of age: enough for all 12 smokes to show, while some of the glowing
    // particles are still alive.
    for (int f = 0; f < 10; f++) particles_step(0.03f);
    draw_lists_reset();
    scene_stage_particles();
    EXPECT_EQ(g_lists[LIST_SOFT].count, 12 * 90);
    EXPECT_GT(g_lists[LIST_GLOW].count, 0);
}

TEST_F(EffectStages, RocketsGlowAndFlareUnlessTooClose) {
    g_rockets[0] = {{0.0f, 0.0f, 20.0f}, {0, 0, 0}, 2.0f, 1};
    g_rockets[1] = {{0.0f, 0.0f, 0.4f}, {0, 0, 0}, 2.0f, 1};
    g_rockets[2] = {{0.0f, 0.0f, 30.0f}, {0, 0, 0}, 2.0f, 0};
    scene_stage_rockets();
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 2 * 6);
    // Three discs of 108 and two flares of 12 make 348 vertices.
    EXPECT_EQ(g_lists[LIST_GLOW].count, 3 * 108 + 2 * 12);
}

TEST_F(EffectStages, BeaconFlaresOnlyAtItsTopAndBrightensAtNight) {
    g_chest_active = 1;
    g_chest_pos[0] = 0.0f;
    g_chest_pos[1] = -10.0f;
    g_chest_pos[2] = 60.0f;
    g_chest_marker_lit = 0;
    // The copy has to be filled before the stage runs, since the check for the chest model below
    // counts its vertices.
    chest_model_copy();
    camera_set(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    scene_stage_treasure();
    // 21 beacon points, the top one with two discs and a flare.
    EXPECT_EQ(g_lists[LIST_GLOW].count, 22 * 108 + 12);
    int day_r = g_lists[LIST_GLOW].v[108].r;   // point m = 1
    draw_lists_reset();
    g_darkness = 1.0f;
    scene_stage_treasure();
    int night_r = g_lists[LIST_GLOW].v[108].r;
    // J = 0.75 at time 0; the column's light is 4 times as strong at night.
    float day = (1.0f - 0.035f) * 0.75f * 0.25f * 0.7f;
    EXPECT_EQ(day_r, (int)(150.0f * day));
    EXPECT_EQ(night_r, (int)(150.0f * 4.0f * day));
    EXPECT_GT(g_lists[LIST_OPAQUE].count + g_pattern_count, 0) << "the chest model";

    // From above the top point (closer than 0.62) the column ends without it.
    draw_lists_reset();
    // The eye is level with the top point, at -10 + 1 + 34 = 25, and 0.3 in front of it.
    camera_set(0.0f, -10.0f + 1.0f + 34.0f, 60.0f - 0.3f, 0.0f, 0.0f, 0.0f);
    scene_stage_treasure();
    // Whole discs leave no remainder, while a flare would leave 12.
    EXPECT_EQ(g_lists[LIST_GLOW].count % 108, 0) << "no flare";
}

TEST_F(EffectStages, BirdsAreDrawnInTheirPoseWithinOneHundredSeventy) {
    auto bird_at = [](int i, float z, uint8_t state, float vy, float flap) {
        Bird &b = g_birds[i];
        memset(&b, 0, sizeof b);
        b.active = 1;
        b.pos[2] = z;
        b.state = state;
        b.vel[1] = vy;
        b.flap_phase = flap;
        b.species = 2;
        return &b;
    };
    // A descending flier keeps its wings in pose 2 whatever its flap phase.
    bird_at(0, 20.0f, BIRD_FLY, -2.0f, 3.1f);
    scene_stage_birds();
    int drawn = g_lists[LIST_OPAQUE].count;
    ASSERT_GT(drawn, 0);
    EXPECT_EQ(g_unlit, 0);
    draw_lists_reset();
    // Each species has four wing poses in a row, so species 2 in pose 2 is variant 10.
    const Model &m = g_model_variants[BIRD][4 * 2 + 2];
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    g_unlit = 1;
    // Draws the expected model by hand; an equal vertex count shows that the stage picked the same
    // pose.
    model_draw(m.parts, m.part_count, R, 0, 0, 1, 0.0f, 0.12f, 20.0f, BIRD_SCALES[2] * 1.3f, 20.0f);
    g_unlit = 0;
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, drawn);

    draw_lists_reset();
    memset(g_birds, 0, sizeof g_birds);
    bird_at(0, 171.0f, BIRD_GROUND, 0.0f, 0.0f);
    bird_at(1, -2.0f, BIRD_GROUND, 0.0f, 0.0f);
    scene_stage_birds();
    EXPECT_EQ(total(), 0) << "past 170, or behind the eye";
}

TEST_F(EffectStages, ThreeFlocksAheadAllReachTheLists) {
    // What the VK_BIRDS set-up makes: three flocks 14, 20 and 26 ahead.
    for (int k = 0; k < 3; k++) {
        for (int j = 0; j < 3; j++) {
            Bird &b = g_birds[3 * k + j];
            // SetUp zeroed the pool, so the fields not set here, such as the velocity and the flap
            // phase, are 0.
            b.active = 1;
            b.species = (uint8_t)(1 + k);
            b.pos[0] = (float)(k - 1) * 4.0f + (float)j;
            b.pos[1] = -1.5f;
            b.pos[2] = 14.0f + 6.0f * (float)k;
        }
    }
    scene_stage_birds();
    EXPECT_GE(g_face_count, 9) << "every bird adds faces";
}

TEST_F(EffectStages, TheBirdsTestModeGivesThreeFlocksInView) {
    g_car_pos[0] = 0.0f;
    g_car_pos[2] = 0.0f;
    // The car stands on the terrain before the birds are placed, and the camera below takes its
    // height from the car.
    g_car_pos[1] = terrain_height(0.0f, 0.0f);
    g_car_yaw[0] = 0.0f;
    test_mode_birds();
    int birds = 0;
    for (const Bird &b : g_birds) birds += b.active;
    ASSERT_GE(birds, 3);
    camera_set(0.0f, g_car_pos[1] + 2.5f, -6.0f, 0.0f, -0.12f, 0.0f);
    scene_stage_birds();
    // Every bird that stands on the ground ahead lands in the lists.
    int ground = 0;
    for (const Bird &b : g_birds) ground += b.active && b.state == BIRD_GROUND;
    // This is only a lower bound, one face for each standing bird, because a bird model may add
    // more.
    EXPECT_GE(g_face_count, ground);
    EXPECT_GT(g_lists[LIST_OPAQUE].count, 0);
}

TEST_F(EffectStages, DebrisBeyondThreeHundredIsSkipped) {
    const float rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, size[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
    const float near_p[3] = {0.0f, 0.0f, 10.0f}, far_p[3] = {0.0f, 0.0f, 301.5f};
    debris_spawn(g_mesh_box, rot, size, 0xFF0000, 0xFF0000, 0, 0, far_p, zero);
    // The far piece is tested alone first. It stays in the pool afterwards, so the near piece
    // takes slot 1.
    scene_stage_debris();
    EXPECT_EQ(total(), 0);
    debris_spawn(g_mesh_box, rot, size, 0xFF0000, 0xFF0000, 0, 0, near_p, zero);
    scene_stage_debris();
    EXPECT_GT(g_lists[LIST_OPAQUE].count, 0);
    // The seed is the slot number joined with 0x9000, here 0x9001 for the near piece.
    EXPECT_EQ(g_draw_seed, 1 | 0x9000);
}

TEST_F(EffectStages, SaucerOnlyWhileItIsAbout) {
    g_saucer_pos[0] = 0.0f;
    g_saucer_pos[1] = 0.0f;
    g_saucer_pos[2] = 40.0f;
    scene_stage_saucer();
    EXPECT_EQ(total(), 0);
    g_saucer_state = 1;
    g_saucer_variant = 200;   // out of range: the first variant
    scene_stage_saucer();
    EXPECT_GT(total(), 0);
    // The saucer just drawn is cleared out, so the total below counts only the call with it behind
    // the camera.
    draw_lists_reset();
    g_saucer_pos[2] = -50.0f;
    scene_stage_saucer();
    EXPECT_EQ(total(), 0) << "behind the camera";
}

}  // namespace
