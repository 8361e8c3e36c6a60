// Llama, Bear, Zebra, Giraffe and Elephant. The Llama draws nothing; the
// others take colours, stripe tilts, leg length and spots from the random
// state in the order written here.
#include "models/animals.h"

#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

#include <cmath>

namespace {

const uint32_t LLAMA_COATS[5] = {0xF0ECE2, 0x96643C, 0x282220, 0xDCC496, 0x786E68};
const uint32_t BEAR_COATS[3] = {0x644228, 0x221E1E, 0x966038};

constexpr uint32_t ZEBRA_WHITE = 0xF0EEE8;
constexpr uint32_t ZEBRA_BLACK = 0x1A1818;

// Adds a box turned by pitch alone and returns the part so that the caller can set flags on it. A
// negative pitch leans the top of an upright box toward +z, the head end.
ModelPart *pitched(uint32_t colour, float sx, float sy, float sz, float px, float py, float pz, float pitch) {
    return part_add_rotated(g_mesh_box, colour, sx, sy, sz, px, py, pz, 0.0f, pitch, 0.0f);
}

}  // namespace

void llama_model_build(int v) {
    uint32_t coat = LLAMA_COATS[v % 5];
    part_add(g_mesh_box, coat, 0.55f, 0.6f, 1.1f, 0.0f, 1.05f, 0.0f);
    animal_legs_add(g_mesh_box, colour_shade(coat, 0.9f), 0.12f, 0.8f, 0.12f, 0.17f, 0.4f, 0.38f);
    part_add(g_mesh_box, coat, 0.22f, 0.8f, 0.24f, 0.0f, 1.55f, 0.48f);
    part_add(g_mesh_box, coat, 0.2f, 0.2f, 0.36f, 0.0f, 1.98f, 0.6f);
    part_add_rotated(g_mesh_box, coat, 0.05f, 0.2f, 0.06f, -0.07f, 2.15f, 0.5f, 0.0f, 0.0f, -0.2f);
    part_add_rotated(g_mesh_box, coat, 0.05f, 0.2f, 0.06f, 0.07f, 2.15f, 0.5f, 0.0f, 0.0f, 0.2f);
    // The blanket takes the coat two places further on, which can never be the llama's own among
    // five. Variant 4 wears coat 1 over coat 4.
    if (v % 3 == 1)
        part_add_detail(g_mesh_box, LLAMA_COATS[(v + 2) % 5], 0.57f, 0.15f, 0.5f, 0.0f, 1.38f, 0.0f);
    part_add_detail(g_mesh_box, coat, 0.1f, 0.2f, 0.1f, 0.0f, 1.2f, -0.6f);
}

void bear_model_build(int v) {
    // One draw per bear, whichever coat it has.
    float u = rng_float();
    float t = 0.15f * u;
    // Up to 15 % of the way toward a brown.
    uint32_t coat = colour_lerp(BEAR_COATS[v % 3], 0x503C28, t);
    // The near-black coat gets a fixed tan muzzle so that it stands out; the other two use a shade
    // of their own coat.
    uint32_t muzzle = v % 3 == 1 ? 0x96785Au : colour_shade(coat, 1.2f);

    part_add(g_mesh_box, coat, 0.85f, 0.8f, 1.5f, 0.0f, 0.85f, 0.0f);
    part_add(g_mesh_ball, coat, 0.9f, 0.5f, 0.6f, 0.0f, 1.2f, 0.4f);
    animal_legs_add(g_mesh_box, colour_shade(coat, 0.9f), 0.24f, 0.5f, 0.26f, 0.27f, 0.25f, 0.52f);
    part_add(g_mesh_box, coat, 0.46f, 0.42f, 0.42f, 0.0f, 1.0f, 0.88f);
    part_add_detail(g_mesh_box, muzzle, 0.22f, 0.18f, 0.2f, 0.0f, 0.92f, 1.16f);
    part_add_detail(g_mesh_box, coat, 0.12f, 0.12f, 0.06f, -0.17f, 1.25f, 0.8f);
    part_add_detail(g_mesh_box, coat, 0.12f, 0.12f, 0.06f, 0.17f, 1.25f, 0.8f);
}

