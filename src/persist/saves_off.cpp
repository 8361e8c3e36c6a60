/*
 * Holds one flag that starts at SAVES_ON and latches the first reason given; nothing here sets it
 * back. Setting it also locks the items file.
 */
#include "persist/saves_off.h"

#include "persist/data_files.h"

uint8_t g_saves_off = SAVES_ON;

static const char *const SAVES_OFF_WORDS[SAVES_OFF_REASONS] = {
    "",
    "The Game Is Already Open on These Files",
    "The Game's Folder Could Not Be Locked",
    "The Game's Folder Could Not Be Made",
    "The Last Save Could Not Be Finished",
    "The Settings File Could Not Be Read",
    "The Items File Could Not Be Read",
};

void saves_off(SavesOffReason why) {
    if (why == SAVES_ON || why >= SAVES_OFF_REASONS) return;
    if (g_saves_off == SAVES_ON) g_saves_off = why;
    // The items writers and the paired writes already stop on this flag.
    g_items_locked = 1;
}

bool saves_are_off() { return g_saves_off != SAVES_ON; }

// The range check keeps a byte past the table from indexing outside it.
const char *saves_off_words(uint8_t why) { return why < SAVES_OFF_REASONS ? SAVES_OFF_WORDS[why] : ""; }
