// The test screenshot file: "P6", raw RGB, top row first.
#pragma once
#include <cstdint>

// Writes "P6\n%d %d\n255\n" and the w × h RGB pixels of a GL read-back
// (RGBA bytes, bottom row first), top row first. Returns false when the file
// cannot be written completely.
bool ppm_write_rgba(const char *path, int w, int h, const uint8_t *rgba);
