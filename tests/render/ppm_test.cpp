/*
 * Writes a tiny image with ppm_write_rgba and compares the whole file byte for byte, then checks
 * that failures are reported as false.
 */
#include "render/ppm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/file_text.h"

namespace {

TEST(Ppm, HeaderThenRgbRowsTopFirst) {
    const int w = 3, h = 2;
    // GL read-back order: bottom row first.
    std::vector<uint8_t> rgba = {
        1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255,          // bottom row
        10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0,       // top row
    };
    char path[] = "/tmp/ppm_test_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_TRUE(ppm_write_rgba(path, w, h, rgba.data()));
    // Values 10 to 18 come last in the buffer but first in the file, and no alpha byte is written.
    std::string want = std::string("P6\n3 2\n255\n") + std::string("\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12", 9) +
                       std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9);
    EXPECT_EQ(test_files::file_text(path), want);
    remove(path);
}

TEST(Ppm, UnwritablePathFails) {
    uint8_t px[4] = {};
    EXPECT_FALSE(ppm_write_rgba("/nonexistent-folder/shot.ppm", 1, 1, px));
    // Opening /dev/full succeeds but writing to it fails, so this reaches a later error than the
    // missing folder does.
    EXPECT_FALSE(ppm_write_rgba("/dev/full", 1, 1, px)) << "a short write is a failure";
}

}  // namespace
