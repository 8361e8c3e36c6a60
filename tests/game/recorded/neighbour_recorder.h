// Test-only stand-ins for the neighbours the game step calls (the world's
// simulation and hit operations, streaming, the position save, the other
// game steps): each records its calls so that the tests can see what the
// game step asked for. They take the place of the real ones in the game-step
// test binary only.
#pragma once
#include <cstdint>
#include <vector>

#include "game/game_services.h"

struct ObjectHitCall {
    WorldObject *obj;
    float x, y, z, force;
};

struct TrafficHitCall {
    TrafficCar *car;
    float ix, iy, iz;
};

struct ParticleCall {
    int kind;
    float pos[3];
    float vel[3];
    float life, size;
};

struct NeighbourCalls {
    int world_update = 0;
    int day_clock = 0;
    int weather = 0;
    bool weather_world_runs = false;
    int chunks_ensure = 0;
    int map_page = 0;
    int position_save = 0;
    int fly_step = 0;
    int saucer_step = 0;
    int birds_step = 0;
    int rocket_step = 0;
    int chest_step = 0;
    std::vector<float> damage;
    std::vector<ObjectHitCall> object_hits;
    std::vector<WorldObject *> prizes;
    std::vector<WorldObject *> coins;
    std::vector<TrafficHitCall> traffic_hits;
    std::vector<TrafficCar *> explosions;
    std::vector<ParticleCall> particles;
    int dust_calls = 0;
    int dust_puffs = 0;
    // A page world_update switches to, -1 for none (the world opening a store).
    int32_t world_update_page = -1;

    int particles_of(int kind) const {
        int n = 0;
        for (const ParticleCall &p : particles) n += p.kind == kind;
        return n;
    }
    float damage_total() const {
        float t = 0.0f;
        for (float d : damage) t += d;
        return t;
    }
};

extern NeighbourCalls g_calls;
inline void calls_reset() { g_calls = NeighbourCalls(); }
