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

// Set while the items file may not be written: the run saves nothing
// (saves_off), or a pending change stands that a later start finishes.
extern uint8_t g_items_locked;

// VK_HOME when it is set and not empty, else null (the working folder).
const char *data_folder();
// Creates a VK_HOME folder that does not exist yet, with its parents (mode
// 0755). False, with a log line saying that nothing will be saved, when
// the folder cannot be had; the run then saves nothing (saves_off).
bool data_folder_make();
// "plenmorvik_<name>.txt" in the data folder. False (and an empty path) when
// the path would not fit: nothing is then read or written under a cut path.
bool data_file_path(const char *name, char out[DATA_PATH_SIZE]);
// Opens path for reading without waiting: a FIFO, a folder, a device or
// anything else that is not a regular file is refused (-1, status
// FILE_READ_FAILED) before a byte is read, so no file at a data name can
// hang a read. A missing file (or a link to nothing) is FILE_READ_MISSING.
// The descriptor is blocking again for the reads.
int file_open_regular(const char *path, FileRead *status);
// Whether anything at all stands at path (a file, a folder, a FIFO, a link,
// even one to nothing), found without opening it.
bool file_name_taken(const char *path);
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
// Creates tmp as a new, empty, regular file for writing and returns its
// descriptor, or -1. A stale file, link or FIFO at the name is removed
// first, then the name is created exclusively, never following a link; a
// folder at the name makes it fail.
int tmp_file_create(const char *tmp);
// Writes the bytes to "<path>.tmp" (made by tmp_file_create), flushes them
// to the disk, renames that over path and flushes the folder, so a power cut
// leaves the old or the new file whole. Any failure removes the temporary file and leaves the old file
// as it was.
bool file_replace(const char *path, const char *bytes, size_t len);
// Removes the file and flushes its folder, so the removal is on the disk
// before anything written after it. True when the file is gone (also when
// it was never there).
bool file_remove(const char *path);
// Replaces the items file with the text; 0 when it could not be written, or
// may not be (g_items_locked).
int items_file_write(const char *text);
