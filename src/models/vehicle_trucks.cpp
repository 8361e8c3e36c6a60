// The working and service vehicles: Pickup, Van, Box Truck, RV, Bus, Ice
// Cream Truck and Tow Truck.
#include "models/rng.h"
#include "models/vehicle.h"
#include "models/vehicle_build.h"
#include "render/mesh.h"

static const uint32_t TRIM_BLACK = 0x1c1c1e;
static const uint32_t CHROME = 0xbec2c8;
static const uint32_t GLASS = 0x28374b;

// The count of four is also built into rng_choice(4) and the modulo in ice_cream_truck_build, so
// all three have to change together.
static const uint32_t ICE_CREAM_PASTELS[4] = {0xfac8dc, 0xbee6fa, 0xfaf6c8, 0xc8f6d6};

// A half turn about the x axis. Both y and z are negated to keep the determinant at +1; negating y
// alone would mirror the mesh and reverse the winding of its faces.
static const float CONE_POINT_DOWN_ROT[9] = {
    1.0f, 0.0f, 0.0f,
    0.0f, -1.0f, 0.0f,
    0.0f, 0.0f, -1.0f,
};

// Bed loads of the Pickup, chosen by one uniform.
static void pickup_bed_load_add(const VehicleColours *c, float W, float zf, float Lb, float zb) {
    // One draw picks a canopy (below 0.3), a roof rack (to 0.5), loose boxes (to 0.65) or an empty
    // bed for the rest: 0.6 gives boxes, 0.7 adds nothing.
    float load_u = rng_float();
    if (load_u < 0.3f) {
        float colour_u = rng_float();
        uint32_t canopy = colour_u < 0.5f ? 0xecece6 : c->body;
        part_add(g_mesh_box, canopy, W - 0.1f, 0.7f, Lb, 0.0f, 1.6f, zb);
    } else if (load_u < 0.5f) {
        // The cross bars sit 0.2 inside each end of the bed: zf - Lb equals -h, so the second one
        // lands at -h + 0.2. The long rails rest on them, 0.05 higher.
        part_add_detail(g_mesh_box, TRIM_BLACK, W, 0.06f, 0.06f, 0.0f, 2.05f, zf - 0.2f);
        part_add_detail(g_mesh_box, TRIM_BLACK, W, 0.06f, 0.06f, 0.0f, 2.05f,
                        zf - 0.2f - (Lb - 0.4f));
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.06f, 0.06f, Lb, -0.45f * W, 2.1f, zb);
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.06f, 0.06f, Lb, 0.45f * W, 2.1f, zb);
    } else if (load_u < 0.65f) {
        uint32_t count = rng_choice(3);
        uint32_t n = 1 + count;
        for (uint32_t i = 0; i < n; i++) {
            // The draws go into named locals because C++ does not fix the order in which call
            // arguments are evaluated; made inside the part_add call, they could give different
            // boxes under another compiler.
            float a = rng_float();
            float b = rng_float();
            float cz = rng_float();
            float d = rng_float();
            float e = rng_float();
            uint32_t shade = vehicle_family_shade(c);
            // As e goes from 0 to 1, the box centre moves from 0.4 behind the cab to 0.4 before
            // the tailgate.
            ModelPart *p = part_add(g_mesh_box, shade, 0.5f + 0.4f * a, 0.4f + 0.4f * b,
                                    0.5f + 0.4f * cz, -0.4f + 0.8f * d, 1.4f,
                                    zf - 0.4f - (Lb - 0.8f) * e);
            p->paint_slot = (uint8_t)(3 + i);
        }
    }
}

