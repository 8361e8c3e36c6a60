// The real binary draws its pages: the main menu with the title lettering,
// the pause menu with the PAUSED image, How to Play, the Found List, and a
// driving frame with the HUD. The overlay text must be there, legible: its
// selected-row amber and its white letters with black shadows.
#include <gtest/gtest.h>

#include "run_game.h"

using namespace game_test;

namespace {

struct Counts {
    long amber = 0;    // title and selected-row text
    long white = 0;    // ordinary text
    long black = 0;    // text shadows
};

Counts count_text(const Ppm &img, int x0, int y0, int x1, int y1) {
    Counts c;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            const uint8_t *p = img.at(x, y);
            if (p[0] > 200 && p[1] > 150 && p[2] < 140) c.amber++;
            if (p[0] > 215 && p[1] > 215 && p[2] > 215) c.white++;
            if (p[0] < 20 && p[1] < 20 && p[2] < 20) c.black++;
        }
    return c;
}

Ppm page_shot(const char *page, std::vector<std::string> extra = {}) {
    TempHome home;
    extra.push_back(std::string("VK_PAGE=") + page);
    extra.push_back("VK_FRAMES=8");
    settings_pin(home);
    RunResult r = run_game(home, extra);
    EXPECT_EQ(r.exit_code, 0) << r.log;
    return ppm_read(home.shot());
}

}  // namespace

TEST(PageShots, MainMenuShowsTitleAndRows) {
    Ppm img = page_shot("0");
    ASSERT_TRUE(img.ok);
    // The title lettering spans the top: its face is a pale yellow.
    Counts title = count_text(img, 0, 10, img.w, 70);
    EXPECT_GT(title.white + title.amber, 2000);
    // Ten menu rows below it; "Drive" on the selection bar in amber.
    Counts rows = count_text(img, 100, 130, img.w - 100, 400);
    EXPECT_GT(rows.amber, 60);
    EXPECT_GT(rows.white, 600);
    EXPECT_GT(rows.black, 200);
}

TEST(PageShots, PauseMenuShowsPausedAndRows) {
    Ppm img = page_shot("2");
    ASSERT_TRUE(img.ok);
    Counts word = count_text(img, 100, 60, img.w - 100, 130);
    EXPECT_GT(word.white + word.amber, 1500);
    Counts rows = count_text(img, 100, 140, img.w - 100, 460);
    EXPECT_GT(rows.amber, 60);
    EXPECT_GT(rows.white, 800);
}

TEST(PageShots, HowToPlayAndFoundList) {
    Ppm help = page_shot("4");
    ASSERT_TRUE(help.ok);
    Counts keys = count_text(help, 0, 40, 230, 290);   // key names in amber
    EXPECT_GT(keys.amber, 300);
    Counts actions = count_text(help, 236, 40, help.w, 290);
    EXPECT_GT(actions.white, 300);
    Ppm found = page_shot("11");
    ASSERT_TRUE(found.ok);
    Counts title = count_text(found, 0, 0, found.w, 40);
    EXPECT_GT(title.amber, 150);
}

TEST(PageShots, DrivingFrameShowsTheHud) {
    Ppm img = page_shot("1", {"VK_DRIVE=1"});
    ASSERT_TRUE(img.ok);
    // The speed in the top left and the health bar at the bottom left.
    Counts speed = count_text(img, 0, 0, 120, 40);
    EXPECT_GT(speed.white, 40);
    long green = 0;
    for (int y = 462; y < 474; y++)
        for (int x = 10; x < 120; x++) {
            const uint8_t *p = img.at(x, y);
            if (p[1] > 150 && p[0] < 140 && p[2] < 140) green++;
        }
    EXPECT_GT(green, 100);
}
