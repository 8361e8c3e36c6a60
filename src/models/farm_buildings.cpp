// Farm and countryside structures: houses, hay bales, barns, silos and grain
// bins, water towers, windmills and farm fences.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "models/vehicle.h"
#include "render/mesh.h"

namespace {

constexpr uint8_t WINDOW_FLAGS = PART_DETAIL | PART_NIGHT_WINDOW;

constexpr uint32_t HOUSE_WINDOW = 0x28384C;
constexpr uint32_t PORCH_POST = 0xECE8DE;
constexpr uint32_t GARAGE_DOOR = 0xDCDCD6;
constexpr uint32_t HAY = 0xD6BA5C;
constexpr uint32_t BARN_TRIM_RED = 0xA02824;
constexpr uint32_t BARN_TRIM_WHITE = 0xF0F0EC;
constexpr uint32_t ROOF_SLATE = 0x505054;
constexpr uint32_t ROOF_TIN = 0x96969C;
constexpr uint32_t ROOF_RUST = 0x6E3228;
constexpr uint32_t SILO_DOME = 0xC8CCD2;
constexpr uint32_t SILO_CONE = 0x96969C;
constexpr uint32_t SILO_LADDER = 0x78787C;
constexpr uint32_t BIN = 0xC4C8CE;
constexpr uint32_t BIN_CONE = 0xB0B4BA;
constexpr uint32_t BIN_HOOP = 0x969AA0;
constexpr uint32_t WATER_TOWER_LEG = 0x96969C;
constexpr uint32_t PUMP_STEEL = 0x96969A;
constexpr uint32_t PUMP_BLADE = 0xE6E6E2;
constexpr uint32_t VANE_RED = 0xC83C32;
constexpr uint32_t MILL_WHITE = 0xECE8DE;
constexpr uint32_t MILL_BROWN = 0x966E50;
constexpr uint32_t MILL_CAP = 0x463C36;
constexpr uint32_t MILL_SAIL = 0xD2C8B4;
constexpr uint32_t MILL_DOOR = 0x50321E;
constexpr uint32_t TURBINE_TOWER = 0xF0F2F4;
constexpr uint32_t TURBINE_NACELLE = 0xECEEF0;
constexpr uint32_t TURBINE_BLADE = 0xF4F4F6;
constexpr uint32_t RAIL_FENCE = 0x826446;
constexpr uint32_t WHITE_FENCE = 0xF0F0EC;
constexpr uint32_t WIRE_POST = 0x6E563C;
constexpr uint32_t WIRE = 0x96969A;



// Tags a part just added with its paint slot; it takes the pointer directly from part_add. Parts
// not passed through here keep the slot they were created with.
void slot(ModelPart *p, uint8_t s) { p->paint_slot = s; }

// One colour of the current paint family, taken by one choice draw.
uint32_t paint_family_pick() {
    // The remainder keeps the row inside the 28 families whatever g_paint_family holds, and the
    // choice picks one of the row's five colours.
    return PAINT_FAMILIES[g_paint_family % 28u][rng_choice(5)];
}

// The outer posts are centred 7.6 apart, which is the length of the rails and wires, so those end
// at the middle of the outer posts. Changing one means changing the other.
void fence_posts(uint32_t colour) {
    static const float XS[5] = {-3.8f, -1.9f, 0.0f, 1.9f, 3.8f};
    for (int i = 0; i < 5; i++) part_add(g_mesh_box, colour, 0.15f, 1.3f, 0.15f, XS[i], 0.65f, 0.0f);
}

}  // namespace

