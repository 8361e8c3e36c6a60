// Rockets in flight: the drop, the trail, and what sets them off.
#include "world/living_fixture.h"

#include "world/surface.h"
#include "world/terrain_cache.h"

namespace {

// Puts one rocket at a time in slot 0, advances it with rockets_step and reads the outcome from
// the same slot, the last blast and the particle list. At speed 120 a step of 0.1 or 0.2 s covers
// 12 or 24 units, so the obstacles stand along the path of a single step, not at its end.
class Rockets : public LivingTest {
protected:
    // The slot is shared: a second launch overwrites the first, and a pointer returned earlier
    // then shows the new rocket. Fields not set here keep their old values.
    Rocket *launch(float x, float y, float z, float vx, float vy, float vz) {
        Rocket &r = g_rockets[0];
        r.pos[0] = x;
        r.pos[1] = y;
        r.pos[2] = z;
        r.vel[0] = vx;
        r.vel[1] = vy;
        r.vel[2] = vz;
        r.life = 3.0f;
        r.active = 1;
        return &r;
    }
};

TEST_F(Rockets, WithoutAHitItExplodesAfterThreeSecondsHavingDroppedAboutSixSeventyFive) {
    // Gravity of 1.5 for 3 s takes 1.5 × 3² / 2 = 6.75; the per-frame steps
    // add a little on top (the velocity is lowered before each move).
    struct Case {
        float dt, tolerance;
    } cases[] = {{1.0f / 60.0f, 0.15f}, {0.005f, 0.05f}};
    for (const Case &c : cases) {
        SetUp();
        Rocket *r = launch(0.0f, 800.0f, 0.0f, 0.0f, 0.0f, 120.0f);
        int frames = 0;
        // The frame cap ends the loop even if the rocket never goes off; the longer case needs
        // about 600 frames.
        while (r->active == 1 && frames < 1000) {
            rockets_step(c.dt);
            frames++;
        }
        int n = (int)(3.0f / c.dt + 0.5f);
        // Rounding may cost one extra frame: 180 or 181 at 1/60 s, 600 or 601 at 0.005 s.
        EXPECT_GE(frames, n);
        EXPECT_LE(frames, n + 1);
        // Lowering the velocity first makes the drop 1.5 × dt² × n(n + 1) / 2: 6.86 for 181 frames
        // at 1/60 s and 6.78 for 601 at 0.005 s, both inside their tolerances.
        EXPECT_NEAR(800.0f - r->pos[1], 6.75f, c.tolerance) << "dt " << c.dt;
        EXPECT_NEAR(r->pos[2], 120.0f * c.dt * (float)frames, 0.05f);
        EXPECT_EQ(g_last_blast.pos[1], r->pos[1]) << "the power-1 blast goes off where it ended";
        EXPECT_EQ(particles_of(PARTICLE_FIRE), 26);
    }
}

TEST_F(Rockets, LeavesATrailAndAPuffBehindEachFrame) {
    launch(0.0f, 800.0f, 0.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.02f);
    // One step writes two particles, the trail first, so the next index goes from 0 to 2.
    ASSERT_EQ(g_particle_next, 2);
    EXPECT_EQ(g_particles[0].kind, PARTICLE_TRAIL);
    EXPECT_EQ(g_particles[0].pos[2], 0.0f) << "at the position before the move";
    EXPECT_EQ(g_particles[0].life, 0.5f);
    EXPECT_EQ(g_particles[1].kind, PARTICLE_PUFF);
    EXPECT_EQ(g_particles[1].size, 0.6f);
    EXPECT_NEAR(g_rockets[0].pos[2], 2.4f, 1e-5f);
}

TEST_F(Rockets, GroundIsLookedUpFromTheHeightBeforeTheMove) {
    float g = surface_height(300.0f, 300.0f, 100.0f);
    Rocket *r = launch(300.0f, g + 0.05f, 300.0f, 0.0f, -10.0f, 1.0f);
    rockets_step(0.02f);
    EXPECT_EQ(r->active, 0);
    // The step ends about 0.2 lower, some 0.15 under the surface, and the blast goes off there
    // instead of being lifted back to the ground.
    EXPECT_NEAR(g_last_blast.pos[1], g + 0.05f - 0.2003f, 1e-3f);
}

TEST_F(Rockets, TreesAreStruckAnywhereWithinEightTenthsOfTheirModelRadius) {
    float y = terrain_height_cached(100.0f, 100.0f);
    const Model &pine = model(KIND_PINE_TREE, 0);
    ASSERT_GT(0.8f * pine.radius, KIND_PROPERTIES[KIND_PINE_TREE].hit_radius + 0.2f);
    // The rocket passes beside the trunk, inside 0.8 × the model radius.
    float off = 0.5f * (0.8f * pine.radius + KIND_PROPERTIES[KIND_PINE_TREE].hit_radius) + 0.3f;
    // The offset lies halfway between the two reaches, each widened by 0.3. With a model radius of
    // 5 and a table radius of 1, say, it is 0.5 × (4 + 1) + 0.3 = 2.8: inside 4.3 but outside 1.3,
    // so only the wider rule scores the hit.
    object_put(KIND_PINE_TREE, 0, 100.0f + off, y, 100.0f);
    Rocket *r = launch(100.0f, y + 2.0f, 95.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.1f);
    EXPECT_EQ(r->active, 0);

    // A palm tree keeps its table radius: the same pass misses it.
    SetUp();
    y = terrain_height_cached(100.0f, 100.0f);
    const Model &palm = model(KIND_PALM_TREE, 0);
    float miss = KIND_PROPERTIES[KIND_PALM_TREE].hit_radius + 0.3f + 0.05f;
    // Ensures the pine's rule would have hit here, so a miss shows that the table radius is used.
    ASSERT_LT(miss, 0.8f * palm.radius + 0.3f);
    object_put(KIND_PALM_TREE, 0, 100.0f + miss, y, 100.0f);
    r = launch(100.0f, y + 2.0f, 95.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.1f);
    EXPECT_EQ(r->active, 1);
}

TEST_F(Rockets, ObjectsAreStruckOnlyWithinTheirHeightBand) {
    float y = terrain_height_cached(100.0f, 100.0f);
    WorldObject *o = object_put(KIND_BARN, 0, 100.0f, y, 100.0f);
    float top = y + model(KIND_BARN, 0).height;
    Rocket *r = launch(100.0f, top + 0.6f, 90.0f, 0.0f, 0.0f, 120.0f);
    // One step of 0.2 s drops the rocket 1.5 × 0.2² = 0.06, so this pass ends 0.54 above the roof
    // and the next one 0.34, on either side of the limit.
    rockets_step(0.2f);
    EXPECT_EQ(r->active, 1) << "above the roof";
    r = launch(100.0f, top + 0.4f, 90.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.2f);
    EXPECT_EQ(r->active, 0);
    // A smashed (absent) object no longer stops rockets; bridges never do.
    o->present = 0;
    object_put(BRIDGE, 0, 100.0f, y, 104.0f);
    r = launch(100.0f, y + 1.0f, 90.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.2f);
    EXPECT_EQ(r->active, 1);
}

TEST_F(Rockets, TrafficCarsAreStruckAlongTheirAxisButNotAboveTheRoof) {
    float y = terrain_height_cached(200.0f, 200.0f);
    TrafficCar *car = traffic_put(0, 200.0f, y, 200.0f, 2.5f, 1.0f, 1.5f, 100.0f);
    car->heading = 1.5707964f;   // pointing along +x
    // Passing across the car's tail point (1.5 behind its centre).
    Rocket *r = launch(198.5f + 1.7f, y + 2.1f, 194.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.1f);
    EXPECT_EQ(r->active, 1) << "more than 0.5 above the roof";
    r = launch(198.5f + 1.7f, y + 1.9f, 194.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.1f);
    EXPECT_EQ(r->active, 0);
    EXPECT_LT(car->health, 100.0f) << "the blast that follows does the damage";
    // At 1.9 from the tail point the rocket is past the reach of 1.0 + 0.8, but it is only 0.4
    // from the centre at x = 200.
    r = launch(198.5f + 1.9f, y + 1.0f, 190.0f, 0.0f, 0.0f, 120.0f);
    // The earlier blast cost the car health, so it is restored before the next pass.
    g_traffic[0].active = 1;
    g_traffic[0].health = 100.0f;
    rockets_step(0.2f);
    EXPECT_EQ(r->active, 0) << "still within reach of the centre point";
    r = launch(200.0f + 1.5f + 1.81f, y + 1.0f, 190.0f, 0.0f, 0.0f, 120.0f);
    rockets_step(0.2f);
    EXPECT_EQ(r->active, 1) << "beyond the nose point by more than half width + 0.8";
}

TEST_F(Rockets, OnlyActiveSlotsFly) {
    Rocket *r = launch(0.0f, 800.0f, 0.0f, 0.0f, 0.0f, 120.0f);
    // The value 2 is nonzero, so this fails if the step flies every slot whose flag is merely set.
    r->active = 2;
    rockets_step(0.02f);
    EXPECT_EQ(r->pos[2], 0.0f);
    EXPECT_EQ(g_particle_next, 0);
}

}  // namespace
