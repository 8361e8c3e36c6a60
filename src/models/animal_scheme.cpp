// The pet, wild and savanna animals and the acacia tree: 32 variants of each
// of eleven kinds, in a fixed order so their draws continue the library's one
// random sequence. Here also the first five animals (Dog, Cat, Lizard,
// Ostrich, Camel), of which only the Camel draws.
#include "models/animals.h"

#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

namespace {

const uint32_t DOG_COATS[8] = {0xD6A85A, 0x24201E, 0xECE6DC, 0x82502C, 0x96928C, 0xC4783C, 0x5A3C28, 0xE2CEAA};
// Entries 1 and 5 are the same near-black on purpose of the index: the cat builder adds a pale
// chest to 5 alone.
const uint32_t CAT_COATS[6] = {0xE28C3C, 0x1E1C1E, 0x8C8C92, 0xF0ECE6, 0xECE2D2, 0x1E1C1E};
const uint32_t LIZARD_COLOURS[5] = {0x60783C, 0x786446, 0x6E6E68, 0xBEA66E, 0x466046};

struct AnimalKind {
    int kind;
    void (*build)(int v);
};

// Each builder is paired with the kind its finished models are filed under. Moving a row that
// draws changes the random values of the rows it passes.
const AnimalKind ANIMAL_KINDS[11] = {
    {KIND_DOG, dog_model_build},       {KIND_CAT, cat_model_build},         {KIND_LIZARD, lizard_model_build},
    {KIND_OSTRICH, ostrich_model_build}, {KIND_CAMEL, camel_model_build},   {KIND_LLAMA, llama_model_build},
    {KIND_BEAR, bear_model_build},     {KIND_ZEBRA, zebra_model_build},     {KIND_GIRAFFE, giraffe_model_build},
    {KIND_ELEPHANT, elephant_model_build}, {KIND_ACACIA_TREE, acacia_model_build},
};

}  // namespace

// hx and hz are half the distances between the legs, and y is the height of a leg's centre, so
// legs stand on the ground when y is half of sy.
void animal_legs_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz, float hx, float y,
                     float hz) {
    part_add(mesh, colour, sx, sy, sz, -hx, y, -hz);
    part_add(mesh, colour, sx, sy, sz, hx, y, -hz);
    part_add(mesh, colour, sx, sy, sz, -hx, y, hz);
    part_add(mesh, colour, sx, sy, sz, hx, y, hz);
}

