// The prize kind: 256 models, variant n being prize n. Prizes 0..31 are built
// here; the hand-made models 32..255 come from the prize dispatcher. All of
// them are constant data: nothing here touches the random state.
#include "models/library.h"
#include "models/model.h"
#include "models/prizes/prizes.h"
#include "render/mesh.h"

#include <cmath>

namespace {

// Each prize is a parameterless function that appends its parts to the model currently open, with
// y = 0 as the ground and sizes given as full widths. A table turns the prize number into a
// function for the first 32, and the dispatcher covers the others. The build loop opens and
// registers a model around each one, so a builder must not do either itself. Repeated pieces are
// placed around the vertical axis with the circle helpers, and mirrored pairs come from a sign
// that flips x.
constexpr float PI_F = 3.14159265f;

constexpr uint32_t RED = 0xDC3232;
constexpr uint32_t BLUE = 0x3C78DC;
constexpr uint32_t YELLOW = 0xFAD228;
constexpr uint32_t GREEN = 0x3CAA50;
constexpr uint32_t WHITE = 0xF4F2EC;
constexpr uint32_t BLACK = 0x1E1E22;
constexpr uint32_t PINK = 0xF096BE;
constexpr uint32_t BROWN = 0x825432;
constexpr uint32_t GOLD = 0xECBE3C;
constexpr uint32_t SILVER = 0xC8CCD4;
// Just a pale colour; the parts painted with it are given no flag for it.
constexpr uint32_t GLASS = 0xC8E6FA;

ModelPart *box(uint32_t c, float sx, float sy, float sz, float x, float y, float z) {
    return part_add(g_mesh_box, c, sx, sy, sz, x, y, z);
}

// Flags are or-ed in, so a part that is already a detail stays one when it is made to glow.
ModelPart *with_flags(ModelPart *p, uint8_t flags) {
    p->flags |= flags;
    return p;
}

// A part centred on a circle of radius r about the vertical axis at angle a.
float circle_x(float r, float a) { return r * sinf(a); }
// Angle 0 points along +z and a quarter turn along +x. This matches yaw in part_rotation, so a
// part given the same angle as its yaw turns its z side outwards.
float circle_z(float r, float a) { return r * cosf(a); }

// The duck faces +z. A single bar, wider than the head is at that spot, shows on both sides and
// serves as the two eyes.
void rubber_duck() {
    part_add(g_mesh_ball, YELLOW, 1.6f, 1.1f, 2.0f, 0.0f, 0.6f, 0.0f);
    part_add(g_mesh_ball, YELLOW, 1.0f, 1.0f, 1.0f, 0.0f, 1.5f, 0.6f);
    box(0xFA821E, 0.5f, 0.2f, 0.5f, 0.0f, 1.4f, 1.2f);
    part_add_detail(g_mesh_box, BLACK, 0.9f, 0.15f, 0.15f, 0.0f, 1.7f, 0.95f);
}

void donut() {
    for (int k = 0; k < 8; k++) {
        // 0.785 is about an eighth of a turn, so eight pieces close the ring. The yaw follows the
        // angle to keep each piece square to the circle.
        float a = 0.785f * (float)k;
        float x = circle_x(0.8f, a), z = circle_z(0.8f, a);
        part_add_rotated(g_mesh_box, 0xD2A05A, 0.9f, 0.6f, 0.75f, x, 0.3f, z, a, 0.0f, 0.0f);
        // The icing starts at 0.545, below the dough's top at 0.6, so the two overlap instead of
        // sharing a face.
        part_add_rotated(g_mesh_box, PINK, 0.85f, 0.15f, 0.7f, x, 0.62f, z, a, 0.0f, 0.0f);
    }
    for (int k = 0; k < 6; k++) {
        // Steps of 1.1 put the last sprinkle at 5.5, a little short of a full turn, so the spacing
        // is uneven where the ring meets its start.
        float a = 1.1f * (float)k;
        part_add_detail(g_mesh_box, k % 2 == 0 ? YELLOW : BLUE, 0.18f, 0.06f, 0.06f, circle_x(0.8f, a), 0.7f,
                        circle_z(0.8f, a));
    }
}

void trophy() {
    box(BLACK, 1.0f, 0.3f, 1.0f, 0.0f, 0.15f, 0.0f);
    part_add(g_mesh_prism8, GOLD, 0.25f, 0.8f, 0.25f, 0.0f, 0.7f, 0.0f);
    // With a volume of 1.21 this is the bulkiest part, so model_finish swaps it with the base into
    // slot 0.
    part_add(g_mesh_prism8, GOLD, 1.1f, 1.0f, 1.1f, 0.0f, 1.55f, 0.0f);
    box(GOLD, 0.12f, 0.6f, 0.12f, -0.7f, 1.6f, 0.0f);
    box(GOLD, 0.12f, 0.6f, 0.12f, 0.7f, 1.6f, 0.0f);
}

void beach_ball() {
    part_add(g_mesh_ball, WHITE, 1.6f, 1.6f, 1.6f, 0.0f, 0.8f, 0.0f);
    // Bands are 1.62 across against the ball's 1.6. At equal size their outer faces would only
    // touch the surface and hardly show.
    part_add_detail(g_mesh_box, RED, 0.3f, 1.62f, 1.62f, 0.0f, 0.8f, 0.0f);
    part_add_detail(g_mesh_box, BLUE, 1.62f, 1.62f, 0.3f, 0.0f, 0.8f, 0.0f);
    part_add_detail(g_mesh_box, YELLOW, 1.62f, 0.3f, 1.62f, 0.0f, 0.8f, 0.0f);
}

void gumball_machine() {
    static const uint32_t GUMBALLS[6] = {BLUE, YELLOW, GREEN, YELLOW, GREEN, YELLOW};
    box(RED, 1.0f, 0.9f, 1.0f, 0.0f, 0.45f, 0.0f);
    part_add(g_mesh_ball, GLASS, 1.3f, 1.3f, 1.3f, 0.0f, 1.5f, 0.0f);
    // Angles advance by one radian while heights cycle through 1.3, 1.5 and 1.7, which scatters
    // six balls without random draws: k = 4 sits at 4 radians and height 1.5.
    for (int k = 0; k < 6; k++) {
        float a = (float)k;
        part_add_detail(g_mesh_ball, GUMBALLS[k], 0.3f, 0.3f, 0.3f, circle_x(0.5f, a),
                        1.3f + 0.2f * (float)(k % 3), circle_z(0.5f, a));
    }
    part_add(g_mesh_prism8, RED, 0.5f, 0.3f, 0.5f, 0.0f, 2.2f, 0.0f);
}

void garden_gnome() {
    part_add(g_mesh_cone6, BLUE, 1.0f, 1.2f, 1.0f, 0.0f, 0.6f, 0.0f);
    part_add(g_mesh_ball, 0xF0BEA0, 0.6f, 0.6f, 0.6f, 0.0f, 1.4f, 0.0f);
    // The beard reaches z = 0.4, past the head's 0.3, so it shows in front of the face.
    box(WHITE, 0.5f, 0.5f, 0.3f, 0.0f, 1.15f, 0.25f);
    part_add(g_mesh_cone6, RED, 0.7f, 1.0f, 0.7f, 0.0f, 2.1f, 0.0f);
}

void ice_cream_cone() {
    // The half roll turns the cone upside down. Its centre is at half its height, so the tip still
    // rests on y = 0.
    part_add_rotated(g_mesh_cone6, 0xDCAA64, 0.8f, 1.5f, 0.8f, 0.0f, 0.75f, 0.0f, 0.0f, 0.0f, PI_F);
    part_add(g_mesh_ball, PINK, 0.95f, 0.85f, 0.95f, 0.0f, 1.75f, 0.0f);
    part_add(g_mesh_ball, 0x784628, 0.8f, 0.7f, 0.8f, 0.0f, 2.4f, 0.0f);
    part_add_detail(g_mesh_ball, RED, 0.25f, 0.25f, 0.25f, 0.0f, 2.85f, 0.0f);
}

void pineapple() {
    part_add(g_mesh_ball, 0xDCAA32, 1.1f, 1.6f, 1.1f, 0.0f, 0.8f, 0.0f);
    // Five steps of 0.63 cover about half a turn, the last at 2.52. Each leaf is centred on the
    // axis and tilted there by 0.4, so its two ends lean to opposite sides.
    for (int k = 0; k < 5; k++)
        part_add_rotated(g_mesh_box, GREEN, 0.15f, 1.0f, 0.4f, 0.0f, 1.9f, 0.0f, 0.63f * (float)k, 0.4f, 0.0f);
}

void disco_ball() {
    part_add(g_mesh_prism6, BLACK, 0.1f, 1.2f, 0.1f, 0.0f, 0.6f, 0.0f);
    // The ball's lowest point, 1.9 - 0.7 = 1.2, meets the top of the pole; change one height and
    // the other must follow.
    with_flags(part_add(g_mesh_ball, SILVER, 1.4f, 1.4f, 1.4f, 0.0f, 1.9f, 0.0f), PART_NIGHT_GLOW);
}

void teddy_bear() {
    part_add(g_mesh_ball, BROWN, 1.2f, 1.3f, 1.0f, 0.0f, 0.65f, 0.0f);
    part_add(g_mesh_ball, BROWN, 0.9f, 0.9f, 0.9f, 0.0f, 1.6f, 0.0f);
    // The sign mirrors the ears and arms in x, so one set of numbers keeps both sides equal.
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        part_add(g_mesh_ball, BROWN, 0.35f, 0.35f, 0.25f, s * 0.38f, 2.0f, 0.0f);
        part_add(g_mesh_ball, BROWN, 0.35f, 0.5f, 0.35f, s * 0.6f, 0.9f, 0.1f);
    }
    part_add_detail(g_mesh_ball, 0xDCBE96, 0.35f, 0.3f, 0.3f, 0.0f, 1.5f, 0.4f);
}

