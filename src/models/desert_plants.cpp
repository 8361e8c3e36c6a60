// Cacti in five forms, yuccas and Joshua trees.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "render/mesh.h"

namespace {

constexpr uint32_t CACTUS_FLOWER_YELLOW = 0xF0C83C;
constexpr uint32_t CACTUS_FLOWER_PINK = 0xE65A78;
constexpr uint32_t PAD_FLOWER = 0xC82850;
constexpr uint32_t WHIP_TIP = 0xE63C28;
constexpr uint32_t YUCCA_TRUNK = 0x6E5A46;
constexpr uint32_t YUCCA_STALK = 0x788C50;
constexpr uint32_t YUCCA_FLOWER = 0xF0ECD2;

void cactus_saguaro(uint32_t K, uint32_t K1) {
    float h = rng_span(3.0f, 3.5f);
    float w = rng_span(0.5f, 0.25f);
    int A = (int)rng_choice(5);
    // The trunk is 1.2 longer than its visible height and its centre is dropped by 0.6, so the
    // extra length goes below y = 0. With h = 4 it is 5.2 long, centred at 1.4, and spans −1.2 to
    // 4.
    part_add(g_mesh_prism6, K, w, h + 1.2f, w, 0.0f, h / 2.0f - 0.6f, 0.0f);
    for (int i = 0; i < A; i++) {
        float a = rng_span(0.0f, 6.28f);
        float f = rng_float();
        float L = rng_span(0.6f, 0.5f);
        float r = rng_float();
        float ya = h * (0.3f + 0.35f * f);
        // The riser's length depends on how much trunk is left above the arm, so high arms get
        // shorter risers. With h = 4 and f = r = 0.5, ya is 1.9 and V is 0.8 + 1.7 · 0.5 = 1.65.
        float V = 0.8f + (h - ya - 0.4f) * r;
        part_add_rotated(g_mesh_prism6, K, 0.75f * w, L, 0.75f * w, cosf(a) * L / 2.0f, ya,
                         -sinf(a) * L / 2.0f, a, 0.0f, SCENERY_PI / 2.0f);
        // The riser starts 0.3w below the arm's axis at its outer end, so the two prisms overlap
        // at the elbow instead of meeting at an edge.
        part_add(g_mesh_prism6, K1, 0.7f * w, V, 0.7f * w, cosf(a) * L, ya - 0.3f * w + V / 2.0f, -sinf(a) * L);
    }
}

void cactus_barrels(uint32_t K, uint32_t K2) {
    int N = 1 + (int)rng_choice(3);
    for (int j = 0; j < N; j++) {
        float D = rng_span(0.6f, 0.6f);
        float x = 0.0f, z = 0.0f;
        if (j >= 1) {
            x = rng_span(-1.0f, 2.0f);
            z = rng_span(-1.0f, 2.0f);
        }
        float body = rng_span(0.9f, 0.7f);
        float top = rng_span(0.9f, 0.4f);
        bool flower = rng_chance(0.5f);
        uint32_t fc = 0;
        if (flower) fc = rng_chance(0.5f) ? CACTUS_FLOWER_YELLOW : CACTUS_FLOWER_PINK;
        part_add(g_mesh_prism8, K, D, D * body + 0.4f, D, x, D / 2.0f - 0.2f, z);
        part_add(g_mesh_ball, K2, 1.02f * D, 0.6f * D, 1.02f * D, x, D * top - 0.1f, z);
        if (flower) part_add_detail(g_mesh_ball, fc, 0.45f * D, 0.2f * D, 0.45f * D, x, 1.3f * D, z);
    }
}

// Grows the plant as a tree: a pad after the first stands on the stored top of a randomly chosen
// earlier pad, so one pad may carry several others.
void cactus_pads(uint32_t K) {
    int N = 5 + (int)rng_choice(7);
    // Eleven is the largest N, 5 plus a choice of at most 6; a wider choice needs a larger array.
    float tops[11][3];
    for (int j = 0; j < N; j++) {
        float anchor[3] = {0.0f, -0.2f, 0.0f};
        if (j >= 1) {
            int parent = (int)rng_choice((uint32_t)j);
            anchor[0] = tops[parent][0];
            anchor[1] = tops[parent][1];
            anchor[2] = tops[parent][2];
        }
        float a = rng_span(0.0f, 6.28f);
        float P = rng_span(0.6f, 0.3f);
        float t = rng_span(-0.6f, 1.2f);
        float sh = rng_span(0.92f, 0.2f);
        bool flower = rng_chance(0.25f);
        float c[3] = {anchor[0] + cosf(a) * sinf(t) * 0.6f * P, anchor[1] + 0.6f * P,
                      anchor[2] - sinf(a) * sinf(t) * 0.6f * P};
        tops[j][0] = c[0];
        // The attachment point lies 0.4P above the centre while the pad's half height is 0.6P, so
        // a child sinks into its parent. With P = 0.8 and no tilt the pad reaches 0.48 above its
        // centre, the stored top is at 0.32 and the overlap is 0.16.
        tops[j][1] = c[1] + 0.4f * P;
        tops[j][2] = c[2];
        part_add_rotated(g_mesh_ball, colour_shade(K, sh), P, 1.2f * P, 0.22f, c[0], c[1], c[2], a, 0.0f, t);
        if (flower)
            part_add_detail(g_mesh_ball, PAD_FLOWER, 0.18f, 0.22f, 0.18f, tops[j][0], tops[j][1] + 0.1f, tops[j][2]);
    }
}

void cactus_stems(uint32_t K) {
    int N = 5 + (int)rng_choice(6);
    for (int k = 0; k < N; k++) {
        float jitter = rng_span(-0.3f, 0.6f);
        float r = rng_span(0.3f, 0.6f);
        float L = rng_span(1.8f, 2.7f);
        float lean = rng_span(0.02f, 0.12f);
        float sh = rng_span(0.9f, 0.2f);
        float psi = (float)k * 6.28f / (float)N + jitter;
        // r is the distance of the stem's foot from the plant's axis. The centre moves out by half
        // the sideways travel of the lean, using the small angle as its own sine: r = 0.5, lean =
        // 0.1 and L = 3 give 0.65.
        float reach = r + lean * L / 2.0f;
        // psi is measured from +z towards +x, while a part with yaw 0 leans towards +x, so a
        // quarter turn is subtracted to make the stem lean outwards.
        part_add_rotated(g_mesh_prism6, colour_shade(K, sh), 0.32f, L + 1.2f, 0.32f, sinf(psi) * reach,
                         L / 2.0f - 0.6f, cosf(psi) * reach, psi - SCENERY_PI / 2.0f, 0.0f, lean);
    }
}

void cactus_whips() {
    int N = 7 + (int)rng_choice(6);
    float F = rng_float();
    uint32_t W = colour_drawn(90, 31, 100, 21, 70, 21);
    bool tips = F < 0.5f;
    for (int i = 0; i < N; i++) {
        float a = rng_span(0.0f, 6.28f);
        float l = rng_span(0.1f, 0.35f);
        float L = rng_span(3.0f, 2.5f);
        float d[3];
        tilt_direction(a, l, d);
        part_add_rotated(g_mesh_prism6, W, 0.12f, L + 0.6f, 0.12f, d[0] * L / 2.0f, d[1] * L / 2.0f - 0.3f,
                         d[2] * L / 2.0f, a, 0.0f, l);
        if (tips) part_add_detail(g_mesh_cone6, WHIP_TIP, 0.25f, 0.6f, 0.25f, d[0] * L, d[1] * L, d[2] * L);
    }
}

}  // namespace

