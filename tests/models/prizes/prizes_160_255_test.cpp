/*
 * Builds prizes 160 to 255 and compares their ModelPart lists with expected counts, complete
 * tables and formulas for loop-placed parts. The usual path is build_prize into a local array,
 * followed by checks on parts picked by index, so inserting or reordering a part shifts what later
 * checks look at. Some tests drive the range builders or the dispatcher directly and must first
 * set g_part_out, g_part_count and g_part_cap. One test redirects the model library's globals to
 * local storage to register a single model. The BuiltPrizes tests at the end work on models made
 * by library_build_steps and check how parts meet in space, finding them by colour and size.
 */
#include "models/library_support.h"
#include "models/model.h"
#include "models/prizes/prizes.h"
#include "prize_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace prize_test;

namespace {

// The empty subclass only supplies a new suite name. Several test names here also occur under
// PrizeModelTest, and gtest builds a global class name from suite and test, so sharing the fixture
// name would make those classes collide. BuiltPrizes is used on both sides, so its test names have
// to stay distinct.
class Prizes160To255 : public PrizeModelTest {};


// Parts per prize, 160..255.
const int PART_COUNTS[96] = {
    // 160..191 sport and tools
    7, 4, 2, 5, 7, 4, 7, 3, 3, 6, 6, 3, 5, 5, 3, 10,
    3, 4, 12, 4, 4, 5, 7, 5, 4, 8, 5, 10, 4, 5, 8, 6,
    // 192..223 old gadgets and wearables
    6, 4, 5, 5, 10, 6, 8, 4, 4, 11, 4, 6, 3, 16, 14, 4,
    3, 13, 5, 8, 6, 6, 6, 3, 5, 5, 5, 5, 7, 3, 3, 16,
    // 224..255 vehicles and buildings
    7, 6, 6, 8, 8, 6, 9, 7, 9, 4, 9, 8, 8, 11, 3, 5,
    14, 8, 5, 7, 4, 10, 20, 12, 10, 9, 5, 7, 9, 13, 12, 8,
};


// Direction of a part's own y axis in model space (column 1 of rot).
void y_axis(const ModelPart &p, float out[3]) {
    // The matrix is stored row by row, so column 1 is at indices 1, 4 and 7. For a roll r it reads
    // (sin r, cos r, 0): a positive roll tips the top toward +x.
    out[0] = p.rot[1];
    out[1] = p.rot[4];
    out[2] = p.rot[7];
}

// Compares with !=, so -0.0 counts as 0 here, unlike in a memcmp with an identity matrix. There is
// no tolerance: a part turned by even a tiny angle is not an identity.
bool is_identity(const float r[9]) {
    const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; k++)
        if (r[k] != ID[k]) return false;
    return true;
}

}  // namespace

TEST_F(Prizes160To255, EveryPrizeHasItsPartCountAndTheRangesTheirTotals) {
    ModelPart parts[PRIZE_TEST_CAP];
    // The totals must agree with the rows of PART_COUNTS, so a changed part count has to be
    // entered in the table, in its range total and in the sum of 650.
    const int RANGE_TOTALS[3] = {174, 209, 267};
    int all = 0;
    for (int range = 0; range < 3; range++) {
        int total = 0;
        for (int prize = 160 + 32 * range; prize < 192 + 32 * range; prize++) {
            int n = build_prize(prize, parts);
            EXPECT_EQ(n, PART_COUNTS[prize - 160]) << "prize " << prize;
            EXPECT_LE(n, MAX_PARTS_PER_MODEL) << "prize " << prize;
            total += n;
        }
        EXPECT_EQ(total, RANGE_TOTALS[range]) << "range starting at " << 160 + 32 * range;
        all += total;
    }
    EXPECT_EQ(all, 650);
}

// Two ways to one result: the dispatcher path goes through build_prize, while the direct path
// calls the range builder with the prize number. A wrong offset or a range sent to the wrong
// builder shows up as a difference.
TEST_F(Prizes160To255, RangeBuildersWriteTheSameAsTheDispatcher) {
    ModelPart via_dispatch[PRIZE_TEST_CAP];
    ModelPart direct[PRIZE_TEST_CAP];
    void (*const BUILDERS[3])(int) = {prizes_160_191_build, prizes_192_223_build, prizes_224_255_build};
    for (int prize = 160; prize < 256; prize++) {
        int n = build_prize(prize, via_dispatch);
        // memcmp also reads padding and fields a builder leaves alone, so the target is cleared
        // before each build to remove bytes of the previous prize.
        memset(direct, 0, sizeof direct);
        g_part_out = direct;
        g_part_count = 0;
        g_part_cap = PRIZE_TEST_CAP;
        // The division picks the builder: 191 gives 31 / 32 = 0, 192 gives 1 and 255 gives 95 / 32
        // = 2.
        BUILDERS[(prize - 160) / 32](prize);
        // ASSERT rather than EXPECT, because the byte comparison below uses n as its length and
        // would otherwise compare parts that one side never wrote.
        ASSERT_EQ(g_part_count, n) << "prize " << prize;
        EXPECT_EQ(memcmp(direct, via_dispatch, sizeof(ModelPart) * (size_t)n), 0) << "prize " << prize;
    }
}

TEST_F(Prizes160To255, PartsKeepThePrizeInvariants) {
    ModelPart parts[PRIZE_TEST_CAP];
    int night_glow = 0;
    for (int prize = 160; prize < 256; prize++) {
        int n = build_prize(prize, parts);
        for (int i = 0; i < n; i++) {
            const ModelPart &p = parts[i];
            SCOPED_TRACE(testing::Message() << "prize " << prize << " part " << i);
            EXPECT_EQ(p.colour2, p.colour);
            EXPECT_EQ(p.colour >> 24, 0u);
            EXPECT_EQ(p.paint_slot, 0);
            int mesh = mesh_id_of(p);
            EXPECT_NE(mesh, -1);
            EXPECT_NE(mesh, M_PRISM6);
            // The gable mesh is accepted only from prize 224 on, where the vehicles and buildings
            // begin.
            if (prize < 224) {
                EXPECT_NE(mesh, M_ROOF);
            }
            uint8_t f = p.flags;
            // Only the range 192 to 223 may use the night glow. The running count below then fixes
            // how many parts in the three ranges carry it, so adding such a part means changing
            // that number too.
            if (prize >= 192 && prize < 224) {
                EXPECT_TRUE(f == 0 || f == PART_DETAIL || f == PART_GLOW || f == PART_NIGHT_GLOW) << (int)f;
            } else {
                EXPECT_TRUE(f == 0 || f == PART_DETAIL || f == PART_GLOW) << (int)f;
            }
            if (f == PART_NIGHT_GLOW) night_glow++;
            for (int k = 0; k < 3; k++) EXPECT_GT(p.size[k], 0.0f);
        }
    }
    // The Necklace's 14 beads and the Ring's gem.
    EXPECT_EQ(night_glow, 15);
}

