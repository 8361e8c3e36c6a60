// Prizes 64..95: sixteen toys and sixteen musical instruments. Constant
// data, no draws.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>
#include <cstdint>

namespace {

// Turns a prize number from 64 to 95 into a small model assembled from stock meshes. The switch in
// prizes_064_095_build picks one builder, which issues its rows through prize_row, or through
// prize_row_turned when a piece needs yaw, pitch and roll in radians. A row gives mesh, colour,
// full sizes along x, y and z, then the centre position, so a 0.70 cube at y 0.35 stands on the
// ground at y 0. The builders share just these constant tables and keep no state between calls.
const uint32_t PUZZLE_CUBE_COLOURS[6] = {0xDC3232, 0xFA8C28, 0xFADC28, 0x3CAA50, 0x3C78DC, 0xF4F2EC};
const uint32_t MARBLE_COLOURS[3] = {0x3C78DC, 0x50DCC8, 0xDC3232};
// The first three blades; the fourth is green.
const uint32_t PINWHEEL_COLOURS[3] = {0xDC3232, 0xFAD228, 0x3C78DC};
// Read with i % 4, so the eight xylophone bars run through the palette twice. A change of length
// must be matched in that modulus.
const uint32_t XYLOPHONE_COLOURS[4] = {0xDC3232, 0xFAD228, 0x3CAA50, 0x3C78DC};
// Four corners in the order (−,−), (+,−), (−,+), (+,+) of the x and z signs.
const float CORNER_X[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
// Read with the same index as CORNER_X, so both tables must keep the same order. Builders scale
// the signs by their own half spans: index 1 with 0.25 and 0.45 puts a rocking horse leg at x
// 0.25, z -0.45.
const float CORNER_Z[4] = {-1.0f, -1.0f, 1.0f, 1.0f};

void yo_yo_build() {
    // The quarter pitch lays the prism's axis along z, so the disc stands on edge. At 0.35 thick
    // and 0.25 off centre it fills z 0.075 to 0.425, and its twin mirrors that, leaving a slot
    // 0.15 wide.
    prize_row_turned(g_mesh_prism12, 0xDC3232, 1.60f, 0.35f, 1.60f, 0.0f, 1.20f, 0.25f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row_turned(g_mesh_prism12, 0xDC3232, 1.60f, 0.35f, 1.60f, 0.0f, 1.20f, -0.25f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The hub is 0.20 long, wider than the 0.15 slot, so it sinks 0.025 into both discs and leaves
    // no gap.
    prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.40f, 0.20f, 0.40f, 0.0f, 1.20f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The string runs from y 1.20, the hub's centre, to 2.40. The discs end at 2.00, so 0.40 of it
    // shows above them.
    prize_row(g_mesh_box, 0xF4F2EC, 0.03f, 1.20f, 0.03f, 0.0f, 1.80f, 0.0f);
}

void building_blocks_build() {
    // Cubes of 0.70 stand 0.72 apart, which leaves a 0.02 gap. The upper layers rise by exactly
    // 0.70 and shift by half a step, 0.36, so a block rests over the joint below it.
    prize_row(g_mesh_box, 0xDC3232, 0.70f, 0.70f, 0.70f, -0.72f, 0.35f, 0.0f);
    prize_row(g_mesh_box, 0x3C78DC, 0.70f, 0.70f, 0.70f, 0.0f, 0.35f, 0.0f);
    prize_row(g_mesh_box, 0xFAD228, 0.70f, 0.70f, 0.70f, 0.72f, 0.35f, 0.0f);
    prize_row(g_mesh_box, 0xDC3232, 0.70f, 0.70f, 0.70f, -0.36f, 1.05f, 0.0f);
    prize_row(g_mesh_box, 0x3C78DC, 0.70f, 0.70f, 0.70f, 0.36f, 1.05f, 0.0f);
    prize_row(g_mesh_box, 0xFAD228, 0.70f, 0.70f, 0.70f, 0.0f, 1.75f, 0.0f);
}

void rocking_horse_build() {
    // Each end runner meets the middle one at its inner end and curls up at
    // its outer end: the rear one pitched down (its +z end lowered), the
    // front one up.
    for (int side = 0; side < 2; side++) {
        float x = side == 0 ? -0.30f : 0.30f;
        prize_row(g_mesh_box, 0xDC3232, 0.12f, 0.12f, 1.00f, x, 0.10f, 0.0f);
        // Tilted by 0.45, the 0.60 piece reaches about 0.27 in z and 0.13 in y from its centre.
        // Its inner end therefore lands near z -0.48, y 0.09, where the middle runner ends at z
        // -0.50, y 0.10.
        prize_row_turned(g_mesh_box, 0xDC3232, 0.12f, 0.12f, 0.60f, x, 0.22f, -0.75f, 0.0f, -0.45f, 0.0f);
        prize_row_turned(g_mesh_box, 0xDC3232, 0.12f, 0.12f, 0.60f, x, 0.22f, 0.75f, 0.0f, 0.45f, 0.0f);
    }
    prize_row(g_mesh_box, 0xF4F2EC, 0.60f, 0.60f, 1.30f, 0.0f, 0.95f, 0.0f);
    prize_row(g_mesh_box, 0xF4F2EC, 0.40f, 0.80f, 0.40f, 0.0f, 1.50f, 0.60f);
    prize_row(g_mesh_box, 0xF4F2EC, 0.35f, 0.30f, 0.60f, 0.0f, 1.80f, 0.80f);
    prize_row(g_mesh_box, 0x825432, 0.12f, 0.60f, 0.50f, 0.0f, 1.55f, 0.35f, ROW_DETAIL);
    prize_row(g_mesh_box, 0x825432, 0.10f, 0.50f, 0.15f, 0.0f, 1.00f, -0.75f);
    // The head's side is at x 0.175, and this 0.02 thick eye spans 0.17 to 0.19, so it is rooted
    // in the head and still shows.
    prize_row(g_mesh_box, 0x1E1E22, 0.02f, 0.08f, 0.08f, -0.18f, 1.88f, 0.90f, ROW_DETAIL);
    prize_row(g_mesh_box, 0x1E1E22, 0.02f, 0.08f, 0.08f, 0.18f, 1.88f, 0.90f, ROW_DETAIL);
    // The saddle is 0.62 wide on a body of 0.60, so it stands out 0.01 on both sides instead of
    // sharing the body's side faces.
    prize_row(g_mesh_box, 0xDC3232, 0.62f, 0.08f, 0.50f, 0.0f, 1.27f, 0.0f);
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, 0xF4F2EC, 0.12f, 0.60f, 0.12f,
                  0.25f * CORNER_X[i], 0.45f, 0.45f * CORNER_Z[i]);
}

void jack_in_the_box_build() {
    prize_row(g_mesh_box, 0xDC3232, 1.30f, 1.30f, 1.30f, 0.0f, 0.65f, 0.0f);
    // The band is 0.02 larger than the box in x and z, which brings it 0.01 in front of the four
    // sides. At equal size the faces would coincide.
    prize_row(g_mesh_box, 0xFAD228, 1.32f, 0.30f, 1.32f, 0.0f, 0.65f, 0.0f, ROW_DETAIL);
    // The parts stack with small overlaps: the spring ends at y 1.90 inside the head, which starts
    // at 1.75, and the head ends at 2.45 inside the hat, which starts at 2.35.
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.20f, 0.60f, 0.20f, 0.0f, 1.60f, 0.0f);
    prize_row(g_mesh_ball, 0xFADCBE, 0.70f, 0.70f, 0.70f, 0.0f, 2.10f, 0.0f);
    prize_row(g_mesh_cone6, 0x9650C8, 0.60f, 0.60f, 0.60f, 0.0f, 2.65f, 0.0f);
    prize_row(g_mesh_box, 0xECBE3C, 0.08f, 0.30f, 0.30f, 0.70f, 0.65f, 0.0f);
}

void toy_train_build() {
    prize_row(g_mesh_box, 0xDC3232, 1.60f, 0.80f, 0.90f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_box, 0xDC3232, 0.70f, 0.80f, 0.90f, -0.50f, 1.30f, 0.0f);
    prize_row(g_mesh_prism8, 0x1E1E22, 0.30f, 0.50f, 0.30f, 0.50f, 1.25f, 0.0f);
    part_add_wheels(0.45f, 0.50f, 0.25f);
    // One box serves as the window on both sides: it runs through the cab and, at 0.92 deep
    // against 0.90, emerges 0.01 on either face.
    prize_row(g_mesh_box, 0x8CC8FA, 0.50f, 0.30f, 0.92f, -0.50f, 1.40f, 0.0f, ROW_DETAIL);
}

void marbles_build() {
    for (int i = 0; i < 9; i++) {
        // A step of 2.3 radians scatters the marbles round a circle of radius 0.5 without
        // repeating a position in nine steps.
        float a = 2.3f * (float)i;
        // The first seven marbles lie on the ground, since 0.21 is half their 0.42 diameter. The
        // last two are raised by 0.38 to form an upper layer.
        prize_row(g_mesh_ball, MARBLE_COLOURS[i % 3], 0.42f, 0.42f, 0.42f,
                  0.5f * sinf(a), i < 7 ? 0.21f : 0.59f, 0.5f * cosf(a), ROW_NIGHT_GLOW);
    }
}

// Each domino leans by its own tilt; its bar and pips lean with it about the
// tile's centre.
void dominoes_build() {
    for (int i = 0; i < 5; i++) {
        float x = -0.8f + 0.4f * (float)i;
        // The lean grows with the index from 0 to 0.8 radians while the spacing stays 0.4, so the
        // row looks caught in mid fall.
        float t = 0.2f * (float)i;
        float st = sinf(t), ct = cosf(t);
        prize_row_turned(g_mesh_box, 0xF4F2EC, 0.18f, 1.00f, 0.50f, x, 0.50f, 0.0f, 0.0f, 0.0f, t);
        // At 0.20 across against the tile's 0.18, the bar and the pips stand out 0.01 on both
        // faces, so a single row marks front and back.
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.20f, 0.04f, 0.50f, x, 0.50f, 0.0f, 0.0f, 0.0f, t);
        // The pips sit 0.25 along the tile's own long axis, which a roll of t points to (sin t,
        // cos t). For i = 2, t is 0.4 and the upper pip moves to x + 0.097, y 0.730; the lower one
        // takes the opposite signs.
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.20f, 0.10f, 0.10f,
                         x - 0.25f * st, 0.5f - 0.25f * ct, 0.0f, 0.0f, 0.0f, t);
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.20f, 0.10f, 0.10f,
                         x + 0.25f * st, 0.5f + 0.25f * ct, 0.0f, 0.0f, 0.0f, t);
    }
}

