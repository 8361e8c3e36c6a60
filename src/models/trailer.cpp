// Trailers behind a towing vehicle: a boat on its trailer, a caravan, or a
// cargo trailer with crates. Built in hitch space: the hitch at the origin,
// the trailer running toward −z.
#include "models/colours.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "models/vehicle_build.h"
#include "render/mesh.h"

// Builds one of three trailers from a few random draws and reports its dimensions through
// VehicleDims. trailer_model_build draws the hub colour, paint family and size factor first, then
// hands over to the builder for the type. Each builder returns the distance from the hitch back to
// the axle. Later draws depend on earlier ones, because a repainted body takes an extra draw for
// its shade, so reordering them changes the trailers that follow from the same random state.
static const uint32_t TRAILER_TYRE = 0x1e1e20;
static const uint32_t TRAILER_FRAME = 0x28282a;
static const uint32_t TRAILER_GLASS = 0x28374b;
static const uint32_t OUTBOARD_MOTOR = 0x1e1e22;
static const uint32_t BOAT_WHITE = 0xf0f0ec;
static const uint32_t CARAVAN_WHITE = 0xece8dc;
static const uint32_t CARGO_BED = 0x3c3e42;
static const uint32_t CRATE_WOOD = 0xaa7846;

// One draw: a shade of the current paint family.
static uint32_t trailer_shade() {
    uint32_t s = rng_next();
    // The family index is not reduced here; trailer_model_build has to set g_paint_family below 28
    // first.
    return PAINT_FAMILIES[g_paint_family][s % 5u];
}

static ModelPart *trailer_part(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                               float px, float py, float pz, uint8_t flags, uint8_t slot) {
    ModelPart *p = part_add(mesh, colour, sx, sy, sz, px, py, pz);
    // Adds to the flags that part_add set instead of replacing them.
    p->flags |= flags;
    p->paint_slot = slot;
    return p;
}

static void trailer_wheel_add(float x, float y, float z, float d, uint32_t hub) {
    ModelPart *p = part_add(g_mesh_wheel, TRAILER_TYRE, d, 0.2f, d, x, y, z);
    // part_add can hand back the shared g_part_spill instead of a part of this model; it gets no
    // wheel rotation or hub colour.
    if (p == &g_part_spill) return;
    for (int i = 0; i < 9; i++) p->rot[i] = VEHICLE_WHEEL_ROT[i];
    p->colour2 = hub;
}

static float boat_trailer_build(float u, uint32_t hub, VehicleDims *dims) {
    float L = 5.0f + 1.5f * u;
    // Puts the hull's front end 0.6 behind the hitch: for L = 5 the centre is at -3.1 and the
    // stern at -5.6.
    float zc = -0.5f * L - 0.6f;
    uint32_t hull = BOAT_WHITE;
    uint8_t hull_slot = 0;
    float hull_u = rng_float();
    // Below 0.45 the hull stays white with slot 0, and no shade is drawn for it.
    if (hull_u >= 0.45f) {
        hull = trailer_shade();
        hull_slot = 5;
    }
    uint32_t band = trailer_shade();

    part_add(g_mesh_box, TRAILER_FRAME, 0.1f, 0.12f, L, -0.6f, 0.55f, zc);
    part_add(g_mesh_box, TRAILER_FRAME, 0.1f, 0.12f, L, 0.6f, 0.55f, zc);
    part_add(g_mesh_box, TRAILER_FRAME, 0.1f, 0.1f, 1.4f, 0.0f, 0.5f, -0.7f);
    trailer_part(g_profile_meshes[7], hull, 2.0f, 1.0f, L, 0.0f, 0.62f, zc, 0, hull_slot);
    trailer_part(g_profile_meshes[7], band, 2.04f, 0.18f, 0.98f * L, 0.0f, 1.3f, zc, PART_NOT_MAIN,
                 6);
    part_add_detail(g_mesh_wedge, TRAILER_GLASS, 1.3f, 0.4f, 0.3f, 0.0f, 1.85f, -0.5f * L);
    part_add(g_mesh_box, OUTBOARD_MOTOR, 0.35f, 0.9f, 0.4f, 0.0f, 1.4f, -L - 0.75f);
    // The axle lies behind the hull's centre: with L = 5 it is 3.6 from the hitch, against 3.1 for
    // the centre.
    float axle = 0.6f * L + 0.6f;
    trailer_wheel_add(-0.95f, 0.3f, -axle, 0.6f, hub);
    trailer_wheel_add(0.95f, 0.3f, -axle, 0.6f, hub);
    dims->half_length = 0.5f * L + 0.6f;
    dims->half_width = 1.05f;
    dims->height = 2.1f;
    return axle;
}