void gift_box() {
    box(BLUE, 1.4f, 1.2f, 1.4f, 0.0f, 0.6f, 0.0f);
    // Ribbons exceed the box by 0.01 on each wrapped face to stay visible. The narrow 0.25 side is
    // the ribbon's width.
    part_add_detail(g_mesh_box, RED, 1.42f, 1.22f, 0.25f, 0.0f, 0.6f, 0.0f);
    part_add_detail(g_mesh_box, RED, 0.25f, 1.22f, 1.42f, 0.0f, 0.6f, 0.0f);
    // Opposite rolls lift the inner ends of the two bow halves and let the outer ends droop.
    part_add_rotated(g_mesh_box, RED, 0.5f, 0.3f, 0.2f, -0.25f, 1.35f, 0.0f, 0.0f, 0.0f, -0.5f);
    part_add_rotated(g_mesh_box, RED, 0.5f, 0.3f, 0.2f, 0.25f, 1.35f, 0.0f, 0.0f, 0.0f, 0.5f);
}

void telescope() {
    for (int k = 0; k < 3; k++) {
        float a = 2.1f * (float)k;
        // Pitch and roll share out one lean of 0.25 according to the leg's angle, so each leg tips
        // towards the axis at the top and its foot spreads outwards. At a = 0 the lean is all
        // pitch.
        part_add_rotated(g_mesh_box, BLACK, 0.08f, 1.4f, 0.08f, circle_x(0.35f, a), 0.65f, circle_z(0.35f, a),
                         0.0f, 0.25f * cosf(a), -0.25f * sinf(a));
    }
    // A pitch of 1.0 tips the tube's upper end towards -z.
    part_add_rotated(g_mesh_prism8, WHITE, 0.35f, 1.8f, 0.35f, 0.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f);
}

