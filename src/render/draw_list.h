// The frame's vertex lists: screen-space triangles and lines in canvas pixels.
#pragma once
#include <cstdint>

struct FlatVertex {
    float x, y, depth;
    uint8_t r, g, b, a;
};
static_assert(sizeof(FlatVertex) == 16, "FlatVertex is the 16-byte GL vertex");

struct PatternVertex {
    float x, y, depth, w;
    float u, v;
    float pattern;
    float scale;
    uint8_t base[3];
    uint8_t strength;
    uint8_t accent[3];
    uint8_t shine;
};
static_assert(sizeof(PatternVertex) == 40, "PatternVertex is the 40-byte GL vertex");

struct PhotoVertex {
    float x, y, z, w;
    float u, v;
    uint8_t r, g, b;
    uint8_t fog;
};
static_assert(sizeof(PhotoVertex) == 28, "PhotoVertex is the 28-byte GL vertex");

enum DrawListId : int {
    LIST_OPAQUE = 0,
    LIST_LINES = 1,
    LIST_ALPHA = 2,
    LIST_LIGHT = 3,
    LIST_OVERLAY_MARKS = 4,
    LIST_PANELS = 5,
    LIST_GLOW = 6,
    LIST_SOFT = 7,
    LIST_COUNT = 8,
};

struct DrawList {
    FlatVertex *v;
    int32_t count;
    int32_t cap;
};

extern DrawList g_lists[LIST_COUNT];
extern PatternVertex *g_pattern_verts;
extern int32_t g_pattern_count;
extern int32_t g_pattern_cap;
extern PhotoVertex *g_photo_verts;
extern int32_t g_photo_count;
extern int32_t g_photo_cap;

// Makes room for n more vertices by the growth rule (capacity becomes
// 2 × (count + n)); returns false, leaving the list as it was, when the
// reallocation fails, so the caller drops what it meant to add.
bool draw_list_reserve(DrawList *list, int32_t n);
bool pattern_list_reserve(int32_t n);
bool photo_list_reserve(int32_t n);
// Sets every count to 0 (the main loop, once a frame).
void draw_lists_reset();
