// Parking garages: F decks joined by ramps along the back, parapets and
// accent stripes along the front, nine pillars and a lit parking sign.
#include "models/parking_garage.h"

#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "render/mesh.h"

// Builds one model per garage variant out of boxes, drawing a concrete tone and an accent from the
// running random sequence. The builder writes into the model that model_begin has opened, and
// model_finish must follow it before the next variant starts. The floor count steers the whole
// layout, and the same count is published in g_garage_floors so that the record matches the built
// decks.
const uint8_t GARAGE_FLOOR_COUNTS[GARAGE_VARIANTS] = {2, 3, 3, 4, 2, 4};
uint8_t g_garage_floors[GARAGE_VARIANTS];

namespace {

void garage_build(int floors) {
    float u = rng_float();
    // One draw drives all three channels, so the tone slides along a single line of greys: 0.5
    // gives 163, 163, 162.
    uint32_t r = (uint32_t)(int)(176.0f - 26.0f * u);
    uint32_t g = (uint32_t)(int)(172.0f - 18.0f * u);
    uint32_t b = (uint32_t)(int)(164.0f - 4.0f * u);
    uint32_t concrete = r << 16 | g << 8 | b;
    uint32_t ramp = colour_shade(concrete, 0.92f);
    uint32_t accent = PAINT_FAMILIES[g_paint_family % 28][rng_choice(5)];

    // Floors count from 1 because the ground needs no slab. Deck 2 lies at 6.8, its ramp centred
    // half a step lower at 5.1 less half the ramp's thickness.
    for (int k = 1; k <= floors; k++) {
        float deck = GARAGE_DECK_STEP * (float)k;
        bool top = k == floors;
        part_add(g_mesh_box, concrete, 32.0f, 0.35f, 15.0f, 0.0f, deck - 0.18f, 2.5f);
        // The ramp climbs atan(3.4 / 32) from the floor below.
        part_add_rotated(g_mesh_box, ramp, 32.18f, 0.3f, 5.0f, 0.0f,
                         GARAGE_DECK_STEP * ((float)k - 0.5f) - 0.15f, -7.5f, 0.0f, 0.0f, 0.1059f);
        ModelPart *parapet = part_add(g_mesh_box, top ? accent : concrete, 32.0f, 0.9f, 0.25f, 0.0f,
                                      deck + 0.45f, 9.88f);
        if (top) parapet->paint_slot = 1;
        ModelPart *stripe = part_add_detail(g_mesh_box, accent, 32.0f, 0.3f, 0.27f, 0.0f, deck - 0.5f, 9.9f);
        stripe->paint_slot = 1;
    }
    static const float PILLAR_X[3] = {-15.7f, 0.0f, 15.7f};
    static const float PILLAR_Z[3] = {-9.7f, -4.8f, 9.7f};
    float height = GARAGE_DECK_STEP * (float)floors;
    // Pillars stand on the ground, so their centre is half their height: three floors give 10.2
    // and 5.1.
    for (float x : PILLAR_X)
        for (float z : PILLAR_Z) part_add(g_mesh_box, concrete, 0.6f, height, 0.6f, x, 1.7f * (float)floors, z);
    ModelPart *board = part_add(g_mesh_box, 0x285AC8, 1.6f, 2.2f, 0.2f, 14.8f, height + 1.6f, 9.7f);
    board->flags |= PART_NIGHT_GLOW;
    // The letter's front face is at 9.86, just ahead of the board's 9.8.
    ModelPart *letter = part_add(g_mesh_box, 0xFAFAFA, 0.6f, 1.2f, 0.22f, 14.6f, height + 1.6f, 9.75f);
    letter->flags |= PART_NIGHT_GLOW;
}

}  // namespace

void parking_garage_models_build() {
    for (int v = 0; v < GARAGE_VARIANTS; v++) {
        g_garage_floors[v] = GARAGE_FLOOR_COUNTS[v];
        model_begin();
        garage_build(GARAGE_FLOOR_COUNTS[v]);
        model_finish(KIND_PARKING_GARAGE);
    }
}
