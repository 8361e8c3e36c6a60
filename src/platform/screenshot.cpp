/*
 * Holds one frame between capture and writing: a new capture replaces the held pixels, and writing
 * frees them whether or not it succeeds.
 */
#include "platform/screenshot.h"

#include <SDL_log.h>
#include <cstdlib>

#include "platform/gl_api.h"
#include "render/platform_state.h"
#include "render/ppm.h"

static uint8_t *s_pixels = nullptr;
static int s_w = 0, s_h = 0;

void screenshot_capture() {
    free(s_pixels);
    s_w = g_screen_w;
    s_h = g_screen_h;
    s_pixels = (uint8_t *)malloc((size_t)s_w * (size_t)s_h * 4);
    if (!s_pixels) return;
    // RGBA rows are multiples of 4 bytes, so GL adds no padding and the buffer fits exactly.
    g_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    g_gl.ReadPixels(0, 0, s_w, s_h, GL_RGBA, GL_UNSIGNED_BYTE, s_pixels);
}

bool screenshot_write(const char *path) {
    bool ok = s_pixels && ppm_write_rgba(path, s_w, s_h, s_pixels);
    free(s_pixels);
    s_pixels = nullptr;
    if (!ok) SDL_Log("screenshot: could not write %s", path);
    return ok;
}
