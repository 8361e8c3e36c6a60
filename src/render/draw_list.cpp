/*
 * Keeps the frame's vertex arrays. A caller reserves room, writes at the count and raises the
 * count itself; the reset only zeroes the counts, so the memory is reused by the next frame.
 */
#include "render/draw_list.h"

#include <cstdlib>

DrawList g_lists[LIST_COUNT];
PatternVertex *g_pattern_verts = nullptr;
int32_t g_pattern_count = 0;
int32_t g_pattern_cap = 0;
PhotoVertex *g_photo_verts = nullptr;
int32_t g_photo_count = 0;
int32_t g_photo_cap = 0;

template <typename T>
static bool grow(T *&verts, int32_t count, int32_t &cap, int32_t n) {
    if (n < 0) return false;
    if ((int64_t)count + n <= cap) return true;
    int64_t want = 2 * ((int64_t)count + n);
    if (want > 0x7FFFFFFF / (int64_t)sizeof(T)) return false;
    T *p = (T *)realloc(verts, (size_t)want * sizeof(T));
    if (!p) return false;
    // The array may have moved, so a vertex pointer taken before a reserve must not be used after
    // it.
    verts = p;
    cap = (int32_t)want;
    return true;
}

bool draw_list_reserve(DrawList *list, int32_t n) { return grow(list->v, list->count, list->cap, n); }
bool pattern_list_reserve(int32_t n) { return grow(g_pattern_verts, g_pattern_count, g_pattern_cap, n); }
bool photo_list_reserve(int32_t n) { return grow(g_photo_verts, g_photo_count, g_photo_cap, n); }

void draw_lists_reset() {
    for (int i = 0; i < LIST_COUNT; i++) g_lists[i].count = 0;
    g_pattern_count = 0;
    g_photo_count = 0;
}
