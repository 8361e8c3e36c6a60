// The world's test modes through the real binary: census lines, the store
// and street set-ups, and environment values out of range.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "run_game.h"

namespace {

using namespace game_test;

bool has_match(const std::string &log, const std::string &pattern) {
    return std::regex_search(log, std::regex(pattern));
}

TEST(WorldTestModes, CensusLinesAtTheShot) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=2", "VK_COUNT=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_match(r.log,
                          "parts [0-9]+ of 44000, count: cow [0-9]+ sheep [0-9]+ horse [0-9]+ goat [0-9]+ pig [0-9]+ "
                          "deer [0-9]+ rabbit [0-9]+ ffence [0-9]+ prize [0-9]+ barn [0-9]+ silo [0-9]+ garage [0-9]+ "
                          "bldg [0-9]+"))
        << r.log;
    EXPECT_TRUE(has_match(r.log, "giants [0-9]+\n")) << r.log;
    EXPECT_TRUE(has_match(r.log, "dog [0-9]+ cat [0-9]+ lizard [0-9]+ ostrich [0-9]+ camel [0-9]+ llama [0-9]+ bear "
                                 "[0-9]+ zebra [0-9]+ giraffe [0-9]+ elephant [0-9]+ acacia [0-9]+"))
        << r.log;
}

TEST(WorldTestModes, NoCensusWithoutTheVariable) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_FALSE(has_match(r.log, "parts [0-9]+ of 44000")) << r.log;
}

// Needs the complete model library and the game frame: from the default
// start the census counts the whole library's parts and objects of the
// common kinds around the car.
TEST(WorldTestModes, CensusOfThePopulatedStart) {
    TempHome home;
    settings_pin(home);
    RunResult r = run_game(home, {"VK_COUNT=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_TRUE(has_match(r.log, "parts 16066 of 44000, count: ")) << r.log;
    EXPECT_TRUE(has_match(r.log, "deer [1-9][0-9]* ")) << r.log;
    EXPECT_TRUE(has_match(r.log, "dog [1-9][0-9]* ")) << r.log;
}

TEST(WorldTestModes, StoreAndStreetSetUps) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_STORE=-1", "VK_STREETS=2"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_match(r.log, "streets: BCELL [0-9]+, [0-9]+ of 1681 points, here [01], near road axis [0-3] idx "
                                 "-?[0-9]+ d -?[0-9]+\\.[0-9]"))
        << r.log;
    EXPECT_TRUE(has_match(r.log, "stores found [1-9][0-9]*, zone -1 pick [0-9]+")) << r.log;
    EXPECT_TRUE(has_match(r.log, "store zone [0-7] var [0-3] at -?[0-9]+ -?[0-9]+")) << r.log;
}

// Negative and huge numbers must not index past a table.
TEST(WorldTestModes, OutOfRangeValuesAreHarmless) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_BIOME=-5", "VK_PVIEW=99999", "VK_BROW=-3", "VK_BTYPE=500",
                                  "VK_BDIST=1e38", "VK_PRIZES=-2147483648", "VK_NEAR=nothing", "VK_BACK=nan",
                                  "VK_STORE=99999999999", "VK_BRIDGE=-1e30", "VK_COUNT=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_match(r.log, "stores found [0-9]+, zone -1 pick")) << r.log;
}

// A set-up that finds nothing leaves the car at the start and says so. The
// pinned world has no pig near its start.
TEST(WorldTestModes, ValuesThatFindNothingSaySo) {
    TempHome home;
    settings_pin(home);
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_NEAR=pig", "VK_BIOME=9", "VK_PAGE=99", "VK_LINEUP=21",
                                  "VK_WF=load:nowhere"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    for (const char *v : {"VK_NEAR=pig", "VK_BIOME=9", "VK_PAGE=99", "VK_LINEUP=21", "VK_WF=load:nowhere"}) {
        std::string line = std::string("INFO: test: none found for ") + v + "\n";
        EXPECT_NE(r.log.find(line), std::string::npos) << line << r.log;
    }
}

}  // namespace
