// The walk over the objects of a rectangle of chunks: which chunks, in
// which order, and where it stops.
#include <vector>

#include "world/chunk_area.h"
#include "world/chunk_test_env.h"

namespace {

class ChunkAreaTest : public ChunkWorldTest {
protected:
    // Puts chunk (cx, cz) in its slot with `n` objects whose ids name the
    // chunk and the index: 10000 + 1000 cx + 100 cz + i.
    static Chunk &chunk_put(int32_t cx, int32_t cz, int n) {
        Chunk &c = g_chunks[chunk_slot_index(cx, cz)];
        memset(&c, 0, sizeof c);
        c.cx = cx;
        c.cz = cz;
        c.ready = 1;
        c.object_count = (uint8_t)n;
        for (int i = 0; i < n; i++) {
            c.objects[i].id = (uint32_t)(10000 + 1000 * cx + 100 * cz + i);
            c.objects[i].present = 1;
        }
        return c;
    }
    static std::vector<uint32_t> visited(const ChunkArea &area) {
        std::vector<uint32_t> ids;
        EXPECT_FALSE(chunk_area_visit(area, [&](const WorldObject &o) { ids.push_back(o.id); }));
        return ids;
    }
};

TEST_F(ChunkAreaTest, AreasCoverTheChunksOfTheirPoints) {
    struct Case {
        ChunkArea got, want;
    };
    const Case CASES[] = {
        {chunk_area_around(0.0f, 0.0f, 1), {-1, -1, 1, 1}},
        {chunk_area_around(-0.5f, 63.9f, 1), {-2, -1, 0, 1}},
        {chunk_area_around(130.0f, -64.0f, 2), {0, -3, 4, 1}},
        {chunk_area_around(10.0f, 10.0f, 0), {0, 0, 0, 0}},
        {chunk_area_spanning(-1.0f, 0.0f, 64.0f, 127.9f, 0), {-1, 0, 1, 1}},
        {chunk_area_spanning(-65.0f, 5.0f, -64.0f, 5.0f, 1), {-3, -1, 0, 1}},
    };
    for (const Case &c : CASES) {
        EXPECT_EQ(c.got.cx0, c.want.cx0);
        EXPECT_EQ(c.got.cz0, c.want.cz0);
        EXPECT_EQ(c.got.cx1, c.want.cx1);
        EXPECT_EQ(c.got.cz1, c.want.cz1);
    }
}

// Rows of chunks from −z to +z, each row from −x to +x, the objects of a
// chunk in slot order; chunks the ring does not hold and objects no longer
// present are passed over.
TEST_F(ChunkAreaTest, VisitsRowByRowInSlotOrder) {
    chunk_put(0, -1, 2);
    chunk_put(-1, 0, 1);
    chunk_put(1, 0, 1);
    chunk_put(0, 1, 3).objects[1].present = 0;
    chunk_put(-1, 1, 1);
    chunk_put(2, 0, 1);                          // outside the area
    chunk_put(1, 1 + 64, 1);                     // the slot of (1, 1), holding another chunk
    g_chunks[chunk_slot_index(1, -1)].ready = 0; // nothing generated there
    const std::vector<uint32_t> want = {10000 - 100, 10000 - 100 + 1, 10000 - 1000, 10000 + 1000,
                                        10000 - 1000 + 100, 10000 + 100, 10000 + 100 + 2};
    EXPECT_EQ(visited(chunk_area_around(32.0f, 32.0f, 1)), want);
}

TEST_F(ChunkAreaTest, AVisitThatAnswersTrueEndsTheWalk) {
    chunk_put(0, 0, 3);
    chunk_put(1, 0, 2);
    std::vector<uint32_t> ids;
    const bool found = chunk_area_visit(chunk_area_around(0.0f, 0.0f, 1), [&](WorldObject &o) {
        ids.push_back(o.id);
        return o.id == 10001;
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(ids, (std::vector<uint32_t>{10000, 10001}));

    ids.clear();
    EXPECT_FALSE(chunk_area_visit(chunk_area_around(0.0f, 0.0f, 1), [&](WorldObject &o) {
        ids.push_back(o.id);
        return false;
    }));
    EXPECT_EQ(ids.size(), 5u);
}

// An object taken out by an earlier visit is not met again; the count of a
// chunk is read before its first object.
TEST_F(ChunkAreaTest, PresenceIsReadAsEachObjectComesUp) {
    Chunk &c = chunk_put(0, 0, 3);
    std::vector<uint32_t> ids;
    chunk_area_visit(chunk_area_around(0.0f, 0.0f, 0), [&](WorldObject &o) {
        ids.push_back(o.id);
        if (o.id == 10000) {
            c.objects[2].present = 0;
            c.objects[3].present = 1;
            c.object_count = 4;
        }
    });
    EXPECT_EQ(ids, (std::vector<uint32_t>{10000, 10001}));
}

}  // namespace
