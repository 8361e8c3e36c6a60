/*
 * Streams an RGBA image into a binary PPM row by row, dropping alpha, so one row of extra memory
 * is enough.
 */
#include "render/ppm.h"

#include <cstdio>
#include <cstdlib>

bool ppm_write_rgba(const char *path, int w, int h, const uint8_t *rgba) {
    if (w <= 0 || h <= 0) return false;
    FILE *f = fopen(path, "wb");
    if (!f) return false;
    bool ok = fprintf(f, "P6\n%d %d\n255\n", w, h) > 0;
    uint8_t *row = (uint8_t *)malloc((size_t)w * 3);
    if (!row) ok = false;
    for (int y = h - 1; ok && y >= 0; y--) {
        const uint8_t *src = rgba + (size_t)y * (size_t)w * 4;
        for (int x = 0; x < w; x++) {
            row[x * 3 + 0] = src[x * 4 + 0];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
        if (fwrite(row, 3, (size_t)w, f) != (size_t)w) ok = false;
    }
    free(row);
    // Closing flushes buffered bytes, so a full disk may show only here.
    if (fclose(f) != 0) ok = false;
    return ok;
}
