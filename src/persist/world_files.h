// Named world files: a snapshot of the whole settings store and the whole
// collection in the "worlds" folder, the list of them, and the text entry
// that names a world or renames a collection entry.
#pragma once
#include <cstddef>
#include <cstdint>

#include "persist/collection_file.h"
#include "persist/kv_store.h"

constexpr int WORLDS_MAX = 96;
constexpr int WORLD_NAME_SIZE = 28;        // listed names: at most 27 characters
constexpr int WORLD_NAME_CHARS = 27;
constexpr int WORLD_PATH_SIZE = 1100;      // paths of at most 1,099 characters
constexpr int WORLD_MSG_SIZE = 48;
// The text holds the header lines, a full store of the longest settings
// lines ("%s=%ld\n": 15 + 1 + 11 + 1), "[items]\n" and a full collection of
// the longest item lines, so a world file always keeps everything.
constexpr int WORLD_HEAD_CHARS = 35;        // "Plenmorvik World File 1\n[settings]\n"
constexpr int KV_LINE_MAX = 28;
constexpr int WORLD_TEXT_SIZE = WORLD_HEAD_CHARS + KV_MAX * KV_LINE_MAX + 8 + COLLECTION_MAX * ITEM_LINE_MAX + 1;
// A settings line starts only while the text is shorter.
constexpr int WORLD_SETTINGS_LIMIT = WORLD_TEXT_SIZE - KV_LINE_MAX - 8 - COLLECTION_MAX * ITEM_LINE_MAX;
// An item line starts only while the text is shorter.
constexpr int WORLD_ITEMS_LIMIT = WORLD_TEXT_SIZE - ITEM_LINE_MAX;

extern const char WORLD_FILE_HEADER[];     // "Plenmorvik World File 1"
constexpr int WORLD_HEADER_CHARS = 23;
// The first byte of a listed name that stands for the old world file.
constexpr char OLD_WORLD_MARK = 1;

extern char g_world_names[WORLDS_MAX][WORLD_NAME_SIZE];
// The file each listed name was read from ("<name>.txt" in any letter case,
// at most 31 bytes), so a load opens the file that was listed even where
// the name cleaner would turn the shown name into another one.
constexpr int WORLD_FILE_NAME_SIZE = 32;
extern char g_world_files[WORLDS_MAX][WORLD_FILE_NAME_SIZE];
extern int32_t g_world_count;
extern int32_t g_world_sel;
extern char g_world_msg[WORLD_MSG_SIZE];

// "<VK_HOME>/worlds", or "worlds" in the working folder.
bool worlds_folder_path(char out[WORLD_PATH_SIZE]);
// "<folder>/<clean name>.txt". The clean name keeps letters, digits, the
// space, the apostrophe and the hyphen, turns every other byte into an
// underscore and stops after 27 characters, so no typed or listed name can
// reach outside the worlds folder. False (empty path) when the clean name is
// empty or the path would not fit.
bool world_file_path(const char *name, char out[WORLD_PATH_SIZE]);
// The path of listed entry index (not the old world file): the listed file
// in the worlds folder. False (empty path) when it would not fit.
bool world_entry_path(int32_t index, char out[WORLD_PATH_SIZE]);
// Case-insensitive order of listed names.
int world_name_compare(const char *a, const char *b);
// The whole world text (header, settings, items) into buf of
// WORLD_TEXT_SIZE bytes; returns its length.
size_t world_text_build(char *buf);

void world_save(const char *name);
void world_list();
void world_list_key(uint16_t key);
// Loads listed entry index: settings store and file, items file, collection,
// settings, car and world, in that order.
void world_entry_load(int32_t index);
void world_name_begin();
void text_entry_end(int accept);
