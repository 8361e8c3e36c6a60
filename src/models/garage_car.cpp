// The garage car (four hand-made bodies with wing, stripes and hubs) and the
// head and tail lamps shared with the vehicle builder. No random draws.
#include "models/colours.h"
#include "models/model.h"
#include "models/vehicle.h"
#include "render/mesh.h"

namespace {

constexpr uint32_t TYRE = 0x1E1E20;
constexpr uint32_t TRIM = 0x1A1A1C;
constexpr uint32_t CHROME = 0xD6DAE0;
constexpr uint32_t HEAD_LAMP = 0xFAF5D2;
constexpr uint32_t TAIL_LAMP = 0xD21E1E;
constexpr uint32_t FIN_LAMP = 0xDC1E1E;
// The wheels and the fin lamps use these two slightly different roundings of a quarter turn, so
// merging them would change part rotations.
constexpr float QUARTER_TURN = 1.5708f;
constexpr float HALF_PI = 1.5707964f;

// Length and width size the stripes and wing; the eye position places the interior block.
struct BodyShape {
    float length;
    float width;
    float eye_height;
    float eye_forward;
};

// Indexed by body number. Length and width repeat the main profile's size in the matching builder
// (4.2 and 1.86 for body 0), so change both together.
const BodyShape BODY_SHAPES[4] = {
    {4.2f, 1.86f, 1.02f, -0.15f},
    {4.15f, 2.0f, 0.92f, -0.2f},
    {4.48f, 1.98f, 1.0f, -0.1f},
    {5.5f, 2.0f, 1.07f, -0.3f},
};

// The roll lays the wheel's y axis along x, which makes w the tread width and d the diameter.
// Callers pass y as d / 2, such as 0.2838 for 0.5676, so the wheel rests at height 0.
void wheel_add(uint32_t hub, float d, float w, float x, float y, float z) {
    ModelPart *p = part_add_rotated(g_mesh_wheel, TYRE, d, w, d, x, y, z, 0.0f, 0.0f, QUARTER_TURN);
    p->colour2 = hub;
}

void wheel_pair_add(uint32_t hub, float d, float w, float x, float y, float z) {
    wheel_add(hub, d, w, -x, y, z);
    wheel_add(hub, d, w, x, y, z);
}

// Placed relative to the eye: body 0 puts it at y 1.02 - 0.315 = 0.705 and z -0.15 + 0.45 = 0.3.
void interior_add(const BodyShape &b) {
    ModelPart *p = part_add(g_mesh_box, TRIM, 0.8f * b.width, 0.25f, 0.3f, 0.0f, b.eye_height - 0.315f,
                            b.eye_forward + 0.45f);
    p->flags |= PART_CAR_VIEW;
}

void steel_wedge_add(uint32_t paint, uint32_t hub) {
    part_add(g_profile_meshes[10], paint, 1.86f, 0.62f, 4.2f, 0.0f, 0.28f, 0.0f)->flags |= PART_CAR_VIEW;
    part_add(g_profile_meshes[11], paint, 1.5624f, 0.52f, 2.55f, 0.0f, 0.62f, -0.72f);
    part_add_detail(g_mesh_box, TRIM, 1.89f, 0.14f, 4.116f, 0.0f, 0.42f, 0.0f);
    // Four slats climb towards the tail, from y 0.78, z -1.35 to y 0.99, z -1.86.
    for (int k = 0; k < 4; k++) {
        float y = 0.78f + 0.07f * (float)k, z = -1.35f - 0.17f * (float)k;
        part_add_detail(g_mesh_box, TRIM, 1.302f, 0.03f, 0.12f, 0.0f, y, z)->flags |= PART_NOT_MAIN;
    }
    vehicle_lamps_add(0.93f, 0.6f, 2.1f, -2.1f, 0.42f);
    wheel_pair_add(hub, 0.5676f, 0.2288f, 0.77f, 0.2838f, 1.25f);
    wheel_pair_add(hub, 0.602f, 0.264f, 0.77f, 0.301f, -1.3f);
}

void low_wedge_add(uint32_t paint, uint32_t hub) {
    part_add(g_profile_meshes[12], paint, 2.0f, 0.6f, 4.15f, 0.0f, 0.25f, 0.0f)->flags |= PART_CAR_VIEW;
    part_add(g_profile_meshes[13], paint, 1.6f, 0.47f, 2.1f, 0.0f, 0.6f, -0.5f);
    // Stepping by 2 gives s the values -1 and 1, which mirrors the parts across the car.
    for (int s = -1; s <= 1; s += 2) {
        part_add_detail(g_mesh_wedge, TRIM, 0.06f, 0.2f, 0.7f, (float)s * 1.0f, 0.62f, -0.55f);
        part_add(g_mesh_box, paint, 0.45f, 0.32f, 0.9f, (float)s * 0.68f, 0.86f, -1.25f);
    }
    vehicle_lamps_add(1.0f, 0.38f, 2.075f, -2.075f, 0.5f);
    wheel_pair_add(hub, 0.5504f, 0.2288f, 0.83f, 0.2752f, 1.25f);
    wheel_pair_add(hub, 0.602f, 0.3168f, 0.81f, 0.301f, -1.3f);
}

void wide_strakes_add(uint32_t paint, uint32_t hub) {
    part_add(g_profile_meshes[14], paint, 1.98f, 0.62f, 4.48f, 0.0f, 0.26f, 0.0f)->flags |= PART_CAR_VIEW;
    part_add(g_profile_meshes[15], paint, 1.5444f, 0.52f, 1.9f, 0.0f, 0.62f, -0.2f);
    part_add(g_mesh_box, paint, 2.04f, 0.36f, 1.7f, 0.0f, 0.5f, -1.25f);
    for (int s = -1; s <= 1; s += 2) {
        part_add_detail(g_mesh_box, TRIM, 0.04f, 0.32f, 1.5f, (float)s * 1.02f, 0.58f, -0.55f);
        // The strakes reach x 1.07 while the dark panel behind them ends at 1.04, so they stand
        // 0.03 proud of it.
        for (int k = 0; k < 5; k++)
            part_add_detail(g_mesh_box, paint, 0.06f, 0.035f, 1.5f, (float)s * 1.04f, 0.45f + 0.065f * (float)k,
                            -0.55f);
    }
    for (int k = 0; k < 4; k++)
        part_add_detail(g_mesh_box, TRIM, 1.782f, 0.035f, 0.05f, 0.0f, 0.42f + 0.07f * (float)k, -2.25f);
    // The rear lamps sit at -2.26 so that their outer face, at -2.29, clears the bars, which end
    // at -2.275. At -2.24 the bars would cut through them.
    vehicle_lamps_add(0.99f, 0.55f, 2.24f, -2.26f, 0.4f);
    wheel_pair_add(hub, 0.5504f, 0.2288f, 0.82f, 0.2752f, 1.35f);
    wheel_pair_add(hub, 0.602f, 0.2992f, 0.8f, 0.301f, -1.35f);
}

// Adds its own lamps and side stripes, so it makes no call to vehicle_lamps_add and the shared
// stripe code skips this body. The stripe colour is ignored when stripes is false.
void the_fin_add(uint32_t paint, uint32_t hub, bool stripes, uint32_t stripe) {
    part_add(g_profile_meshes[16], paint, 2.0f, 0.6f, 5.5f, 0.0f, 0.3f, 0.0f)->flags |= PART_CAR_VIEW;
    part_add(g_profile_meshes[17], paint, 1.72f, 0.4f, 2.0f, 0.0f, 0.87f, -0.25f);
    for (int si = -1; si <= 1; si += 2) {
        float s = (float)si;
        // The roll changes sign with the side, so both fins tip outwards at the top.
        part_add_rotated(g_mesh_wedge, paint, 0.12f, 0.3f, 1.8f, 0.93f * s, 1.044f, -1.85f, 0.0f, 0.0f, 0.06f * s);
        // The quarter-turn pitch points the prism's axis along z, making 0.08 its depth and 0.13
        // its diameter.
        ModelPart *lamp = part_add_rotated(g_mesh_prism8, FIN_LAMP, 0.13f, 0.08f, 0.13f, 0.93f * s, 1.014f, -2.77f,
                                           0.0f, HALF_PI, 0.0f);
        lamp->flags |= PART_DETAIL | PART_GLOW;
        part_add_detail(g_mesh_box, CHROME, 0.03f, 0.05f, 3.41f, 1.01f * s, 0.62f, -0.2f);
        if (stripes)
            part_add_detail(g_mesh_box, stripe, 0.025f, 0.16f, 2.31f, 1.008f * s, 0.53f, -0.75f)->flags |=
                PART_NOT_MAIN;
        part_add_detail(g_mesh_box, HEAD_LAMP, 0.2f, 0.17f, 0.05f, 0.8f * s, 0.72f, 2.76f)->flags |= PART_GLOW;
        part_add_detail(g_mesh_box, HEAD_LAMP, 0.2f, 0.17f, 0.05f, 0.55f * s, 0.72f, 2.76f)->flags |= PART_GLOW;
    }
    part_add_detail(g_mesh_box, TRIM, 1.0f, 0.2f, 0.04f, 0.0f, 0.62f, 2.76f);
    for (int k = 0; k < 3; k++)
        part_add_detail(g_mesh_box, CHROME, 1.0f, 0.025f, 0.05f, 0.0f, 0.55f + 0.07f * (float)k, 2.77f);
    part_add_detail(g_mesh_box, CHROME, 2.06f, 0.14f, 0.16f, 0.0f, 0.38f, 2.79f);
    part_add_detail(g_mesh_box, CHROME, 2.06f, 0.14f, 0.16f, 0.0f, 0.38f, -2.79f);
    part_add_detail(g_mesh_box, CHROME, 0.05f, 0.06f, 0.25f, 0.0f, 0.924f, 2.55f);
    wheel_add(hub, 0.7f, 0.24f, -0.85f, 0.35f, 1.6f);
    wheel_add(hub, 0.7f, 0.24f, -0.85f, 0.35f, -1.55f);
    wheel_add(hub, 0.7f, 0.24f, 0.85f, 0.35f, 1.6f);
    wheel_add(hub, 0.7f, 0.24f, 0.85f, 0.35f, -1.55f);
}

// Non-negative index of v in a table of n.
inline uint32_t table_index(int32_t v, int32_t n) {
    // The remainder takes the sign of v, so negatives need n added: -1 in a table of 6 gives 5,
    // while 6 wraps to 0. n must be positive.
    int32_t m = v % n;
    return (uint32_t)(m < 0 ? m + n : m);
}

}  // namespace