void dice_build() {
    prize_row(g_mesh_box, 0xF4F2EC, 1.00f, 1.00f, 1.00f, -0.40f, 0.50f, 0.0f);
    prize_row_turned(g_mesh_box, 0xDC3232, 0.90f, 0.90f, 0.90f, 0.50f, 0.45f, 0.20f, 0.5f, 0.0f, 0.0f);
    // These are absolute positions: the white die's centre x of -0.40 with 0.25 added or taken
    // away. Moving that die means changing this table too.
    const float PIP_X[5] = {-0.65f, -0.15f, -0.65f, -0.15f, -0.40f};
    const float PIP_Z[5] = {-0.25f, -0.25f, 0.25f, 0.25f, 0.0f};
    // The pips are 0.04 high at y 1.01, so they start just inside the die's top face at 1.00 and
    // rise 0.03 above it.
    for (int i = 0; i < 5; i++)
        prize_row(g_mesh_box, 0x1E1E22, 0.16f, 0.04f, 0.16f, PIP_X[i], 1.01f, PIP_Z[i], ROW_DETAIL);
}

// A 3 × 3 × 3 block without its hidden middle cube.
void puzzle_cube_build() {
    for (int n = 0; n < 27; n++) {
        // Index 13 is layer 1, row 1, col 1, the centre of the block (9 + 3 + 1).
        if (n == 13) continue;
        int layer = n / 9, row = (n / 3) % 3, col = n % 3;
        // One step along col, layer or row changes the colour index by 1, 2 or 3. None of these is
        // a multiple of 6, so two cubes that share a face never get the same colour. The 0.58
        // pitch leaves 0.03 between cubes.
        prize_row(g_mesh_box, PUZZLE_CUBE_COLOURS[(col + 2 * layer + 3 * row) % 6], 0.55f, 0.55f, 0.55f,
                  (float)(col - 1) * 0.58f, 0.30f + 0.58f * (float)layer, (float)(row - 1) * 0.58f);
    }
}

