// Pine, birch, leafy, autumn and palm trees.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "render/mesh.h"

namespace {

// Builds tree models out of simple meshes, drawing proportions and colours from the shared random
// stream. Each builder opens a model with model_begin, adds parts and closes it with model_finish;
// the functions at the end run a builder for v = 0 to 31. Where v is used it picks a form or tint
// by remainder, and the draws settle the rest. Trunks start 1.2 below y = 0, so their lower ends
// stay under ground level. Draws are stored one statement at a time, because C++ leaves the
// evaluation order of function arguments open and another order would change the trees.
constexpr uint32_t TREE_TRUNK = 0x64462D;
constexpr uint32_t AUTUMN_TRUNK = 0x543C2C;
constexpr uint32_t BIRCH_BARK = 0xE2E0D6;
constexpr uint32_t BIRCH_BAND = 0x282828;
constexpr uint32_t PALM_STUMP = 0x64462D;



}  // namespace

// Stacks two to six cones on a bare trunk. The variant number does not steer the shape; the
// variation comes from the draws alone.
void pine_tree_model_build(int v) {
    (void)v;
    model_begin();
    float H = rng_span(5.0f, 8.0f);
    float s = rng_span(0.15f, 0.35f);
    float w = rng_span(0.7f, 1.3f);
    uint32_t A = PINE_GREENS[rng_choice(5)];
    uint32_t B = PINE_GREENS[rng_choice(5)];
    float t = rng_float();
    float k = rng_span(0.82f, 0.33f);
    float tw = rng_span(0.32f, 0.28f);
    float q = rng_float();
    int N = 2 + (int)rng_choice(5);
    float r = rng_span(0.0f, 0.25f);
    float a = rng_span(0.0f, 6.28f);

    uint32_t F = colour_shade(colour_lerp(A, B, t), k);
    uint32_t trunk = rgb((int)(100.0f - 30.0f * q), (int)(70.0f - 14.0f * q), 45);
    // The centre at H * s / 2 - 0.6 puts the trunk's foot at -1.2 and its top at H * s, where the
    // first cone tier begins.
    part_add(g_mesh_prism6, trunk, tw, H * s + 1.2f, tw, 0.0f, H * s / 2.0f - 0.6f, 0.0f);

    float fn = (float)N;
    for (int i = 0; i < N; i++) {
        float jitter = rng_span(-0.2f, 0.4f);
        float hf = rng_span(1.4f, 0.5f);
        float df = rng_span(0.85f, 0.3f);
        float step = rng_span(0.05f, 0.09f);
        float fi = (float)i;
        // Tiers narrow towards the top, and the added 0.6 keeps the last one from shrinking to
        // nothing. With w = 1, N = 4 and no jitter the first is 3.2 wide and the last 1.25.
        float X = w * (fn - fi) / fn * 2.6f + 0.6f + jitter;
        // Tiers are spaced H * (1 - s) / N apart but stand 1.4 to 1.9 times that tall, so
        // neighbours overlap. With H = 8, s = 0.25 and N = 3 the spacing is 2 and the heights run
        // from 2.8 to 3.8.
        float Y = H * (1.0f - s) / fn * hf;
        // The sideways shift grows with the tier index, so the tree leans from the second tier up
        // while the first stays centred on the trunk. Higher tiers are also lighter.
        part_add(g_mesh_cone6, colour_shade(F, 1.0f + fi * step), X, Y, X * df,
                 r * sinf(a) * fi, H * s + H * (1.0f - s) * fi / fn + 0.45f * Y, r * cosf(a) * fi);
    }
    model_finish(KIND_PINE_TREE);
}

