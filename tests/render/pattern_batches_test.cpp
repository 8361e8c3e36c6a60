// The batching of the pattern list: which triangles draw together, with
// which program, and in what order.
#include "render/pattern_batches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Triangles far apart gather into one batch per group of kinds; triangles
// that may share a pixel keep their list order unless they share a program.
TEST(PatternBatches, KeepListOrderWhereTrianglesMayMeet) {
    struct Tri {
        float pattern, x, y;   // a small triangle at (x, y); kind 36 covers the canvas
    };
    // The triangles go in by list order; batches and keys are the expected result, index for
    // index. With kinds_built at 0 no kind has a program of its own, so the keys are all group
    // keys.
    struct Case {
        const char *name;
        std::vector<Tri> tris;
        std::vector<std::vector<int>> batches;   // triangle numbers per batch
        std::vector<int> keys;   // the batches' programs: G + group, or kind - 1 for a built kind's still one
        int kinds_built = 0;
    };
    constexpr int G = PATTERN_KINDS;   // the first group's key
    // The keys expected below rest on these groups, so a changed grouping stops the test here
    // instead of failing case by case.
    ASSERT_EQ(pattern_group_of(1), 0);
    ASSERT_EQ(pattern_group_of(7), 0);
    ASSERT_EQ(pattern_group_of(8), 1);
    ASSERT_EQ(pattern_group_of(36), 5);
    ASSERT_EQ(pattern_group_of(57), PATTERN_GROUPS - 1);
    // A triangle may join an earlier batch with its key only if no batch after that one may share
    // a pixel with it. In the second case the last triangle has the first one's key but meets the
    // one between, so it opens a third batch. Off the canvas, (−500, −500) and (1, 1) fall in the
    // same corner tile and stay in order, while (5000, 5000) is in another and joins batch 0.
    // Kinds are held to 1 to 57: 60 gives key 56 and 0 gives key 0. 4.03 counts as still, 4.05 as
    // animated.
    const std::vector<Case> CASES = {
        {"apart: one batch per group, in first-seen order",
         {{5.2f, 10, 10}, {10.0f, 100, 10}, {3.0f, 200, 10}, {60.0f, 10, 200}, {12.0f, 200, 200}},
         {{0, 2}, {1, 4}, {3}},
         {G + 0, G + 1, G + 7}},
        {"a group over another stays after it",
         {{5.0f, 10, 10}, {10.0f, 12, 12}, {5.0f, 14, 14}},
         {{0}, {1}, {2}},
         {G + 0, G + 1, G + 0}},
        {"kinds of one group share a batch where they meet",
         {{2.0f, 10, 10}, {7.0f, 12, 12}, {30.0f, 200, 100}, {4.0f, 11, 11}},
         {{0, 1, 3}, {2}},
         {G + 0, G + 4}},
        {"off the canvas counts as the nearest edge tile",
         {{9.0f, -500, -500}, {4.0f, 1, 1}, {9.0f, 5000, 5000}, {9.0f, -5000, 2}, {4.0f, 0, -3000}},
         {{0, 2}, {1}, {3}, {4}},
         {G + 1, G + 0, G + 1, G + 0}},
        {"one triangle over the whole canvas orders everything after it",
         {{3.0f, 10, 10}, {8.0f, 200, 200}, {36.0f, 0, 0}, {3.0f, 300, 100}, {8.0f, 50, 50}},
         {{0}, {1}, {2}, {3}, {4}},
         {G + 0, G + 1, G + 5, G + 0, G + 1}},
        {"by kind: a still triangle goes to its kind's program, an animated one to its group's",
         {{5.0f, 10, 10}, {10.0f, 100, 10}, {5.0f, 200, 10}, {5.2f, 10, 200}, {3.1f, 200, 200}, {10.0f, 300, 100}},
         {{0, 2}, {1, 5}, {3, 4}},
         {4, 9, G + 0},
         PATTERN_KINDS},
        {"by kind: kinds past either end, and a pattern just off its kind",
         {{60.0f, 10, 10}, {0.0f, 100, 10}, {4.03f, 200, 10}, {4.05f, 10, 200}},
         {{0}, {1}, {2}, {3}},
         {56, 0, 3, G + 0},
         PATTERN_KINDS},
        {"by kind, kinds 1 to 7 built: the others still draw with their group's",
         {{7.0f, 10, 10}, {8.0f, 100, 10}, {9.0f, 200, 10}, {2.0f, 10, 200}},
         {{0}, {1, 2}, {3}},
         {6, G + 1, 1},
         7},
        {"by kind: kinds of one group no longer share a batch where they meet",
         {{2.0f, 10, 10}, {7.0f, 12, 12}, {30.0f, 200, 100}, {2.0f, 11, 11}, {7.0f, 250, 150}},
         {{0}, {1, 4}, {2}, {3}},
         {1, 6, 29, 1},
         PATTERN_KINDS},
    };
    for (const Case &c : CASES) {
        std::vector<PatternVertex> in(3 * c.tris.size());
        for (size_t t = 0; t < c.tris.size(); t++)
            for (int i = 0; i < 3; i++) {
                PatternVertex &v = in[3 * t + i];
                v = {};
                v.pattern = c.tris[t].pattern;
                float size = c.tris[t].pattern == 36.0f ? 400.0f : 3.0f;
                v.x = c.tris[t].x + (i == 1 ? size : 0.0f);
                v.y = c.tris[t].y + (i == 2 ? size : 0.0f);
                v.u = (float)t;   // which triangle it was
            }
        std::vector<PatternVertex> out(in.size());
        // One batch per triangle is the most there can be, as in the whole-canvas case.
        std::vector<PatternBatch> batch(c.tris.size());
        std::vector<int32_t> tri_batch(c.tris.size());
        int32_t n = pattern_batches(in.data(), (int32_t)in.size(), 320, c.kinds_built, out.data(), batch.data(),
                                    tri_batch.data());
        // Stops here on a wrong count, since the loop below indexes the expected lists up to n.
        ASSERT_EQ(n, (int32_t)c.batches.size()) << c.name;
        int32_t at = 0;
        for (int32_t b = 0; b < n; b++) {
            EXPECT_EQ(batch[b].key, c.keys[b]) << c.name << ", batch " << b;
            // Batches lie end to end in out, so each starts where the counts before it add up to.
            EXPECT_EQ(batch[b].first, at) << c.name << ", batch " << b;
            ASSERT_EQ(batch[b].count, 3 * (int32_t)c.batches[b].size()) << c.name << ", batch " << b;
            for (size_t i = 0; i < c.batches[b].size(); i++)
                EXPECT_EQ(out[at + 3 * i].u, (float)c.batches[b][i]) << c.name << ", batch " << b;
            at += batch[b].count;
        }
    }
    // A triangle is still when its three corners lie close to the same whole number. Equal corners
    // are not enough, as three of 5.3 show, nor are whole ones that differ, such as 5, 6, 5.
    struct StillCase {
        float pattern[3];
        bool still;
    };
    // A NaN compares false with any number, so a check that rejects corners too far from a whole
    // number would let it through; the rows put it at the first and at the last corner.
    const float nan = std::nanf("");
    const StillCase STILL[] = {
        {{5.0f, 5.0f, 5.0f}, true},   {{5.0f, 5.03f, 4.97f}, true}, {{5.0f, 5.0f, 5.1f}, false},
        {{5.0f, 6.0f, 5.0f}, false},  {{5.3f, 5.3f, 5.3f}, false},  {{nan, 5.0f, 5.0f}, false},
        {{5.0f, 5.0f, nan}, false},   {{0.0f, 0.0f, 0.0f}, true},   {{4.96f, 4.96f, 4.96f}, true},
    };
    for (const StillCase &c : STILL) {
        PatternVertex v[3] = {};
        for (int i = 0; i < 3; i++) v[i].pattern = c.pattern[i];
        EXPECT_EQ(pattern_triangle_still(v), c.still) << c.pattern[0] << " " << c.pattern[1] << " " << c.pattern[2];
    }
    PatternVertex zero = {};
    // A pattern of 0 is raised to the first kind.
    EXPECT_EQ(pattern_vertex_kind(zero), 1);
    zero.pattern = 57.3f;
    EXPECT_EQ(pattern_vertex_kind(zero), 57);
}

}  // namespace
