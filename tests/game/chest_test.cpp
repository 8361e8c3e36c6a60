/*
 * Checks the treasure chest from placement through settling to opening, with its coins, unlocks
 * and saved values. Chest, car, random state and store are globals that the fixture sets before
 * each test. Many tests replay the expected random draws on a copy of the state, compute the
 * resulting spot and require an exact match, so the number and order of draws are part of what is
 * tested. For the settling tests the chunks around the chest are emptied and marked ready first,
 * since settling waits for them.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "game/chest.h"
#include "game/game_state.h"
#include "game/unlocks.h"
#include "models/rng.h"
#include "persist/kv_store.h"
#include "world/chunk_test_env.h"
#include "world/kind_properties.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/roads.h"

namespace {

// Offsets of the four points, 4 away along each axis, at which the slope around a spot is sampled.
const float NEIGHBOURS[4][2] = {{4.0f, 0.0f}, {-4.0f, 0.0f}, {0.0f, 4.0f}, {0.0f, -4.0f}};

// Largest height difference between a spot and its four neighbours, up or down. The tests count a
// result below 0.3 as flat enough to settle and use one above 2.2 as too steep.
float steepest_neighbour(float x, float z) {
    const float h0 = chest_ground_height(x, z);
    float m = 0.0f;
    for (const auto &n : NEIGHBOURS) m = fmaxf(m, fabsf(chest_ground_height(x + n[0], z + n[1]) - h0));
    return m;
}

// The first grid point of the seed-777 world that satisfies `good`.
template <typename F>
bool grid_find(F good, float *ox, float *oz) {
    // Covers x from 100 to 6269 and z from 100 to 5871, with x running fastest. The order is
    // fixed, so the same condition finds the same spot on each call.
    for (int j = 0; j < 200; j++)
        for (int i = 0; i < 200; i++) {
            const float x = 100.0f + (float)i * 31.0f, z = 100.0f + (float)j * 29.0f;
            if (good(x, z)) {
                *ox = x;
                *oz = z;
                return true;
            }
        }
    // The outputs are left unset here, so callers assert the result before using them.
    return false;
}

// Number of draws between two states of g_rng, up to a limit (−1 beyond).
int draws_between(uint32_t from, uint32_t to, int limit = 4000) {
    for (int n = 0; n <= limit; n++) {
        // Compared before drawing, so equal states give 0 and a match after exactly `limit` draws
        // still counts. `from` is a copy, and the caller's state does not move.
        if (from == to) return n;
        xorshift32(from);
    }
    return -1;
}

// The draws of one sparkle: a rejected direction is drawn again.
void sparkle_draws_mirror() {
    // Points in a cube are drawn until one falls in the unit ball but at least 0.1 from its
    // centre. Each rejection costs three more draws, so a sparkle takes 5, 8, 11 or more.
    for (;;) {
        const float x = 2.0f * rng_float() - 1.0f;
        const float y = 2.0f * rng_float() - 1.0f;
        const float z = 2.0f * rng_float() - 1.0f;
        const float q = x * x + y * y + z * z;
        if (q >= 0.01f && q <= 1.0f) break;
    }
    // The values do not matter here; the two calls only move g_rng on as far as a real sparkle
    // does.
    rng_float();
    rng_float();
}

}  // namespace

// Gives each test an empty store, a fixed random state, no coins and no chest, with the car on a
// road, and puts back the store, random state, car and coins afterwards.
class ChestTest : public ChunkWorldTest {
protected:
    void SetUp() override {
        ChunkWorldTest::SetUp();
        // Saved whole before kv_clear, because openings write to the store and those entries must
        // not reach later tests.
        saved_kv_ = g_kv;
        kv_clear();
        saved_rng_ = g_rng;
        memcpy(saved_car_, g_car_pos, sizeof saved_car_);
        saved_coins_ = g_coins;
        g_rng = 0x2468ACE1u;
        g_coins = 0;
        g_unlock_step = 0;
        g_chests_opened = 0;
        g_toast[0] = 0;
        g_toast_time = 0.0f;
        g_chest_active = 0;
        g_chest_settled = 0;
        g_chest_moves = 0;
        car_at(road_ns_x(0, 0.0f), 0.0f);
    }
    void TearDown() override {
        // The chest's globals are put back before the base class tears down the world that was set
        // up first.
        g_kv = saved_kv_;
        g_rng = saved_rng_;
        memcpy(g_car_pos, saved_car_, sizeof saved_car_);
        g_coins = saved_coins_;
        g_unlock_step = 0;
        g_chests_opened = 0;
        g_chest_active = 0;
        g_chest_settled = 0;
        g_chest_moves = 0;
        g_toast[0] = 0;
        g_toast_time = 0.0f;
        ChunkWorldTest::TearDown();
    }
    static void car_at(float x, float z) {
        g_car_pos[0] = x;
        g_car_pos[1] = chest_ground_height(x, z);
        g_car_pos[2] = z;
    }
    // Leaves the same state as a fresh placement: active, not settled and with no moves counted.
    // Tests that need another move count have to set it after this call.
    static void chest_at(float x, float z) {
        g_chest_pos[0] = x;
        g_chest_pos[1] = chest_ground_height(x, z);
        g_chest_pos[2] = z;
        g_chest_active = 1;
        g_chest_settled = 0;
        g_chest_moves = 0;
    }
    // The 3 × 3 chunks around a point, ready and empty.
    static void chunks_ready_around(float x, float z) {
        // floorf rather than a plain cast, so that negative positions round down: x = -10 belongs
        // to chunk -1, while a cast would give 0.
        const int32_t cx = (int32_t)floorf(x / 64.0f), cz = (int32_t)floorf(z / 64.0f);
        for (int32_t j = cz - 1; j <= cz + 1; j++)
            for (int32_t i = cx - 1; i <= cx + 1; i++) {
                Chunk &c = g_chunks[chunk_slot_index(i, j)];
                // Also sets object_count to 0, so objects from an earlier case are gone.
                memset(&c, 0, sizeof c);
                c.cx = i;
                c.cz = j;
                c.ready = 1;
            }
    }
    static WorldObject *object_put(float x, float z, int kind, float scale = 1.0f, uint8_t variant = 0) {
        Chunk *c = chunk_lookup((int32_t)floorf(x / 64.0f), (int32_t)floorf(z / 64.0f));
        // Gives nullptr when the point has no chunk or the chunk is full, so chunks_ready_around
        // has to come first.
        if (!c || c->object_count >= CHUNK_MAX_OBJECTS) return nullptr;
        WorldObject &o = c->objects[c->object_count++];
        memset(&o, 0, sizeof o);
        o.x = x;
        o.z = z;
        o.scale = scale;
        o.kind = (uint8_t)kind;
        o.variant = variant;
        o.present = 1;
        return &o;
    }
    // A flat dry spot of the seed-777 world with its chunks ready.
    void flat_spot(float *x, float *z) {
        // A fatal assertion needs a function returning void, which is why the spot comes back
        // through pointers. The height of 2 keeps well clear of the 0.6 below which ground counts
        // as wet.
        ASSERT_TRUE(grid_find([](float px, float pz) {
            return chest_ground_height(px, pz) >= 2.0f && steepest_neighbour(px, pz) < 0.3f;
        }, x, z));
        chunks_ready_around(*x, *z);
        chest_at(*x, *z);
    }
    // Opens a chest under the car.
    void open_one() {
        // An opening places the next chest elsewhere, so each call has to put one back under the
        // car. Equal heights leave no offset on any axis.
        chest_at(g_car_pos[0], g_car_pos[2]);
        g_car_pos[1] = g_chest_pos[1];
        chest_pickup_test();
    }

private:
    KvStore saved_kv_;
    uint32_t saved_rng_ = 0;
    float saved_car_[3] = {};
    int32_t saved_coins_ = 0;
};

// Each entry is a pair of kind and index. The locked options number 16 + 4 + 1 + 5 = 26, which is
// also how many openings unlock something in the test below.
TEST(UnlockOrder, CoversEveryLockedOptionOnce) {
    // Options of each kind, and those free from the start: paints 0..7,
    // wheels 0..1, wings 0..1, stripe 0.
    const int counts[4] = {24, 6, 3, 6};
    const int free_counts[4] = {8, 2, 2, 1};
    int seen[4][24] = {};
    int tally[4] = {};
    for (const auto &e : UNLOCK_ORDER) {
        const int kind = e[0], index = e[1];
        // Checked before the pair is used as an index into the tables here.
        ASSERT_LT(kind, 4);
        ASSERT_LT(index, counts[kind]);
        EXPECT_GE(index, free_counts[kind]) << "free options are never unlocked";
        seen[kind][index]++;
        tally[kind]++;
    }
    // A count of 0 means an option that could never be won, and 2 means an opening that would
    // unlock nothing new.
    for (int k = 0; k < 4; k++)
        for (int i = free_counts[k]; i < counts[k]; i++) EXPECT_EQ(seen[k][i], 1) << k << " " << i;
    EXPECT_EQ(tally[UNLOCK_PAINT], 16);
    EXPECT_EQ(tally[UNLOCK_WHEELS], 4);
    EXPECT_EQ(tally[UNLOCK_WING], 1);
    EXPECT_EQ(tally[UNLOCK_STRIPE], 5);
}

// Each of the first 26 openings gives one unlock and 1000 coins. Later ones give only the coins,
// with a shorter message time, and leave the unlock step at 26.
TEST_F(ChestTest, OpeningsUnlockInOrderThenPayCoinsOnly) {
    struct Step {
        int opening;
        const char *message;
    };
    const Step expected[] = {
        {1, "Treasure, New Paint Teal"},     {2, "Treasure, New Stripe White"}, {3, "Treasure, New Wheels Gold"},
        {7, "Treasure, New Big Wing"},       {8, "Treasure, New Wheels White"}, {16, "Treasure, New Wheels Bronze"},
        {18, "Treasure, New Stripe Gold"},   {26, "Treasure, New Paint Copper"},
    };
    size_t next = 0;
    for (int opening = 1; opening <= 26; opening++) {
        open_one();
        ASSERT_EQ(g_chests_opened, opening);
        EXPECT_EQ(g_unlock_step, opening);
        EXPECT_EQ(g_coins, 1000 * opening);
        EXPECT_EQ(g_toast_time, 4.0f);
        // The table lists only some openings in rising order, so `next` moves on at a match, and
        // the check after the loop makes sure that no row was passed over.
        if (next < sizeof expected / sizeof expected[0] && expected[next].opening == opening) {
            EXPECT_STREQ(g_toast, expected[next].message) << opening;
            next++;
        }
    }
    EXPECT_EQ(next, sizeof expected / sizeof expected[0]);
    for (int opening = 27; opening <= 28; opening++) {
        open_one();
        EXPECT_STREQ(g_toast, "Treasure, Coins +1000");
        EXPECT_EQ(g_toast_time, 2.4f);
        EXPECT_EQ(g_unlock_step, 26);
        EXPECT_EQ(g_chests_opened, opening);
        EXPECT_EQ(g_coins, 1000 * opening);
    }
    // Stored in this order on the first opening, and kept up to date.
    EXPECT_STREQ(g_kv.keys[0], "vk_unl");
    EXPECT_STREQ(g_kv.keys[1], "vk_chests");
    EXPECT_STREQ(g_kv.keys[2], "vk_coins");
    EXPECT_EQ(kv_get("vk_unl", -1), 26);
    EXPECT_EQ(kv_get("vk_chests", -1), 28);
    EXPECT_EQ(kv_get("vk_coins", -1), 28000);
}

// From -5 the opening has to give the first unlock and store step 1, not -4.
TEST_F(ChestTest, NegativeSavedStepCountsAsNoUnlockYet) {
    g_unlock_step = -5;
    open_one();
    EXPECT_EQ(g_unlock_step, 1);
    EXPECT_STREQ(g_toast, "Treasure, New Paint Teal");
}

// Each axis is tested by itself, with limits of 3.2 along x and z and 3 in height, and a chest at
// the height limit stays shut. A chest 3.1 away on both x and z is about 4.4 away in a straight
// line and still opens.
TEST_F(ChestTest, CarOpensTheChestWithinItsPerAxisReach) {
    struct Case {
        float dx, dy, dz;
        bool opens;
    };
    const Case cases[] = {
        {0.0f, 2.9f, 0.0f, true},   {0.0f, 3.0f, 0.0f, false},   {0.0f, -2.9f, 0.0f, true},
        {3.1f, 0.0f, 3.1f, true},   {-3.1f, 0.0f, -3.1f, true}, {3.2f, 0.0f, 0.0f, false},
        {0.0f, 0.0f, -3.2f, false}, {3.19f, 2.99f, 3.19f, true},
    };
    // At the origin the offsets are exact floats.
    g_car_pos[0] = g_car_pos[1] = g_car_pos[2] = 0.0f;
    for (const Case &c : cases) {
        chest_at(c.dx, c.dz);
        // Replaces the ground height set by chest_at. A positive dy puts the car above the chest.
        g_chest_pos[1] = g_car_pos[1] - c.dy;
        // The count keeps rising over the cases, so only its change tells whether this one opened.
        const int32_t before = g_chests_opened;
        chest_pickup_test();
        EXPECT_EQ(g_chests_opened - before, c.opens ? 1 : 0) << c.dx << " " << c.dy << " " << c.dz;
    }
    // No chest placed yet: nothing opens.
    g_chest_active = 0;
    g_chest_pos[0] = g_car_pos[0];
    g_chest_pos[1] = g_car_pos[1];
    g_chest_pos[2] = g_car_pos[2];
    const int32_t before = g_chests_opened;
    chest_step();
    EXPECT_EQ(g_chests_opened, before);
}

// Sparkles and placement draw from the same state, so the chest's next position depends on how
// many sparkles come first. Replaying 50 of them and then chest_place has to end in the same state
// and at the same spot.
TEST_F(ChestTest, OpeningDrawsFiftySparklesBeforeTheNextPlacement) {
    const uint32_t start = 0x0BADC0DEu;
    g_rng = start;
    open_one();
    const float placed[3] = {g_chest_pos[0], g_chest_pos[1], g_chest_pos[2]};
    const uint32_t end = g_rng;

    g_rng = start;
    for (int i = 0; i < 50; i++) sparkle_draws_mirror();
    chest_place();
    EXPECT_EQ(g_rng, end);
    EXPECT_EQ(memcmp(placed, g_chest_pos, sizeof placed), 0);
}

TEST_F(ChestTest, PlacementLandsOnDryGroundNearARoad) {
    int fallbacks = 0;
    for (uint32_t s = 1; s <= 60; s++) {
        // The multiplication spreads the small seeds over all 32 bits, and the set low bit keeps
        // the state from being zero, where xorshift would stay for good.
        g_rng = s * 2654435761u | 1u;
        // Varies the surroundings over three roads and a new stretch 700 further along for each
        // seed.
        car_at(road_ns_x((int)(s % 3), 0.0f), 700.0f * (float)s);
        chest_place();
        SCOPED_TRACE(s);
        EXPECT_EQ(g_chest_active, 1);
        EXPECT_EQ(g_chest_settled, 0);
        EXPECT_EQ(g_chest_moves, 0);
        EXPECT_EQ(g_chest_pos[1], chest_ground_height(g_chest_pos[0], g_chest_pos[2]));
        // The fallback spot is exactly 400 east of the car and is taken without conditions, so the
        // checks on height and road distance below do not apply to it.
        if (g_chest_pos[0] == g_car_pos[0] + 400.0f && g_chest_pos[2] == g_car_pos[2]) {
            fallbacks++;   // forty wet attempts near a coast
            continue;
        }
        EXPECT_GE(g_chest_pos[1], 0.6f);
        EXPECT_LE(road_nearest(nullptr, ROAD_FLAG_STREETS, g_chest_pos[0], g_chest_pos[2]), 70.0f);
    }
    EXPECT_LE(fallbacks, 3);
}

// Looks for seeds whose first candidate is dry and at a suitable distance from a road, then
// requires chest_place to take exactly that point. The arithmetic has to match in form and order,
// since the positions are compared without tolerance.
TEST_F(ChestTest, FirstCandidateBetweenTwentyTwoAndSeventyFromARoadIsTaken) {
    const float car_x = g_car_pos[0], car_z = g_car_pos[2];
    int found = 0;
    for (uint32_t s = 1; s < 5000 && found < 3; s++) {
        uint32_t t = s * 747796405u | 1u;
        const float u1 = rng_unit_of(xorshift32(t));
        const float u2 = rng_unit_of(xorshift32(t));
        // Any bearing, at 250 to 600 from the car; a second draw of 0.5 gives 425.
        const float a = u1 * 6.2831855f, d = 250.0f + u2 * 350.0f;
        const float qx = car_x + sinf(a) * d, qz = car_z + cosf(a) * d;
        const float r = road_nearest(nullptr, ROAD_FLAG_STREETS, qx, qz);
        if (r < 22.0f || r > 70.0f || chest_ground_height(qx, qz) < 0.6f) continue;
        found++;
        g_rng = s * 747796405u | 1u;
        chest_place();
        EXPECT_EQ(g_chest_pos[0], qx);
        EXPECT_EQ(g_chest_pos[2], qz);
        // t has advanced by two draws, so equality shows that no third number is drawn when the
        // candidate is used as it is.
        EXPECT_EQ(g_rng, t) << "two draws";
        const float dist = hypotf(qx - car_x, qz - car_z);
        EXPECT_GE(dist, 249.9f);
        EXPECT_LE(dist, 600.1f);
    }
    EXPECT_EQ(found, 3);
}

// Such a candidate is not thrown away: a third draw moves it to the nearest road, on the side
// where it already lay.
TEST_F(ChestTest, CandidateFarFromRoadsIsPulledToTwentyFiveToSixtyBesideOne) {
    const float car_x = g_car_pos[0], car_z = g_car_pos[2];
    int found = 0;
    for (uint32_t s = 1; s < 5000 && found < 3; s++) {
        uint32_t t = s * 747796405u | 1u;
        const float u1 = rng_unit_of(xorshift32(t));
        const float u2 = rng_unit_of(xorshift32(t));
        const float u3 = rng_unit_of(xorshift32(t));
        const float a = u1 * 6.2831855f, d = 250.0f + u2 * 350.0f;
        const float qx = car_x + sinf(a) * d, qz = car_z + cosf(a) * d;
        RoadHit hit;
        if (road_nearest(&hit, ROAD_FLAG_STREETS, qx, qz) <= 70.0f) continue;
        float p[3], dx, dz;
        road_point(hit.type, hit.index, p, &dx, &dz, chest_road_along(hit.type, qx, qz));
        // From 25 to 60 off the road; a third draw of 0.4 gives 39.
        const float o = 25.0f + u3 * 35.0f;
        // (dz, -dx) is the road's direction turned by a right angle, and hit.side picks the side
        // of the road.
        const float ex = p[0] + dz * o * hit.side, ez = p[2] - dx * o * hit.side;
        // A wet result would send chest_place into another attempt with more draws, so such seeds
        // are skipped.
        if (chest_ground_height(ex, ez) < 0.6f) continue;
        found++;
        g_rng = s * 747796405u | 1u;
        chest_place();
        EXPECT_EQ(g_chest_pos[0], ex);
        EXPECT_EQ(g_chest_pos[2], ez);
        EXPECT_EQ(g_rng, t) << "three draws";
        const float off = hypotf(ex - p[0], ez - p[2]);
        EXPECT_GE(off, 24.99f);
        EXPECT_LE(off, 60.01f);
        // On the side the candidate was on.
        EXPECT_GT((ex - p[0]) * (qx - p[0]) + (ez - p[2]) * (qz - p[2]), 0.0f);
    }
    EXPECT_EQ(found, 3);
}

// A point closer than 22 to a road is rejected, not pushed away from it, and a new attempt begins.
// The first seed that gives such a point is enough.
TEST_F(ChestTest, CandidateOnARoadFailsItsAttempt) {
    const float car_x = g_car_pos[0], car_z = g_car_pos[2];
    for (uint32_t s = 1; s < 20000; s++) {
        uint32_t t = s * 747796405u | 1u;
        const float u1 = rng_unit_of(xorshift32(t));
        const float u2 = rng_unit_of(xorshift32(t));
        const float a = u1 * 6.2831855f, d = 250.0f + u2 * 350.0f;
        const float qx = car_x + sinf(a) * d, qz = car_z + cosf(a) * d;
        if (road_nearest(nullptr, ROAD_FLAG_STREETS, qx, qz) >= 22.0f) continue;
        g_rng = s * 747796405u | 1u;
        chest_place();
        EXPECT_FALSE(g_chest_pos[0] == qx && g_chest_pos[2] == qz);
        // The rejected attempt takes two draws, so a count above 2 shows that drawing went on.
        EXPECT_GT(draws_between(s * 747796405u | 1u, g_rng), 2) << "a second attempt followed";
        return;
    }
    FAIL() << "no candidate on a road found";
}

// With no dry candidate to be found, the search has to end after forty attempts and still place a
// chest.
TEST_F(ChestTest, OpenSeaFallsBackFourHundredEastAfterFortyAttempts) {
    set_world_row(SETTING_AREA_SIZE, 4);
    car_at(9700.0f, -5900.0f);
    const uint32_t start = 0x13579BDFu;
    g_rng = start;
    chest_place();
    EXPECT_EQ(g_chest_pos[0], 9700.0f + 400.0f);
    EXPECT_EQ(g_chest_pos[2], -5900.0f);
    EXPECT_EQ(g_chest_pos[1], chest_ground_height(10100.0f, -5900.0f));
    EXPECT_LT(g_chest_pos[1], 0.6f) << "used even on water";
    EXPECT_EQ(g_chest_active, 1);
    const int n = draws_between(start, g_rng);
    // Each attempt takes two draws, or three when the candidate is pulled to a road, so forty take
    // between 80 and 120.
    EXPECT_GE(n, 80);
    EXPECT_LE(n, 120);
}

TEST_F(ChestTest, FlatDrySpotSettlesWithoutDrawing) {
    float x, z;
    flat_spot(&x, &z);
    const uint32_t before = g_rng;
    chest_step();
    EXPECT_EQ(g_chest_settled, 1);
    EXPECT_EQ(g_chest_moves, 0);
    EXPECT_EQ(g_chest_pos[0], x);
    EXPECT_EQ(g_rng, before);
}

TEST_F(ChestTest, SettlingWaitsForTheChunksWithoutCountingAMove) {
    float x, z;
    flat_spot(&x, &z);
    // One of the nine chunks missing, and the spot bad.
    g_chunks[chunk_slot_index((int32_t)floorf(x / 64.0f) + 1, (int32_t)floorf(z / 64.0f) + 1)].ready = 0;
    // Close enough to force a move if the objects were looked at, so an unchanged chest shows that
    // the wait for the chunks comes first.
    object_put(x + 0.5f, z, KIND_BOULDER);
    const uint32_t before = g_rng;
    for (int i = 0; i < 5; i++) chest_settle_step();
    EXPECT_EQ(g_chest_settled, 0);
    EXPECT_EQ(g_chest_moves, 0);
    EXPECT_EQ(g_chest_pos[0], x);
    EXPECT_EQ(g_rng, before);
}

TEST_F(ChestTest, SteepSpotIsMovedBesideTheNearestRoad) {
    float x, z;
    ASSERT_TRUE(grid_find([](float px, float pz) {
        // The narrow band picks a spot only just too steep, which puts the slope limit at no more
        // than about 2.2 to 2.4.
        const float m = steepest_neighbour(px, pz);
        return chest_ground_height(px, pz) >= 0.6f && m > 2.2f && m < 2.4f;
    }, &x, &z));
    chunks_ready_around(x, z);
    chest_at(x, z);
    const uint32_t start = g_rng;
    chest_settle_step();
    // A move does not settle the chest; the new spot is examined in a later step.
    EXPECT_EQ(g_chest_settled, 0);
    EXPECT_EQ(g_chest_moves, 1);
    EXPECT_EQ(draws_between(start, g_rng), 3);

    // Where the three draws put it: a road point 40 either way along the
    // nearest road, 14..30 to one side.
    uint32_t t = start;
    const float u1 = rng_unit_of(xorshift32(t));
    const float u2 = rng_unit_of(xorshift32(t));
    const float u3 = rng_unit_of(xorshift32(t));
    RoadHit hit;
    road_nearest(&hit, ROAD_FLAG_STREETS, x, z);
    float p[3], dx, dz;
    // The first draw shifts the point along the road by -40 to 40: 0.75 gives 20 further on.
    road_point(hit.type, hit.index, p, &dx, &dz, chest_road_along(hit.type, x, z) + (80.0f * u1 - 40.0f));
    // The second draw gives 14 to 30 off the road, 22 for 0.5, and the third picks the side with
    // even chances.
    float o = 14.0f + u2 * 16.0f;
    if (u3 < 0.5f) o = -o;
    EXPECT_EQ(g_chest_pos[0], p[0] + dz * o);
    EXPECT_EQ(g_chest_pos[2], p[2] - dx * o);
    EXPECT_EQ(g_chest_pos[1], chest_ground_height(g_chest_pos[0], g_chest_pos[2]));
    const float off = hypotf(g_chest_pos[0] - p[0], g_chest_pos[2] - p[2]);
    EXPECT_GE(off, 13.99f);
    EXPECT_LE(off, 30.01f);
}

// Each kind and scale is tried 0.05 inside and 0.05 outside the room it needs, so the formula has
// to hold closely. A radius of 2 at scale 2, for instance, needs 2 * 2 * 1.15 + 2.5 = 7.1.
TEST_F(ChestTest, ObjectsNeedTheirRadiusTimesScaleAndAMargin) {
    struct Case {
        int kind;
        float scale;
        float extra;   // beyond the room the object needs
        bool moved;
    };
    const Case cases[] = {
        {KIND_BOULDER, 1.0f, -0.05f, true}, {KIND_BOULDER, 1.0f, 0.05f, false},
        {KIND_BOULDER, 2.0f, -0.05f, true}, {KIND_BOULDER, 2.0f, 0.05f, false},
        {KIND_TREE, 1.0f, -0.05f, true},    {KIND_TREE, 1.0f, 0.05f, false},
    };
    for (const Case &c : cases) {
        float x, z;
        // Called for each case because it empties the chunks, leaving only the one object put down
        // below.
        flat_spot(&x, &z);
        float r = KIND_PROPERTIES[c.kind].hit_radius;
        // Kinds without a hit radius are measured by the radius of their model, here variant 0,
        // which is what object_put uses by default.
        if (r == 0.0f) r = g_model_variants[c.kind][0].radius;
        const float room = r * c.scale * 1.15f + 2.5f;
        object_put(x + room + c.extra, z, c.kind, c.scale);
        chest_settle_step();
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(g_chest_moves, c.moved ? 1 : 0);
        EXPECT_EQ(g_chest_settled, c.moved ? 0 : 1);
    }
}

// Five objects stand within about 1 of the chest, well inside the margin of 2.5 alone, so any that
// counted would force a move.
TEST_F(ChestTest, DrivableStructuresCoinPilesAndGoneObjectsAreIgnored) {
    float x, z;
    flat_spot(&x, &z);
    object_put(x + 1.0f, z, KIND_RAMP);
    object_put(x - 1.0f, z, BRIDGE);
    object_put(x, z + 1.0f, KIND_PARKING_GARAGE);
    object_put(x, z - 1.0f, TREASURE_CHEST);
    object_put(x + 0.5f, z + 0.5f, KIND_BOULDER)->present = 0;
    chest_settle_step();
    EXPECT_EQ(g_chest_settled, 1);
    EXPECT_EQ(g_chest_moves, 0);
}

TEST_F(ChestTest, SpotStillBadAfterTwentyFourMovesIsPlacedAnew) {
    float x, z;
    flat_spot(&x, &z);
    object_put(x, z, KIND_BOULDER);
    // The limit is tested from both sides: at 23 a bad spot is still moved, while at 24 the chest
    // is placed from scratch and its count goes back to 0.
    g_chest_moves = 23;
    chest_settle_step();
    EXPECT_EQ(g_chest_moves, 24) << "the 24th move";
    // The move took the chest away from the boulder, so it is put back on the bad spot. This also
    // clears the count, which is why 24 is set afterwards.
    chest_at(x, z);
    g_chest_moves = 24;
    const uint32_t start = g_rng;
    chest_settle_step();
    EXPECT_EQ(g_chest_moves, 0);
    EXPECT_EQ(g_chest_settled, 0);
    EXPECT_EQ(g_chest_active, 1);
    const float placed[3] = {g_chest_pos[0], g_chest_pos[1], g_chest_pos[2]};
    const uint32_t end = g_rng;
    // Running chest_place alone from the same state has to give the same result, so settling draws
    // nothing of its own before it hands over.
    g_rng = start;
    chest_place();
    EXPECT_EQ(g_rng, end);
    EXPECT_EQ(memcmp(placed, g_chest_pos, sizeof placed), 0);
}
