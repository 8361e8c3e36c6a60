// The player's rockets in flight. The game frame launches them into a free
// slot; the world flies them and blows them up.
#pragma once
#include <cstdint>

constexpr int ROCKETS_MAX = 8;
constexpr float ROCKET_SPEED = 120.0f;

struct Rocket {
    float pos[3];
    float vel[3];
    float life;       // seconds left, 3 at launch
    uint8_t active;   // 1 while flying; any other value is a free slot
};

extern Rocket g_rockets[ROCKETS_MAX];

// Flies every active rocket one frame: a slight drop, a smoke trail, and a
// power-1 blast when its time runs out or it strikes ground, an object or a
// traffic car.
void rockets_step(float dt);