// The variant number is unused, so houses differ only through their draws. All draws come before
// the first part; optional features take further draws only when present, which shifts everything
// drawn after them.
void house_model_build(int v) {
    (void)v;
    model_begin();
    float w = rng_span(6.5f, 4.5f);
    float d = rng_span(6.5f, 3.0f);
    bool two = rng_chance(0.3f);
    float h = two ? rng_span(5.4f, 1.0f) : rng_span(2.8f, 0.8f);
    float r = rng_span(1.2f, 2.0f);
    uint32_t paint = PAINT_COLOURS[rng_choice(24)];
    float t = rng_span(0.3f, 0.35f);
    uint32_t W = colour_lerp(paint, 0xE6E1D2, t);
    float u = rng_float();
    // One u blends the roof from brown (90, 60, 50) to blue-grey (70, 72, 80); u = 0.5 gives 80,
    // 66, 65.
    uint32_t R = rgb((int)(90.0f - 20.0f * u), (int)(60.0f + 12.0f * u), (int)(50.0f + 30.0f * u));
    float du = rng_span(-0.25f, 0.5f);
    float dx = du * w;
    uint32_t door = colour_drawn(80, 81, 50, 41, 30, 31);
    int k = 1 + (int)rng_choice(2);
    bool chimney = rng_chance(0.7f);
    float cx = 0.0f;
    uint32_t chimney_colour = 0;
    if (chimney) {
        float cu = rng_span(-0.35f, 0.7f);
        cx = cu * w;
        chimney_colour = colour_drawn(120, 41, 60, 21, 50, 11);
    }
    bool porch = rng_chance(0.45f);
    bool garage = rng_chance(0.4f);
    float side = 1.0f, g = 0.0f;
    if (garage) {
        side = rng_chance(0.5f) ? -1.0f : 1.0f;
        g = rng_span(3.4f, 1.0f);
    }
    // Height of the porch roof. A share of the wall height keeps it near the top of the ground
    // floor: 2.7 for two storeys with h = 6, 2.55 for one with h = 3.
    float p = two ? 0.45f * h : 0.85f * h;

    slot(part_add(g_mesh_box, W, w, h, d, 0.0f, h / 2.0f, 0.0f), 9);
    slot(part_add(g_mesh_roof, R, w + 0.6f, r, d + 0.6f, 0.0f, h + r / 2.0f, 0.0f), 18);
    slot(part_add(g_mesh_box, door, 1.0f, 2.0f, 0.12f, dx, 1.0f, d / 2.0f + 0.05f), 3);
    int rows = two ? 2 : 1;
    const float ys[2] = {1.6f, 4.3f};
    for (int row = 0; row < rows; row++)
        for (int m = -k; m <= k; m++) {
            // Skipping 0 leaves the middle of the front free and gives k windows on each side.
            // With w = 8, k = 1 puts them at ±3.36 and k = 2 adds ±1.68. The door moves with dx
            // and is not tested against them.
            if (m == 0) continue;
            part_add(g_mesh_box, HOUSE_WINDOW, 1.1f, 1.0f, 0.1f, 0.42f * w * (float)m / (float)k, ys[row],
                     d / 2.0f + 0.05f)->flags = WINDOW_FLAGS;
        }
    // The chimney starts just below the eaves and ends 0.1r + 0.4 above the ridge. With r = 2 it
    // spans h − 0.2 to h + 2.6, while the ridge is at h + 2.
    if (chimney) part_add_detail(g_mesh_box, chimney_colour, 0.7f, r + 0.8f, 0.7f, cx, h + 0.6f * r, -0.2f * d);
    if (porch) {
        slot(part_add(g_mesh_box, R, 0.6f * w, 0.15f, 1.8f, dx, p, d / 2.0f + 0.9f), 18);
        part_add_detail(g_mesh_box, PORCH_POST, 0.15f, p, 0.15f, dx - 0.28f * w, p / 2.0f, d / 2.0f + 1.7f);
        part_add_detail(g_mesh_box, PORCH_POST, 0.15f, p, 0.15f, dx + 0.28f * w, p / 2.0f, d / 2.0f + 1.7f);
    }
    if (garage) {
        // Half of both widths places the garage flush against the side wall. With w = 8, g = 4 and
        // side = 1 the centre is at 6 and the garage spans 4 to 8.
        float gx = side * (w + g) / 2.0f;
        slot(part_add(g_mesh_box, colour_shade(W, 0.95f), g, 2.8f, 0.85f * d, gx, 1.4f, 0.0f), 9);
        part_add_detail(g_mesh_box, GARAGE_DOOR, 0.75f * g, 2.1f, 0.1f, gx, 1.05f, 0.425f * d + 0.05f);
    }
    model_finish(KIND_HOUSE);
}

