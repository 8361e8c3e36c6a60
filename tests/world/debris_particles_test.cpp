// Particles and debris: emitter counts, the rings' overwrite rules, the
// shatter grid, and the tumble, split, rest and sink of pieces.
#include "world/living_fixture.h"

#include "render/model_draw.h"
#include "world/overpass.h"
#include "world/run_pools.h"

namespace {

class Particles : public LivingTest {};
class Debris : public LivingTest {
protected:
    // Parts and pieces here carry the handle g_mesh_box, so the meshes must be built before a
    // helper reads it. Particles has no such step, and a test there that spawns debris calls
    // meshes_build itself.
    void SetUp() override {
        LivingTest::SetUp();
        meshes_build();
    }
    // The part is unturned and grey. Every field not set here is zero, so a test changes only what
    // it is about, such as the mesh or the paint slot.
    static ModelPart box_part(float sx, float sy, float sz) {
        ModelPart p;
        memset(&p, 0, sizeof p);
        p.mesh = g_mesh_box;
        p.rot[0] = p.rot[4] = p.rot[8] = 1.0f;
        p.size[0] = sx;
        p.size[1] = sy;
        p.size[2] = sz;
        p.colour = p.colour2 = 0x808080;
        return p;
    }
    // The last integer before the position is the generation, 0 for a piece that has not been
    // split. At the default size the cube reaches 0.5 below its centre, which is where the heights
    // used by the landing tests come from.
    static DebrisPiece *piece_at(float x, float y, float z, float vy, float size = 1.0f) {
        const float rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, s[3] = {size, size, size};
        const float pos[3] = {x, y, z}, vel[3] = {0.0f, vy, 0.0f};
        return debris_spawn(g_mesh_box, rot, s, 0xFFFFFF, 0xFFFFFF, 0, 0, pos, vel);
    }
};

TEST_F(Particles, ExplosionCountsFollowThePower) {
    struct Case {
        float power;
        int fire, smoke, spark;
    } cases[] = {{1.0f, 26, 12, 14}, {0.7f, 18, 8, 9}, {2.0f, 52, 24, 28}, {1.8f, 46, 21, 25}};
    for (const Case &c : cases) {
        particles_clear();
        explosion_particles_spawn(0.0f, 0.0f, 0.0f, c.power);
        EXPECT_EQ(particles_of(PARTICLE_FIRE), c.fire) << c.power;
        EXPECT_EQ(particles_of(PARTICLE_SMOKE), c.smoke) << c.power;
        EXPECT_EQ(particles_of(PARTICLE_SPARK), c.spark) << c.power;
        // particles_clear puts the cursor back to 0, so after one explosion it equals the number
        // emitted.
        EXPECT_EQ(g_particle_next, c.fire + c.smoke + c.spark);
    }
}

TEST_F(Particles, ExplosionPartsStayInTheirRanges) {
    explosion_particles_spawn(10.0f, 5.0f, -3.0f, 1.0f);
    // At power 1 the explosion fills the first 26 + 12 + 14 = 52 slots.
    for (int i = 0; i < 52; i++) {
        const Particle &p = g_particles[i];
        float dx = p.pos[0] - 10.0f, dy = p.pos[1] - 5.0f, dz = p.pos[2] + 3.0f;
        float r = sqrtf(dx * dx + dy * dy + dz * dz);
        if (p.kind == PARTICLE_FIRE) {
            EXPECT_LE(r, 1.5f + 1e-5f);
            EXPECT_GE(p.life, 0.35f);
            EXPECT_LE(p.life, 0.9f);
        } else if (p.kind == PARTICLE_SMOKE) {
            EXPECT_LE(r, 2.0f + 1e-5f);
            EXPECT_GE(p.vel[1], 2.0f);
            EXPECT_LE(p.vel[1], 5.0f);
        } else {
            // Sparks start exactly at the centre, while fire and smoke are scattered round it.
            EXPECT_EQ(r, 0.0f);
            EXPECT_EQ(p.size, 0.25f);
        }
    }
}

TEST_F(Particles, UnitVectorsAreUnitAndTakeThreeDrawsPerTry) {
    for (int k = 0; k < 200; k++) {
        uint32_t before = g_rng;
        float v[3];
        rng_unit_vector(v);
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0f, 1e-5f);
        // A rejected try costs three more draws, so the number of draws varies but stays a
        // multiple of three. Other users of g_rng get a different sequence if this changes.
        long n = draws_between(before, g_rng);
        EXPECT_GT(n, 0);
        EXPECT_EQ(n % 3, 0);
    }
}

