// Helpers for the vehicle and trailer tests: build into a scratch array from a
// known random state and count the draws taken.
#pragma once
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"

#include <cstring>
#include <vector>

namespace vt {

struct Built {
    std::vector<ModelPart> parts;
    VehicleDims dims;
    uint32_t end_state;
    int draws;
    float result;   // trailers: hitch-to-axle distance
};

inline ModelPart g_scratch[64];

inline void target(int cap) {
    memset(g_scratch, 0, sizeof g_scratch);
    g_part_out = g_scratch;
    g_part_count = 0;
    g_part_cap = cap;
}

// Number of xorshift steps from `from` to `to`, or -1 beyond `limit`.
inline int draws_between(uint32_t from, uint32_t to, int limit = 4096) {
    uint32_t s = from;
    for (int n = 0; n <= limit; n++) {
        if (s == to) return n;
        xorshift32(s);
    }
    return -1;
}

// The state after n steps.
inline uint32_t state_after(uint32_t s, int n) {
    for (int i = 0; i < n; i++) xorshift32(s);
    return s;
}

inline float unit_after(uint32_t s, int n) { return rng_unit_of(state_after(s, n)); }

inline Built build_vehicle(uint32_t kind, uint32_t seed, int cap = 48) {
    Built b;
    g_rng = seed;
    target(cap);
    vehicle_model_build(kind, &b.dims);
    b.parts.assign(g_scratch, g_scratch + g_part_count);
    b.end_state = g_rng;
    b.draws = draws_between(seed, g_rng);
    b.result = 0.0f;
    return b;
}

inline Built build_trailer(int type, uint32_t seed, int cap = 48) {
    Built b;
    g_rng = seed;
    target(cap);
    b.result = trailer_model_build(type, &b.dims);
    b.parts.assign(g_scratch, g_scratch + g_part_count);
    b.end_state = g_rng;
    b.draws = draws_between(seed, g_rng);
    return b;
}

inline bool same_parts(const std::vector<ModelPart> &a, const std::vector<ModelPart> &b) {
    return a.size() == b.size() &&
           (a.empty() || memcmp(a.data(), b.data(), a.size() * sizeof(ModelPart)) == 0);
}

// Parts the lamp writer appends (four once it exists, none before).
inline int lamp_parts() {
    ModelPart saved[64];
    memcpy(saved, g_scratch, sizeof saved);
    target(8);
    vehicle_lamps_add(1.0f, 0.5f, 2.0f, -2.0f, 0.3f);
    int n = g_part_count;
    memcpy(g_scratch, saved, sizeof saved);
    return n;
}

// Parts the garage car builder appends for a style (0 before it exists).
inline int garage_parts(int body, int wing, int stripe) {
    target(48);
    GarageCarStyle st = {body, 0, 0, wing, stripe};
    garage_car_model_build(&st);
    return g_part_count;
}

inline bool is_wheel(const ModelPart &p) {
    return p.colour == 0x1e1e20 && p.rot[1] == 1.0f && p.rot[3] == -1.0f && p.rot[8] == 1.0f;
}

// A part of the given size, or null.
inline const ModelPart *find_size(const std::vector<ModelPart> &parts, float sx, float sy, float sz) {
    for (const ModelPart &p : parts)
        if (p.size[0] == sx && p.size[1] == sy && p.size[2] == sz) return &p;
    return nullptr;
}

}  // namespace vt
