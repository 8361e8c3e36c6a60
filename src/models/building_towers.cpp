// City towers (Building variants 0..31): tiered box or cylinder towers and
// four special forms, with roof items, a rooftop billboard, a side sign, an
// awning and a door.
#include "models/colours.h"
#include "models/facade.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "render/mesh.h"

namespace {

// Builds the city towers from a randomly drawn size, colours and body form.
// building_tower_model_build fills a Tower, and tower_tiers or tower_special adds the body and
// writes the roof footprint back into it; tower_roof reads those fields, so it has to come after.
// Towers up to 15.0 high get a single box, while taller ones get tiers or now and then a special
// form. Which draws are made depends on earlier results, so adding, dropping or moving one shifts
// what is drawn after it in the model.
constexpr uint8_t GLASS_FLAGS = PART_DETAIL | PART_NOT_MAIN | PART_NIGHT_WINDOW;  // 0x29
constexpr uint8_t LAMP_FLAGS = PART_DETAIL | PART_GLOW;                          // 0x05

constexpr uint32_t WATER_TANK = 0x8C6E50;
constexpr uint32_t ANTENNA = 0x96969C;
constexpr uint32_t BEACON = 0xFF3C32;
constexpr uint32_t HELIPAD = 0x3C3E42;
constexpr uint32_t BOARD_LEG = 0x5A5A60;
constexpr uint32_t BOARD = 0x1E1E22;
constexpr uint32_t DISC_MAST = 0xAAAAB0;
constexpr uint32_t DOOR = 0x3C3228;

// Paint slots: 1 body, 9 body lightened, 3 third colour, 18 second colour
// darkened, 19 third colour darkened.
constexpr uint8_t SLOT_BODY = 1;
constexpr uint8_t SLOT_BODY_LIGHT = 9;
constexpr uint8_t SLOT_THIRD = 3;
constexpr uint8_t SLOT_SECOND_DARK = 18;
constexpr uint8_t SLOT_THIRD_DARK = 19;

// W, D and H hold the drawn size, while the roof fields describe where roof items are placed and
// can be smaller than the top surface. P is the paint slot for body parts.
struct Tower {
    float W, D, H;
    uint32_t wall, trim;
    uint8_t P;
    // Roof footprint, centre and height after the body is built.
    float Wr, Dr, xr, zr, yr;
};

void slot(ModelPart *p, uint8_t s) { p->paint_slot = s; }

// Box or cylinder tiers; returns true when the tower got a cap instead of
// roof items.
bool tower_tiers(Tower &t, bool cylinder, int N) {
    float base = 0.0f;
    float fw = t.W, fd = t.D, x = 0.0f, z = 0.0f;
    for (int k = 0; k < N; k++) {
        float h;
        if (k != N - 1) {
            // A lower tier takes 0.45 to 0.7 of the height still left and the last takes the rest:
            // H = 40 with u = 0.5 twice gives 20, 10 and 10.
            float u = rng_span(0.45f, 0.25f);
            h = (t.H - base) * u;
        } else {
            h = t.H - base;
        }
        // This minimum can carry the stack past t.H, so the roof height is taken from base and not
        // from t.H.
        if (h < 3.0f) h = 3.0f;
        uint32_t colour = t.wall;
        if (k >= 1) {
            float sh = rng_span(0.92f, 0.14f);
            colour = colour_shade(t.wall, sh);
        }
        if (!cylinder) {
            slot(part_add(g_mesh_box, colour, fw, h, fd, x, base + h / 2.0f, z), t.P);
            int s = (int)rng_choice(6);
            // Style 5 survives only 0.4 of the times it is drawn, about one box tier in 15;
            // otherwise one of 0 to 4 replaces it.
            if (s == 5 && rng_chance(0.6f)) s = (int)rng_choice(5);
            uint32_t frame = k == 0 ? t.wall : colour_shade(t.wall, 0.95f);
            building_add_facade(frame, t.trim, s, fw, h, fd, x, base, z);
        } else {
            float m = fw < fd ? fw : fd;
            slot(part_add(g_mesh_prism12, colour, m, h, m, x, base + h / 2.0f, z), t.P);
            if (rng_next() & 1u) {
                int F = 6 + (int)rng_choice(5);
                for (int i = 0; i < F; i++) {
                    float width = rng_span(0.6f, 0.4f);
                    // Spreads F strips round the cylinder and turns each by the angle it stands
                    // at, so it faces outward. With F = 8, strip 2 has a yaw of 1.57 and stands at
                    // x + m / 2.
                    float yaw = 6.28f * (float)i / (float)F;
                    ModelPart *p = part_add_rotated(g_mesh_box, t.trim, width, h - 3.0f, 0.2f,
                                                    x + sinf(yaw) * m / 2.0f, base + h / 2.0f,
                                                    z + cosf(yaw) * m / 2.0f, yaw, 0.0f, 0.0f);
                    p->flags = GLASS_FLAGS;
                }
            } else {
                float q = rng_span(2.8f, 1.2f);
                float b = rng_span(0.8f, 0.8f);
                // The cast truncates, so h = 20 and q = 3.2 give 6 rings. A tier lower than q gets
                // none, and the division by count in the loop is then not reached.
                int count = (int)(h / q);
                if (count > 8) count = 8;
                for (int i = 0; i < count; i++) {
                    ModelPart *p = part_add(g_mesh_prism12, t.trim, m + 0.15f, b, m + 0.15f, x,
                                            base + 2.2f + (h - 3.0f) * (float)i / (float)count, z);
                    p->flags = GLASS_FLAGS;
                }
            }
        }
        // The next tier shrinks by f and moves only within the margin this leaves. From x = 0, fw
        // = 10, f = 0.6 and ux = 1 shift it by 2, so it spans -1 to 5, flush with the old edge.
        // The shifts need the old fw and fd, so those are updated afterwards. All this also runs
        // after the last tier, which makes the roof footprint smaller than the top tier.
        float f = rng_span(0.6f, 0.25f);
        float ux = rng_span(-1.0f, 2.0f);
        x += 0.5f * fw * (1.0f - f) * ux;
        float uz = rng_span(-1.0f, 2.0f);
        z += 0.5f * fd * (1.0f - f) * uz;
        fw = f * fw;
        fd = f * fd;
        base += h;
    }
    t.Wr = fw;
    t.Dr = fd;
    t.xr = x;
    t.zr = z;
    t.yr = base;
    // Box towers skip this draw. The ball is centred at roof height, so half of its 0.6 × m height
    // rises above the roof.
    if (cylinder && rng_chance(0.5f)) {
        float m = t.Wr < t.Dr ? t.Wr : t.Dr;
        slot(part_add(g_mesh_ball, colour_shade(t.wall, 0.85f), m / 0.8f, 0.6f * m, m / 0.8f, t.xr, t.yr, t.zr),
             SLOT_SECOND_DARK);
        return true;
    }
    return false;
}

// Special forms 0, 1 and 3; returns false for form 2, which has no roof.
bool tower_special(Tower &t, int form) {
    float e = t.H / 3.0f;
    t.xr = 0.0f;
    t.zr = 0.0f;
    t.yr = t.H;
    switch (form) {
    case 0: {  // twisted slabs
        int n = 5 + (int)rng_bits(3);
        float tau = rng_span(0.08f, 0.12f);
        float fn = (float)n;
        for (int i = 0; i < n; i++) {
            float yaw = tau * (float)i;
            slot(part_add_rotated(g_mesh_box, t.wall, t.W, t.H / fn, t.D, 0.0f, ((float)i + 0.5f) * t.H / fn, 0.0f,
                                  yaw, 0.0f, 0.0f),
                 t.P);
            ModelPart *band = part_add_rotated(g_mesh_box, t.trim, t.W + 0.14f, 0.4f * t.H / fn, t.D + 0.14f, 0.0f,
                                               ((float)i + 0.55f) * t.H / fn, 0.0f, yaw, 0.0f, 0.0f);
            band->flags = GLASS_FLAGS;
        }
        t.Wr = 0.5f * t.W;
        t.Dr = 0.5f * t.D;
        return true;
    }
    case 1: {  // staggered thirds
        // u is drawn afresh for each third; the middle one moves toward +x and the other two
        // toward -x.
        for (int i = 0; i < 3; i++) {
            float u = rng_span(0.15f, 0.15f);
            float ox = t.W * u;
            if (i != 1) ox = -ox;
            slot(part_add(g_mesh_box, colour_shade(t.wall, 1.0f - 0.05f * (float)i), t.W, e, t.D, ox,
                          e * (float)i + e / 2.0f, 0.0f),
                 t.P);
            int style = (int)rng_bits(3);
            building_add_facade(t.wall, t.trim, style, t.W, e, t.D, ox, e * (float)i, 0.0f);
        }
        t.Wr = 0.6f * t.W;
        t.Dr = 0.6f * t.D;
        return true;
    }
    case 2: {  // cylinder tower with a disc on top
        // This form leaves Wr and Dr at zero, so its false return has to keep the caller away from
        // tower_roof.
        float w0 = rng_span(3.0f, 2.0f);
        float g = rng_span(9.0f, 5.0f);
        slot(part_add(g_mesh_prism12, t.wall, w0, t.H, w0, 0.0f, t.H / 2.0f, 0.0f), SLOT_BODY_LIGHT);
        slot(part_add(g_mesh_prism12, colour_shade(t.wall, 1.1f), g, 0.35f * g, g, 0.0f, t.H + 0.17f * g, 0.0f),
             SLOT_SECOND_DARK);
        ModelPart *ring = part_add(g_mesh_prism12, t.trim, g + 0.15f, 0.15f * g, g + 0.15f, 0.0f, t.H + 0.17f * g, 0.0f);
        ring->flags = GLASS_FLAGS;
        part_add_detail(g_mesh_prism6, DISC_MAST, 0.3f, 8.0f, 0.3f, 0.0f, t.H + 0.35f * g + 4.0f, 0.0f);
        slot(part_add(g_mesh_box, t.wall, 0.6f * t.W, 4.0f, 0.6f * t.D, 0.0f, 2.0f, 0.0f), SLOT_BODY_LIGHT);
        return false;
    }
    default: {  // stacked thirds
        // Widens upward by factors of 0.75, 0.95 and 1.15, so the roof footprint of 0.9 stays
        // inside the top third.
        for (int i = 0; i < 3; i++) {
            float k = 0.75f + 0.2f * (float)i;
            slot(part_add(g_mesh_box, t.wall, k * t.W, e, k * t.D, 0.0f, e * (float)i + e / 2.0f, 0.0f), t.P);
            int style = (int)rng_choice(3);
            building_add_facade(t.wall, t.trim, style, k * t.W, e, k * t.D, 0.0f, e * (float)i, 0.0f);
        }
        t.Wr = 0.9f * t.W;
        t.Dr = 0.9f * t.D;
        return true;
    }
    }
}

void tower_roof(const Tower &t) {
    float Wr = t.Wr, Dr = t.Dr, xr = t.xr, zr = t.zr, yr = t.yr;
    int T = (int)rng_choice(6);
    float a = 0.0f;
    if (T == 1 || T == 3) a = rng_span(4.0f, 6.0f);
    // L serves two uses that cannot meet: the pyramid's height when T is 2, and the chance of a
    // billboard when it is not. The default of 1.0 stands when a low tower skips the draw.
    float L = 1.0f;
    if (!(t.H <= 15.0f && T == 2)) L = rng_float();

    if (T == 0 || T == 3)
        part_add_detail(g_mesh_prism6, WATER_TANK, 2.2f, 2.0f, 2.2f, xr - 0.25f * Wr, yr + 1.4f, zr + 0.2f * Dr);
    if (T == 1 || T == 3) {
        part_add_detail(g_mesh_prism6, ANTENNA, 0.18f, a, 0.18f, xr + 0.2f * Wr, yr + a / 2.0f, zr);
        ModelPart *p = part_add(g_mesh_box, BEACON, 0.4f, 0.4f, 0.4f, xr + 0.2f * Wr, yr + a, zr);
        p->flags = LAMP_FLAGS;
    }
    if (T == 2 && t.H > 15.0f)
        slot(part_add(g_mesh_pyramid, colour_shade(t.wall, 0.8f), 0.7f * Wr, 4.0f + 5.0f * L, 0.7f * Dr, xr,
                      yr + 2.5f, zr),
             SLOT_SECOND_DARK);
    if (T == 4 && t.H > 15.0f)
        part_add_detail(g_mesh_prism10, HELIPAD, 0.6f * Wr, 0.15f, 0.6f * Wr, xr, yr + 0.1f, zr);
    if (T == 0 || T == 5)
        slot(part_add_detail(g_mesh_box, colour_shade(t.wall, 0.8f), 0.3f * Wr, 1.6f, 0.3f * Dr, xr + 0.15f * Wr,
                             yr + 0.8f, zr - 0.1f * Dr),
             SLOT_SECOND_DARK);

    if (T != 2 && L < 0.3f) {
        float w = 0.9f * Wr;
        if (w > 10.0f) w = 10.0f;
        float hb = 0.45f * w;
        // For Wr = 10 the board is 9 wide and 4.05 high, with its lower edge at yr + 1.4. The legs
        // are then 3.625 high and end 0.2 above its centre, behind it.
        float g = hb / 2.0f + 1.6f;
        float zb = zr + 0.25f * Dr;
        part_add_detail(g_mesh_box, BOARD_LEG, 0.25f, g, 0.25f, xr - 0.35f * w, yr + g / 2.0f, zb - 0.2f);
        part_add_detail(g_mesh_box, BOARD_LEG, 0.25f, g, 0.25f, xr + 0.35f * w, yr + g / 2.0f, zb - 0.2f);
        ModelPart *board = part_add(g_mesh_box, BOARD, w, hb, 0.25f, xr, yr + 1.4f + hb / 2.0f, zb);
        board->flags = PART_NIGHT_GLOW;
        model_panel_add(xr, yr + 1.4f + hb / 2.0f, zb + 0.14f, 0.47f * w, 0.45f * hb, 0.0f);
    }
}

void tower_side_sign(const Tower &t) {
    if (!(t.H < 22.0f)) return;
    if (!rng_chance(0.25f)) return;
    float side = rng_chance(0.5f) ? -1.0f : 1.0f;
    float ys = 0.6f * t.H;
    if (ys > 9.0f) ys = 9.0f;
    float n = 0.35f * t.D;
    if (n > 4.5f) n = 4.5f;
    ModelPart *sign = part_add(g_mesh_box, BOARD, 0.2f, 1.6f * n, 2.1f * n, side * (t.W / 2.0f + 0.1f), ys, 0.0f);
    sign->flags = PART_NIGHT_GLOW;
    // The yaw turns the panel away from the wall on the chosen side, and 0.22 puts it 0.02 in
    // front of the board's face.
    model_panel_add(side * (t.W / 2.0f + 0.22f), ys, 0.0f, 0.98f * n, 0.74f * n, side * SCENERY_PI / 2.0f);
}

void tower_awning(const Tower &t) {
    if (!rng_chance(0.5f)) return;
    float u = rng_span(0.4f, 0.4f);
    float width = t.W * u;
    // Separate statements fix the order of the three draws, which a single expression would leave
    // open. The ranges are 40 to 200 for red, 40 to 120 for green and 40 to 80 for blue.
    int r = 40 + (int)rng_choice(161);
    int g = 40 + (int)rng_choice(81);
    int b = 40 + (int)rng_choice(41);
    uint32_t c = (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    slot(part_add_detail(g_mesh_box, c, width, 0.3f, 2.2f, 0.0f, 3.4f, t.D / 2.0f + 1.1f), SLOT_THIRD);
}

}  // namespace

void building_tower_model_build(int v) {
    model_begin();
    Tower t{};
    t.W = rng_span(10.0f, 8.0f);
    t.D = rng_span(10.0f, 8.0f);
    // Every fourth variant is 8 to 14 high and the others 16 to 46, so the tests against 15.0
    // split the towers by v.
    t.H = (v % 4 == 0) ? rng_span(8.0f, 6.0f) : rng_span(16.0f, 30.0f);
    float c = rng_float();
    uint32_t A = TOWER_WALL_COLOURS[rng_bits(7)];
    t.wall = A;
    if (c >= 0.7f) {
        uint32_t B = TOWER_WALL_COLOURS[rng_bits(7)];
        float blend = rng_float();
        t.wall = colour_lerp(A, B, blend);
    }
    // Drawn even when the trim is derived from the wall, so both cases use the same number of
    // draws.
    uint32_t trim_pick = rng_bits(7);
    // Blue-grey and teal walls get a darker shade of themselves as trim.
    t.trim = (t.wall == 0x5C7A96 || t.wall == 0x548C8C) ? colour_shade(t.wall, 0.55f)
                                                         : TOWER_TRIM_COLOURS[trim_pick];
    t.P = t.H > 15.0f ? SLOT_BODY_LIGHT : SLOT_BODY;

    bool has_roof = true;
    if (t.H <= 15.0f) {
        has_roof = !tower_tiers(t, false, 1);
    } else if (rng_chance(0.16f)) {
        int form = (int)rng_bits(3);
        // tower_special returns true when the tower still needs a roof, the reverse of
        // tower_tiers, whose result is negated.
        has_roof = tower_special(t, form);
        if (!has_roof) {
            // The disc tower goes straight on to its door.
            slot(part_add(g_mesh_box, DOOR, 3.0f, 2.6f, 0.3f, 0.0f, 1.3f, t.D / 2.0f + 0.1f), SLOT_THIRD_DARK);
            model_finish(KIND_BUILDING);
            return;
        }
    } else {
        float r = rng_float();
        int N = 1 + (int)rng_choice(3);
        has_roof = !tower_tiers(t, r < 0.22f, N);
    }
    if (has_roof) {
        tower_roof(t);
        tower_side_sign(t);
    }
    tower_awning(t);
    slot(part_add(g_mesh_box, DOOR, 3.0f, 2.6f, 0.3f, 0.0f, 1.3f, t.D / 2.0f + 0.1f), SLOT_THIRD_DARK);
    model_finish(KIND_BUILDING);
}