void wind_up_mouse_build() {
    prize_row(g_mesh_ball, 0xC8CCD4, 1.00f, 0.70f, 1.60f, 0.0f, 0.35f, 0.0f);
    prize_row(g_mesh_ball, 0xC8CCD4, 0.50f, 0.45f, 0.50f, 0.0f, 0.35f, 0.80f);
    prize_row(g_mesh_ball, 0xF096BE, 0.12f, 0.12f, 0.12f, 0.0f, 0.35f, 1.05f, ROW_DETAIL);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        prize_row(g_mesh_ball, 0xF096BE, 0.35f, 0.35f, 0.08f, 0.22f * s, 0.70f, 0.55f);
        prize_row(g_mesh_ball, 0x1E1E22, 0.08f, 0.08f, 0.08f, 0.12f * s, 0.45f, 0.98f, ROW_DETAIL);
    }
    // A positive pitch raises the +z end, so the tail enters the body near y 0.375, z -0.74 and
    // drops backwards to about y 0.025 at its tip.
    prize_row_turned(g_mesh_box, 0xF096BE, 0.05f, 0.05f, 0.90f, 0.0f, 0.20f, -1.15f, 0.0f, 0.4f, 0.0f);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.06f, 0.30f, 0.06f, 0.0f, 0.80f, -0.20f);
    prize_row(g_mesh_box, 0xECBE3C, 0.50f, 0.20f, 0.06f, 0.0f, 1.00f, -0.20f);
}

