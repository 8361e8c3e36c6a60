// Landmark towers of the city cores (Building variants 32..47): glass tower,
// stepped tower, twin towers and garden block by the landmark index mod 4.
#include "models/colours.h"
#include "models/facade.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "render/mesh.h"

namespace {

// Builds the landmark towers as stacks of boxes with glass or facades laid over them.
// building_landmark_model_build draws both colours and a, b and c for every variant, then hands
// them to one of four forms, some of which draw more. Widths and depths grow from a minimum by
// these fractions, and upper parts are placed from the top of what lies under them. The c draw is
// also kept as a raw state, from which the stepped tower takes its tier count.
constexpr uint8_t GLASS_FLAGS = PART_DETAIL | PART_NOT_MAIN | PART_NIGHT_WINDOW;  // 0x29
constexpr uint8_t LAMP_FLAGS = PART_DETAIL | PART_GLOW;                          // 0x05

constexpr uint32_t ROOF_LIGHT = 0x96DCFF;
constexpr uint32_t GILT = 0xD6B05A;
constexpr uint32_t SPIRE = 0xC8C8CE;
constexpr uint32_t BEACON = 0xFF463C;
constexpr uint32_t CANOPY_GREEN = 0x28463C;
constexpr uint32_t CANOPY_BLUE = 0x1E2846;
constexpr uint32_t LAWN = 0x508C46;
constexpr uint32_t ROOF_TREE_TRUNK = 0x644C32;
constexpr uint32_t ROOF_TREE_CROWN = 0x469646;
constexpr uint32_t NAME_BOARD = 0xC8D2DC;

// Replaces the part's flags with GLASS_FLAGS. Callers pass a box slightly larger than the wall it
// covers, since one of equal size would not stand clear of the surface.
void glass(uint32_t G, float sx, float sy, float sz, float px, float py, float pz) {
    part_add(g_mesh_box, G, sx, sy, sz, px, py, pz)->flags = GLASS_FLAGS;
}

void landmark_glass_tower(uint32_t wall, uint32_t G, float a, float b, float c) {
    float W = 12.0f + 6.0f * a;
    float D = 12.0f + 6.0f * b;
    float H = 44.0f + 28.0f * c;
    part_add(g_mesh_box, colour_shade(G, 0.8f), W, H, D, 0.0f, H / 2.0f, 0.0f);
    // Nine bands, each 0.62 of a ninth of H high. With H = 54 they are 3.72 high, 5.56 apart and
    // centred from 4.8 to about 49.2, so wall shows between them and above the last.
    for (int i = 0; i < 9; i++)
        glass(G, W + 0.12f, 0.62f * H / 9.0f, D + 0.12f, 0.0f,
              3.0f + (H - 4.0f) * (float)i / 9.0f + 0.3f * H / 9.0f, 0.0f);
    static const float CORNERS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; i++)
        part_add_detail(g_mesh_box, wall, 0.5f, H, 0.5f, CORNERS[i][0] * W / 2.0f, H / 2.0f,
                        CORNERS[i][1] * D / 2.0f);
    part_add(g_mesh_box, wall, 0.8f * W, 2.5f, 0.8f * D, 0.0f, H + 1.25f, 0.0f);
    part_add(g_mesh_box, ROOF_LIGHT, 0.82f * W, 0.4f, 0.82f * D, 0.0f, H + 2.3f, 0.0f)->flags = LAMP_FLAGS;
    part_add(g_mesh_box, wall, W + 2.0f, 4.0f, D + 2.0f, 0.0f, 2.0f, 0.0f);
    glass(G, W + 2.1f, 2.6f, D + 2.1f, 0.0f, 1.9f, 0.0f);
}

void landmark_stepped_tower(uint32_t wall, uint32_t G, float a, float b, uint32_t c_state) {
    float W = 16.0f + 6.0f * a;
    float D = 16.0f + 6.0f * b;
    int n = 3 + (int)(c_state & 1u);
    float base = 0.0f;
    for (int k = 0; k < n; k++) {
        float f = 1.0f - 0.2f * (float)k;
        float h = k == 0 ? rng_span(18.0f, 8.0f) : rng_span(8.0f, 6.0f);
        part_add(g_mesh_box, wall, f * W, h, f * D, 0.0f, base + h / 2.0f, 0.0f);
        // The facade takes the foot of the tier where part_add takes its centre, so it gets base
        // and not base + h / 2.
        building_add_facade(wall, G, 2, f * W, h, f * D, 0.0f, base, 0.0f);
        part_add_detail(g_mesh_box, GILT, f * W + 0.3f, 0.5f, f * D + 0.3f, 0.0f, base + h - 0.25f, 0.0f);
        base += h;
    }
    float top = base;
    float p = 1.0f - 0.2f * (float)n;
    // Three tiers leave p = 0.4; four leave 0.2, which is raised here to 0.25.
    if (p < 0.25f) p = 0.25f;
    part_add(g_mesh_pyramid, GILT, p * W, 6.0f, p * D, 0.0f, top + 3.0f, 0.0f);
    // Runs from top + 4 to top + 14, so its foot is hidden 2 below the tip of the pyramid and the
    // beacon sits on its upper end.
    part_add_detail(g_mesh_prism6, SPIRE, 0.25f, 10.0f, 0.25f, 0.0f, top + 9.0f, 0.0f);
    part_add(g_mesh_box, BEACON, 0.5f, 0.5f, 0.5f, 0.0f, top + 14.0f, 0.0f)->flags = LAMP_FLAGS;
}

