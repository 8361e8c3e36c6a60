// Files in the data folder: whole-file reads, and replacing a file through a
// temporary file and a rename.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int DATA_PATH_SIZE = 1100;   // paths of at most 1,099 characters
// Whole-file reads stop at this size: no file the game writes comes near it.
constexpr long FILE_READ_CAP = 1L << 20;

// Why a whole-file read gave no text: the file is not there, or it is there
// and could not be read (permission, I/O error, a folder, too large).
enum FileRead : uint8_t {
    FILE_READ_OK = 0,
    FILE_READ_MISSING = 1,
    FILE_READ_FAILED = 2,
};

// Set when the items file was there at start-up but could not be read: it is
// then never written over in this run.
extern uint8_t g_items_locked;

// VK_HOME when it is set and not empty, else null (the working folder).
const char *data_folder();
// Creates a VK_HOME folder that does not exist yet, with its parents (mode
// 0755). False, with a log line saying that nothing will be saved, when
// the folder cannot be had.
bool data_folder_make();
// "plenmorvik_<name>.txt" in the data folder. False (and an empty path) when
// the path would not fit: nothing is then read or written under a cut path.
bool data_file_path(const char *name, char out[DATA_PATH_SIZE]);
// The whole file as a zero-terminated heap text the caller frees, or null.
// len (unless null) gets the number of bytes read, which counts any zero
// bytes inside the text; status (unless null) gets why no text came. A file
// over FILE_READ_CAP is not read and is logged.
char *file_text_load(const char *path, size_t *len, FileRead *status);
// file_text_load without the length and the status.
char *file_text_read(const char *path);
// data_file_read("items"), data_file_read("world"): the data file's text.
char *data_file_read(const char *name);
char *data_file_load(const char *name, size_t *len, FileRead *status);
// Writes the bytes to "<path>.tmp", flushes them to the disk, renames that
// over path and flushes the folder, so a power cut leaves the old or the new
// file whole. Any failure removes the temporary file and leaves the old file
// as it was.
bool file_replace(const char *path, const char *bytes, size_t len);
// Removes the file and flushes its folder, so the removal is on the disk
// before anything written after it. True when the file is gone (also when
// it was never there).
bool file_remove(const char *path);
// Replaces the items file with the text; 0 when it could not be written, or
// may not be (g_items_locked).
int items_file_write(const char *text);
