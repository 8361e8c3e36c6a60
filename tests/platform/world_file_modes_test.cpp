// The world-file and collection test modes drive the real files: a collected
// vehicle is added and driven, a world is saved and loaded back by name.
#include <gtest/gtest.h>

#include "run_game.h"

using namespace game_test;

TEST(WorldFileModes, SaveThenLoadByName) {
    TempHome home;
    RunResult saved = run_game(home, {"VK_FRAMES=1", "VK_OWN=8,3,1,2,1", "VK_WF=save:Bluebell"});
    ASSERT_EQ(saved.exit_code, 0) << saved.log;
    EXPECT_NE(saved.log.find("world file: Saved Bluebell, coins 0, collection 1, seed "), std::string::npos)
        << saved.log;
    EXPECT_TRUE(fs::exists(home.dir / "worlds" / "Bluebell.txt"));
    std::string world = file_text(home.dir / "worlds" / "Bluebell.txt");
    EXPECT_NE(world.find("[items]"), std::string::npos) << world;
    EXPECT_NE(world.find("0 208 3 "), std::string::npos) << world;   // the Sports Car, variant 3

    RunResult loaded = run_game(home, {"VK_FRAMES=1", "VK_WF=load:Bluebell"});
    ASSERT_EQ(loaded.exit_code, 0) << loaded.log;
    EXPECT_NE(loaded.log.find("world file: Loaded Bluebell, coins 0, collection 1, seed "), std::string::npos)
        << loaded.log;
}

TEST(WorldFileModes, NamesNeverLeaveTheWorldsFolder) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_WF=save:../../escape"});
    ASSERT_EQ(r.exit_code, 0) << r.log;
    EXPECT_FALSE(fs::exists(home.dir.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(home.dir / "escape.txt"));
    size_t files = 0;
    for (const auto &e : fs::directory_iterator(home.dir / "worlds")) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

// A zero byte in a world file once ended the read there: the load said
// "Loaded" with coins 0 and no items. Now the coins and the items after it
// arrive, in the game and at the next start.
TEST(WorldFileModes, AZeroByteHidesNothingAfterIt) {
    TempHome home;
    settings_pin(home);
    fs::create_directories(home.dir / "worlds");
    const std::string text = std::string("Plenmorvik World File 1\n[settings]\nvk_seed=111\n") + '\0' +
                             "vk_s4=0\nvk_coins=5\n[items]\n3 26 5 1 10 20 Steel Mailbox\n" + '\0' +
                             "\n1 45 3 2 -50 60 Hazel the Cow\n";
    file_write(home.dir / "worlds" / "Z.txt", text);
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_WF=load:Z"});
    ASSERT_EQ(r.exit_code, 0) << r.log;
    EXPECT_NE(r.log.find("world file: Loaded Z, coins 5, collection 2, seed 111"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("the world's items: 1 line dropped"), std::string::npos) << r.log;
    RunResult next = run_game(home, {"VK_FRAMES=1", "VK_WF=list"});
    EXPECT_NE(next.log.find("world file: , coins 5, collection 2, seed 111"), std::string::npos) << next.log;
}
