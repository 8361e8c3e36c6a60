// The passenger cars: Sedan, Hatchback and Wagon on one plan, Coupe,
// Classic, Sports Car, Bubble Car, Limo, SUV and Off Roader.
#include "models/rng.h"
#include "models/vehicle.h"
#include "models/vehicle_build.h"
#include "render/mesh.h"

// Each builder draws the car's proportions and options, adds its parts in a frame with the nose at
// +z and the ground at y = 0, and fills in the size. The sports car instead hands its choices to
// the garage car builder. Paint from c is passed on unchanged, since the later slot pass finds
// painted parts by exact colour value. Most lengths along the car are fractions of L, so the parts
// keep their places as the length varies. Profile meshes are positioned by their underside and the
// other meshes by their centre.
static const uint32_t TRIM_BLACK = 0x1c1c1e;
static const uint32_t CHROME = 0xbec2c8;
static const uint32_t GLASS = 0x28374b;

// The three family cars differ only in length range and greenhouse.
struct FamilyCarShape {
    // The length is drawn from length_min up to length_min + length_span.
    float length_min;
    float length_span;
    // Index into g_profile_meshes.
    int greenhouse_profile;
    float greenhouse_length;   // × L
    float greenhouse_z;        // × L
};

static const FamilyCarShape FAMILY_CAR_SHAPES[3] = {
    {4.4f, 0.5f, 1, 0.5f, -0.08f},    // Sedan
    {3.7f, 0.4f, 2, 0.62f, -0.17f},   // Hatchback
    {4.4f, 0.5f, 3, 0.62f, -0.17f},   // Wagon
};

// Shared body of the three wrappers below. Option draws are taken whether or not the option
// appears, except for the spoiler colour, which is drawn only when there is a spoiler and so
// shifts the taxi draw by one.
static void family_car_build(const FamilyCarShape *shape, const VehicleColours *c,
                             VehicleSize *size) {
    float L = rng_span(shape->length_min, shape->length_span);
    float W = rng_span(1.7f, 0.16f);
    float hg = rng_span(0.46f, 0.1f);
    float bumper_u = rng_float();
    float rails_u = rng_float();
    float spoiler_u = rng_float();
    bool spoiler = spoiler_u < 0.2f;
    uint32_t spoiler_colour = c->body;
    if (spoiler) {
        float colour_u = rng_float();
        if (colour_u < 0.5f) spoiler_colour = TRIM_BLACK;
    }
    float taxi_u = rng_float();

    uint32_t bumper = bumper_u < 0.5f ? TRIM_BLACK : CHROME;
    float lg = shape->greenhouse_length * L;
    float zg = shape->greenhouse_z * L;
    float h = L / 2.0f;

    // The body's top is at 0.92 and the greenhouse starts at 0.86, so the two overlap and leave no
    // gap.
    part_add(g_profile_meshes[0], c->body, W, 0.62f, L, 0.0f, 0.3f, 0.0f);
    part_add(g_profile_meshes[shape->greenhouse_profile], c->second, 0.9f * W, hg, lg, 0.0f,
             0.86f, zg);
    part_add_detail(g_mesh_box, bumper, W + 0.04f, 0.16f, 0.18f, 0.0f, 0.45f, h);
    part_add_detail(g_mesh_box, bumper, W + 0.04f, 0.16f, 0.18f, 0.0f, 0.45f, -h);
    if (rails_u < 0.25f) {
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.05f, 0.05f, 0.7f * lg, -0.33f * W, 1.4f, zg);
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.05f, 0.05f, 0.7f * lg, 0.33f * W, 1.4f, zg);
    }
    if (spoiler)
        part_add_detail(g_mesh_wedge, spoiler_colour, 0.85f * W, 0.07f, 0.22f, 0.0f, 0.95f,
                        -h + 0.15f);
    if (taxi_u < 0.06f)
        vehicle_part_add(g_mesh_box, 0xfad228, 0.5f, 0.22f, 0.25f, 0.0f, 1.45f, zg,
                         PART_DETAIL | PART_GLOW);
    // Lamps stand 0.01 clear of the nose and tail so that they do not share a plane with the body.
    vehicle_lamps_add(W / 2.0f, 0.68f, h + 0.01f, -h - 0.01f, 0.3f);
    // With a width of 0.22, a wheel set 0.12 in from the side has its outer face 0.01 inside the
    // body. For W = 1.8 that is 0.89 against 0.90.
    vehicle_wheels_add(W / 2.0f - 0.12f, 0.32f * L, 0.32f, 0.22f, -0.32f * L, 0.32f, 0.22f,
                       c->hub);
    size->length = L;
    size->width = W;
    // A fixed figure, not computed from hg; the roof itself ends between 1.32 and 1.42.
    size->height = 1.45f;
}

