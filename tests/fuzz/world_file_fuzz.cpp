// A listed world file loaded as the World page loads it: the file read and
// checked, its settings parsed into the store and written to the settings
// file, its items written to the items file and read back into the
// collection, the settings applied and the car rebuilt. A world file
// loads, and its coins and every one of its item lines arrive, whatever
// zero bytes and odd lines stand around them.
#include <cstdint>
#include <cstring>

#include "fuzz_home.h"
#include "persist/data_files.h"
#include "persist/saves_off.h"
#include "persist/world_files.h"
#include "render/frame.h"
#include "world_arrival.h"

using namespace fuzz_home;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    // No chunk ring is streamed: the restart after a load still places the
    // car and the chest in the loaded world, but terrain generation, which
    // takes most of the time and none of the file's bytes, is left out.
    g_rings = -1;
    fs::create_directories(home() / "worlds");
    file_put(home() / "worlds" / "Fuzz.txt", data, size);
    kv_clear();
    g_collection_count = 0;
    g_driven_item = -1;
    g_items_locked = 0;
    g_saves_off = SAVES_ON;
    g_world_sel = 0;
    world_list();
    FUZZ_CHECK(g_world_count == 1 && strcmp(g_world_names[0], "Fuzz") == 0);
    world_entry_load(0);
    store_check();
    collection_check();
    const WorldArrival want = world_arrival(data, size);
    FUZZ_CHECK(want.world == (strcmp(g_world_msg, "Loaded Fuzz") == 0));
    if (want.world) {
        applied_check();
        world_arrival_check(want);
    } else {
        FUZZ_CHECK(strcmp(g_world_msg, "That File Is Not a World File") == 0);
    }
    return 0;
}
