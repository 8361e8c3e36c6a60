// The emergency vehicles: Police Car, Ambulance, Fire Engine and Rescue
// Truck. Fixed liveries and lamp colours; the lit colours are the ones the
// siren flashing recognises, so they must not change.
#include "models/colours.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "models/vehicle_build.h"
#include "render/mesh.h"

// Builds the four emergency vehicles, each from a drawn row of livery colours and a drawn length
// L, with h as half of it and the nose at +h. The main colour passes through livery_colour, so a
// forced paint changes the bodywork while stripes, trim and lamps keep theirs. Stripes carry
// PART_NOT_MAIN, and the warning lamps carry PART_GLOW with one of the shared lamp colours. Slabs
// laid on a surface are set slightly outside it so that they remain visible.
static const uint32_t LAMP_RED = 0xff2424;
static const uint32_t LAMP_BLUE = 0x286eff;
static const uint32_t LAMP_WHITE = 0xffffec;
static const uint32_t LAMP_AMBER = 0xffa818;

static const uint32_t TRIM_BLACK = 0x1c1c1e;
static const uint32_t BAR_BLACK = 0x18181c;
static const uint32_t GLASS = 0x28374b;
static const uint32_t STEEL = 0xc8cad0;

// A forced paint replaces the livery colour wherever the livery puts it.
static uint32_t livery_colour(const VehicleColours *c, uint32_t livery) {
    // Without a forced paint the body colour drawn for the vehicle is ignored.
    return c->paint_forced ? c->body : livery;
}

struct PoliceLivery {
    uint32_t colour;
    uint32_t greenhouse;   // 0: the livery colour
    uint32_t stripes;
    // The first livery uses 0.45, a door-sized panel; the others have a 0.16 band.
    float stripe_height;
};

// Only the first row has a greenhouse colour of its own, and it keeps that under a forced paint.
// The rows with 0 follow the body, forced or not.
static const PoliceLivery POLICE_LIVERIES[4] = {
    {0x18181c, 0xf0f0ec, 0xf0f0ec, 0.45f},
    {0xf0f0ec, 0, 0x1e46aa, 0.16f},
    {0x1e46aa, 0, 0xf0f0ec, 0.16f},
    {0x1a223c, 0, 0xdcb43c, 0.16f},
};

// Measurements that separate the two police bodies. Fields marked × are multiplied by the drawn
// length or the width; the others are used as they stand. The table below fills them by position,
// so a new field must go into both rows at the same place.
struct PoliceStyle {
    float length_min;
    float width;
    float height;
    float lower_height;
    float lower_y;
    int greenhouse_profile;
    float greenhouse_width;    // × W
    float greenhouse_height;
    float greenhouse_length;   // × L
    float greenhouse_y;
    float greenhouse_z;        // × L
    float stripe_y;
    float bar_y;
    float bar_z;               // × L
    float front_y;
    float lamp_y;
    float wheel_x;
    float wheel_r;
    float wheel_w;
};

static const PoliceStyle POLICE_STYLES[2] = {
    // sedan
    {4.6f, 1.84f, 1.6f, 0.62f, 0.3f, 1, 0.9f, 0.5f, 0.5f, 0.86f, -0.08f, 0.62f, 1.43f, -0.06f,
     0.55f, 0.68f, 0.8f, 0.33f, 0.24f},
    // SUV
    {4.7f, 1.98f, 2.05f, 0.8f, 0.45f, 3, 0.92f, 0.62f, 0.68f, 1.2f, -0.13f, 0.9f, 1.9f, -0.08f,
     0.75f, 0.95f, 0.87f, 0.4f, 0.24f},
};

