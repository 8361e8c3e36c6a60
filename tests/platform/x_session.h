// A private X server (Xvfb) for tests that run the game in a real window,
// and the child processes around it: each that is given up gets SIGTERM
// and, when that is not enough, SIGKILL.
#pragma once
#include <fcntl.h>
#include <poll.h>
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
#include <vector>

extern char **environ;

namespace x_session {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The caller's environment without the variables that would point a child at
// another display, another video driver or another game set-up.
inline std::vector<std::string> clean_environment() {
    static const char *const DROP[] = {"VK_", "SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY=", "XAUTHORITY=",
                                       "MESA_GLES_VERSION_OVERRIDE="};
    std::vector<std::string> env;
    for (char **e = environ; *e; e++) {
        bool drop = false;
        for (const char *d : DROP) drop = drop || strncmp(*e, d, strlen(d)) == 0;
        if (!drop) env.emplace_back(*e);
    }
    return env;
}

struct Child {
    pid_t pid = 0;
    int exit_code = -1;   // -1: still running, killed or ended by a signal
    bool timed_out = false;
    bool running() const { return pid > 0; }
};

// Starts `argv[0]` (searched on PATH) with `env`; stdout and stderr go to
// `log` (appended), stdin is /dev/null. `keep_fd` >= 0 is passed on as fd 3.
inline Child child_start(const std::vector<std::string> &argv, std::vector<std::string> env, const fs::path &log,
                         int keep_fd = -1) {
    Child c;
    std::vector<std::string> args = argv;
    std::vector<char *> a, e;
    for (std::string &s : args) a.push_back(s.data());
    a.push_back(nullptr);
    for (std::string &s : env) e.push_back(s.data());
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
    pid_t pid = 0;
    if (posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data()) == 0) c.pid = pid;
    posix_spawn_file_actions_destroy(&actions);
    return c;
}

// Reaps the child if it has ended; true when it has.
inline bool child_poll(Child *c) {
    if (c->pid <= 0) return true;
    int status = 0;
    if (waitpid(c->pid, &status, WNOHANG) != c->pid) return false;
    if (WIFEXITED(status)) c->exit_code = WEXITSTATUS(status);
    c->pid = 0;
    return true;
}

// SIGTERM, then SIGKILL when the child is still there after `grace`.
inline void child_stop(Child *c, std::chrono::milliseconds grace = std::chrono::milliseconds(3000)) {
    if (c->pid <= 0) return;
    kill(c->pid, SIGTERM);
    auto until = Clock::now() + grace;
    while (!child_poll(c)) {
        if (Clock::now() > until) {
            kill(c->pid, SIGKILL);
            waitpid(c->pid, nullptr, 0);
            c->pid = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Waits for the child to end by itself; past `limit` it is stopped and
// counts as timed out. True when it ended within the limit.
inline bool child_wait(Child *c, std::chrono::milliseconds limit) {
    auto until = Clock::now() + limit;
    while (!child_poll(c)) {
        if (Clock::now() > until) {
            c->timed_out = true;
            child_stop(c);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A tool or server that writes nothing while it works shows no progress to
// watch: it runs under this cap, far beyond what a short command takes on a
// machine however busy, so that it guards against a hang only.
constexpr std::chrono::milliseconds TOOL_CAP = std::chrono::seconds(180);

// Runs a short command to its end under a cap; its exit code, or -1.
inline int run_tool(const std::vector<std::string> &argv, const std::vector<std::string> &env, const fs::path &log,
                    std::chrono::milliseconds limit = TOOL_CAP) {
    Child c = child_start(argv, env, log);
    if (!c.running()) return -1;
    child_wait(&c, limit);
    return c.exit_code;
}

// Xvfb on a display number it picks itself (-displayfd), so parallel tests
// and other servers on the machine never collide.
struct XServer {
    Child child;
    std::string display;   // ":N" once the server is ready, else empty

    XServer(const fs::path &log, const char *screen) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        child = child_start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                            clean_environment(), log, fds[1]);
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        std::string got;
        auto until = Clock::now() + TOOL_CAP;
        while (child.running() && Clock::now() < until) {
            pollfd p = {fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                if (child_poll(&child)) break;
                continue;
            }
            char buf[32];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, (size_t)n);
            if (got.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        size_t end = got.find('\n');
        if (end != std::string::npos && end > 0) display = ":" + got.substr(0, end);
    }
    ~XServer() { child_stop(&child); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
};

// True when `name` is an executable on PATH.
inline bool on_path(const char *name) {
    const char *path = getenv("PATH");
    if (!path) return false;
    std::string p = path;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        fs::path f = fs::path(p.substr(start, end - start)) / name;
        if (access(f.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace x_session