TEST_F(Particles, RingOverwritesTheSlotUnderTheCursor) {
    const float pos[3] = {0, 0, 0}, vel[3] = {0, 0, 0};
    // Each particle's size is its slot number, so a slot that still holds its own number has not
    // been overwritten. Filling the whole ring brings the cursor back to 0.
    for (int i = 0; i < PARTICLES_MAX; i++) particle_emit(PARTICLE_DUST, pos, vel, 5.0f, (float)i);
    EXPECT_EQ(g_particle_next, 0);
    const float vel2[3] = {1, 0, 0};
    particle_emit(PARTICLE_SPARK, pos, vel2, 1.0f, 7.0f);
    particle_emit(PARTICLE_SPARK, pos, vel2, 1.0f, 8.0f);
    EXPECT_EQ(g_particle_next, 2);
    EXPECT_EQ(g_particles[0].kind, PARTICLE_SPARK);
    EXPECT_EQ(g_particles[1].size, 8.0f);
    // Two sparks replaced slots 0 and 1; slot 2 still has the size it was filled with.
    EXPECT_EQ(g_particles[2].size, 2.0f);
    EXPECT_EQ(particles_of(PARTICLE_DUST) + particles_of(PARTICLE_SPARK), PARTICLES_MAX);
}

TEST_F(Particles, StepMovesEachKindByItsRule) {
    const float pos[3] = {0, 0, 0}, vel[3] = {1.0f, 2.0f, 0.0f};
    const float dt = 0.05f;
    int kinds[] = {PARTICLE_FIRE, PARTICLE_SMOKE, PARTICLE_SPARK, PARTICLE_DUST, PARTICLE_EXHAUST, PARTICLE_PUFF,
                   PARTICLE_BEAM, PARTICLE_SPLASH, PARTICLE_SPARKLE, PARTICLE_TRAIL};
    for (int k : kinds) particle_emit(k, pos, vel, 1.0f, 1.0f);
    particles_step(dt);
    auto vy = [&](int i) { return g_particles[i].vel[1]; };
    // Fire slows by drag first and then gains its lift: 2 × exp(−0.15) + 0.15, about 1.871. Adding
    // the lift before the drag would give a smaller number.
    EXPECT_NEAR(vy(0), 2.0f * expf(-3.0f * dt) + 3.0f * dt, 1e-6f);
    EXPECT_NEAR(g_particles[0].size, 1.0f + 0.6f * dt, 1e-6f);
    EXPECT_NEAR(vy(1), 2.0f * expf(-0.8f * dt) + 0.6f * dt, 1e-6f);
    EXPECT_NEAR(g_particles[1].size, 1.0f + 0.7f * dt, 1e-6f);
    EXPECT_NEAR(vy(2), 2.0f - 15.0f * dt, 1e-6f);
    // Sparks have no drag, so the sideways speed is exactly what it was.
    EXPECT_EQ(g_particles[2].vel[0], 1.0f);
    EXPECT_EQ(g_particles[2].size, 1.0f);
    // Dust goes the other way round from fire: the fall is taken off before the drag, (2 − 0.1) ×
    // exp(−0.075), about 1.763.
    EXPECT_NEAR(vy(3), (2.0f - 2.0f * dt) * expf(-1.5f * dt), 1e-6f);
    EXPECT_NEAR(g_particles[4].vel[0], expf(-1.2f * dt), 1e-6f);
    EXPECT_NEAR(g_particles[4].size, 1.0f + 0.9f * dt, 1e-6f);
    EXPECT_NEAR(g_particles[5].size, 1.0f + 1.5f * dt, 1e-6f);
    EXPECT_NEAR(g_particles[6].size, 1.0f + 0.8f * dt, 1e-6f);
    // The position moves by the speed already updated in this step: 1.25 × 0.05 = 0.0625, where
    // the old speed would have given 0.1.
    EXPECT_NEAR(g_particles[2].pos[1], (2.0f - 15.0f * dt) * dt, 1e-6f);
    EXPECT_NEAR(g_particles[0].age, dt, 1e-7f);
    // Each dies when its age reaches its life.
    for (int i = 0; i < 19; i++) particles_step(dt);
    // The first step and these nineteen make twenty of 0.05, which brings the age to the life of
    // 1.0.
    EXPECT_EQ(particles_of(PARTICLE_FIRE), 0);
}

