#include "render/loop_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/game_state.h"

namespace {

TEST(FrameTime, CappedAt60Milliseconds) {
    const uint64_t f = 1000000;
    EXPECT_DOUBLE_EQ(frame_dt(1016000, 1000000, f), 0.016);
    EXPECT_DOUBLE_EQ(frame_dt(1500000, 1000000, f), 0.06) << "a frame of 0.5 s advances the game by 0.06 s";
    EXPECT_DOUBLE_EQ(frame_dt(1060000, 1000000, f), 0.06);
    EXPECT_DOUBLE_EQ(frame_dt(1000000, 1000000, f), 0.0);
}

TEST(FrameTime, TheFixedStepOfTheTestModeIsCappedLikeAMeasuredOne) {
    struct Case {
        const char *text;
        double want;
    };
    const Case cases[] = {
        {nullptr, 0.0},   // not set: the measured time
        {"", 0.0},        {"fast", 0.0},   {"0", 0.0},     {"-0.02", 0.0},
        {"nan", 0.0},     {"inf", 0.0},    {"0.0166667", 0.0166667},
        {"0.05", 0.05},   {"0.06", 0.06},  {"0.5", 0.06},  {"1e9", 0.06},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(frame_dt_fixed(c.text), c.want) << (c.text ? c.text : "(unset)");
}

TEST(StatisticsLine, EveryTenthSecondUnlessAskedForEverySecond) {
    int written = 0;
    for (int s = 0; s < 30; s++) {
        bool due = stats_line_due(s, false);
        EXPECT_EQ(due, s == 0 || s == 10 || s == 20) << s;
        written += due;
        EXPECT_TRUE(stats_line_due(s, true));
    }
    EXPECT_EQ(written, 3);
}

// The warming between the first frames: a share of the time since, a little
// held at most, and a step's cost taken off, so that a long step waits out
// the time it took before the next.
TEST(WarmCredit, AShareOfPlayTimeALittleHeldAtMost) {
    struct Case {
        double credit, seconds, expected;
    } cases[] = {
        {0.0, 0.0, 0.0},
        {0.0, 0.1, WARM_SHARE * 0.1},
        {0.02, 0.1, 0.02 + WARM_SHARE * 0.1},
        {0.0, 10.0, WARM_CREDIT_MAX},                  // an idle while saves up no more than that
        {WARM_CREDIT_MAX, 0.5, WARM_CREDIT_MAX},
        {-0.5, 1.0, -0.5 + WARM_SHARE * 1.0},          // a long step is paid back by later play
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(warm_credit_after(c.credit, c.seconds), c.expected) << c.credit << " + " << c.seconds;
    EXPECT_GT(WARM_SHARE, 0.0);
    EXPECT_LE(WARM_SHARE, 0.4) << "the frames keep well over half of every second";

    // Steps of 70 ms between frames of 100 ms, as the main loop gives the
    // credit (for the frame and the steps before it) and runs steps while
    // it lasts: the warming takes its share of the time.
    double credit = 0.0, warm = 0.0, total = 0.0, since = 0.0;
    for (int f = 0; f < 200; f++) {
        since += 0.1;
        credit = warm_credit_after(credit, since);
        total += since;
        since = 0.0;
        while (credit > 0.0) {
            credit -= 0.07;
            warm += 0.07;
            since += 0.07;
        }
    }
    EXPECT_NEAR(warm / total, WARM_SHARE, 0.07 / total + 0.01);
}

TEST(AutoQuality, StepsTheDetailScale) {
    struct Case {
        float scale, fps, frame_ms, gl_ms, want;
    };
    const Case cases[] = {
        {1.0f, 40.0f, 5.0f, 5.0f, 0.88f},           // slow: lowered
        {0.45f, 40.0f, 5.0f, 5.0f, 0.45f},          // not below 0.45
        {0.5f, 54.9f, 1.0f, 1.0f, 0.5f * 0.88f},
        {0.5f, 60.0f, 4.0f, 5.0f, 0.5f * 1.06f},    // fast and cheap: raised
        {0.99f, 60.0f, 4.0f, 5.0f, 1.0f},           // capped at 1
        {1.0f, 60.0f, 4.0f, 5.0f, 1.0f},
        {0.5f, 60.0f, 5.0f, 5.0f, 0.5f},            // 10 ms is not below 10
        {0.5f, 56.0f, 1.0f, 1.0f, 0.5f},            // between 55 and 58: kept
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(auto_quality_step(c.scale, c.fps, c.frame_ms, c.gl_ms), c.want)
            << c.scale << " " << c.fps << " " << c.frame_ms << " " << c.gl_ms;
}

TEST(TextEntry, PrintableBytesAtTheCursorUpTo27) {
    memset(g_text_entry, 0, sizeof g_text_entry);
    strcpy(g_text_entry, "Bell");
    g_text_cursor = 0;
    text_entry_insert("Blue");
    EXPECT_STREQ(g_text_entry, "BlueBell");
    EXPECT_EQ(g_text_cursor, 4);
    text_entry_insert("\xC3\xA9-\t!");   // non-ASCII bytes and control characters are skipped
    EXPECT_STREQ(g_text_entry, "Blue-!Bell");
    EXPECT_EQ(g_text_cursor, 6);

    memset(g_text_entry, 0, sizeof g_text_entry);
    g_text_cursor = 0;
    text_entry_insert("abcdefghijklmnopqrstuvwxyz");   // 26
    text_entry_insert("01");
    EXPECT_EQ(strlen(g_text_entry), 27u) << "a text of 26 takes one more";
    text_entry_insert("Z");
    EXPECT_EQ(strlen(g_text_entry), 27u) << "27 characters accept no more";
    EXPECT_EQ(g_text_entry[27], 0);

    memset(g_text_entry, 0, sizeof g_text_entry);
    strcpy(g_text_entry, "ab");
    g_text_cursor = 99;   // a cursor past the end types at the end
    text_entry_insert("c");
    EXPECT_STREQ(g_text_entry, "abc");
}

TEST(Triggers, SendTheirCodeOncePerPress) {
    uint8_t down = 0;
    int sent = 0;
    const int values[] = {0, 12000, 16000, 16001, 20000, 32767, 16001, 15000, 30000, 16000};
    for (int v : values) sent += trigger_crossed(&down, v);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(down, 0);
}

}  // namespace
