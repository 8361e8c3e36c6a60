// Farm and wild animals: Cow, Sheep, Horse, Goat, Pig, Deer and Rabbit, 32
// variants each, built from boxes and balls with the head toward +z. The
// variant number picks coat, pose and markings; a few kinds also draw.
#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

namespace {

const uint32_t COW_COATS[6] = {0xF0EEE8, 0x1E1C1C, 0x8C3E24, 0xC49660, 0xB06632, 0x78685A};
const uint32_t SHEEP_FLEECES[5] = {0xF0ECE0, 0xE2D6BE, 0xAAA6A0, 0x785C46, 0x2C2828};
// The last two entries are equal, so half of the variants get that face colour.
const uint32_t SHEEP_FACES[4] = {0x1E1C1C, 0xECE6DC, 0x6E5646, 0x6E5646};
const uint32_t HORSE_COATS[6] = {0x784024, 0xA65428, 0x221E1E, 0xDCD8D2, 0xCEA860, 0x96928C};
const uint32_t GOAT_COATS[5] = {0xECE8E0, 0x825634, 0x282422, 0xBEA078, 0x96928C};
const uint32_t PIG_COLOURS[4] = {0xF0B0AA, 0xECBAB0, 0x282222, 0xC46E3C};
const uint32_t RABBIT_FURS[3] = {0x96826E, 0x787068, 0xB09678};

// Legs in the corner order (−x, −z), (+x, −z), (−x, +z), (+x, +z).
const float LEG_SIGN_X[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
const float LEG_SIGN_Z[4] = {-1.0f, -1.0f, 1.0f, 1.0f};

// Sizes are full sizes, while hx and hz are the offsets of a leg's centre from the body's middle.
// y is the centre height too, so about half of sy puts the feet on the ground.
void legs_add(uint32_t colour, float sx, float sy, float sz, float hx, float y, float hz) {
    for (int k = 0; k < 4; k++)
        part_add(g_mesh_box, colour, sx, sy, sz, LEG_SIGN_X[k] * hx, y, LEG_SIGN_Z[k] * hz);
}

ModelPart *part_pitched(uint32_t colour, float sx, float sy, float sz, float px, float py, float pz,
                        float pitch) {
    return part_add_rotated(g_mesh_box, colour, sx, sy, sz, px, py, pz, 0.0f, pitch, 0.0f);
}

void cow_build(int v) {
    // The coat index also selects markings and leg, head and muzzle colours below, so reordering
    // COW_COATS changes more than the coat. Because 3 divides 6, pose and coat are tied: coats 0
    // and 3 graze and the other four stand.
    int m = v % 6;
    bool grazing = v % 3 == 0;
    float t = rng_span(0.0f, 0.12f);
    uint32_t k = colour_lerp(COW_COATS[m], 0x806E60, t);
    bool horns = rng_chance(0.35f);
    bool udder = rng_chance(0.5f);
    // Ears and horns are placed relative to yh and follow the head in both poses; the muzzle has a
    // fixed place for each pose.
    float yh = grazing ? 0.6f : 1.45f;

    part_add(g_mesh_box, k, 0.95f, 1.0f, 2.1f, 0.0f, 1.15f, 0.0f);
    legs_add(m == 0 ? 0xDCD8D2u : colour_shade(k, 0.8f), 0.2f, 0.75f, 0.2f, 0.32f, 0.38f, 0.75f);
    uint32_t head = m == 2 ? 0xECE8E0u : k;
    if (grazing)
        part_pitched(head, 0.42f, 0.45f, 0.62f, 0.0f, yh, 1.3f, -0.7f);
    else
        part_add(g_mesh_box, head, 0.42f, 0.45f, 0.62f, 0.0f, yh, 1.3f);
    uint32_t muzzle = m == 1 ? 0x3C3232u : 0xD69696u;
    if (grazing)
        part_add_detail(g_mesh_box, muzzle, 0.38f, 0.22f, 0.14f, 0.0f, 0.35f, 1.55f);
    else
        part_add_detail(g_mesh_box, muzzle, 0.38f, 0.22f, 0.14f, 0.0f, 1.35f, 1.63f);
    part_add_detail(g_mesh_box, k, 0.8f, 0.1f, 0.12f, 0.0f, yh + 0.2f, 1.15f);
    if (horns) part_add_detail(g_mesh_box, 0xE6DCBE, 0.75f, 0.07f, 0.07f, 0.0f, yh + 0.3f, 1.2f);
    if (udder) part_add_detail(g_mesh_box, 0xE2A0A0, 0.32f, 0.18f, 0.36f, 0.0f, 0.58f, -0.45f);
    part_add_detail(g_mesh_box, k, 0.06f, 0.7f, 0.06f, 0.0f, 1.0f, -1.07f);
    if (m == 4) part_add(g_mesh_box, colour_shade(k, 1.1f), 1.05f, 0.4f, 2.15f, 0.0f, 1.0f, 0.0f);
    if (m == 0) {
        for (int i = 0; i < 3; i++) {
            // A patch is one box 0.97 wide through a body 0.95 wide, so it shows 0.01 proud on
            // both flanks. Only coat 0 takes these twelve draws.
            float sy = rng_span(0.35f, 0.35f);
            float sz = rng_span(0.4f, 0.4f);
            float py = rng_span(1.0f, 0.4f);
            float pz = rng_span(-0.7f, 1.4f);
            part_add_detail(g_mesh_box, 0x1C1A1A, 0.97f, sy, sz, 0.0f, py, pz);
        }
    }
}

void sheep_build(int v) {
    static const int FLEECE_INDEX[5] = {0, 1, 2, 0, 1};
    int m = v % 7;
    // Five of every seven variants take a light fleece through the table, where the first two
    // colours appear twice. The other two take a dark one by parity: v = 5 gives entry 4 and v = 6
    // gives entry 3.
    uint32_t fleece = SHEEP_FLEECES[m < 5 ? FLEECE_INDEX[m] : 3 + v % 2];
    uint32_t face = SHEEP_FACES[v % 4];
    bool grazing = v % 3 != 2;

    part_add(g_mesh_ball, fleece, 0.95f, 0.85f, 1.35f, 0.0f, 0.85f, 0.0f);
    legs_add(0x282424, 0.1f, 0.5f, 0.1f, 0.25f, 0.25f, 0.4f);
    if (grazing) {
        part_pitched(face, 0.3f, 0.35f, 0.42f, 0.0f, 0.45f, 0.78f, -0.8f);
        part_add_detail(g_mesh_box, face, 0.55f, 0.08f, 0.12f, 0.0f, 0.55f, 0.7f);
    } else {
        part_add(g_mesh_box, face, 0.3f, 0.35f, 0.42f, 0.0f, 1.0f, 0.78f);
        part_add_detail(g_mesh_box, face, 0.55f, 0.08f, 0.12f, 0.0f, 1.1f, 0.7f);
    }
}

void horse_build(int v) {
    int m = v % 6;
    uint32_t k = HORSE_COATS[m];
    // Coats 0 and 1 get a dark mane and coat 4 a pale one; the rest darken their own coat to 70
    // percent. The tail uses the same colour.
    uint32_t mane = m < 2 ? 0x1E1816u : m == 4 ? 0xF0E6C8u : colour_shade(k, 0.7f);
    bool grazing = v % 3 == 0;

    part_add(g_mesh_box, k, 0.62f, 0.72f, 1.75f, 0.0f, 1.35f, 0.0f);
    uint32_t leg = m == 0 ? 0x1E1816u : k;
    // The legs are written here rather than through legs_add because a sock is drawn for each leg
    // in turn. The draws run socks, blaze, dapples, then patch sizes, and changing that order
    // changes every later result.
    for (int i = 0; i < 4; i++) {
        float x = LEG_SIGN_X[i] * 0.2f, z = LEG_SIGN_Z[i] * 0.65f;
        part_add(g_mesh_box, leg, 0.14f, 1.0f, 0.14f, x, 0.5f, z);
        bool sock = rng_chance(0.3f);
        if (sock) part_add_detail(g_mesh_box, 0xECE8E2, 0.16f, 0.3f, 0.16f, x, 0.15f, z);
    }
    bool blaze = rng_chance(0.3f);
    bool dapples = false;
    // Only coat 3 takes this draw, so the number of draws depends on the coat as well as on the
    // outcome.
    if (m == 3) dapples = rng_chance(0.5f);

    if (grazing) {
        part_pitched(k, 0.3f, 0.95f, 0.4f, 0.0f, 1.05f, 1.0f, -2.2f);
        part_pitched(k, 0.26f, 0.28f, 0.62f, 0.0f, 0.45f, 1.3f, -1.3f);
    } else {
        part_pitched(k, 0.3f, 0.9f, 0.4f, 0.0f, 1.85f, 0.85f, -0.55f);
        part_pitched(k, 0.26f, 0.28f, 0.62f, 0.0f, 2.25f, 1.2f, -0.4f);
        part_pitched(mane, 0.08f, 0.85f, 0.3f, 0.0f, 1.95f, 0.78f, -0.55f);
    }
    if (blaze) {
        if (grazing)
            part_add_detail(g_mesh_box, 0xECE8E2, 0.1f, 0.3f, 0.3f, 0.0f, 0.6f, 1.45f);
        else
            part_add_detail(g_mesh_box, 0xECE8E2, 0.1f, 0.3f, 0.3f, 0.0f, 2.3f, 1.35f);
    }
    if (dapples) {
        for (int i = 0; i < 3; i++) {
            float sy = rng_span(0.3f, 0.2f);
            float sz = rng_span(0.4f, 0.2f);
            float py = rng_span(1.2f, 0.3f);
            float pz = rng_span(-0.6f, 1.2f);
            part_add_detail(g_mesh_box, 0x784628, 0.64f, sy, sz, 0.0f, py, pz);
        }
    }
    part_pitched(mane, 0.12f, 0.8f, 0.12f, 0.0f, 1.1f, -0.95f, 0.3f);
}

void goat_build(int v) {
    uint32_t k = GOAT_COATS[v % 5];
    bool grazing = v % 3 == 0;
    float yh = grazing ? 0.5f : 1.15f;

    part_add(g_mesh_box, k, 0.45f, 0.6f, 0.95f, 0.0f, 0.75f, 0.0f);
    // Odd variants wear a saddle in the coat colour two places further on. A step of 2 in a table
    // of 5 cannot return to the same entry, so the saddle differs from the body: v = 3 has coat 3
    // and saddle 0.
    if (v % 2 == 1)
        part_add_detail(g_mesh_box, GOAT_COATS[(v + 2) % 5], 0.47f, 0.3f, 0.5f, 0.0f, 0.85f, -0.2f);
    legs_add(colour_shade(k, 0.85f), 0.1f, 0.45f, 0.1f, 0.15f, 0.22f, 0.35f);
    part_pitched(k, 0.24f, 0.28f, 0.38f, 0.0f, yh, 0.6f, grazing ? -0.8f : -0.2f);
    part_add_detail(g_mesh_box, colour_shade(k, 0.6f), 0.08f, 0.18f, 0.08f, 0.0f, yh - 0.22f, 0.72f);
    if (v % 4 != 3) {
        part_add_rotated(g_mesh_box, 0xAA9678, 0.05f, 0.3f, 0.05f, -0.07f, yh + 0.22f, 0.5f, 0.0f, 0.6f, -0.15f);
        part_add_rotated(g_mesh_box, 0xAA9678, 0.05f, 0.3f, 0.05f, 0.07f, yh + 0.22f, 0.5f, 0.0f, 0.6f, 0.15f);
    }
    part_add_detail(g_mesh_box, k, 0.06f, 0.2f, 0.06f, 0.0f, 0.95f, -0.5f);
}

void pig_build(int v) {
    int m = v % 4;
    uint32_t k = PIG_COLOURS[m];

    part_add(g_mesh_box, k, 0.62f, 0.6f, 1.15f, 0.0f, 0.55f, 0.0f);
    // Only this colour draws anything; the other pigs depend on v alone.
    if (m == 1) {
        for (int i = 0; i < 3; i++) {
            float sy = rng_span(0.2f, 0.15f);
            float sz = rng_span(0.2f, 0.2f);
            float py = rng_span(0.5f, 0.25f);
            float pz = rng_span(-0.4f, 0.8f);
            part_add_detail(g_mesh_box, 0x282222, 0.64f, sy, sz, 0.0f, py, pz);
        }
    }
    if (m == 2) part_add_detail(g_mesh_box, 0xECE8E2, 0.64f, 0.62f, 0.3f, 0.0f, 0.56f, 0.2f);
    legs_add(colour_shade(k, 0.85f), 0.13f, 0.28f, 0.13f, 0.2f, 0.14f, 0.38f);
    part_add(g_mesh_box, k, 0.45f, 0.42f, 0.3f, 0.0f, 0.6f, 0.7f);
    // Darkening would hardly show on the near-black pig, so its snout is lightened instead:
    // channels 40, 34, 34 become 64, 54, 54.
    uint32_t snout = m == 2 ? colour_shade(k, 1.6f) : colour_shade(k, 0.85f);
    part_add_detail(g_mesh_box, snout, 0.22f, 0.18f, 0.1f, 0.0f, 0.55f, 0.88f);
    part_add_detail(g_mesh_box, k, 0.5f, 0.12f, 0.12f, 0.0f, 0.84f, 0.62f);
}

void deer_build(int v) {
    // The first four variants are the large form, scaled by 1.5 with a fixed dark coat, and take
    // no draws. The other 28 draw one number for their coat.
    bool large = v < 4;
    float s = large ? 1.5f : 1.0f;
    uint32_t k = 0x463428;
    if (!large) {
        // One u moves all three channels together, so coats vary along a single line from light to
        // dark brown. u = 0.5 gives 135, 95, 58.
        float u = rng_float();
        uint32_t r = (uint32_t)(int)(150.0f - 30.0f * u);
        uint32_t g = (uint32_t)(int)(104.0f - 18.0f * u);
        uint32_t b = (uint32_t)(int)(62.0f - 8.0f * u);
        k = r << 16 | g << 8 | b;
    }
    bool grazing = v % 4 == 1;
    // Among the large ones only variant 3 lacks antlers; among the small ones the odd variants
    // have them. Grazing variants are odd as well, so a grazing deer has antlers in either size.
    bool antlers = large ? v != 3 : v % 2 == 1;

    part_add(g_mesh_box, k, 0.42f * s, 0.55f * s, 1.25f * s, 0.0f, s, 0.0f);
    if (!large) part_add_detail(g_mesh_box, 0xE2D6C4, 0.36f, 0.12f, 1.0f, 0.0f, 0.74f, 0.0f);
    legs_add(colour_shade(k, 0.85f), 0.08f * s, 0.75f * s, 0.08f * s, 0.14f * s, 0.37f * s, 0.48f * s);
    float hy, hz;
    if (grazing) {
        part_pitched(k, 0.18f * s, 0.6f * s, 0.22f * s, 0.0f, 0.85f * s, 0.75f * s, -2.0f);
        hy = 0.55f * s;
        hz = 0.85f * s;
        part_pitched(k, 0.18f * s, 0.2f * s, 0.42f * s, 0.0f, hy, hz, -1.2f);
    } else {
        part_pitched(k, 0.18f * s, 0.6f * s, 0.22f * s, 0.0f, 1.42f * s, 0.62f * s, -0.35f);
        hy = 1.75f * s;
        hz = 0.8f * s;
        part_add(g_mesh_box, k, 0.18f * s, 0.2f * s, 0.42f * s, 0.0f, hy, hz);
    }
    // Ears and antlers hang from this point, which is derived from the head's centre, so they need
    // no separate positions for the grazing pose.
    float ye = hy + 0.12f * s;
    float ze = hz - 0.12f * s;
    part_add_detail(g_mesh_box, k, 0.4f * s, 0.08f, 0.1f, 0.0f, ye, ze);
    if (!large) part_add_detail(g_mesh_box, 0xE2D6C4, 0.12f, 0.14f, 0.06f, 0.0f, 1.12f, -0.64f);
    if (!antlers) return;
    if (large) {
        part_add_rotated(g_mesh_box, 0xD6C4A0, 0.6f, 0.05f, 0.35f, -0.42f, ye + 0.14f, ze + 0.03f, 0.0f, 0.0f, -0.35f);
        part_add_rotated(g_mesh_box, 0xD6C4A0, 0.6f, 0.05f, 0.35f, 0.42f, ye + 0.14f, ze + 0.03f, 0.0f, 0.0f, 0.35f);
        return;
    }
    // sg mirrors both the offset and the roll, so the two antlers lean outwards as a pair. Each
    // has a main beam and a shorter tine further out.
    for (int side = 0; side < 2; side++) {
        float sg = side == 0 ? -1.0f : 1.0f;
        part_add_rotated(g_mesh_box, 0xD6C4A0, 0.04f, 0.5f, 0.04f, sg * 0.12f, ye + 0.2f, ze + 0.02f,
                         0.0f, 0.2f, sg * 0.5f);
        part_add_rotated(g_mesh_box, 0xD6C4A0, 0.03f, 0.25f, 0.03f, sg * 0.2f, ye + 0.38f, ze + 0.12f,
                         0.0f, -0.4f, sg * 0.2f);
    }
}

void rabbit_build(int v) {
    uint32_t fur = RABBIT_FURS[v % 3];
    part_add(g_mesh_ball, fur, 0.3f, 0.3f, 0.45f, 0.0f, 0.18f, 0.0f);
    part_add(g_mesh_ball, fur, 0.2f, 0.2f, 0.22f, 0.0f, 0.34f, 0.2f);
    part_add_rotated(g_mesh_box, fur, 0.05f, 0.22f, 0.04f, -0.05f, 0.52f, 0.16f, 0.0f, 0.3f, -0.15f);
    part_add_rotated(g_mesh_box, fur, 0.05f, 0.22f, 0.04f, 0.05f, 0.52f, 0.16f, 0.0f, 0.3f, 0.15f);
    part_add_detail(g_mesh_ball, 0xF0ECE6, 0.1f, 0.1f, 0.1f, 0.0f, 0.22f, -0.24f);
}

// Pairs a model kind with the function that adds its parts. The function only adds parts;
// beginning and finishing the model is left to the loop in farm_animal_models_build.
struct FarmAnimalKind {
    int kind;
    void (*build)(int v);
};

// The order here is the order in which the kinds are built and take their draws.
const FarmAnimalKind FARM_ANIMAL_KINDS[7] = {
    {KIND_COW, cow_build},   {KIND_SHEEP, sheep_build}, {KIND_HORSE, horse_build},
    {KIND_GOAT, goat_build}, {KIND_PIG, pig_build},     {KIND_DEER, deer_build},
    {KIND_RABBIT, rabbit_build},
};

}  // namespace

void farm_animal_models_build() {
    for (const FarmAnimalKind &a : FARM_ANIMAL_KINDS) {
        for (int v = 0; v < 32; v++) {
            model_begin();
            a.build(v);
            // Finishing here, outside the builders, is what lets deer_build return early without
            // leaving its model open.
            model_finish(a.kind);
        }
    }
}
