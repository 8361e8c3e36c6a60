// Bird flocks, perches and the flee; the saucer's steering and the height
// of the tallest object near a point.
#include "world/living_fixture.h"

#include "world/biome.h"
#include "world/living_test_modes.h"
#include "world/saucer_steer.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

namespace {

// The tests act on global birds, chunks, saucer state and random state. Where an outcome depends
// on chance, they sweep many seeds and assert that each outcome turned up.
class BirdFlocks : public LivingTest {
protected:
    // A point whose dominant terrain biome is b, on a coarse search.
    static bool biome_point(int b, float *x, float *z) {
        // Walks outward in rings 700 apart, 16 directions each, 0.3927 being a sixteenth of a
        // turn.
        for (float r = 0.0f; r < 40000.0f; r += 700.0f) {
            for (int k = 0; k < 16; k++) {
                float a = 0.3927f * (float)k;
                float px = r * cosf(a), pz = r * sinf(a);
                BiomeSample s;
                biome_sample(&s, px, pz);
                // The weight above 0.9 rejects border areas where the biome is dominant but
                // heavily mixed.
                if (s.dominant == b && s.weight[b] > 0.9f) {
                    *x = px;
                    *z = pz;
                    return true;
                }
            }
        }
        // The outputs are left unset on failure, so callers must assert the result before using
        // them.
        return false;
    }
    static int active_birds() {
        int n = 0;
        // The flag is 0 or 1, so the sum is the number of active birds.
        for (const Bird &b : g_birds) n += b.active;
        return n;
    }
};

TEST_F(BirdFlocks, DesertFlocksAreOneOrTwoOfTheLargeSpecies) {
    float x, z;
    ASSERT_TRUE(biome_point(BIOME_DESERT, &x, &z));
    bool saw_one = false, saw_two = false, saw_air = false;
    for (uint32_t seed = 1; seed < 200; seed++) {
        // Emptying the slots first makes the count below belong to this flock alone, filling from
        // slot 0.
        memset(g_birds, 0, sizeof g_birds);
        // The multiplication wraps at 32 bits and spreads neighbouring seeds apart; the low bit
        // keeps the state from being zero. Seed 2 gives 1013904226, which becomes 1013904227.
        g_rng = seed * 2654435761u | 1u;
        birds_spawn(x, z);
        int n = active_birds();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 2);
        saw_one |= n == 1;
        saw_two |= n == 2;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(g_birds[i].species, 0);
            if (g_birds[i].state == BIRD_FLOCK) {
                saw_air = true;
                float g = terrain_height(x, z);
                // Height is measured from the terrain under the flock's centre, not under the
                // bird.
                EXPECT_GE(g_birds[i].pos[1], g + 30.0f);
                EXPECT_LE(g_birds[i].pos[1], g + 45.0f);
                // Airborne birds start 25 along +x from the centre they were given.
                EXPECT_EQ(g_birds[i].pos[0], x + 25.0f);
                EXPECT_EQ(g_birds[i].centre[0], x);
            }
        }
    }
    // The limits alone would also pass if each flock had one bird, so both sizes and the airborne
    // state must have occurred.
    EXPECT_TRUE(saw_one);
    EXPECT_TRUE(saw_two);
    EXPECT_TRUE(saw_air);
}

TEST_F(BirdFlocks, CityFlocksHoldThreeToEightSmallBirdsOnTheGround) {
    float x, z;
    ASSERT_TRUE(biome_point(BIOME_CITY, &x, &z));
    // Nine entries let a flock of 8 be used as an index; the upper limit is asserted before the
    // count is recorded.
    int seen[9] = {};
    for (uint32_t seed = 1; seed < 300; seed++) {
        memset(g_birds, 0, sizeof g_birds);
        g_rng = seed * 2654435761u | 1u;
        birds_spawn(x, z);
        int n = active_birds();
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 8);
        seen[n]++;
        for (int i = 0; i < n; i++) {
            const Bird &b = g_birds[i];
            EXPECT_TRUE(b.species == 1 || b.species == 2 || b.species == 3) << (int)b.species;
            EXPECT_TRUE(b.state == BIRD_GROUND || b.state == BIRD_PERCHED);
            if (b.state == BIRD_GROUND) {
                EXPECT_LE(fabsf(b.pos[0] - x), 4.0f);
                EXPECT_LE(fabsf(b.pos[2] - z), 4.0f);
                // Ground birds take the terrain height at their own scattered position, not at the
                // flock's point.
                EXPECT_EQ(b.pos[1], terrain_height(b.pos[0], b.pos[2]));
                EXPECT_LT(b.timer, 2.0f);
            }
            EXPECT_LT(b.heading, 6.28f);
        }
    }
    // Each size from 3 to 8 has to appear somewhere in the 299 seeds.
    for (int n = 3; n <= 8; n++) EXPECT_GT(seen[n], 0) << n;
}