// Draws livery, body style and length first and the hub last. The livery and the style are
// independent, so any of the four liveries can appear on either body.
void police_car_build(const VehicleColours *c, VehicleSize *size) {
    uint32_t livery_index = rng_choice(4);
    float style_u = rng_float();
    const PoliceStyle *st = &POLICE_STYLES[style_u < 0.35f ? 1 : 0];
    float L = rng_span(st->length_min, 0.3f);
    const PoliceLivery *lv = &POLICE_LIVERIES[livery_index];
    uint32_t colour = livery_colour(c, lv->colour);
    // Resolved after the forced paint, so that a greenhouse without its own colour takes the
    // forced one too.
    uint32_t greenhouse = lv->greenhouse != 0 ? lv->greenhouse : colour;
    float W = st->width;
    float h = L / 2.0f;
    float zb = st->bar_z * L;
    float yb = st->bar_y;

    part_add(g_profile_meshes[0], colour, W, st->lower_height, L, 0.0f, st->lower_y, 0.0f);
    part_add(g_profile_meshes[st->greenhouse_profile], greenhouse, st->greenhouse_width * W,
             st->greenhouse_height, st->greenhouse_length * L, 0.0f, st->greenhouse_y,
             st->greenhouse_z * L);
    // Half of the 0.03 thickness is 0.015, so the panel sinks 0.005 into the side and shows 0.025.
    vehicle_part_add(g_mesh_box, lv->stripes, 0.03f, lv->stripe_height, 0.42f * L,
                     -(W / 2.0f + 0.01f), st->stripe_y, -0.05f, PART_DETAIL | PART_NOT_MAIN);
    vehicle_part_add(g_mesh_box, lv->stripes, 0.03f, lv->stripe_height, 0.42f * L,
                     W / 2.0f + 0.01f, st->stripe_y, -0.05f, PART_DETAIL | PART_NOT_MAIN);
    part_add(g_mesh_box, BAR_BLACK, 0.78f * W, 0.1f, 0.32f, 0.0f, yb, zb);
    // Fractions of the width. Lamps are 0.17 W wide at a spacing of 0.19 W, leaving small gaps,
    // and the outer edges at 0.37 W stay on the bar, which ends at 0.39 W.
    const float bar_x[4] = {-0.285f, -0.095f, 0.095f, 0.285f};
    const uint32_t bar_lamps[4] = {LAMP_RED, LAMP_RED, LAMP_BLUE, LAMP_BLUE};
    for (int i = 0; i < 4; i++)
        vehicle_part_add(g_mesh_box, bar_lamps[i], 0.17f * W, 0.13f, 0.26f, bar_x[i] * W,
                         yb + 0.11f, zb, PART_GLOW);
    // The lamp's front face is at h + 0.15 and that of the dark bar behind it at h + 0.14, so just
    // 0.01 shows. Moving one without the other would bury or detach the lamps.
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.14f, 0.08f, 0.04f, -0.22f, st->front_y, h + 0.13f,
                     PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_BLUE, 0.14f, 0.08f, 0.04f, 0.22f, st->front_y, h + 0.13f,
                     PART_GLOW);
    part_add_detail(g_mesh_box, BAR_BLACK, 0.66f * W, 0.38f, 0.1f, 0.0f, st->front_y, h + 0.09f);
    part_add_detail(g_mesh_box, BAR_BLACK, W + 0.04f, 0.16f, 0.18f, 0.0f, 0.45f, -h);
    vehicle_lamps_add(W / 2.0f, st->lamp_y, h + 0.01f, -h - 0.01f, 0.3f);
    // Police hubs are black or silver; only a forced hub overrides them, and
    // then the hub draw is not taken.
    uint32_t hub = c->hub;
    if (!c->hub_forced) {
        float hub_u = rng_float();
        // Taken after the other draws in this builder, so skipping it for a forced hub leaves the
        // rest of the car unchanged.
        hub = hub_u < 0.6f ? 0x28282c : 0xc8ccd2;
    }
    // Both table rows set the wheels 0.12 in from the side with a width of 0.24, which makes the
    // tyres flush with the body.
    vehicle_wheels_add(st->wheel_x, 0.32f * L, st->wheel_r, st->wheel_w, -0.32f * L, st->wheel_r,
                       st->wheel_w, hub);
    size->length = L;
    size->width = W;
    size->height = st->height;
}

// Read with the same index as the stripes. The first two body colours are equal, so two draws in
// three give the white body.
static const uint32_t AMBULANCE_COLOURS[3] = {0xf4f4f0, 0xf4f4f0, 0xd6e628};
static const uint32_t AMBULANCE_STRIPES[3] = {0xd21e1e, 0xf5781e, 0x1e3caa};

