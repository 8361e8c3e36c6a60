// Low-rise blocks of the city edges (Building variants 48..63): apartment
// block, warehouse, shop and row houses by the block index mod 4.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "render/mesh.h"

namespace {

// Builds low city blocks whose sizes follow from a few random draws, and also runs the building of
// all 64 Building models. building_block_model_build draws a wall colour and the values a, b and
// c, then picks one of four forms. Two of the draws are kept as raw states too, from which a form
// takes a whole number. Parts are placed relative to the width, depth and height of the form, with
// the front at z = D / 2. The forms draw from the same random stream, so an extra draw shifts
// those after it within a model.
constexpr uint8_t GLASS_FLAGS = PART_DETAIL | PART_NOT_MAIN | PART_NIGHT_WINDOW;  // 0x29
constexpr uint8_t WINDOW_FLAGS = PART_DETAIL | PART_NIGHT_WINDOW;                // 0x21
constexpr uint8_t SLOT_THIRD_DARK = 19;

constexpr uint32_t WINDOW_GLASS = 0x343A3C;
constexpr uint32_t SHUTTERED = 0x846440;
constexpr uint32_t FLOWER_BOX = 0x695033;
constexpr uint32_t IRON = 0x28282A;
constexpr uint32_t ROOF_TANK = 0x765A39;
constexpr uint32_t TANK_LEG = 0x3C3228;
constexpr uint32_t APARTMENT_DOOR = 0x3C2E24;
constexpr uint32_t LOADING_DOOR = 0x969288;
constexpr uint32_t DOOR_SLAT = 0x6E6A62;
constexpr uint32_t OFFICE_BOARD = 0x78462C;
constexpr uint32_t WINDOW_FRAME = 0x8C8C88;
constexpr uint32_t AWNING_LIGHT = 0xC8BEAA;
constexpr uint32_t AWNING_DARK = 0xAA645A;
constexpr uint32_t SHOP_SIGN = 0x2A5469;
constexpr uint32_t ROOF_UNIT = 0x969696;
constexpr uint32_t VENT_PIPE = 0x78787C;
constexpr uint32_t ROW_DOOR = 0x463228;
constexpr uint32_t STOOP = 0x96928C;

void block_apartments(uint32_t wall, float a, float b, uint32_t c_state) {
    uint32_t trim = colour_shade(wall, 0.8f);
    float W = 10.0f + 4.0f * a;
    float D = 10.0f + 4.0f * b;
    // The raw state gives 3 to 5 storeys of 3.2 each, with 1.0 on top: n = 3 makes H = 10.6 and n
    // = 5 makes it 17.
    int n = 3 + (int)(c_state % 3u);
    float H = 3.2f * (float)n + 1.0f;
    part_add(g_mesh_box, wall, W, H, D, 0.0f, H / 2.0f, 0.0f);
    part_add_detail(g_mesh_box, trim, W + 0.3f, 0.6f, D + 0.3f, 0.0f, H - 0.3f, 0.0f);
    const float xs[3] = {-0.3f * W, 0.0f, 0.3f * W};
    for (int k = 0; k < n; k++) {
        for (int i = 0; i < 3; i++) {
            // One draw per window, made before the branch, so n storeys use 3n draws whichever
            // windows come out shuttered.
            float q = rng_float();
            if (q < 0.3f) {
                part_add_detail(g_mesh_box, SHUTTERED, 1.3f, 1.7f, 0.12f, xs[i], 2.0f + 3.2f * (float)k,
                                D / 2.0f + 0.04f);
                part_add_detail(g_mesh_box, FLOWER_BOX, 1.5f, 0.25f, 0.18f, xs[i], 2.3f + 3.2f * (float)k,
                                D / 2.0f + 0.08f);
            } else {
                part_add(g_mesh_box, WINDOW_GLASS, 1.3f, 1.7f, 0.12f, xs[i], 2.0f + 3.2f * (float)k,
                         D / 2.0f + 0.04f)->flags = WINDOW_FLAGS;
            }
        }
    }
    for (int r = 1; r < n; r++) {
        float fr = (float)r;
        part_add_detail(g_mesh_box, IRON, 0.45f * W, 0.15f, 1.2f, 0.18f * W, 3.2f * fr, D / 2.0f + 0.6f);
        part_add_detail(g_mesh_box, IRON, 0.45f * W, 0.9f, 0.08f, 0.18f * W, 3.2f * fr + 0.5f, D / 2.0f + 1.2f);
        float side = (r % 2 == 1) ? 1.0f : -1.0f;
        // At a pitch of 0.9 a 4.0 long stair rises 4 × sin 0.9 = 3.13, close to one storey, so
        // centred 1.6 above platform r it spans the height to the next level. side puts successive
        // flights on opposite sides of the platform's middle.
        part_add_rotated(g_mesh_box, IRON, 0.6f, 0.1f, 4.0f, 0.18f * W + side * 0.12f * W, 3.2f * fr + 1.6f,
                         D / 2.0f + 0.6f, 0.0f, 0.9f, 0.0f);
    }
    part_add_detail(g_mesh_prism8, ROOF_TANK, 1.6f, 2.4f, 1.6f, 0.25f * W, H + 2.4f, -0.2f * D);
    static const float CORNERS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; i++)
        part_add_detail(g_mesh_box, TANK_LEG, 0.15f, 1.2f, 0.15f, 0.25f * W + CORNERS[i][0] * 0.9f, H + 0.6f,
                        -0.2f * D + CORNERS[i][1] * 0.9f);
    part_add(g_mesh_box, APARTMENT_DOOR, 1.6f, 2.4f, 0.3f, -0.3f * W, 1.2f, D / 2.0f + 0.1f)->paint_slot =
        SLOT_THIRD_DARK;
}