void birthday_cake() {
    part_add(g_mesh_prism12, PINK, 1.8f, 0.6f, 1.8f, 0.0f, 0.3f, 0.0f);
    part_add(g_mesh_prism12, WHITE, 1.3f, 0.5f, 1.3f, 0.0f, 0.85f, 0.0f);
    for (int k = 0; k < 5; k++) {
        // Five steps of 1.26 make a full turn. Each flame begins at 1.49, just inside the top of
        // its candle at 1.5, and carries both the detail and the glow flag.
        float a = 1.26f * (float)k;
        float x = circle_x(0.4f, a), z = circle_z(0.4f, a);
        part_add(g_mesh_prism6, k % 2 == 0 ? YELLOW : BLUE, 0.06f, 0.4f, 0.06f, x, 1.3f, z);
        with_flags(part_add_detail(g_mesh_ball, 0xFFC850, 0.08f, 0.12f, 0.08f, x, 1.55f, z), PART_GLOW);
    }
}

void snow_globe() {
    part_add(g_mesh_prism8, BROWN, 1.3f, 0.4f, 1.3f, 0.0f, 0.2f, 0.0f);
    part_add(g_mesh_ball, GLASS, 1.5f, 1.5f, 1.5f, 0.0f, 1.15f, 0.0f);
    // The tree runs from 0.55 to 1.25 and lies wholly inside the glass ball, which spans 0.4 to
    // 1.9.
    part_add(g_mesh_cone6, GREEN, 0.5f, 0.7f, 0.5f, 0.0f, 0.9f, 0.0f);
}