void cactus_model_build(int v) {
    model_begin();
    // The body colour is drawn before the form is chosen, so the whips take these draws too
    // although they use a colour of their own.
    uint32_t K = colour_drawn(60, 31, 116, 35, 60, 25);
    uint32_t K1 = colour_shade(K, 1.05f);
    uint32_t K2 = colour_shade(K, 1.08f);
    switch (v % 5) {
    case 0: cactus_saguaro(K, K1); break;
    case 1: cactus_barrels(K, K2); break;
    case 2: cactus_pads(K); break;
    case 3: cactus_stems(K); break;
    default: cactus_whips(); break;
    }
    model_finish(KIND_CACTUS);
}

void yucca_model_build(int v) {
    model_begin();
    int clumps = 1;
    // Variants 2, 5, 8 and so on get two or three clumps, and only they take this draw. All clumps
    // share the leaf colour drawn next.
    if (v % 3 == 2) clumps = 2 + (int)(rng_next() & 1u);
    uint32_t Y = colour_drawn(80, 41, 120, 31, 70, 31);
    for (int c = 0; c < clumps; c++) {
        float x = 0.0f, z = 0.0f;
        if (c >= 1) {
            x = rng_span(-1.2f, 2.4f);
            z = rng_span(-1.2f, 2.4f);
        }
        // e is the height of the leaf crown. It stays 0 for about half of the clumps, which then
        // have no trunk and carry leaves and stalk at ground level.
        float e = 0.0f;
        if (!rng_chance(0.5f)) e = rng_span(0.5f, 1.3f);
        if (e > 0.0f) part_add(g_mesh_prism6, YUCCA_TRUNK, 0.3f, e + 1.2f, 0.3f, x, e / 2.0f - 0.6f, z);
        float R = rng_span(0.8f, 0.5f);
        int N = 9 + (int)rng_choice(5);
        for (int i = 0; i < N; i++) {
            float a = rng_span(0.0f, 6.28f);
            float l = rng_span(0.1f, 1.2f);
            float sh = rng_span(0.85f, 0.3f);
            float d[3];
            tilt_direction(a, l, d);
            part_add_rotated(g_mesh_cone6, colour_shade(Y, sh), 0.16f, R, 0.16f, x + d[0] * R / 2.0f,
                             e + 0.1f + d[1] * R / 2.0f, z + d[2] * R / 2.0f, a, 0.0f, l);
        }
        if (rng_chance(0.4f)) {
            float S = rng_span(1.2f, 1.0f);
            part_add(g_mesh_prism6, YUCCA_STALK, 0.06f, S, 0.06f, x, e + S / 2.0f, z);
            part_add(g_mesh_ball, YUCCA_FLOWER, 0.3f, 0.7f, 0.3f, x, e + S, z);
        }
    }
    model_finish(KIND_YUCCA);
}

