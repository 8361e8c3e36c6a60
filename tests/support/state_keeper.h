// Copies of globals that a test changes, put back as they were when the
// test ends.
#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

// Copies of globals, written back in reverse order.
class StateKeeper {
public:
    template <typename T>
    void keep(T &g) {
        Saved s{&g, sizeof g, std::vector<unsigned char>(sizeof g)};
        memcpy(s.bytes.data(), &g, sizeof g);
        saved_.push_back(std::move(s));
    }
    void restore() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) memcpy(it->at, it->bytes.data(), it->size);
        saved_.clear();
    }

private:
    struct Saved {
        void *at;
        size_t size;
        std::vector<unsigned char> bytes;
    };
    std::vector<Saved> saved_;
};
