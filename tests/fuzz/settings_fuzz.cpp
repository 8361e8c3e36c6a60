// The settings file as start-up reads it: the file read and parsed into the
// store, the store applied to the game, the saved position and the bindings
// read back; then the store written out and read again.
#include <cstdint>
#include <cstring>

#include "fuzz_home.h"
#include "persist/settings_apply.h"
#include "persist/startup_reads.h"

using namespace fuzz_home;

namespace {

KvStore g_written;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    file_put(g_kv_path, data, size);
    kv_clear();
    kv_load();
    store_check();
    settings_apply();
    saved_position_read();
    bindings_load();
    store_check();
    applied_check();
    for (int j = 0; j < ACTION_COUNT; j++) FUZZ_CHECK(in_range(g_action_keys[j], table_size(g_virtual_keys)));

    // Whatever the store took in, the file it writes reads back as the same store.
    g_kv_dirty = 1;
    kv_save();
    g_written = g_kv;
    kv_clear();
    kv_load();
    FUZZ_CHECK(g_kv_count == g_written.count);
    for (int i = 0; i < g_kv_count; i++) {
        FUZZ_CHECK(strcmp(g_kv_keys[i], g_written.keys[i]) == 0);
        FUZZ_CHECK(g_kv_values[i] == g_written.values[i]);
    }
    return 0;
}