// Body stripes number n + 1, from 6 to 9, and each takes one draw, so the amount of random
// sequence a zebra uses depends on v.
void zebra_model_build(int v) {
    int n = v % 4 + 5;
    bool head_up = v % 3 != 0;

    part_add(g_mesh_box, ZEBRA_WHITE, 0.6f, 0.68f, 1.6f, 0.0f, 1.25f, 0.0f);
    for (int k = 0; k < 4; k++) {
        float x = k % 2 == 0 ? -0.19f : 0.19f;
        float z = k < 2 ? -0.6f : 0.6f;
        part_add(g_mesh_box, ZEBRA_WHITE, 0.13f, 0.92f, 0.13f, x, 0.46f, z);
        // The bands are 0.14 wide against the leg's 0.13 and so show all round. On the +x legs the
        // lower band sits at 0.35 instead of 0.3.
        part_add_detail(g_mesh_box, ZEBRA_BLACK, 0.14f, 0.06f, 0.14f, x, 0.3f + 0.05f * (float)(k % 2), z);
        part_add_detail(g_mesh_box, ZEBRA_BLACK, 0.14f, 0.06f, 0.14f, x, 0.6f, z);
    }
    // The loop includes n, so the stripes run evenly from −0.7 to 0.7 with one at each end. With n
    // = 5 they are 0.28 apart. The draw tilts each by up to 0.3 either way.
    for (int i = 0; i <= n; i++) {
        float u = rng_float();
        ModelPart *p = pitched(ZEBRA_BLACK, 0.62f, 0.7f, 0.07f, 0.0f, 1.25f, 1.4f * (float)i / (float)n - 0.7f,
                               0.6f * u - 0.3f);
        // The helper adds an ordinary part, so the detail flag has to be set afterwards.
        p->flags |= PART_DETAIL;
    }
    if (head_up) {
        pitched(ZEBRA_WHITE, 0.28f, 0.85f, 0.38f, 0.0f, 1.72f, 0.8f, -0.55f);
        // Height and z of each neck stripe. They climb 0.2 for every 0.12 forward, which follows
        // the neck's lean of 0.55.
        static const float NECK_STRIPES[3][2] = {{1.55f, 0.7f}, {1.75f, 0.82f}, {1.95f, 0.94f}};
        for (const auto &s : NECK_STRIPES)
            pitched(ZEBRA_BLACK, 0.29f, 0.06f, 0.39f, 0.0f, s[0], s[1], -0.55f)->flags |= PART_DETAIL;
        pitched(ZEBRA_WHITE, 0.24f, 0.26f, 0.58f, 0.0f, 2.1f, 1.12f, -0.4f);
        pitched(ZEBRA_BLACK, 0.06f, 0.8f, 0.2f, 0.0f, 1.85f, 0.72f, -0.55f);
    } else {
        // The grazing neck is pitched past a right angle, so it points forward and down to a head
        // only 0.42 above the ground.
        pitched(ZEBRA_WHITE, 0.28f, 0.9f, 0.38f, 0.0f, 0.95f, 0.92f, -2.2f);
        pitched(ZEBRA_WHITE, 0.24f, 0.26f, 0.58f, 0.0f, 0.42f, 1.2f, -1.3f);
    }
    pitched(ZEBRA_BLACK, 0.08f, 0.6f, 0.08f, 0.0f, 1.05f, -0.85f, 0.3f);
}

// Takes 42 draws whatever v is: one for the coat, one for the leg length h and four for each of
// ten spots. Body, neck and head heights are all measured from h, so they move together.
void giraffe_model_build(int v) {
    float u1 = rng_float();
    uint32_t coat = rgb_truncated(230.0f - 16.0f * u1, 196.0f - 20.0f * u1, 130.0f - 20.0f * u1);
    float u2 = rng_float();
    float h = 1.8f + 0.3f * u2;
    // Every fourth giraffe stretches its neck further forward.
    float a = v % 4 == 1 ? -0.7f : -0.3f;
    uint32_t spot = v % 3 != 0 ? 0x965A2Cu : 0x6E3C1Eu;
    float ca = cosf(a), sa = sinf(a);
    // The head sits at the top end of the neck, 2.09 along it from a base at h + 0.8 high and 0.75
    // forward. With h = 1.8 and a = −0.3 that is about 4.60 high and 1.37 forward.
    float hy = h + 0.8f + 2.09f * ca;
    float hz = 0.75f - 2.09f * sa;

    pitched(coat, 0.7f, 0.9f, 1.6f, 0.0f, h + 0.35f, 0.0f, -0.18f);
    part_add(g_mesh_box, coat, 0.12f, h, 0.12f, -0.22f, h / 2.0f, -0.6f);
    part_add(g_mesh_box, coat, 0.12f, h, 0.12f, 0.22f, h / 2.0f, -0.6f);
    // The front legs are 0.15 longer than the hind ones; centring each at half its own length
    // keeps all the feet on the ground.
    float front = h + 0.15f;
    part_add(g_mesh_box, coat, 0.12f, front, 0.12f, -0.22f, front / 2.0f, 0.6f);
    part_add(g_mesh_box, coat, 0.12f, front, 0.12f, 0.22f, front / 2.0f, 0.6f);
    // The neck is 2.2 long and centred 0.99 from the base, so it starts 0.11 below the base,
    // inside the body, and ends at 2.09 where the head is.
    pitched(coat, 0.24f, 2.2f, 0.3f, 0.0f, h + 0.8f + 0.99f * ca, 0.75f - 0.99f * sa, a);
    part_add(g_mesh_box, coat, 0.22f, 0.24f, 0.55f, 0.0f, hy, hz + 0.15f);
    part_add_detail(g_mesh_box, spot, 0.05f, 0.2f, 0.05f, -0.06f, hy + 0.2f, hz);
    part_add_detail(g_mesh_box, spot, 0.05f, 0.2f, 0.05f, 0.06f, hy + 0.2f, hz);
    for (int i = 0; i < 10; i++) {
        // The draws go into named values first because C++ does not fix the order in which call
        // arguments are evaluated; drawn inside the call, the spots could differ between
        // compilers.
        float ua = rng_float();
        float ub = rng_float();
        float uc = rng_float();
        float ud = rng_float();
        // 0.72 wide against the 0.7 body, so each spot shows on both flanks.
        ModelPart *p = part_add(g_mesh_box, spot, 0.72f, 0.18f + 0.12f * ua, 0.18f + 0.12f * ub, 0.0f,
                                h + 0.1f + 0.6f * uc, -0.7f + 1.4f * ud);
        p->flags |= PART_DETAIL | PART_NOT_MAIN;
    }
    // These bands step 0.4 along the neck's own direction, using the same sine and cosine, so they
    // stay on it at either lean. They are 0.01 larger than the neck both ways and wrap right round
    // it.
    for (int i = 0; i < 4; i++) {
        float fi = (float)i;
        pitched(spot, 0.25f, 0.18f, 0.31f, 0.0f, h + 1.2f + 0.4f * fi * ca, 0.8f - 0.4f * fi * sa, a)->flags |=
            PART_DETAIL;
    }
    part_add_detail(g_mesh_box, coat, 0.05f, 0.8f, 0.05f, 0.0f, h + 0.1f, -0.85f);
}