TEST_F(BirdFlocks, AFullishSlotArrayCutsTheFlockShort) {
    float x, z;
    ASSERT_TRUE(biome_point(BIOME_CITY, &x, &z));
    // Leaves two free slots of 32, fewer than the smallest city flock of three. Spawning must fill
    // both and stop there.
    for (int i = 0; i < 30; i++) g_birds[i].active = 1;
    birds_spawn(x, z);
    EXPECT_EQ(active_birds(), 32);
    EXPECT_EQ(g_birds[30].active, 1);
    EXPECT_EQ(g_birds[31].active, 1);
}

TEST_F(BirdFlocks, PerchHeightsByKind) {
    struct Case {
        int kind;
        float scale;
    } cases[] = {{KIND_FENCE, 1.0f},       {KIND_FARM_FENCE, 1.0f}, {KIND_POWER_POLE, 1.2f},
                 {KIND_STREET_LAMP, 0.9f}, {KIND_BARN, 1.1f},       {KIND_SILO, 1.0f},
                 {KIND_WATER_TOWER, 1.0f}};
    for (const Case &c : cases) {
        // Clears the whole chunk ring so that the object placed next is the only candidate perch.
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        WorldObject *o = object_put(c.kind, 0, 10.0f, 3.0f, 20.0f, c.scale);
        float w, h;
        object_size_jitter(o, &w, &h);
        // Only the last case uses the size jitter and the model's height; the others add fixed
        // heights. A pole at scale 1.2 gives 3 + 8.45 * 1.2 = 13.14, and a lamp at 0.9 gives 3 +
        // 6.3 = 9.3.
        float want = c.kind == KIND_FENCE || c.kind == KIND_FARM_FENCE ? 3.0f + 1.3f
                     : c.kind == KIND_POWER_POLE                       ? 3.0f + 8.45f * c.scale
                     : c.kind == KIND_STREET_LAMP                      ? 3.0f + 7.0f * c.scale
                                                                       : 3.0f + h * model(c.kind, 0).height * c.scale;
        float p[3];
        // The query point lies in the same 64-wide chunk as the object but not on it, so the
        // result must come from the object's position.
        ASSERT_EQ(perch_point_find(p, 12.0f, 22.0f), 1) << c.kind;
        EXPECT_FLOAT_EQ(p[1], want) << c.kind;
        EXPECT_LE(fabsf(p[0] - 10.0f), 0.4f);
        EXPECT_LE(fabsf(p[2] - 20.0f), 0.4f);
    }
    // A building perches on its flat roof only.
    memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
    // A negative roof_top marks a variant without a flat roof. The first variant of each sort is
    // used, and the pitched part is skipped if there is none.
    int flat = -1, pitched = -1;
    for (int v = 0; v < g_model_variant_count[KIND_BUILDING]; v++) {
        if (model(KIND_BUILDING, v).roof_top >= 0.0f && flat < 0) flat = v;
        if (model(KIND_BUILDING, v).roof_top < 0.0f && pitched < 0) pitched = v;
    }
    ASSERT_GE(flat, 0);
    WorldObject *b = object_put(KIND_BUILDING, flat, 10.0f, 0.0f, 20.0f);
    float w, h, p[3];
    object_size_jitter(b, &w, &h);
    ASSERT_EQ(perch_point_find(p, 12.0f, 22.0f), 1);
    // The building stands at height 0 with no scale given, so only the jitter and the roof ratio
    // remain.
    EXPECT_FLOAT_EQ(p[1], h * model(KIND_BUILDING, flat).roof_top);
    if (pitched >= 0) {
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        object_put(KIND_BUILDING, pitched, 10.0f, 0.0f, 20.0f);
        // Saved so that the draws made by the failing search can be counted afterwards.
        uint32_t before = g_rng;
        EXPECT_EQ(perch_point_find(p, 12.0f, 22.0f), 0);
        EXPECT_EQ(draws_between(before, g_rng), 6) << "six failed tries, one draw each";
    }
}

