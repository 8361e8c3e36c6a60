// The test screenshot: read from the finished frame before its swap, written
// as a PPM when the countdown ends.
#pragma once

// Reads the back buffer (screen size, RGBA) into a held buffer.
void screenshot_capture();
// Writes the held pixels to the VK_SHOT path; logs and returns false when
// there are none or the file cannot be written.
bool screenshot_write(const char *path);
