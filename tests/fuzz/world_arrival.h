// What a world file must give when it loads, worked out from its bytes
// alone: the coins of its first vk_coins line and every item line, in
// order, however many zero bytes, long lines or odd lines stand around
// them. A zero byte is one byte of the file: it ends a settings line (as
// in the settings file) and drops only the item line that holds it (as in
// the items file).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/coins.h"
#include "persist/collection_file.h"

namespace fuzz_home {

struct WorldArrival {
    bool world = false;        // the load must say "Loaded"
    bool has_coins = false;
    int32_t coins = 0;         // the first vk_coins line's value
    std::vector<std::string> items;   // the item lines as the items file writes them
};

inline WorldArrival world_arrival(const uint8_t *data, size_t size) {
    WorldArrival a;
    const std::string text((const char *)data, size);
    const size_t settings = text.find("\n[settings]\n");
    if (text.compare(0, 23, "Plenmorvik World File 1") != 0 || settings == std::string::npos) return a;
    a.world = true;
    // The settings run from their mark to the items mark, the items from
    // theirs to the end; with the marks the other way round the items run
    // to the settings mark.
    const size_t items = text.find("\n[items]\n");
    size_t s_from = settings + 12, s_to = text.size(), i_from = text.size(), i_to = text.size();
    if (items != std::string::npos) {
        i_from = items + 9;
        if (items >= settings) {
            s_to = items > s_from ? items : s_from;
            if (i_from < s_to) i_from = s_to;
        } else {
            i_to = settings > i_from ? settings : i_from;
        }
    }
    for (size_t i = s_from; i < s_to && !a.has_coins;) {
        size_t j = i;
        while (j < s_to && text[j] != '\r' && text[j] != '\n' && text[j] != 0) j++;
        const std::string line = text.substr(i, j - i);
        i = j + 1;
        if (line.compare(0, 9, "vk_coins=") != 0) continue;
        a.has_coins = true;
        a.coins = (int32_t)(uint32_t)(unsigned long)strtol(line.c_str() + 9, nullptr, 10);
    }
    for (size_t i = i_from; i < i_to;) {
        size_t j = text.find('\n', i);
        if (j == std::string::npos || j > i_to) j = i_to;
        const std::string line = text.substr(i, j - i);
        i = j + 1;
        if (line.find('\0') != std::string::npos || (int)a.items.size() >= COLLECTION_MAX) continue;
        CollectionItem item;
        if (!item_line_parse(line.c_str(), &item)) continue;
        char out[512];
        const int n = item_line_format(&item, out, sizeof out);
        FUZZ_CHECK(n > 0);
        a.items.emplace_back(out, (size_t)n);
    }
    return a;
}

// The store, the coins and the collection hold what the file gave.
inline void world_arrival_check(const WorldArrival &a) {
    FUZZ_CHECK(kv_get("vk_coins", 0) == (a.has_coins ? a.coins : 0));
    FUZZ_CHECK(kv_find("vk_coins") >= 0 || !a.has_coins);
    FUZZ_CHECK(g_coins == coins_clamp(a.has_coins ? a.coins : 0));
    FUZZ_CHECK(g_collection_count == (int)a.items.size());
    for (int i = 0; i < g_collection_count; i++) {
        char out[512];
        const int n = item_line_format(&g_collection[i], out, sizeof out);
        FUZZ_CHECK(n > 0 && a.items[(size_t)i] == std::string(out, (size_t)n));
    }
}

}  // namespace fuzz_home