void pickup_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(5.2f, 0.6f);
    float W = rng_span(1.9f, 0.1f);
    float h = L / 2.0f;
    // The cab is 1.7 long and centred at h - 2.0, so its back is at h - 2.85, where the bed
    // starts. With L = 5.2, h is 2.6, zf is -0.25, Lb is 2.35 and zb is -1.425, and the bed ends
    // at -2.6, which is -h.
    float zf = h - 2.85f;
    float Lb = L - 2.85f;
    float zb = zf - Lb / 2.0f;

    part_add(g_mesh_box, c->body, W, 0.6f, 1.5f, 0.0f, 0.85f, h - 0.75f);
    part_add(g_profile_meshes[6], c->second, W, 0.95f, 1.7f, 0.0f, 0.85f, h - 2.0f);
    part_add(g_mesh_box, c->body, W, 0.45f, L, 0.0f, 0.62f, 0.0f);
    // Bed walls are 0.08 thick and moved in by half of that, which puts their outer faces flush
    // with the body sides; the tailgate is set against -h in the same way.
    part_add(g_mesh_box, c->body, 0.08f, 0.55f, Lb, -(W / 2.0f - 0.04f), 1.1f, zb);
    part_add(g_mesh_box, c->body, 0.08f, 0.55f, Lb, W / 2.0f - 0.04f, 1.1f, zb);
    part_add(g_mesh_box, c->body, W, 0.55f, 0.08f, 0.0f, 1.1f, -h + 0.04f);
    pickup_bed_load_add(c, W, zf, Lb, zb);
    // Drawn after the bed load, whose number of draws varies with the load. Moving this draw would
    // change which random values both receive.
    float beacon_u = rng_float();
    if (beacon_u < 0.3f)
        vehicle_part_add(g_mesh_box, 0xfac83c, 0.7f * W, 0.1f, 0.14f, 0.0f, 1.82f, h - 1.4f,
                         PART_DETAIL | PART_GLOW);
    part_add_detail(g_mesh_box, CHROME, W + 0.06f, 0.2f, 0.2f, 0.0f, 0.6f, h);
    // The lamps stand 0.01 beyond the body ends, so they do not share a plane with the bodywork
    // and flicker against it.
    vehicle_lamps_add(W / 2.0f, 0.95f, h + 0.01f, -h - 0.01f, 0.32f);
    vehicle_wheels_add(W / 2.0f - 0.12f, 0.32f * L, 0.39f, 0.28f, -0.3f * L, 0.39f, 0.28f,
                       c->hub);
    size->length = L;
    size->width = W;
    size->height = 1.85f;
}

void van_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(4.8f, 0.6f);
    float h = L / 2.0f;

    // Profile meshes are placed by their underside, boxes by their centre: this one runs from y
    // 0.4 to 0.4 + 1.65 = 2.05, the height reported below.
    part_add(g_profile_meshes[4], c->body, 2.0f, 1.65f, L, 0.0f, 0.4f, 0.0f);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.4f, 0.55f * L, -1.01f, 1.55f, -0.05f * L);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.4f, 0.55f * L, 1.01f, 1.55f, -0.05f * L);
    // A stripe in the body's own colour would not show, so a one-colour van goes without.
    if (c->second != c->body) {
        vehicle_part_add(g_mesh_box, c->second, 0.03f, 0.25f, 0.9f * L, -1.015f, 0.9f, 0.0f,
                         PART_DETAIL | PART_NOT_MAIN);
        vehicle_part_add(g_mesh_box, c->second, 0.03f, 0.25f, 0.9f * L, 1.015f, 0.9f, 0.0f,
                         PART_DETAIL | PART_NOT_MAIN);
    }
    vehicle_lamps_add(1.0f, 0.8f, h + 0.01f, -h - 0.01f, 0.3f);
    vehicle_wheels_add(0.88f, 0.33f * L, 0.35f, 0.24f, -0.32f * L, 0.35f, 0.24f, c->hub);
    size->length = L;
    size->width = 2.0f;
    size->height = 2.05f;
}

