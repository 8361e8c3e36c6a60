// Whether this run may write the settings file and the items file. A start
// that meets a change it cannot settle stops those saves for the whole run,
// and keeps the first reason, so that the run can tell the player why.
#pragma once
#include <cstdint>

enum SavesOff : uint8_t {
    SAVES_ON = 0,
    // A pending change this start could not finish, or finished and could
    // not remove: the next start finishes it again.
    SAVES_OFF_PENDING_STUCK = 1,
    // A pending file stands that cannot be read: a later start that can
    // read it puts its change back, so nothing may be written before.
    SAVES_OFF_PENDING_UNREADABLE = 2,
};

// The first reason this run saves nothing, or SAVES_ON.
extern uint8_t g_saves_off;

// Stops the settings and the items saves for the rest of the run (the
// settings path is emptied, the items file locked) and keeps why, unless
// an earlier reason is kept already.
void saves_stop(SavesOff why);