void joshua_tree_model_build(int v) {
    (void)v;
    model_begin();
    uint32_t J = colour_drawn(100, 31, 90, 21, 70, 15);
    uint32_t G = colour_drawn(80, 31, 116, 25, 60, 21);
    float H = rng_span(1.6f, 1.9f);
    int N = 2 + (int)rng_choice(3);
    uint32_t G1 = colour_shade(G, 0.85f);

    part_add(g_mesh_prism6, J, 0.5f, H + 1.2f, 0.5f, 0.0f, H / 2.0f - 0.6f, 0.0f);
    for (int p = 0; p < N; p++) {
        float jitter = rng_span(-0.5f, 1.0f);
        float a = (float)p * 6.28f / (float)N + jitter;
        int segments = 1 + (int)(rng_next() & 1u);
        float start[3] = {0.0f, H - 0.2f, 0.0f};
        for (int s = 0; s < segments; s++) {
            float l = s == 0 ? rng_span(0.5f, 0.5f) : rng_span(0.1f, 0.4f);
            float L = rng_span(1.0f, 1.2f);
            float d[3];
            tilt_direction(a, l, d);
            float end[3] = {start[0] + d[0] * L, start[1] + d[1] * L, start[2] + d[2] * L};
            // Segments thin from 0.32 to 0.26. The prism is 0.2 longer than L, so it runs 0.1 past
            // both ends and closes the gap at a bend.
            float thick = 0.32f - 0.06f * (float)s;
            part_add_rotated(g_mesh_prism6, J, thick, L + 0.2f, thick, (start[0] + end[0]) / 2.0f,
                             (start[1] + end[1]) / 2.0f, (start[2] + end[2]) / 2.0f, a, 0.0f, l);
            start[0] = end[0];
            start[1] = end[1];
            start[2] = end[2];
            // The turn for the next segment is drawn after the last one too.
            float turn = rng_span(-0.8f, 1.6f);
            a = a + turn;
        }
        float cc[3] = {start[0], start[1] + 0.1f, start[2]};
        part_add(g_mesh_ball, G1, 0.6f, 0.5f, 0.6f, cc[0], cc[1], cc[2]);
        // The cones are centred 0.5 from the tuft's centre and are 0.8 long, so the leaves run
        // from 0.1 to 0.9 out and stick out of the ball.
        for (int i = 0; i < 4; i++) {
            float yaw = rng_span(0.0f, 6.28f);
            float tilt = rng_span(0.2f, 0.9f);
            float d[3];
            tilt_direction(yaw, tilt, d);
            part_add_rotated(g_mesh_cone6, G, 0.18f, 0.8f, 0.18f, cc[0] + d[0] * 0.5f, cc[1] + d[1] * 0.5f,
                             cc[2] + d[2] * 0.5f, yaw, 0.0f, tilt);
        }
    }
    model_finish(KIND_JOSHUA_TREE);
}

void cactus_models_build() {
    for (int v = 0; v < 32; v++) cactus_model_build(v);
}

void yucca_models_build() {
    for (int v = 0; v < 32; v++) yucca_model_build(v);
}

void joshua_tree_models_build() {
    for (int v = 0; v < 32; v++) joshua_tree_model_build(v);
}
