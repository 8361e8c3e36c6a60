// The flying saucer's event: a parked saucer near the car takes off, flies to
// the car, holds it in a beam, lifts it and carries it over the land until
// the player breaks free, a rocket hits it, or it tires of the car.
#pragma once

#include "game/events_steps.h"

constexpr float SAUCER_FIRST_WAIT = 25.0f;   // driving seconds before the first take-off attempt
constexpr float SAUCER_RETRY = 3.0f;         // a search that found nothing retries this soon
constexpr float SAUCER_SEARCH_RADIUS = 140.0f;
constexpr float SAUCER_ROCKET_RADIUS = 6.0f;
constexpr int SAUCER_ROCKET_SCORE = 3000;
constexpr float SAUCER_APPROACH_GIVE_UP = 50.0f;
constexpr float SAUCER_LOST_DISTANCE = 450.0f;
constexpr float SAUCER_BEAM_REACH = 14.0f;
// The beaming saucer holds this far above the car while the beam lifts it.
// It follows the rising car at 1.2 x its distance, so it settles 3 to 3.5
// above the car at any frame rate, inside the 5 at which the carry takes
// over; a hold at 12 would settle near 8 and climb with the car for ever.
constexpr float SAUCER_BEAM_HOLD = 7.0f;
constexpr float SAUCER_CARRY_DROP = 5.0f;   // the carried car hangs this far below the saucer
constexpr float SAUCER_CARRY_TIME = 75.0f;
// The carrying saucer's floor is the highest object top on its way over the
// next seconds, looked for at points close enough that no footprint on the
// way falls between two of them; climbing, it makes up the height over the
// next stretch of its way, not over the whole way to a far destination.
constexpr float SAUCER_LOOK_AHEAD_TIME = 6.0f;
constexpr float SAUCER_LOOK_SPACING = 12.0f;
constexpr float SAUCER_CLIMB_RUN = 30.0f;
constexpr float SAUCER_LEAVE_TIME = 5.0f;

// The idle state's take-off attempt: the first parked saucer within reach of
// the car in the 5 x 5 chunks around it lifts off; true when one did.
bool saucer_take_off_search();

// A car put back on a road is out of the beam and the carry: a saucer that
// holds it turns to leave, so the next frame does not lift it back.
void saucer_let_go();
// A world restart ends any saucer event: the saucer belongs to the world
// before, and the next take-off attempt is a first wait away.
void saucer_event_end();