void toy_drum_build() {
    prize_row(g_mesh_prism12, 0xDC3232, 1.40f, 1.00f, 1.40f, 0.0f, 0.50f, 0.0f);
    // The skin is 0.05 wider than the shell and straddles its top edge at y 1.00, so it forms a
    // lip and hides the shell's end face.
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.45f, 0.10f, 1.45f, 0.0f, 1.00f, 0.0f);
    for (int i = 0; i < 6; i++) {
        // 1.05 is close to a sixth of a turn, so six strips go round the drum.
        float a = 1.05f * (float)i;
        // At radius 0.72 the strips lie just outside the shell's 0.70. The yaw turns them to
        // follow the rim, and the alternating roll sign makes neighbours lean opposite ways in a
        // zigzag.
        prize_row_turned(g_mesh_box, 0xFAD228, 0.06f, 1.00f, 0.06f,
                         0.72f * sinf(a), 0.50f, 0.72f * cosf(a), a, 0.0f, (i % 2) ? 0.6f : -0.6f);
    }
    // The sticks pitch in opposite directions. Their lower ends come down to about y 1.09, which
    // keeps them above the skin at 1.05.
    prize_row_turned(g_mesh_box, 0x825432, 0.06f, 0.06f, 1.00f, -0.30f, 1.40f, 0.0f, 0.0f, -0.6f, 0.0f);
    prize_row_turned(g_mesh_box, 0x825432, 0.06f, 0.06f, 1.00f, 0.30f, 1.40f, 0.0f, 0.0f, 0.6f, 0.0f);
}

void paper_boat_build() {
    prize_row(g_mesh_wedge, 0xF4F2EC, 1.00f, 0.50f, 0.80f, 0.0f, 0.25f, 0.40f);
    // The half turn of yaw sets the two wedges back to back at z 0, with the tall sides together
    // and the slopes falling towards the bow and the stern.
    prize_row_turned(g_mesh_wedge, 0xF4F2EC, 1.00f, 0.50f, 0.80f, 0.0f, 0.25f, -0.40f, PRIZE_PI, 0.0f, 0.0f);
    prize_row(g_mesh_pyramid, 0xF4F2EC, 0.80f, 1.00f, 0.80f, 0.0f, 0.90f, 0.0f);
}

void toy_sailboat_build() {
    prize_row(g_mesh_ball, 0x3C78DC, 0.80f, 0.50f, 1.70f, 0.0f, 0.25f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.06f, 1.80f, 0.06f, 0.0f, 1.30f, 0.0f);
    prize_row(g_mesh_wedge, 0xF4F2EC, 0.05f, 1.40f, 0.80f, 0.0f, 1.30f, 0.40f);
    prize_row(g_mesh_wedge, 0xDC3232, 0.05f, 1.00f, 0.60f, 0.0f, 1.00f, -0.30f);
}

void pinwheel_build() {
    prize_row(g_mesh_prism8, 0xF4F2EC, 0.08f, 1.70f, 0.08f, 0.0f, 0.85f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // The 0.4 start keeps the blades off the upright and level axes; 1.5708 is a quarter turn.
        float a = 0.4f + 1.5708f * (float)i;
        float sa = sinf(a), ca = cosf(a);
        uint32_t colour = i < 3 ? PINWHEEL_COLOURS[i] : 0x3CAA50u;
        // A roll of a points the blade's length along (cos a, -sin a), hence the minus on y. Being
        // 0.70 long and centred 0.35 out, it starts at the hub and ends 0.70 away.
        prize_row_turned(g_mesh_box, colour, 0.70f, 0.30f, 0.04f,
                         0.35f * ca, 1.7f - 0.35f * sa, 0.08f, 0.0f, 0.0f, a);
        // The folded tip sits 0.62 along the blade and 0.15 below it in the blade's own axes, then
        // is rotated with it. For i = 0 that gives x 0.513, y 1.320. The extra 0.6 of roll makes
        // the fold, and z 0.10 puts it in front of the blade.
        prize_row_turned(g_mesh_box, colour, 0.25f, 0.30f, 0.04f,
                         0.62f * ca - 0.15f * sa, 1.7f - 0.62f * sa - 0.15f * ca, 0.10f,
                         0.0f, 0.0f, a + 0.6f);
    }
    prize_row(g_mesh_ball, 0xF4F2EC, 0.15f, 0.15f, 0.15f, 0.0f, 1.70f, 0.12f);
}

