// World names: typed names cleaned into world file paths and saved, file
// names placed in the worlds folder by hand, and the list read back from the
// folder. Input: up to 12 names, one a line. Each line is saved as a typed
// name and, when the file system takes it as a file name, also placed in the
// folder as a file of that name.
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_home.h"
#include "persist/world_files.h"

using namespace fuzz_home;

namespace {

constexpr int NAMES_MAX = 12;

// A path the cleaner made: "<worlds folder>/<1..27 bytes>.txt", and the part
// between holds no slash and no dot, so it neither leaves the folder nor
// names a hidden file.
void path_check(const std::string &folder, const char *path) {
    const size_t len = strlen(path);
    FUZZ_CHECK(len > folder.size() + 5 && len <= folder.size() + 1 + WORLD_NAME_CHARS + 4);
    FUZZ_CHECK(strncmp(path, folder.c_str(), folder.size()) == 0 && path[folder.size()] == '/');
    FUZZ_CHECK(strcmp(path + len - 4, ".txt") == 0);
    for (size_t i = folder.size() + 1; i < len - 4; i++) FUZZ_CHECK(path[i] != '/' && path[i] != '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    home_make();
    const fs::path worlds = home() / "worlds";
    std::error_code ec;
    fs::remove_all(worlds, ec);
    fs::remove(home() / "plenmorvik_world.txt", ec);
    char folder[WORLD_PATH_SIZE];
    FUZZ_CHECK(worlds_folder_path(folder));
    FUZZ_CHECK(worlds == fs::path(folder));

    std::vector<std::string> names;
    const char *p = (const char *)data, *end = p + size;
    while (p < end && (int)names.size() < NAMES_MAX) {
        const char *nl = (const char *)memchr(p, '\n', (size_t)(end - p));
        if (!nl) nl = end;
        names.emplace_back(p, nl);
        p = nl + 1;
    }

    kv_clear();
    g_collection_count = 0;
    std::vector<std::string> saved_paths;
    for (const std::string &name : names) {
        // Typed text never holds a zero byte: the name ends at the first one.
        const char *typed = name.c_str();
        char path[WORLD_PATH_SIZE];
        const bool ok = world_file_path(typed, path);
        FUZZ_CHECK(ok == (typed[0] != 0));
        if (!ok) continue;
        path_check(folder, path);
        world_save(typed);
        struct stat st;
        const bool there = stat(path, &st) == 0 && S_ISREG(st.st_mode);
        FUZZ_CHECK(there == (strncmp(g_world_msg, "Saved", 5) == 0));
        FUZZ_CHECK(there || strncmp(g_world_msg, "Could Not Save", 14) == 0);
        if (there) saved_paths.push_back(path);
    }
    for (const std::string &name : names) {
        if (name.empty() || name.size() > 255 || name == "." || name == ".." ||
            name.find_first_of(std::string("/\0", 2)) != std::string::npos)
            continue;
        const std::string text = "Plenmorvik World File 1\n[settings]\n";
        file_put(worlds / name, (const uint8_t *)text.data(), text.size());
    }

    g_world_sel = 0;
    world_list();
    FUZZ_CHECK(g_world_count >= 0 && g_world_count <= WORLDS_MAX);
    FUZZ_CHECK((g_world_count == 0) == (strcmp(g_world_msg, "No Saved Worlds Yet") == 0));
    FUZZ_CHECK(g_world_sel >= 0 && (g_world_sel < g_world_count || g_world_count == 0));
    int sorted = g_world_count;
    if (sorted > 0 && g_world_names[sorted - 1][0] == OLD_WORLD_MARK && g_world_names[sorted - 1][1] == 0) sorted--;
    for (int i = 0; i < g_world_count; i++) {
        FUZZ_CHECK(memchr(g_world_names[i], 0, WORLD_NAME_SIZE) != nullptr);
        // The old world file's mark stands only last: a file whose name starts
        // with it is never listed.
        if (i < sorted) FUZZ_CHECK(g_world_names[i][0] != OLD_WORLD_MARK);
        if (i > 0 && i < sorted) FUZZ_CHECK(world_name_compare(g_world_names[i - 1], g_world_names[i]) <= 0);
        char path[WORLD_PATH_SIZE];
        if (world_file_path(g_world_names[i], path)) path_check(folder, path);
    }
    // Every world saved under a typed name is listed under a name that finds
    // its file again.
    for (const std::string &saved : saved_paths) {
        bool found = false;
        for (int i = 0; i < g_world_count && !found; i++) {
            char path[WORLD_PATH_SIZE];
            found = world_file_path(g_world_names[i], path) && saved == path;
        }
        FUZZ_CHECK(found);
    }
    return 0;
}