TEST_F(BirdFlocks, NoPerchInAChunkThatIsNotLoadedOrHoldsNothingToSitOn) {
    float p[3];
    uint32_t before = g_rng;
    // 500 / 64 rounds down to 7, so this is the chunk that is created below; here it doesn't exist
    // yet.
    EXPECT_EQ(perch_point_find(p, 500.0f, 500.0f), 0);
    EXPECT_EQ(g_rng, before) << "no draw for a chunk that is not loaded";
    chunk_make(7, 7);
    EXPECT_EQ(perch_point_find(p, 7 * 64 + 3.0f, 7 * 64 + 3.0f), 0);
    EXPECT_EQ(g_rng, before) << "no draw for an empty chunk";
    WorldObject *rock = object_put(KIND_ROCK, 0, 7 * 64 + 5.0f, 0.0f, 7 * 64 + 5.0f);
    WorldObject *fence = object_put(KIND_FENCE, 0, 7 * 64 + 9.0f, 0.0f, 7 * 64 + 9.0f);
    // The chunk now holds a rock, which is no perch, and a fence marked absent, so neither may be
    // chosen.
    fence->present = 0;
    EXPECT_EQ(perch_point_find(p, 7 * 64 + 3.0f, 7 * 64 + 3.0f), 0);
    (void)rock;
}

TEST_F(BirdFlocks, APerchedFlockClustersAroundOnePerchPoint) {
    float x, z;
    ASSERT_TRUE(biome_point(BIOME_CITY, &x, &z));
    object_put(KIND_STREET_LAMP, 0, x + 1.0f, 2.0f, z + 1.0f);
    bool found = false;
    for (uint32_t seed = 1; seed < 400 && !found; seed++) {
        memset(g_birds, 0, sizeof g_birds);
        g_rng = seed * 2654435761u | 1u;
        birds_spawn(x, z);
        // Seeds that put the flock on the ground are passed over. The first bird speaks for the
        // flock, and the loop below checks that the others share its state.
        if (g_birds[0].state != BIRD_PERCHED) continue;
        found = true;
        // Starts inverted, so the first active bird sets both limits.
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const Bird &b : g_birds) {
            if (!b.active) continue;
            EXPECT_EQ(b.state, BIRD_PERCHED);
            EXPECT_FLOAT_EQ(b.pos[1], 2.0f + 7.0f);
            lo[0] = fminf(lo[0], b.pos[0]);
            hi[0] = fmaxf(hi[0], b.pos[0]);
            lo[1] = fminf(lo[1], b.pos[2]);
            hi[1] = fmaxf(hi[1], b.pos[2]);
            // The perch point lies within 0.4 of the lamp and birds spread up to 0.6 around it,
            // half of the 1.2 width checked below, so 1.0 is the farthest.
            EXPECT_LE(fabsf(b.pos[0] - (x + 1.0f)), 1.0f);
        }
        EXPECT_LE(hi[0] - lo[0], 1.2f);
        EXPECT_LE(hi[1] - lo[1], 1.2f);
    }
    EXPECT_TRUE(found);
}