void toy_robot() {
    box(SILVER, 0.9f, 1.0f, 0.6f, 0.0f, 0.9f, 0.0f);
    box(SILVER, 0.6f, 0.5f, 0.5f, 0.0f, 1.65f, 0.0f);
    // The visor's front is at 0.285, ahead of the head's face at 0.25.
    with_flags(part_add_detail(g_mesh_box, 0x50DCFF, 0.4f, 0.12f, 0.05f, 0.0f, 1.7f, 0.26f), PART_GLOW);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        box(BLACK, 0.2f, 0.4f, 0.2f, s * 0.25f, 0.2f, 0.0f);
        box(BLACK, 0.15f, 0.6f, 0.15f, s * 0.55f, 0.9f, 0.0f);
    }
    part_add(g_mesh_prism6, RED, 0.04f, 0.4f, 0.04f, 0.0f, 2.1f, 0.0f);
}

void toy_rocket() {
    part_add(g_mesh_prism8, WHITE, 0.7f, 2.0f, 0.7f, 0.0f, 1.2f, 0.0f);
    part_add(g_mesh_cone6, RED, 0.7f, 0.8f, 0.7f, 0.0f, 2.6f, 0.0f);
    for (int k = 0; k < 3; k++) {
        float a = 2.1f * (float)k;
        // Yaw equal to the angle points the fin's 0.6 depth outwards. It spans 0.1 to 0.7 from the
        // axis, so its root is buried in the body of radius 0.35.
        part_add_rotated(g_mesh_wedge, RED, 0.08f, 0.7f, 0.6f, circle_x(0.4f, a), 0.4f, circle_z(0.4f, a), a,
                         0.0f, 0.0f);
    }
    part_add_detail(g_mesh_prism8, BLUE, 0.3f, 0.06f, 0.3f, 0.0f, 1.6f, 0.33f);
}

void lava_lamp() {
    part_add(g_mesh_cone6, SILVER, 0.8f, 0.5f, 0.8f, 0.0f, 0.25f, 0.0f);
    with_flags(part_add(g_mesh_prism8, 0xA03CC8, 0.6f, 1.6f, 0.6f, 0.0f, 1.3f, 0.0f), PART_GLOW);
    // The blob lies within the tube's outline, and both parts glow.
    with_flags(part_add_detail(g_mesh_ball, 0xFF8C3C, 0.3f, 0.4f, 0.3f, 0.0f, 1.4f, 0.0f), PART_GLOW);
    part_add(g_mesh_cone6, SILVER, 0.5f, 0.4f, 0.5f, 0.0f, 2.3f, 0.0f);
}

void jukebox() {
    box(0xB45A32, 1.4f, 1.8f, 0.8f, 0.0f, 0.9f, 0.0f);
    part_add(g_mesh_prism12, 0xB45A32, 1.4f, 0.8f, 0.8f, 0.0f, 1.8f, 0.0f);
    // The cabinet's front is at z = 0.4; the lit panels straddle it, and the strip below stands
    // out slightly further.
    with_flags(part_add_detail(g_mesh_box, 0xFFC878, 1.0f, 0.8f, 0.05f, 0.0f, 1.3f, 0.41f), PART_GLOW);
    with_flags(part_add_detail(g_mesh_box, 0x50DCFF, 1.2f, 0.12f, 0.06f, 0.0f, 0.7f, 0.41f), PART_GLOW);
}

