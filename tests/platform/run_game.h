// Runs the real game binary headless (SDL's offscreen driver, a GL ES 2.0
// context forced by Mesa) in a temporary data folder, bounded by its
// progress rather than by the wall clock.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/file_text.h"

extern char **environ;

namespace game_test {

namespace fs = std::filesystem;

struct RunResult {
    int exit_code = -1;   // -1: given up (see RunWatch) or ended by a signal
    bool timed_out = false;   // given up: the log ends with the reason and the frame rate
    std::string log;      // stdout and stderr
};

using test_files::file_text;
using test_files::file_write;
using Clock = std::chrono::steady_clock;

// A game run, or any child that writes a log as it goes, is bounded by its
// progress: it is given up only when its log has not grown for
// RUN_STALL_SECONDS (a hang: a game that draws writes its statistics line at
// least every tenth second it runs, and every start-up step logs), or when it
// is still going after RUN_CAP_SECONDS however busy it is. A slow machine
// makes a run long, never a failure; a machine that draws two frames a
// second under the sanitizers still takes only a fraction of either.
constexpr double RUN_STALL_SECONDS = 120.0;
constexpr double RUN_CAP_SECONDS = 1200.0;

inline double seconds_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The frame rates the game measured itself, from the statistics lines of a
// log ("fps %.1f, ..."), in their order.
inline std::vector<double> statistics_fps(const std::string &log) {
    std::vector<double> out;
    for (size_t at = log.find("INFO: fps "); at != std::string::npos; at = log.find("INFO: fps ", at + 1)) {
        double fps = 0.0;
        if (sscanf(log.c_str() + at, "INFO: fps %lf,", &fps) == 1) out.push_back(fps);
    }
    return out;
}

struct RunWatch {
    Clock::time_point start = Clock::now();
    Clock::time_point last_growth = start;
    uintmax_t size_seen = 0;

    // Looks at the log's size; false once the run is to be given up.
    bool going(const fs::path &log) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(log, ec);
        const Clock::time_point now = Clock::now();
        if (!ec && size != size_seen) {
            size_seen = size;
            last_growth = now;
        }
        return seconds_between(last_growth, now) < RUN_STALL_SECONDS && seconds_between(start, now) < RUN_CAP_SECONDS;
    }

    // Why the run was given up, with the frame rate it reached, for the
    // failure message.
    std::string verdict(const std::string &log) const {
        const Clock::time_point now = Clock::now();
        const std::vector<double> fps = statistics_fps(log);
        double sum = 0.0;
        for (double f : fps) sum += f;
        char text[320];
        snprintf(text, sizeof text,
                 "given up after %.1f s, the log unchanged for the last %.1f s; the game's %zu statistics lines "
                 "measured %.1f frames a second on average, %.1f in the last\n",
                 seconds_between(start, now), seconds_between(last_growth, now), fps.size(),
                 fps.empty() ? 0.0 : sum / (double)fps.size(), fps.empty() ? 0.0 : fps.back());
        return text;
    }
};

// Stops a child: SIGTERM to its process group, and SIGKILL after a short
// grace, since a game hung inside a frame never reads its events. The
// status goes to *status.
inline void child_end(pid_t pid, int *status) {
    kill(-pid, SIGTERM);
    const Clock::time_point grace = Clock::now() + std::chrono::seconds(5);
    while (waitpid(pid, status, WNOHANG) != pid) {
        if (Clock::now() > grace) {
            kill(-pid, SIGKILL);
            waitpid(pid, status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A fresh data folder, removed again when the test ends.
struct TempHome {
    fs::path dir;
    TempHome() {
        std::string tmpl = (fs::temp_directory_path() / "plenmorvik_it_XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        if (mkdtemp(buf.data())) dir = buf.data();
    }
    ~TempHome() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path cfg() const { return dir / "plenmorvik.cfg"; }
    fs::path shot() const { return dir / "shot.ppm"; }
};

// Without a settings file every start makes a new world seed from the clock
// and, with the Weather row at Changing, picks a random weather: a shot that
// checks pixels or counts of the world pins the seed and a Clear sky.
inline void settings_pin(const TempHome &home) { file_write(home.cfg(), "vk_seed=777\nvk_s4=0\n"); }

// Starts the game with the headless recipe plus `extra` ("NAME=value"), its
// stdout and stderr written to `log_path`; no VK_ variable of the caller's
// environment leaks in. `wrapper` (a program on PATH and its arguments)
// starts the game when given. The child leads a process group of its own,
// so that a stop reaches whatever it started. Returns 0 with the child's id
// in *pid, or the error of the spawn.
inline int game_spawn(const TempHome &home, const std::vector<std::string> &extra, const fs::path &log_path,
                      pid_t *pid, std::vector<std::string> wrapper = {}) {
    std::vector<std::string> env;
    for (char **e = environ; *e; e++) {
        if (strncmp(*e, "VK_", 3) == 0 || strncmp(*e, "SDL_VIDEODRIVER=", 16) == 0) continue;
        env.emplace_back(*e);
    }
    const std::string base[] = {
        "SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0", "VK_WINDOW=1", "VK_SIZE=640x480",
        "VK_VSYNC=0",                "VK_HOME=" + home.dir.string(),   "VK_SHOT=" + home.shot().string(),
    };
    // Later entries win: getenv returns the first match, so put overrides first.
    std::vector<std::string> all(extra.begin(), extra.end());
    for (const std::string &b : base) all.push_back(b);
    for (const std::string &e : env) all.push_back(e);
    std::vector<char *> envp;
    for (std::string &s : all) envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    wrapper.push_back(PLENMORVIK_BIN);
    std::vector<char *> argv;
    for (std::string &s : wrapper) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    const int rc = posix_spawnp(pid, argv[0], &actions, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// Runs the game as game_spawn starts it, to its end, or until the watch
// gives it up.
inline RunResult run_game(const TempHome &home, const std::vector<std::string> &extra,
                          const std::vector<std::string> &wrapper = {}) {
    fs::path log_path = home.dir / "game.log";
    RunResult r;
    pid_t pid = 0;
    int rc = game_spawn(home, extra, log_path, &pid, wrapper);
    if (rc != 0) {
        r.log = std::string("spawn failed: ") + strerror(rc);
        return r;
    }
    RunWatch watch;
    std::string verdict;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (!watch.going(log_path)) {
            verdict = "run_game: " + watch.verdict(file_text(log_path));
            child_end(pid, &status);
            r.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!r.timed_out && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.log = file_text(log_path) + verdict;
    fs::remove(log_path);
    return r;
}

// A parsed "P6" screenshot.
struct Ppm {
    bool ok = false;
    int w = 0, h = 0;
    size_t pixel_bytes = 0;
    std::vector<uint8_t> rgb;
    const uint8_t *at(int x, int y) const { return &rgb[((size_t)y * w + x) * 3]; }
};

inline Ppm ppm_read(const fs::path &p) {
    Ppm img;
    std::string data = file_text(p);
    int maxval = 0, n = 0;
    if (sscanf(data.c_str(), "P6\n%d %d\n%d\n%n", &img.w, &img.h, &maxval, &n) != 3 || maxval != 255 || n == 0)
        return img;
    std::string header = "P6\n" + std::to_string(img.w) + " " + std::to_string(img.h) + "\n255\n";
    if (data.compare(0, header.size(), header) != 0) return img;
    img.pixel_bytes = data.size() - header.size();
    img.rgb.assign(data.begin() + (long)header.size(), data.end());
    img.ok = img.pixel_bytes == (size_t)img.w * img.h * 3;
    return img;
}

}  // namespace game_test
