// Whether this run writes the player's files at all. A run that cannot be
// sure what the files hold, or that shares the data folder with another
// copy of the game, plays on from what it read and never writes the
// settings file, the items file or the pending file: nothing the files
// hold is overwritten, and a purchase, a sale or a world load is refused as
// one that cannot be saved. World files, saved by name, are not held back.
#pragma once
#include <cstdint>

// Why the run saves nothing; the first reason found is the one kept.
enum SavesOffReason : uint8_t {
    SAVES_ON = 0,
    SAVES_OFF_OTHER_COPY = 1,   // another copy of the game holds the data folder
    SAVES_OFF_NO_LOCK = 2,      // the data folder's lock file could not be had
    SAVES_OFF_FOLDER = 3,       // the data folder is not there and could not be made
    SAVES_OFF_PENDING = 4,      // a pending save could not be finished
    SAVES_OFF_SETTINGS = 5,     // the settings file is there but could not be read
    SAVES_OFF_ITEMS = 6,        // the items file is there but could not be read
    SAVES_OFF_REASONS = 7,
};

extern uint8_t g_saves_off;   // SAVES_ON while the run saves

// From now on this run saves nothing; keeps the first reason.
void saves_off(SavesOffReason why);
bool saves_are_off();
// The reason in the player's words ("" for SAVES_ON), for the notice at start.
const char *saves_off_words(uint8_t why);
