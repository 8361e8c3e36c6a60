// Files in the data folder: whole-file reads, and replacing a file through a
// temporary file and a rename.
#pragma once
#include <cstddef>

constexpr int DATA_PATH_SIZE = 1100;   // paths of at most 1,099 characters

// VK_HOME when it is set and not empty, else null (the working folder).
const char *data_folder();
// "plenmorvik_<name>.txt" in the data folder. False (and an empty path) when
// the path would not fit: nothing is then read or written under a cut path.
bool data_file_path(const char *name, char out[DATA_PATH_SIZE]);
// The whole file as a zero-terminated heap text the caller frees, or null
// when it cannot be opened or read.
char *file_text_read(const char *path);
// data_file_read("items"), data_file_read("world"): the data file's text.
char *data_file_read(const char *name);
// Writes the bytes to "<path>.tmp" and renames that over path. Any failure
// removes the temporary file and leaves the old file as it was.
bool file_replace(const char *path, const char *bytes, size_t len);
// Replaces the items file with the text; 0 when it could not be written.
int items_file_write(const char *text);