void vehicle_lamps_add(float hw, float y, float front_z, float rear_z, float w) {
    // Keeps each lamp's outer edge 0.08 inside the half width hw: 0.93 with w 0.42 gives x 0.64
    // and an edge at 0.85.
    float x = hw - w / 2.0f - 0.08f;
    part_add(g_mesh_box, HEAD_LAMP, w, 0.12f, 0.06f, -x, y, front_z)->flags |= PART_DETAIL | PART_GLOW;
    part_add(g_mesh_box, TAIL_LAMP, w, 0.12f, 0.06f, -x, y, rear_z)->flags |= PART_DETAIL | PART_GLOW;
    part_add(g_mesh_box, HEAD_LAMP, w, 0.12f, 0.06f, x, y, front_z)->flags |= PART_DETAIL | PART_GLOW;
    part_add(g_mesh_box, TAIL_LAMP, w, 0.12f, 0.06f, x, y, rear_z)->flags |= PART_DETAIL | PART_GLOW;
}

// Appends to the model under construction and leaves model_begin and model_finish to the caller. A
// null style adds no parts.
void garage_car_model_build(const GarageCarStyle *style) {
    if (!style) return;
    // Zero means no override, so pure black cannot be forced this way.
    uint32_t paint = g_garage_paint_override != 0 ? g_garage_paint_override
                                                  : PAINT_COLOURS[table_index(style->paint, 24)];
    uint32_t hub = HUB_COLOURS[table_index(style->hub, 6)];
    // Zero or less means no stripes. Positive values wrap, so 6 picks entry 0.
    uint32_t stripe = style->stripe > 0 ? STRIPE_COLOURS[table_index(style->stripe, 6)] : 0;
    // An unknown body falls back to 0 rather than wrapping as the colours do; this also keeps the
    // BODY_SHAPES index in range.
    int body = style->body >= 0 && style->body <= 3 ? style->body : 0;
    const BodyShape &b = BODY_SHAPES[body];

    switch (body) {
        case 0: steel_wedge_add(paint, hub); break;
        case 1: low_wedge_add(paint, hub); break;
        case 2: wide_strakes_add(paint, hub); break;
        default: the_fin_add(paint, hub, style->stripe > 0, stripe); break;
    }
    interior_add(b);

    // Body 3 must stay excluded: it has its own stripes, and the tables below hold three entries.
    if (style->stripe > 0 && body != 3) {
        static const int PROFILE[3] = {10, 12, 14};
        static const float BODY_Y[3] = {0.28f, 0.25f, 0.26f};
        float h = body == 1 ? 0.615f : 0.635f;
        float len = b.length + 0.01f;
        for (int s = -1; s <= 1; s += 2) {
            // Each stripe is a narrow copy of the body's own profile at the same height, 0.015
            // taller and 0.01 longer, so it follows the bodywork and shows just outside the paint.
            // The pair covers x 0.1 to 0.3 on either side.
            ModelPart *p = part_add(g_profile_meshes[PROFILE[body]], stripe, 0.2f, h, len, 0.2f * (float)s,
                                    BODY_Y[body], 0.0f);
            p->flags |= PART_CAR_VIEW | PART_NOT_MAIN;
        }
    }

    // The rear end lies at negative z, so adding to tail moves forward: at length 4.2, tail is
    // -2.1 and the small wing sits at -1.95.
    float tail = -b.length / 2.0f;
    // Style 1 is a low lip and style 2 a raised wing on two posts; other values add nothing.
    if (style->wing == 1) {
        float y = body == 1 ? 1.02f : 0.95f;
        part_add(g_mesh_wedge, paint, 0.9f * b.width, 0.08f, 0.25f, 0.0f, y, tail + 0.15f);
    } else if (style->wing == 2) {
        part_add(g_mesh_box, TRIM, 0.06f, 0.3f, 0.12f, -0.55f, 1.05f, tail + 0.3f);
        part_add(g_mesh_box, TRIM, 0.06f, 0.3f, 0.12f, 0.55f, 1.05f, tail + 0.3f);
        part_add(g_mesh_box, paint, 0.95f * b.width, 0.05f, 0.42f, 0.0f, 1.22f, tail + 0.28f);
    }
}