TEST_F(Particles, DustSpreadsOverTheGivenHalfSize) {
    dust_particles_spawn(22, 10.0f, 2.0f, 20.0f, 3.0f);
    EXPECT_EQ(particles_of(PARTICLE_DUST), 22);
    for (int i = 0; i < 22; i++) {
        const Particle &p = g_particles[i];
        EXPECT_GE(p.pos[0], 7.0f);
        EXPECT_LE(p.pos[0], 13.0f);
        // The half size spreads the dust sideways only; in height it starts between the given y
        // and 1 above it.
        EXPECT_GE(p.pos[1], 2.0f);
        EXPECT_LE(p.pos[1], 3.0f);
        EXPECT_GE(p.size, 1.0f);
        EXPECT_LE(p.size, 2.4f);
        EXPECT_GE(p.life, 0.8f);
        EXPECT_LE(p.life, 1.8f);
    }
}

TEST_F(Debris, LongBoxSplitsIntoAGridOfThree) {
    ModelPart part = box_part(10.0f, 2.0f, 1.0f);
    const float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0, 0, 0}, zero[3] = {0, 0, 0};
    const float impact[3] = {0, -1, 0};
    part_shatter(&part, R, SHATTER_BURST, origin, 1.0f, zero, impact, 10.0f);
    // The box is cut along x alone, the one side over 4.5. The three centres lie at −3.33, 0 and
    // 3.33, and the pieces take slots in that order.
    ASSERT_EQ(debris_active(), 3);
    for (int i = 0; i < 3; i++) {
        const DebrisPiece &d = g_debris[i];
        EXPECT_NEAR(d.size[0], 10.0f / 3.0f, 1e-5f);
        EXPECT_EQ(d.size[1], 2.0f);
        EXPECT_EQ(d.size[2], 1.0f);
        EXPECT_EQ(d.generation, 1);
        EXPECT_NEAR(d.pos[0], -5.0f + (i + 0.5f) * 10.0f / 3.0f, 1e-5f);
        EXPECT_EQ(d.burning, 0);
        EXPECT_GE(d.life, 8.0f);
        EXPECT_LE(d.life, 16.0f);
    }
}

TEST_F(Debris, SmallAndNonBoxPartsStayWhole) {
    const float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0, 0, 0}, zero[3] = {0, 0, 0};
    const float impact[3] = {0, 0, 0};
    ModelPart small = box_part(4.4f, 4.4f, 4.4f);
    part_shatter(&small, R, SHATTER_BURST, origin, 1.0f, zero, impact, 10.0f);
    EXPECT_EQ(debris_active(), 1);
    // A part that stays whole keeps generation 0, while pieces cut from a grid start at 1 and so
    // have one split fewer left to them.
    EXPECT_EQ(g_debris[0].generation, 0);
    debris_pool_clear();
    ModelPart ball = box_part(30.0f, 30.0f, 30.0f);
    // The mesh decides here, not the size: at 30 a side a box would be cut.
    ball.mesh = g_mesh_ball;
    part_shatter(&ball, R, SHATTER_BURST, origin, 1.0f, zero, impact, 10.0f);
    EXPECT_EQ(debris_active(), 1);
    // Scale counts: the box above at scale 2 is cut (8.8 > 4.5).
    debris_pool_clear();
    part_shatter(&small, R, SHATTER_BURST, origin, 2.0f, zero, impact, 10.0f);
    EXPECT_GT(debris_active(), 1);
}

TEST_F(Debris, CrumblingMakesShortLivedBurningPieces) {
    ModelPart part = box_part(2.0f, 2.0f, 2.0f);
    const float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0, 0, 0}, zero[3] = {0, 0, 0};
    part_shatter(&part, R, SHATTER_CRUMBLE, origin, 1.0f, zero, origin, 13.0f);
    ASSERT_EQ(debris_active(), 1);
    EXPECT_EQ(g_debris[0].burning, 1);
    EXPECT_GE(g_debris[0].life, 1.8f);
    EXPECT_LE(g_debris[0].life, 2.4f);
    EXPECT_GE(g_debris[0].vel[1], 0.0f);
    EXPECT_LE(g_debris[0].vel[1], 2.5f);
    // The piece carries the burning flag, yet the global count is still 0 straight after the
    // shatter, so the two do not move together at this point.
    EXPECT_EQ(g_debris_burning, 0);
}

TEST_F(Debris, PaintSlotsTakeTheObjectColours) {
    ModelPart part = box_part(1.0f, 1.0f, 1.0f);
    part.paint_slot = 1;
    const float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0, 0, 0}, zero[3] = {0, 0, 0};
    // part_shatter takes the object's colour seed from this global, not from an argument. It is
    // put back to 0 before the checks so that it does not reach later shatters.
    g_color_seed = 1234;
    part_shatter(&part, R, SHATTER_BURST, origin, 1.0f, zero, origin, 10.0f);
    g_color_seed = 0;
    EXPECT_EQ(g_debris[0].colour, palette_pick(1234, 1));
    EXPECT_EQ(g_debris[0].colour2, palette_pick(1234, 1));
}