void hot_air_balloon() {
    part_add(g_mesh_ball, RED, 1.8f, 2.0f, 1.8f, 0.0f, 2.6f, 0.0f);
    part_add_detail(g_mesh_ball, YELLOW, 1.82f, 0.5f, 1.82f, 0.0f, 2.6f, 0.0f);
    box(BROWN, 0.7f, 0.5f, 0.7f, 0.0f, 0.25f, 0.0f);
    static const float ROPES[4][2] = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}};
    // Ropes run from 0.4, just inside the basket, to 1.6, the height of the balloon's lowest
    // point.
    for (const auto &r : ROPES) box(BLACK, 0.03f, 1.2f, 0.03f, r[0], 1.0f, r[1]);
}

void watermelon() {
    part_add(g_mesh_wedge, 0xF04650, 1.8f, 1.0f, 0.5f, 0.0f, 0.5f, 0.0f);
    part_add_detail(g_mesh_box, GREEN, 1.8f, 0.15f, 0.52f, 0.0f, 0.07f, 0.0f);
    // Each seed is 0.53 deep against the slice's 0.5, so one box pokes out of both faces and no
    // second set is needed.
    for (int k = 0; k < 4; k++)
        part_add_detail(g_mesh_box, BLACK, 0.08f, 0.12f, 0.53f, -0.4f + 0.27f * (float)k, 0.35f, 0.0f);
}

void cupcake() {
    part_add(g_mesh_cone6, PINK, 1.1f, 0.8f, 1.1f, 0.0f, 0.4f, 0.0f);
    part_add(g_mesh_ball, WHITE, 1.2f, 0.8f, 1.2f, 0.0f, 1.0f, 0.0f);
    part_add_detail(g_mesh_ball, RED, 0.3f, 0.3f, 0.3f, 0.0f, 1.45f, 0.0f);
}

void alarm_clock() {
    part_add(g_mesh_prism12, RED, 1.4f, 1.4f, 0.5f, 0.0f, 0.9f, 0.0f);
    part_add_detail(g_mesh_prism12, WHITE, 1.2f, 1.2f, 0.06f, 0.0f, 0.9f, 0.26f);
    // Each hand starts near the dial's centre at height 0.9, one going up and one to the right.
    // The front faces step outwards, from 0.25 for the body to 0.29 for the dial and 0.34 for the
    // hands.
    part_add_detail(g_mesh_box, BLACK, 0.06f, 0.45f, 0.08f, 0.0f, 1.1f, 0.3f);
    part_add_detail(g_mesh_box, BLACK, 0.35f, 0.06f, 0.08f, 0.15f, 0.9f, 0.3f);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        part_add(g_mesh_ball, SILVER, 0.45f, 0.35f, 0.3f, s * 0.45f, 1.65f, 0.0f);
        box(BLACK, 0.08f, 0.3f, 0.08f, s * 0.4f, 0.15f, 0.0f);
    }
}

void globe() {
    part_add(g_mesh_prism8, BROWN, 0.7f, 0.2f, 0.7f, 0.0f, 0.1f, 0.0f);
    part_add(g_mesh_prism6, GOLD, 0.08f, 0.6f, 0.08f, 0.0f, 0.4f, 0.0f);
    part_add(g_mesh_ball, BLUE, 1.3f, 1.3f, 1.3f, 0.0f, 1.35f, 0.0f);
    // Patches climb by 0.3 as they turn by 2 radians. The middle one reaches 0.38 + 0.3 = 0.68
    // from the axis, past the sphere's 0.65, which is what makes it show.
    for (int k = 0; k < 3; k++) {
        float a = 2.0f * (float)k;
        part_add_detail(g_mesh_ball, GREEN, 0.6f, 0.5f, 0.6f, circle_x(0.38f, a), 1.0f + 0.3f * (float)k,
                        circle_z(0.38f, a));
    }
}

