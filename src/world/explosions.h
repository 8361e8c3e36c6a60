// Explosions, the world's one damage mechanism, and the damage they and the
// game frame deal: to the player's car, to world objects and to traffic.
#pragma once
#include <cstdint>

#include "world/chunks.h"

constexpr int PENDING_BLASTS_MAX = 24;

// A delayed blast; power 0 or less marks a free slot.
struct PendingBlast {
    float x, y, z;
    float power;
    float delay;
};

// The last blast's centre and a timer (0.5 s at each blast) the game frame
// counts down.
struct LastBlast {
    float pos[3];
    float timer;
};

extern PendingBlast g_pending_blasts[PENDING_BLASTS_MAX];
extern LastBlast g_last_blast;
extern float g_shake;       // camera shake, decayed by the world step
extern float g_hit_flash;   // full-screen flash, decayed by the world step

// Damage multiplier by the Toughness tuning row: Fragile .. Unbreakable.
extern const float TOUGHNESS_DAMAGE[5];

// Queues a blast in the first free slot; a full queue drops it.
void explosion_schedule(float x, float y, float z, float power, float delay);
// Counts the queued blasts down and sets off the due ones (each slot is
// freed before its blast, so chains land in later frames).
void pending_blasts_step(float dt);
// Empties the queue (a drive start).
void pending_blasts_clear();
// A blast of radius 5 + 5 × power: shake, player damage and push, objects,
// traffic and debris.
void explosion_blast(float x, float y, float z, float power);
// Hurts the player's car by its toughness; wrecks it at 0 health.
void player_damage(float amount);
// Breaks a world object hit at (x, y, z): prizes and chests are picked up,
// animals vanish, everything else is smashed into debris.
void object_hit(WorldObject *obj, float x, float y, float z, float force);