void hay_bale_model_build(int v) {
    model_begin();
    // Variant 0 is the round bale, a prism turned on its side and raised by half its 1.5 diameter;
    // variant 1 is a block.
    if (v == 0)
        part_add_rotated(g_mesh_prism8, HAY, 1.5f, 1.4f, 1.5f, 0.0f, 0.75f, 0.0f, 0.0f, 0.0f, SCENERY_PI / 2.0f);
    else
        part_add(g_mesh_box, HAY, 1.2f, 1.2f, 1.6f, 0.0f, 0.6f, 0.0f);
    model_finish(KIND_HAY_BALE);
}

void barn_model_build(int v) {
    model_begin();
    uint32_t B = BARN_WALL_COLOURS[v % 7];
    // Wall colour 2 gets red trim and the others white.
    uint32_t T = (v % 7 == 2) ? BARN_TRIM_RED : BARN_TRIM_WHITE;
    uint32_t R;
    // The roof takes one draw for slate and two otherwise, giving slate half of the barns and tin
    // and rust a quarter each.
    if (rng_chance(0.5f)) R = ROOF_SLATE;
    else R = rng_chance(0.5f) ? ROOF_TIN : ROOF_RUST;
    float w = rng_span(8.0f, 5.0f);
    float d = rng_span(12.0f, 8.0f);
    float h = rng_span(4.0f, 2.0f);
    bool cupola = rng_chance(0.4f);
    bool lean_to = rng_chance(0.4f);
    float s = 1.0f;
    if (lean_to) s = rng_chance(0.5f) ? -1.0f : 1.0f;

    slot(part_add(g_mesh_box, B, w, h, d, 0.0f, h / 2.0f, 0.0f), 1);
    // Odd variants get a broken roof line from two overlapping prisms: a wide one from h to h +
    // 2.2 and a narrower one from h + 1.8 to h + 3.4. Even variants have one roof that rises
    // 0.35w.
    if (v % 2 == 1) {
        slot(part_add(g_mesh_roof, R, w + 0.6f, 2.2f, d + 0.6f, 0.0f, h + 1.1f, 0.0f), 18);
        slot(part_add(g_mesh_roof, R, 0.62f * w, 1.6f, d + 0.6f, 0.0f, h + 2.6f, 0.0f), 18);
    } else {
        slot(part_add(g_mesh_roof, R, w + 0.6f, 0.35f * w, d + 0.6f, 0.0f, h + 0.175f * w, 0.0f), 18);
    }
    slot(part_add(g_mesh_box, T, 0.4f * w, 0.8f * h, 0.2f, 0.0f, 0.4f * h, d / 2.0f + 0.05f), 11);
    // The strip's front face lies 0.18 out from the wall and the door's 0.15, so the strip shows
    // as a bar across the door.
    part_add_detail(g_mesh_box, B, 0.38f * w, 0.15f, 0.22f, 0.0f, 0.4f * h, d / 2.0f + 0.07f);
    part_add_detail(g_mesh_box, T, 1.6f, 1.4f, 0.2f, 0.0f, h + 0.9f, d / 2.0f + 0.06f);
    if (cupola) {
        part_add(g_mesh_box, T, 1.4f, 1.2f, 1.4f, 0.0f, h + 0.35f * w + 0.5f, 0.0f);
        part_add(g_mesh_pyramid, R, 1.8f, 1.0f, 1.8f, 0.0f, h + 0.35f * w + 1.6f, 0.0f);
    }
    // The shed is 4 wide, so a centre 2 beyond the wall makes it touch the barn. With w = 10 and s
    // = −1 it spans −9 to −5, and the half turn in yaw mirrors its slope for that side.
    if (lean_to)
        slot(part_add_rotated(g_mesh_wedge, colour_shade(B, 0.9f), 4.0f, 2.6f, 0.8f * d, s * (w / 2.0f + 2.0f), 1.3f,
                              0.0f, s > 0.0f ? 0.0f : SCENERY_PI, 0.0f, 0.0f),
             1);
    model_finish(KIND_BARN);
}

