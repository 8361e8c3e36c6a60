/*
 * Dresses box blocks as buildings by wrapping slightly oversized boxes round them, and draws
 * straight glowing beams in a turned vertical plane. building_add_facade hands the block to one
 * style function, which takes its random draws, derives its rows or columns from the block's size
 * and then writes parts. One box usually serves two opposite walls, because it passes through the
 * block and shows a little on both sides. Struts read their plane from the two globals below, so a
 * caller sets those before model_add_strut.
 */
#include "models/facade.h"

#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

#include <cmath>

float g_strut_yaw = 0.0f;
float g_strut_origin[3] = {0.0f, 0.0f, 0.0f};

namespace {

constexpr uint8_t FACADE_WINDOW_FLAGS = PART_DETAIL | PART_NOT_MAIN | PART_NIGHT_WINDOW;
constexpr uint8_t FACADE_TRIM_FLAGS = PART_DETAIL | PART_NOT_MAIN;

void facade_window(uint32_t c, float sx, float sy, float sz, float px, float py, float pz) {
    ModelPart *p = part_add(g_mesh_box, c, sx, sy, sz, px, py, pz);
    // Assigned rather than or-ed, so it replaces the flags the new part came with.
    p->flags = FACADE_WINDOW_FLAGS;
}

void facade_trim(uint32_t c, float sx, float sy, float sz, float px, float py, float pz) {
    ModelPart *p = part_add(g_mesh_box, c, sx, sy, sz, px, py, pz);
    p->flags = FACADE_TRIM_FLAGS;
}

// Window bands, one per floor.
void facade_bands(uint32_t window, float w, float h, float d, float x, float y, float z) {
    float u = rng_float();
    float pitch = 2.6f + 1.6f * u;
    int n = (int)(h / pitch);
    if (n > 8) n = 8;
    u = rng_float();
    float band = 0.7f + 1.1f * u;
    // The pitch only fixes the count; the spacing comes from h − 3 shared among n. With h = 12 and
    // a pitch of 3.4 there are 3 bands, centred 2.2, 5.2 and 8.2 above the base. A block lower
    // than the pitch gives n = 0 and no bands.
    for (int j = 0; j < n; j++)
        facade_window(window, w + 0.12f, band, d + 0.12f, x, y + 2.2f + (h - 3.0f) * (float)j / (float)n, z);
}

// Vertical strips, each part showing on two opposite faces.
void facade_strips(uint32_t window, float w, float h, float d, float x, float y, float z) {
    int n = (int)(rng_next() % 4u) + 2;
    float u = rng_float();
    float s = 0.5f + 1.1f * u;
    u = rng_float();
    float g1 = 1.0f + 2.0f * u;
    u = rng_float();
    float g2 = 1.5f + 2.0f * u;
    // Strips stop g1 below the top and start g2 above the base, so H is positive only if h exceeds
    // g1 + g2. With h = 12, g1 = 2 and g2 = 2.5 they are 7.5 tall, centred at 6.25, and span 2.5
    // to 10.
    float H = h - g1 - g2;
    float yc = y + (h - g1 + g2) / 2.0f;
    for (int j = 0; j < n; j++) {
        float f = ((float)j + 0.5f) / (float)n - 0.5f;
        facade_window(window, s, H, d + 0.12f, x + 0.86f * w * f, yc, z);
        facade_window(window, w + 0.12f, H, s, x, yc, z + 0.86f * d * f);
    }
}

// Window bands crossed by trim pilasters.
void facade_pilasters(uint32_t trim, uint32_t window, float w, float h, float d, float x, float y,
                      float z) {
    int n = (int)(rng_next() % 4u) + 2;
    rng_next();  // this style's second draw only advances the sequence
    int m = (int)(h / 3.2f);
    int k = m < 6 ? m : 6;
    if (m > 0)
        for (int j = 0; j < k; j++)
            facade_window(window, w + 0.12f, 1.5f, d + 0.12f, x, y + 2.4f + (h - 3.0f) * (float)j / (float)k, z);
    float H = h - 3.5f;
    float yc = y + (h + 0.5f) / 2.0f;
    for (int j = 0; j < n; j++) {
        float f = ((float)j + 0.5f) / (float)n - 0.5f;
        // Pilasters stand 0.13 out from the wall and windows 0.06, so the trim crosses in front of
        // the bands.
        facade_trim(trim, 0.5f, H, d + 0.26f, x + f * w, yc, z);
        facade_trim(trim, w + 0.26f, H, 0.5f, x, yc, z + f * d);
    }
}

// A glass wall wrapped round the block with trim floor slabs.
void facade_glass_wall(uint32_t trim, uint32_t window, float w, float h, float d, float x, float y,
                       float z) {
    facade_window(window, w + 0.08f, h - 1.6f, d + 0.08f, x, y + h / 2.0f + 0.4f, z);
    int k = (int)(h / 3.6f);
    if (k <= 0) return;
    // Dividing by L + 1 below keeps the slabs off both edges of the glass. With h = 12 there are 3
    // slabs, at 3.8, 6.4 and 9 above the base, on glass spanning 1.2 to 11.6.
    int L = k < 8 ? k : 8;
    for (int i = 1; i <= L; i++)
        facade_trim(trim, w + 0.2f, 0.35f, d + 0.2f, x, y + 1.2f + (h - 1.6f) * (float)i / (float)(L + 1), z);
}

// A grid of single windows, odd rows shifted by half a column.
void facade_grid(uint32_t window, float w, float h, float d, float x, float y, float z) {
    float u = rng_float();
    float a = 1.0f + 1.2f * u;
    u = rng_float();
    float b = 1.0f + 0.8f * u;
    int rows = (int)(h / 3.5f);
    // Leaves only after both draws, so a low block advances the sequence as far as a tall one.
    if (rows <= 0) return;
    int n = rows < 4 ? rows : 4;
    for (int i = 0; i < n; i++) {
        float yr = y + 2.0f + (h - 3.0f) * (float)i / (float)n;
        // Columns are a third of the width apart. Even rows start at −0.417 of the width and odd
        // rows at −0.25, which is the half column of shift.
        float W = (i % 2 == 0) ? 0.25f : 0.75f;
        float c0 = W / 3.0f - 0.5f;
        float c1 = (W + 1.0f) / 3.0f - 0.5f;
        float c2 = (W + 2.0f) / 3.0f - 0.5f;
        facade_window(window, a, b, d + 0.12f, x + 0.9f * w * c0, yr, z);
        facade_window(window, w + 0.12f, b, a, x, yr, z + 0.9f * d * c0);
        facade_window(window, a, b, d + 0.12f, x + 0.9f * w * c1, yr, z);
        facade_window(window, w + 0.12f, b, a, x, yr, z + 0.9f * d * c1);
        facade_window(window, a, b, d + 0.12f, x + 0.9f * w * c2, yr, z);
    }
}

}  // namespace