void box_truck_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(7.0f, 1.0f);
    float box_u = rng_float();
    float h = L / 2.0f;

    part_add(g_profile_meshes[5], c->body, 2.3f, 1.9f, 2.0f, 0.0f, 0.55f, h - 1.0f);
    if (box_u < 0.35f) {
        // The box fills the length from 2.2 behind the nose to the tail: with L = 7 it is 4.8 long
        // and runs from 1.3 to -3.5. The offset -1.1 is half of the 2.2 left for the cab, and both
        // branches must use the same figures.
        part_add(g_mesh_box, 0xecece6, 2.4f, 2.7f, L - 2.2f, 0.0f, 2.3f, -1.1f);
    } else {
        uint32_t shade = vehicle_family_shade(c);
        ModelPart *p = part_add(g_mesh_box, shade, 2.4f, 2.7f, L - 2.2f, 0.0f, 2.3f, -1.1f);
        p->paint_slot = 3;
    }
    part_add(g_mesh_box, TRIM_BLACK, 2.0f, 0.35f, L, 0.0f, 0.6f, 0.0f);
    const float xs[2] = {-1.21f, 1.21f};
    for (int s = 0; s < 2; s++) {
        // The family shade stands in when the vehicle has no distinct second colour. The test
        // below looks at the colour obtained, not at the branch taken, so slot 4 is set just for a
        // shade that matches neither vehicle colour.
        uint32_t stripe = c->second != c->body ? c->second : vehicle_family_shade(c);
        ModelPart *p = vehicle_part_add(g_mesh_box, stripe, 0.03f, 0.45f, L - 2.3f, xs[s], 1.6f,
                                        -1.1f, PART_DETAIL | PART_NOT_MAIN);
        if (stripe != c->body && stripe != c->second) p->paint_slot = 4;
    }
    vehicle_lamps_add(1.15f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    // The front axle is measured from the nose, which keeps it under the fixed-length cab, while
    // the rear axle moves in proportion to L.
    vehicle_wheels_add(1.05f, h - 1.1f, 0.475f, 0.3f, -0.28f * L, 0.475f, 0.5f, c->hub);
    size->length = L;
    size->width = 2.4f;
    size->height = 3.4f;
}

void rv_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(7.5f, 1.5f);
    float h = L / 2.0f;

    // The shell has a fixed colour; the vehicle's own colours appear in the side stripes.
    part_add(g_profile_meshes[9], 0xeceade, 2.4f, 2.7f, L, 0.0f, 0.6f, 0.0f);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        vehicle_part_add(g_mesh_box, c->body, 0.03f, 0.22f, 0.92f * L, 1.21f * s, 1.3f, -0.1f,
                         PART_DETAIL | PART_NOT_MAIN);
        uint32_t upper = c->second != c->body ? c->second : vehicle_family_shade(c);
        ModelPart *p = vehicle_part_add(g_mesh_box, upper, 0.03f, 0.12f, 0.92f * L, 1.212f * s,
                                        1.55f, -0.1f, PART_DETAIL | PART_NOT_MAIN);
        if (upper != c->body && upper != c->second) p->paint_slot = 4;
        part_add_detail(g_mesh_box, GLASS, 0.03f, 0.45f, 0.4f * L, 1.214f * s, 2.2f, -0.15f * L);
    }
    // Its underside is at 3.5 - 0.2 = 3.3, exactly the top of the shell (0.6 + 2.7).
    part_add_detail(g_mesh_box, 0xdcdcd6, 0.9f, 0.4f, 1.0f, 0.0f, 3.5f, -0.2f * L);
    vehicle_lamps_add(1.2f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    vehicle_wheels_add(1.05f, h - 1.3f, 0.45f, 0.3f, -0.22f * L, 0.45f, 0.3f, c->hub);
    size->length = L;
    size->width = 2.4f;
    size->height = 3.6f;
}

void bus_build(const VehicleColours *c, VehicleSize *size) {
    float yellow_u = rng_float();
    uint32_t body = yellow_u < 0.4f ? 0xf5be14 : c->body;

    // The length is a constant 11, so the z values below are worked out from its half, 5.5; a
    // change of length means changing the windscreen, lamps and wheels as well.
    part_add(g_mesh_box, body, 2.5f, 2.6f, 11.0f, 0.0f, 1.9f, 0.0f);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.75f, 9.02f, -1.26f, 2.4f, -0.3f);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.75f, 9.02f, 1.26f, 2.4f, -0.3f);
    part_add_detail(g_mesh_box, GLASS, 2.25f, 0.9f, 0.03f, 0.0f, 2.3f, 5.51f);
    vehicle_part_add(g_mesh_box, 0x141416, 2.54f, 0.1f, 11.0f, 0.0f, 1.3f, 0.0f,
                     PART_DETAIL | PART_NOT_MAIN);
    vehicle_lamps_add(1.25f, 1.0f, 5.52f, -5.52f, 0.3f);
    vehicle_wheels_add(1.1f, 3.3f, 0.5f, 0.3f, -3.0f, 0.5f, 0.5f, c->hub);
    size->length = 11.0f;
    size->width = 2.5f;
    size->height = 3.2f;
}

