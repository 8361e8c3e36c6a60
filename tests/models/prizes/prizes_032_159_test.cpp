/*
 * Builds prizes 32 to 159 and checks the ModelPart lists that come out: counts, shared invariants,
 * numbers out of range, a few complete part tables and selected positions, colours and turns. Most
 * tests go through build_prize, which fills a local array and returns the part count; others set
 * g_part_out, g_part_count and g_part_cap by hand and then call the dispatcher, a range builder or
 * a row writer. Parts are mostly picked by index, so the order in which a builder writes them
 * matters as much as their values. The BuiltPrizes tests run library_build_steps first and look
 * parts up by colour and size, because finished models may have theirs reordered.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"
#include "prize_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace prize_test;

namespace {


// Parts per prize, 32..159.
const int PART_COUNTS[128] = {
    // 32..63 fruit and sweets
    3, 3, 21, 5, 3, 3, 11, 15, 3, 2, 3, 4, 3, 7, 2, 7,
    4, 10, 8, 5, 6, 10, 8, 3, 3, 16, 8, 7, 10, 3, 9, 5,
    // 64..95 toys and instruments
    4, 6, 18, 6, 8, 9, 20, 7, 26, 10, 10, 3, 4, 10, 10, 3,
    6, 5, 7, 26, 5, 4, 9, 14, 9, 12, 4, 9, 9, 9, 9, 4,
    // 96..127 space and sea
    3, 7, 7, 7, 5, 3, 5, 5, 7, 8, 5, 9, 5, 10, 6, 25,
    8, 8, 7, 6, 5, 4, 11, 11, 7, 2, 4, 6, 7, 4, 10, 3,
    // 128..159 garden and kitchen
    11, 4, 5, 7, 7, 5, 8, 8, 6, 9, 6, 6, 9, 5, 7, 4,
    5, 4, 4, 4, 3, 5, 4, 4, 7, 4, 5, 4, 7, 6, 4, 6,
};

// There is no bounds check, so callers must stay within 32..159. Prize 34 reads PART_COUNTS[2] and
// gives 21.
int expected_count(int prize) { return PART_COUNTS[prize - 32]; }


constexpr float PI = 3.14159265f;

}  // namespace

// The range totals are a second record beside PART_COUNTS. A part dropped from both a builder and
// its table entry would pass the count check but still fail the total, so a deliberate change has
// to update the table, the range total and the grand total.
TEST_F(PrizeModelTest, EveryPrizeHasItsPartCountAndTheRangesTheirTotals) {
    ModelPart parts[PRIZE_TEST_CAP];
    const int RANGE_TOTALS[4] = {210, 295, 220, 183};
    int all = 0;
    for (int range = 0; range < 4; range++) {
        int total = 0;
        // With range 2 the bounds become 96 and 128, so the four passes cover 32..159 without gap
        // or overlap.
        for (int prize = 32 + 32 * range; prize < 64 + 32 * range; prize++) {
            int n = build_prize(prize, parts);
            EXPECT_EQ(n, expected_count(prize)) << "prize " << prize;
            EXPECT_GE(n, 2) << "prize " << prize;
            EXPECT_LE(n, MAX_PARTS_PER_MODEL) << "prize " << prize;
            total += n;
        }
        EXPECT_EQ(total, RANGE_TOTALS[range]) << "range starting at " << 32 + 32 * range;
        all += total;
    }
    EXPECT_EQ(all, 908);
}

// Rules shared by the whole range are checked on each built part, so a new prize is covered as
// soon as its number lies in 32..159.
TEST_F(PrizeModelTest, PartsKeepThePrizeInvariants) {
    ModelPart parts[PRIZE_TEST_CAP];
    for (int prize = 32; prize < 160; prize++) {
        int n = build_prize(prize, parts);
        for (int i = 0; i < n; i++) {
            const ModelPart &p = parts[i];
            SCOPED_TRACE(testing::Message() << "prize " << prize << " part " << i);
            EXPECT_EQ(p.colour2, p.colour);
            // Colours are 24-bit values with red in bits 16 to 23. The top byte has to stay zero.
            EXPECT_EQ(p.colour >> 24, 0u);
            EXPECT_EQ(p.paint_slot, 0);
            EXPECT_NE(mesh_id_of(p), -1);
            EXPECT_NE(mesh_id_of(p), M_PRISM6);
            // Flags are compared as whole values, not with a mask, so a part that carried two of
            // them at once would fail. The cast in the message prints a number where a uint8_t
            // would be streamed as a character.
            uint8_t f = p.flags;
            EXPECT_TRUE(f == 0 || f == PART_DETAIL || f == PART_GLOW || f == PART_NIGHT_GLOW) << (int)f;
            // The general list above is narrowed at both ends: below 64 neither glow is accepted,
            // and from 128 on the night glow is refused. PART_NIGHT_GLOW can therefore pass only
            // for prizes 64 to 127.
            if (prize < 64) {
                EXPECT_TRUE(f == 0 || f == PART_DETAIL) << (int)f;
                EXPECT_NE(mesh_id_of(p), M_PYRAMID);
            }
            if (prize >= 128) {
                EXPECT_TRUE(f == 0 || f == PART_DETAIL || f == PART_GLOW) << (int)f;
            }
            for (int k = 0; k < 3; k++) EXPECT_GT(p.size[k], 0.0f);
        }
    }
}

// The dispatcher takes an index that is the prize number less 32, while build_prize takes the
// prize number itself. The two are easy to confuse: index 32 would mean prize 64.
TEST_F(PrizeModelTest, DispatcherMapsIndexToPrizeAndIgnoresOthers) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Index 0 is the Apple, not prize 0.
    ASSERT_EQ(build_prize(32, parts), 3);
    EXPECT_EQ(parts[0].colour, 0xDC3232u);
    EXPECT_NEAR(parts[0].size[0], 1.40f, TOL);
    // Index 127 is the Pickle Jar.
    ASSERT_EQ(build_prize(159, parts), 6);
    EXPECT_EQ(parts[0].colour, 0xC8E6D2u);

    // The valid indices end at 223, which is prize 255, so 224 is the first one past the end. -32
    // is what prize 0 would give, and the two extremes matter because INT_MAX + 32 does not fit in
    // an int.
    const int BAD[] = {-1, -32, 224, 225, 256, 1000, INT_MAX, INT_MIN};
    for (int index : BAD) {
        // The fill pattern makes a stray write visible: an untouched colour reads 0xABABABAB, so
        // the test notices a part that was written without being counted.
        memset(parts, 0xAB, sizeof parts);
        g_part_out = parts;
        g_part_count = 0;
        g_part_cap = PRIZE_TEST_CAP;
        prize_model_dispatch(index);
        EXPECT_EQ(g_part_count, 0) << "index " << index;
        EXPECT_EQ(parts[0].colour, 0xABABABABu) << "index " << index;
    }
}

// Range builders take the prize number, not the dispatcher's index. The cases sit directly on both
// sides of each range, where a wrong comparison such as <= for < would show first.
TEST_F(PrizeModelTest, RangeBuildersIgnorePrizesOutsideTheirRange) {
    ModelPart parts[PRIZE_TEST_CAP];
    struct Case { void (*build)(int); int prize; };
    const Case CASES[] = {
        {prizes_032_063_build, 31}, {prizes_032_063_build, 64}, {prizes_032_063_build, -1},
        {prizes_064_095_build, 63}, {prizes_064_095_build, 96},
        {prizes_096_127_build, 95}, {prizes_096_127_build, 128},
        {prizes_128_159_build, 127}, {prizes_128_159_build, 160},
    };
    for (const Case &c : CASES) {
        // Output pointer, count and capacity are set afresh for each case, so parts written by one
        // failing case cannot be counted against the next.
        g_part_out = parts;
        g_part_count = 0;
        g_part_cap = PRIZE_TEST_CAP;
        c.build(c.prize);
        EXPECT_EQ(g_part_count, 0) << "prize " << c.prize;
    }
}

TEST_F(PrizeModelTest, FullModelStopsAtItsCapacity) {
    // Writing the 21-part Banana into room for 8 keeps the first 8.
    ModelPart parts[PRIZE_TEST_CAP];
    ModelPart whole[PRIZE_TEST_CAP];
    build_prize(34, whole);
    // The capacity of 8 is smaller than the array, so it is the limit passed in, not the array
    // size, that stops the Banana. The first 8 parts must match the full build byte for byte.
    EXPECT_EQ(build_prize(34, parts, 8), 8);
    EXPECT_EQ(memcmp(parts, whole, sizeof(ModelPart) * 8), 0);
}

TEST_F(PrizeModelTest, StrawberryMatchesItsTable) {
    // Columns are mesh, colour, size, position, yaw, pitch, roll and flags. The leaf centres fit
    // 0.25 · (sin a, cos a) with a = 1.26 · i: i = 1 gives (0.238, 0.076), listed as 0.24 and
    // 0.08. The seeds fit a circle of radius 0.45 in steps of 0.8, with heights cycling through
    // 0.70, 0.95 and 1.20. The roll of PI turns the cone point down.
    const Row ROWS[15] = {
        {M_CONE6, 0xDC3232, {1.20f, 1.40f, 1.20f}, {0, 0.75f, 0}, 0, 0, PI, 0},
        {M_BALL, 0xDC3232, {1.20f, 0.40f, 1.20f}, {0, 1.40f, 0}, 0, 0, 0, 0},
        {M_BALL, 0x3CAA50, {0.50f, 0.08f, 0.20f}, {0, 1.60f, 0.25f}, 0, 0, 0.5f, 0},
        {M_BALL, 0x3CAA50, {0.50f, 0.08f, 0.20f}, {0.24f, 1.60f, 0.08f}, 1.26f, 0, 0.5f, 0},
        {M_BALL, 0x3CAA50, {0.50f, 0.08f, 0.20f}, {0.15f, 1.60f, -0.20f}, 2.52f, 0, 0.5f, 0},
        {M_BALL, 0x3CAA50, {0.50f, 0.08f, 0.20f}, {-0.15f, 1.60f, -0.20f}, 3.78f, 0, 0.5f, 0},
        {M_BALL, 0x3CAA50, {0.50f, 0.08f, 0.20f}, {-0.24f, 1.60f, 0.08f}, 5.04f, 0, 0.5f, 0},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {0, 0.70f, 0.45f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {0.32f, 0.95f, 0.31f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {0.45f, 1.20f, -0.01f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {0.30f, 0.70f, -0.33f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {-0.03f, 0.95f, -0.45f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {-0.34f, 1.20f, -0.29f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {-0.45f, 0.70f, 0.04f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xFAD228, {0.06f, 0.06f, 0.06f}, {-0.28f, 0.95f, 0.35f}, 0, 0, 0, PART_DETAIL},
    };
    expect_rows(39, ROWS, 15);
}

TEST_F(PrizeModelTest, RockingHorseMatchesItsTable) {
    // Each side is written as middle, rear and front runner before the other side begins. The
    // pitches of -0.45 and 0.45 lift the outer ends of the short runners, while their inner ends
    // come down to the middle one.
    const Row ROWS[18] = {
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 1.00f}, {-0.30f, 0.10f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 0.60f}, {-0.30f, 0.22f, -0.75f}, 0, -0.45f, 0, 0},
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 0.60f}, {-0.30f, 0.22f, 0.75f}, 0, 0.45f, 0, 0},
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 1.00f}, {0.30f, 0.10f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 0.60f}, {0.30f, 0.22f, -0.75f}, 0, -0.45f, 0, 0},
        {M_BOX, 0xDC3232, {0.12f, 0.12f, 0.60f}, {0.30f, 0.22f, 0.75f}, 0, 0.45f, 0, 0},
        {M_BOX, 0xF4F2EC, {0.60f, 0.60f, 1.30f}, {0, 0.95f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.40f, 0.80f, 0.40f}, {0, 1.50f, 0.60f}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.35f, 0.30f, 0.60f}, {0, 1.80f, 0.80f}, 0, 0, 0, 0},
        {M_BOX, 0x825432, {0.12f, 0.60f, 0.50f}, {0, 1.55f, 0.35f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0x825432, {0.10f, 0.50f, 0.15f}, {0, 1.00f, -0.75f}, 0, 0, 0, 0},
        {M_BOX, 0x1E1E22, {0.02f, 0.08f, 0.08f}, {-0.18f, 1.88f, 0.90f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0x1E1E22, {0.02f, 0.08f, 0.08f}, {0.18f, 1.88f, 0.90f}, 0, 0, 0, PART_DETAIL},
        {M_BOX, 0xDC3232, {0.62f, 0.08f, 0.50f}, {0, 1.27f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.12f, 0.60f, 0.12f}, {-0.25f, 0.45f, -0.45f}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.12f, 0.60f, 0.12f}, {0.25f, 0.45f, -0.45f}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.12f, 0.60f, 0.12f}, {-0.25f, 0.45f, 0.45f}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.12f, 0.60f, 0.12f}, {0.25f, 0.45f, 0.45f}, 0, 0, 0, 0},
    };
    expect_rows(66, ROWS, 18);
}

TEST_F(PrizeModelTest, BigRocketMatchesItsTable) {
    // The body spans y 0.20 to 2.40 and the nose cone starts at 2.40, so changing one height or
    // centre means moving the other. The flames fit a circle of radius 0.15 in steps of 2.1, not a
    // true third of a turn, which is why their z values differ: 0.15 · cos 2.1 is -0.076 and 0.15
    // · cos 4.2 is -0.074, listed as -0.08 and -0.07.
    const Row ROWS[10] = {
        {M_PRISM8, 0xF4F2EC, {0.60f, 2.20f, 0.60f}, {0, 1.30f, 0}, 0, 0, 0, 0},
        {M_CONE6, 0xDC3232, {0.60f, 0.80f, 0.60f}, {0, 2.80f, 0}, 0, 0, 0, 0},
        {M_WEDGE, 0xDC3232, {0.06f, 0.80f, 0.60f}, {0, 0.50f, 0.35f}, 0, 0, 0, 0},
        {M_WEDGE, 0xDC3232, {0.06f, 0.80f, 0.60f}, {0.35f, 0.50f, 0}, 1.5708f, 0, 0, 0},
        {M_WEDGE, 0xDC3232, {0.06f, 0.80f, 0.60f}, {0, 0.50f, -0.35f}, 2 * 1.5708f, 0, 0, 0},
        {M_WEDGE, 0xDC3232, {0.06f, 0.80f, 0.60f}, {-0.35f, 0.50f, 0}, 3 * 1.5708f, 0, 0, 0},
        {M_PRISM12, 0x8CC8FA, {0.30f, 0.05f, 0.30f}, {0, 1.80f, 0.31f}, 0, 0, 0, PART_DETAIL},
        {M_CONE6, 0xFA8C28, {0.30f, 0.50f, 0.30f}, {0, 0, 0.15f}, 0, 0, PI, PART_GLOW},
        {M_CONE6, 0xFA8C28, {0.30f, 0.50f, 0.30f}, {0.13f, 0, -0.08f}, 0, 0, PI, PART_GLOW},
        {M_CONE6, 0xFA8C28, {0.30f, 0.50f, 0.30f}, {-0.13f, 0, -0.07f}, 0, 0, PI, PART_GLOW},
    };
    expect_rows(109, ROWS, 10);
}

TEST_F(PrizeModelTest, WheelbarrowMatchesItsTable) {
    // Handle and leg are written together for the -x side and then for the +x side, which puts the
    // first handle at index 3. The wheel's roll of 1.5708 lays its own y axis along x, and its
    // centre at 0.30, half its diameter, sets it on the ground.
    const Row ROWS[8] = {
        {M_BOX, 0x3CAA50, {1.00f, 0.40f, 1.20f}, {0, 0.80f, 0.05f}, 0, 0, 0, 0},
        {M_BOX, 0x286E32, {0.85f, 0.05f, 1.05f}, {0, 1.00f, 0.05f}, 0, 0, 0, PART_DETAIL},
        {M_PRISM12, 0x1E1E22, {0.60f, 0.15f, 0.60f}, {0, 0.30f, 0.90f}, 0, 0, 1.5708f, 0},
        {M_BOX, 0x825432, {0.06f, 0.06f, 1.90f}, {-0.40f, 0.75f, -0.20f}, 0, -0.18f, 0, 0},
        {M_BOX, 0x825432, {0.06f, 0.55f, 0.06f}, {-0.35f, 0.28f, -0.45f}, 0, 0, 0, 0},
        {M_BOX, 0x825432, {0.06f, 0.06f, 1.90f}, {0.40f, 0.75f, -0.20f}, 0, -0.18f, 0, 0},
        {M_BOX, 0x825432, {0.06f, 0.55f, 0.06f}, {0.35f, 0.28f, -0.45f}, 0, 0, 0, 0},
        {M_BOX, 0x825432, {0.70f, 0.06f, 0.06f}, {0, 0.32f, 0.90f}, 0, 0, 0, 0},
    };
    expect_rows(134, ROWS, 8);
}

TEST_F(PrizeModelTest, WheelbarrowHandleMatrixFallsTowardTheFront) {
    ModelPart parts[PRIZE_TEST_CAP];
    build_prize(134, parts);
    // pitch −0.18: the handle's +z end is lower than its −z end.
    const float c = cosf(0.18f), s = sinf(0.18f);
    // The matrix is stored row by row, so element 5 is the y component of the part's own z axis.
    // With pitch -0.18 it is -0.179, which puts the +z end of the 1.90 long handle about 0.17
    // below its centre.
    const float R[9] = {1, 0, 0, 0, c, -s, 0, s, c};
    for (int k = 0; k < 9; k++) EXPECT_NEAR(parts[3].rot[k], R[k], 1e-6f) << k;
    EXPECT_LT(parts[3].rot[5], 0.0f);
}

TEST_F(PrizeModelTest, LoopPartsUseTheDecimalAngleSteps) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Sun ray i = 3: angle 2.355 (0.785 · 3), not 3π/4.
    build_prize(107, parts);
    // The product is formed in float, so the expected angle gets the same rounding as 0.785f times
    // a float index. Part 0 is not a ray, which puts ray 3 at index 4.
    const float a = 0.785f * 3.0f;
    EXPECT_FLOAT_EQ(parts[4].pos[0], 1.15f * sinf(a));
    EXPECT_FLOAT_EQ(parts[4].pos[1], 1.3f + 1.15f * cosf(a));
    EXPECT_NEAR(parts[4].rot[0], cosf(2.355f), 1e-6f);
    EXPECT_NEAR(parts[4].rot[1], sinf(2.355f), 1e-6f);
    // The step of 0.785 falls short of a quarter of pi, and by ray 3 the gap is about 0.0012
    // radians, or roughly 0.001 in x. That is well over the 1e-4 limit, so replacing the step with
    // an exact fraction of pi fails here.
    EXPECT_GT(fabsf(parts[4].pos[0] - 1.15f * sinf(3.0f * PI / 4.0f)), 1e-4f);
    // Whisk wires share a centre and differ only in yaw 0, 0.785, 1.57, 2.355.
    build_prize(149, parts);
    for (int i = 0; i < 4; i++) {
        const ModelPart &w = parts[1 + i];
        float yaw = 0.785f * (float)i;
        // A yaw appears in elements 0 and 2 as its cosine and sine. Position alone could not tell
        // the wires apart, since they share one centre.
        EXPECT_NEAR(w.rot[0], cosf(yaw), 1e-6f);
        EXPECT_NEAR(w.rot[2], sinf(yaw), 1e-6f);
        EXPECT_FLOAT_EQ(w.pos[1], 1.50f);
        EXPECT_EQ(w.pos[0], 0.0f);
    }
}

TEST_F(PrizeModelTest, FruitAndSweetsEdgeCases) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Lollipop: the swirl is axis-aligned, candy and centre are pitched.
    build_prize(48, parts);
    const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The byte comparison is stricter than ==: it would also reject a -0.0 in place of 0. An
    // unturned part is therefore expected to carry the plain identity matrix, not the product of
    // some cancelling turns.
    EXPECT_EQ(memcmp(parts[2].rot, ID, sizeof ID), 0);
    EXPECT_EQ(parts[2].flags, PART_DETAIL);
    // Element 5 is the sine of the pitch, so a value of 1 means a quarter turn that stands the
    // disc upright. The tolerance allows for a rounded decimal angle.
    EXPECT_NEAR(parts[1].rot[5], 1.0f, 1e-4f);
    EXPECT_NEAR(parts[3].rot[5], 1.0f, 1e-4f);

    // Candy Cane: the first hook box is white at (0, 1.95, 0), after a white shaft box.
    build_prize(49, parts);
    // Two whites in a row show that the stripes do not simply alternate across the join of shaft
    // and hook. The first red of the hook follows at index 7.
    EXPECT_EQ(parts[5].colour, 0xF4F2ECu);
    EXPECT_EQ(parts[6].colour, 0xF4F2ECu);
    EXPECT_NEAR(parts[6].pos[0], 0.0f, 1e-6f);
    EXPECT_NEAR(parts[6].pos[1], 1.95f, 1e-6f);
    EXPECT_EQ(parts[7].colour, 0xDC3232u);

    // Grapes: z alternates through all ten grapes across the rows.
    build_prize(38, parts);
    for (int i = 0; i < 10; i++) EXPECT_FLOAT_EQ(parts[i].pos[2], (i % 2) ? 0.15f : 0.0f) << i;
    EXPECT_FLOAT_EQ(parts[9].pos[1], 0.45f);

    // Banana: the first box of the middle banana at a = −0.8.
    build_prize(34, parts);
    // Index 5 is the sixth box, after the five of the first banana. At a = -0.8 the expected
    // centre is about (-0.717, 0.873), a point on a circle of radius 1 around y 1.45, raised by
    // 0.12.
    EXPECT_NEAR(parts[5].pos[0], sinf(-0.8f), 1e-6f);
    EXPECT_NEAR(parts[5].pos[1], 1.45f - cosf(-0.8f) + 0.12f, 1e-6f);
    EXPECT_EQ(parts[5].pos[2], 0.0f);
    EXPECT_EQ(parts[15].colour, 0x825432u);
    EXPECT_NEAR(parts[15].pos[0], sinf(-1.0f), 1e-6f);

    // Jelly beans cycle four colours.
    build_prize(57, parts);
    const uint32_t BEANS[4] = {0xDC3232, 0xFAD228, 0x3CAA50, 0x9650C8};
    // Part 0 comes before the beans, hence the offset of 1. Bean 13 takes colour 13 % 4 = 1, the
    // yellow one, so the last cycle stops halfway.
    for (int i = 0; i < 14; i++) EXPECT_EQ(parts[1 + i].colour, BEANS[i % 4]) << i;
}

TEST_F(PrizeModelTest, ToysAndInstrumentsEdgeCases) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Puzzle Cube: the hidden middle cube is skipped, the others keep the
    // colour of their own n.
    ASSERT_EQ(build_prize(72, parts), 26);
    // Leaving out n = 13 moves the later cubes down one place: n = 12 is still part 12, but n = 14
    // becomes part 13. A colour taken from the output index instead of n would go wrong from there
    // on.
    for (int i = 0; i < 26; i++)
        EXPECT_FALSE(parts[i].pos[0] == 0.0f && parts[i].pos[2] == 0.0f &&
                     fabsf(parts[i].pos[1] - 0.88f) < 1e-4f) << i;
    EXPECT_EQ(parts[12].colour, 0xF4F2ECu);   // n = 12: col 0, layer 1, row 1 -> 5
    EXPECT_EQ(parts[13].colour, 0xFA8C28u);   // n = 14: col 2, layer 1, row 1 -> 7 mod 6
    EXPECT_NEAR(parts[13].pos[0], 0.58f, 1e-6f);
    EXPECT_NEAR(parts[13].pos[1], 0.88f, 1e-6f);

    // Marbles: seven at 0.21, the two on top at 0.59, all night-glowing.
    ASSERT_EQ(build_prize(69, parts), 9);
    for (int i = 0; i < 9; i++) {
        EXPECT_FLOAT_EQ(parts[i].pos[1], i < 7 ? 0.21f : 0.59f) << i;
        EXPECT_EQ(parts[i].flags, PART_NIGHT_GLOW) << i;
    }

    // Dominoes: bar and pips share the tile's tilt and stay on its axis.
    build_prize(70, parts);
    for (int d = 0; d < 5; d++) {
        // Each domino takes four consecutive parts: the tile, the bar, the pip on its lower half
        // and the pip on its upper half. The last tile is therefore part 16.
        const ModelPart *q = parts + 4 * d;
        for (int k = 1; k < 4; k++) EXPECT_EQ(memcmp(q[k].rot, q[0].rot, sizeof q[0].rot), 0) << d;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            const ModelPart &pip = q[sgn < 0 ? 2 : 3];
            // tile centre + rot · (0, ±0.25, 0)
            EXPECT_NEAR(pip.pos[0], q[0].pos[0] + 0.25f * (float)sgn * q[0].rot[1], 1e-5f);
            EXPECT_NEAR(pip.pos[1], q[0].pos[1] + 0.25f * (float)sgn * q[0].rot[4], 1e-5f);
        }
    }
    EXPECT_NEAR(parts[16].rot[1], sinf(0.8f), 1e-6f);   // last domino, tilt 0.8

    // Toy Drum: the cords alternate roll, −0.6 first.
    build_prize(74, parts);
    for (int i = 0; i < 6; i++) {
        float r[9];
        float a = 1.05f * (float)i;
        // The expected matrix comes from the same part_rotation helper with yaw 1.05 · i and the
        // alternating roll. The sign check after the loop ties that roll to a direction without
        // relying on the helper.
        part_rotation(r, a, 0.0f, (i % 2) ? 0.6f : -0.6f);
        for (int k = 0; k < 9; k++) EXPECT_FLOAT_EQ(parts[2 + i].rot[k], r[k]) << i;
    }
    EXPECT_GT(parts[2].rot[3], 0.0f);   // roll −0.6 raises +x

    // Toy Train: the wheels follow the boiler, cab and chimney, (−,−) first.
    build_prize(68, parts);
    EXPECT_EQ(mesh_id_of(parts[3]), M_PRISM12);
    EXPECT_EQ(parts[3].colour, 0x1E1E22u);
    // Wheels come as (-x, -z), (-x, +z), (+x, -z), (+x, +z), so z changes fastest. Part 7 is the
    // first one after them.
    EXPECT_FLOAT_EQ(parts[3].pos[0], -0.45f);
    EXPECT_FLOAT_EQ(parts[3].pos[1], 0.25f);
    EXPECT_FLOAT_EQ(parts[3].pos[2], -0.50f);
    EXPECT_FLOAT_EQ(parts[4].pos[2], 0.50f);
    EXPECT_FLOAT_EQ(parts[6].pos[0], 0.45f);
    EXPECT_EQ(parts[7].flags, PART_DETAIL);

    // Pinwheel: the fourth blade is green.
    build_prize(77, parts);
    EXPECT_EQ(parts[1].colour, 0xDC3232u);
    // A blade takes two parts of one colour, starting at index 1, so the fourth blade is parts 7
    // and 8.
    EXPECT_EQ(parts[7].colour, 0x3CAA50u);
    EXPECT_EQ(parts[8].colour, 0x3CAA50u);
}

TEST_F(PrizeModelTest, SpaceAndSeaEdgeCases) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Moon: crater 0 at (0, 1.50, 0.75); x by 1.3i, y by 2.1i, z alternating.
    build_prize(97, parts);
    EXPECT_NEAR(parts[1].pos[0], 0.0f, 1e-6f);
    EXPECT_NEAR(parts[1].pos[1], 1.50f, 1e-6f);
    EXPECT_FLOAT_EQ(parts[1].pos[2], 0.75f);
    EXPECT_FLOAT_EQ(parts[2].pos[2], 0.55f);
    // Part 3 is crater 2: x = 0.6 · sin(2.6), about 0.309, and y = 0.9 + 0.6 · cos(4.2), about
    // 0.606. The different steps for x and y keep the craters from lying on one circle.
    EXPECT_NEAR(parts[3].pos[0], 0.6f * sinf(2.6f), 1e-6f);
    EXPECT_NEAR(parts[3].pos[1], 0.9f + 0.6f * cosf(4.2f), 1e-6f);
    for (int i = 1; i < 7; i++) EXPECT_EQ(parts[i].rot[4], 1.0f) << i;

    // Asteroid: the rock is turned, its craters lie on an ellipse at y 1.
    build_prize(108, parts);
    float r[9];
    part_rotation(r, 0.4f, 0.3f, 0.0f);
    for (int k = 0; k < 9; k++) EXPECT_FLOAT_EQ(parts[0].rot[k], r[k]);
    for (int i = 1; i < 5; i++) {
        // Dividing by the half axes 0.5 and 0.4 turns the ellipse into a unit circle, so one
        // equation covers the craters whatever angles they use.
        float x = parts[i].pos[0] / 0.5f, z = parts[i].pos[2] / 0.4f;
        EXPECT_NEAR(x * x + z * z, 1.0f, 1e-5f) << i;
        EXPECT_FLOAT_EQ(parts[i].pos[1], 1.00f);
    }

    // Galaxy Swirl: each star stands at 1.3 plus half its z.
    ASSERT_EQ(build_prize(111, parts), 25);
    for (int i = 1; i < 25; i++) {
        // The height depends on z alone, which puts the stars on one tilted plane: a star at z 0.4
        // has to stand at y 1.5.
        EXPECT_NEAR(parts[i].pos[1], 1.3f + 0.5f * parts[i].pos[2], 1e-6f) << i;
        EXPECT_EQ(parts[i].flags, PART_GLOW);
    }

    // Big Rocket and Meteor flames point down; the rocket's hang half below y = 0.
    build_prize(109, parts);
    for (int i = 7; i < 10; i++) {
        EXPECT_EQ(parts[i].pos[1], 0.0f);
        EXPECT_NEAR(parts[i].rot[4], -1.0f, 1e-6f);
    }
    build_prize(102, parts);
    for (int i = 1; i < 5; i++) EXPECT_NEAR(parts[i].rot[4], -1.0f, 1e-6f) << i;
    EXPECT_EQ(parts[2].colour, 0xFA8C28u);
    EXPECT_EQ(parts[3].colour, 0xFAD228u);

    // Star, Starfish, Sun and Life Ring: repeated parts point away from the centre.
    const int RADIAL[4][4] = {{98, 0, 5, 1}, {114, 0, 5, 1}, {107, 1, 8, 0}, {123, 2, 4, 0}};
    const float CENTRE_Y[4] = {1.2f, 1.0f, 1.3f, 0.95f};
    for (int c = 0; c < 4; c++) {
        // The first three numbers of a RADIAL row are the prize, its first repeated part and how
        // many follow; CENTRE_Y runs parallel to the rows. The Life Ring entry, for example, looks
        // at parts 2 to 5 around y 0.95.
        build_prize(RADIAL[c][0], parts);
        for (int i = RADIAL[c][1]; i < RADIAL[c][1] + RADIAL[c][2]; i++) {
            // The offset from the centre, scaled to length 1, has to equal the part's own y axis.
            // A part straight above the centre gives (0, 1), so it must stand upright; one to the
            // right gives (1, 0).
            float dx = parts[i].pos[0], dy = parts[i].pos[1] - CENTRE_Y[c];
            float len = sqrtf(dx * dx + dy * dy);
            // The part's +y axis is column 1 of its matrix.
            EXPECT_NEAR(parts[i].rot[1], dx / len, 1e-4f) << RADIAL[c][0] << " " << i;
            EXPECT_NEAR(parts[i].rot[4], dy / len, 1e-4f) << RADIAL[c][0] << " " << i;
            EXPECT_EQ(parts[i].pos[2], 0.0f);
        }
    }

    // Octopus: every leg leans its foot (−y end) outward.
    build_prize(118, parts);
    for (int i = 1; i < 9; i++) {
        const ModelPart &leg = parts[i];
        // The foot points along the negative own y axis, so this is the dot product of that
        // direction with the leg's horizontal position. It is not normalised because only its sign
        // is used: positive means the foot leads away from the body.
        float out = -(leg.rot[1] * leg.pos[0] + leg.rot[7] * leg.pos[2]);
        EXPECT_GT(out, 0.0f) << i;
    }

    // Crab: the whole left side comes before the right side.
    build_prize(119, parts);
    for (int i = 1; i < 6; i++) EXPECT_LT(parts[i].pos[0], 0.0f) << i;
    for (int i = 6; i < 11; i++) EXPECT_GT(parts[i].pos[0], 0.0f) << i;
    EXPECT_FLOAT_EQ(parts[2].pos[0], -0.4f);
    // Element 3 is the negated sine of the roll, so this right-hand part is rolled by +0.6.
    EXPECT_NEAR(parts[7].rot[3], -sinf(0.6f), 1e-6f);

    // Moon Rover: four wheels after the chassis.
    build_prize(105, parts);
    EXPECT_FLOAT_EQ(parts[1].pos[0], -0.60f);
    EXPECT_FLOAT_EQ(parts[1].pos[2], -0.40f);
    EXPECT_FLOAT_EQ(parts[1].size[0], 0.60f);
    EXPECT_FLOAT_EQ(parts[4].pos[0], 0.60f);
    EXPECT_FLOAT_EQ(parts[4].pos[2], 0.40f);
}

TEST_F(PrizeModelTest, GardenAndKitchenEdgeCases) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Flower Pot: stem and bloom interleave; odd blooms stand higher.
    build_prize(128, parts);
    const uint32_t BLOOMS[5] = {0xDC3232, 0xFAD228, 0xF096BE, 0xDC3232, 0xFAD228};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(mesh_id_of(parts[1 + 2 * i]), M_PRISM8) << i;
        EXPECT_EQ(mesh_id_of(parts[2 + 2 * i]), M_BALL) << i;
        EXPECT_FLOAT_EQ(parts[2 + 2 * i].pos[1], (i % 2) ? 1.80f : 1.65f) << i;
        // The three colours repeat with i % 3, which makes blooms 3 and 4 the same as 0 and 1.
        EXPECT_EQ(parts[2 + 2 * i].colour, BLOOMS[i]) << i;
    }

    // Pinecone: red drops by 5 per scale, green and blue stay.
    build_prize(136, parts);
    const uint32_t SCALES[5] = {0x96643C, 0x91643C, 0x8C643C, 0x87643C, 0x82643C};
    // Red is the third byte from the right, so each scale is 0x050000 less than the one before:
    // 0x96, 0x91, 0x8C, 0x87, 0x82. A borrow into or out of the lower bytes would shift the green.
    for (int i = 0; i < 5; i++) EXPECT_EQ(parts[i].colour, SCALES[i]) << i;

    // Beehive: the bees at 1.20, about 1.47 and about 0.97.
    build_prize(137, parts);
    EXPECT_FLOAT_EQ(parts[6].pos[1], 1.2f);
    EXPECT_NEAR(parts[7].pos[1], 1.47f, TOL);
    EXPECT_NEAR(parts[8].pos[1], 0.97f, TOL);
    EXPECT_FLOAT_EQ(parts[2].size[0], 1.30f);

    // Pickle Jar: every pickle has roll 0.1.
    build_prize(159, parts);
    float r[9];
    part_rotation(r, 0.0f, 0.0f, 0.1f);
    for (int i = 1; i < 5; i++)
        for (int k = 0; k < 9; k++) EXPECT_FLOAT_EQ(parts[i].rot[k], r[k]) << i;

    // Rolling Pin: the +x handle first.
    build_prize(148, parts);
    // This pair starts on the +x side, unlike the Toy Train and the Crab, which start with -x.
    EXPECT_FLOAT_EQ(parts[1].pos[0], 1.10f);
    EXPECT_FLOAT_EQ(parts[2].pos[0], -1.10f);

    // Sunflower: the flat petal disc at z 0.08, the upright one at z 0.06.
    build_prize(130, parts);
    EXPECT_EQ(parts[2].rot[4], 1.0f);
    EXPECT_FLOAT_EQ(parts[2].pos[2], 0.08f);
    EXPECT_NEAR(parts[3].rot[5], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(parts[3].pos[2], 0.06f);

    // Cactus Pot's flower is the range's one glowing part.
    build_prize(132, parts);
    EXPECT_EQ(parts[6].flags, PART_GLOW);
}

TEST_F(PrizeModelTest, RowWritersForwardToThePartWriters) {
    ModelPart parts[4];
    g_part_out = parts;
    g_part_count = 0;
    // The capacity is lower than the array's four places, so the third row below tests g_part_cap
    // and cannot run off the array.
    g_part_cap = 2;
    ModelPart *a = prize_row(fake_mesh(M_BOX), 0x102030, 1, 2, 3, 4, 5, 6, ROW_DETAIL);
    ModelPart *b = prize_row_turned(fake_mesh(M_BALL), 0x405060, 1, 1, 1, 0, 0, 0, 0.0f, 0.0f, PRIZE_PI,
                                    ROW_GLOW);
    EXPECT_EQ(a, &parts[0]);
    EXPECT_EQ(b, &parts[1]);
    EXPECT_EQ(parts[0].flags, PART_DETAIL);
    EXPECT_EQ(parts[1].flags, PART_GLOW);
    EXPECT_NEAR(parts[1].rot[4], -1.0f, 1e-6f);
    // A full model sends the row to the spill part; the glow lands there.
    g_part_spill.flags = 0;
    ModelPart *c = prize_row(fake_mesh(M_BOX), 0x708090, 1, 1, 1, 0, 0, 0, ROW_NIGHT_GLOW);
    EXPECT_EQ(c, &g_part_spill);
    // The count stays at the capacity after the overflow, so the pointer a writer returns can
    // still be written through without growing the model.
    EXPECT_EQ(g_part_count, 2);
    EXPECT_EQ(g_part_spill.flags & PART_NIGHT_GLOW, PART_NIGHT_GLOW);
}

// Joints of the library's own prize models.
TEST(BuiltPrizes, RockingHorseEndRunnersJoinTheMiddleAndCurlUp) {
    library_build_steps(31);
    const Model &m = built_prize(66);
    for (int i = 0; i < 4; i++) {
        const ModelPart *runner = find_part(m, 0xDC3232, 0.12f, 0.12f, 0.60f, i);
        ASSERT_NE(runner, nullptr);
        SCOPED_TRACE(testing::Message() << "end runner " << i);
        // The middle runner of the same side (the main-part swap has moved
        // the parts, so the side is found by x).
        const ModelPart *middle = nullptr;
        for (int k = 0; k < 2; k++) {
            const ModelPart *p = find_part(m, 0xDC3232, 0.12f, 0.12f, 1.00f, k);
            // The exact comparison of floats relies on both runners of a side having the same x
            // value, with no arithmetic that could round them differently.
            if (p && p->pos[0] == runner->pos[0]) middle = p;
        }
        ASSERT_NE(middle, nullptr);
        float joint[3];
        part_end(*middle, 2, runner->pos[2] < 0.0f ? -1.0f : 1.0f, joint);
        float a[3], b[3];
        part_end(*runner, 2, -1.0f, a);
        part_end(*runner, 2, 1.0f, b);
        // The end nearer z 0 is the one that should meet the middle runner. For the rear one,
        // centred at z -0.75 with pitch -0.45, the ends lie at about z -0.48, y 0.09 and z -1.02,
        // y 0.35.
        const float *inner = fabsf(a[2]) < fabsf(b[2]) ? a : b;
        const float *outer = inner == a ? b : a;
        // The middle runner ends at z ±0.50, y 0.10, so the gap is about 0.02 against a limit of
        // 0.06, half the runner's thickness. Within that limit the two boxes still overlap.
        EXPECT_LT(distance3(inner, joint), runner->size[1] / 2.0f);
        EXPECT_GT(outer[1], inner[1] + 0.2f);   // the outer end curls up
    }
}

TEST(BuiltPrizes, CompassNeedleHalvesMeetAtTheCentreAndPointNorthAndSouth) {
    library_build_steps(31);
    const Model &m = built_prize(125);
    const ModelPart *dial = find_part(m, 0xF4F2EC, 1.40f, 0.05f, 1.40f);
    const ModelPart *north = find_part(m, 0xDC3232, 0.25f, 0.70f, 0.05f);
    const ModelPart *south = find_part(m, 0x3C78DC, 0.25f, 0.70f, 0.05f);
    ASSERT_TRUE(dial && north && south);
    // The sign of dir says to which side of the centre the half reaches, so one set of checks
    // serves both: north toward +z and south toward -z.
    struct Half { const ModelPart *p; float dir; };
    for (const Half &h : {Half{north, 1.0f}, Half{south, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "dir " << h.dir);
        float apex[3], base[3];
        part_end(*h.p, 1, 1.0f, apex);
        part_end(*h.p, 1, -1.0f, base);
        // Apex out toward the rim of the dial, base at the centre.
        EXPECT_NEAR(apex[2], h.dir * 0.65f, 1e-4f);
        EXPECT_LE(fabsf(apex[2]), dial->size[0] / 2.0f);
        // A half is 0.70 long and its apex lies at 0.65, so its base ends 0.05 beyond the centre.
        // The limit of 0.06 permits that small overlap but no visible gap.
        EXPECT_LT(fabsf(base[2]), 0.06f);
        EXPECT_NEAR(apex[0], 0.0f, 1e-5f);
        EXPECT_NEAR(apex[1], h.p->pos[1], 1e-4f);   // lying flat over the dial
        EXPECT_GT(h.p->pos[1], dial->pos[1] + dial->size[1] / 2.0f);
    }
}