static float caravan_build(float u, uint32_t hub, VehicleDims *dims) {
    float L = 4.5f + 2.0f * u;
    float zc = -0.5f * L - 1.0f;
    uint32_t body = CARAVAN_WHITE;
    uint8_t body_slot = 0;
    float body_u = rng_float();
    if (body_u >= 0.6f) {
        uint32_t shade = trailer_shade();
        body = colour_lerp(shade, CARAVAN_WHITE, 0.5f);
        body_slot = 13;   // slot 5, lightened
    }
    uint32_t stripe = trailer_shade();
    float window_z = -0.35f * L - 1.0f;

    trailer_part(g_profile_meshes[8], body, 2.3f, 2.3f, L, 0.0f, 0.45f, zc, 0, body_slot);
    // The body's sides are at x = ±1.15. A stripe 0.03 thick centred at 1.16 shows 0.025 outside
    // and has its inner face buried.
    trailer_part(g_mesh_box, stripe, 0.03f, 0.2f, 0.95f * L, -1.16f, 1.1f, zc,
                 PART_DETAIL | PART_NOT_MAIN, 6);
    part_add_detail(g_mesh_box, TRAILER_GLASS, 0.03f, 0.5f, 0.9f, -1.16f, 1.9f, window_z);
    trailer_part(g_mesh_box, stripe, 0.03f, 0.2f, 0.95f * L, 1.16f, 1.1f, zc,
                 PART_DETAIL | PART_NOT_MAIN, 6);
    part_add_detail(g_mesh_box, TRAILER_GLASS, 0.03f, 0.5f, 0.9f, 1.16f, 1.9f, window_z);
    part_add(g_mesh_box, TRAILER_FRAME, 0.12f, 0.12f, 1.2f, 0.0f, 0.55f, -0.6f);
    trailer_wheel_add(-1.1f, 0.31f, zc, 0.62f, hub);
    trailer_wheel_add(1.1f, 0.31f, zc, 0.62f, hub);
    dims->half_length = 0.5f * L + 1.0f;
    dims->half_width = 1.15f;
    dims->height = 2.8f;
    // The wheels are at zc, so this is -zc, the hitch-to-axle distance.
    return 0.5f * L + 1.0f;
}

static float cargo_trailer_build(float u, uint32_t hub, VehicleDims *dims) {
    float L = 2.6f + u;
    float zc = -0.5f * L - 1.0f;
    uint32_t bed = CARGO_BED;
    uint8_t bed_slot = 0;
    float bed_u = rng_float();
    if (bed_u >= 0.4f) {
        bed = trailer_shade();
        bed_slot = 5;
    }

    trailer_part(g_mesh_box, bed, 1.8f, 0.12f, L, 0.0f, 0.62f, zc, 0, bed_slot);
    trailer_part(g_mesh_box, bed, 0.06f, 0.4f, L, -0.9f, 0.88f, zc, 0, bed_slot);
    trailer_part(g_mesh_box, bed, 0.06f, 0.4f, L, 0.9f, 0.88f, zc, 0, bed_slot);
    part_add(g_mesh_box, TRAILER_FRAME, 0.12f, 0.12f, 1.2f, 0.0f, 0.55f, -0.6f);
    uint32_t count = rng_next();
    // Two to five crates.
    uint32_t n = count % 4u + 2u;
    for (uint32_t i = 0; i < n; i++) {
        float s_u = rng_float();
        float s = 0.5f + 0.4f * s_u;
        float c = rng_float();
        float x_u = rng_float();
        float x = -0.4f + 0.8f * x_u;
        float z_u = rng_float();
        // Keeps the crate's centre at least 0.4 from either end of the bed: with L = 3 the bed
        // runs from -1 to -4 and centres from -1.4 to -3.6.
        float z = -1.0f - (0.4f + (L - 0.8f) * z_u);
        uint32_t crate = CRATE_WOOD;
        uint8_t crate_slot = 0;
        if (c >= 0.35f) {
            crate = trailer_shade();
            crate_slot = (uint8_t)(i + 1);
        }
        // The fourth and fifth crates stand on the others.
        float y = 0.68f + s / 2.0f;
        // The lift is the crate's own size: with s = 0.6 the centre moves from 0.98 to 1.58.
        if (i >= 3) y += s;
        trailer_part(g_mesh_box, crate, s, s, s, x, y, z, 0, crate_slot);
    }
    trailer_wheel_add(-1.0f, 0.3f, zc, 0.6f, hub);
    trailer_wheel_add(1.0f, 0.3f, zc, 0.6f, hub);
    dims->half_length = 0.5f * L + 1.0f;
    dims->half_width = 1.0f;
    dims->height = 1.6f;
    return 0.5f * L + 1.0f;
}

float trailer_model_build(int type, VehicleDims *dims) {
    uint32_t hub_state = rng_next();
    uint32_t hub = HUB_COLOURS[hub_state % 6u];
    uint32_t family_state = rng_next();
    // Must precede the builders, since trailer_shade indexes the palette with it.
    g_paint_family = family_state % 28u;
    float u = rng_float();
    // Type 1 is the boat and type 2 the caravan; any other value gives the cargo trailer. dims
    // must be a valid pointer, as each builder writes to it.
    if (type == 1) return boat_trailer_build(u, hub, dims);
    if (type == 2) return caravan_build(u, hub, dims);
    return cargo_trailer_build(u, hub, dims);
}
