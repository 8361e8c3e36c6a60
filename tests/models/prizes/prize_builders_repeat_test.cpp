// The prize builders of every range draw no random number and build the same
// parts whatever the generator holds.
#include "models/model.h"
#include "models/rng.h"
#include "prize_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace prize_test;

namespace {

// Prizes first .. end − 1.
struct PrizeRange {
    int first, end;
};
// GoogleTest finds this overload by argument type and uses it to print the parameter; {32, 160}
// shows as 32..159.
void PrintTo(const PrizeRange &r, std::ostream *os) { *os << r.first << ".." << r.end - 1; }

class PrizeRangeTest : public PrizeModelTest, public ::testing::WithParamInterface<PrizeRange> {};

TEST_P(PrizeRangeTest, BuildersDrawNothingAndRepeatExactly) {
    const PrizeRange range = GetParam();
    std::vector<ModelPart> first((size_t)(range.end - range.first) * PRIZE_TEST_CAP);
    ModelPart again[PRIZE_TEST_CAP];
    g_rng = 0x12345678u;
    // Gives each prize a fixed block of PRIZE_TEST_CAP parts: with the range starting at 32, prize
    // 33 starts at element 64.
    auto kept = [&](int prize) { return &first[(size_t)(prize - range.first) * PRIZE_TEST_CAP]; };
    for (int prize = range.first; prize < range.end; prize++) build_prize(prize, kept(prize));
    EXPECT_EQ(g_rng, 0x12345678u);
    g_rng = 0xDEADBEEFu;
    for (int prize = range.first; prize < range.end; prize++) {
        int n = build_prize(prize, again);
        // build_prize zeroes its output before building, so leftovers from the previous prize in
        // the reused array cannot upset the byte comparison.
        EXPECT_EQ(memcmp(again, kept(prize), sizeof(ModelPart) * (size_t)n), 0) << "prize " << prize;
    }
    EXPECT_EQ(g_rng, 0xDEADBEEFu);
}

INSTANTIATE_TEST_SUITE_P(Prizes, PrizeRangeTest, ::testing::Values(PrizeRange{32, 160}, PrizeRange{160, 256}),
                         [](const ::testing::TestParamInfo<PrizeRange> &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // range is spelled out, as in From32To159.
                             return "From" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.end - 1);
                         });

}  // namespace
