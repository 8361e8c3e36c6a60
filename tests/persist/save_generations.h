// The numbered generations of saved state that the save-kill test's child
// writes over and over: generation g is a settings store, a collection and a
// world file that differ from those of g - 1 in content and in length, and
// that name their generation where the game's readers show it (the coins of
// the store, the x of the first collection entry).
#pragma once
#include <cstdint>
#include <cstdio>

#include "game/game_state.h"
#include "persist/collection.h"
#include "persist/collection_file.h"
#include "persist/kv_store.h"
#include "persist/world_files.h"

namespace save_generations {

constexpr const char *WORLD_NAME = "Kill Test";

inline int collection_size(int32_t gen) { return 1 + gen % 60; }

inline void generation_state(int32_t gen) {
    kv_clear();
    kv_set("vk_seed", 4242);
    kv_set("vk_coins", gen);
    kv_set("vk_best", gen * 7 % 100000);
    for (int i = 0; i < gen % 40; i++) {
        char key[16];
        snprintf(key, sizeof key, "vk_found%d", i);
        kv_set(key, gen + i);
    }
    g_collection_count = collection_size(gen);
    for (int i = 0; i < g_collection_count; i++) {
        CollectionItem &e = g_collection[i];
        e = CollectionItem{};
        const bool vehicle = i % 5 == 4;
        e.category = vehicle ? CATEGORY_CARS : CATEGORY_ASSORTED;
        e.kind = vehicle ? (uint8_t)(200 + i % 21) : 26;
        e.variant = (uint8_t)i;
        e.zone = (uint8_t)(i % 8);
        e.x = i == 0 ? (float)gen : (float)(gen % 1000 * 10 + i);
        e.z = (float)-i;
        e.paint = (uint8_t)(gen % 25);
        e.lights = vehicle ? 1 : 0;
        snprintf(e.name, sizeof e.name, "Box %d of %d", i, (int)gen);
    }
    g_driven_item = -1;
}

// Writes generation gen's three files through the game's own savers.
inline void generation_save(int32_t gen) {
    generation_state(gen);
    kv_save();
    collection_save();
    world_save(WORLD_NAME);
}

}  // namespace save_generations