void silo_model_build(int v) {
    model_begin();
    int form = v % 5;
    if (form < 4) {
        uint32_t S = SILO_COLOURS[form];
        float h = rng_span(9.0f, 9.0f);
        float D = rng_span(3.8f, 1.4f);
        bool dome = true;
        // Form 1 has a dome without a draw; the other three toss for dome or cone.
        if (form != 1) dome = rng_chance(0.5f);
        slot(part_add(g_mesh_prism8, S, D, h, D, 0.0f, h / 2.0f, 0.0f), 9);
        if (dome)
            part_add(g_mesh_ball, SILO_DOME, 1.02f * D, 0.55f * D, 1.02f * D, 0.0f, h, 0.0f);
        else
            part_add(g_mesh_cone6, SILO_CONE, 1.1f * D, 0.5f * D, 1.1f * D, 0.0f, h + 0.25f * D, 0.0f);
        uint32_t hoop = colour_shade(S, 0.8f);
        // Dividing by 5 spaces four hoops evenly and leaves both ends free: with h = 10 they sit
        // at 2, 4, 6 and 8.
        for (int k = 1; k <= 4; k++)
            part_add_detail(g_mesh_prism8, hoop, 1.01f * D, 0.12f, 1.01f * D, 0.0f, (float)k * h / 5.0f, 0.0f);
        part_add_detail(g_mesh_box, SILO_LADDER, 0.4f, h, 0.1f, 0.0f, h / 2.0f, D / 2.0f + 0.05f);
    } else {
        // Only variants with v % 5 = 4 arrive here, and v % 3 sets their bin count: v = 4 gives 2
        // bins, 9 gives 1 and 14 gives 3.
        int n = v % 3 + 1;
        float centre = (float)(v % 3) / 2.0f;
        for (int i = 0; i < n; i++) {
            float D = rng_span(5.0f, 2.0f);
            float h = rng_span(5.0f, 3.0f);
            // The row is centred on x = 0, each bin using its own diameter for its offset. A pair
            // ends up exactly 1 apart whatever the two diameters are.
            float x = ((float)i - centre) * (D + 1.0f);
            part_add(g_mesh_prism12, BIN, D, h, D, x, h / 2.0f, 0.0f);
            part_add(g_mesh_cone6, BIN_CONE, 1.05f * D, 0.35f * D, 1.05f * D, x, h + 0.17f * D, 0.0f);
            for (int k = 1; k <= 3; k++)
                part_add_detail(g_mesh_prism12, BIN_HOOP, 1.01f * D, 0.1f, 1.01f * D, x, (float)k * h / 4.0f, 0.0f);
        }
    }
    model_finish(KIND_SILO);
}

