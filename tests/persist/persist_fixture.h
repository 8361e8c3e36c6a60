// A data folder of its own for each test (VK_HOME and the settings path),
// an empty settings store and collection, and every global the settings,
// files and collection touch put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/car_state.h"
#include "game/game_state.h"
#include "game/tuning.h"
#include "persist/applied_state.h"
#include "persist/collection.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/persist_services.h"
#include "persist/saves_off.h"
#include "persist/settings.h"
#include "persist/startup_reads.h"
#include "persist/store_stock.h"
#include "persist/world_files.h"
#include "render/canvas.h"
#include "support/file_text.h"
#include "support/state_keeper.h"
#include "ui/page_state.h"

namespace persist_test {

namespace fs = std::filesystem;

using test_files::file_text;
using test_files::file_write;

// The parser gets a bare pointer with no length, so the zero byte pushed at the end is what marks
// where the text stops. The buffer is a private copy that dies on return, and the caller's string
// stays as it was whatever happens to the copy.
inline void settings_text_parse(const std::string &text) {
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    kv_parse(buf.data());
}

// A derived fixture that has its own SetUp calls this one first, then hands further globals to
// kept before changing them, as SaveKill does with g_rings.
class PersistTest : public ::testing::Test {
protected:
    fs::path dir;
    StateKeeper kept;
    std::string kv_path_kept;

    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/plenmorvik_persist_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        setenv("VK_HOME", dir.c_str(), 1);
        // Copied before kv_path_set replaces it; TearDown writes this text back.
        kv_path_kept = g_kv_path;
        ASSERT_TRUE(kv_path_set(dir.c_str()));
        // Has to run before the resets below, or TearDown would put back the emptied values
        // instead of those from before the test.
        keep_all();
        kv_clear();
        // Only the count goes to zero. Old entries stay in the array, beyond the reach of loops
        // that stop at the count.
        g_collection_count = 0;
        g_driven_item = -1;
        g_store_stock_count = 0;
        g_seen_car_count = 0;
        g_world_msg[0] = 0;
        g_items_locked = 0;
        g_items_unsaved = 0;
        g_saves_off = SAVES_ON;
    }
    void TearDown() override {
        kept.restore();
        kv_clear();
        // Written straight into the array, because kv_path_set takes a folder while the kept text
        // is the finished path.
        snprintf(g_kv_path, sizeof g_kv_path, "%s", kv_path_kept.c_str());
        unsetenv("VK_HOME");
        // Takes along whatever a test made below dir, such as the second data folder of SaveKill.
        fs::remove_all(dir);
    }

    // A global that a test changes is put back only if it is listed here or kept by the derived
    // fixture.
    void keep_all() {
        kept.keep(g_settings);
        kept.keep(g_car_tuning);
        kept.keep(g_tuning_preset);
        kept.keep(g_car_look);
        kept.keep(g_start_anywhere);
        kept.keep(g_view_chase);
        kept.keep(g_view_hood);
        kept.keep(g_view_zoom);
        kept.keep(g_outlines);
        kept.keep(g_own_pattern);
        kept.keep(g_own_pattern_colour);
        kept.keep(g_unlock_step);
        kept.keep(g_chests_opened);
        kept.keep(g_coins);
        kept.keep(g_best_score);
        kept.keep(g_score);
        kept.keep(g_found_bits);
        kept.keep(g_time_of_day);
        kept.keep(g_weather);
        kept.keep(g_weather_prev);
        kept.keep(g_weather_timer);
        kept.keep(g_weather_fade);
        kept.keep(g_weather_rng);
        kept.keep(g_moon_phase);
        kept.keep(g_snow_cover);
        kept.keep(g_smooth_edges_active);
        kept.keep(g_saved_valid);
        kept.keep(g_driven_item);
        kept.keep(g_collection_count);
        kept.keep(g_page);
        kept.keep(g_world_count);
        kept.keep(g_world_sel);
        kept.keep(g_world_changed);
        kept.keep(g_new_world);
        kept.keep(g_quit);
        kept.keep(g_driving);
        kept.keep(g_position_timer);
        kept.keep(g_car_pos);
        kept.keep(g_car_yaw);
        kept.keep(g_detail_scale);
        kept.keep(g_world_cursor);
        kept.keep(g_shop_cursor);
        kept.keep(g_car_cursor);
        kept.keep(g_collection_cursor);
        kept.keep(g_text_entry_mode);
        kept.keep(g_text_entry);
        kept.keep(g_text_cursor);
        kept.keep(g_car_emergency);
        kept.keep(g_store_stock_count);
        kept.keep(g_seen_car_count);
        kept.keep(g_items_locked);
        kept.keep(g_saves_off);
        kept.keep(g_items_unsaved);
    }

    fs::path items_path() const { return dir / "plenmorvik_items.txt"; }
    // Only names the folder; a test that writes world files by hand creates it first.
    fs::path worlds() const { return dir / "worlds"; }
};

}  // namespace persist_test
