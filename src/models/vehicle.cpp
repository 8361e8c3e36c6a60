// The vehicle builder: colour choice, dispatch to the kind's parts, the
// paint-slot pass and the reported size; the vehicle seed and the forced
// paint of collected vehicles.
#include "models/vehicle.h"

#include "models/colours.h"
#include "models/rng.h"
#include "models/vehicle_build.h"
#include "render/mesh.h"
#include "world/hash.h"

// Builds a road vehicle into the current part list: vehicle_model_build chooses the colours, calls
// the kind's builder through a table, marks repaintable parts and reports the size. It opens and
// finishes no model itself, so that is left to the caller. Callers steer paint and hubs through
// the globals below, while g_paint_family reports the family last drawn. The wheel and part
// helpers are shared by the builders in the other vehicle sources.
uint32_t g_paint_family = 0;
// Zero means no override. sports_car_build sets it just for its call to the garage car builder.
uint32_t g_garage_paint_override = 0;
// Only bit 0 is tested; without it the two settings below are ignored.
uint8_t g_vehicle_paint_forced = 0;
// Zero means not forced, so pure black cannot be asked for.
uint32_t g_vehicle_paint_colour = 0;
// Negative means not forced; other values are taken modulo 6, so 8 selects hub 2.
int32_t g_vehicle_hub_choice = -1;

const char *const VEHICLE_NAMES[VEHICLE_KIND_COUNT] = {
    "Sedan",      "Hatchback",  "Wagon",      "Pickup",          "Van",       "Box Truck",
    "RV",         "Bus",        "Sports Car", "SUV",             "Coupe",     "Off Roader",
    "Bubble Car", "Limo",       "Ice Cream Truck", "Tow Truck",  "Classic",   "Police Car",
    "Ambulance",  "Fire Engine", "Rescue Truck",
};

// Indexed by VehicleKind, so the order must follow the enum exactly.
static const VehicleKindBuild VEHICLE_KIND_BUILDERS[VEHICLE_KIND_COUNT] = {
    sedan_build,      hatchback_build,   wagon_build,      pickup_build,
    van_build,        box_truck_build,   rv_build,         bus_build,
    sports_car_build, suv_build,         coupe_build,      off_roader_build,
    bubble_car_build, limo_build,        ice_cream_truck_build, tow_truck_build,
    classic_build,    police_car_build,  ambulance_build,  fire_engine_build,
    rescue_truck_build,
};

// The emergency liveries keep their own colours: no paint slots.
static const bool VEHICLE_PAINT_PASS[VEHICLE_KIND_COUNT] = {
    true, true, true, true, true, true, true, true, true, true, true,
    true, true, true, true, true, true, false, false, false, false,
};

// cosf(pi/2) in single precision is not 0; the wheels keep that residue.
const float VEHICLE_WHEEL_ROT[9] = {
    -4.37113883e-8f, 1.0f, 0.0f,
    -1.0f, -4.37113883e-8f, 0.0f,
    0.0f, 0.0f, 1.0f,
};

// Quarter turn about x, bringing the wheel mesh's y axis onto z.
static const float SPARE_WHEEL_ROT[9] = {
    1.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 1.0f,
    0.0f, -1.0f, 0.0f,
};

static const uint32_t TYRE_COLOUR = 0x1e1e20;

ModelPart *vehicle_part_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                            float px, float py, float pz, uint8_t flags) {
    ModelPart *p = part_add(mesh, colour, sx, sy, sz, px, py, pz);
    p->flags |= flags;
    return p;
}

// The size is given in the mesh's own axes, where y is the axle, hence d, w, d. Centring at height
// r rests the tyre on y = 0: r = 0.32 gives a 0.64 tyre centred at 0.32.
ModelPart *vehicle_wheel_add(float x, float z, float r, float w, uint32_t hub) {
    float d = 2.0f * r;
    ModelPart *p = part_add(g_mesh_wheel, TYRE_COLOUR, d, w, d, x, r, z);
    // g_part_spill is a shared object and not this wheel, so it must not be given a rotation or
    // hub colour.
    if (p == &g_part_spill) return p;
    for (int i = 0; i < 9; i++) p->rot[i] = VEHICLE_WHEEL_ROT[i];
    p->colour2 = hub;
    return p;
}