void water_tower_model_build(int v) {
    model_begin();
    uint32_t K = WATER_TOWER_TANK_COLOURS[v % 5];
    // Drawn before the form is known, so the third form takes this draw too although it paints no
    // band.
    uint32_t N = paint_family_pick();
    float H = rng_span(13.0f, 9.0f);
    // The tank colour repeats every 5 variants and the form every 3, so the pairing repeats only
    // after 15.
    switch (v % 3) {
    case 0:
        // The legs end at H − 2, which is the underside of the tank: it is 4 tall and centred at
        // H. Its cone then starts at H + 2.
        model_add_leaning_legs(WATER_TOWER_LEG, 0.3f, H - 2.0f, 0.3f, 2.2f, (H - 2.0f) / 2.0f, 0.08f);
        slot(part_add(g_mesh_prism8, K, 6.5f, 4.0f, 6.5f, 0.0f, H, 0.0f), 9);
        slot(part_add(g_mesh_cone6, colour_shade(K, 0.8f), 7.0f, 2.2f, 7.0f, 0.0f, H + 3.1f, 0.0f), 18);
        part_add_detail(g_mesh_prism8, N, 6.6f, 1.0f, 6.6f, 0.0f, H, 0.0f);
        break;
    case 1:
        part_add(g_mesh_prism8, K, 1.6f, H, 1.6f, 0.0f, H / 2.0f, 0.0f);
        slot(part_add(g_mesh_ball, K, 7.5f, 6.5f, 7.5f, 0.0f, H + 2.5f, 0.0f), 9);
        part_add_detail(g_mesh_prism8, N, 7.0f, 1.0f, 7.0f, 0.0f, H + 2.5f, 0.0f);
        break;
    default:
        part_add(g_mesh_cone6, K, 5.0f, H, 5.0f, 0.0f, H / 2.0f, 0.0f);
        slot(part_add(g_mesh_prism12, K, 9.0f, 3.5f, 9.0f, 0.0f, H + 1.5f, 0.0f), 9);
        part_add(g_mesh_cone6, colour_shade(K, 0.85f), 9.2f, 1.6f, 9.2f, 0.0f, H + 4.0f, 0.0f);
        break;
    }
    model_finish(KIND_WATER_TOWER);
}

void windmill_model_build(int v) {
    model_begin();
    // All three forms take this one draw. It sets the height of the pump and the turbine, but only
    // the wall colour of the tower mill, whose size is fixed.
    float u = rng_float();
    switch (v % 3) {
    case 0: {  // farm wind pump
        float H = 8.0f + 4.0f * u;
        model_add_leaning_legs(PUMP_STEEL, 0.15f, H, 0.15f, 0.8f, H / 2.0f, 0.06f);
        // Gives 12, 14, 16 or 18 blades, spread evenly round the hub by the angle below.
        int n = 2 * (v % 4) + 12;
        for (int j = 0; j < n; j++) {
            float a = 2.0f * SCENERY_PI * (float)j / (float)n;
            part_add_rotated(g_mesh_box, PUMP_BLADE, 0.25f, 1.4f, 0.04f, 1.1f * sinf(a), H + 1.1f * cosf(a), 0.6f,
                             0.0f, 0.0f, -a);
        }
        uint32_t vane = rng_chance(0.5f) ? VANE_RED : PUMP_BLADE;
        // The vane reaches from the axis back to z = −2.4, behind the wheel, which sits at z =
        // 0.6.
        part_add(g_mesh_box, vane, 0.1f, 0.6f, 2.4f, 0.0f, H, -1.2f);
        break;
    }
    case 1: {  // tower mill
        slot(part_add(g_mesh_cone6, u < 0.5f ? MILL_WHITE : MILL_BROWN, 6.0f, 10.0f, 6.0f, 0.0f, 5.0f, 0.0f), 1);
        part_add(g_mesh_pyramid, MILL_CAP, 3.6f, 2.2f, 3.6f, 0.0f, 10.4f, 0.0f);
        for (int j = 0; j < 4; j++) {
            float a = 0.4f + 1.5708f * (float)j;
            part_add_rotated(g_mesh_box, MILL_SAIL, 1.4f, 7.0f, 0.08f, 3.6f * sinf(a), 10.0f + 3.6f * cosf(a), 2.2f,
                             0.0f, 0.0f, -a);
        }
        part_add_detail(g_mesh_box, MILL_DOOR, 1.1f, 2.0f, 0.1f, 0.0f, 1.0f, 2.6f);
        break;
    }
    default: {  // wind turbine
        float H = 30.0f + 12.0f * u;
        part_add(g_mesh_cone6, TURBINE_TOWER, 2.2f, H, 2.2f, 0.0f, H / 2.0f, 0.0f);
        part_add(g_mesh_box, TURBINE_NACELLE, 1.6f, 1.6f, 4.0f, 0.0f, H, 0.6f);
        // The rotor's starting angle grows with v, so turbines do not all stand in the same pose.
        // The blades follow a third of a turn apart, just in front of the nacelle, whose front is
        // at z = 2.6.
        float a0 = 0.3f * (float)v;
        const float as[3] = {a0, a0 + 2.0944f, a0 + 4.1888f};
        for (int j = 0; j < 3; j++)
            part_add_rotated(g_mesh_box, TURBINE_BLADE, 1.0f, 15.0f, 0.15f, 7.5f * sinf(as[j]),
                             H + 7.5f * cosf(as[j]), 2.7f, 0.0f, 0.0f, -as[j]);
        break;
    }
    }
    model_finish(KIND_WINDMILL);
}

