// The pattern list regrouped into runs of triangles that each draw with one
// program, without changing what any pixel shows.
#pragma once
#include <cstdint>

#include "data/shader_pattern.h"
#include "render/draw_list.h"

// The kind a pattern vertex draws with, 1..57.
int pattern_vertex_kind(const PatternVertex &v);
// True when no pixel of the triangle can animate: its three vertices hold
// one kind with no animation, well clear of the rounding between them.
bool pattern_triangle_still(const PatternVertex *v);

// The program a batch draws with, one number for each: kind - 1 for the
// still program of a kind (0 .. PATTERN_KINDS - 1), PATTERN_KINDS + group for
// the program of a group of kinds.
constexpr int PATTERN_BATCH_KEYS = PATTERN_KINDS + PATTERN_GROUPS;
// The key of a triangle when kinds 1 to kinds_built have their still
// programs: a still triangle of those kinds takes its kind's, every other
// triangle its group's.
int pattern_batch_key(const PatternVertex *v, int kinds_built);

// A run of pattern vertices drawn with the program of key.
struct PatternBatch {
    int32_t key, first, count;
};
// Regroups the pattern triangles into out as batches of one key each, as few
// as the overlaps allow: a triangle never moves ahead of an earlier one that
// may share a pixel with it (their 16-pixel canvas tiles meet), so every
// pixel sees its triangles in list order, whatever their depths, ties
// included. batch and tri_batch need room for count / 3 entries. Returns the
// number of batches.
int32_t pattern_batches(const PatternVertex *verts, int32_t count, int canvas_w, int kinds_built,
                        PatternVertex *out, PatternBatch *batch, int32_t *tri_batch);