void building_add_facade(uint32_t trim, uint32_t window, int style, float w, float h, float d,
                         float x, float y, float z) {
    switch (style) {
    case 0: facade_bands(window, w, h, d, x, y, z); break;
    case 1: facade_strips(window, w, h, d, x, y, z); break;
    case 2: facade_pilasters(trim, window, w, h, d, x, y, z); break;
    case 3: facade_glass_wall(trim, window, w, h, d, x, y, z); break;
    case 4: facade_grid(window, w, h, d, x, y, z); break;
    case 5:
        // Style 5 keeps its three draws so that the sequence after it holds,
        // but dresses the block with nothing.
        rng_next();
        rng_next();
        rng_next();
        break;
    default: break;
    }
}

void model_add_strut(uint32_t colour, float ua, float va, float ub, float vb, float t) {
    float du = ub - ua;
    float dv = vb - va;
    // The beam runs 0.3t past both ends. From (0, 0) to (3, 4) with t = 0.5 it is 5.3 long and
    // centred at (1.5, 2). Equal end points leave a stub 0.6t long.
    float len = sqrtf(du * du + dv * dv) + 0.6f * t;
    float mu = (ua + ub) / 2.0f;
    float mv = (va + vb) / 2.0f;
    float cx = g_strut_origin[0] + cosf(g_strut_yaw) * mu;
    float cy = g_strut_origin[1] + mv;
    float cz = g_strut_origin[2] - sinf(g_strut_yaw) * mu;
    ModelPart *p = part_add_rotated(g_mesh_box, colour, len, t, t, cx, cy, cz, g_strut_yaw, 0.0f,
                                    atan2f(-dv, du));
    p->colour2 = colour;
    p->flags |= PART_GLOW;
}