// A cab at the nose and a separate box behind it, joined by a dark chassis as long as the vehicle.
void ambulance_build(const VehicleColours *c, VehicleSize *size) {
    uint32_t livery = rng_choice(3);
    float L = rng_span(6.2f, 0.6f);
    uint32_t colour = livery_colour(c, AMBULANCE_COLOURS[livery]);
    uint32_t stripes = AMBULANCE_STRIPES[livery];
    float h = L / 2.0f;

    part_add(g_profile_meshes[5], colour, 2.1f, 1.8f, 2.0f, 0.0f, 0.55f, h - 1.0f);
    // The box runs from the tail to h - 2.1 and the cab starts at h - 2, leaving a 0.1 slit. For L
    // = 6.4 the box spans -3.2 to 1.1 and the cab 1.2 to 3.2.
    part_add(g_mesh_box, colour, 2.2f, 2.3f, L - 2.1f, 0.0f, 2.05f, -1.05f);
    part_add(g_mesh_box, TRIM_BLACK, 1.8f, 0.35f, L, 0.0f, 0.6f, 0.0f);
    // The third livery has a row of checks along each side in place of the stripe; its stripe
    // colour is still used for the band across the back.
    if (livery != 2) {
        vehicle_part_add(g_mesh_box, stripes, 0.03f, 0.3f, L - 0.3f, -1.11f, 1.4f, -0.15f,
                         PART_DETAIL | PART_NOT_MAIN);
        vehicle_part_add(g_mesh_box, stripes, 0.03f, 0.3f, L - 0.3f, 1.11f, 1.4f, -0.15f,
                         PART_DETAIL | PART_NOT_MAIN);
    } else {
        // Four equal checks fill the side of the box except for the last 0.1. For L = 6.4 each is
        // 1.05 long, with centres from 0.575 back to -2.575.
        float block = (L - 2.2f) / 4.0f;
        const float xs[2] = {-1.11f, 1.11f};
        for (int s = 0; s < 2; s++)
            for (int j = 0; j < 4; j++) {
                uint32_t check = (j & 1) == 0 ? 0x1e3caa : 0xfafafa;
                vehicle_part_add(g_mesh_box, check, 0.03f, 0.36f, block, xs[s], 1.55f,
                                 h - 2.1f - ((float)j + 0.5f) * block,
                                 PART_DETAIL | PART_NOT_MAIN);
            }
    }
    vehicle_part_add(g_mesh_box, stripes, 2.22f, 0.3f, 0.03f, 0.0f, 1.4f, -h - 0.01f,
                     PART_DETAIL | PART_NOT_MAIN);
    part_add_detail(g_mesh_box, GLASS, 0.8f, 1.0f, 0.03f, 0.0f, 2.2f, -h - 0.02f);
    // The corner lamps are 0.12 deep, so offsets of 0.06 from the box ends bring their outer faces
    // level with them. They rise 0.03 above the roof at 3.2.
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.22f, 0.16f, 0.12f, -0.96f, 3.15f, h - 2.16f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_WHITE, 0.22f, 0.16f, 0.12f, 0.96f, 3.15f, h - 2.16f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.22f, 0.16f, 0.12f, -0.96f, 3.15f, -h + 0.06f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.22f, 0.16f, 0.12f, 0.96f, 3.15f, -h + 0.06f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.4f, 0.12f, 0.2f, -0.3f, 2.5f, h - 1.2f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_WHITE, 0.4f, 0.12f, 0.2f, 0.3f, 2.5f, h - 1.2f, PART_GLOW);
    vehicle_lamps_add(1.05f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    // The front axle is measured from the nose, so it stays under the cab at any length, while the
    // rear one moves with L. The rear tyres are wider.
    vehicle_wheels_add(0.95f, h - 1.1f, 0.45f, 0.3f, -0.28f * L, 0.45f, 0.45f, c->hub);
    size->length = L;
    size->width = 2.2f;
    size->height = 3.3f;
}

// The first two rows match in body and stripe colour; the white cab roof is what tells them apart.
static const uint32_t FIRE_COLOURS[3] = {0xc81c1c, 0xc81c1c, 0xd6e628};
static const uint32_t FIRE_STRIPES[3] = {0xf4f4f0, 0xf4f4f0, 0xc81e1e};