void ice_cream_truck_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(5.0f, 0.6f);
    uint32_t b = rng_choice(4);
    uint32_t k = b != 0 ? 1u : 0u;
    uint32_t stripe_pick = rng_choice(3);
    uint32_t stripe = ICE_CREAM_PASTELS[(1u + k + stripe_pick) % 4u];
    float scoop_u = rng_float();
    uint32_t scoop = scoop_u < 0.5f ? 0xfaaac4 : 0xfaf4e6;
    uint32_t pastel = ICE_CREAM_PASTELS[b];
    float h = L / 2.0f;

    part_add(g_profile_meshes[4], pastel, 2.1f, 1.95f, L, 0.0f, 0.45f, 0.0f);
    vehicle_part_add(g_mesh_box, stripe, 0.03f, 0.18f, 0.9f * L, -1.06f, 0.8f, 0.0f,
                     PART_DETAIL | PART_NOT_MAIN);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.7f, 1.4f, -1.062f, 1.6f, -0.3f);
    vehicle_part_add(g_mesh_box, stripe, 0.03f, 0.18f, 0.9f * L, 1.06f, 0.8f, 0.0f,
                     PART_DETAIL | PART_NOT_MAIN);
    part_add_detail(g_mesh_box, GLASS, 0.03f, 0.7f, 1.4f, 1.062f, 1.6f, -0.3f);
    ModelPart *cone = part_add(g_mesh_cone6, 0xd6a664, 0.7f, 1.0f, 0.7f, 0.0f, 2.95f, -0.4f);
    // part_add can return the shared g_part_spill instead of a part of this model, and the
    // rotation is not written to that one.
    if (cone != &g_part_spill)
        for (int i = 0; i < 9; i++) cone->rot[i] = CONE_POINT_DOWN_ROT[i];
    part_add(g_mesh_ball, scoop, 0.85f, 0.75f, 0.85f, 0.0f, 3.6f, -0.4f);
    vehicle_lamps_add(1.05f, 0.85f, h + 0.01f, -h - 0.01f, 0.3f);
    vehicle_wheels_add(0.93f, 0.33f * L, 0.37f, 0.25f, -0.32f * L, 0.37f, 0.25f, c->hub);
    size->length = L;
    size->width = 2.1f;
    size->height = 4.0f;
}

void tow_truck_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(6.2f, 0.6f);
    float h = L / 2.0f;
    // With no distinct second colour the boom takes a fixed one, without asking for a family
    // shade.
    uint32_t boom = c->second != c->body ? c->second : 0xdcb428;

    part_add(g_profile_meshes[5], c->body, 2.2f, 1.8f, 2.2f, 0.0f, 0.55f, h - 1.1f);
    // Starts where the 2.2 long cab ends and reaches the tail.
    part_add(g_mesh_box, TRIM_BLACK, 2.2f, 0.4f, L - 2.2f, 0.0f, 0.95f, -1.1f);
    // Tilted so that the front end is the higher one.
    part_add_rotated(g_mesh_box, boom, 0.25f, 0.25f, 2.6f, 0.0f, 2.1f, -h + 1.0f, 0.0f, 0.5f,
                     0.0f);
    part_add_detail(g_mesh_box, TRIM_BLACK, 0.05f, 0.9f, 0.05f, 0.0f, 1.55f, -h - 0.1f);
    // The underside, at 2.36, just clears the cab roof at 0.55 + 1.8 = 2.35.
    vehicle_part_add(g_mesh_box, 0xfaaa1e, 1.54f, 0.12f, 0.2f, 0.0f, 2.42f, h - 1.4f,
                     PART_DETAIL | PART_GLOW);
    vehicle_lamps_add(1.1f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    vehicle_wheels_add(0.95f, h - 1.1f, 0.45f, 0.3f, -0.28f * L, 0.45f, 0.45f, c->hub);
    size->length = L;
    size->width = 2.2f;
    size->height = 2.6f;
}