TEST_F(Debris, PoolTakesTheNextFreePieceAndOverwritesOnlyWhenFull) {
    for (int i = 0; i < DEBRIS_MAX; i++) piece_at((float)i, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_debris_next, 0);
    EXPECT_EQ(debris_active(), DEBRIS_MAX);
    g_debris[7].active = 0;
    g_debris[200].active = 0;
    DebrisPiece *a = piece_at(-1.0f, 50.0f, 0.0f, 0.0f);
    // The search starts at the cursor, 0, passes the used slots 0 to 6 and takes 7. The next one
    // starts at 8 and runs on to 200, which leaves the cursor at 201 for the piece that finds the
    // pool full.
    EXPECT_EQ(a - g_debris, 7);
    EXPECT_EQ(g_debris_next, 8);
    DebrisPiece *b = piece_at(-2.0f, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(b - g_debris, 200);
    // All in use: the piece under the cursor goes.
    DebrisPiece *c = piece_at(-3.0f, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(c - g_debris, 201);
    EXPECT_EQ(g_debris_next, 202);
    EXPECT_EQ(c->pos[0], -3.0f);
}

TEST_F(Debris, HardLandingSplitsAndSoftLandingBouncesToRest) {
    float g = terrain_height_cached(0.0f, 0.0f);
    // At 8 a second the cube falls at least 0.16 in the step, from a gap of 0.1, so it hits the
    // ground at speed. The spin is zeroed to keep it square to the ground.
    DebrisPiece *d = piece_at(0.0f, g + 0.6f, 0.0f, -8.0f, 1.0f);
    d->angvel[0] = d->angvel[1] = d->angvel[2] = 0.0f;
    debris_step(0.02f);
    // The halves go into the slots after the cursor, which has already passed this one, so the
    // parent's slot is left free.
    EXPECT_EQ(d->active, 0);
    EXPECT_EQ(debris_active(), 2);
    for (int i = 0; i < DEBRIS_MAX; i++) {
        if (!g_debris[i].active) continue;
        EXPECT_EQ(g_debris[i].generation, 1);
        // The volume is checked because it is 0.5 whichever side of the cube was halved.
        EXPECT_EQ(g_debris[i].size[0] * g_debris[i].size[1] * g_debris[i].size[2], 0.5f);
        EXPECT_GT(g_debris[i].vel[1], 0.0f);
    }

    debris_pool_clear();
    DebrisPiece *e = piece_at(0.0f, g + 0.52f, 0.0f, -1.0f, 1.0f);
    e->angvel[0] = e->angvel[1] = e->angvel[2] = 0.0f;
    debris_step(0.02f);
    EXPECT_EQ(e->active, 1);
    EXPECT_EQ(e->resting, 1);
    EXPECT_EQ(e->vel[1], 0.0f);
    // The centre is set half the cube's height above the ground, so it does not stay sunk by the
    // depth of the last step.
    EXPECT_NEAR(e->pos[1], g + 0.5f, 1e-4f);
}

TEST_F(Debris, LongPiecesQuarterAndGenerationThreeOnlyBounces) {
    float g = terrain_height_cached(0.0f, 0.0f);
    const float rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, s[3] = {2.0f, 1.0f, 1.0f};
    const float pos[3] = {0.0f, g + 0.55f, 0.0f}, vel[3] = {0.0f, -9.0f, 0.0f};
    debris_spawn(g_mesh_box, rot, s, 0, 0, 0, 0, pos, vel);
    debris_step(0.02f);
    EXPECT_EQ(debris_active(), 4) << "2 > 1.6: halves x and the next axis of the tie";
    EXPECT_EQ(particles_of(PARTICLE_DUST), 3) << "largest 2 > 1.2 kicks up dust";
    for (int i = 0; i < DEBRIS_MAX; i++) {
        if (!g_debris[i].active) continue;
        // Four pieces of 1 × 0.5 × 1 add up to the 2 × 1 × 1 of the parent.
        EXPECT_EQ(g_debris[i].size[0], 1.0f);
        EXPECT_EQ(g_debris[i].size[1], 0.5f);
        EXPECT_EQ(g_debris[i].size[2], 1.0f);
    }

    debris_pool_clear();
    // Size, place and speed are the same as above, so only the generation of 3 keeps this piece
    // from splitting.
    DebrisPiece *d = debris_spawn(g_mesh_box, rot, s, 0, 0, 0, 3, pos, vel);
    debris_step(0.02f);
    EXPECT_EQ(debris_active(), 1);
    EXPECT_EQ(d->active, 1);
    EXPECT_GT(d->vel[1], 0.0f);
}

TEST_F(Debris, RestingPieceWakesUnderAFastCarAndSinksAtTheEnd) {
    float g = terrain_height_cached(0.0f, 0.0f);
    DebrisPiece *d = piece_at(0.0f, g + 0.5f, 0.0f, 0.0f);
    d->resting = 1;
    d->vel[0] = d->vel[1] = d->vel[2] = 0.0f;
    // The car is about 1.4 away from the piece in both steps; only its speed changes, from 3 to
    // 10.
    g_car_pos[0] = 1.0f;
    g_car_pos[2] = 1.0f;
    g_car_vel[2] = 3.0f;
    debris_step(0.02f);
    EXPECT_EQ(d->resting, 1) << "too slow";
    g_car_vel[2] = 10.0f;
    debris_step(0.02f);
    EXPECT_EQ(d->resting, 0);
    EXPECT_GE(d->vel[1], 3.0f);

    debris_pool_clear();
    // This piece lies far from the car, which is still moving at 10 and would wake it if near.
    // Being at rest, it is not set on the terrain either, so its height changes by the sinking
    // alone, 0.09 in this step.
    DebrisPiece *s = piece_at(100.0f, 0.0f, 100.0f, 0.0f);
    s->resting = 1;
    s->life = 2.0f;
    s->age = 0.6f;
    float y = s->pos[1];
    debris_step(0.1f);
    EXPECT_NEAR(s->pos[1], y - (0.5f + 0.4f) * 0.1f, 1e-5f);
    s->age = 2.0f;
    debris_step(0.1f);
    EXPECT_EQ(s->active, 0);
}

TEST_F(Debris, LandsOnABridgeDeckItIsAboveAndFallsPastOneItIsBelow) {
    // Look for a deck point along the east-west road lines.
    float dx = 0.0f, dz = 0.0f, deck = NO_SURFACE;
    // NO_SURFACE lies below −1e8, so the same test means "not found yet" and ends both outer loops
    // once the inner one breaks. The roads curve, hence the band of 40 to each side of the
    // straight line.
    for (int j = -3; j <= 3 && deck < -1e8f; j++) {
        for (float x = -20000.0f; x <= 20000.0f && deck < -1e8f; x += 16.0f) {
            float cz = 1024.0f * (float)j;
            for (float z = cz - 40.0f; z <= cz + 40.0f; z += 2.0f) {
                float h = overpass_deck_height(x, z);
                // The 5 of clearance leaves the second piece, which starts 1.5 under the deck,
                // room to fall without meeting the ground.
                if (h > terrain_height_cached(x, z) + 5.0f) {
                    deck = h;
                    dx = x;
                    dz = z;
                    break;
                }
            }
        }
    }
    if (deck < -1e8f) GTEST_SKIP() << "no overpass deck near the origin for this seed";
    DebrisPiece *above = piece_at(dx, deck + 0.51f, dz, -1.0f);
    above->angvel[0] = above->angvel[1] = above->angvel[2] = 0.0f;
    debris_step(0.02f);
    EXPECT_NEAR(above->pos[1], deck + 0.5f, 1e-3f);
    debris_pool_clear();
    // The top of the cube is 1 below the deck, so the deck must not pull it up; it has to go on
    // falling.
    DebrisPiece *below = piece_at(dx, deck - 1.5f, dz, -1.0f);
    debris_step(0.02f);
    EXPECT_LT(below->pos[1], deck - 1.5f);
}

}  // namespace

namespace {

TEST_F(Particles, ANewRunStartsWithEmptyPools) {
    meshes_build();
    explosion_particles_spawn(0.0f, 0.0f, 0.0f, 1.0f);
    const float rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, s[3] = {1, 1, 1}, p[3] = {0, 5, 0};
    debris_spawn(g_mesh_box, rot, s, 0, 0, 0, 0, p, p);
    // The rocket is switched on by hand in a slot other than the first, so clearing only slot 0
    // would not pass.
    g_rockets[3].active = 1;
    explosion_schedule(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    run_pools_clear();
    EXPECT_EQ(particles_of(PARTICLE_FIRE), 0);
    EXPECT_EQ(g_particle_next, 0);
    EXPECT_EQ(debris_active(), 0);
    EXPECT_EQ(g_rockets[3].active, 0);
    // For a scheduled blast the cleared state shows as a power of 0.
    EXPECT_EQ(g_pending_blasts[0].power, 0.0f);
}

}  // namespace