void block_warehouse(uint32_t wall, float a, float b, float c) {
    uint32_t trim = colour_shade(wall, 0.8f);
    float W = 18.0f + 8.0f * a;
    float D = 14.0f + 6.0f * b;
    float H = 6.0f + 2.0f * c;
    int m = 3 + (int)rng_choice(3);
    part_add(g_mesh_box, wall, W, H, D, 0.0f, H / 2.0f, 0.0f);
    float bay = W / (float)m;
    for (int i = 0; i < m; i++) {
        float xc = -W / 2.0f + ((float)i + 0.5f) * W / (float)m;
        // One roof slab per bay, rolled so that its +x end is low. W = 24 with m = 3 gives bays of
        // 8 centred at -8, 0 and 8. The glass strip, 0.45 of a bay past the centre, stands at the
        // step up to the next slab.
        part_add_rotated(g_mesh_box, trim, bay, 0.3f, 0.98f * D, xc, H + 1.1f, 0.0f, 0.0f, 0.0f, 0.55f);
        part_add_detail(g_mesh_box, WINDOW_GLASS, 0.2f, 2.0f, 0.98f * D, xc + 0.45f * W / (float)m, H + 1.0f, 0.0f);
    }
    part_add_detail(g_mesh_box, LOADING_DOOR, 5.0f, 4.2f, 0.15f, -0.15f * W, 2.1f, D / 2.0f + 0.05f);
    static const float SLATS[6] = {0.4f, 1.1f, 1.8f, 2.5f, 3.2f, 3.9f};
    for (int i = 0; i < 6; i++)
        part_add_detail(g_mesh_box, DOOR_SLAT, 5.0f, 0.06f, 0.2f, -0.15f * W, SLATS[i], D / 2.0f + 0.1f);
    part_add(g_mesh_box, WINDOW_GLASS, W + 0.1f, 0.9f, D + 0.1f, 0.0f, H - 1.3f, 0.0f)->flags = GLASS_FLAGS;
    part_add_detail(g_mesh_box, OFFICE_BOARD, 0.3f * W, 1.2f, 0.12f, 0.25f * W, H - 2.6f, D / 2.0f + 0.05f);
}

void block_shop(uint32_t wall, float a, float b, float c) {
    float W = 10.0f + 4.0f * a;
    float D = 10.0f + 3.0f * b;
    float H = 7.0f + 2.0f * c;
    part_add(g_mesh_box, wall, W, H, D, 0.0f, H / 2.0f, 0.0f);
    part_add(g_mesh_box, WINDOW_GLASS, 0.8f * W, 2.6f, 0.12f, 0.0f, 1.9f, D / 2.0f + 0.04f)->flags = WINDOW_FLAGS;
    part_add_detail(g_mesh_box, WINDOW_FRAME, 0.8f * W, 1.4f, 0.18f, 0.0f, 2.6f, D / 2.0f + 0.1f);
    // Six strips of alternating colour share 0.85 × W. For W = 12 each is 1.7 wide and the centres
    // run from -4.25 to 4.25.
    for (int i = 0; i < 6; i++)
        part_add_rotated(g_mesh_box, (i % 2 == 0) ? AWNING_LIGHT : AWNING_DARK, 0.85f * W / 6.0f, 0.12f, 1.8f,
                         -0.425f * W + 0.85f * W * (float)(2 * i + 1) / 12.0f, 3.9f, D / 2.0f + 0.8f, 0.0f, -0.35f,
                         0.0f);
    part_add_detail(g_mesh_box, SHOP_SIGN, 0.5f * W, 0.9f, 0.2f, 0.0f, 5.0f, D / 2.0f + 0.1f);
    part_add(g_mesh_box, WINDOW_GLASS, W + 0.1f, 1.4f, D + 0.1f, 0.0f, H - 2.0f, 0.0f)->flags = GLASS_FLAGS;
    part_add_detail(g_mesh_box, ROOF_UNIT, 1.4f, 1.0f, 1.4f, -0.25f * W, H + 0.5f, 0.0f);
    part_add_detail(g_mesh_prism6, VENT_PIPE, 0.2f, 2.5f, 0.2f, 0.3f * W, H + 1.25f, -0.2f * D);
}