void rain_boot() {
    box(YELLOW, 0.6f, 1.4f, 0.7f, 0.0f, 0.7f, -0.2f);
    box(YELLOW, 0.6f, 0.4f, 1.1f, 0.0f, 0.2f, 0.1f);
    // The sole is 0.02 wider and longer than the foot, so a thin rim shows all round.
    part_add_detail(g_mesh_box, BLACK, 0.62f, 0.12f, 1.12f, 0.0f, 0.06f, 0.1f);
}

void spinning_top() {
    part_add(g_mesh_cone6, RED, 1.3f, 0.8f, 1.3f, 0.0f, 0.8f, 0.0f);
    // Turned over to stand on its point; its top at 0.5 overlaps the upper cone, which starts at
    // 0.4.
    part_add_rotated(g_mesh_cone6, YELLOW, 1.3f, 0.5f, 1.3f, 0.0f, 0.25f, 0.0f, 0.0f, 0.0f, PI_F);
    part_add(g_mesh_prism6, BLACK, 0.1f, 0.6f, 0.1f, 0.0f, 1.4f, 0.0f);
    part_add_detail(g_mesh_prism12, BLUE, 1.32f, 0.12f, 1.32f, 0.0f, 0.55f, 0.0f);
}

void lighthouse() {
    part_add(g_mesh_cone6, WHITE, 1.2f, 2.8f, 1.2f, 0.0f, 1.4f, 0.0f);
    // Each stripe is a separate cone, wide enough at its base to stand out from the narrowing
    // tower.
    part_add_detail(g_mesh_cone6, RED, 1.0f, 0.5f, 1.0f, 0.0f, 1.6f, 0.0f);
    part_add_detail(g_mesh_cone6, RED, 0.8f, 0.5f, 0.8f, 0.0f, 2.4f, 0.0f);
    // The lamp starts at 2.75, below the tower's tip at 2.8, and ends at 3.25, where the roof
    // begins.
    with_flags(box(YELLOW, 0.6f, 0.5f, 0.6f, 0.0f, 3.0f, 0.0f), PART_GLOW);
    part_add(g_mesh_pyramid, RED, 0.8f, 0.4f, 0.8f, 0.0f, 3.45f, 0.0f);
}

void pizza_slice() {
    part_add(g_mesh_wedge, 0xF0C864, 1.6f, 0.15f, 1.0f, 0.0f, 0.1f, 0.0f);
    part_add_detail(g_mesh_box, 0xC88C46, 1.5f, 0.06f, 0.15f, 0.05f, 0.18f, -0.45f);
    // Toppings advance in x while alternating between two z rows, so neighbours are staggered.
    for (int k = 0; k < 4; k++)
        part_add_detail(g_mesh_prism8, RED, 0.25f, 0.04f, 0.25f, -0.4f + 0.25f * (float)k, 0.2f,
                        k % 2 == 0 ? -0.1f : 0.1f);
}

void teapot() {
    part_add(g_mesh_ball, WHITE, 1.4f, 1.1f, 1.4f, 0.0f, 0.6f, 0.0f);
    part_add(g_mesh_prism8, WHITE, 0.3f, 0.15f, 0.3f, 0.0f, 1.2f, 0.0f);
    // A positive pitch lifts the +z end, so the spout rises away from the body; the handle is on
    // the opposite side.
    part_add_rotated(g_mesh_box, WHITE, 0.15f, 0.15f, 0.8f, 0.0f, 0.8f, 0.85f, 0.0f, 0.6f, 0.0f);
    box(WHITE, 0.12f, 0.6f, 0.12f, 0.0f, 0.7f, -0.8f);
    for (int k = 0; k < 3; k++) {
        float a = 2.1f * (float)k;
        part_add_detail(g_mesh_ball, BLUE, 0.25f, 0.25f, 0.25f, circle_x(0.6f, a), 0.7f, circle_z(0.6f, a));
    }
}

