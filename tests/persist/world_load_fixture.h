// Loading a world restarts it: the restart redraws the chest, moves the
// random state and streams chunks into the ring. This fixture keeps all of
// that and puts the ring back as it was for the tests that follow.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/game_services.h"
#include "models/rng.h"
#include "persist_fixture.h"

namespace persist_test {

class WorldLoadTest : public PersistTest {
protected:
    Chunk *ring_kept = nullptr;
    std::vector<Chunk> ring_copy;
    void SetUp() override {
        PersistTest::SetUp();
        ring_kept = g_chunks;
        if (g_chunks) ring_copy.assign(g_chunks, g_chunks + CHUNK_RING_SLOTS);
        kept.keep(g_rng);
        kept.keep(g_chest_pos);
        kept.keep(g_chest_active);
        kept.keep(g_chest_settled);
        kept.keep(g_chest_moves);
        kept.keep(g_current_biome);
    }
    void TearDown() override {
        if (!ring_kept) {
            free(g_chunks);
            g_chunks = nullptr;
        } else if (g_chunks == ring_kept) {
            std::copy(ring_copy.begin(), ring_copy.end(), g_chunks);
        }
        PersistTest::TearDown();
    }
};

}  // namespace persist_test
