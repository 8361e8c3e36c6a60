// Scenery props of the beach, the forests and the desert oil fields. Only
// the beach umbrella draws from g_rng.
#include "models/colours.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/scenery_colours.h"
#include "models/vehicle.h"
#include "render/mesh.h"

namespace {

// Puts together fixed scenery models from simple meshes, each placed by size and centre with y = 0
// as the ground. Every builder opens with model_begin, adds its parts and closes with
// model_finish. That last call receives only the kind, so the order of calls in the public
// functions is the order in which models of one kind arrive. Paint slots and flags are written
// onto a part straight after it is added.
constexpr uint8_t WINDOW_FLAGS = PART_DETAIL | PART_NIGHT_WINDOW;

constexpr uint32_t UMBRELLA_POLE = 0xE6E6E6;
constexpr uint32_t LIFEGUARD_WHITE = 0xF0F0EC;
constexpr uint32_t LIFEGUARD_RED = 0xE63C32;
constexpr uint32_t SHACK_ROOF = 0x6E503C;
constexpr uint32_t WINDOW = 0x28384C;
constexpr uint32_t LOG_WALL = 0x825634;
constexpr uint32_t CABIN_ROOF = 0x463C36;
constexpr uint32_t STONE_CHIMNEY = 0x827E78;
constexpr uint32_t CABIN_DOOR = 0x50321E;
constexpr uint32_t LOG = 0x825A37;
constexpr uint32_t DERRICK_STEEL = 0x46464A;
constexpr uint32_t CROWN_BLOCK = 0x28282C;
constexpr uint32_t PUMP_BASE = 0x3C3C40;
constexpr uint32_t WALKING_BEAM = 0xF0C81E;
constexpr uint32_t RANGER_LEG = 0x785638;
constexpr uint32_t LOOKOUT = 0x82603C;
constexpr uint32_t LOOKOUT_ROOF = 0x5A4632;
constexpr uint32_t TUMBLEWEED = 0x967846;

void slot(ModelPart *p, uint8_t s) { p->paint_slot = s; }

void beach_umbrella_model_build() {
    model_begin();
    // The modulo keeps the family index within 0 to 27 whatever g_paint_family holds, so 30 reads
    // family 2. Each umbrella makes its own draw, so the four models can differ in canopy colour.
    uint32_t canopy = PAINT_FAMILIES[g_paint_family % 28u][rng_choice(5)];
    part_add(g_mesh_prism6, UMBRELLA_POLE, 0.08f, 2.2f, 0.08f, 0.0f, 1.1f, 0.0f);
    slot(part_add(g_mesh_cone6, canopy, 2.4f, 0.7f, 2.4f, 0.0f, 2.3f, 0.0f), 1);
    model_finish(KIND_BEACH_UMBRELLA);
}

void lifeguard_tower_model_build() {
    model_begin();
    static const float CORNERS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; i++)
        part_add(g_mesh_box, LIFEGUARD_WHITE, 0.15f, 2.0f, 0.15f, CORNERS[i][0] * 0.8f, 1.0f, CORNERS[i][1] * 0.8f);
    // The legs end at 2.0, where the cabin starts: 1.4 high around y = 2.7, it fills 2.0 to 3.4,
    // and the roof sits on that up to 4.2.
    slot(part_add(g_mesh_box, LIFEGUARD_RED, 2.0f, 1.4f, 2.0f, 0.0f, 2.7f, 0.0f), 1);
    slot(part_add(g_mesh_roof, LIFEGUARD_WHITE, 2.4f, 0.8f, 2.4f, 0.0f, 3.8f, 0.0f), 2);
    model_finish(KIND_LIFEGUARD_TOWER);
}

void beach_shack_model_build(int v) {
    model_begin();
    slot(part_add(g_mesh_box, BEACH_SHACK_COLOURS[v], 4.0f, 2.6f, 3.2f, 0.0f, 1.3f, 0.0f), 1);
    slot(part_add_rotated(g_mesh_wedge, SHACK_ROOF, 4.6f, 0.8f, 3.8f, 0.0f, 3.0f, 0.0f, SCENERY_PI, 0.0f, 0.0f), 18);
    // Assigning flags replaces the whole byte, so PART_DETAIL has to be part of the constant.
    part_add(g_mesh_box, WINDOW, 1.6f, 0.9f, 0.1f, 0.0f, 1.6f, 1.62f)->flags = WINDOW_FLAGS;
    model_finish(KIND_BEACH_SHACK);
}