// Cab and body share the ambulance's plan, with lockers along the sides and one of two roof loads.
// The roof draw comes before the length draw.
void fire_engine_build(const VehicleColours *c, VehicleSize *size) {
    uint32_t livery = rng_choice(3);
    float top_u = rng_float();
    float L = rng_span(8.5f, 0.9f);
    uint32_t colour = livery_colour(c, FIRE_COLOURS[livery]);
    uint32_t stripes = FIRE_STRIPES[livery];
    float h = L / 2.0f;

    part_add(g_profile_meshes[5], colour, 2.5f, 2.1f, 2.6f, 0.0f, 0.55f, h - 1.3f);
    // The cab's top is at 2.65, so this panel, centred at 2.66, shows 0.06 above it.
    if (livery == 1) part_add_detail(g_mesh_box, 0xf4f4f0, 2.4f, 0.1f, 2.3f, 0.0f, 2.66f, h - 1.4f);
    part_add(g_mesh_box, colour, 2.5f, 1.7f, L - 2.7f, 0.0f, 1.75f, -1.35f);
    part_add(g_mesh_box, TRIM_BLACK, 2.1f, 0.4f, L, 0.0f, 0.62f, 0.0f);
    // Two lockers per side divide the body. For L = 9 each bay is 2.95, the steel panel 2.8, and
    // the 0.15 left over forms the gap between doors.
    float locker = (L - 3.1f) / 2.0f;
    const float xs[2] = {-1.26f, 1.26f};
    for (int s = 0; s < 2; s++)
        for (int j = 0; j < 2; j++)
            part_add_detail(g_mesh_box, STEEL, 0.03f, 1.15f, locker - 0.15f, xs[s], 1.7f,
                            h - 2.8f - ((float)j + 0.5f) * locker);
    vehicle_part_add(g_mesh_box, stripes, 0.03f, 0.12f, L - 0.4f, -1.27f, 1.0f, -0.2f,
                     PART_DETAIL | PART_NOT_MAIN);
    vehicle_part_add(g_mesh_box, stripes, 0.03f, 0.12f, L - 0.4f, 1.27f, 1.0f, -0.2f,
                     PART_DETAIL | PART_NOT_MAIN);
    // Half the engines carry a ladder with a round base near the tail, and the rest a hose reel
    // with a painted box behind it.
    if (top_u < 0.5f) {
        part_add_detail(g_mesh_box, STEEL, 0.08f, 0.1f, L - 1.4f, -0.42f, 2.75f, -0.4f);
        part_add_detail(g_mesh_box, STEEL, 0.08f, 0.1f, L - 1.4f, 0.42f, 2.75f, -0.4f);
        // Spaces four rungs along the rails. For L = 9 the step is 1.65 and the rungs sit at 2.9,
        // 1.25, -0.4 and -2.05.
        float rung = (L - 2.4f) / 4.0f;
        for (int j = 0; j < 4; j++)
            part_add_detail(g_mesh_box, STEEL, 0.84f, 0.05f, 0.08f, 0.0f, 2.75f,
                            h - 1.6f - (float)j * rung);
        part_add(g_mesh_prism8, STEEL, 1.0f, 0.3f, 1.0f, 0.0f, 2.75f, -h + 0.9f);
    } else {
        ModelPart *reel = part_add(g_mesh_prism12, STEEL, 0.9f, 1.2f, 0.9f, 0.0f, 3.05f, -0.8f);
        // The wheel rotation lays the prism on its side, so its 1.2 height becomes the reel's
        // width across the roof. The shared spill part must not be turned.
        if (reel != &g_part_spill)
            for (int i = 0; i < 9; i++) reel->rot[i] = VEHICLE_WHEEL_ROT[i];
        part_add(g_mesh_box, colour, 2.0f, 0.35f, 2.4f, 0.0f, 2.78f, -h + 1.6f);
    }
    part_add(g_mesh_box, TRIM_BLACK, 1.95f, 0.1f, 0.3f, 0.0f, 2.72f, h - 0.7f);
    // Lamps 0.425 wide at a spacing of 0.475 leave gaps of 0.05 and end inside the 1.95 wide bar.
    const float bar_x[4] = {-0.7125f, -0.2375f, 0.2375f, 0.7125f};
    const uint32_t bar_lamps[4] = {LAMP_RED, LAMP_WHITE, LAMP_WHITE, LAMP_RED};
    for (int i = 0; i < 4; i++)
        vehicle_part_add(g_mesh_box, bar_lamps[i], 0.425f, 0.14f, 0.26f, bar_x[i], 2.84f,
                         h - 0.7f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.2f, 0.16f, 0.12f, -1.1f, 2.65f, -h + 0.06f, PART_GLOW);
    vehicle_part_add(g_mesh_box, LAMP_RED, 0.2f, 0.16f, 0.12f, 1.1f, 2.65f, -h + 0.06f, PART_GLOW);
    vehicle_lamps_add(1.2f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    // Three axles, so the wheels are added one at a time instead of through the four-wheel helper.
    // The rear pair is 0.13 L apart; even at the shortest length, 8.5, that is 1.105, more than
    // the 1.0 tyre diameter.
    const float wz[3] = {h - 1.3f, -0.2f * L, -0.33f * L};
    const float ww[3] = {0.32f, 0.5f, 0.5f};
    for (int s = 0; s < 2; s++)
        for (int i = 0; i < 3; i++)
            vehicle_wheel_add(s == 0 ? -1.1f : 1.1f, wz[i], 0.5f, ww[i], c->hub);
    size->length = L;
    size->width = 2.5f;
    size->height = 3.4f;
}

// Unlike the police table, this one also holds the four light bar colours, listed from left to
// right.
struct RescueLivery {
    uint32_t colour;
    uint32_t greenhouse;   // 0: the livery colour
    uint32_t stripes;
    uint32_t lamps[4];
};

static const RescueLivery RESCUE_LIVERIES[3] = {
    {0xc81c1c, 0xf0f0e8, 0xe6be3c, {LAMP_RED, LAMP_RED, LAMP_WHITE, LAMP_WHITE}},
    {0xf5821e, 0, 0xf0f0e8, {LAMP_AMBER, LAMP_AMBER, LAMP_AMBER, LAMP_AMBER}},
    {0x286e3c, 0xf0f0e8, 0xd2be8c, {LAMP_RED, LAMP_RED, LAMP_BLUE, LAMP_BLUE}},
};

// A tall car body in one of three liveries, with a sill band, a light bar and a front bar. Length
// and livery are its only draws, and the hub comes from c.
void rescue_truck_build(const VehicleColours *c, VehicleSize *size) {
    uint32_t livery = rng_choice(3);
    float L = rng_span(4.8f, 0.4f);
    const RescueLivery *lv = &RESCUE_LIVERIES[livery];
    uint32_t colour = livery_colour(c, lv->colour);
    uint32_t greenhouse = lv->greenhouse != 0 ? lv->greenhouse : colour;
    float h = L / 2.0f;
    // Livery 1 carries a roof box and moves the light bar forward.
    float zb = livery == 1 ? 0.6f - 0.02f * L : -0.02f * L;

    part_add(g_profile_meshes[0], colour, 2.0f, 0.85f, L, 0.0f, 0.5f, 0.0f);
    part_add(g_profile_meshes[3], greenhouse, 1.84f, 0.64f, 0.68f * L, 0.0f, 1.3f, -0.13f * L);
    part_add_detail(g_mesh_box, TRIM_BLACK, 2.06f, 0.22f, 0.9f * L, 0.0f, 0.55f, 0.0f);
    vehicle_part_add(g_mesh_box, lv->stripes, 0.03f, 0.14f, 0.86f * L, -1.02f, 1.05f, 0.0f,
                     PART_DETAIL | PART_NOT_MAIN);
    vehicle_part_add(g_mesh_box, lv->stripes, 0.03f, 0.14f, 0.86f * L, 1.02f, 1.05f, 0.0f,
                     PART_DETAIL | PART_NOT_MAIN);
    if (livery == 1) part_add(g_mesh_box, STEEL, 1.6f, 0.35f, 0.4f * L, 0.0f, 2.15f, -0.25f * L);
    part_add(g_mesh_box, BAR_BLACK, 1.56f, 0.1f, 0.3f, 0.0f, 2.0f, zb);
    // A spacing of 0.38 for lamps 0.34 wide leaves gaps of 0.04.
    const float bar_x[4] = {-0.57f, -0.19f, 0.19f, 0.57f};
    for (int i = 0; i < 4; i++)
        vehicle_part_add(g_mesh_box, lv->lamps[i], 0.34f, 0.13f, 0.26f, bar_x[i], 2.11f, zb,
                         PART_GLOW);
    part_add_detail(g_mesh_box, BAR_BLACK, 1.4f, 0.4f, 0.1f, 0.0f, 0.8f, h + 0.09f);
    vehicle_lamps_add(1.0f, 1.0f, h + 0.01f, -h - 0.01f, 0.3f);
    // The tyres reach x = 1.02, beyond the body side at 1.0 but inside the sill band at 1.03.
    vehicle_wheels_add(0.88f, 0.31f * L, 0.42f, 0.28f, -0.31f * L, 0.42f, 0.28f, c->hub);
    size->length = L;
    size->width = 2.0f;
    size->height = 2.15f;
}
