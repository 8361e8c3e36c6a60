// A whole file read into a string, and a string written as a whole file,
// byte for byte.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

// The file's bytes; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces the file with `text`.
inline void file_write(const std::filesystem::path &p, const std::string &text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

}  // namespace test_files