void piggy_bank() {
    part_add(g_mesh_ball, PINK, 1.0f, 0.9f, 1.4f, 0.0f, 0.7f, 0.0f);
    part_add(g_mesh_prism8, PINK, 0.45f, 0.3f, 0.45f, 0.0f, 0.7f, 0.7f);
    static const float LEGS[4][2] = {{-0.25f, -0.35f}, {0.25f, -0.35f}, {-0.25f, 0.35f}, {0.25f, 0.35f}};
    for (const auto &l : LEGS) box(PINK, 0.15f, 0.3f, 0.15f, l[0], 0.15f, l[1]);
    // Centred on the very top of the back at 1.15, so half of the slot's thickness stays visible.
    part_add_detail(g_mesh_box, BLACK, 0.3f, 0.04f, 0.1f, 0.0f, 1.15f, 0.0f);
}

void acorn() {
    part_add(g_mesh_ball, 0xAA6E3C, 1.0f, 1.2f, 1.0f, 0.0f, 0.6f, 0.0f);
    // The cap is wider than the nut and overlaps it between 1.0 and 1.2, which hides the join.
    part_add(g_mesh_ball, 0x6E5032, 1.15f, 0.5f, 1.15f, 0.0f, 1.25f, 0.0f);
    part_add(g_mesh_prism6, 0x5A3C28, 0.08f, 0.3f, 0.08f, 0.0f, 1.6f, 0.0f);
}

void rubber_ball_pile() {
    static const uint32_t BALLS[4] = {RED, BLUE, YELLOW, GREEN};
    part_add(g_mesh_ball, BALLS[0], 0.7f, 0.7f, 0.7f, 0.0f, 0.35f, 0.0f);
    // Balls 1 to 4 surround the central one on the ground, while 5 and 6 rest above at 0.9. Angles
    // run past a full turn, so ball 4 at 7.2 comes round to about 0.92.
    for (int k = 1; k < 7; k++) {
        float a = 1.8f * (float)k;
        part_add(g_mesh_ball, BALLS[k % 4], 0.7f, 0.7f, 0.7f, circle_x(0.5f, a), k <= 4 ? 0.35f : 0.9f,
                 circle_z(0.5f, a));
    }
}

void kite() {
    // The roll of an eighth turn stands the sheet on a corner. The two bars stay unturned and so
    // run from side to side and from top to bottom.
    part_add_rotated(g_mesh_box, RED, 1.4f, 1.8f, 0.06f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.785f);
    part_add_detail(g_mesh_box, YELLOW, 1.42f, 0.1f, 0.08f, 0.0f, 2.0f, 0.0f);
    part_add_detail(g_mesh_box, YELLOW, 0.1f, 1.82f, 0.08f, 0.0f, 2.0f, 0.0f);
    part_add(g_mesh_prism6, BLACK, 0.05f, 2.2f, 0.05f, 0.0f, 1.0f, 0.0f);
    for (int k = 0; k < 4; k++)
        part_add_detail(g_mesh_box, k % 2 == 0 ? GREEN : BLUE, 0.25f, 0.12f, 0.05f, 0.0f, 0.9f - 0.25f * (float)k,
                        0.0f);
}

// The position in this table is the prize number, so reordering changes which model a prize shows.
// The array has a fixed size of 32; leaving out an entry would put a null pointer at its end, and
// the build loop would call it.
void (*const FIRST_PRIZES[32])() = {
    rubber_duck,  donut,        trophy,          beach_ball,  gumball_machine, garden_gnome, ice_cream_cone,
    pineapple,    disco_ball,   teddy_bear,      gift_box,    telescope,       birthday_cake, snow_globe,
    toy_robot,    toy_rocket,   lava_lamp,       jukebox,     hot_air_balloon, watermelon,   cupcake,
    alarm_clock,  globe,        rain_boot,       spinning_top, lighthouse,     pizza_slice,  teapot,
    piggy_bank,   acorn,        rubber_ball_pile, kite,
};

}  // namespace

// Variants are numbered by order of registration, so every pass must reach model_finish, even for
// a prize that added no parts; skipping one would shift the numbers after it. Prize 40 goes to the
// dispatcher as index 8, which adds the 32 back.
void prize_models_build() {
    for (int i = 0; i < 256; i++) {
        model_begin();
        if (i < 32)
            FIRST_PRIZES[i]();
        else
            prize_model_dispatch(i - 32);
        model_finish(PRIZE);
    }
}