// Needs v in 0..31: v / 8 picks one of four builds and v % 8 one of eight coats, so each pairing
// comes up once. Variant 19 is build 2 with coat 3.
void dog_model_build(int v) {
    static const float LENGTHS[4] = {0.55f, 0.8f, 1.0f, 0.7f};
    static const float LEG_LENGTHS[4] = {0.22f, 0.45f, 0.45f, 0.3f};
    int build = v / 8;
    float W = LENGTHS[build];
    // The last build is deeper than its length would give: 0.36 instead of 0.42 × 0.7 = 0.294.
    float H = build == 3 ? 0.36f : 0.42f * W;
    float L = LEG_LENGTHS[build];
    uint32_t coat = DOG_COATS[v % 8];
    // T is the height of the back, and the head is placed from it. For build 0 that is 0.22 +
    // 0.231 = 0.451, with the head's centre at 0.55.
    float T = L + H;
    float hy = T + 0.18f * W;
    float hz = 0.55f * W;

    part_add(g_mesh_box, coat, 0.42f * W, H, W, 0.0f, L + H / 2.0f, 0.0f);
    // The patch is 0.43 W wide against the body's 0.42 W, so it stands out a little on both flanks
    // instead of lying inside the body. Coat 1 gets a tan patch, the other odd coats a pale one.
    if (v % 2 == 1)
        part_add_detail(g_mesh_box, v % 8 == 1 ? 0xAA7846u : 0xF0ECE4u, 0.43f * W, H / 2.0f, 0.4f * W, 0.0f,
                        L + 0.4f * H, 0.2f * W);
    animal_legs_add(g_mesh_box, coat, 0.12f * W, L, 0.12f * W, 0.14f * W, L / 2.0f, 0.38f * W);
    part_add(g_mesh_box, coat, 0.32f * W, 0.3f * W, 0.32f * W, 0.0f, hy, hz);
    part_add_detail(g_mesh_box, colour_shade(coat, 0.85f), 0.18f * W, 0.15f * W, 0.22f * W, 0.0f, hy - 0.06f * W,
                    hz + 0.24f * W);
    part_add_detail(g_mesh_box, 0x1E1A1A, 0.07f * W, 0.06f * W, 0.05f * W, 0.0f, hy - 0.02f * W, hz + 0.36f * W);
    // Ears, tail and collar go by remainders of 3, 5 and 7, which share no factor with the 8
    // coats, so none of them is tied to one coat. Here every third dog has upright ears and the
    // others have ears hanging beside the head.
    if (v % 3 == 0) {
        uint32_t ear = colour_shade(coat, 0.9f);
        part_add_rotated(g_mesh_box, ear, 0.06f * W, 0.18f * W, 0.08f * W, -0.12f * W, hy + 0.2f * W,
                         hz - 0.04f * W, 0.0f, 0.0f, -0.2f);
        part_add_rotated(g_mesh_box, ear, 0.06f * W, 0.18f * W, 0.08f * W, 0.12f * W, hy + 0.2f * W,
                         hz - 0.04f * W, 0.0f, 0.0f, 0.2f);
    } else {
        uint32_t ear = colour_shade(coat, 0.75f);
        part_add_rotated(g_mesh_box, ear, 0.05f * W, 0.2f * W, 0.12f * W, -0.18f * W, hy - 0.02f * W, hz, 0.0f,
                         0.0f, -0.25f);
        part_add_rotated(g_mesh_box, ear, 0.05f * W, 0.2f * W, 0.12f * W, 0.18f * W, hy - 0.02f * W, hz, 0.0f,
                         0.0f, 0.25f);
    }
    // A negative pitch lifts the rear end of a part lying along z, so most dogs carry the tail up;
    // every fifth one starts lower and lets it droop.
    if (v % 5 != 0)
        part_add_rotated(g_mesh_box, coat, 0.07f * W, 0.07f * W, 0.4f * W, 0.0f, T + 0.1f * W, -0.62f * W, 0.0f,
                         -0.7f, 0.0f);
    else
        part_add_rotated(g_mesh_box, coat, 0.07f * W, 0.07f * W, 0.4f * W, 0.0f, T, -0.62f * W, 0.0f, 0.2f, 0.0f);
    if (v % 7 == 3)
        part_add_detail(g_mesh_box, 0xC82828, 0.34f * W, 0.06f * W, 0.06f * W, 0.0f, hy - 0.18f * W,
                        hz - 0.1f * W);
}

// The look depends on v % 6 and v % 4 alone, so it repeats every 12 variants. Both poses must set
// hy and hz, the centre of the head, because the chest and eyes below are placed from them.
void cat_model_build(int v) {
    int m = v % 6;
    uint32_t coat = CAT_COATS[m];
    bool seated = v % 4 == 1;
    float hy, hz;
    if (seated) {
        hy = 0.75f;
        hz = 0.12f;
        part_add_rotated(g_mesh_box, coat, 0.36f, 0.6f, 0.45f, 0.0f, 0.36f, 0.0f, 0.0f, 0.35f, 0.0f);
        part_add(g_mesh_box, coat, 0.3f, 0.26f, 0.26f, 0.0f, hy, hz);
        // The sitting cat's tail lies along the ground beside the body, its underside at 0.04 −
        // 0.03 = 0.01.
        part_add_detail(g_mesh_box, coat, 0.08f, 0.06f, 0.75f, 0.18f, 0.04f, 0.0f);
        part_add(g_mesh_pyramid, coat, 0.1f, 0.13f, 0.06f, -0.1f, 0.93f, 0.1f);
        part_add(g_mesh_pyramid, coat, 0.1f, 0.13f, 0.06f, 0.1f, 0.93f, 0.1f);
    } else {
        hy = 0.72f;
        hz = 0.5f;
        part_add(g_mesh_box, coat, 0.3f, 0.3f, 0.85f, 0.0f, 0.5f, 0.0f);
        animal_legs_add(g_mesh_box, coat, 0.08f, 0.36f, 0.08f, 0.1f, 0.18f, 0.32f);
        part_add(g_mesh_box, coat, 0.3f, 0.26f, 0.26f, 0.0f, hy, hz);
        part_add_rotated(g_mesh_box, coat, 0.06f, 0.06f, 0.7f, 0.0f, 0.82f, -0.62f, 0.0f, -1.0f, 0.0f);
        part_add(g_mesh_pyramid, coat, 0.1f, 0.13f, 0.06f, -0.1f, 0.9f, 0.48f);
        part_add(g_mesh_pyramid, coat, 0.1f, 0.13f, 0.06f, 0.1f, 0.9f, 0.48f);
    }
    // Each stripe is a thin slab slightly wider than the standing body, 0.31 against 0.3, so one
    // part shows on both flanks.
    if (m == 0 || m == 2) {
        static const float STRIPE_Z[4] = {-0.3f, -0.13f, 0.04f, 0.21f};
        uint32_t stripe = colour_shade(coat, 0.7f);
        for (float z : STRIPE_Z)
            part_add_detail(g_mesh_box, stripe, 0.31f, 0.31f, 0.05f, 0.0f, seated ? 0.4f : 0.5f, z);
    }
    if (m == 5) part_add_detail(g_mesh_box, 0xF0EEEA, 0.31f, 0.2f, 0.2f, 0.0f, hy - 0.18f, hz + 0.04f);
    if (m == 4) {
        part_add_detail(g_mesh_box, 0xE28C3C, 0.31f, 0.2f, 0.3f, 0.0f, seated ? 0.45f : 0.6f, -0.2f);
        part_add_detail(g_mesh_box, 0x282424, 0.31f, 0.18f, 0.25f, 0.0f, seated ? 0.3f : 0.55f, 0.15f);
    }
    // Both near-black coats have yellow eyes; the rest have green ones.
    uint32_t eyes = m == 1 || m == 5 ? 0xE6D23Cu : 0x5AAA5Au;
    // The face lies 0.13 in front of the head's centre and the eyes reach from 0.125 to 0.155, so
    // they are sunk in slightly and still visible.
    part_add_detail(g_mesh_box, eyes, 0.12f, 0.05f, 0.03f, 0.0f, hy + 0.04f, hz + 0.14f);
}

