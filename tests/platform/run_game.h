// Runs the real game binary headless (SDL's offscreen driver, a GL ES 2.0
// context forced by Mesa) in a temporary data folder, under a time limit.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
    int exit_code = -1;   // -1: killed by the time limit or a signal
    bool timed_out = false;
    std::string log;      // stdout and stderr
};

using test_files::file_text;
using test_files::file_write;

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
// environment leaks in. Returns 0 with the child's id in *pid, or the error
// of the spawn.
inline int game_spawn(const TempHome &home, const std::vector<std::string> &extra, const fs::path &log_path,
                      pid_t *pid) {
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
    char bin[] = PLENMORVIK_BIN;
    char *argv[] = {bin, nullptr};
    const int rc = posix_spawn(pid, bin, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// Runs the game as game_spawn starts it, under a time limit of `seconds`.
inline RunResult run_game(const TempHome &home, const std::vector<std::string> &extra, int seconds = 30) {
    fs::path log_path = home.dir / "game.log";
    RunResult r;
    pid_t pid = 0;
    int rc = game_spawn(home, extra, log_path, &pid);
    if (rc != 0) {
        r.log = std::string("spawn failed: ") + strerror(rc);
        return r;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            // A game hung inside a frame never reads its events, so SIGTERM
            // alone may not end it: SIGKILL follows after a short grace.
            kill(pid, SIGTERM);
            const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (waitpid(pid, &status, WNOHANG) != pid) {
                if (std::chrono::steady_clock::now() > grace) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            r.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!r.timed_out && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.log = file_text(log_path);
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