void sedan_build(const VehicleColours *c, VehicleSize *size) {
    family_car_build(&FAMILY_CAR_SHAPES[0], c, size);
}

void hatchback_build(const VehicleColours *c, VehicleSize *size) {
    family_car_build(&FAMILY_CAR_SHAPES[1], c, size);
}

void wagon_build(const VehicleColours *c, VehicleSize *size) {
    family_car_build(&FAMILY_CAR_SHAPES[2], c, size);
}

// Fixed width of 1.85, so the literals below are derived from it: 1.554 is 0.84 of the width and
// 0.925 is half. Changing the width means recomputing them together.
void coupe_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(4.2f, 0.4f);
    float spoiler_u = rng_float();
    bool spoiler = spoiler_u < 0.35f;
    uint32_t spoiler_colour = c->body;
    if (spoiler) {
        float colour_u = rng_float();
        if (colour_u < 0.5f) spoiler_colour = TRIM_BLACK;
    }
    float trims_u = rng_float();
    float h = L / 2.0f;

    part_add(g_profile_meshes[0], c->body, 1.85f, 0.55f, L, 0.0f, 0.3f, 0.0f);
    part_add(g_profile_meshes[11], c->second, 1.554f, 0.46f, 0.48f * L, 0.0f, 0.8f, -0.06f * L);
    if (spoiler)
        part_add(g_mesh_wedge, spoiler_colour, 1.5725f, 0.08f, 0.22f, 0.0f, 0.9f, -h + 0.15f);
    if (trims_u < 0.4f) {
        part_add_detail(g_mesh_box, CHROME, 0.03f, 0.06f, 0.9f * L, -0.935f, 0.62f, 0.0f);
        part_add_detail(g_mesh_box, CHROME, 0.03f, 0.06f, 0.9f * L, 0.935f, 0.62f, 0.0f);
    }
    vehicle_lamps_add(0.925f, 0.62f, h + 0.01f, -h - 0.01f, 0.32f);
    // The rear tyres are slightly larger and wider. At x = 0.805 the front ones end flush with the
    // side at 0.925 and the rear ones stand out 0.01.
    vehicle_wheels_add(0.805f, 0.32f * L, 0.32f, 0.24f, -0.32f * L, 0.33f, 0.26f, c->hub);
    size->length = L;
    size->width = 1.85f;
    size->height = 1.32f;
}

// A narrow body with four stretched balls as fenders, which fill out the width on each side.
void classic_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(4.6f, 0.4f);
    float h = L / 2.0f;
    // Shared by the fenders and the wheels, so each wheel stays under its fender. For L = 4.8 it
    // is 1.488.
    float fz = 0.31f * L;

    part_add(g_profile_meshes[0], c->body, 1.517f, 0.62f, L, 0.0f, 0.42f, 0.0f);
    part_add(g_profile_meshes[1], c->second, 1.443f, 0.6f, 0.42f * L, 0.0f, 1.0f, -0.1f * L);
    part_add(g_mesh_ball, c->body, 0.5f, 0.75f, 1.35f, -0.725f, 0.75f, -fz);
    part_add(g_mesh_ball, c->body, 0.5f, 0.75f, 1.35f, -0.725f, 0.75f, fz);
    part_add(g_mesh_ball, c->body, 0.5f, 0.75f, 1.35f, 0.725f, 0.75f, -fz);
    part_add(g_mesh_ball, c->body, 0.5f, 0.75f, 1.35f, 0.725f, 0.75f, fz);
    // The boards run into the fenders at both ends: for L = 4.8 they reach 0.864 from the centre,
    // and the fenders begin at 0.813.
    part_add_detail(g_mesh_box, TRIM_BLACK, 0.3f, 0.06f, 0.36f * L, -0.775f, 0.42f, 0.0f);
    part_add_detail(g_mesh_box, TRIM_BLACK, 0.3f, 0.06f, 0.36f * L, 0.775f, 0.42f, 0.0f);
    part_add_detail(g_mesh_box, CHROME, 1.665f, 0.14f, 0.16f, 0.0f, 0.48f, h + 0.05f);
    part_add_detail(g_mesh_box, CHROME, 1.665f, 0.14f, 0.16f, 0.0f, 0.48f, -(h + 0.05f));
    part_add_detail(g_mesh_box, CHROME, 0.555f, 0.32f, 0.04f, 0.0f, 0.8f, h + 0.01f);
    vehicle_lamps_add(0.925f, 0.95f, h - 0.15f, -h + 0.1f, 0.2f);
    // White-wall hubs whatever was drawn or forced.
    vehicle_wheels_add(0.725f, fz, 0.35f, 0.22f, -fz, 0.35f, 0.22f, 0xf0f0ec);
    size->length = L;
    size->width = 1.85f;
    size->height = 1.62f;
}