void block_row_houses(int j, uint32_t a_state, float b, float c) {
    int count = 2 + (int)(a_state & 1u);
    float w = 5.0f + 1.5f * b;
    float D = 10.0f + 2.0f * c;
    for (int k = 0; k < count; k++) {
        // Centres the row on x = 0: with w = 6, two houses stand at -3 and 3, and three at -6, 0
        // and 6.
        float xk = w * ((float)k - (float)(count - 1) / 2.0f);
        // Steps of two through six entries do not repeat within three houses: j = 3 gives entries
        // 3, 5 and 1. The drawn wall colour is not passed to this form.
        uint32_t colour = BLOCK_WALL_COLOURS[(j + 2 * k) % 6];
        float h = rng_span(7.0f, 3.0f);
        bool lower_lit = !(rng_float() < 0.25f);
        bool upper_lit = !(rng_float() < 0.25f);
        // The wall is 0.1 narrower than w, which leaves a thin gap between neighbours; the trim
        // above is the full w wide and closes it at the top.
        part_add(g_mesh_box, colour, w - 0.1f, h, D, xk, h / 2.0f, 0.0f);
        part_add_detail(g_mesh_box, colour_shade(colour, 0.75f), w, 0.5f, D + 0.2f, xk, h + 0.25f, 0.0f);
        const float ys[2] = {2.4f, 5.6f};
        const bool glazed[2] = {lower_lit, upper_lit};
        for (int i = 0; i < 2; i++) {
            if (glazed[i])
                part_add(g_mesh_box, WINDOW_GLASS, 1.2f, 1.6f, 0.12f, xk + 0.18f * w, ys[i], D / 2.0f + 0.04f)->flags =
                    WINDOW_FLAGS;
            else
                part_add_detail(g_mesh_box, SHUTTERED, 1.2f, 1.6f, 0.12f, xk + 0.18f * w, ys[i], D / 2.0f + 0.04f);
        }
        part_add(g_mesh_box, ROW_DOOR, 1.2f, 2.3f, 0.2f, xk - 0.2f * w, 1.85f, D / 2.0f + 0.08f)->paint_slot =
            SLOT_THIRD_DARK;
        // Each step is 0.25 higher and 0.4 nearer the wall than the last. The third tops out at
        // 0.75, just above the foot of the door at 0.7.
        for (int i = 0; i < 3; i++)
            part_add_detail(g_mesh_box, STOOP, 1.6f, 0.25f, 0.5f, xk - 0.2f * w, 0.125f + 0.25f * (float)i,
                            D / 2.0f + 1.2f - 0.4f * (float)i);
    }
}

}  // namespace

// v has to lie in 48 to 63, which makes j 0 to 15 and gives each form four variants.
void building_block_model_build(int v) {
    int j = v - 48;
    model_begin();
    uint32_t wall = BLOCK_WALL_COLOURS[rng_choice(6)];
    uint32_t a_state = rng_next();
    float a = rng_unit_of(a_state);
    float b = rng_float();
    uint32_t c_state = rng_next();
    float c = rng_unit_of(c_state);
    switch (j % 4) {
    case 0: block_apartments(wall, a, b, c_state); break;
    case 1: block_warehouse(wall, a, b, c); break;
    case 2: block_shop(wall, a, b, c); break;
    default: block_row_houses(j, a_state, b, c); break;
    }
    model_finish(KIND_BUILDING);
}

void building_models_build() {
    // model_finish is told the kind but not v, so the ranges have to run in this order for the
    // models to match their variant numbers.
    for (int v = 0; v < 32; v++) building_tower_model_build(v);
    for (int v = 32; v < 48; v++) building_landmark_model_build(v);
    for (int v = 48; v < 64; v++) building_block_model_build(v);
}
