// What stands at a name, looked at without following a link there.
#pragma once
#include <sys/stat.h>

#include <filesystem>

namespace test_files {

// A plain file, not a link to one.
inline bool plain_file_at(const std::filesystem::path &p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A FIFO, not a link to one.
inline bool fifo_at(const std::filesystem::path &p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Anything at all, a link to nothing too.
inline bool file_name_there(const std::filesystem::path &p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

}  // namespace test_files
