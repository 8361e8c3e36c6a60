// One copy of the game per data folder: an advisory lock on the lock file
// "plenmorvik.lock" in the data folder, taken at start and held for the
// whole run. The system drops it when the process ends in any way, so a
// killed game never leaves the folder locked.
#pragma once
#include <cstdint>

#include "persist/data_files.h"

enum FolderLock : uint8_t {
    FOLDER_LOCK_OURS = 0,     // this run holds the folder
    FOLDER_LOCK_TAKEN = 1,    // another copy of the game holds it
    FOLDER_LOCK_FAILED = 2,   // no lock could be had (a folder at the name, no folder, no locks here)
};

// "plenmorvik.lock" in the data folder. False (and an empty path) when the
// path would not fit.
bool folder_lock_path(char out[DATA_PATH_SIZE]);
// Takes the lock without waiting. Anything at the name that is not a plain
// file or a folder (a link, a FIFO) is no lock a game holds: it is removed
// and a plain file made in its place, so no link is followed out of the
// folder and no open waits. The file is never written. When the lock is not
// ours the run saves nothing (saves_off) and the log says why.
FolderLock folder_lock_take();
// Lets the lock go (a run keeps it to its end; tests take it again).
void folder_lock_drop();
