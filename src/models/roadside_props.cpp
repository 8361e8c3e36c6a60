// Small fixed props along roads and in towns. Only the billboard draws from
// g_rng; everything else follows the variant number.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "models/vehicle.h"
#include "render/mesh.h"

namespace {

// Assembles small props from boxes, prisms, cones and balls whose sizes and positions are
// literals. Each builder opens a model with model_begin, adds its parts and closes it with
// model_finish under its kind, so the three steps must keep that order. A part is given as three
// sizes and then its centre, which is why a part standing on the ground has y equal to half its
// height. The functions at the end of the file run the builders in ascending variant order. A few
// parts also get flags or a paint slot through the pointer that part_add returns.
constexpr uint32_t FENCE_BROWN = 0x785A3C;
constexpr uint32_t FENCE_WHITE = 0xF0F0EC;
constexpr uint32_t SIGN_POST = 0x96969A;
constexpr uint32_t WOOD_POLE = 0x6E5037;
constexpr uint32_t INSULATOR = 0x788C78;
constexpr uint32_t LAMP_POLE = 0x5A5E64;
constexpr uint32_t LAMP_HEAD = 0xFAF0C8;
constexpr uint32_t BILLBOARD_LEG = 0x6E6E72;
constexpr uint32_t PUMP_DISPLAY = 0x1E1E22;
constexpr uint32_t FUEL_TANK = 0xECECE6;
constexpr uint32_t SADDLE = 0x505054;
constexpr uint32_t TANK_BAND = 0xC82828;
constexpr uint32_t MAILBOX = 0x323C6E;
constexpr uint32_t HYDRANT = 0xD22824;
constexpr uint32_t HYDRANT_NOZZLE = 0xC8C8C8;
constexpr uint32_t CONE_ORANGE = 0xFA7814;
constexpr uint32_t BARREL_RING = 0xF0C81E;
constexpr uint32_t SHELTER_ROOF = 0x3C78AA;
constexpr uint32_t SHELTER_POST = 0xA0A0A6;
constexpr uint32_t SHELTER_WALL = 0x78A0BE;
constexpr uint32_t BENCH = 0x6E5037;
constexpr uint32_t SIGNAL_GREY = 0x464A50;
constexpr uint32_t SIGNAL_HEAD = 0x24261E;
// The renderer finds the signal lamps by these exact colours.
constexpr uint32_t SIGNAL_LAMPS[3] = {0xFF281E, 0xFFBE14, 0x28FF6E};
constexpr uint32_t FOUNTAIN_WATER = 0x50AADC;
constexpr uint32_t FOUNTAIN_JET = 0xBEE6FF;
constexpr uint32_t SHRUB = 0x3C823C;
constexpr uint32_t SOIL = 0x46783C;
constexpr uint32_t DUMPSTER_WHEEL = 0x1E1E1E;

// Lets a builder tag the part that part_add returns within the same expression. It writes straight
// through p, so p must point to a part.
void slot(ModelPart *p, uint8_t s) { p->paint_slot = s; }

void fence_model_build(int v) {
    uint32_t c = v == 0 ? FENCE_BROWN : FENCE_WHITE;
    model_begin();
    // The outer posts end at 1.8 + 0.075 = 1.875, and the 3.8 wide rails reach 1.9, so the rails
    // run just past them.
    static const float XS[3] = {-1.8f, 0.0f, 1.8f};
    for (int i = 0; i < 3; i++) part_add(g_mesh_box, c, 0.15f, 1.2f, 0.15f, XS[i], 0.6f, 0.0f);
    part_add(g_mesh_box, c, 3.8f, 0.12f, 0.08f, 0.0f, 0.9f, 0.0f);
    part_add(g_mesh_box, c, 3.8f, 0.12f, 0.08f, 0.0f, 0.5f, 0.0f);
    model_finish(KIND_FENCE);
}

// v indexes ROAD_SIGN_COLOURS, which has four entries, so it must stay within 0 to 3.
void road_sign_model_build(int v) {
    model_begin();
    part_add(g_mesh_box, SIGN_POST, 0.1f, 2.6f, 0.1f, 0.0f, 1.3f, 0.0f);
    // Variant 1 gets a square plate, the others a wide one. Either plate spans z 0.03 to 0.09
    // while the post ends at 0.05, so the plate covers the post from the front.
    if (v == 1)
        part_add(g_mesh_box, ROAD_SIGN_COLOURS[v], 1.0f, 1.0f, 0.06f, 0.0f, 2.5f, 0.06f);
    else
        part_add(g_mesh_box, ROAD_SIGN_COLOURS[v], 1.6f, 0.9f, 0.06f, 0.0f, 2.5f, 0.06f);
    model_finish(KIND_ROAD_SIGN);
}

void power_pole_model_build() {
    model_begin();
    part_add(g_mesh_prism6, WOOD_POLE, 0.3f, 9.0f, 0.3f, 0.0f, 4.5f, 0.0f);
    part_add(g_mesh_box, WOOD_POLE, 2.4f, 0.16f, 0.16f, 0.0f, 8.3f, 0.0f);
    // The insulator's underside is at 8.5 - 0.125 = 8.375 and the crossarm's top at 8.38, so it
    // stands on the arm with no visible gap.
    part_add_detail(g_mesh_box, INSULATOR, 0.12f, 0.25f, 0.12f, 1.0f, 8.5f, 0.0f);
    model_finish(KIND_POWER_POLE);
}

void street_lamp_model_build() {
    model_begin();
    part_add(g_mesh_prism6, LAMP_POLE, 0.2f, 7.0f, 0.2f, 0.0f, 3.5f, 0.0f);
    // The arm starts at the pole's axis and runs to z = 1.6. The head is centred at 1.5 and
    // overlaps the arm's underside slightly, which keeps the two joined.
    part_add(g_mesh_box, LAMP_POLE, 0.12f, 0.12f, 1.6f, 0.0f, 6.9f, 0.8f);
    part_add(g_mesh_box, LAMP_HEAD, 0.4f, 0.15f, 0.6f, 0.0f, 6.8f, 1.5f)->flags = PART_GLOW;
    model_finish(KIND_STREET_LAMP);
}

void billboard_model_build() {
    model_begin();
    // The modulo keeps the family index below 28 whatever g_paint_family holds. The colour comes
    // from shared state and a draw, so moving this call changes what later users of g_rng receive.
    uint32_t board = PAINT_FAMILIES[g_paint_family % 28u][rng_choice(5)];
    part_add(g_mesh_box, BILLBOARD_LEG, 0.3f, 5.0f, 0.3f, -2.5f, 2.5f, 0.0f);
    part_add(g_mesh_box, BILLBOARD_LEG, 0.3f, 5.0f, 0.3f, 2.5f, 2.5f, 0.0f);
    // The board spans y 4.7 to 8.5 and the legs end at 5.0, so they overlap by 0.3 and the board
    // does not float.
    ModelPart *p = part_add(g_mesh_box, board, 8.0f, 3.8f, 0.25f, 0.0f, 6.6f, 0.0f);
    p->flags = PART_NIGHT_GLOW;
    p->paint_slot = 1;
    // A photo on each face of the board.
    model_panel_add(0.0f, 6.6f, 0.14f, 3.75f, 1.7f, 0.0f);
    // The board's faces lie at z = ±0.125, so panels at ±0.14 clear them by 0.015 and do not
    // flicker against the surface. The half turn makes this one face the other way.
    model_panel_add(0.0f, 6.6f, -0.14f, 3.75f, 1.7f, SCENERY_PI);
    model_finish(KIND_BILLBOARD);
}

void gas_pump_model_build(int v) {
    // Variant 0 has a pale body with a blue top, the other a red body with the pale top.
    uint32_t body = v == 0 ? 0xF0F0EC : 0xC82828;
    uint32_t top = v == 0 ? 0x285ABE : 0xF0F0EC;
    model_begin();
    part_add(g_mesh_box, body, 0.8f, 1.6f, 0.6f, 0.0f, 0.8f, 0.0f);
    // The display is 0.62 deep against a body of 0.6, so this one box shows 0.01 proud on both the
    // front and the back.
    part_add(g_mesh_box, PUMP_DISPLAY, 0.5f, 0.4f, 0.62f, 0.0f, 1.2f, 0.0f);
    part_add(g_mesh_box, top, 0.9f, 0.2f, 0.7f, 0.0f, 1.7f, 0.0f);
    model_finish(KIND_GAS_PUMP);
}

void fuel_tank_model_build() {
    model_begin();
    // Lying along x, across the two saddles, with the band round its middle.
    part_add_rotated(g_mesh_prism8, FUEL_TANK, 2.6f, 6.0f, 2.6f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, SCENERY_PI / 2.0f);
    // The tank reaches down to about 2.0 - 1.3 = 0.7, so saddles 0.8 tall cut into it a little and
    // appear to carry it.
    part_add(g_mesh_box, SADDLE, 0.3f, 0.8f, 2.2f, -2.0f, 0.4f, 0.0f);
    part_add(g_mesh_box, SADDLE, 0.3f, 0.8f, 2.2f, 2.0f, 0.4f, 0.0f);
    // Slightly larger than the tank in x and z (6.1 against 6.0, 2.62 against 2.6), so its faces
    // do not coincide with the tank's.
    part_add(g_mesh_box, TANK_BAND, 6.1f, 0.4f, 2.62f, 0.0f, 2.0f, 0.0f)->flags = PART_NOT_MAIN;
    model_finish(KIND_FUEL_TANK);
}

void mailbox_model_build() {
    model_begin();
    part_add(g_mesh_box, WOOD_POLE, 0.08f, 1.0f, 0.08f, 0.0f, 0.5f, 0.0f);
    // The box's underside is at 0.97, just below the post's top at 1.0.
    slot(part_add(g_mesh_box, MAILBOX, 0.3f, 0.3f, 0.55f, 0.0f, 1.12f, 0.0f), 1);
    model_finish(KIND_MAILBOX);
}

void fire_hydrant_model_build() {
    model_begin();
    part_add(g_mesh_prism6, HYDRANT, 0.35f, 0.7f, 0.35f, 0.0f, 0.35f, 0.0f);
    // Centred near the body's top at 0.7, so the lower half is buried and the upper half forms a
    // domed cap.
    part_add(g_mesh_ball, HYDRANT, 0.36f, 0.3f, 0.36f, 0.0f, 0.72f, 0.0f);
    // A single bar through the body sticks out 0.125 on each side and so gives two nozzles.
    part_add_detail(g_mesh_box, HYDRANT_NOZZLE, 0.6f, 0.12f, 0.12f, 0.0f, 0.45f, 0.0f);
    model_finish(KIND_FIRE_HYDRANT);
}

void traffic_cone_model_build() {
    model_begin();
    part_add(g_mesh_cone6, CONE_ORANGE, 0.5f, 0.7f, 0.5f, 0.0f, 0.35f, 0.0f);
    part_add(g_mesh_box, CONE_ORANGE, 0.6f, 0.06f, 0.6f, 0.0f, 0.03f, 0.0f);
    model_finish(KIND_TRAFFIC_CONE);
}

void barrel_model_build(int v) {
    model_begin();
    slot(part_add(g_mesh_prism8, v == 0 ? 0xD2281E : 0x286EC8, 0.7f, 1.0f, 0.7f, 0.0f, 0.5f, 0.0f), 1);
    // The ring is 0.02 wider than the body so that it shows, and has a paint slot of its own,
    // apart from the body's.
    slot(part_add_detail(g_mesh_prism8, BARREL_RING, 0.72f, 0.08f, 0.72f, 0.0f, 0.75f, 0.0f), 2);
    model_finish(KIND_BARREL);
}

void bus_stop_model_build() {
    model_begin();
    slot(part_add(g_mesh_box, SHELTER_ROOF, 3.0f, 0.1f, 1.6f, 0.0f, 2.6f, 0.0f), 1);
    part_add(g_mesh_box, SHELTER_POST, 0.1f, 2.5f, 0.1f, -1.4f, 1.25f, -0.7f);
    part_add(g_mesh_box, SHELTER_POST, 0.1f, 2.5f, 0.1f, 1.4f, 1.25f, -0.7f);
    part_add(g_mesh_box, SHELTER_WALL, 2.8f, 1.8f, 0.05f, 0.0f, 1.4f, -0.75f);
    part_add(g_mesh_box, BENCH, 2.0f, 0.1f, 0.4f, 0.0f, 0.5f, -0.5f);
    // A poster on each face of the back wall.
    model_panel_add(0.0f, 1.45f, -0.72f, 1.2f, 0.75f, 0.0f);
    // The wall spans z -0.775 to -0.725, so each poster floats 0.005 off its face.
    model_panel_add(0.0f, 1.45f, -0.78f, 1.2f, 0.75f, SCENERY_PI);
    model_finish(KIND_BUS_STOP);
}

void traffic_light_model_build(int v) {
    // Only the arm's length depends on the variant: 6.5 for variant 0, otherwise 3.6.
    float L = v == 0 ? 6.5f : 3.6f;
    model_begin();
    part_add(g_mesh_prism8, SIGNAL_GREY, 0.26f, 5.6f, 0.26f, 0.0f, 2.8f, 0.0f);
    // Centring the arm at -L / 2 puts one end at the pole and the other at x = -L. The hanging
    // head sits 0.5 in from that tip, at x = -6.0 or -3.1.
    part_add(g_mesh_box, SIGNAL_GREY, L, 0.16f, 0.16f, -L / 2.0f, 5.4f, 0.0f);
    part_add(g_mesh_box, SIGNAL_HEAD, 0.5f, 1.4f, 0.4f, 0.5f - L, 4.7f, -0.05f);
    // Lamp heights from top to bottom, matching the red, amber, green order of SIGNAL_LAMPS. At z
    // = -0.27 the lamps stand 0.05 out of the head's -z face.
    static const float ARM_YS[3] = {5.12f, 4.7f, 4.28f};
    for (int i = 0; i < 3; i++)
        part_add(g_mesh_box, SIGNAL_LAMPS[i], 0.3f, 0.3f, 0.06f, 0.5f - L, ARM_YS[i], -0.27f)->flags = PART_GLOW;
    part_add(g_mesh_box, SIGNAL_HEAD, 0.5f, 1.4f, 0.4f, 0.0f, 2.9f, -0.05f);
    // The same spacing as on the arm, 1.8 lower, to fit the second head on the pole at y = 2.9.
    static const float POLE_YS[3] = {3.32f, 2.9f, 2.48f};
    for (int i = 0; i < 3; i++)
        part_add(g_mesh_box, SIGNAL_LAMPS[i], 0.3f, 0.3f, 0.06f, 0.0f, POLE_YS[i], -0.27f)->flags = PART_GLOW;
    model_finish(KIND_TRAFFIC_LIGHT);
}

void fountain_model_build(int v) {
    // The variant holds two choices: its parity picks the stone, and v >= 2 adds an upper tier.
    // Variants 0 to 3 thus cover the four combinations.
    uint32_t S = (v % 2 == 1) ? 0xD6D0C4 : 0xBABEC4;
    model_begin();
    part_add(g_mesh_prism12, S, 5.2f, 0.9f, 5.2f, 0.0f, 0.45f, 0.0f);
    part_add(g_mesh_prism12, FOUNTAIN_WATER, 4.8f, 0.1f, 4.8f, 0.0f, 0.82f, 0.0f)->flags = PART_DETAIL | PART_GLOW;
    part_add(g_mesh_prism8, S, 0.6f, 2.0f, 0.6f, 0.0f, 1.4f, 0.0f);
    part_add(g_mesh_prism12, S, 2.0f, 0.4f, 2.0f, 0.0f, 2.4f, 0.0f);
    if (v >= 2) {
        part_add(g_mesh_prism8, S, 0.4f, 1.0f, 0.4f, 0.0f, 3.0f, 0.0f);
        part_add(g_mesh_prism8, S, 1.0f, 0.3f, 1.0f, 0.0f, 3.5f, 0.0f);
        // The assignment replaces the part's flags, so detail and glow are both named. The jet
        // spans y 3.5 to 4.9 and starts inside the upper bowl.
        part_add(g_mesh_ball, FOUNTAIN_JET, 0.5f, 1.4f, 0.5f, 0.0f, 4.2f, 0.0f)->flags = PART_DETAIL | PART_GLOW;
    } else {
        part_add(g_mesh_ball, FOUNTAIN_JET, 0.5f, 1.0f, 0.5f, 0.0f, 3.1f, 0.0f)->flags = PART_DETAIL | PART_GLOW;
    }
    model_finish(KIND_FOUNTAIN);
}

void planter_model_build(int v) {
    uint32_t box = (v % 2 == 1) ? 0x78787C : 0x966E50;
    model_begin();
    part_add(g_mesh_box, box, 1.6f, 0.6f, 0.9f, 0.0f, 0.3f, 0.0f);
    // Variants 0 and 1 hold a clipped shrub, 2 and 3 a row of flowers; parity picks the box colour
    // separately.
    if (v < 2) {
        part_add(g_mesh_box, SHRUB, 1.5f, 0.6f, 0.8f, 0.0f, 0.85f, 0.0f);
    } else {
        // The variant shifts the colour cycle: v = 2 gives indices 2, 0, 1, 2, 0 and v = 3 gives
        // 0, 1, 2, 0, 1. Flowers step 0.3 along x and alternate sides in z.
        for (int i = 0; i < 5; i++)
            part_add_detail(g_mesh_ball, PLANTER_FLOWER_COLOURS[(v + i) % 3], 0.35f, 0.3f, 0.35f,
                            -0.6f + 0.3f * (float)i, 0.75f, (i % 2 == 0) ? -0.15f : 0.15f);
        part_add(g_mesh_box, SOIL, 1.5f, 0.15f, 0.8f, 0.0f, 0.62f, 0.0f);
    }
    model_finish(KIND_PLANTER);
}

void dumpster_model_build(int v) {
    uint32_t D = (v % 2 == 1) ? 0x326E46 : 0x325082;
    uint32_t lid = colour_shade(D, 0.8f);
    model_begin();
    part_add(g_mesh_box, D, 2.2f, 1.3f, 1.4f, 0.0f, 0.8f, 0.0f);
    // Variants 0 and 1 have a lid tilted by 0.5 radians. The others are shut by a flat lid 0.05
    // larger than the body, resting at its top, y = 1.45.
    if (v < 2)
        part_add_rotated(g_mesh_box, lid, 2.2f, 0.1f, 1.4f, 0.0f, 1.5f, -0.25f, 0.0f, 0.5f, 0.0f);
    else
        part_add(g_mesh_box, lid, 2.25f, 0.1f, 1.45f, 0.0f, 1.5f, 0.0f);
    // Signs only; the loop scales them to wheel positions at x = ±0.9 and z = ±0.55, inside the
    // body's footprint.
    static const float CORNERS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; i++)
        part_add_detail(g_mesh_prism6, DUMPSTER_WHEEL, 0.12f, 0.15f, 0.12f, CORNERS[i][0] * 0.9f, 0.08f,
                        CORNERS[i][1] * 0.55f);
    model_finish(KIND_DUMPSTER);
}

}  // namespace

