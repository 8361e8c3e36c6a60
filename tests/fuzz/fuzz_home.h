// What every fuzz target shares: a data folder of its own for the whole run
// (VK_HOME and the settings path point into it), writing the input as a real
// file there, and the checks of the state the game's readers leave behind.
// A failed check aborts, which libFuzzer reports as a finding with the input.
#pragma once
#include <SDL_log.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_state.h"
#include "game/tuning.h"
#include "models/colours.h"
#include "models/kind_names.h"
#include "models/model.h"
#include "models/vehicle.h"
#include "persist/applied_state.h"
#include "persist/collection.h"
#include "persist/kv_store.h"
#include "persist/settings.h"
#include "ui/input.h"
#include "ui/settings_pages.h"
#include "world/biome.h"

namespace fuzz_home {

namespace fs = std::filesystem;

inline std::string &home_dir() {
    static std::string dir;
    return dir;
}

inline void home_remove() {
    std::error_code ec;
    if (!home_dir().empty()) fs::remove_all(home_dir(), ec);
}

inline void log_quiet(void *, int, SDL_LogPriority, const char *) {}

// A new folder "<prefix>_XXXXXX" under TMPDIR (or /tmp); aborts when it
// cannot be made.
inline std::string temp_folder_make(const char *prefix) {
    const char *tmp = getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "_XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        perror("mkdtemp");
        abort();
    }
    return tmpl;
}

// A folder beside the data folder, made once by outside_folder_make and
// removed when the fuzzer exits normally: what the links a target plants
// point to, and where nothing may ever change.
inline std::string &outside_dir() {
    static std::string dir;
    return dir;
}

inline void outside_remove() {
    std::error_code ec;
    if (!outside_dir().empty()) fs::remove_all(outside_dir(), ec);
}

// True when this call made the folder (the caller then fills it).
inline bool outside_folder_make() {
    if (!outside_dir().empty()) return false;
    outside_dir() = temp_folder_make("plenmorvik_outside");
    atexit(outside_remove);
    return true;
}

// Makes the data folder once; it is removed when the fuzzer exits normally.
// The game's log lines are not printed: a target that checks them sets its
// own output.
inline void home_make() {
    if (!home_dir().empty()) return;
    SDL_LogSetOutputFunction(log_quiet, nullptr);
    const std::string tmpl = temp_folder_make("plenmorvik_fuzz");
    home_dir() = tmpl;
    setenv("VK_HOME", tmpl.c_str(), 1);
    if (!kv_path_set(tmpl.c_str())) abort();
    atexit(home_remove);
}

inline fs::path home() { return fs::path(home_dir()); }

inline void file_put(const fs::path &p, const uint8_t *data, size_t size) {
    FILE *f = fopen(p.c_str(), "wb");
    if (!f) {
        perror(p.c_str());
        abort();
    }
    if (size && fwrite(data, 1, size, f) != size) abort();
    if (fclose(f) != 0) abort();
}

#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);  \
            abort();                                                                  \
        }                                                                             \
    } while (0)

inline bool in_range(int32_t v, int32_t n) { return v >= 0 && v < n; }

// The number of rows of a fixed table.
template <typename T, size_t N>
constexpr int table_size(const T (&)[N]) { return (int)N; }

// The store holds at most 160 entries, each key terminated within its 16 bytes.
inline void store_check() {
    FUZZ_CHECK(g_kv_count >= 0 && g_kv_count <= KV_MAX);
    for (int i = 0; i < g_kv_count; i++) FUZZ_CHECK(memchr(g_kv_keys[i], 0, KV_KEY_SIZE) != nullptr);
}

// The settings rows, the view and the car look index fixed tables all over
// the game: after any settings text they are in range.
inline void applied_check() {
    for (int i = 0; i < table_size(SKY_OPTION_COUNTS); i++) FUZZ_CHECK(in_range(g_settings[i], SKY_OPTION_COUNTS[i]));
    for (int i = 0; i < table_size(GRAPHICS_OPTION_COUNTS); i++)
        FUZZ_CHECK(in_range(g_settings[SETTING_DRAW_DISTANCE + i], GRAPHICS_OPTION_COUNTS[i]));
    for (int i = 0; i < table_size(WORLD_LEVELS); i++)
        FUZZ_CHECK(in_range(g_settings[SETTING_HILLS + i], table_size(WORLD_LEVELS[i])));
    FUZZ_CHECK(g_settings[SETTING_SEED] != 0);
    FUZZ_CHECK(in_range(g_tuning_preset, PRESET_COUNT));
    for (int r = 0; r < TUNING_ROW_COUNT; r++) FUZZ_CHECK(in_range(g_car_tuning[r], TUNING_OPTION_COUNTS[r]));
    FUZZ_CHECK(in_range(g_view_zoom, 5));
    FUZZ_CHECK(g_start_anywhere <= 1 && g_view_chase <= 1 && g_view_hood <= 1 && g_outlines <= 1);
    FUZZ_CHECK(in_range(g_own_pattern, table_size(VEHICLE_PATTERN_KINDS)));
    FUZZ_CHECK(in_range(g_own_pattern_colour, table_size(PAINT_COLOURS)));
    FUZZ_CHECK(in_range(g_car_look.body, table_size(GARAGE_CAR_HANDLING)));
    FUZZ_CHECK(in_range(g_car_look.paint, table_size(PAINT_COLOURS)));
    FUZZ_CHECK(in_range(g_car_look.hub, table_size(HUB_COLOURS)));
    FUZZ_CHECK(in_range(g_car_look.wing, table_size(WING_NAMES)));
    FUZZ_CHECK(in_range(g_car_look.stripe, table_size(STRIPE_COLOURS)));
}

// The collection pages, the sell price and the driven car read these fields
// as indices.
inline void collection_check() {
    FUZZ_CHECK(g_collection_count >= 0 && g_collection_count <= COLLECTION_MAX);
    for (int i = 0; i < g_collection_count; i++) {
        const CollectionItem &e = g_collection[i];
        FUZZ_CHECK(e.category <= CATEGORY_ASSORTED);
        FUZZ_CHECK(e.zone < BIOME_COUNT);
        FUZZ_CHECK(memchr(e.name, 0, sizeof e.name) != nullptr);
        FUZZ_CHECK((e.kind >= 200 && e.kind < 200 + VEHICLE_KIND_COUNT) ||
                   (e.kind < MODEL_KIND_COUNT && KIND_NAMES[e.kind] != nullptr));
        FUZZ_CHECK(e.name[0] != 0);
    }
    FUZZ_CHECK(g_driven_item == -1 ||
               (g_driven_item >= 0 && g_driven_item < g_collection_count && g_collection[g_driven_item].kind >= 200));
}

}  // namespace fuzz_home