TEST_F(Prizes160To255, RangeBuildersIgnorePrizesOutsideTheirRange) {
    ModelPart parts[PRIZE_TEST_CAP];
    struct Case { void (*build)(int); int prize; };
    // Besides the direct neighbours and the int extremes, the list has prizes that are valid but
    // belong to another builder, such as 160 and 192, and a negated start, -224.
    const Case CASES[] = {
        {prizes_160_191_build, 159}, {prizes_160_191_build, 192}, {prizes_160_191_build, 0},
        {prizes_160_191_build, -1}, {prizes_160_191_build, INT_MIN},
        {prizes_192_223_build, 191}, {prizes_192_223_build, 224}, {prizes_192_223_build, 160},
        {prizes_192_223_build, INT_MAX},
        {prizes_224_255_build, 223}, {prizes_224_255_build, 256}, {prizes_224_255_build, 192},
        {prizes_224_255_build, -224},
    };
    for (const Case &c : CASES) {
        // The pattern is renewed per case. An intact 0xABABABAB in the first colour shows that
        // nothing was written there, which a count of 0 alone does not prove.
        memset(parts, 0xAB, sizeof parts);
        g_part_out = parts;
        g_part_count = 0;
        g_part_cap = PRIZE_TEST_CAP;
        c.build(c.prize);
        EXPECT_EQ(g_part_count, 0) << "prize " << c.prize;
        EXPECT_EQ(parts[0].colour, 0xABABABABu) << "prize " << c.prize;
    }
}

TEST_F(Prizes160To255, IndexOfTheLastPrizeBuildsTheDollhouse) {
    ModelPart parts[PRIZE_TEST_CAP];
    memset(parts, 0, sizeof parts);
    g_part_out = parts;
    g_part_count = 0;
    g_part_cap = PRIZE_TEST_CAP;
    // The dispatcher's index is the prize number less 32, so 223 is prize 255, the last one.
    prize_model_dispatch(223);
    ASSERT_EQ(g_part_count, 8);
    EXPECT_EQ(parts[0].colour, 0xF096BEu);
    EXPECT_EQ(parts[1].colour, 0x9650C8u);
}

TEST_F(Prizes160To255, FullModelSpillsAndKeepsItsFirstParts) {
    // The 20-part Ferris Wheel into room for 5, the Toy Car with room for
    // two of its wheels.
    ModelPart whole[PRIZE_TEST_CAP];
    ModelPart parts[PRIZE_TEST_CAP];
    build_prize(246, whole);
    EXPECT_EQ(build_prize(246, parts, 5), 5);
    EXPECT_EQ(memcmp(parts, whole, sizeof(ModelPart) * 5), 0);
    build_prize(224, whole);
    // The Toy Car's wheels start at part 3, so a capacity of 5 cuts off the run after its second
    // wheel. This covers a limit reached inside a group of parts, not just between two single
    // ones.
    EXPECT_EQ(build_prize(224, parts, 5), 5);
    EXPECT_EQ(memcmp(parts, whole, sizeof(ModelPart) * 5), 0);
}

TEST_F(Prizes160To255, GearMatchesItsTable) {
    // Tooth k fits x = 0.90 · sin a and y = 0.95 + 0.90 · cos a with a = 0.785 · k, rolled by a.
    // Teeth 1 and 7 would mirror each other with an exact eighth of a turn, but the short step
    // gives 1.587 and 1.585, listed as 1.59 and 1.58. The hub is 0.02 thicker than the wheel, so
    // it stands out by 0.01 on both faces.
    const Row ROWS[10] = {
        {M_PRISM12, 0xC8CCD4, {1.60f, 0.30f, 1.60f}, {0, 0.95f, 0}, 0, 1.5708f, 0, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {0, 1.85f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {0.64f, 1.59f, 0}, 0, 0, 0.785f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {0.90f, 0.95f, 0}, 0, 0, 1.57f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {0.64f, 0.31f, 0}, 0, 0, 2.355f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {0, 0.05f, 0}, 0, 0, 3.14f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {-0.64f, 0.31f, 0}, 0, 0, 3.925f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {-0.90f, 0.95f, 0}, 0, 0, 4.71f, 0},
        {M_BOX, 0xC8CCD4, {0.35f, 0.30f, 0.30f}, {-0.64f, 1.58f, 0}, 0, 0, 5.495f, 0},
        {M_PRISM12, 0x1E1E22, {0.50f, 0.32f, 0.50f}, {0, 0.95f, 0}, 0, 1.5708f, 0, 0},
    };
    expect_rows(187, ROWS, 10);
}

TEST_F(Prizes160To255, HeadphonesMatchItsTable) {
    // The band fits an arc of radius 0.85 around y 0.60, from -1.2 to 1.2 in steps of 0.4, with
    // each segment rolled by its angle. The first one gives 0.85 · sin(-1.2) = -0.79 and 0.60 +
    // 0.85 · cos(-1.2) = 0.91. Cup and pad follow for the -x side, then for the +x side.
    const Row ROWS[11] = {
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {-0.79f, 0.91f, 0}, 0, 0, -1.2f, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {-0.61f, 1.19f, 0}, 0, 0, -0.8f, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {-0.33f, 1.38f, 0}, 0, 0, -0.4f, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {0, 1.45f, 0}, 0, 0, 0, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {0.33f, 1.38f, 0}, 0, 0, 0.4f, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {0.61f, 1.19f, 0}, 0, 0, 0.8f, 0},
        {M_BOX, 0x1E1E22, {0.40f, 0.14f, 0.30f}, {0.79f, 0.91f, 0}, 0, 0, 1.2f, 0},
        {M_PRISM12, 0xDC3232, {0.70f, 0.35f, 0.70f}, {-0.82f, 0.36f, 0}, 0, 0, 1.5708f, 0},
        {M_PRISM12, 0x1E1E22, {0.50f, 0.10f, 0.50f}, {-0.62f, 0.36f, 0}, 0, 0, 1.5708f, 0},
        {M_PRISM12, 0xDC3232, {0.70f, 0.35f, 0.70f}, {0.82f, 0.36f, 0}, 0, 0, 1.5708f, 0},
        {M_PRISM12, 0x1E1E22, {0.50f, 0.10f, 0.50f}, {0.62f, 0.36f, 0}, 0, 0, 1.5708f, 0},
    };
    expect_rows(201, ROWS, 11);
}

