// The real game binary, headless, with a real GL ES 2.0 context.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "run_game.h"

namespace {

using namespace game_test;

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// These whole-frame pixel checks hold while the scene builder and the game
// frame are placeholders (nothing drawn into the lists or the overlay).
// With the scene builder still a placeholder the clear colour is the fog
// colour's start-up value, black. VK_DBG 5 skips the sky layer and the 3-D
// lists with the Realism chain, so every pixel shows what the clear and the
// overlay composite leave: the overlay is all transparent key.
TEST(GameShot, OneFrameShowsTheClearColourThroughTheTransparentOverlay) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_DBG=5"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    Ppm img = ppm_read(home.shot());
    ASSERT_TRUE(img.ok) << "bytes after the header: " << img.pixel_bytes;
    EXPECT_EQ(img.w, 640);
    EXPECT_EQ(img.h, 480);
    size_t off = 0;
    for (size_t i = 0; i < img.rgb.size(); i++) off += img.rgb[i] != 0;
    EXPECT_EQ(off, 0u) << "pixels that are not the clear colour";
    EXPECT_TRUE(has_line(r.log, "GL OpenGL ES 2.0")) << r.log;
    EXPECT_TRUE(has_line(r.log, "screen 640x480, canvas 320x240, no game pad")) << r.log;
}

// By default the Realism chain (level Soft) grades the frame: over black its
// split tone leaves blue 0.012 (3 of 255) in the centre, and the vignette
// darkens the corners.
TEST(GameShot, DefaultSixtyFramesThroughTheRealismChain) {
    TempHome home;
    RunResult r = run_game(home, {});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    Ppm img = ppm_read(home.shot());
    ASSERT_TRUE(img.ok) << "bytes after the header: " << img.pixel_bytes;
    ASSERT_EQ(img.w, 640);
    ASSERT_EQ(img.h, 480);
    const uint8_t *c = img.at(320, 240);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 0);
    EXPECT_NEAR(c[2], 3, 1);
    const uint8_t *corner = img.at(0, 0);
    EXPECT_EQ(corner[0], 0);
    EXPECT_LT(corner[2], c[2]);
    EXPECT_TRUE(has_line(r.log, "fps ")) << "the first second's statistics line: " << r.log;
}

TEST(GameShot, FrameCountBelowOneStillShoots) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=0", "VK_DBG=5"}, 20);
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(ppm_read(home.shot()).ok);
}

TEST(GameShot, UnwritableShotIsAFailure) {
    TempHome home;
    std::string path = (home.dir / "no-such-folder" / "shot.ppm").string();
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_SHOT=" + path});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 1) << r.log;
    EXPECT_TRUE(has_line(r.log, "screenshot: could not write " + path)) << r.log;
}

TEST(GameShot, SceneSetUpsRunAndQuit) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=2", "VK_SCENE=0.5,1,2", "VK_NOHUD=1", "VK_FACE=0.3"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(ppm_read(home.shot()).ok);
    TempHome junk;
    r = run_game(junk, {"VK_FRAMES=1", "VK_SCENE=nonsense,-9,99", "VK_FACE=x"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
}

TEST(GameSettings, SmoothEdgesOffGivesNoMultisampling) {
    TempHome home;
    file_write(home.cfg(), "vk_g3=0\n");
    RunResult r = run_game(home, {"VK_FRAMES=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_line(r.log, ", samples 0")) << r.log;

    TempHome plain;
    r = run_game(plain, {"VK_FRAMES=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_FALSE(has_line(r.log, ", samples 0")) << "multisampling is asked for without the key: " << r.log;
}

// Start-up converts the old bindings (no vk_bv), which changes the store; the
// file is then rewritten by moving the temporary file over it.
TEST(GameSettings, FileIsRewrittenThroughItsTemporaryFile) {
    TempHome home;
    file_write(home.cfg(), "vk_coins=5\r\nvk_b5=10\r\n");
    struct stat before;
    ASSERT_EQ(stat(home.cfg().c_str(), &before), 0);
    RunResult r = run_game(home, {"VK_FRAMES=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    std::string text = file_text(home.cfg());
    EXPECT_EQ(text.rfind("vk_coins=5\nvk_b5=", 0), 0u) << "entries keep their order, LF line ends: " << text;
    EXPECT_NE(text.find("\nvk_bv=2\n"), std::string::npos) << text;
    struct stat after;
    ASSERT_EQ(stat(home.cfg().c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "replaced by rename, not written in place";
    EXPECT_FALSE(fs::exists(home.dir / "plenmorvik.cfg.tmp"));
}

// Root ignores permission bits, so the write is made to fail by a folder
// standing where the temporary file must go.
TEST(GameSettings, FailedWriteLeavesTheOldFileAndTheGameRuns) {
    TempHome home;
    const std::string old = "vk_coins=5\nvk_s0=1\n";
    file_write(home.cfg(), old);
    fs::create_directory(home.dir / "plenmorvik.cfg.tmp");
    RunResult r = run_game(home, {"VK_FRAMES=70"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_EQ(file_text(home.cfg()), old);
    EXPECT_TRUE(fs::is_directory(home.dir / "plenmorvik.cfg.tmp"));
    EXPECT_TRUE(ppm_read(home.shot()).ok);
}

TEST(GameSettings, MegabyteOfGarbageStartsAndQuits) {
    TempHome home;
    std::string garbage(1 << 20, 0);
    uint32_t s = 0xC0FFEE;
    for (char &c : garbage) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        c = (char)(s >> 24);
    }
    file_write(home.cfg(), garbage);
    RunResult r = run_game(home, {"VK_FRAMES=1"});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(ppm_read(home.shot()).ok);
}

TEST(GameSettings, OverlongDataFolderIsRefusedNotCut) {
    TempHome home;
    std::string folder = home.dir.string() + "/" + std::string(1100, 'd');
    RunResult r = run_game(home, {"VK_FRAMES=1", "VK_HOME=" + folder});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    EXPECT_TRUE(has_line(r.log, "too long for the settings path")) << r.log;
    size_t files = 0;
    for (const auto &e : fs::directory_iterator(home.dir)) files += e.path().filename() != "shot.ppm";
    EXPECT_EQ(files, 0u) << "nothing was written under a cut-down path";
}

}  // namespace
