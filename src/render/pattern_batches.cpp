#include "render/pattern_batches.h"

#include <cmath>

#include "render/canvas.h"

int pattern_vertex_kind(const PatternVertex &v) {
    float k = floorf(v.pattern + 0.5f);
    if (!(k >= 1.0f)) return 1;
    return k > (float)PATTERN_KINDS ? PATTERN_KINDS : (int)k;
}

bool pattern_triangle_still(const PatternVertex *v) {
    float k = floorf(v[0].pattern + 0.5f);
    for (int i = 0; i < 3; i++) {
        // The shader's animation number rounds (pattern - kind) x 10 to a
        // whole number: within 0.04 of the kind it is 0 for every pixel.
        float d = v[i].pattern - k;
        if (!(d > -0.04f && d < 0.04f)) return false;
    }
    return true;
}

int pattern_batch_key(const PatternVertex *v, int kinds_built) {
    int kind = pattern_vertex_kind(v[0]);
    if (kind <= kinds_built && pattern_triangle_still(v)) return kind - 1;
    return PATTERN_KINDS + pattern_group_of(kind);
}

// Canvas tiles of 16 x 16 pixels, for the overlap test of the batching.
constexpr int BATCH_TILE = 16;
constexpr int BATCH_TILES_X = (CANVAS_W_MAX + BATCH_TILE - 1) / BATCH_TILE;
constexpr int BATCH_TILES_Y = (CANVAS_H + BATCH_TILE - 1) / BATCH_TILE;

static int tile_clamp(float v, int n) {
    if (!(v >= 0.0f)) return 0;
    int t = (int)(v / (float)BATCH_TILE);
    return t >= n ? n - 1 : t;
}

int32_t pattern_batches(const PatternVertex *verts, int32_t count, int canvas_w, int kinds_built,
                        PatternVertex *out, PatternBatch *batch, int32_t *tri_batch) {
    static int32_t tile_last[BATCH_TILES_Y][BATCH_TILES_X];
    // The batch each key last went to.
    int32_t key_last[PATTERN_BATCH_KEYS];
    for (int k = 0; k < PATTERN_BATCH_KEYS; k++) key_last[k] = -1;
    int tiles_x = (canvas_w + BATCH_TILE - 1) / BATCH_TILE;
    if (tiles_x > BATCH_TILES_X) tiles_x = BATCH_TILES_X;
    if (tiles_x < 1) tiles_x = 1;
    for (int y = 0; y < BATCH_TILES_Y; y++)
        for (int x = 0; x < tiles_x; x++) tile_last[y][x] = -1;
    int32_t tris = count / 3, batches = 0;
    for (int32_t t = 0; t < tris; t++) {
        const PatternVertex *v = verts + 3 * t;
        float x0 = fminf(v[0].x, fminf(v[1].x, v[2].x)), x1 = fmaxf(v[0].x, fmaxf(v[1].x, v[2].x));
        float y0 = fminf(v[0].y, fminf(v[1].y, v[2].y)), y1 = fmaxf(v[0].y, fmaxf(v[1].y, v[2].y));
        int tx0 = tile_clamp(x0, tiles_x), tx1 = tile_clamp(x1, tiles_x);
        int ty0 = tile_clamp(y0, BATCH_TILES_Y), ty1 = tile_clamp(y1, BATCH_TILES_Y);
        // Every earlier triangle that may share a pixel with this one is in
        // a batch at or below lo, and an earlier place in that batch.
        int32_t lo = -1;
        for (int y = ty0; y <= ty1; y++)
            for (int x = tx0; x <= tx1; x++)
                if (tile_last[y][x] > lo) lo = tile_last[y][x];
        int key = pattern_batch_key(v, kinds_built);
        int32_t b = key_last[key];
        if (b < lo || b < 0) {
            b = batches++;
            batch[b].key = key;
            batch[b].first = 0;
            batch[b].count = 0;
            key_last[key] = b;
        }
        tri_batch[t] = b;
        batch[b].count += 3;
        for (int y = ty0; y <= ty1; y++)
            for (int x = tx0; x <= tx1; x++)
                if (tile_last[y][x] < b) tile_last[y][x] = b;
    }
    int32_t at = 0;
    for (int32_t b = 0; b < batches; b++) {
        batch[b].first = at;
        at += batch[b].count;
        batch[b].count = 0;
    }
    for (int32_t t = 0; t < tris; t++) {
        PatternBatch &pb = batch[tri_batch[t]];
        for (int i = 0; i < 3; i++) out[pb.first + pb.count + i] = verts[3 * t + i];
        pb.count += 3;
    }
    return batches;
}
