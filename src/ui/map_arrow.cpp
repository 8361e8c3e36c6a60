/*
 * Builds the map's arrow marker as five flat triangles in the overlay marks list. Corner points
 * are laid out along a forward and a sideways direction, then written as fifteen vertices with one
 * colour per triangle.
 */
#include <cmath>

#include "render/draw_list.h"
#include "ui/draw2d.h"
#include "ui/map_page.h"

namespace {

constexpr float ARROW_LEN = 6.25f;
constexpr float OUTLINE_GROW = 1.352f;

struct Pt {
    float x, y;
};

Pt along(Pt p, Pt dir, float k) { return {p.x + k * dir.x, p.y + k * dir.y}; }
Pt grown(Pt p, Pt c) { return {c.x + OUTLINE_GROW * (p.x - c.x), c.y + OUTLINE_GROW * (p.y - c.y)}; }

void vertex_put(FlatVertex *v, Pt p, uint16_t c) {
    v->x = p.x;
    v->y = p.y;
    v->depth = 0.0f;
    v->r = (uint8_t)((c >> 11) * 255 / 31);
    v->g = (uint8_t)(((c >> 5) & 63) * 255 / 63);
    v->b = (uint8_t)((c & 31) * 255 / 31);
    v->a = 255;
}

}  // namespace

void map_arrow_add(float x, float y, uint16_t colour, float angle) {
    DrawList *list = &g_lists[LIST_OVERLAY_MARKS];
    // Without room for all fifteen vertices the arrow is left out whole.
    if (!draw_list_reserve(list, 15)) return;
    const Pt P = {x, y};
    // Canvas y grows downward, so angle 0 gives forward (0, -1), up, and sideways (1, 0), right.
    const Pt f = {sinf(angle), -cosf(angle)};
    const Pt g = {cosf(angle), sinf(angle)};
    const Pt T = along(P, f, ARROW_LEN);
    const Pt B = along(P, f, -0.75f * ARROW_LEN);
    const Pt M = along(P, f, -0.25f * ARROW_LEN);
    const Pt L = along(B, g, -0.75f * ARROW_LEN);
    const Pt R = along(B, g, 0.75f * ARROW_LEN);
    const Pt N = along(P, f, 0.2f * ARROW_LEN);
    const Pt Q1 = along(N, g, -0.42f * ARROW_LEN);
    const Pt Q2 = along(N, g, 0.42f * ARROW_LEN);
    const Pt To = grown(T, P), Lo = grown(L, P), Mo = grown(M, P), Ro = grown(R, P);
    const uint16_t dark = rgb565_darken(colour, 0.25f);
    const uint16_t light = rgb565_lighten(colour, 0.45f);
    // Two black outline triangles come first, then the left half, the darker right half and the
    // light tip, so drawing in list order covers the outline's inside.
    const Pt pts[15] = {To, Lo, Mo, To, Mo, Ro, T, L, M, T, M, R, T, Q1, Q2};
    const uint16_t cols[5] = {0x0000, 0x0000, colour, dark, light};
    FlatVertex *v = list->v + list->count;
    for (int i = 0; i < 15; i++) vertex_put(&v[i], pts[i], cols[i / 3]);
    list->count += 15;
}
