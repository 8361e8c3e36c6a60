// The real game binary, headless, with a real GL ES 2.0 context.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

using namespace game_test;

bool has_line(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// VK_DBG 5 skips the sky layer and the opaque 3-D lists with the Realism
// chain, so where no outline or sprite lands a pixel shows what the clear
// (the frame's fog colour) and the overlay composite leave. On the driving
// page without the HUD the overlay is all transparent key: the sky part of
// the picture is the one clear colour.
RunResult keyed_shot(const TempHome &home, const char *page, bool hud, Ppm *img) {
    std::vector<std::string> env = {"VK_FRAMES=1", "VK_DBG=5", std::string("VK_PAGE=") + page};
    if (!hud) env.push_back("VK_NOHUD=1");
    settings_pin(home);
    RunResult r = run_game(home, env);
    *img = ppm_read(home.shot());
    return r;
}

TEST(GameShot, OneFrameShowsTheClearColourThroughTheTransparentOverlay) {
    TempHome home;
    Ppm img;
    RunResult r = keyed_shot(home, "1", false, &img);
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    ASSERT_TRUE(img.ok) << "bytes after the header: " << img.pixel_bytes;
    EXPECT_EQ(img.w, 640);
    EXPECT_EQ(img.h, 480);
    const uint8_t *c = img.at(0, 0);
    EXPECT_GT(c[0] + c[1] + c[2], 60) << "the clear colour is the daylight fog colour, not black";
    size_t off = 0;
    for (int y = 0; y < 80; y++)
        for (int x = 0; x < img.w; x++) off += memcmp(img.at(x, y), c, 3) != 0;
    EXPECT_EQ(off, 0u) << "pixels of the top rows that are not the clear colour";
    EXPECT_TRUE(has_line(r.log, "GL OpenGL ES 2.0")) << r.log;
    EXPECT_TRUE(has_line(r.log, "screen 640x480, canvas 320x240, no game pad")) << r.log;
}

// A page that dims the overlay turns its transparent pixels into the
// half-black key: the clear colour shows through at 40 %.
TEST(GameShot, DimmedOverlayKeyDarkensTheClearColour) {
    TempHome plain_home, dim_home;
    Ppm plain, dim;
    keyed_shot(plain_home, "1", false, &plain);
    RunResult r = keyed_shot(dim_home, "4", false, &dim);   // How to Play
    ASSERT_TRUE(plain.ok && dim.ok) << r.log;
    const uint8_t *c = plain.at(600, 440);
    const uint8_t *d = dim.at(600, 440);   // below the help sheet's rows
    for (int k = 0; k < 3; k++) EXPECT_NEAR(d[k], c[k] * 0.4, 2.0) << "channel " << k;
    // A help-sheet key name drawn opaque in amber over the dimmed picture.
    long amber = 0;
    for (int y = 44; y < 60; y++)
        for (int x = 8; x < 60; x++) {
            const uint8_t *p = dim.at(x, y);
            amber += p[0] > 200 && p[1] > 150 && p[2] < 140;
        }
    EXPECT_GT(amber, 10);
}

// The default run: 60 frames of the garage scene through every pass.
TEST(GameShot, DefaultSixtyFramesDrawTheScene) {
    TempHome home;
    RunResult r = run_game(home, {});
    ASSERT_FALSE(r.timed_out) << r.log;
    EXPECT_EQ(r.exit_code, 0) << r.log;
    Ppm img = ppm_read(home.shot());
    ASSERT_TRUE(img.ok) << "bytes after the header: " << img.pixel_bytes;
    ASSERT_EQ(img.w, 640);
    ASSERT_EQ(img.h, 480);
    size_t differ = 0;
    for (int y = 0; y < img.h; y += 4)
        for (int x = 0; x < img.w; x += 4) differ += memcmp(img.at(x, y), img.at(0, img.h - 1), 3) != 0;
    EXPECT_GT(differ, 1000u) << "a picture, not one flat colour";
    EXPECT_TRUE(has_line(r.log, "fps ")) << "the first second's statistics line: " << r.log;
}

TEST(GameShot, FrameCountBelowOneStillShoots) {
    TempHome home;
    RunResult r = run_game(home, {"VK_FRAMES=0", "VK_DBG=5"});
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