void elephant_model_build(int v) {
    float u = rng_float();
    uint32_t coat = rgb_truncated(140.0f - 30.0f * u, 136.0f - 32.0f * u, 132.0f - 32.0f * u);
    // The first six variants are young ones at 0.7 size. Every size and position below is
    // multiplied by X, so a new part must be too, or it will sit wrong on them.
    float X = v < 6 ? 0.7f : 1.0f;
    bool raised = v % 5 == 2;
    bool tusks = v % 3 != 0;

    part_add(g_mesh_box, coat, 1.6f * X, 1.7f * X, 2.8f * X, 0.0f, 2.1f * X, 0.0f);
    // The legs reach 1.4 X and the belly is at 1.25 X, so their tops are hidden inside the body.
    animal_legs_add(g_mesh_prism8, colour_shade(coat, 0.95f), 0.55f * X, 1.4f * X, 0.55f * X, 0.5f * X, 0.7f * X,
                    0.95f * X);
    part_add(g_mesh_box, coat, 1.1f * X, 1.2f * X, 0.9f * X, 0.0f, 2.5f * X, 1.7f * X);
    uint32_t ear = colour_shade(coat, 0.92f);
    part_add_rotated(g_mesh_box, ear, 0.1f * X, 1.2f * X, 0.9f * X, -0.7f * X, 2.4f * X, 1.5f * X, -0.4f, 0.0f, 0.0f);
    part_add_rotated(g_mesh_box, ear, 0.1f * X, 1.2f * X, 0.9f * X, 0.7f * X, 2.4f * X, 1.5f * X, 0.4f, 0.0f, 0.0f);
    static const float TRUNK_SIZES[3] = {0.32f, 0.27f, 0.22f};
    // Height and z of each trunk piece before scaling. The hanging pieces are about 0.5 apart and
    // 0.55 long, so they overlap, and each is thinner than the last.
    static const float TRUNK_HANGING[3][2] = {{2.0f, 2.2f}, {1.5f, 2.28f}, {1.0f, 2.36f}};
    static const float TRUNK_RAISED[3][2] = {{2.2f, 2.45f}, {2.55f, 2.65f}, {2.9f, 2.85f}};
    for (int i = 0; i < 3; i++) {
        const float *c = raised ? TRUNK_RAISED[i] : TRUNK_HANGING[i];
        float s = TRUNK_SIZES[i];
        pitched(coat, s * X, 0.55f * X, s * X, 0.0f, c[0] * X, c[1] * X, raised ? 0.9f : 0.15f);
    }
    if (tusks) {
        // The negative pitch dips the front ends, so the tusks point forward and down.
        pitched(0xF0E8D6, 0.09f * X, 0.09f * X, 0.6f * X, -0.25f * X, 2.0f * X, 2.3f * X, -0.5f);
        pitched(0xF0E8D6, 0.09f * X, 0.09f * X, 0.6f * X, 0.25f * X, 2.0f * X, 2.3f * X, -0.5f);
    }
    part_add_detail(g_mesh_box, coat, 0.08f * X, 0.9f * X, 0.08f * X, 0.0f, 2.2f * X, -1.45f * X);
}