void farm_fence_model_build(int v) {
    model_begin();
    // Variants 5, 6 and 7 repeat forms 0, 1 and 2. Those forms take no draws, so the repeats match
    // the originals part for part; only the wall and the hedge draw a colour.
    int form = v < 5 ? v : v - 5;
    switch (form) {
    case 0:
        fence_posts(RAIL_FENCE);
        part_add(g_mesh_box, RAIL_FENCE, 7.6f, 0.14f, 0.08f, 0.0f, 1.0f, 0.0f);
        part_add(g_mesh_box, RAIL_FENCE, 7.6f, 0.14f, 0.08f, 0.0f, 0.6f, 0.0f);
        break;
    case 1:
        fence_posts(WHITE_FENCE);
        part_add(g_mesh_box, WHITE_FENCE, 7.6f, 0.14f, 0.08f, 0.0f, 1.0f, 0.0f);
        part_add(g_mesh_box, WHITE_FENCE, 7.6f, 0.14f, 0.08f, 0.0f, 0.6f, 0.0f);
        part_add(g_mesh_box, WHITE_FENCE, 7.6f, 0.14f, 0.08f, 0.0f, 0.25f, 0.0f);
        break;
    case 2:
        fence_posts(WIRE_POST);
        part_add(g_mesh_box, WIRE, 7.6f, 0.03f, 0.03f, 0.0f, 0.4f, 0.0f);
        part_add(g_mesh_box, WIRE, 7.6f, 0.03f, 0.03f, 0.0f, 0.75f, 0.0f);
        part_add(g_mesh_box, WIRE, 7.6f, 0.03f, 0.03f, 0.0f, 1.1f, 0.0f);
        break;
    case 3: {  // stone wall
        float u = rng_float();
        // A shared u lowers the channels nearly together, so the stone changes brightness and
        // hardly any hue: u = 0.5 gives 135, 131, 122.
        uint32_t G = rgb((int)(150.0f - 30.0f * u), (int)(146.0f - 30.0f * u), (int)(136.0f - 28.0f * u));
        part_add(g_mesh_box, G, 7.6f, 1.0f, 0.6f, 0.0f, 0.5f, 0.0f);
        // The coping is 0.1 deeper than the wall and overhangs it by 0.05 on both faces. It starts
        // at 0.975, slightly inside the wall's top at 1.
        part_add_detail(g_mesh_box, colour_shade(G, 0.85f), 7.6f, 0.15f, 0.7f, 0.0f, 1.05f, 0.0f);
        break;
    }
    default: {  // hedge
        float u = rng_float();
        uint32_t c = rgb((int)(60.0f + 20.0f * u), (int)(110.0f + 20.0f * u), (int)(50.0f + 10.0f * u));
        part_add(g_mesh_box, c, 7.6f, 1.4f, 0.9f, 0.0f, 0.7f, 0.0f);
        break;
    }
    }
    model_finish(KIND_FARM_FENCE);
}

void house_models_build() {
    for (int v = 0; v < 32; v++) house_model_build(v);
}

void hay_bale_models_build() {
    for (int v = 0; v < 2; v++) hay_bale_model_build(v);
}

void farm_building_models_build() {
    for (int v = 0; v < 32; v++) barn_model_build(v);
    for (int v = 0; v < 32; v++) silo_model_build(v);
    for (int v = 0; v < 32; v++) water_tower_model_build(v);
    for (int v = 0; v < 32; v++) windmill_model_build(v);
}

void farm_fence_models_build() {
    for (int v = 0; v < 8; v++) farm_fence_model_build(v);
}
