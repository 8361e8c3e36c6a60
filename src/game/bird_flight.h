// The birds' frame step: flocks spawned ahead of the car at intervals, and
// every bird moved by its state (pecking, perched, circling its flock,
// flying to a landing spot, or circling a flying saucer), scared off by the
// car and by blasts, and dropped beyond 180 of the car.
#pragma once

#include "game/events_steps.h"

extern float g_bird_timer;   // seconds to the next spawn attempt

constexpr int BIRD_MODELS_MIN = 24;        // spawning needs this many bird models
constexpr int BIRDS_SPAWN_LIMIT = 23;      // no new flock while more than this many fly
constexpr float BIRD_KEEP_RADIUS = 180.0f;
constexpr float BIRD_SAUCER_RADIUS = 90.0f;
constexpr float BIRD_BLAST_RADIUS = 60.0f;
constexpr float BIRD_FLY_GIVE_UP = 30.0f;
constexpr float BIRD_FLOCK_STAY = 40.0f;

// The spawn attempt: counts the timer down and, when it runs out, may place
// a flock 50..120 ahead of the car.
void bird_spawn_step(float dt);
