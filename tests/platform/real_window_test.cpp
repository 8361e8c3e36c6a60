// The game in a real X window (a private Xvfb display, GL ES 2.0 through
// Mesa), driven by real key events from xdotool: the X server, SDL's event
// queue and keyboard state, the page machine, driving and quit-with-save, the
// way a player's keys take them. The outcome is read from the settings file
// the game writes on Exit and from its log, not from pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "run_game.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using game_test::file_text;
using game_test::file_write;
using game_test::TempHome;
using x_session::Child;
using x_session::fs::path;

typedef std::vector<std::pair<std::string, std::string>> Entries;

Entries cfg_entries(const std::string &text) {
    Entries out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        size_t eq = line.find('=');
        if (eq != std::string::npos) out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

const std::string *cfg_value(const Entries &e, const std::string &key) {
    for (const auto &kv : e)
        if (kv.first == key) return &kv.second;
    return nullptr;
}

// The game in its window, watched through its log: bounded by its progress
// (game_test::RunWatch), never by the wall clock.
struct Watched {
    Child *game;
    path log;
    game_test::RunWatch watch;
    std::string gave_up;   // why the watch gave the game up, if it did

    // True while the game runs and the watch lets it.
    bool going() {
        if (x_session::child_poll(game)) return false;
        if (watch.going(log)) return true;
        gave_up = "real window test: " + watch.verdict(file_text(log));
        return false;
    }

    // Waits until the log holds `text`; false when the game ended first or
    // was given up.
    bool log_wait(const char *text) {
        while (going()) {
            if (file_text(log).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Lets the game draw on with what the keys sent so far, however fast
    // this machine draws: from the second statistics line on (VK_LOG: one
    // for each second the game runs), every frame began after the keys; the
    // first may have begun before. Waits for `seconds` of those later lines
    // and, as a line's rate is at most its frames, until their rates add up
    // to `frames`. False when the game ended first or was given up.
    bool frames_wait(size_t seconds, double frames) {
        const size_t from = game_test::statistics_fps(file_text(log)).size() + 1;
        while (going()) {
            const std::vector<double> fps = game_test::statistics_fps(file_text(log));
            double drawn = 0.0;
            for (size_t i = from; i < fps.size(); i++) drawn += fps[i];
            if (fps.size() >= from + seconds && drawn >= frames) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
};

TEST(RealWindow, KeysStartDrivingMoveTheCarAndExitFromThePauseSavesThePosition) {
    ASSERT_TRUE(x_session::on_path("Xvfb")) << "the xvfb package is needed (make deps installs it)";
    ASSERT_TRUE(x_session::on_path("xdotool")) << "the xdotool package is needed (make deps installs it)";
    TempHome home;
    // A fixed world and a Clear, stopped sky; Smooth Edges, traffic and
    // saucers off keep the software renderer quick and the road empty. Exit
    // must leave every one of these as it was.
    const std::string pinned = "vk_seed=777\nvk_s0=0\nvk_s4=0\nvk_g3=0\nvk_zoom=3\nvk_w5=0\nvk_w8=0\n";
    file_write(home.cfg(), pinned);
    const path x_log = home.dir / "xvfb.log", game_log = home.dir / "game.log", tool_log = home.dir / "xdotool.log";

    x_session::XServer x(x_log, "320x240x24");
    ASSERT_FALSE(x.display.empty()) << "Xvfb did not start: " << file_text(x_log);

    std::vector<std::string> tool_env = x_session::clean_environment();
    tool_env.push_back("DISPLAY=" + x.display);
    std::vector<std::string> game_env = {
        "DISPLAY=" + x.display, "MESA_GLES_VERSION_OVERRIDE=2.0", "VK_WINDOW=1", "VK_SIZE=320x240",
        "VK_HOME=" + home.dir.string(), "VK_LOG=1",
    };
    for (const std::string &e : x_session::clean_environment()) game_env.push_back(e);

    Child game = x_session::child_start({PLENMORVIK_BIN}, game_env, game_log);
    ASSERT_TRUE(game.running());
    Watched watched{&game, game_log, {}, {}};
    // The first statistics line: start-up is over and the main loop runs.
    bool looping = watched.log_wait("INFO: fps ");
    if (!looping) x_session::child_stop(&game);
    ASSERT_TRUE(looping) << file_text(game_log) << watched.gave_up;

    auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return x_session::run_tool(args, tool_env, tool_log);
    };
    const path wid_file = home.dir / "window.txt";
    int found = x_session::run_tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Plenmorvik$"},
                                    tool_env, wid_file);
    std::string wid = file_text(wid_file);
    wid = wid.substr(0, wid.find('\n'));
    bool focused = found == 0 && !wid.empty() && xdotool({"windowfocus", "--sync", wid}) == 0;
    if (!focused) x_session::child_stop(&game);
    ASSERT_TRUE(focused) << file_text(tool_log) << file_text(game_log);

    // The main menu opens with its cursor on "Drive".
    EXPECT_EQ(xdotool({"key", "Return"}), 0);
    EXPECT_TRUE(watched.frames_wait(1, 1.0)) << watched.gave_up;
    // The accelerate key, held for two seconds and at least 30 frames: at
    // any frame rate at least 1.8 s of driving (a frame steps at most 0.06 s).
    EXPECT_EQ(xdotool({"keydown", "Up"}), 0);
    EXPECT_TRUE(watched.frames_wait(2, 30.0)) << watched.gave_up;
    EXPECT_EQ(xdotool({"keyup", "Up"}), 0);
    EXPECT_TRUE(watched.frames_wait(1, 1.0)) << watched.gave_up;
    // Escape opens the pause page; its cursor starts on Resume, and one step
    // up wraps to its last row, "Exit".
    EXPECT_EQ(xdotool({"key", "Escape"}), 0);
    EXPECT_TRUE(watched.frames_wait(1, 1.0)) << watched.gave_up;
    EXPECT_EQ(xdotool({"key", "Up"}), 0);
    EXPECT_TRUE(watched.frames_wait(1, 1.0)) << watched.gave_up;
    EXPECT_EQ(xdotool({"key", "Return"}), 0);

    // Exit ends the game within its next frame: one that draws on through
    // five more of its seconds did not take it.
    const bool ended = !watched.frames_wait(5, 5.0) && !game.running();
    if (!ended) x_session::child_stop(&game);
    const std::string log = file_text(game_log);
    ASSERT_TRUE(ended) << "the game was still running after Exit\n" << file_text(tool_log) << log << watched.gave_up;
    EXPECT_EQ(game.exit_code, 0) << log;
    EXPECT_NE(log.find("INFO: GL OpenGL ES 2.0 "), std::string::npos) << log;
    EXPECT_NE(log.find("INFO: screen 320x240, canvas 320x240"), std::string::npos) << log;

    const std::string cfg = file_text(home.cfg());
    const Entries after = cfg_entries(cfg);
    for (const auto &kv : cfg_entries(pinned)) {
        const std::string *v = cfg_value(after, kv.first);
        ASSERT_NE(v, nullptr) << kv.first << " is gone\n" << cfg;
        EXPECT_EQ(*v, kv.second) << kv.first << "\n" << cfg;
    }
    // Only a driving car's position is saved, so its presence also says that
    // Return on "Drive" started driving and that Exit went through the save.
    const std::string *pseed = cfg_value(after, "vk_pseed");
    const std::string *pz = cfg_value(after, "vk_pz");
    ASSERT_TRUE(pseed && pz && cfg_value(after, "vk_px")) << "no saved position\n" << cfg << log;
    EXPECT_EQ(*pseed, "777");
    // The car starts at z = 0 on road 0, heading north (+z); the position is
    // saved in tenths of a unit.
    EXPECT_GT(strtol(pz->c_str(), nullptr, 10), 10) << "the car did not move ahead\n" << cfg;
}

}  // namespace