void cabin_model_build() {
    model_begin();
    part_add(g_mesh_box, LOG_WALL, 6.0f, 3.0f, 5.0f, 0.0f, 1.5f, 0.0f);
    part_add(g_mesh_roof, CABIN_ROOF, 6.6f, 2.2f, 5.6f, 0.0f, 4.1f, 0.0f);
    // Spans 2.7 to 5.7: the foot is sunk 0.3 into the walls, which end at 3.0, and the top clears
    // the ridge at 5.2 by 0.5.
    part_add(g_mesh_box, STONE_CHIMNEY, 0.8f, 3.0f, 0.8f, 2.5f, 4.2f, 0.0f);
    part_add_detail(g_mesh_box, CABIN_DOOR, 1.0f, 1.9f, 0.1f, -1.0f, 0.95f, 2.52f);
    part_add(g_mesh_box, WINDOW, 1.1f, 0.9f, 0.1f, 1.3f, 1.7f, 2.52f)->flags = WINDOW_FLAGS;
    model_finish(KIND_CABIN);
}

void log_pile_model_build() {
    model_begin();
    // The top log is appended between the two ground logs.
    part_add_rotated(g_mesh_prism6, LOG, 0.5f, 4.0f, 0.5f, -0.5f, 0.25f, 0.0f, 0.0f, SCENERY_PI / 2.0f, 0.0f);
    part_add_rotated(g_mesh_prism6, LOG, 0.5f, 4.0f, 0.5f, 0.0f, 0.7f, 0.0f, 0.0f, SCENERY_PI / 2.0f, 0.0f);
    part_add_rotated(g_mesh_prism6, LOG, 0.5f, 4.0f, 0.5f, 0.5f, 0.25f, 0.0f, 0.0f, SCENERY_PI / 2.0f, 0.0f);
    model_finish(KIND_LOG_PILE);
}

void oil_derrick_model_build() {
    model_begin();
    model_add_leaning_legs(DERRICK_STEEL, 0.25f, 14.0f, 0.25f, 1.4f, 7.0f, 0.1f);
    part_add(g_mesh_box, DERRICK_STEEL, 3.2f, 0.25f, 3.2f, 0.0f, 2.0f, 0.0f);
    part_add(g_mesh_box, DERRICK_STEEL, 2.2f, 0.25f, 2.2f, 0.0f, 8.0f, 0.0f);
    part_add(g_mesh_box, CROWN_BLOCK, 1.0f, 1.0f, 1.0f, 0.0f, 14.0f, 0.0f);
    part_add(g_mesh_box, PUMP_BASE, 1.0f, 1.8f, 1.0f, 4.5f, 0.9f, 0.0f);
    // The quarter-turn yaw lays the 4.4 long side of the beam along x, so it reaches from its base
    // at x = 4.5 back toward the derrick.
    part_add_rotated(g_mesh_box, WALKING_BEAM, 0.4f, 0.4f, 4.4f, 4.5f, 2.2f, 0.0f, SCENERY_PI / 2.0f, 0.25f, 0.0f);
    model_finish(KIND_OIL_DERRICK);
}

}  // namespace

void beach_models_build() {
    for (int v = 0; v < 4; v++) beach_umbrella_model_build();
    lifeguard_tower_model_build();
    for (int v = 0; v < 3; v++) beach_shack_model_build(v);
}

void forest_oil_models_build() {
    for (int v = 0; v < 3; v++) cabin_model_build();
    log_pile_model_build();
    oil_derrick_model_build();
}

void ranger_tower_models_build() {
    model_begin();
    model_add_leaning_legs(RANGER_LEG, 0.3f, 10.0f, 0.3f, 1.6f, 5.0f, 0.06f);
    // Fills 9.8 to 12.2, so its floor overlaps the ends of the 10.0 long legs and the roof starts
    // exactly at its top.
    part_add(g_mesh_box, LOOKOUT, 4.0f, 2.4f, 4.0f, 0.0f, 11.0f, 0.0f);
    part_add(g_mesh_pyramid, LOOKOUT_ROOF, 5.0f, 1.8f, 5.0f, 0.0f, 13.1f, 0.0f);
    model_finish(KIND_RANGER_TOWER);
}

void tumbleweed_models_build() {
    model_begin();
    part_add(g_mesh_ball, TUMBLEWEED, 1.0f, 0.8f, 1.0f, 0.0f, 0.4f, 0.0f);
    model_finish(KIND_TUMBLEWEED);
}