TEST_F(Prizes160To255, FerrisWheelMatchesItsTable) {
    // After two discs, spoke k is row 2 + 2k and its gondola row 3 + 2k. Gondolas fit a circle of
    // radius 1.25 around the hub at y 1.60, hung 0.15 lower and left upright: k = 1 gives x 0.884
    // and y 1.60 + 0.884 - 0.15 = 2.33. The two legs come last, with opposite rolls.
    const Row ROWS[20] = {
        {M_PRISM12, 0xF096BE, {2.60f, 0.10f, 2.60f}, {0, 1.60f, 0}, 0, 1.5708f, 0, 0},
        {M_PRISM12, 0xF096BE, {2.40f, 0.10f, 2.40f}, {0, 1.60f, 0}, 0, 1.5708f, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {0, 2.20f, 0}, 0, 0, 0, 0},
        {M_BOX, 0x3C78DC, {0.30f, 0.25f, 0.30f}, {0, 2.70f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {0.42f, 2.02f, 0}, 0, 0, -0.785f, 0},
        {M_BOX, 0xFAD228, {0.30f, 0.25f, 0.30f}, {0.88f, 2.33f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {0.60f, 1.60f, 0}, 0, 0, -1.57f, 0},
        {M_BOX, 0x3C78DC, {0.30f, 0.25f, 0.30f}, {1.25f, 1.45f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {0.42f, 1.18f, 0}, 0, 0, -2.355f, 0},
        {M_BOX, 0xFAD228, {0.30f, 0.25f, 0.30f}, {0.88f, 0.57f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {0, 1.00f, 0}, 0, 0, -3.14f, 0},
        {M_BOX, 0x3C78DC, {0.30f, 0.25f, 0.30f}, {0, 0.20f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {-0.42f, 1.17f, 0}, 0, 0, -3.925f, 0},
        {M_BOX, 0xFAD228, {0.30f, 0.25f, 0.30f}, {-0.88f, 0.56f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {-0.60f, 1.60f, 0}, 0, 0, -4.71f, 0},
        {M_BOX, 0x3C78DC, {0.30f, 0.25f, 0.30f}, {-1.25f, 1.45f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xF4F2EC, {0.05f, 1.20f, 0.05f}, {-0.43f, 2.02f, 0}, 0, 0, -5.495f, 0},
        {M_BOX, 0xFAD228, {0.30f, 0.25f, 0.30f}, {-0.89f, 2.33f, 0}, 0, 0, 0, 0},
        {M_BOX, 0xC8CCD4, {0.10f, 1.80f, 0.10f}, {-0.50f, 0.75f, 0}, 0, 0, 0.3f, 0},
        {M_BOX, 0xC8CCD4, {0.10f, 1.80f, 0.10f}, {0.50f, 0.75f, 0}, 0, 0, -0.3f, 0},
    };
    expect_rows(246, ROWS, 20);
}

TEST_F(Prizes160To255, HeadphonesMiddleSegmentIsExactlyUnturned) {
    // -1.2 + 0.4 * 3 is exactly 0 in single precision only when the product
    // is rounded before the sum; a fused multiply-add leaves a tiny angle.
    ModelPart parts[PRIZE_TEST_CAP];
    ASSERT_EQ(build_prize(201, parts), 11);
    // A fused multiply-add would leave an angle of about -3e-8 instead of 0. Its sine is not zero,
    // so the exact checks on elements 1 and 3 and on x would fail, while a tolerance would hide
    // the difference.
    const ModelPart &mid = parts[3];
    EXPECT_EQ(mid.rot[0], 1.0f);
    EXPECT_EQ(mid.rot[1], 0.0f);
    EXPECT_EQ(mid.rot[3], 0.0f);
    EXPECT_EQ(mid.rot[4], 1.0f);
    EXPECT_EQ(mid.rot[8], 1.0f);
    EXPECT_EQ(mid.pos[0], 0.0f);
    EXPECT_EQ(mid.pos[1], 0.60f + 0.85f);
    // The outer two are turned by -1.2 and 1.2.
    float r[9];
    part_rotation(r, 0.0f, 0.0f, -1.2f);
    // The first angle is -1.2 plus 0, which involves no rounding, so the bytes may be compared.
    // The last one goes through a product and a sum, hence the tolerance.
    EXPECT_EQ(memcmp(parts[0].rot, r, sizeof r), 0);
    part_rotation(r, 0.0f, 0.0f, 1.2f);
    EXPECT_NEAR(parts[6].rot[1], r[1], 1e-6f);
}

TEST_F(Prizes160To255, AngleStepsAreTheWrittenDecimals) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Shuttlecock: 0.785 falls 0.0004 short of a quarter of pi, which moves
    // the last feather.
    ASSERT_EQ(build_prize(175, parts), 10);
    // Feather 7 has the angle 5.495, where 0.4 · sin gives -0.2836 and 0.4 · cos gives 0.2821.
    // With an exact quarter of pi both would be 0.2828 in size, which the tolerance of 0.0001
    // rejects.
    EXPECT_NEAR(parts[9].pos[0], -0.2836f, 0.0001f);
    EXPECT_NEAR(parts[9].pos[1], 1.10f, 1e-6f);
    EXPECT_NEAR(parts[9].pos[2], 0.2821f, 0.0001f);
    // Lantern: the third bar at 2 * 1.57 sits just off the axis.
    ASSERT_EQ(build_prize(185, parts), 8);
    // Part 4 is bar 2, at angle 3.14: 0.40 · sin(3.14) is about 0.0006. With pi itself x would be
    // practically zero and the first check would fail.
    EXPECT_NEAR(parts[4].pos[0], 0.0006f, 0.00005f);
    EXPECT_GT(parts[4].pos[0], 0.0f);
    EXPECT_NEAR(parts[4].pos[2], -0.40f, 1e-5f);
    // Gear: each tooth is rolled by exactly its loop angle.
    ASSERT_EQ(build_prize(187, parts), 10);
    for (int k = 0; k < 8; k++) {
        float r[9];
        part_rotation(r, 0.0f, 0.0f, 0.785f * (float)k);
        // Compared by bytes, so the builder has to reach the angle as 0.785f times the index.
        // Adding 0.785 step by step could round differently after a few teeth.
        EXPECT_EQ(memcmp(parts[1 + k].rot, r, sizeof r), 0) << "tooth " << k;
    }
    // Sandcastle: the corner towers start on the diagonal.
    ASSERT_EQ(build_prize(253, parts), 13);
    EXPECT_NEAR(parts[1].pos[0], 0.46f, TOL);
    EXPECT_NEAR(parts[1].pos[1], 0.90f, 1e-6f);
    EXPECT_NEAR(parts[1].pos[2], 0.46f, TOL);
    EXPECT_EQ(parts[2].pos[0], parts[1].pos[0]);   // the roof sits on its tower
    EXPECT_NEAR(parts[2].pos[1], 1.55f, 1e-6f);
}

TEST_F(Prizes160To255, FountainJetsFollowTheirFormula) {
    // pitch 0.70 cos a, roll -0.70 sin a: by the rotation rule that tips
    // each jet's top toward the centre.
    ModelPart parts[PRIZE_TEST_CAP];
    ASSERT_EQ(build_prize(248, parts), 10);
    for (int k = 0; k < 6; k++) {
        const ModelPart &jet = parts[4 + k];
        SCOPED_TRACE(testing::Message() << "jet " << k);
        float a = 1.05f * (float)k;
        float r[9];
        // At k = 0 the jet stands at +z and has pitch 0.70, which makes the z component of its y
        // axis -sin(0.70) = -0.64, toward the centre. A quarter turn on, at +x, the roll of -0.70
        // does the same along x.
        part_rotation(r, 0.0f, 0.70f * cosf(a), -0.70f * sinf(a));
        EXPECT_EQ(memcmp(jet.rot, r, sizeof r), 0);
        EXPECT_EQ(jet.flags, PART_GLOW);
        EXPECT_EQ(mesh_id_of(jet), M_PRISM8);
        EXPECT_NEAR(jet.pos[0], 0.40f * sinf(a), 1e-6f);
        EXPECT_NEAR(jet.pos[2], 0.40f * cosf(a), 1e-6f);
        float up[3];
        y_axis(jet, up);
        // Dot product of the jet's own y axis with the outward direction. The limit of -0.5 asks
        // for a clear lean toward the centre, not just a negative sign.
        float outward = up[0] * sinf(a) + up[2] * cosf(a);
        EXPECT_LT(outward, -0.5f);
    }
}

TEST_F(Prizes160To255, FerrisSpokesTurnByMinusTheirAngle) {
    ModelPart parts[PRIZE_TEST_CAP];
    ASSERT_EQ(build_prize(246, parts), 20);
    for (int k = 0; k < 8; k++) {
        const ModelPart &spoke = parts[2 + 2 * k];
        SCOPED_TRACE(testing::Message() << "spoke " << k);
        float a = 0.785f * (float)k;
        float r[9];
        part_rotation(r, 0.0f, 0.0f, -a);
        EXPECT_EQ(memcmp(spoke.rot, r, sizeof r), 0);
        float along[3];
        y_axis(spoke, along);
        // For a roll of -a the own y axis is (-sin a, cos a), so this product equals cos(2a). It
        // is 1 for k = 0, about -1 for k = 2 and close to 0 for odd k, which is why the two cases
        // below alternate. The step of 0.785 adds up to an error of 0.006 by k = 7, still under
        // the limit of 0.01.
        float radial = along[0] * sinf(a) + along[1] * cosf(a);
        if (k % 2 == 0) {
            EXPECT_GT(fabsf(radial), 0.999f);   // along the radius
        } else {
            EXPECT_LT(fabsf(radial), 0.01f);    // across it
        }
        const ModelPart &gondola = parts[3 + 2 * k];
        EXPECT_TRUE(is_identity(gondola.rot));
        EXPECT_EQ(gondola.colour, k % 2 ? 0xFAD228u : 0x3C78DCu);
    }
    // k = 1 leans its top toward -x: roll -0.785, not +0.785.
    EXPECT_LT(parts[4].rot[1], -0.7f);
}

TEST_F(Prizes160To255, TurnedPartsCarryTheirMatrices) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Baseball Bat: both parts rolled 1.2; the cap at (-1.10, 0.15, 0), on
    // the bat's lower end.
    ASSERT_EQ(build_prize(162, parts), 2);
    // The expected values spell out the roll convention: +sin in element 1 and -sin in element 3.
    // A matrix stored in the other order, or a roll of -1.2, would swap the two signs and fail.
    for (int i = 0; i < 2; i++) {
        EXPECT_NEAR(parts[i].rot[0], cosf(1.2f), 1e-6f);
        EXPECT_NEAR(parts[i].rot[1], sinf(1.2f), 1e-6f);
        EXPECT_NEAR(parts[i].rot[3], -sinf(1.2f), 1e-6f);
        EXPECT_NEAR(parts[i].rot[4], cosf(1.2f), 1e-6f);
        EXPECT_EQ(parts[i].rot[2], 0.0f);
        EXPECT_EQ(parts[i].rot[8], 1.0f);
    }
    EXPECT_FLOAT_EQ(parts[1].pos[0], -1.10f);
    EXPECT_FLOAT_EQ(parts[1].pos[1], 0.15f);
    EXPECT_LT(parts[0].pos[0] - 1.2f * parts[0].rot[1], 0.0f);   // lower end at negative x
    // Ladder: pitch -0.15 tips the rails' tops toward +z while the rungs step back.
    ASSERT_EQ(build_prize(182, parts), 7);
    // Element 7 is the negated sine of the pitch, so -0.15 gives +0.149 and the tops lean toward
    // +z.
    EXPECT_GT(parts[0].rot[7], 0.1f);
    EXPECT_GT(parts[1].rot[7], 0.1f);
    EXPECT_NEAR(parts[6].pos[2], 0.06f - 0.16f, 1e-6f);
    // Hourglass: the upper glass is the lower cone turned over by roll 3.1416.
    ASSERT_EQ(build_prize(190, parts), 8);
    EXPECT_TRUE(is_identity(parts[2].rot));
    EXPECT_NEAR(parts[3].rot[4], -1.0f, 1e-6f);
    EXPECT_EQ(mesh_id_of(parts[3]), M_CONE6);
    // Ping Pong Paddle: the rubber is the blade 0.01 thicker, 0.005 behind.
    ASSERT_EQ(build_prize(174, parts), 3);
    // Both discs must share one matrix, because a thickness difference of 0.01 leaves no room for
    // two different tilts.
    EXPECT_EQ(memcmp(parts[0].rot, parts[1].rot, sizeof parts[0].rot), 0);
    EXPECT_FLOAT_EQ(parts[1].size[1] - parts[0].size[1], 0.01f);
    EXPECT_FLOAT_EQ(parts[1].pos[2], -0.005f);
    // Paper Plane: wings yawed 3.1416, keel a gable rolled 3.1416.
    ASSERT_EQ(build_prize(238, parts), 3);
    EXPECT_EQ(mesh_id_of(parts[0]), M_WEDGE);
    // A half turn looks alike in element 0 for yaw and roll, so a second element tells them apart:
    // yaw keeps element 4 at 1, while roll makes it -1 and keeps element 8 at 1.
    EXPECT_NEAR(parts[0].rot[0], -1.0f, 1e-6f);
    EXPECT_NEAR(parts[0].rot[4], 1.0f, 1e-6f);
    EXPECT_EQ(mesh_id_of(parts[1]), M_ROOF);
    EXPECT_NEAR(parts[1].rot[4], -1.0f, 1e-6f);
    EXPECT_NEAR(parts[1].rot[8], 1.0f, 1e-6f);
    // Water Wheel: paddles pitched by their angle, circling (0.60, 1.00, 0) at 0.80.
    ASSERT_EQ(build_prize(254, parts), 12);
    for (int k = 0; k < 8; k++) {
        const ModelPart &paddle = parts[3 + k];
        float a = 0.785f * (float)k;
        float r[9];
        // With pitch a the paddle's own z axis becomes (0, sin a, cos a), the same direction in
        // which its centre is moved out from the hub. Each paddle thus lies along its radius: k =
        // 0 sits at z 0.80, k = 2 near y 1.80.
        part_rotation(r, 0.0f, a, 0.0f);
        EXPECT_EQ(memcmp(paddle.rot, r, sizeof r), 0) << "paddle " << k;
        EXPECT_FLOAT_EQ(paddle.pos[0], 0.60f);
        EXPECT_NEAR(paddle.pos[1], 1.00f + 0.80f * sinf(a), 1e-6f);
        EXPECT_NEAR(paddle.pos[2], 0.80f * cosf(a), 1e-6f);
    }
    EXPECT_NEAR(parts[2].rot[3], -1.0f, 1e-4f);    // wheel disc rolled a quarter turn
    EXPECT_NEAR(parts[11].rot[3], -1.0f, 1e-4f);   // and the axle
}

TEST_F(Prizes160To255, ClockFacesTurnOutwardAndHandsStayUnturned) {
    ModelPart parts[PRIZE_TEST_CAP];
    ASSERT_EQ(build_prize(245, parts), 10);
    for (int k = 0; k < 4; k++) {
        const ModelPart &face = parts[2 + 2 * k];
        const ModelPart &hand = parts[3 + 2 * k];
        float a = 1.5708f * (float)k;
        float r[9];
        // The yaw turns the face to its side of the tower and the pitch of a quarter turn stands
        // the disc up. For k = 0 its axis then points to -z although the face sits at +z, so the
        // check below takes the absolute value.
        part_rotation(r, a, 1.5708f, 0.0f);
        EXPECT_EQ(memcmp(face.rot, r, sizeof r), 0) << "face " << k;
        float normal[3];   // the disc's axis lies along the outward radius
        y_axis(face, normal);
        EXPECT_GT(fabsf(normal[0] * sinf(a) + normal[2] * cosf(a)), 0.999f) << "face " << k;
        EXPECT_EQ(face.flags, 0);
        EXPECT_TRUE(is_identity(hand.rot)) << "hand " << k;
        EXPECT_EQ(hand.flags, PART_DETAIL);
        // Hands keep the identity matrix on all four sides, so position alone places them, 0.49
        // out from the middle along the same angle as their face.
        EXPECT_NEAR(hand.pos[0], 0.49f * sinf(a), 1e-6f);
        EXPECT_NEAR(hand.pos[2], 0.49f * cosf(a), 1e-6f);
    }
}

TEST_F(Prizes160To255, FourWheelersUseTheWheelWriter) {
    // Holds the prize, the index of its first wheel, the wheels' distances from the centre in x
    // and z, and the wheel radius.
    struct Case { int prize; int first; float a, b, r; };
    const Case CASES[] = {
        {224, 3, 0.50f, 0.60f, 0.30f},
        {231, 2, 0.60f, 0.60f, 0.30f},
        {235, 2, 0.50f, 0.65f, 0.30f},
        {236, 4, 0.50f, 0.80f, 0.30f},
    };
    ModelPart parts[PRIZE_TEST_CAP];
    float quarter[9];
    part_rotation(quarter, 0.0f, 0.0f, 1.5708f);
    for (const Case &c : CASES) {
        build_prize(c.prize, parts);
        // Order is (-x, -z), (-x, +z), (+x, -z), (+x, +z), with z changing fastest. The Castle's
        // towers and the Old TV's feet are written with x changing fastest instead.
        const float xs[4] = {-c.a, -c.a, c.a, c.a};
        const float zs[4] = {-c.b, c.b, -c.b, c.b};
        for (int w = 0; w < 4; w++) {
            const ModelPart &p = parts[c.first + w];
            SCOPED_TRACE(testing::Message() << "prize " << c.prize << " wheel " << w);
            EXPECT_EQ(mesh_id_of(p), M_PRISM12);
            EXPECT_EQ(p.colour, 0x1E1E22u);
            EXPECT_FLOAT_EQ(p.size[0], 2.0f * c.r);
            EXPECT_FLOAT_EQ(p.size[1], 0.18f);
            EXPECT_FLOAT_EQ(p.pos[0], xs[w]);
            // The centre height equals the radius, so the wheels touch y = 0: a radius of 0.30
            // gives a 0.60 disc centred at 0.30. Changing the radius has to move the height with
            // it.
            EXPECT_FLOAT_EQ(p.pos[1], c.r);
            EXPECT_FLOAT_EQ(p.pos[2], zs[w]);
            EXPECT_EQ(memcmp(p.rot, quarter, sizeof quarter), 0);
        }
    }
    // The Tractor's wheels are its own: rear 1.20 across, front 0.60.
    ASSERT_EQ(build_prize(228, parts), 8);
    // The sizes differ between neighbouring parts 3 and 4, so the Tractor writes a large and a
    // small wheel on the -x side before it turns to +x at part 5.
    EXPECT_FLOAT_EQ(parts[3].size[0], 1.20f);
    EXPECT_FLOAT_EQ(parts[4].size[0], 0.60f);
    EXPECT_FLOAT_EQ(parts[3].pos[0], -0.60f);
    EXPECT_FLOAT_EQ(parts[5].pos[0], 0.60f);
}

TEST_F(Prizes160To255, RunsAreWrittenInTheirOrder) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Castle: (-x, -z), (+x, -z), (-x, +z), (+x, +z), each tower then its spire.
    ASSERT_EQ(build_prize(240, parts), 14);
    const float CORNERS[4][2] = {{-0.80f, -0.80f}, {0.80f, -0.80f}, {-0.80f, 0.80f}, {0.80f, 0.80f}};
    // Part 0 precedes the corners, so tower k is part 1 + 2k and its spire part 2 + 2k. The inner
    // loop checks that both stand on the same corner.
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(mesh_id_of(parts[1 + 2 * k]), M_PRISM8);
        EXPECT_EQ(mesh_id_of(parts[2 + 2 * k]), M_CONE6);
        for (int j = 1; j <= 2; j++) {
            EXPECT_FLOAT_EQ(parts[2 * k + j].pos[0], CORNERS[k][0]) << "corner " << k;
            EXPECT_FLOAT_EQ(parts[2 * k + j].pos[2], CORNERS[k][1]) << "corner " << k;
        }
    }
    EXPECT_EQ(parts[13].flags, PART_DETAIL);
    // Calculator: row by row from the top, the right-hand column orange.
    ASSERT_EQ(build_prize(206, parts), 14);
    for (int k = 0; k < 12; k++) {
        const ModelPart &key = parts[2 + k];
        // Column is k % 3 and row is k / 3. Key 5 lies in column 2 of row 1, so it is orange at x
        // 0.25, y 0.75.
        EXPECT_EQ(key.colour, k % 3 == 2 ? 0xFA8C28u : 0xC8C8C8u) << "key " << k;
        EXPECT_NEAR(key.pos[0], -0.25f + 0.25f * (float)(k % 3), 1e-6f) << "key " << k;
        EXPECT_NEAR(key.pos[1], 0.95f - 0.20f * (float)(k / 3), 1e-6f) << "key " << k;
    }
    EXPECT_EQ(parts[1].flags, PART_GLOW);
    // Typewriter: rows of four climb 0.12 and step back 0.20.
    ASSERT_EQ(build_prize(205, parts), 16);
    // Keys begin at part 2 with four to a row, so 2 + 4 is the first key of the second row. Part
    // 13 is the last of twelve, two rows back: 0.35 - 2 · 0.20 = -0.05.
    EXPECT_NEAR(parts[2 + 4].pos[1] - parts[2].pos[1], 0.12f, 1e-6f);
    EXPECT_NEAR(parts[2 + 4].pos[2] - parts[2].pos[2], -0.20f, 1e-6f);
    EXPECT_NEAR(parts[2 + 3].pos[0], 0.60f, 1e-6f);
    EXPECT_NEAR(parts[13].pos[2], 0.35f - 0.40f, 1e-6f);
    // Crown: unturned points, gems blue for even k and red for odd.
    ASSERT_EQ(build_prize(209, parts), 13);
    for (int k = 0; k < 6; k++) {
        EXPECT_TRUE(is_identity(parts[1 + 2 * k].rot)) << "point " << k;
        EXPECT_EQ(mesh_id_of(parts[1 + 2 * k]), M_PYRAMID);
        // Point and gem alternate after part 0, so the gem of point k is part 2 + 2k. Choosing the
        // colour by part index instead of k would make the gems all one colour, since those
        // indices are all even.
        EXPECT_EQ(parts[2 + 2 * k].colour, k % 2 ? 0xDC3232u : 0x3C78DCu) << "gem " << k;
    }
    EXPECT_NEAR(parts[2].pos[2], 0.70f, 1e-6f);   // the first gem at the front
    // Old TV: feet (-x, -z), (+x, -z), (-x, +z), (+x, +z).
    ASSERT_EQ(build_prize(196, parts), 10);
    const float FEET[4][2] = {{-0.80f, -0.50f}, {0.80f, -0.50f}, {-0.80f, 0.50f}, {0.80f, 0.50f}};
    for (int k = 0; k < 4; k++) {
        EXPECT_FLOAT_EQ(parts[6 + k].pos[0], FEET[k][0]);
        EXPECT_FLOAT_EQ(parts[6 + k].pos[2], FEET[k][1]);
    }
    // Sunglasses and Game Controller: left before right.
    ASSERT_EQ(build_prize(210, parts), 5);
    EXPECT_LT(parts[0].pos[0], 0.0f);
    EXPECT_LT(parts[1].pos[0], 0.0f);
    EXPECT_GT(parts[2].pos[0], 0.0f);
    ASSERT_EQ(build_prize(198, parts), 8);
    EXPECT_LT(parts[1].pos[0], 0.0f);
    EXPECT_GT(parts[2].pos[0], 0.0f);
    // Carousel: each pole then its horse, odd horses white and raised.
    ASSERT_EQ(build_prize(247, parts), 12);
    for (int k = 0; k < 4; k++) {
        const ModelPart &horse = parts[5 + 2 * k];
        EXPECT_EQ(horse.colour, k % 2 ? 0xF4F2ECu : 0xFAD228u) << "horse " << k;
        // Parts 4 to 11 hold the four pairs. The colour and the height both depend on whether k is
        // odd, and the exact comparison of x requires the horse to reuse its pole's value.
        EXPECT_NEAR(horse.pos[1], k % 2 ? 0.70f : 0.50f, 1e-6f) << "horse " << k;
        EXPECT_EQ(horse.pos[0], parts[4 + 2 * k].pos[0]);
    }
}

TEST_F(Prizes160To255, FlagsSitOnTheListedParts) {
    ModelPart parts[PRIZE_TEST_CAP];
    // Basketball: only the unturned seam is a detail.
    ASSERT_EQ(build_prize(161, parts), 4);
    EXPECT_EQ(parts[1].flags, PART_DETAIL);
    EXPECT_TRUE(is_identity(parts[1].rot));
    EXPECT_EQ(parts[2].flags, 0);
    EXPECT_EQ(parts[3].flags, 0);
    // Old Radio: the cloth is an unturned detail, the speaker at the same
    // centre stands up.
    ASSERT_EQ(build_prize(192, parts), 6);
    EXPECT_EQ(parts[1].flags, PART_DETAIL);
    EXPECT_TRUE(is_identity(parts[1].rot));
    EXPECT_EQ(parts[2].flags, 0);
    // An element 5 of 1 is a quarter turn in pitch, which stands the speaker's disc up. Cloth and
    // speaker share their centre, so they differ in turn, not in place.
    EXPECT_NEAR(parts[2].rot[5], 1.0f, 1e-6f);
    EXPECT_EQ(memcmp(parts[1].pos, parts[2].pos, sizeof parts[1].pos), 0);
    // Necklace: 14 night-glowing beads covering 13 steps of 0.45, then a glowing pendant.
    ASSERT_EQ(build_prize(223, parts), 16);
    for (int k = 0; k < 14; k++) EXPECT_EQ(parts[k].flags, PART_NIGHT_GLOW) << "bead " << k;
    EXPECT_NEAR(parts[0].pos[1], 1.60f, 1e-6f);
    // The last bead is at 13 · 0.45 = 5.85, not 14 · 0.45 = 6.3, which would be past a full circle
    // of 6.283 and on top of the first bead. The gap that remains, 0.433, is close to the normal
    // step.
    EXPECT_NEAR(parts[13].pos[0], 0.70f * sinf(5.85f), 1e-5f);
    EXPECT_EQ(parts[14].flags, PART_GLOW);
    EXPECT_EQ(parts[15].flags, 0);
    // Ring: the gem glows at night.
    ASSERT_EQ(build_prize(222, parts), 3);
    EXPECT_EQ(parts[2].flags, PART_NIGHT_GLOW);
    // Flashlight lens, Lantern glass, Wizard Hat stars and Fire Truck light bar glow.
    ASSERT_EQ(build_prize(184, parts), 4);
    EXPECT_EQ(parts[2].flags, PART_GLOW);
    ASSERT_EQ(build_prize(185, parts), 8);
    EXPECT_EQ(parts[1].flags, PART_GLOW);
    ASSERT_EQ(build_prize(220, parts), 7);
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(parts[2 + k].flags, PART_GLOW);
        float r[9];
        // The stars are turned by yaw alone, in steps of 1.3, and start at part 2.
        part_rotation(r, 1.3f * (float)k, 0.0f, 0.0f);
        EXPECT_EQ(memcmp(parts[2 + k].rot, r, sizeof r), 0) << "star " << k;
    }
    ASSERT_EQ(build_prize(235, parts), 8);
    EXPECT_EQ(parts[7].flags, PART_GLOW);
}

TEST_F(Prizes160To255, RegisteredModelsMeasureTheirTurnedParts) {
    // Built the way the library does: the Ferris Wheel's largest part moves
    // to the front and the legs' rolled extents count.
    ModelPart pool[PRIZE_TEST_CAP];
    Model slots[256];
    memset(pool, 0, sizeof pool);
    memset(slots, 0, sizeof slots);
    // The library writes to global pools, so their four values are kept here and put back at the
    // end. pool and slots are local arrays, and the globals must not still point to them once the
    // test has returned.
    ModelPart *saved_pool = g_part_pool;
    int32_t saved_used = g_parts_used;
    Model *saved_variants = g_model_variants[PRIZE];
    uint16_t saved_count = g_model_variant_count[PRIZE];
    g_part_pool = pool;
    g_parts_used = 0;
    g_model_variants[PRIZE] = slots;
    g_model_variant_count[PRIZE] = 0;
    // The three calls belong in this order: model_begin opens a model, the dispatcher adds its
    // parts, and model_finish registers the result, which then appears as the first slot with a
    // count of 1.
    model_begin();
    prize_model_dispatch(246 - 32);
    model_finish(PRIZE);
    ASSERT_EQ(g_model_variant_count[PRIZE], 1);
    const Model &m = slots[0];
    EXPECT_EQ(m.part_count, 20);
    EXPECT_EQ(g_parts_used, 20);
    EXPECT_FLOAT_EQ(m.parts[0].size[0], 2.60f);       // the outer rim stays first
    // The rim is only 0.10 thick along its own y axis. Standing upright it reaches 1.30, half its
    // diameter, above its centre at 1.60; measured without the turn it would reach only 1.65. The
    // highest gondola ends at 2.825, so the rim sets the height.
    EXPECT_NEAR(m.height, 1.60f + 1.30f, 0.001f);     // rim turned up by the quarter turn
    EXPECT_EQ(m.roof_top, -1.0f);
    g_part_pool = saved_pool;
    g_parts_used = saved_used;
    g_model_variants[PRIZE] = saved_variants;
    g_model_variant_count[PRIZE] = saved_count;
}

// Joints of the library's own prize models.
TEST(BuiltPrizes, BaseballBatCapCoversTheLowerEnd) {
    library_build_steps(31);
    const Model &m = built_prize(162);
    const ModelPart *bat = find_part(m, 0xC8A064, 0.35f, 2.40f, 0.35f);
    const ModelPart *cap = find_part(m, 0x1E1E22, 0.20f, 0.30f, 0.20f);
    ASSERT_TRUE(bat && cap);
    float axis[3] = {bat->rot[1], bat->rot[4], bat->rot[7]};
    // The bat's own y axis points up, since its y component is cos(1.2) = 0.36. Reversed it
    // becomes about (-0.93, -0.36, 0), toward the lower end at negative x.
    if (axis[1] > 0.0f)
        for (float &c : axis) c = -c;   // pointing to the lower end
    float d[3];
    for (int k = 0; k < 3; k++) d[k] = cap->pos[k] - bat->pos[k];
    // Splits the vector from bat to cap into a length along the axis and a remainder across it.
    // The length should be near 1.20, half the bat, give or take 0.15; the remainder must stay
    // under 0.05, a quarter of the cap's width.
    float along = d[0] * axis[0] + d[1] * axis[1] + d[2] * axis[2];
    float off[3] = {d[0] - along * axis[0], d[1] - along * axis[1], d[2] - along * axis[2]};
    const float zero[3] = {0, 0, 0};
    EXPECT_LT(distance3(off, zero), cap->size[0] / 4.0f);                    // on the bat's axis
    EXPECT_LT(fabsf(along - bat->size[1] / 2.0f), cap->size[1] / 2.0f);      // over its lower end
    EXPECT_LT(cap->pos[0], 0.0f);
    EXPECT_EQ(memcmp(cap->rot, bat->rot, sizeof cap->rot), 0);               // turned with the bat
}

TEST(BuiltPrizes, PaintCanHandleLiesAcrossTheLid) {
    library_build_steps(31);
    const Model &m = built_prize(181);
    const ModelPart *can = find_part(m, 0xC8CCD4, 1.30f, 1.30f, 1.30f);
    const ModelPart *lid = find_part(m, 0xC8CCD4, 1.32f, 0.08f, 1.32f);
    const ModelPart *handle = find_part(m, 0x1E1E22, 0.04f, 1.40f, 0.04f);
    ASSERT_TRUE(can && lid && handle);
    float a[3], b[3];
    // The handle's long side is its own y axis, so its two ends are taken along axis 1. Equal y
    // and z at both ends then mean that the rod lies along x.
    part_end(*handle, 1, -1.0f, a);
    part_end(*handle, 1, 1.0f, b);
    // A rod along x spanning the can, every point of it above the lid.
    EXPECT_NEAR(a[1], b[1], 1e-5f);
    EXPECT_NEAR(a[2], b[2], 1e-5f);
    EXPECT_GE(fabsf(b[0] - a[0]), can->size[0]);
    // Lying down, the rod's thickness is its size[0], so its underside is 0.02 below its centre.
    // That has to clear the top face of the lid.
    EXPECT_GT(handle->pos[1] - handle->size[0] / 2.0f, lid->pos[1] + lid->size[1] / 2.0f);
    // Nothing of the can now reaches above the handle.
    EXPECT_NEAR(m.height, handle->pos[1] + handle->size[0] / 2.0f, 1e-4f);
}

TEST(BuiltPrizes, JoystickKnobSitsOnTheStickTop) {
    library_build_steps(31);
    const Model &m = built_prize(199);
    const ModelPart *base = find_part(m, 0x1E1E22, 1.20f, 0.40f, 1.20f);
    const ModelPart *stick = find_part(m, 0x1E1E22, 0.15f, 1.20f, 0.15f);
    const ModelPart *knob = find_part(m, 0xDC3232, 0.40f, 0.40f, 0.40f);
    ASSERT_TRUE(base && stick && knob);
    float top[3], foot[3];
    part_end(*stick, 1, 1.0f, top);
    part_end(*stick, 1, -1.0f, foot);
    // A top at positive z means a negative pitch; with the opposite sign the stick would lean away
    // from the knob.
    EXPECT_GT(top[2], 0.1f);                                   // leaning forward
    EXPECT_NEAR(top[2], knob->pos[2], 0.01f);                  // right under the knob
    // The stick's end has to lie inside the knob, less than its radius of 0.20 from the centre, so
    // no gap shows between them.
    EXPECT_LT(distance3(top, knob->pos), knob->size[1] / 2.0f);
    EXPECT_LT(foot[1], base->pos[1] + base->size[1] / 2.0f);   // rising out of the base
}

TEST(BuiltPrizes, FerrisWheelLegsStandAsAnAUnderTheHub) {
    library_build_steps(31);
    const Model &m = built_prize(246);
    const ModelPart *rim = find_part(m, 0xF096BE, 2.60f, 0.10f, 2.60f);
    ASSERT_NE(rim, nullptr);
    for (int i = 0; i < 2; i++) {
        const ModelPart *leg = find_part(m, 0xC8CCD4, 0.10f, 1.80f, 0.10f, i);
        ASSERT_NE(leg, nullptr);
        SCOPED_TRACE(testing::Message() << "leg " << i);
        float top[3], foot[3];
        part_end(*leg, 1, 1.0f, top);
        // A leg is 1.80 long and rolled by 0.3 toward the hub, so its ends lie 0.27 to the side
        // and 0.86 above or below its centre. From (-0.50, 0.75) that puts the top at about
        // (-0.23, 1.61) and the foot at (-0.77, -0.11). A roll of the wrong sign would swap the
        // wide and the narrow end.
        part_end(*leg, 1, -1.0f, foot);
        // The feet stand wider than the legs' own centres, the tops lean
        // in to the hub at its height.
        EXPECT_GT(fabsf(foot[0]), fabsf(leg->pos[0]) + 0.2f);
        EXPECT_LT(fabsf(top[0]), fabsf(leg->pos[0]) - 0.2f);
        // The product is positive only if the foot is on the same side as the leg's centre, which
        // the absolute values above cannot show.
        EXPECT_EQ(foot[0] * leg->pos[0] > 0.0f, true);
        EXPECT_NEAR(top[1], rim->pos[1], 0.05f);
        EXPECT_LT(fabsf(foot[1]), 0.15f);
    }
}