TEST_F(BirdFlocks, FleeAwayFromTheDisturbance) {
    Bird &b = g_birds[0];
    b.active = 1;
    b.state = BIRD_GROUND;
    b.pos[0] = 100.0f;
    b.pos[2] = 100.0f;
    b.timer = 1.5f;
    // There is no horizontal direction away from this point, so the flight falls back to +x
    // instead of dividing by zero. The height of 999 has no effect on it.
    bird_flee(&b, 100.0f, 999.0f, 100.0f);   // exactly at the bird
    EXPECT_EQ(b.state, BIRD_FLY);
    EXPECT_EQ(b.vel[0], 3.0f);
    EXPECT_EQ(b.vel[1], 4.5f);
    EXPECT_EQ(b.vel[2], 0.0f);
    EXPECT_EQ(b.timer, 0.0f);
    EXPECT_EQ(b.target_is_perch, 0);
    float tx = b.target[0] - 100.0f, tz = b.target[2] - 100.0f;
    float r = sqrtf(tx * tx + tz * tz);
    // The landing point is 60 to 110 away; the small margin absorbs rounding in the square root.
    EXPECT_GE(r, 60.0f - 1e-3f);
    EXPECT_LE(r, 110.0f + 1e-3f);
    // The angle is measured from +z towards +x, so +x is a quarter turn.
    float a = atan2f(tx, tz);
    EXPECT_NEAR(a, 1.5707964f, 0.6f + 1e-4f) << "along +x, turned by up to 0.6 rad";
    // No perch is loaded here, so the target rests on the terrain.
    EXPECT_FLOAT_EQ(b.target[1], terrain_height(b.target[0], b.target[2]));

    // A bird already flying ignores a second disturbance, as does one
    // circling a saucer.
    float t[3] = {b.target[0], b.target[1], b.target[2]};
    // An unchanged random state shows that the ignored calls return before drawing anything.
    uint32_t before = g_rng;
    bird_flee(&b, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(b.target[0], t[0]);
    b.state = BIRD_SAUCER;
    bird_flee(&b, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(b.state, BIRD_SAUCER);
    EXPECT_EQ(g_rng, before);

    // Away from a point to the south-west: velocity three times the unit away.
    b.state = BIRD_PERCHED;
    // The offset from the disturbance is (3, 4), of length 5, so the unit vector is (0.6, 0.8) and
    // the velocity (1.8, 2.4).
    bird_flee(&b, 97.0f, 0.0f, 96.0f);
    EXPECT_NEAR(b.vel[0], 3.0f * 0.6f, 1e-5f);
    EXPECT_NEAR(b.vel[2], 3.0f * 0.8f, 1e-5f);
}

// The fences span chunks -3 to 3, x and z from -192 to 256, well past the 110 that a bird at the
// origin can flee.
TEST_F(BirdFlocks, FleeingToAPerchMarksTheTarget) {
    // Fences all over the chunks around the bird: a perch is there when sought.
    for (int cz = -3; cz <= 3; cz++)
        for (int cx = -3; cx <= 3; cx++)
            for (int k = 0; k < 8; k++)
                object_put(KIND_FENCE, 0, 64.0f * cx + 8.0f * k + 4.0f, 1.0f, 64.0f * cz + 8.0f * k + 4.0f);
    int perched = 0, ground = 0;
    for (uint32_t seed = 1; seed < 200; seed++) {
        Bird &b = g_birds[0];
        // Zeroing puts the bird back at the origin and clears the perch flag left by the previous
        // seed.
        memset(&b, 0, sizeof b);
        b.active = 1;
        g_rng = seed * 2654435761u | 1u;
        bird_flee(&b, -1.0f, 0.0f, 0.0f);
        if (b.target_is_perch) {
            perched++;
            // The fence base at 1.0 plus its perch height of 1.3.
            EXPECT_FLOAT_EQ(b.target[1], 2.3f);
        } else {
            ground++;
        }
    }
    // Loose minimums out of 199 flights: both choices must be common, without fixing the exact
    // ratio.
    EXPECT_GT(perched, 50);
    EXPECT_GT(ground, 80);
}

TEST_F(BirdFlocks, SaucerSteersBrakesAndKeepsItsFloor) {
    float g = terrain_height(0.0f, 0.0f);
    g_saucer_pos[0] = 0.0f;
    g_saucer_pos[1] = g + 50.0f;
    g_saucer_pos[2] = 0.0f;
    g_saucer_vel[0] = 10.0f;
    // The target is 0.05 away, so almost no speed is wanted, but one step can change it by at most
    // 20 * 0.1 = 2. Speed drops from 10 to 8, and the position then moves by the new speed, 8 *
    // 0.1 = 0.8.
    saucer_steer(0.05f, g + 50.0f, 0.0f, 30.0f, 20.0f, 0.1f);
    EXPECT_NEAR(g_saucer_vel[0], 8.0f, 1e-5f) << "brakes at the acceleration limit";
    EXPECT_NEAR(g_saucer_pos[0], 0.8f, 1e-5f);

    // Far target: the wanted speed is the top speed, the change capped.
    g_saucer_vel[0] = 0.0f;
    // The wanted speed of 30 is out of reach in one step, so the same limit of 2 applies from
    // rest.
    saucer_steer(1000.0f, g + 50.0f, 0.0f, 30.0f, 20.0f, 0.1f);
    EXPECT_NEAR(g_saucer_vel[0], 2.0f, 1e-5f);
    // Near target: it slows to 1.2 × the distance.
    g_saucer_vel[0] = 0.0f;
    float x0 = g_saucer_pos[0];
    // An acceleration of 100 allows a change of 10, so the distance rule sets the speed instead of
    // the limit.
    saucer_steer(x0 + 1.0f, g + 50.0f, 0.0f, 30.0f, 100.0f, 0.1f);
    EXPECT_NEAR(g_saucer_vel[0], 1.2f, 1e-5f);

    // Never below terrain + 8; the vertical velocity is left alone.
    g_saucer_vel[1] = -30.0f;
    g_saucer_pos[1] = terrain_height(g_saucer_pos[0], g_saucer_pos[2]) + 12.0f;
    // With no acceleration the fall continues: 30 * 0.5 = 15 down from 12 above ground would end 3
    // below it, so the floor lifts the saucer to 8.
    saucer_steer(g_saucer_pos[0], g - 100.0f, 0.0f, 30.0f, 0.0f, 0.5f);
    // The saucer still drifts along x during the step, so the floor is read at its new position.
    float gh = terrain_height(g_saucer_pos[0], g_saucer_pos[2]);
    EXPECT_FLOAT_EQ(g_saucer_pos[1], gh + 8.0f);
    EXPECT_EQ(g_saucer_vel[1], -30.0f);
}

TEST_F(BirdFlocks, GroundTopHeightRisesToNearObjectsButNotSaucersOrGoneOnes) {
    float x = 1000.0f, z = 1000.0f;
    float g = terrain_height(x, z);
    EXPECT_EQ(ground_top_height(x, z), g);
    // Close enough and high enough to count, so only its kind keeps it out of the result.
    WorldObject *saucer = object_put(SAUCER, 0, x + 2.0f, g + 30.0f, z);
    EXPECT_EQ(ground_top_height(x, z), g);
    const Model &barn = model(KIND_BARN, 0);
    // Reach is the scaled radius plus 8. At scale 2 that is 2 * radius + 8, so 7.9 past the edge
    // is in and 8.1 is out.
    WorldObject *o = object_put(KIND_BARN, 0, x + barn.radius * 2.0f + 7.9f, g, z, 2.0f);
    // The barn's top is taken as 1.35 times its scaled model height, with no per-object jitter.
    EXPECT_FLOAT_EQ(ground_top_height(x, z), g + 1.35f * 2.0f * barn.height);
    o->present = 0;
    EXPECT_EQ(ground_top_height(x, z), g);
    o->present = 1;
    o->x = x + barn.radius * 2.0f + 8.1f;   // just out of reach
    EXPECT_EQ(ground_top_height(x, z), g);
    (void)saucer;
}

TEST_F(BirdFlocks, TheBirdsTestModePlacesThreeFlocksAhead) {
    float x, z;
    ASSERT_TRUE(biome_point(BIOME_CITY, &x, &z));
    g_car_pos[0] = x;
    g_car_pos[2] = z;
    g_car_yaw[0] = 0.7f;
    test_mode_birds();
    // Ground birds stand within 4 of their flock's point, perched ones near a
    // perch in its chunk; each flock is 3..8 birds in slot order.
    const float ahead[3] = {14.0f, 20.0f, 26.0f}, turn[3] = {-0.4f, 0.0f, 0.4f};
    int first = 0;
    for (int k = 0; k < 3; k++) {
        // Yaw 0 points along +z, so sine gives x and cosine gives z. The three flocks fan out at
        // 0.3, 0.7 and 1.1 radians.
        float a = 0.7f + turn[k];
        float fx = x + ahead[k] * sinf(a), fz = z + ahead[k] * cosf(a);
        int n = 0;
        // Flocks occupy consecutive slots, so counting starts where the previous flock ended and
        // stops at an empty slot or at a bird more than 4 from this flock's point.
        while (first + n < BIRD_SLOTS && g_birds[first + n].active &&
               fabsf(g_birds[first + n].pos[0] - fx) <= 4.0f && fabsf(g_birds[first + n].pos[2] - fz) <= 4.0f)
            n++;
        EXPECT_GE(n, 3) << "flock " << k;
        EXPECT_LE(n, 8) << "flock " << k;
        first += n;
    }
    // The three counts must account for all active birds, so none may be left outside its flock's
    // area.
    EXPECT_EQ(active_birds(), first);
}

}  // namespace