void fence_models_build() {
    for (int v = 0; v < 2; v++) fence_model_build(v);
}

void road_sign_models_build() {
    for (int v = 0; v < 4; v++) road_sign_model_build(v);
}

void pole_lamp_billboard_models_build() {
    power_pole_model_build();
    street_lamp_model_build();
    // v only counts here. The four billboards differ through the colour drawn in each build.
    for (int v = 0; v < 4; v++) billboard_model_build();
}

void gas_pump_fuel_tank_models_build() {
    for (int v = 0; v < 2; v++) gas_pump_model_build(v);
    fuel_tank_model_build();
}

void street_furniture_models_build() {
    mailbox_model_build();
    fire_hydrant_model_build();
    traffic_cone_model_build();
    for (int v = 0; v < 2; v++) barrel_model_build(v);
}

void bus_stop_models_build() {
    // The builder takes no variant, so both bus stops get the same shape and colours.
    for (int v = 0; v < 2; v++) bus_stop_model_build();
}

void town_square_models_build() {
    for (int v = 0; v < 2; v++) traffic_light_model_build(v);
    for (int v = 0; v < 4; v++) fountain_model_build(v);
    for (int v = 0; v < 4; v++) planter_model_build(v);
    for (int v = 0; v < 4; v++) dumpster_model_build(v);
}