void bouncy_castle_build() {
    prize_row(g_mesh_box, 0xDC3232, 2.00f, 0.50f, 2.00f, 0.0f, 0.25f, 0.0f);
    for (int i = 0; i < 4; i++) {
        float x = 0.75f * CORNER_X[i], z = 0.75f * CORNER_Z[i];
        // A tower 0.50 wide centred at 0.75 reaches exactly 1.00, the edge of the 2.00 base. It
        // starts at y 0.40, inside the base, and ends at 1.60, where the roof cone begins.
        prize_row(g_mesh_prism8, 0xFAD228, 0.50f, 1.20f, 0.50f, x, 1.00f, z);
        prize_row(g_mesh_cone6, 0x3C78DC, 0.60f, 0.50f, 0.60f, x, 1.85f, z);
    }
    prize_row(g_mesh_box, 0xF096BE, 1.40f, 0.80f, 1.40f, 0.0f, 0.90f, 0.0f);
}

void hula_hoop_build() {
    prize_row_turned(g_mesh_prism12, 0xF096BE, 2.00f, 0.08f, 2.00f, 0.0f, 1.00f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row(g_mesh_prism12, 0xF096BE, 1.84f, 0.10f, 1.84f, 0.0f, 1.00f, 0.0f, ROW_DETAIL);
    prize_row(g_mesh_prism8, 0xF096BE, 0.08f, 0.15f, 0.08f, 0.0f, 0.05f, 0.0f);
}

void guitar_build() {
    prize_row(g_mesh_prism12, 0xC87832, 1.20f, 0.25f, 1.00f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_prism12, 0xC87832, 0.90f, 0.25f, 0.80f, 0.0f, 1.30f, 0.0f);
    prize_row(g_mesh_box, 0x825432, 0.18f, 1.40f, 0.10f, 0.0f, 2.20f, 0.0f);
    prize_row(g_mesh_box, 0x825432, 0.30f, 0.35f, 0.12f, 0.0f, 3.00f, 0.0f);
    prize_row(g_mesh_prism12, 0x1E1E22, 0.30f, 0.27f, 0.30f, 0.0f, 1.00f, 0.0f, ROW_DETAIL);
    prize_row_turned(g_mesh_prism12, 0xC87832, 1.20f, 0.25f, 1.00f, 0.0f, 0.60f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
}

void drum_kit_build() {
    prize_row(g_mesh_prism12, 0xDC3232, 1.00f, 0.60f, 1.00f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_prism12, 0xDC3232, 0.60f, 0.40f, 0.60f, -0.70f, 0.90f, 0.30f);
    prize_row(g_mesh_prism12, 0xDC3232, 0.60f, 0.40f, 0.60f, 0.70f, 0.90f, 0.30f);
    // The stand rises from the ground to y 1.60 and ends in the middle of the cymbal, so the two
    // must keep the same x and z.
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 1.60f, 0.05f, 0.90f, 0.80f, -0.40f);
    prize_row(g_mesh_prism12, 0xECBE3C, 0.90f, 0.04f, 0.90f, 0.90f, 1.60f, -0.40f);
}

void trumpet_build() {
    prize_row_turned(g_mesh_prism12, 0xECBE3C, 0.12f, 1.60f, 0.12f, 0.0f, 1.00f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The quarter roll turns the cone's point towards +x. The point lands at x -0.70, inside the
    // tube that ends at -0.80, and the wide mouth opens at -1.50.
    prize_row_turned(g_mesh_cone6, 0xECBE3C, 0.80f, 0.80f, 0.80f, -1.10f, 1.00f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.08f, 0.35f, 0.08f, -0.20f, 1.20f, 0.0f);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.08f, 0.35f, 0.08f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.08f, 0.35f, 0.08f, 0.20f, 1.20f, 0.0f);
    prize_row_turned(g_mesh_prism12, 0xECBE3C, 0.15f, 0.80f, 0.15f, 0.20f, 0.75f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_prism8, 0x1E1E22, 0.05f, 0.75f, 0.05f, 0.20f, 0.40f, 0.0f);
}

void piano_build() {
    prize_row(g_mesh_box, 0x1E1E22, 2.00f, 0.30f, 1.00f, 0.0f, 1.00f, 0.0f);
    prize_row(g_mesh_box, 0x1E1E22, 2.00f, 0.60f, 0.40f, 0.0f, 1.40f, -0.35f);
    // Twelve keys 0.14 wide at a pitch of 0.16 span x -0.95 to 0.95, inside the 2.00 wide case,
    // with 0.02 between them.
    for (int i = 0; i < 12; i++)
        prize_row(g_mesh_box, 0xF4F2EC, 0.14f, 0.05f, 0.40f, -0.88f + 0.16f * (float)i, 1.17f, 0.20f,
                  ROW_DETAIL);
    // The black keys have their own 0.22 pitch and are not tied to the white ones. They are
    // shorter in z and reach y 1.24 against 1.195, so they stand above the white keys they cross.
    for (int j = 0; j < 8; j++)
        prize_row(g_mesh_box, 0x1E1E22, 0.08f, 0.06f, 0.25f, -0.80f + 0.22f * (float)j, 1.21f, 0.12f,
                  ROW_DETAIL);
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, 0x1E1E22, 0.10f, 0.85f, 0.10f, 0.90f * CORNER_X[i], 0.43f,
                  0.40f * CORNER_Z[i]);
}

