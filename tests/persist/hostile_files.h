// What tests of files the game did not write need: a full disk that stops
// root too, a guard that frees a call waiting on a FIFO, and the log lines.
#pragma once
#include <SDL_log.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "persist_fixture.h"

namespace hostile_files {

namespace fs = std::filesystem;

// Every write past `bytes` of a file fails (EFBIG) while this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_;
    void (*old_handler_)(int);
};

// True when thread `tid` of this process sleeps in the kernel waiting for
// an event (state S), with its CPU time (in clock ticks) in *ticks. A call
// waiting on a FIFO sleeps so; a file write waiting for the disk is in
// state D instead, and a thread that is merely slow runs (R).
inline bool thread_asleep(pid_t tid, unsigned long long *ticks) {
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%d/stat", (int)tid);
    FILE *f = fopen(path, "r");
    if (!f) return false;
    char buf[1024];
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // After the name in parentheses: the state, then fields 4 to 13, then
    // the user and system times.
    const char *p = strrchr(buf, ')');
    char state = 0;
    unsigned long long user = 0, sys = 0;
    if (!p || sscanf(p + 1, " %c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu %llu", &state, &user, &sys) != 3)
        return false;
    *ticks = user + sys;
    return state == 'S';
}

// Runs fn and tells whether it had to be freed from waiting on the FIFO at
// `fifo` (or at the end of the link there): once the thread running fn has
// slept for 3 s without using any CPU time, a helper thread opens the FIFO's
// other end and closes it again, over and over, so a read that waits gets an
// end of file and a write an error (SIGPIPE is ignored meanwhile), and the
// test ends either way. However slow the machine, a call that runs is never
// taken for one that waits.
inline bool waits_on_fifo(const fs::path &fifo, const std::function<void()> &fn) {
    std::atomic<bool> done{false}, freed{false};
    void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
    const pid_t caller = (pid_t)syscall(SYS_gettid);
    std::thread helper([&] {
        auto asleep_since = std::chrono::steady_clock::now();
        unsigned long long ticks_then = 0;
        bool was_asleep = false;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            unsigned long long ticks = 0;
            const bool asleep = thread_asleep(caller, &ticks);
            const auto now = std::chrono::steady_clock::now();
            if (!asleep || !was_asleep || ticks != ticks_then) asleep_since = now;
            was_asleep = asleep;
            ticks_then = ticks;
            if (now - asleep_since < std::chrono::seconds(3)) continue;
            struct stat st;
            if (stat(fifo.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) continue;
            const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            if (fd < 0) continue;
            freed = true;
            close(fd);
        }
    });
    fn();
    done = true;
    helper.join();
    signal(SIGPIPE, old_pipe);
    return freed;
}

inline void fifo_make(const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0) << p; }

// The log lines written while this lives.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        SDL_LogGetOutputFunction(&fn_, &data_);
        SDL_LogSetOutputFunction(capture, nullptr);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(fn_, data_); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;
    static std::vector<std::string> &lines() {
        static std::vector<std::string> l;
        return l;
    }
    static std::string text() {
        std::string t;
        for (const std::string &l : lines()) t += l + "\n";
        return t;
    }
    static int count(const std::string &part) {
        int n = 0;
        for (const std::string &l : lines()) n += l.find(part) != std::string::npos;
        return n;
    }
    static bool has(const std::string &part) { return count(part) > 0; }

private:
    static void capture(void *, int, SDL_LogPriority, const char *message) { lines().push_back(message); }
    SDL_LogOutputFunction fn_;
    void *data_;
};

// A data folder with a folder beside it that holds the player's own file:
// what links planted at the game's names point to, where nothing may ever
// change.
class OutsideFolderTest : public persist_test::PersistTest {
protected:
    fs::path outside;
    void SetUp() override {
        PersistTest::SetUp();
        outside = dir.string() + "_outside";
        fs::create_directories(outside);
        persist_test::file_write(outside / "victim.txt", "the player's own file\n");
    }
    void TearDown() override {
        fs::remove_all(outside);
        PersistTest::TearDown();
    }
};

}  // namespace hostile_files
