// The real binary renders the garage car through the whole pipeline: a
// screenshot at noon and one at night, each with the car in the centre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_game.h"

using namespace game_test;

namespace {

int colour_distance(const uint8_t *a, const uint8_t *b) {
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]);
}

// Runs one shot with VK_SCENE in a fresh data folder.
Ppm shot(const char *scene) {
    TempHome home;
    RunResult r = run_game(home, {"VK_NOHUD=1", "VK_FRAMES=5", std::string("VK_SCENE=") + scene});
    EXPECT_EQ(r.exit_code, 0) << r.log;
    return ppm_read(home.shot());
}

}  // namespace

TEST(GarageCarShot, LitOutlinedCarInTheCentre) {
    const char *scenes[2] = {"0.5,0,0", "0.0,2,0"};
    long brightness[2] = {0, 0};
    for (int s = 0; s < 2; s++) {
        SCOPED_TRACE(scenes[s]);
        const Ppm img = shot(scenes[s]);
        ASSERT_TRUE(img.ok);
        // The sky at the top centre is the background; the car covers most of
        // a small patch at the centre and shows more than one colour there.
        const uint8_t *sky = img.at(img.w / 2, 2);
        int differ = 0, total = 0, distinct = 0;
        const uint8_t *first = img.at(img.w / 2, img.h / 2);
        for (int y = img.h / 2 - 12; y <= img.h / 2 + 12; y += 2)
            for (int x = img.w / 2 - 24; x <= img.w / 2 + 24; x += 2) {
                const uint8_t *p = img.at(x, y);
                total++;
                differ += colour_distance(p, sky) > 24;
                distinct += colour_distance(p, first) > 24;
                brightness[s] += p[0] + p[1] + p[2];
            }
        EXPECT_GT(differ, total * 3 / 4);
        EXPECT_GT(distinct, 0);
    }
    EXPECT_GT(brightness[0], brightness[1]);   // noon is brighter than midnight
}