void vehicle_wheels_add(float x, float zf, float rf, float wf, float zr, float rr, float wr,
                        uint32_t hub) {
    vehicle_wheel_add(-x, zf, rf, wf, hub);
    vehicle_wheel_add(-x, zr, rr, wr, hub);
    vehicle_wheel_add(x, zf, rf, wf, hub);
    vehicle_wheel_add(x, zr, rr, wr, hub);
}

ModelPart *vehicle_spare_wheel_add(float x, float y, float z, float sx, float sy, float sz) {
    ModelPart *p = part_add(g_mesh_wheel, TYRE_COLOUR, sx, sy, sz, x, y, z);
    if (p == &g_part_spill) return p;
    for (int i = 0; i < 9; i++) p->rot[i] = SPARE_WHEEL_ROT[i];
    return p;
}

uint32_t vehicle_family_shade(const VehicleColours *c) {
    uint32_t s = rng_choice(5);
    return PAINT_FAMILIES[c->family][s];
}

// Family, body shade, the 0.45 test with its optional second shade, and the
// hub draw: four or five draws whatever the caller forces.
static void vehicle_colours_choose(VehicleColours *c) {
    bool forced = (g_vehicle_paint_forced & 1u) != 0;
    c->family = rng_choice(28);
    g_paint_family = c->family;
    uint32_t shade = rng_choice(5);
    c->body = PAINT_FAMILIES[c->family][shade];
    c->second = c->body;
    float u = rng_float();
    if (u < 0.45f) {
        // This may draw the body's shade again, leaving the vehicle in one tone.
        uint32_t second_shade = rng_choice(5);
        c->second = PAINT_FAMILIES[c->family][second_shade];
    }
    // Drawn even when the hub is forced, so that forcing does not shift the later draws.
    uint32_t h = rng_next();
    c->hub_forced = forced && g_vehicle_hub_choice >= 0;
    uint32_t hub_index = c->hub_forced ? (uint32_t)g_vehicle_hub_choice : h;
    c->hub = HUB_COLOURS[hub_index % 6u];
    // Applied after all the draws, and to both paints, so a forced vehicle is one tone while
    // c->family keeps the drawn value.
    c->paint_forced = forced && g_vehicle_paint_colour != 0;
    if (c->paint_forced) {
        c->body = g_vehicle_paint_colour;
        c->second = g_vehicle_paint_colour;
    }
}

// Parts still without a slot take the body's or the second paint when their
// colour matches by value.
static void vehicle_paint_slots_assign(int first, const VehicleColours *c) {
    for (int i = first; i < g_part_count; i++) {
        ModelPart &p = g_part_out[i];
        if (p.paint_slot != 0) continue;
        // The body is tested first, so when both paints are equal the matching parts get slot 1.
        if (p.colour == c->body) p.paint_slot = 1;
        else if (p.colour == c->second) p.paint_slot = 2;
    }
}

// An unknown kind becomes a bus before either table is indexed. Parts already in the list are left
// out of the slot pass, because it starts at the count taken on entry. A length of 4.6 is reported
// as a half length of 2.3, but height is passed on whole.
void vehicle_model_build(uint32_t kind, VehicleDims *dims) {
    int first = g_part_count;
    if (kind >= VEHICLE_KIND_COUNT) kind = VEHICLE_BUS;
    VehicleColours colours;
    vehicle_colours_choose(&colours);
    VehicleSize size = {0.0f, 0.0f, 0.0f};
    VEHICLE_KIND_BUILDERS[kind](&colours, &size);
    if (VEHICLE_PAINT_PASS[kind]) vehicle_paint_slots_assign(first, &colours);
    dims->half_length = size.length / 2.0f;
    dims->half_width = size.width / 2.0f;
    dims->height = size.height;
}

uint32_t vehicle_seed(uint32_t kind, uint32_t variant) {
    uint32_t h = lattice_hash((int32_t)kind, (int32_t)variant);
    h = h * 374761393u + 1517936410u;
    // Setting the low bit makes the seed odd and so never zero; mixed values 6 and 7 both give 7.
    return hash_mix(h) | 1u;
}