void violin_build() {
    prize_row(g_mesh_ball, 0xAA501E, 0.90f, 1.20f, 0.25f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_ball, 0xAA501E, 0.70f, 0.80f, 0.25f, 0.0f, 1.35f, 0.0f);
    prize_row(g_mesh_box, 0x1E1E22, 0.12f, 1.00f, 0.08f, 0.0f, 2.10f, 0.0f);
    prize_row(g_mesh_ball, 0xAA501E, 0.18f, 0.30f, 0.15f, 0.0f, 2.70f, 0.0f);
    // The bow leans across the front at z 0.25, clear of the body, whose surface reaches z 0.125.
    prize_row_turned(g_mesh_box, 0x825432, 0.03f, 1.80f, 0.03f, 0.30f, 1.20f, 0.25f, 0.0f, 0.0f, 0.5f);
}

void banjo_build() {
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.20f, 0.20f, 1.20f, 0.0f, 0.70f, 0.0f);
    prize_row_turned(g_mesh_prism12, 0xF4F2EC, 1.20f, 0.20f, 1.20f, 0.0f, 0.70f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The rim is wider than the skin but thinner and set back by 0.02. Its front is at z 0.07 and
    // the skin's at 0.10, so the skin shows inside a brown ring.
    prize_row_turned(g_mesh_prism12, 0x825432, 1.30f, 0.18f, 1.30f, 0.0f, 0.70f, -0.02f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row(g_mesh_box, 0x825432, 0.15f, 1.60f, 0.08f, 0.0f, 2.00f, 0.0f);
}

void harp_build() {
    prize_row(g_mesh_box, 0xECBE3C, 0.20f, 2.00f, 0.20f, -0.60f, 1.00f, 0.0f);
    // The negative roll swings the beam's upper end towards -x, to about (-0.53, 1.70) beside the
    // pillar, and its lower end to about (0.73, 0.70).
    prize_row_turned(g_mesh_box, 0xECBE3C, 0.25f, 1.60f, 0.25f, 0.10f, 1.20f, 0.0f, 0.0f, 0.0f, -0.9f);
    prize_row(g_mesh_box, 0xECBE3C, 1.20f, 0.20f, 0.20f, 0.0f, 0.10f, 0.0f);
    // The strings shorten as the beam falls: the first spans y 0.10 to 1.70, the sixth 0.35 to
    // 0.95. The centre drops by 0.05 a step while the length drops by 0.20, so the feet rise as
    // well.
    for (int i = 0; i < 6; i++)
        prize_row(g_mesh_box, 0xF4F2EC, 0.02f, 1.6f - 0.2f * (float)i, 0.02f,
                  -0.45f + 0.15f * (float)i, 0.90f - 0.05f * (float)i, 0.0f, ROW_DETAIL);
}

void xylophone_build() {
    for (int i = 0; i < 8; i++)
        prize_row(g_mesh_box, XYLOPHONE_COLOURS[i % 4], 0.22f, 0.10f, 1.20f - 0.08f * (float)i,
                  -0.80f + 0.23f * (float)i, 0.70f, 0.0f);
    prize_row(g_mesh_box, 0x825432, 1.90f, 0.10f, 0.08f, 0.0f, 0.60f, -0.45f);
    prize_row(g_mesh_box, 0x825432, 1.90f, 0.10f, 0.08f, 0.0f, 0.60f, 0.45f);
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, 0x825432, 0.08f, 0.60f, 0.08f, 0.90f * CORNER_X[i], 0.30f,
                  0.45f * CORNER_Z[i]);
}