// Colour goes by v % 5 and markings by v % 4, which gives 20 different pairings before they
// repeat.
void lizard_model_build(int v) {
    uint32_t coat = LIZARD_COLOURS[v % 5];
    uint32_t dark = colour_shade(coat, 0.9f);
    uint32_t feet = colour_shade(coat, 0.85f);
    uint32_t spots = colour_lerp(coat, 0xE6D696, 0.5f);

    part_add(g_mesh_box, coat, 0.4f, 0.24f, 0.9f, 0.0f, 0.26f, 0.0f);
    part_add(g_mesh_box, coat, 0.22f, 0.16f, 0.38f, 0.0f, 0.28f, 0.6f);
    part_add_detail(g_mesh_box, dark, 0.18f, 0.12f, 0.2f, 0.0f, 0.26f, 0.85f);
    // The tail is three boxes, each thinner and lower than the one before. They are 0.45 long and
    // 0.42 apart, so they overlap by 0.03 and leave no gaps.
    part_add(g_mesh_box, coat, 0.26f, 0.16f, 0.45f, 0.0f, 0.22f, -0.65f);
    part_add(g_mesh_box, coat, 0.19f, 0.13f, 0.45f, 0.0f, 0.19f, -1.07f);
    part_add(g_mesh_box, coat, 0.12f, 0.1f, 0.45f, 0.0f, 0.16f, -1.49f);
    // The parity of k picks the side and its half the end, in the same order as animal_legs_add.
    // The sign s also mirrors the roll, so the legs splay outward on both sides.
    for (int k = 0; k < 4; k++) {
        float s = k % 2 == 0 ? -1.0f : 1.0f;
        float z = k < 2 ? -0.3f : 0.3f;
        part_add_rotated(g_mesh_box, dark, 0.3f, 0.08f, 0.09f, 0.32f * s, 0.16f, z, 0.0f, 0.0f, -0.5f * s);
        part_add(g_mesh_box, feet, 0.08f, 0.14f, 0.12f, 0.45f * s, 0.06f, z + 0.03f);
    }
    if (v % 2 == 1) {
        static const float SPOTS[5][2] = {{-0.08f, -0.35f}, {0.1f, -0.19f}, {-0.08f, -0.03f}, {0.1f, 0.13f},
                                          {-0.08f, 0.29f}};
        // The back is at 0.26 + 0.12 = 0.38 and a spot's top at 0.395, so it rises 0.015 above the
        // skin.
        for (const auto &p : SPOTS) part_add_detail(g_mesh_box, spots, 0.08f, 0.02f, 0.08f, p[0], 0.385f, p[1]);
    }
    // Spots need an odd v and this ridge an even one, so no lizard has both.
    if (v % 4 == 2) part_add_detail(g_mesh_box, colour_shade(coat, 0.7f), 0.04f, 0.08f, 0.8f, 0.0f, 0.42f, 0.0f);
}

