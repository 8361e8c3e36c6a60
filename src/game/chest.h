// The treasure chest: one spot near the car at a time, settled off water,
// slopes and obstacles, opened by driving into it.
#pragma once

#include <cstdint>

#include "game/treasure_chest.h"

// Set by a test mode: every placed chest turns the car to face it.
extern uint8_t g_face_chest;
void chest_face();

// Placement: candidates 250..600 from the car, at most this many.
constexpr int CHEST_PLACE_TRIES = 40;
// Settle moves toward a road before the chest is placed anew.
constexpr int CHEST_SETTLE_MOVES = 24;
// Land lies at or above this height; water below.
constexpr float CHEST_LAND_HEIGHT = 0.6f;
constexpr int32_t CHEST_COINS = 1000;
constexpr int CHEST_SPARKLES = 50;

// Terrain height without roads' decks, ramps or roofs.
float chest_ground_height(float x, float z);
// The chest part of the driving step: the settle check, then the pickup.
void chest_step();
// Moves a freshly placed chest off bad ground, once per frame until settled.
void chest_settle_step();
// Opens the chest when the car touches it.
void chest_pickup_test();
// What opening does: coins, sparkles, the next unlock and its message, the
// saved counters and the next chest.
void chest_open();

// The along-road parameter of a point for a road type: z on the
// north-south types, x on the east-west ones.
float chest_road_along(int type, float x, float z);
