// A world-test fixture with the chunk ring, the stand-in model library and
// clean streaming state; and helpers that compare chunks field by field.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "render/frame.h"
#include "world/chunks.h"
#include "world/gone_ids.h"
#include "world/object_add.h"
#include "world/place_rng.h"
#include "world/store_sites.h"
#include "world/world_test_env.h"

#include "world/fake_library.h"

// Empties the ring, the store-site cache and the gone-id ring, and the
// one-shot population state.
inline void chunk_world_reset() {
    chunk_ring_alloc();
    memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
    memset(g_site_cache, 0, sizeof g_site_cache);
    memset(g_gone_ids, 0, sizeof g_gone_ids);
    g_gone_count = 0;
    g_gone_next = 0;
    g_no_spacing = 0;
    g_chunk_site_count = 0;
    g_settings[SETTING_FORCED_VARIANT] = -1;
}

// The world fixture with a clean ring; the stand-in library unless a test
// asks for the real one.
class ChunkWorldTest : public WorldTest {
protected:
    virtual bool stand_in_library() const { return true; }
    void SetUp() override {
        WorldTest::SetUp();
        chunk_world_reset();
        ASSERT_NE(g_chunks, nullptr);
        if (!rings_saved_) saved_rings_ = g_rings;
        rings_saved_ = true;
        g_rings = 6;
        if (stand_in_library()) fake_library::install();
    }
    void TearDown() override {
        if (stand_in_library()) fake_library::remove();
        chunk_world_reset();
        g_rings = saved_rings_;
        rings_saved_ = false;
        WorldTest::TearDown();
    }
    // Rows that change what a store site is: the cache is keyed by the seed
    // alone, so a test that changes a row starts the cache over.
    void set_world_row(int row, int level) {
        set_row(row, level);
        memset(g_site_cache, 0, sizeof g_site_cache);
    }

    // The gone-id ring writer as the world simulation uses it.
    static void gone_record(uint32_t id) {
        g_gone_ids[g_gone_next] = id;
        g_gone_next = (g_gone_next + 1) % GONE_IDS_MAX;
        if (g_gone_count < GONE_IDS_MAX) g_gone_count++;
    }

private:
    int32_t saved_rings_ = 6;
    bool rings_saved_ = false;   // a second set-up keeps what the first found
};

// Every field of two objects, floats compared bit for bit.
inline void expect_same_object(const WorldObject &a, const WorldObject &b, int index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(memcmp(&a.x, &b.x, sizeof a.x), 0);
    EXPECT_EQ(memcmp(&a.y, &b.y, sizeof a.y), 0);
    EXPECT_EQ(memcmp(&a.z, &b.z, sizeof a.z), 0);
    EXPECT_EQ(memcmp(&a.heading, &b.heading, sizeof a.heading), 0);
    EXPECT_EQ(memcmp(&a.scale, &b.scale, sizeof a.scale), 0);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(memcmp(&a.hp, &b.hp, sizeof a.hp), 0);
    EXPECT_EQ(memcmp(&a.hit_flash, &b.hit_flash, sizeof a.hit_flash), 0);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.variant, b.variant);
    EXPECT_EQ(a.present, b.present);
}

inline void expect_same_chunk(const Chunk &a, const Chunk &b) {
    ASSERT_EQ(a.cx, b.cx);
    ASSERT_EQ(a.cz, b.cz);
    EXPECT_EQ(a.ready, b.ready);
    ASSERT_EQ(a.object_count, b.object_count);
    for (int i = 0; i < a.object_count; i++) expect_same_object(a.objects[i], b.objects[i], i);
}
