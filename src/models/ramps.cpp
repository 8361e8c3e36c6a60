// Ramps: eight variants in five styles. The rising slope is a wedge turned
// half a turn so its high end faces +z; the car-transporter style is the
// only one that draws, and it leaves its paint family for the builders after.
#include "models/ramps.h"

#include "models/colours.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "render/mesh.h"

// Order matters: ramp_models_build makes the models in this sequence.
const RampShape RAMP_SHAPES[RAMP_VARIANTS] = {
    {3.4f, 6.5f, 0.9f, 0.0f, RAMP_STEEL},
    {2.8f, 4.5f, 0.9f, 0.0f, RAMP_WOODEN},
    {6.0f, 7.0f, 1.2f, 2.0f, RAMP_EARTH_KICKER},
    {3.0f, 5.0f, 1.6f, 9.0f, RAMP_CAR_TRANSPORTER},
    {4.5f, 7.0f, 1.8f, 0.0f, RAMP_STUNT},
    {3.4f, 3.2f, 1.4f, 0.0f, RAMP_STEEL},
    {4.5f, 4.0f, 2.8f, 0.0f, RAMP_STUNT},
    {2.8f, 1.9f, 1.3f, 0.0f, RAMP_WOODEN},
};

namespace {

constexpr float PI_F = 3.14159265f;
constexpr float HALF_PI_F = 1.57079633f;
// Used twice in ramp_build, for the total length and for the wedge itself, so both stay in step.
constexpr float KICKER_DOWN_SLOPE = 7.0f;

// A rising slope: the wedge's high end turned toward +z.
void slope_add(uint32_t colour, float w, float h, float len, float x, float z) {
    // The mesh is centred on its origin, so h / 2 puts the slope's base on y 0.
    part_add_rotated(g_mesh_wedge, colour, w, h, len, x, h / 2.0f, z, PI_F, 0.0f, 0.0f);
}

void ramp_build(const RampShape &s) {
    float W = s.width, R = s.rise, H = s.height, T = s.top;
    float L = R + T;
    if (s.style == RAMP_EARTH_KICKER) L += KICKER_DOWN_SLOPE;
    float zr = R / 2.0f - L / 2.0f;
    float zt = R - L / 2.0f + T / 2.0f;
    switch (s.style) {
    case RAMP_STEEL:
        slope_add(0x96989E, W, H, R, 0.0f, zr);
        // R / 2 is the high end only while the top length is 0, as in every steel row; the wooden
        // and stunt branches rely on this too.
        part_add(g_mesh_box, 0xF0C828, W + 0.06f, 0.14f, 0.35f, 0.0f, H - 0.06f, R / 2.0f - 0.18f);
        slope_add(0x28282C, 0.12f, H, R, -(W / 2.0f + 0.06f), zr);
        slope_add(0x28282C, 0.12f, H, R, W / 2.0f + 0.06f, zr);
        break;
    case RAMP_WOODEN:
        slope_add(0x966E42, W, H, R, 0.0f, zr);
        part_add(g_mesh_box, 0x785432, 0.9f, 0.9f * H, 0.9f, -0.9f, 0.45f * H, R / 2.0f - 0.6f);
        part_add(g_mesh_box, 0x785432, 0.9f, 0.9f * H, 0.9f, 0.9f, 0.45f * H, R / 2.0f - 0.6f);
        break;
    case RAMP_EARTH_KICKER:
        slope_add(0x8C6C48, W, H, R, 0.0f, zr);
        part_add(g_mesh_box, 0x806242, W, H, T, 0.0f, H / 2.0f, zt);
        // Left unturned, this wedge falls toward +z.
        part_add(g_mesh_wedge, 0x866646, W, H, KICKER_DOWN_SLOPE, 0.0f, H / 2.0f,
                 zt + T / 2.0f + KICKER_DOWN_SLOPE / 2.0f);
        break;
    case RAMP_CAR_TRANSPORTER: {
        // The family is drawn before the shade, in separate statements; swapping or dropping a
        // draw changes every later random result.
        g_paint_family = rng_choice(28);
        uint32_t deck = PAINT_FAMILIES[g_paint_family][rng_choice(5)];
        slope_add(0x787A80, W, H, R, 0.0f, zr);
        ModelPart *p = part_add(g_mesh_box, deck, W, 0.3f, T, 0.0f, H - 0.15f, zt);
        p->paint_slot = 1;
        part_add(g_mesh_box, 0x323236, 0.2f, 0.5f, T, -1.4f, H - 0.5f, zt);
        part_add(g_mesh_box, 0x323236, 0.2f, 0.5f, T, 1.4f, H - 0.5f, zt);
        // Fixed positions that suit this variant's deck, z -2 to 7; they do not follow its sizes.
        static const float WHEEL_Z[2] = {3.4f, 4.75f};
        for (float z : WHEEL_Z) {
            part_add_rotated(g_mesh_wheel, 0x1E1E20, 0.9f, 0.35f, 0.9f, -1.3f, 0.45f, z, 0.0f, 0.0f, HALF_PI_F);
            part_add_rotated(g_mesh_wheel, 0x1E1E20, 0.9f, 0.35f, 0.9f, 1.3f, 0.45f, z, 0.0f, 0.0f, HALF_PI_F);
        }
        break;
    }
    // Takes RAMP_STUNT and any value without its own case.
    default:
        slope_add(0xC82824, W, H, R, 0.0f, zr);
        slope_add(0xECECE8, 0.15f, H, R, -(W / 2.0f + 0.08f), zr);
        slope_add(0xECECE8, 0.15f, H, R, W / 2.0f + 0.08f, zr);
        part_add(g_mesh_box, 0xECECE8, W + 0.4f, 0.2f, 0.5f, 0.0f, H - 0.1f, R / 2.0f - 0.25f);
        break;
    }
}

}  // namespace

void ramp_models_build() {
    for (const RampShape &s : RAMP_SHAPES) {
        model_begin();
        ramp_build(s);
        model_finish(KIND_RAMP);
    }
}
