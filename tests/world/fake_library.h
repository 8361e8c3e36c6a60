// A stand-in model library for world tests: every kind gets the variant
// count of the real library and plausible sizes, without parts, so the
// population tests stay fast and independent of the builders.
#pragma once
#include <cstring>
#include <vector>

#include "models/model.h"

namespace fake_library {

struct FakeKind {
    uint16_t variants;
    float radius;
    float height;
};

// Variant counts of the real library; radius and height roughly the size
// of each kind.
inline const FakeKind FAKE_KINDS[MODEL_KIND_COUNT] = {
    {32, 2.4f, 9.0f},    // 0 pine tree
    {32, 2.6f, 7.0f},    // 1 tree
    {32, 2.2f, 8.0f},    // 2 palm tree
    {32, 0.9f, 3.0f},    // 3 cactus
    {32, 1.2f, 1.0f},    // 4 rock
    {32, 3.0f, 2.6f},    // 5 boulder
    {3, 30.0f, 24.0f},   // 6 mesa
    {64, 11.0f, 30.0f},  // 7 building
    {32, 6.0f, 6.0f},    // 8 house
    {32, 8.0f, 9.0f},    // 9 barn
    {32, 2.6f, 12.0f},   // 10 silo
    {2, 1.0f, 1.2f},     // 11 hay bale
    {2, 2.0f, 1.1f},     // 12 fence
    {4, 0.5f, 2.5f},     // 13 road sign
    {1, 0.5f, 9.0f},     // 14 power pole
    {1, 0.8f, 7.0f},     // 15 street lamp
    {4, 4.0f, 7.0f},     // 16 billboard
    {2, 1.0f, 1.8f},     // 17 gas pump
    {1, 3.0f, 3.0f},     // 18 fuel tank
    {32, 4.0f, 14.0f},   // 19 water tower
    {4, 1.2f, 2.4f},     // 20 beach umbrella
    {1, 2.0f, 4.0f},     // 21 lifeguard tower
    {3, 4.0f, 3.5f},     // 22 beach shack
    {3, 5.0f, 5.0f},     // 23 cabin
    {1, 2.0f, 1.0f},     // 24 log pile
    {1, 4.0f, 14.0f},    // 25 oil derrick
    {1, 0.3f, 1.2f},     // 26 mailbox
    {1, 0.3f, 0.8f},     // 27 fire hydrant
    {1, 0.3f, 0.7f},     // 28 traffic cone
    {2, 0.5f, 1.0f},     // 29 barrel
    {1, 3.0f, 12.0f},    // 30 ranger tower
    {3, 8.0f, 4.0f},     // 31 saucer
    {8, 2.5f, 1.5f},     // 32 parked car
    {3, 4.0f, 2.5f},     // 33 boat
    {2, 2.0f, 2.6f},     // 34 bus stop
    {32, 4.0f, 12.0f},   // 35 windmill
    {1, 0.6f, 0.8f},     // 36 tumbleweed
    {1, 0.8f, 0.8f},     // 37 treasure chest
    {8, 4.0f, 1.5f},     // 38 ramp
    {2, 40.0f, 3.0f},    // 39 bridge
    {32, 2.0f, 8.0f},    // 40 birch tree
    {32, 2.6f, 7.0f},    // 41 autumn tree
    {32, 1.0f, 2.0f},    // 42 yucca
    {32, 1.8f, 5.0f},    // 43 joshua tree
    {6, 16.0f, 14.0f},   // 44 parking garage
    {32, 1.6f, 1.6f},    // 45 cow
    {32, 1.0f, 1.1f},    // 46 sheep
    {32, 1.6f, 1.8f},    // 47 horse
    {32, 0.9f, 1.0f},    // 48 goat
    {32, 1.0f, 0.9f},    // 49 pig
    {32, 1.2f, 1.6f},    // 50 deer
    {32, 0.4f, 0.5f},    // 51 rabbit
    {32, 0.7f, 0.7f},    // 52 dog
    {32, 0.5f, 0.5f},    // 53 cat
    {32, 0.5f, 0.3f},    // 54 lizard
    {32, 1.0f, 2.4f},    // 55 ostrich
    {32, 1.8f, 2.3f},    // 56 camel
    {32, 1.1f, 1.9f},    // 57 llama
    {32, 1.3f, 1.4f},    // 58 bear
    {32, 1.5f, 1.6f},    // 59 zebra
    {32, 1.7f, 5.0f},    // 60 giraffe
    {32, 3.0f, 3.2f},    // 61 elephant
    {8, 3.0f, 1.3f},     // 62 farm fence
    {256, 0.8f, 1.2f},   // 63 prize
    {24, 0.5f, 0.4f},    // 64 bird
    {32, 3.0f, 7.0f},    // 65 acacia tree
    {32, 12.0f, 6.0f},   // 66 store
    {2, 0.8f, 4.0f},     // 67 traffic light
    {4, 3.0f, 2.0f},     // 68 fountain
    {4, 1.0f, 1.0f},     // 69 planter
    {4, 1.5f, 1.5f},     // 70 dumpster
};

// What install() replaced, put back by remove().
struct Saved {
    std::vector<Model> models[MODEL_KIND_COUNT];
    uint16_t counts[MODEL_KIND_COUNT];
    bool held = false;
};
inline Saved g_saved;

// Installs the stand-in: variant v of a kind is a little larger than v − 1.
// Building variants 0..31 and 48..63 have flat roofs (towers and low-rise),
// 32..47 none (landmarks). A library already built is kept aside.
inline void install() {
    model_variants_alloc();
    if (!g_saved.held) {
        for (int k = 0; k < MODEL_KIND_COUNT; k++) {
            g_saved.models[k].assign(g_model_variants[k], g_model_variants[k] + model_variant_limit(k));
            g_saved.counts[k] = g_model_variant_count[k];
        }
        g_saved.held = true;
    }
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        const FakeKind &f = FAKE_KINDS[k];
        int n = f.variants;
        for (int v = 0; v < n; v++) {
            Model &m = g_model_variants[k][v];
            memset(&m, 0, sizeof m);
            float grow = 0.8f + 0.4f * (float)v / (float)n;
            m.radius = f.radius * grow;
            m.height = f.height * grow;
            m.roof_top = -1.0f;
            if (k == KIND_BUILDING && (v < 32 || v >= 48)) {
                m.roof_top = m.height;
                m.roof_half[0] = 0.5f * m.radius;
                m.roof_half[1] = 0.4f * m.radius;
                m.roof_centre[0] = 0.5f;
                m.roof_centre[1] = -0.25f;
            }
        }
        g_model_variant_count[k] = (uint16_t)n;
    }
}

// Puts back what was there before install().
inline void remove() {
    if (!g_saved.held) return;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) {
        memcpy(g_model_variants[k], g_saved.models[k].data(), sizeof(Model) * g_saved.models[k].size());
        g_model_variant_count[k] = g_saved.counts[k];
    }
    g_saved.held = false;
}

}  // namespace fake_library