// Grazing needs v % 4 == 2, which is even, so the dark birds always stand upright. That leaves
// three looks: dark, brown upright and brown grazing.
void ostrich_model_build(int v) {
    bool odd = v % 2 == 1;
    uint32_t body = odd ? 0x1E1C1Cu : 0x82705Cu;
    uint32_t plume = odd ? 0xF4F0E8u : 0xC8BEB0u;
    uint32_t skin = odd ? 0xD6968Cu : 0xB0A096u;
    bool grazing = v % 4 == 2;

    part_add(g_mesh_ball, body, 0.8f, 0.7f, 1.05f, 0.0f, 1.35f, 0.0f);
    part_add_detail(g_mesh_ball, plume, 0.5f, 0.35f, 0.3f, 0.0f, 1.5f, -0.5f);
    part_add(g_mesh_box, skin, 0.1f, 1.05f, 0.1f, -0.16f, 0.52f, 0.05f);
    part_add(g_mesh_box, skin, 0.1f, 1.05f, 0.1f, 0.16f, 0.52f, 0.05f);
    float hy, hz;
    if (grazing) {
        // A pitch of −1.8 is past a right angle, so the neck runs forward and slightly down,
        // ending near the head's centre at 1.0 high and 1.15 ahead.
        part_add_rotated(g_mesh_box, skin, 0.08f, 0.9f, 0.08f, 0.0f, 1.25f, 0.75f, 0.0f, -1.8f, 0.0f);
        hy = 1.0f;
        hz = 1.15f;
    } else {
        part_add_rotated(g_mesh_box, skin, 0.08f, 0.9f, 0.08f, 0.0f, 1.95f, 0.4f, 0.0f, -0.15f, 0.0f);
        hy = 2.4f;
        hz = 0.47f;
    }
    part_add(g_mesh_box, skin, 0.12f, 0.12f, 0.2f, 0.0f, hy, hz);
    part_add_detail(g_mesh_box, 0xC8AA78, 0.06f, 0.04f, 0.1f, 0.0f, hy - 0.03f, hz + 0.14f);
}

void camel_model_build(int v) {
    // One draw sets all three channels, so coats vary along a single line from light to dark sand.
    // A draw of 0.5 gives 173, 133, 85.
    float u = rng_float();
    uint32_t coat = rgb_truncated(196.0f - 46.0f * u, 156.0f - 46.0f * u, 100.0f - 30.0f * u);

    part_add(g_mesh_box, coat, 0.7f, 0.75f, 1.7f, 0.0f, 1.5f, 0.0f);
    // Odd variants have one large hump, even ones two smaller humps set 0.38 before and behind the
    // middle.
    if (v % 2 == 1) {
        part_add(g_mesh_ball, coat, 0.6f, 0.6f, 0.75f, 0.0f, 1.95f, 0.0f);
    } else {
        part_add(g_mesh_ball, coat, 0.55f, 0.5f, 0.55f, 0.0f, 1.92f, 0.38f);
        part_add(g_mesh_ball, coat, 0.55f, 0.5f, 0.55f, 0.0f, 1.92f, -0.38f);
    }
    animal_legs_add(g_mesh_box, colour_shade(coat, 0.92f), 0.14f, 1.2f, 0.14f, 0.22f, 0.6f, 0.62f);
    part_add_rotated(g_mesh_box, coat, 0.22f, 0.9f, 0.26f, 0.0f, 1.75f, 1.0f, 0.0f, 0.7f, 0.0f);
    part_add_rotated(g_mesh_box, coat, 0.2f, 0.6f, 0.24f, 0.0f, 2.25f, 1.32f, 0.0f, -0.2f, 0.0f);
    part_add_rotated(g_mesh_box, coat, 0.22f, 0.22f, 0.5f, 0.0f, 2.5f, 1.5f, 0.0f, 0.1f, 0.0f);
    part_add_detail(g_mesh_box, colour_shade(coat, 0.7f), 0.06f, 0.5f, 0.06f, 0.0f, 1.3f, -0.88f);
}

// Builds 11 × 32 = 352 models, kind by kind. The parts a builder adds must fall between
// model_begin and model_finish. A draw added to or taken from one builder shifts the random values
// of every later model that draws.
void animal_models_build() {
    for (const AnimalKind &a : ANIMAL_KINDS) {
        for (int v = 0; v < 32; v++) {
            model_begin();
            a.build(v);
            model_finish(a.kind);
        }
    }
}
