// The items file as start-up reads it: the whole file read, split into lines
// and each line parsed into the collection, the driven entry checked; then
// the collection written back through the line formatter and read again:
// every item read is written, and the file written from what was read back
// is the file written before, so a save and a load change no item.
#include <cstdint>
#include <string>

#include "fuzz_home.h"
#include "persist/collection_file.h"

using namespace fuzz_home;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    file_put(home() / "plenmorvik_items.txt", data, size);
    kv_clear();
    // The driven entry comes from the settings; any number can stand there.
    kv_set("vk_drive", (int32_t)(size % 403) - 1);
    g_driven_item = -1;
    collection_load();
    collection_check();
    const int32_t count = g_collection_count;

    collection_save();
    const std::string written = g_items_text;
    collection_load();
    collection_check();
    FUZZ_CHECK(g_collection_count == count);
    collection_save();
    FUZZ_CHECK(written == g_items_text);
    return 0;
}
