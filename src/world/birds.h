// Birds: flocks placed in free slots, perches on roofs, fences, poles and
// lamps, and the flee from a disturbance. The game frame flies them.
#pragma once
#include <cstdint>

constexpr int BIRD_SLOTS = 32;

enum BirdState : uint8_t {
    BIRD_GROUND = 0,
    BIRD_FLY = 1,       // flying to its target
    BIRD_PERCHED = 2,
    BIRD_FLOCK = 3,     // circling its flock's centre
    BIRD_SAUCER = 4,    // circling a flying saucer (set by the game frame)
};

struct Bird {
    float pos[3];
    float vel[3];
    float target[3];      // where a flying bird is heading
    float centre[3];      // the circle an airborne bird flies around
    float heading;
    float pitch;
    float roll;
    float flap_phase;
    float timer;          // ground: time before it acts; airborne: circle phase
    float hop;
    uint8_t species;      // 0..5; model variant = species × 4 + pose
    uint8_t state;        // BirdState
    uint8_t active;
    uint8_t target_is_perch;
};

extern Bird g_birds[BIRD_SLOTS];
extern const float BIRD_SCALES[6];

// One flock at (x, z) in the free slots, of a species chosen by the biome.
void birds_spawn(float x, float z);
// A perch on a roof, fence, pole or lamp of the chunk holding (x, z):
// 1 and the point written, or 0.
int perch_point_find(float out[3], float x, float z);
// Sends the bird off away from (x, z); y is not read.
void bird_flee(Bird *bird, float x, float y, float z);
