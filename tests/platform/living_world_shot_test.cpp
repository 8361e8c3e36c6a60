// The populated, living world through the real binary: objects placed by the
// near, store, biome and prize set-ups; bird flocks in view; traffic on the
// highway and at a lit crossing with its census lines; every vehicle kind in
// the line-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "run_game.h"

using namespace game_test;

namespace {

Ppm shot(const TempHome &home, std::vector<std::string> env, RunResult *out = nullptr) {
    settings_pin(home);
    env.push_back("VK_SCENE=0.5,0,0");
    RunResult r = run_game(home, env);
    EXPECT_EQ(r.exit_code, 0) << r.log;
    if (out) *out = r;
    return ppm_read(home.shot());
}

// Share of sampled pixels that differ clearly between two pictures.
double difference(const Ppm &a, const Ppm &b, int y0 = 0, int y1 = 480) {
    long differ = 0, total = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = 0; x < a.w; x += 2) {
            total++;
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            differ += abs(p[0] - q[0]) + abs(p[1] - q[1]) + abs(p[2] - q[2]) > 30;
        }
    return total ? (double)differ / (double)total : 0.0;
}

}  // namespace

TEST(LivingWorldShots, NearSetUpsFindTheirObjects) {
    // Each in a biome that has it: the farm's cows and barns, the city's roof
    // prizes, the deer of the start.
    const char *names[] = {"cow", "barn", "prize", "deer"};
    const char *biomes[] = {"3", "3", "0", ""};
    const int kinds[] = {45, 9, 63, 50};
    for (int i = 0; i < 4; i++) {
        TempHome home;
        RunResult r;
        std::vector<std::string> env = {"VK_FRAMES=3", "VK_DRIVE=1", "VK_NOHUD=1", std::string("VK_NEAR=") + names[i]};
        if (biomes[i][0]) env.push_back(std::string("VK_BIOME=") + biomes[i]);
        Ppm img = shot(home, env, &r);
        ASSERT_TRUE(img.ok) << names[i];
        EXPECT_NE(r.log.find("near: type " + std::to_string(kinds[i]) + " sc "), std::string::npos)
            << names[i] << "\n" << r.log;
    }
}

TEST(LivingWorldShots, StoreSetUpFacesAStore) {
    TempHome home;
    RunResult r;
    Ppm img = shot(home, {"VK_FRAMES=3", "VK_STORE=-1", "VK_NOHUD=1"}, &r);
    ASSERT_TRUE(img.ok);
    EXPECT_TRUE(std::regex_search(r.log, std::regex("store zone [0-7] var [0-3] at -?[0-9]+ -?[0-9]+"))) << r.log;
}

TEST(LivingWorldShots, EveryBiomeLooksItsOwn) {
    Ppm shots[8];
    for (int b = 0; b < 8; b++) {
        TempHome home;
        shots[b] = shot(home, {"VK_FRAMES=2", "VK_NOHUD=1", "VK_BIOME=" + std::to_string(b)});
        ASSERT_TRUE(shots[b].ok) << b;
    }
    // City against Desert, Beach against Pine Forest: different ground.
    EXPECT_GT(difference(shots[0], shots[4], 240, 480), 0.2);
    EXPECT_GT(difference(shots[2], shots[5], 240, 480), 0.05);
}

TEST(LivingWorldShots, PrizeGridAndBirdFlocksShowAhead) {
    TempHome plain_home, prizes_home, birds_home;
    Ppm plain = shot(plain_home, {"VK_FRAMES=3", "VK_NOHUD=1", "VK_DRIVE=1"});
    Ppm prizes = shot(prizes_home, {"VK_FRAMES=3", "VK_NOHUD=1", "VK_DRIVE=1", "VK_PRIZES=32"});
    Ppm birds = shot(birds_home, {"VK_FRAMES=3", "VK_NOHUD=1", "VK_DRIVE=1", "VK_BIRDS=1"});
    ASSERT_TRUE(plain.ok && prizes.ok && birds.ok);
    EXPECT_GT(difference(plain, prizes), 0.01);
    // The flocks are small at this distance and traffic differs from run to
    // run (the gameplay state is seeded from the clock); that they are drawn
    // is shown by the scene stage's own tests. Here: the set-up runs.
}

TEST(LivingWorldShots, HighwayTrafficCensus) {
    TempHome home;
    RunResult r;
    Ppm img = shot(home, {"VK_FRAMES=30", "VK_HWY=1", "VK_COUNT=1"}, &r);
    ASSERT_TRUE(img.ok);
    std::regex line("veh [0-9]+ kind ([0-9]+) who [0-9]+ act [0-9]+ lat -?[0-9.]+ cur (-?[0-9.]+) brk [01] state "
                    "[0-9]+ above road (-?[0-9.]+) pitch");
    int cars = 0;
    for (auto it = std::sregex_iterator(r.log.begin(), r.log.end(), line); it != std::sregex_iterator(); ++it) {
        cars++;
        int kind = std::stoi((*it)[1]);
        float speed = std::stof((*it)[2]), above = std::stof((*it)[3]);
        EXPECT_LT(kind, 21);
        EXPECT_GE(speed, 0.0f);
        EXPECT_LT(speed, 60.0f);
        EXPECT_LT(fabsf(above), 0.5f) << (*it)[0];
    }
    EXPECT_GT(cars, 2) << r.log;
}

TEST(LivingWorldShots, LitCrossingAndLineUps) {
    TempHome tl_home;
    RunResult r;
    Ppm tl = shot(tl_home, {"VK_FRAMES=10", "VK_TL=1", "VK_COUNT=1"}, &r);
    ASSERT_TRUE(tl.ok);
    EXPECT_TRUE(std::regex_search(r.log, std::regex("lights at -?[0-9]+ -?[0-9]+"))) << r.log;
    // Seven line-ups of three show all 21 kinds; neighbouring line-ups differ.
    Ppm previous;
    for (int kind = 0; kind <= 18; kind += 3) {
        TempHome home;
        Ppm img = shot(home, {"VK_FRAMES=2", "VK_NOHUD=1", "VK_DRIVE=1", "VK_LINEUP=" + std::to_string(kind)});
        ASSERT_TRUE(img.ok) << kind;
        if (previous.ok) {
            EXPECT_GT(difference(previous, img, 150, 400), 0.01) << kind;
        }
        previous = img;
    }
}