// One to three trunks leave the same foot, each with its own height, lean and leaf balls but one
// shared leaf colour. Every fourth variant takes the yellower tint.
void birch_tree_model_build(int v) {
    model_begin();
    int T = 1 + (int)rng_choice(3);
    float t = rng_float();
    uint32_t L = (v % 4 == 0)
                     ? rgb((int)(120.0f + 94.0f * t), (int)(168.0f + 22.0f * t), 70)
                     : rgb((int)(120.0f + 40.0f * t), (int)(168.0f + 28.0f * t), (int)(70.0f + 20.0f * t));
    for (int tr = 0; tr < T; tr++) {
        float H = rng_span(6.0f, 5.0f);
        float a = rng_span(0.0f, 6.28f);
        // Trunks in a clump lean more, so that they spread apart. Both branches take one draw,
        // which keeps the later draws in step.
        float l = T > 1 ? rng_span(0.04f, 0.14f) : rng_span(0.0f, 0.06f);
        int N = 2 + (int)rng_choice(3);
        float d[3];
        tilt_direction(a, l, d);
        // The buried 1.2 is part of the length, so positions along the trunk are measured from y =
        // -1.2. An upright trunk with H = 8 is 7.2 long and ends at y = 6, with bands at 1.6 and
        // 3.6.
        float len = 0.75f * H + 1.2f;
        part_add_rotated(g_mesh_prism6, BIRCH_BARK, 0.26f, len, 0.26f, d[0] * len / 2.0f,
                         -1.2f + d[1] * len / 2.0f, d[2] * len / 2.0f, a, 0.0f, l);
        float lo = 0.2f * H + 1.2f;
        // The band is 0.03 wider than the bark, otherwise it would be hidden inside the trunk. It
        // is not tilted with it, which works because the lean is small.
        part_add_detail(g_mesh_box, BIRCH_BAND, 0.29f, 0.12f, 0.29f, d[0] * lo, -1.2f + d[1] * lo, d[2] * lo);
        float hi = 0.45f * H + 1.2f;
        part_add_detail(g_mesh_box, BIRCH_BAND, 0.29f, 0.12f, 0.29f, d[0] * hi, -1.2f + d[1] * hi, d[2] * hi);
        float top[3] = {d[0] * len, -1.2f + d[1] * len, d[2] * len};
        for (int j = 0; j < N; j++) {
            float wf = rng_span(0.22f, 0.1f);
            float hf = rng_span(0.22f, 0.12f);
            float df = rng_span(0.22f, 0.1f);
            float ox = rng_span(-0.7f, 1.4f);
            float oz = rng_span(-0.7f, 1.4f);
            float sh = rng_span(0.9f, 0.25f);
            part_add(g_mesh_ball, colour_shade(L, sh), H * wf, H * hf, H * df, top[0] + ox,
                     top[1] - 0.12f * H * (float)j, top[2] + oz);
        }
    }
    model_finish(KIND_BIRCH_TREE);
}

// Builds both the ordinary and the autumn tree; the kind changes the palette, the trunk colour and
// whether the column form can occur.
void leafy_tree_model_build(int kind, int v) {
    bool autumn = kind == KIND_AUTUMN_TREE;
    model_begin();
    float H = rng_span(4.5f, 5.0f);
    uint32_t L;
    if (autumn) {
        uint32_t A = AUTUMN_LEAF_COLOURS[rng_bits(7)];
        uint32_t B = AUTUMN_LEAF_COLOURS[rng_bits(7)];
        float t = rng_float();
        L = colour_lerp(A, B, t);
    } else {
        L = colour_drawn(56, 61, 116, 51, 38, 37);
    }
    uint32_t trunk = autumn ? AUTUMN_TRUNK : TREE_TRUNK;

    // This test comes before the twin test, so it wins when both hold: v = 29 gives a column for
    // an ordinary tree and a twin for an autumn one. The early return needs its own model_finish.
    if (!autumn && v % 6 == 5) {
        // Column form: a slim upright crown on a short trunk.
        part_add(g_mesh_prism6, trunk, 0.4f, 0.3f * H + 1.2f, 0.4f, 0.0f, 0.15f * H - 0.6f, 0.0f);
        part_add(g_mesh_ball, L, 0.32f * H, 1.1f * H, 0.32f * H, 0.0f, 0.8f * H, 0.0f);
        model_finish(kind);
        return;
    }

    bool twin = v % 5 == 4;
    int trunks = twin ? 2 : 1;
    for (int tr = 0; tr < trunks; tr++) {
        float a = rng_span(0.0f, 6.28f);
        float l = twin ? rng_span(0.2f, 0.15f) : rng_span(0.0f, 0.1f);
        float s = rng_span(0.4f, 0.15f);
        float wx = rng_span(0.4f, 0.2f);
        float wz = rng_span(0.4f, 0.2f);
        int N = 1 + (int)rng_bits(3);
        float qf = rng_span(0.5f, 0.22f);
        float Q = H * qf;
        // Two crowns share the space of one, so each is made smaller: a Q of 3.6 becomes about
        // 2.8.
        if (twin) Q = Q / 1.3f;

        float d[3];
        tilt_direction(a, l, d);
        float Lt = H * s + 1.2f;
        part_add_rotated(g_mesh_prism6, trunk, wx, Lt, wz, d[0] * Lt / 2.0f, -1.2f + d[1] * Lt / 2.0f,
                         d[2] * Lt / 2.0f, a, 0.0f, l);
        float T[3] = {d[0] * Lt, -1.2f + d[1] * Lt, d[2] * Lt};

        for (int j = 0; j < N; j++) {
            float f = 1.0f;
            // The first ball keeps full size and sits straight over the trunk tip, hiding the
            // joint. Later ones are 0.5 to 0.8 as large, are scattered around it, and take extra
            // draws.
            if (j >= 1) f = rng_span(0.5f, 0.3f);
            uint32_t c;
            // The && means an ordinary tree takes no chance draw here.
            if (autumn && rng_chance(0.4f)) {
                c = AUTUMN_LEAF_COLOURS[rng_bits(7)];
            } else {
                float sh = rng_span(0.9f, 0.25f);
                c = colour_shade(L, sh);
            }
            float g = rng_span(0.75f, 0.25f);
            float dx = 0.0f, dy = 0.0f, dz = 0.0f;
            if (j >= 1) {
                float ux = rng_span(-0.4f, 0.8f);
                dx = Q * ux;
                float uy = rng_span(0.0f, 0.35f);
                dy = Q * uy;
                float uz = rng_span(-0.4f, 0.8f);
                dz = Q * uz;
            }
            part_add(g_mesh_ball, c, Q * f, Q * f * g, Q * f, T[0] + dx, T[1] + 0.3f * Q + dy, T[2] + dz);
        }
    }
    model_finish(kind);
}