void tuba_build() {
    prize_row_turned(g_mesh_prism12, 0xECBE3C, 1.30f, 0.40f, 1.30f, 0.0f, 0.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // There is no real opening: a darker disc, 0.42 deep against 0.40, stands out 0.01 on both
    // faces and reads as the hole in the coil.
    prize_row_turned(g_mesh_prism12, 0xC89628, 0.50f, 0.42f, 0.50f, 0.0f, 0.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.30f, 1.00f, 0.30f, 0.40f, 1.80f, 0.0f);
    // Half a turn puts the cone's point down inside the pipe and its wide mouth up at y 2.90. The
    // dark disc that follows reaches 2.905, just above the mouth, to suggest a hollow bell.
    prize_row_turned(g_mesh_cone6, 0xECBE3C, 1.10f, 0.80f, 1.10f, 0.40f, 2.50f, 0.0f, 0.0f, 0.0f, PRIZE_PI);
    prize_row(g_mesh_prism12, 0x785014, 0.80f, 0.05f, 0.80f, 0.40f, 2.88f, 0.0f, ROW_DETAIL);
    for (int i = 0; i < 3; i++)
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.10f, 0.35f, 0.10f, -0.35f + 0.17f * (float)i, 1.55f, 0.10f);
    prize_row_turned(g_mesh_prism8, 0xECBE3C, 0.08f, 0.60f, 0.08f, -0.50f, 1.60f, 0.0f, 0.0f, 0.0f, 0.6f);
}

void accordion_build() {
    prize_row(g_mesh_box, 0xDC3232, 0.50f, 1.20f, 0.90f, -0.70f, 0.90f, 0.0f);
    prize_row(g_mesh_box, 0xDC3232, 0.50f, 1.20f, 0.90f, 0.70f, 0.90f, 0.0f);
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, (i % 2) ? 0x1E1E22 : 0xF4F2EC, 0.20f, 1.10f, 0.85f,
                  -0.30f + 0.20f * (float)i, 0.90f, 0.0f);
    const float Z[2] = {-0.20f, 0.20f};
    const float Y[3] = {0.60f, 0.90f, 1.20f};
    for (int j = 0; j < 2; j++)
        for (int k = 0; k < 3; k++)
            prize_row(g_mesh_ball, 0xF4F2EC, 0.08f, 0.08f, 0.08f, -0.70f, Y[k], Z[j], ROW_DETAIL);
}

void maracas_build() {
    prize_row(g_mesh_ball, 0xDC3232, 0.70f, 0.90f, 0.70f, -0.40f, 1.30f, 0.0f);
    prize_row_turned(g_mesh_prism8, 0x825432, 0.12f, 0.90f, 0.12f, -0.30f, 0.50f, 0.0f, 0.0f, 0.0f, 0.15f);
    prize_row(g_mesh_ball, 0xFAD228, 0.70f, 0.90f, 0.70f, 0.40f, 1.30f, 0.0f);
    prize_row_turned(g_mesh_prism8, 0x825432, 0.12f, 0.90f, 0.12f, 0.30f, 0.50f, 0.0f, 0.0f, 0.0f, -0.15f);
}