// Fills a garage car style from draws and lets garage_car_model_build add the parts. The hub comes
// from a draw of its own, not from c->hub.
void sports_car_build(const VehicleColours *c, VehicleSize *size) {
    GarageCarStyle style;
    style.body = (int32_t)rng_choice(4);
    style.paint = 0;
    style.hub = (int32_t)rng_choice(6);
    style.wing = (int32_t)rng_choice(3);
    style.stripe = 0;
    float stripe_u = rng_float();
    if (stripe_u < 0.3f) {
        uint32_t stripe = rng_choice(5);
        // Zero means no stripe, so the five choices are stored as 1 to 5.
        style.stripe = 1 + (int32_t)stripe;
    }
    // The style's paint number cannot carry a traffic colour, so the body paint travels through
    // this global. It must be cleared straight after the call, or the next garage car would be
    // painted with it too.
    g_garage_paint_override = c->body;
    garage_car_model_build(&style);
    g_garage_paint_override = 0;
    // The garage car marks its hood-view parts; a traffic or parked car has
    // no hood view.
    for (int i = 0; i < g_part_count; i++) g_part_out[i].flags &= (uint8_t)~PART_CAR_VIEW;
    // The garage builder returns no size, so the figures are repeated here by body style and must
    // be kept in step with it.
    bool fin = style.body == 3;
    size->length = fin ? 5.5f : 4.3f;
    size->width = fin ? 2.0f : 1.95f;
    size->height = fin ? 1.27f : 1.15f;
}

// The body is a single stretched ball on small wheels.
void bubble_car_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(2.5f, 0.4f);

    part_add(g_mesh_ball, c->body, 1.5f, 1.2f, L, 0.0f, 0.95f, 0.0f);
    part_add_detail(g_mesh_ball, GLASS, 1.35f, 0.5f, 0.75f * L, 0.0f, 1.2f, -0.05f);
    // The roof strip is added only when it would show as a second tone.
    if (c->second != c->body)
        part_add_detail(g_mesh_box, c->second, 1.2f, 0.06f, 0.4f * L, 0.0f, 1.58f, -0.1f);
    // The ball tapers towards its ends, so the lamps sit at 0.48 L, a little inside the full
    // length.
    vehicle_lamps_add(0.675f, 0.75f, 0.48f * L, -0.48f * L, 0.22f);
    vehicle_wheels_add(0.65f, 0.3f * L, 0.25f, 0.2f, -0.3f * L, 0.25f, 0.2f, c->hub);
    size->length = L;
    size->width = 1.5f;
    size->height = 1.58f;
}

// Takes only the hub from c. The finish is a draw of its own, dark six times in ten and otherwise
// near white, so neither drawn nor forced paint changes it.
void limo_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(6.8f, 0.8f);
    float finish_u = rng_float();
    uint32_t finish = finish_u < 0.6f ? 0x18181c : 0xf0f0ec;
    float h = L / 2.0f;

    part_add(g_profile_meshes[0], finish, 1.95f, 0.6f, L, 0.0f, 0.3f, 0.0f);
    part_add(g_profile_meshes[1], finish, 1.755f, 0.5f, 0.66f * L, 0.0f, 0.86f, -0.05f * L);
    // At 0.8775, half the greenhouse width, the glass strips straddle its side faces and 0.015 of
    // their thickness shows.
    part_add_detail(g_mesh_box, 0x1e2228, 0.03f, 0.3f, 0.55f * L, -0.8775f, 1.08f, -0.05f * L);
    part_add_detail(g_mesh_box, 0x1e2228, 0.03f, 0.3f, 0.55f * L, 0.8775f, 1.08f, -0.05f * L);
    part_add_detail(g_mesh_box, CHROME, 1.99f, 0.14f, 0.18f, 0.0f, 0.45f, h);
    part_add_detail(g_mesh_box, CHROME, 1.99f, 0.14f, 0.18f, 0.0f, 0.45f, -h);
    vehicle_lamps_add(0.975f, 0.68f, h + 0.01f, -h - 0.01f, 0.3f);
    vehicle_wheels_add(0.855f, 0.36f * L, 0.33f, 0.22f, -0.36f * L, 0.33f, 0.22f, c->hub);
    size->length = L;
    size->width = 1.95f;
    size->height = 1.36f;
}

