// Rocks and boulders (lumps of the icosahedron) and mesas (stacked layers).
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "render/mesh.h"

namespace {

// The constants that tell a Rock from a Boulder; each pair is (low, span).
struct RockForm {
    float size[2];
    int red0, green0, blue0;
    uint32_t red_n, green_n, blue_n;
    int lumps0;
    float lump_factor[2];
    float height_factor[2];
    float offset[2];
    float shade[2];
    float depth;
    int kind;
};

const RockForm ROCK_FORMS[2] = {
    {{1.4f, 1.4f}, 104, 98, 90, 47, 33, 27, 1, {0.4f, 0.3f}, {0.7f, 0.4f}, {-0.6f, 1.2f}, {0.9f, 0.2f}, 1.1f,
     KIND_ROCK},
    {{4.5f, 4.0f}, 110, 104, 96, 31, 21, 17, 2, {0.45f, 0.3f}, {0.7f, 0.3f}, {-0.5f, 1.0f}, {0.88f, 0.2f}, 1.2f,
     KIND_BOULDER},
};

constexpr uint32_t MESA_LAYER_COLOURS[4] = {0xB0603E, 0xC4784A, 0xA05438, 0xCE8A58};

}  // namespace

// v has no effect: variants differ only through the draws, so their looks depend on the order in
// which models are built.
void rock_model_build(int kind, int v) {
    (void)v;
    const RockForm &f = ROCK_FORMS[kind == KIND_BOULDER ? 1 : 0];
    model_begin();
    float S = rng_span(f.size[0], f.size[1]);
    int r = f.red0 + (int)rng_choice(f.red_n);
    int g = f.green0 + (int)rng_choice(f.green_n);
    int b = f.blue0 + (int)rng_choice(f.blue_n);
    // The channels can be joined without masking, since the largest possible value is red 104 + 46
    // = 150 and none spills into its neighbour.
    uint32_t base = (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    // One to three lumps for a rock, two to four for a boulder.
    int N = f.lumps0 + (int)rng_choice(3);
    for (int j = 0; j < N; j++) {
        float k = 1.0f;
        // The first lump stays full size and centred without drawing a factor or offsets, so the
        // number of draws depends on N.
        if (j >= 1) k = rng_span(f.lump_factor[0], f.lump_factor[1]);
        float hg = rng_span(f.height_factor[0], f.height_factor[1]);
        float ox = 0.0f, oz = 0.0f;
        if (j >= 1) {
            // Each draw has its own statement because C++ does not fix the order in which call
            // arguments are evaluated.
            float ux = rng_span(f.offset[0], f.offset[1]);
            ox = S * ux;
            float uz = rng_span(f.offset[0], f.offset[1]);
            oz = S * uz;
        }
        float a = rng_span(0.0f, 3.0f);
        float p = rng_span(-0.3f, 0.6f);
        float sh = rng_span(f.shade[0], f.shade[1]);
        // With S = 2 and k = 1 the centre is at 0.7 and half the height is at least 0.7, so an
        // untilted lump touches or sinks into the ground.
        part_add_rotated(g_mesh_ball, colour_shade(base, sh), 1.3f * S * k, S * k * hg, f.depth * S * k, ox,
                         0.35f * S * k, oz, a, p, 0.0f);
    }
    model_finish(f.kind);
}

void mesa_model_build(int v) {
    (void)v;
    model_begin();
    float W = rng_span(28.0f, 18.0f);
    float D = rng_span(24.0f, 16.0f);
    float T = rng_span(18.0f, 14.0f);
    static const float SCALE[4] = {1.0f, 0.93f, 0.86f, 0.79f};
    for (int i = 0; i < 4; i++) {
        // Centres of four equal layers: T = 24 gives 3, 9, 15 and 21 for layers 6 thick, stacked
        // from the ground without gaps.
        float y = (float)(2 * i + 1) * T / 8.0f;
        part_add(g_mesh_box, MESA_LAYER_COLOURS[i], SCALE[i] * W, T / 4.0f, SCALE[i] * D, 0.0f, y, 0.0f);
    }
    model_finish(KIND_MESA);
}

void rock_models_build() {
    for (int v = 0; v < 32; v++) rock_model_build(KIND_ROCK, v);
}

void boulder_models_build() {
    for (int v = 0; v < 32; v++) rock_model_build(KIND_BOULDER, v);
}

void mesa_models_build() {
    for (int v = 0; v < 3; v++) mesa_model_build(v);
}