void tambourine_build() {
    prize_row_turned(g_mesh_prism12, 0xDCB478, 1.60f, 0.30f, 1.60f, 0.0f, 0.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The skin is 0.01 deeper than the frame, so it shows on both faces, and 0.20 narrower, which
    // leaves a rim 0.10 wide around it.
    prize_row_turned(g_mesh_prism12, 0xFAF0D2, 1.40f, 0.31f, 1.40f, 0.0f, 0.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    for (int i = 0; i < 6; i++) {
        float a = 1.05f * (float)i;
        // The circle lies in x and y because the frame is upright. Centred at 0.75 with radius
        // 0.125, the jingles reach 0.875 and stick out past the frame's 0.80.
        prize_row_turned(g_mesh_prism12, 0xECBE3C, 0.25f, 0.05f, 0.25f,
                         0.75f * sinf(a), 0.9f + 0.75f * cosf(a), 0.0f, 0.0f, PRIZE_QUARTER, 0.0f);
    }
    prize_row(g_mesh_box, 0xFAF0D2, 0.20f, 0.05f, 0.05f, 0.0f, 0.10f, 0.0f);
}

void saxophone_build() {
    prize_row(g_mesh_prism8, 0xECBE3C, 0.25f, 1.60f, 0.25f, 0.0f, 1.20f, 0.0f);
    prize_row_turned(g_mesh_prism8, 0xECBE3C, 0.30f, 0.70f, 0.30f, 0.25f, 0.40f, 0.0f, 0.0f, 0.0f, -0.7f);
    prize_row(g_mesh_prism12, 0xECBE3C, 0.60f, 0.50f, 0.60f, 0.55f, 0.75f, 0.0f);
    prize_row_turned(g_mesh_prism8, 0xECBE3C, 0.10f, 0.50f, 0.10f, -0.15f, 2.10f, 0.0f, 0.0f, 0.0f, 0.6f);
    // The keys are centred at x 0.13, just beyond the tube's radius of 0.125, so about half of
    // each shows. They climb from y 0.90 to 1.90.
    for (int i = 0; i < 5; i++)
        prize_row(g_mesh_prism8, 0xFAF0D2, 0.12f, 0.04f, 0.12f, 0.13f, 0.90f + 0.25f * (float)i, 0.0f,
                  ROW_DETAIL);
}

void flute_build() {
    prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.12f, 2.60f, 0.12f, 0.0f, 0.90f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The tube's top is at y 0.96 and the holes are thin discs from 0.96 to 0.98, so they lie on
    // it as dark spots.
    for (int i = 0; i < 6; i++)
        prize_row(g_mesh_prism8, 0x1E1E22, 0.06f, 0.02f, 0.06f, -0.90f + 0.30f * (float)i, 0.97f, 0.0f,
                  ROW_DETAIL);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.08f, 0.90f, 0.08f, -1.10f, 0.45f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.08f, 0.90f, 0.08f, 1.10f, 0.45f, 0.0f);
}

void cymbals_build() {
    for (int i = 0; i < 3; i++) {
        float a = 2.1f * (float)i;
        // The pitch of 0.5 tips the leg's top towards the axis and the yaw carries that round the
        // circle. The tops meet about 0.03 from the pole line near y 0.79, and the feet stand
        // about 0.47 out at ground level.
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.05f, 0.90f, 0.05f,
                         0.25f * sinf(a), 0.40f, 0.25f * cosf(a), a, 0.5f, 0.0f);
    }
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 1.00f, 0.05f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_prism12, 0xECBE3C, 1.00f, 0.04f, 1.00f, 0.0f, 1.45f, 0.0f);
    prize_row(g_mesh_prism12, 0xECBE3C, 1.00f, 0.04f, 1.00f, 0.0f, 1.53f, 0.0f);
    // The boom starts near (0.02, 1.49) by the pole and rises to about (0.58, 2.31), just short of
    // the big cymbal's centre at (0.65, 2.35). Changing its roll or length means moving that
    // cymbal.
    prize_row_turned(g_mesh_box, 0xC8CCD4, 0.05f, 1.00f, 0.05f, 0.30f, 1.90f, 0.0f, 0.0f, 0.0f, 0.6f);
    prize_row_turned(g_mesh_prism12, 0xECBE3C, 1.50f, 0.04f, 1.50f, 0.65f, 2.35f, 0.0f, 0.0f, 0.0f, 0.25f);
    prize_row(g_mesh_ball, 0xECBE3C, 0.15f, 0.10f, 0.15f, 0.65f, 2.40f, 0.0f);
}

void gramophone_build() {
    prize_row(g_mesh_box, 0x825432, 1.20f, 0.60f, 1.20f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_prism12, 0x1E1E22, 0.90f, 0.10f, 0.90f, 0.0f, 0.65f, 0.0f);
    prize_row(g_mesh_prism8, 0xECBE3C, 0.08f, 0.60f, 0.08f, 0.40f, 0.90f, 0.40f);
    prize_row_turned(g_mesh_cone6, 0xECBE3C, 1.40f, 1.60f, 1.40f, 0.40f, 1.60f, 0.0f, 0.0f, -0.6f, 0.0f);
}

}  // namespace

// The one entry point to the builders above. The case numbers are the sole link between a prize
// and its model, so reordering them changes which model a number shows.
void prizes_064_095_build(int prize) {
    switch (prize) {
        case 64: yo_yo_build(); break;
        case 65: building_blocks_build(); break;
        case 66: rocking_horse_build(); break;
        case 67: jack_in_the_box_build(); break;
        case 68: toy_train_build(); break;
        case 69: marbles_build(); break;
        case 70: dominoes_build(); break;
        case 71: dice_build(); break;
        case 72: puzzle_cube_build(); break;
        case 73: wind_up_mouse_build(); break;
        case 74: toy_drum_build(); break;
        case 75: paper_boat_build(); break;
        case 76: toy_sailboat_build(); break;
        case 77: pinwheel_build(); break;
        case 78: bouncy_castle_build(); break;
        case 79: hula_hoop_build(); break;
        case 80: guitar_build(); break;
        case 81: drum_kit_build(); break;
        case 82: trumpet_build(); break;
        case 83: piano_build(); break;
        case 84: violin_build(); break;
        case 85: banjo_build(); break;
        case 86: harp_build(); break;
        case 87: xylophone_build(); break;
        case 88: tuba_build(); break;
        case 89: accordion_build(); break;
        case 90: maracas_build(); break;
        case 91: tambourine_build(); break;
        case 92: saxophone_build(); break;
        case 93: flute_build(); break;
        case 94: cymbals_build(); break;
        case 95: gramophone_build(); break;
        // A number outside 64 to 95 adds no rows and reports nothing.
        default: break;
    }
}