// Builds one or two curved trunks from a shared stump, each with its own crown of fronds.
void palm_tree_model_build(int v) {
    model_begin();
    part_add(g_mesh_prism6, PALM_STUMP, 0.38f, 1.2f, 0.38f, 0.0f, -0.6f, 0.0f);
    int trunks = (v % 4 == 3) ? 2 : 1;
    for (int tr = 0; tr < trunks; tr++) {
        float b = rng_span(0.05f, 0.17f);
        if (tr == 1) b += 0.15f;
        float phi = 0.0f;
        if (tr == 1) phi = rng_span(0.0f, 6.28f);
        float S = rng_span(2.2f, 0.8f);
        int M = 3 + (int)(rng_next() & 1u);

        float P[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 1; i <= M; i++) {
            float p = rng_float();
            uint32_t c = rgb((int)(100.0f + 50.0f * p), (int)(70.0f + 60.0f * p), (int)(45.0f + 55.0f * p));
            // The tilt adds up by b per segment, which bends the trunk. With b = 0.1, S = 2.5, phi
            // = 0 and three segments the tilts are 0.1, 0.2 and 0.3 and the tip ends near (1.49,
            // 7.33, 0).
            float th = (float)i * b;
            // This direction must agree with the angles phi and th given to part_add_rotated, or
            // the segments would no longer meet end to end at P.
            float e[3] = {sinf(th) * cosf(phi), cosf(th), -sinf(th) * sinf(phi)};
            part_add_rotated(g_mesh_prism6, c, 0.34f, S, 0.34f, P[0] + S * e[0] / 2.0f,
                             P[1] + S * e[1] / 2.0f, P[2] + S * e[2] / 2.0f, phi, 0.0f, th);
            P[0] = P[0] + S * e[0];
            P[1] = P[1] + S * e[1];
            P[2] = P[2] + S * e[2];
        }

        int K = 5 + (int)(rng_next() & 3u);
        uint32_t G = colour_drawn(50, 31, 126, 35, 50, 21);
        float droop = rng_span(-0.55f, 0.35f);
        float R = rng_span(2.4f, 1.0f);
        for (int k = 0; k < K; k++) {
            float jitter = rng_span(-0.2f, 0.4f);
            float sh = rng_span(0.9f, 0.2f);
            // Jitter of up to 0.2 either way cannot make fronds swap places: even with eight of
            // them the even spacing is 0.785.
            float psi = (float)k * 6.28f / (float)K + jitter;
            part_add_rotated(g_mesh_wedge, colour_shade(G, sh), 0.7f, 0.12f, R,
                             P[0] + 0.4f * R * sinf(psi), P[1] - 0.2f, P[2] + 0.4f * R * cosf(psi),
                             psi + SCENERY_PI, droop, 0.0f);
        }
    }
    model_finish(KIND_PALM_TREE);
}

void pine_tree_models_build() {
    for (int v = 0; v < 32; v++) pine_tree_model_build(v);
}

void birch_tree_models_build() {
    for (int v = 0; v < 32; v++) birch_tree_model_build(v);
}

void tree_models_build() {
    for (int v = 0; v < 32; v++) leafy_tree_model_build(KIND_TREE, v);
}

void autumn_tree_models_build() {
    for (int v = 0; v < 32; v++) leafy_tree_model_build(KIND_AUTUMN_TREE, v);
}

void palm_tree_models_build() {
    for (int v = 0; v < 32; v++) palm_tree_model_build(v);
}