void landmark_twin_towers(uint32_t wall, uint32_t G, float a, float b, float c) {
    float W = 9.0f + 3.0f * a;
    float D = 12.0f + 4.0f * b;
    float g = 6.0f + 4.0f * c;
    float H = rng_span(40.0f, 20.0f);
    float u = rng_span(0.75f, 0.2f);
    float H2 = H * u;
    // Puts the inner faces g apart. W = 10 and g = 8 give x0 = 9 and faces at -4 and 4; the link
    // between the towers is then 8.4 wide and reaches 0.2 into each.
    float x0 = (W + g) / 2.0f;
    part_add(g_mesh_box, wall, W, H, D, -x0, H / 2.0f, 0.0f);
    building_add_facade(wall, G, 1, W, H, D, -x0, 0.0f, 0.0f);
    part_add(g_mesh_box, wall, W, H2, D, x0, H2 / 2.0f, 0.0f);
    building_add_facade(wall, G, 1, W, H2, D, x0, 0.0f, 0.0f);
    part_add(g_mesh_box, colour_shade(G, 0.9f), g + 0.4f, 4.0f, D / 2.0f, 0.0f, 0.7f * H2, 0.0f);
    glass(G, g + 0.5f, 2.6f, D / 2.0f + 0.1f, 0.0f, 0.7f * H2, 0.0f);
    part_add(g_mesh_box, wall, 2.0f * W + g + 2.0f, 3.5f, D + 2.0f, 0.0f, 1.75f, 0.0f);
}

void landmark_garden_block(uint32_t wall, uint32_t G, float a, float b, float c) {
    float W = 14.0f + 6.0f * a;
    float D = 12.0f + 4.0f * b;
    float H = 7.0f + 3.0f * c;
    uint32_t canopy = rng_chance(0.5f) ? CANOPY_GREEN : CANOPY_BLUE;
    part_add(g_mesh_box, wall, W, H, D, 0.0f, H / 2.0f, 0.0f);
    glass(G, W + 0.12f, 3.2f, D + 0.12f, 0.0f, 2.1f, 0.0f);
    glass(G, W + 0.12f, 1.6f, D + 0.12f, 0.0f, H - 2.2f, 0.0f);
    part_add_detail(g_mesh_box, canopy, 0.9f * W, 0.2f, 1.8f, 0.0f, 4.0f, D / 2.0f + 0.9f)->paint_slot = 3;
    part_add(g_mesh_box, LAWN, 0.9f * W, 0.6f, 0.9f * D, 0.0f, H + 0.3f, 0.0f);
    const float xs[3] = {-0.28f * W, 0.0f, 0.28f * W};
    for (int i = 0; i < 3; i++) {
        part_add_detail(g_mesh_prism6, ROOF_TREE_TRUNK, 0.15f, 1.6f, 0.15f, xs[i], H + 1.4f, 0.15f * D);
        part_add_detail(g_mesh_ball, ROOF_TREE_CROWN, 1.4f, 1.3f, 1.4f, xs[i], H + 2.6f, 0.15f * D);
    }
    // With D = 12 the board stands at z = 5.64, between the edge of the lawn at 5.4 and the front
    // wall at 6.
    part_add_detail(g_mesh_box, NAME_BOARD, 0.94f * W, 1.0f, 0.2f, 0.0f, H + 0.5f, 0.47f * D);
}

}  // namespace

// v has to lie in 32 to 47; each form then gets four variants.
void building_landmark_model_build(int v) {
    int j = v - 32;
    model_begin();
    uint32_t wall = LANDMARK_WALL_COLOURS[rng_choice(6)];
    uint32_t G = GLASS_COLOURS[rng_bits(3)];
    float a = rng_float();
    float b = rng_float();
    uint32_t c_state = rng_next();
    float c = rng_unit_of(c_state);
    switch (j % 4) {
    case 0: landmark_glass_tower(wall, G, a, b, c); break;
    case 1: landmark_stepped_tower(wall, G, a, b, c_state); break;
    case 2: landmark_twin_towers(wall, G, a, b, c); break;
    default: landmark_garden_block(wall, G, a, b, c); break;
    }
    model_finish(KIND_BUILDING);
}