// Same plan as the family cars, but taller and with a dark sill band all round, plus optional roof
// rails and a rear spare wheel.
void suv_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(4.5f, 0.5f);
    float W = rng_span(1.9f, 0.1f);
    float hg = rng_span(0.58f, 0.1f);
    float rails_u = rng_float();
    float spare_u = rng_float();
    float h = L / 2.0f;

    part_add(g_profile_meshes[0], c->body, W, 0.8f, L, 0.0f, 0.45f, 0.0f);
    part_add(g_profile_meshes[3], c->second, 0.92f * W, hg, 0.68f * L, 0.0f, 1.2f, -0.13f * L);
    part_add_detail(g_mesh_box, TRIM_BLACK, W + 0.06f, 0.22f, 0.9f * L, 0.0f, 0.5f, 0.0f);
    if (rails_u < 0.5f) {
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.06f, 0.06f, 0.5f * L, -0.38f * W, 1.88f,
                        -0.13f * L);
        part_add_detail(g_mesh_box, TRIM_BLACK, 0.06f, 0.06f, 0.5f * L, 0.38f * W, 1.88f,
                        -0.13f * L);
    }
    // The 0.25 thickness lies along z, so the wheel starts 0.015 behind the tail. The reported
    // length does not include it.
    if (spare_u < 0.4f) vehicle_spare_wheel_add(0.0f, 1.0f, -h - 0.14f, 0.72f, 0.25f, 0.72f);
    vehicle_lamps_add(W / 2.0f, 0.95f, h + 0.01f, -h - 0.01f, 0.3f);
    // The tyres reach 0.015 beyond the body side, still within the 0.03 by which the sill band
    // stands out.
    vehicle_wheels_add(W / 2.0f - 0.12f, 0.31f * L, 0.4f, 0.27f, -0.31f * L, 0.4f, 0.27f, c->hub);
    size->length = L;
    size->width = W;
    size->height = 1.95f;
}

// An open car made of boxes, with length as its only draw. The second paint is not used, and the
// spare wheel is always fitted.
void off_roader_build(const VehicleColours *c, VehicleSize *size) {
    float L = rng_span(3.8f, 0.4f);
    float h = L / 2.0f;

    part_add(g_mesh_box, c->body, 1.8f, 0.75f, L, 0.0f, 0.85f, 0.0f);
    part_add(g_mesh_box, c->body, 1.62f, 0.2f, 0.36f * L, 0.0f, 1.3f, 0.3f * L);
    part_add(g_mesh_box, GLASS, 1.62f, 0.5f, 0.06f, 0.0f, 1.55f, 0.1f * L);
    // The posts run from 1.2, just inside the body's top at 1.225, up to the crossbar at 2.1.
    part_add(g_mesh_box, TRIM_BLACK, 0.08f, 0.9f, 0.08f, -0.756f, 1.65f, -0.15f * L);
    part_add(g_mesh_box, TRIM_BLACK, 0.08f, 0.9f, 0.08f, 0.756f, 1.65f, -0.15f * L);
    part_add(g_mesh_box, TRIM_BLACK, 1.62f, 0.08f, 0.08f, 0.0f, 2.1f, -0.15f * L);
    part_add_detail(g_mesh_box, 0x3c322c, 1.26f, 0.3f, 0.5f, 0.0f, 1.35f, -0.05f * L);
    vehicle_spare_wheel_add(0.0f, 1.1f, -h - 0.15f, 0.8f, 0.28f, 0.8f);
    vehicle_lamps_add(0.9f, 1.05f, h + 0.01f, -h - 0.01f, 0.25f);
    // The axles are not symmetrical: the front one is 0.32 L ahead of the centre and the rear one
    // 0.3 L behind.
    vehicle_wheels_add(0.85f, 0.32f * L, 0.43f, 0.32f, -0.3f * L, 0.43f, 0.32f, c->hub);
    size->length = L;
    size->width = 1.8f;
    size->height = 2.15f;
}
