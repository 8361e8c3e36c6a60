// Prize models 224..255: toy vehicles, small buildings and rides. Constant
// data, written in their fixed order; runs of like parts step their angle by
// the decimal constants below in single precision.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>

namespace {

// Signs for mirrored parts: multiplying an x offset by them gives the -x part first and then the
// +x one, so 0.60f * s places a tractor wheel at -0.60 and then 0.60.
const float LEFT_RIGHT[2] = {-1.0f, 1.0f};

// Steam Engine drive wheels and Tugboat fender tyres: left side back to
// front, then right side.
const float ENGINE_WHEELS[4][2] = {{-0.50f, 0.60f}, {-0.50f, 0.0f}, {0.50f, 0.60f}, {0.50f, 0.0f}};
// Each pair is x and then z; the height is not in the table, and the loop that reads it supplies
// 0.40 for all four.
const float TUG_FENDERS[4][2] = {{-0.60f, -0.30f}, {-0.60f, 0.30f}, {0.60f, -0.30f}, {0.60f, 0.30f}};

// Dollhouse windows: lower pair, then upper pair.
const float DOLLHOUSE_WINDOWS[4][2] = {{-0.45f, 0.50f}, {0.45f, 0.50f}, {-0.45f, 1.20f}, {0.45f, 1.20f}};

}  // namespace

// Each case adds one prize's parts through calls that run in order, so moving a line reorders the
// rows. A row gives mesh, colour, three sizes along x, y and z, then the centre; a turned row adds
// yaw, pitch and roll in radians. A part stands on y = 0 when its y is half its height, so the two
// change together. Prisms stand upright by default: a roll of 1.5708 lays the axis along x, as for
// wheels, and a pitch of 1.5708 lays it along z.
void prizes_224_255_build(int prize) {
    switch (prize) {
    case 224: {  // Toy Car
        prize_row(g_mesh_box, 0xDC3232, 1.00f, 0.40f, 1.80f, 0.0f, 0.45f, 0.0f);
        // The body spans y 0.25 to 0.65 and this cabin 0.65 to 1.05, so they meet exactly; a
        // change to the body's height or y has to move the cabin too.
        prize_row(g_mesh_box, 0xDC3232, 0.90f, 0.40f, 0.90f, 0.0f, 0.85f, -0.10f);
        // One box serves as both side windows: at 0.92 wide it stands 0.01 out of each side of the
        // 0.90 cabin, while its height and length stay inside it. At 0.90 its sides would coincide
        // with the cabin's.
        prize_row(g_mesh_box, 0x8CC8FA, 0.92f, 0.30f, 0.60f, 0.0f, 0.85f, 0.0f, ROW_DETAIL);
        part_add_wheels(0.50f, 0.60f, 0.30f);
        break;
    }
    case 225: {  // Toy Plane
        // The pitch lays the 2.00 length along z, so the fuselage runs from z -1.00 to 1.00 around
        // y 1.00.
        prize_row_turned(g_mesh_prism12, 0xFAD228, 0.50f, 2.00f, 0.50f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 2.40f, 0.08f, 0.60f, 0.0f, 1.00f, 0.20f);
        prize_row(g_mesh_box, 0xDC3232, 0.90f, 0.06f, 0.30f, 0.0f, 1.05f, -0.80f);
        prize_row(g_mesh_wedge, 0xDC3232, 0.06f, 0.50f, 0.40f, 0.0f, 1.25f, -0.85f);
        // At z 1.05 and 0.08 deep the propeller starts at z 1.01, just ahead of the nose at 1.00.
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.90f, 0.08f, 0.08f, 0.0f, 1.00f, 1.05f,
                         0.0f, 0.0f, 0.5f);
        // The stand rises from y 0 to 1.00, the fuselage's centre line, so its top end is hidden
        // inside the body.
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 1.00f, 0.05f, 0.0f, 0.50f, 0.0f);
        break;
    }
    case 226: {  // Blimp
        prize_row(g_mesh_ball, 0xC8CCD4, 1.00f, 1.00f, 2.80f, 0.0f, 1.40f, 0.0f);
        // The two tail fins mirror each other: x and roll change sign together, and negating only
        // one of them would break the symmetry.
        prize_row_turned(g_mesh_wedge, 0xDC3232, 0.05f, 0.50f, 0.50f, -0.35f, 1.40f, -1.30f,
                         0.0f, 0.0f, -0.6f);
        prize_row_turned(g_mesh_wedge, 0xDC3232, 0.05f, 0.50f, 0.50f, 0.35f, 1.40f, -1.30f,
                         0.0f, 0.0f, 0.6f);
        prize_row(g_mesh_box, 0xDC3232, 0.40f, 0.30f, 0.60f, 0.0f, 0.80f, 0.0f);
        // The stripe is 1.02 wide against the 1.00 ball, so it breaks out only at the flanks; the
        // rest of the box is buried in the hull.
        prize_row(g_mesh_box, 0xDC3232, 1.02f, 0.20f, 1.20f, 0.0f, 1.40f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 0.60f, 0.05f, 0.0f, 0.30f, 0.0f);
        break;
    }
    case 227: {  // Helicopter
        prize_row(g_mesh_ball, 0xDC3232, 1.00f, 1.00f, 1.40f, 0.0f, 1.00f, 0.0f);
        // The tail boom runs from z -1.80 to -0.40 and the body ends at -0.70, so its front 0.30
        // is sunk in the body and leaves no gap where the ball curves away.
        prize_row(g_mesh_box, 0xDC3232, 0.20f, 0.20f, 1.40f, 0.0f, 1.00f, -1.10f);
        // The rotor is two bars with their x and z sizes swapped, crossing at y 1.60, which is
        // also the top of the mast below.
        prize_row(g_mesh_box, 0x1E1E22, 2.60f, 0.04f, 0.15f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.15f, 0.04f, 2.60f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.06f, 0.20f, 0.06f, 0.0f, 1.50f, 0.0f);
        // The canopy reaches z 0.80 and the body only 0.70, so the glass bulges 0.10 past the
        // nose.
        prize_row(g_mesh_ball, 0x8CC8FA, 0.80f, 0.70f, 0.60f, 0.0f, 1.05f, 0.50f, ROW_DETAIL);
        prize_row(g_mesh_box, 0x1E1E22, 0.06f, 0.06f, 1.40f, -0.45f, 0.35f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.06f, 0.06f, 1.40f, 0.45f, 0.35f, 0.0f);
        break;
    }
    case 228: {  // Tractor: big rear and small front wheel per side, left first
        prize_row(g_mesh_box, 0xDC3232, 1.00f, 0.60f, 1.60f, 0.0f, 0.80f, 0.20f);
        prize_row(g_mesh_box, 0xDC3232, 0.90f, 0.90f, 0.70f, 0.0f, 1.40f, -0.30f);
        prize_row(g_mesh_box, 0x8CC8FA, 0.92f, 0.50f, 0.60f, 0.0f, 1.50f, -0.30f, ROW_DETAIL);
        for (float s : LEFT_RIGHT) {
            // Each wheel's y is half its diameter, 0.60 for the rear 1.20 and 0.30 for the front
            // 0.60, which puts both sizes on the ground; a new diameter needs a new y.
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.20f, 0.30f, 1.20f, 0.60f * s, 0.60f, -0.50f,
                             0.0f, 0.0f, 1.5708f);
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.60f, 0.25f, 0.60f, 0.50f * s, 0.30f, 0.75f,
                             0.0f, 0.0f, 1.5708f);
        }
        prize_row(g_mesh_prism8, 0x1E1E22, 0.08f, 0.60f, 0.08f, 0.30f, 1.60f, 0.60f);
        break;
    }
    case 229: {  // Scooter
        prize_row(g_mesh_box, 0xC8CCD4, 0.50f, 0.12f, 1.40f, 0.0f, 0.25f, 0.0f);
        // The steering post spans y 0.20 to 1.60: its foot is inside the deck (0.19 to 0.31) and
        // its top is at the centre of the handlebar.
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.08f, 1.40f, 0.08f, 0.0f, 0.90f, 0.65f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.06f, 0.70f, 0.06f, 0.0f, 1.60f, 0.65f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.12f, 0.30f, 0.0f, 0.15f, -0.60f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.12f, 0.30f, 0.0f, 0.15f, 0.60f,
                         0.0f, 0.0f, 1.5708f);
        // Slightly larger than the deck and 0.01 higher, this panel stands 0.01 out at each side
        // and 0.02 above, while both undersides stay at y 0.19.
        prize_row(g_mesh_box, 0xF096BE, 0.52f, 0.14f, 0.50f, 0.0f, 0.26f, -0.30f, ROW_DETAIL);
        break;
    }
    case 230: {  // Bicycle: tyre and rim of the back wheel, then the front
        const float wheels[2] = {-0.75f, 0.75f};
        for (float z : wheels) {
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.20f, 0.08f, 1.20f, 0.0f, 0.60f, z,
                             0.0f, 0.0f, 1.5708f);
            // The rim is a full disc, not a ring. Being 0.09 thick against the tyre's 0.08, it
            // stands 0.005 out of each face, which leaves the tyre visible as a dark border around
            // it.
            prize_row_turned(g_mesh_prism12, 0xC8C8C8, 0.90f, 0.09f, 0.90f, 0.0f, 0.60f, z,
                             0.0f, 0.0f, 1.5708f);
        }
        prize_row_turned(g_mesh_box, 0xDC3232, 0.08f, 0.08f, 1.20f, 0.0f, 0.90f, 0.0f,
                         0.0f, 0.3f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 0.08f, 0.90f, 0.08f, 0.0f, 1.00f, -0.25f);
        prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.10f, 0.40f, 0.0f, 1.45f, -0.30f);
        prize_row_turned(g_mesh_box, 0xDC3232, 0.08f, 0.80f, 0.08f, 0.0f, 1.00f, 0.60f,
                         0.0f, -0.3f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.06f, 0.60f, 0.06f, 0.0f, 1.45f, 0.70f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 231: {  // Red Wagon
        prize_row(g_mesh_box, 0xDC3232, 1.20f, 0.60f, 1.80f, 0.0f, 0.60f, 0.0f);
        // A solid darker box suggests the hollow tray: it tops out at y 0.95 over the red box's
        // 0.90, and its smaller width and length leave a 0.05 red rim all round.
        prize_row(g_mesh_box, 0x961E1E, 1.10f, 0.50f, 1.70f, 0.0f, 0.70f, 0.0f);
        part_add_wheels(0.60f, 0.60f, 0.30f);
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.08f, 0.08f, 1.20f, 0.0f, 0.50f, 1.40f,
                         0.0f, 0.5f, 0.0f);
        break;
    }
    case 232: {  // Sled: runner, curl and two struts per side, left first
        prize_row(g_mesh_box, 0xAA6E3C, 0.90f, 0.15f, 1.80f, 0.0f, 0.50f, 0.0f);
        for (float s : LEFT_RIGHT) {
            float x = 0.45f * s;
            prize_row(g_mesh_box, 0xDC3232, 0.08f, 0.08f, 2.00f, x, 0.08f, 0.0f);
            prize_row_turned(g_mesh_box, 0xDC3232, 0.08f, 0.08f, 0.50f, x, 0.25f, 1.00f,
                             0.0f, -0.9f, 0.0f);
            // The struts span y 0.08 to 0.48, from the middle of the runner up into the deck,
            // whose underside is at 0.425.
            prize_row(g_mesh_box, 0xDC3232, 0.08f, 0.40f, 0.08f, x, 0.28f, 0.40f);
            prize_row(g_mesh_box, 0xDC3232, 0.08f, 0.40f, 0.08f, x, 0.28f, -0.60f);
        }
        break;
    }
    case 233: {  // Canoe
        prize_row(g_mesh_ball, 0xC85028, 0.60f, 0.50f, 2.60f, 0.0f, 0.25f, 0.0f);
        // The darker ball peaks at y 0.52 and the hull at 0.50, so a thin inner patch shows on top
        // and reads as the open inside of the boat.
        prize_row(g_mesh_ball, 0x78321E, 0.50f, 0.20f, 2.40f, 0.0f, 0.42f, 0.0f);
        prize_row_turned(g_mesh_box, 0x825432, 0.10f, 0.06f, 1.60f, 0.30f, 0.60f, 0.0f,
                         0.0f, 0.0f, 0.6f);
        prize_row(g_mesh_box, 0x825432, 0.40f, 0.08f, 0.15f, 0.0f, 0.50f, 0.0f);
        break;
    }
    case 234: {  // Steam Engine
        // Pitched onto z, the 1.40 boiler runs from z -0.40 to 1.00; its rear end is inside the
        // cab, whose front face is at -0.25.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.90f, 1.40f, 0.90f, 0.0f, 0.80f, 0.30f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 1.00f, 1.20f, 0.90f, 0.0f, 0.90f, -0.70f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.30f, 0.60f, 0.30f, 0.0f, 1.50f, 0.70f);
        // Each table row decays to a pointer to its two floats: w[0] is x and w[1] is z. The y of
        // 0.30 is half the 0.60 diameter.
        for (const float *w : ENGINE_WHEELS)
            prize_row_turned(g_mesh_prism12, 0xDC3232, 0.60f, 0.12f, 0.60f, w[0], 0.30f, w[1],
                             0.0f, 0.0f, 1.5708f);
        // The band is a box at the height of the boiler's axis, where the barrel is widest. It
        // exceeds the 0.90 width and 1.40 length by 0.02, so 0.01 shows on each side and at the
        // front end.
        prize_row(g_mesh_box, 0xECBE3C, 0.92f, 0.10f, 1.42f, 0.0f, 0.80f, 0.30f, ROW_DETAIL);
        prize_row_turned(g_mesh_cone6, 0xDC3232, 0.60f, 0.40f, 0.60f, 0.0f, 0.30f, 1.10f,
                         0.0f, 0.7f, 0.0f);
        break;
    }
    case 235: {  // Fire Truck
        prize_row(g_mesh_box, 0xDC3232, 1.00f, 0.80f, 2.00f, 0.0f, 0.70f, 0.0f);
        // The cab starts at y 1.05, 0.05 below the body's top at 1.10; the overlap keeps a seam
        // from opening between them.
        prize_row(g_mesh_box, 0xDC3232, 0.90f, 0.50f, 0.60f, 0.0f, 1.30f, 0.60f);
        part_add_wheels(0.50f, 0.65f, 0.30f);
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.12f, 0.12f, 1.60f, 0.0f, 1.30f, -0.20f,
                         0.0f, 0.2f, 0.0f);
        prize_row(g_mesh_box, 0x3C78DC, 0.40f, 0.12f, 0.20f, 0.0f, 1.62f, 0.60f, ROW_GLOW);
        break;
    }
    case 236: {  // School Bus
        prize_row(g_mesh_box, 0xFAD228, 1.00f, 0.90f, 2.40f, 0.0f, 0.75f, 0.0f);
        // A window strip of thickness 0.02 centred at 0.51 covers 0.50 to 0.52, so it lies on the
        // outside of the 1.00 wide body. A wider bus needs these x values moved out by half the
        // change.
        prize_row(g_mesh_box, 0x1E1E22, 0.02f, 0.30f, 1.80f, -0.51f, 0.95f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_box, 0x1E1E22, 0.02f, 0.30f, 1.80f, 0.51f, 0.95f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_box, 0x1E1E22, 1.02f, 0.06f, 2.40f, 0.0f, 0.55f, 0.0f, ROW_DETAIL);
        part_add_wheels(0.50f, 0.80f, 0.30f);
        break;
    }
    case 237: {  // Tugboat
        prize_row(g_mesh_ball, 0xDC3232, 1.20f, 0.60f, 2.00f, 0.0f, 0.30f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 1.10f, 0.12f, 1.80f, 0.0f, 0.55f, 0.0f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.90f, 0.50f, 0.90f, 0.0f, 0.85f, -0.10f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.70f, 0.45f, 0.60f, 0.0f, 1.30f, 0.0f);
        // This glass is 0.02 larger than the wheelhouse in both width and length, so one box shows
        // as a window band on all four sides.
        prize_row(g_mesh_box, 0x8CC8FA, 0.72f, 0.18f, 0.62f, 0.0f, 1.35f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism8, 0xFAD228, 0.25f, 0.60f, 0.25f, 0.0f, 1.40f, -0.50f);
        // The collar is wider than the funnel by 0.02 and ends at y 1.74 over its 1.70, so it
        // covers the funnel's top as well as its side.
        prize_row(g_mesh_prism8, 0x1E1E22, 0.27f, 0.12f, 0.27f, 0.0f, 1.68f, -0.50f);
        for (const float *f : TUG_FENDERS)
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.10f, 0.30f, f[0], 0.40f, f[1],
                             0.0f, 0.0f, 1.5708f);
        break;
    }
    case 238: {  // Paper Plane: wings turned about, keel a gable turned over
        prize_row_turned(g_mesh_wedge, 0xF4F2EC, 1.20f, 0.06f, 1.80f, 0.0f, 1.00f, 0.0f,
                         3.1416f, 0.0f, 0.0f);
        // Rolled by half a turn, the gable has its flat base up at y 1.00, level with the wings,
        // and its ridge down at 0.60, where the stand below ends.
        prize_row_turned(g_mesh_roof, 0xF4F2EC, 1.20f, 0.40f, 1.80f, 0.0f, 0.80f, 0.0f,
                         0.0f, 0.0f, 3.1416f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.04f, 0.60f, 0.04f, 0.0f, 0.30f, 0.0f);
        break;
    }
    case 239: {  // Unicycle
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.20f, 0.12f, 1.20f, 0.0f, 0.60f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        prize_row(g_mesh_prism8, 0xDC3232, 0.08f, 1.00f, 0.08f, 0.0f, 1.20f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.25f, 0.10f, 0.50f, 0.0f, 1.75f, 0.0f);
        // The pedals meet at x 0 inside the wheel and reach x -0.30 and 0.30; with the wheel only
        // 0.12 thick, 0.24 of each is visible.
        prize_row(g_mesh_box, 0xC8CCD4, 0.30f, 0.06f, 0.10f, -0.15f, 0.60f, 0.0f);
        prize_row(g_mesh_box, 0xC8CCD4, 0.30f, 0.06f, 0.10f, 0.15f, 0.60f, 0.0f);
        break;
    }
    case 240: {  // Castle: corners (-x,-z), (+x,-z), (-x,+z), (+x,+z), each tower then its spire
        prize_row(g_mesh_box, 0xAAAAA0, 1.60f, 1.00f, 1.60f, 0.0f, 0.50f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // The parity of k picks x and its half picks z: k = 1 gives (0.80, -0.80) and k = 2
            // gives (-0.80, 0.80). Each tower is 1.60 high, and the spire's base is at 1.90 - 0.30
            // = 1.60.
            float x = (k % 2 == 0) ? -0.80f : 0.80f;
            float z = (k < 2) ? -0.80f : 0.80f;
            prize_row(g_mesh_prism8, 0xAAAAA0, 0.50f, 1.60f, 0.50f, x, 0.80f, z);
            prize_row(g_mesh_cone6, 0x3C78DC, 0.60f, 0.60f, 0.60f, x, 1.90f, z);
        }
        // The battlements stand along the front wall only, at x -0.45, -0.15, 0.15 and 0.45. At
        // 0.25 wide and 0.30 apart they leave gaps of 0.05, and their bases dip 0.005 into the
        // wall top.
        for (int k = 0; k < 4; k++)
            prize_row(g_mesh_box, 0xAAAAA0, 0.25f, 0.25f, 0.25f, -0.45f + 0.30f * (float)k, 1.12f, 0.75f);
        prize_row(g_mesh_box, 0x825432, 0.40f, 0.60f, 0.05f, 0.0f, 0.30f, 0.81f, ROW_DETAIL);
        break;
    }
    case 241: {  // Toy Windmill: sails set diagonally, each rolled along its own radius
        prize_row(g_mesh_prism8, 0xF4F2EC, 1.00f, 1.60f, 1.00f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_cone6, 0xDC3232, 1.10f, 0.60f, 1.10f, 0.0f, 1.90f, 0.0f);
        prize_row(g_mesh_box, 0x825432, 0.30f, 0.50f, 0.05f, 0.0f, 0.25f, 0.50f, ROW_DETAIL);
        // The pitched hub runs from z 0.40, inside the tower, to 0.70, which is also the front of
        // the sails at z 0.68, so the two finish flush.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.25f, 0.30f, 0.25f, 0.0f, 1.70f, 0.55f,
                         0.0f, 1.5708f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // Starting at 0.785, an eighth of a turn, gives the X pose: for k = 0 the sail's
            // centre is at about x 0.49, y 2.19. The colour goes by parity, so opposite sails
            // match.
            float a = 0.785f + 1.5708f * (float)k;
            uint32_t colour = (k % 2 == 0) ? 0x825432 : 0xFAF0D2;
            prize_row_turned(g_mesh_box, colour, 0.32f, 1.30f, 0.04f,
                             0.70f * sinf(a), 1.70f + 0.70f * cosf(a), 0.68f, 0.0f, 0.0f, a);
        }
        break;
    }
    case 242: {  // Pyramid: course lines shrinking as they climb
        prize_row(g_mesh_pyramid, 0xDCBE78, 2.20f, 1.80f, 2.20f, 0.0f, 0.90f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // The widths are 2.00, 1.55, 1.10 and 0.65 at y 0.35, 0.75, 1.15 and 1.55. Each slab
            // has to be wider than the pyramid at its own height to show: at y 0.35 the pyramid is
            // about 1.77 wide, so the slab stands out by about 0.11 a side.
            float w = 2.00f - 0.45f * (float)k;
            prize_row(g_mesh_box, 0xBEA064, w, 0.04f, w, 0.0f, 0.35f + 0.40f * (float)k, 0.0f, ROW_DETAIL);
        }
        break;
    }
    case 243: {  // Igloo
        prize_row(g_mesh_prism12, 0xF4F2EC, 2.80f, 0.06f, 2.80f, 0.0f, 0.03f, 0.0f);
        // The dome is a whole ball centred at y 0.20: 1.20 of it is above ground and the lower
        // 0.80 is below y 0.
        prize_row(g_mesh_ball, 0xF4F2EC, 2.00f, 2.00f, 2.00f, 0.0f, 0.20f, 0.0f);
        prize_row(g_mesh_prism12, 0xC8DCF0, 1.96f, 0.03f, 1.96f, 0.0f, 0.35f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xC8DCF0, 1.72f, 0.03f, 1.72f, 0.0f, 0.70f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xC8DCF0, 1.10f, 0.03f, 1.10f, 0.0f, 1.00f, 0.0f, ROW_DETAIL);
        prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.90f, 0.90f, 0.90f, 0.0f, 0.35f, 1.00f,
                         0.0f, 1.5708f, 0.0f);
        // A dark disc stands for the opening: it covers z 1.445 to 1.475 and the tunnel ends at
        // 1.45, so it caps the mouth without a gap.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.55f, 0.03f, 0.55f, 0.0f, 0.30f, 1.46f,
                         0.0f, 1.5708f, 0.0f);
        break;
    }
    case 244: {  // Tent
        prize_row(g_mesh_roof, 0xFA8C28, 1.80f, 1.40f, 2.00f, 0.0f, 0.70f, 0.0f);
        // The door reuses the gable mesh to get a triangle. Its 0.05 thickness straddles the
        // tent's front at z 1.00, leaving 0.025 in view.
        prize_row(g_mesh_roof, 0x783C14, 0.60f, 0.90f, 0.05f, 0.0f, 0.45f, 1.00f, ROW_DETAIL);
        prize_row(g_mesh_prism8, 0x825432, 0.04f, 0.40f, 0.04f, 0.0f, 1.60f, 0.0f);
        // The flag covers z 0 to 0.30, so it starts at the pole's centre and flies to one side of
        // it.
        prize_row(g_mesh_wedge, 0xDC3232, 0.03f, 0.20f, 0.30f, 0.0f, 1.70f, 0.15f);
        break;
    }
    case 245: {  // Clock Tower: a face turned outward on each side, then its unturned hand
        prize_row(g_mesh_box, 0xB4785A, 0.90f, 2.40f, 0.90f, 0.0f, 1.20f, 0.0f);
        prize_row(g_mesh_pyramid, 0x3C5A46, 1.10f, 0.80f, 1.10f, 0.0f, 2.80f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // Sine goes to x and cosine to z, so k = 0 is the +z side and k = 1 the +x side.
            // Centred 0.46 out and 0.05 thick, the face is sunk 0.015 into the wall at 0.45 and
            // stands 0.035 out of it.
            float a = 1.5708f * (float)k;
            prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.60f, 0.05f, 0.60f,
                             0.46f * sinf(a), 2.00f, 0.46f * cosf(a), a, 1.5708f, 0.0f);
            // The hand is square in plan, 0.04 by 0.04, so it looks the same on every side without
            // a turn. It reaches 0.51 from the axis, ahead of the face at 0.485, and its centre is
            // 0.05 above the dial's, so it points upward.
            prize_row(g_mesh_box, 0x1E1E22, 0.04f, 0.25f, 0.04f,
                      0.49f * sinf(a), 2.05f, 0.49f * cosf(a), ROW_DETAIL);
        }
        break;
    }
    case 246: {  // Ferris Wheel: the spokes turn by minus their angle, unlike gear teeth
        prize_row_turned(g_mesh_prism12, 0xF096BE, 2.60f, 0.10f, 2.60f, 0.0f, 1.60f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xF096BE, 2.40f, 0.10f, 2.40f, 0.0f, 1.60f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        for (int k = 0; k < 8; k++) {
            float a = 0.785f * (float)k;
            // The centre is half the spoke's 1.20 length from the hub at y 1.60, so for k = 0 the
            // spoke runs from 1.60 to 2.80.
            prize_row_turned(g_mesh_box, 0xF4F2EC, 0.05f, 1.20f, 0.05f,
                             0.60f * sinf(a), 1.60f + 0.60f * cosf(a), 0.0f, 0.0f, 0.0f, -a);
            uint32_t colour = (k % 2) ? 0xFAD228 : 0x3C78DC;
            // The cabins circle at radius 1.25 but about y 1.45, 0.15 below the hub, so each hangs
            // under its point on the rim. They get no roll, which keeps them level all the way
            // round.
            prize_row(g_mesh_box, colour, 0.30f, 0.25f, 0.30f,
                      1.25f * sinf(a), 1.45f + 1.25f * cosf(a), 0.0f);
        }
        // The legs stand as an A: feet apart, tops leaning in to the hub.
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.10f, 1.80f, 0.10f, -0.50f, 0.75f, 0.0f,
                         0.0f, 0.0f, 0.3f);
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.10f, 1.80f, 0.10f, 0.50f, 0.75f, 0.0f,
                         0.0f, 0.0f, -0.3f);
        break;
    }
    case 247: {  // Carousel: each pole followed by its horse, alternate horses raised
        prize_row(g_mesh_prism12, 0xDC3232, 2.20f, 0.25f, 2.20f, 0.0f, 0.12f, 0.0f);
        prize_row(g_mesh_cone6, 0xDC3232, 2.40f, 0.80f, 2.40f, 0.0f, 2.00f, 0.0f);
        prize_row(g_mesh_prism12, 0xF4F2EC, 2.42f, 0.20f, 2.42f, 0.0f, 1.70f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism8, 0xECBE3C, 0.15f, 1.60f, 0.15f, 0.0f, 0.90f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // This 1.57 is not the 1.5708 used for the clock tower. Sharing one constant would
            // turn the last pole by about 0.002 radians and change the row data.
            float a = 1.57f * (float)k;
            float x = 0.80f * sinf(a);
            float z = 0.80f * cosf(a);
            prize_row(g_mesh_prism8, 0xECBE3C, 0.04f, 1.40f, 0.04f, x, 1.00f, z);
            uint32_t colour = (k % 2) ? 0xF4F2EC : 0xFAD228;
            // Even k gives y 0.50 and odd k 0.70; the colour uses the same parity, so the raised
            // horses are the pale ones.
            prize_row(g_mesh_box, colour, 0.20f, 0.35f, 0.50f, x, 0.50f + 0.20f * (float)(k % 2), z);
        }
        break;
    }
    case 248: {  // Fountain: the jets follow pitch 0.70 cos a and roll -0.70 sin a
        prize_row(g_mesh_prism12, 0xC8CCD4, 2.00f, 0.40f, 2.00f, 0.0f, 0.20f, 0.0f);
        // The water's top is at y 0.425 against the basin's 0.40, so it is not hidden inside the
        // solid basin, and its smaller width leaves a 0.10 stone rim.
        prize_row(g_mesh_prism12, 0x8CC8FA, 1.80f, 0.05f, 1.80f, 0.0f, 0.40f, 0.0f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.30f, 1.00f, 0.30f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_prism12, 0xC8CCD4, 1.00f, 0.20f, 1.00f, 0.0f, 1.30f, 0.0f);
        for (int k = 0; k < 6; k++) {
            // Six steps of 1.05 slightly overshoot a full turn, so the last gap is about 1.03
            // rather than 1.05.
            float a = 1.05f * (float)k;
            // One tilt of 0.70 is shared between two angles according to direction: k = 0 has
            // pitch 0.70 and roll 0, while k = 1 has a pitch of about 0.35 and a roll of about
            // -0.61.
            prize_row_turned(g_mesh_prism8, 0x8CC8FA, 0.08f, 0.60f, 0.08f,
                             0.40f * sinf(a), 1.60f, 0.40f * cosf(a),
                             0.0f, 0.70f * cosf(a), -0.70f * sinf(a), ROW_GLOW);
        }
        break;
    }
    case 249: {  // Treehouse
        prize_row(g_mesh_prism8, 0x825432, 0.40f, 1.40f, 0.40f, 0.0f, 0.70f, 0.0f);
        prize_row(g_mesh_box, 0xAA7846, 1.40f, 0.90f, 1.20f, 0.0f, 1.80f, 0.0f);
        prize_row(g_mesh_roof, 0xDC3232, 1.60f, 0.60f, 1.40f, 0.0f, 2.50f, 0.0f);
        prize_row(g_mesh_ball, 0x3CAA50, 2.20f, 1.20f, 2.00f, 0.0f, 1.40f, -0.20f);
        prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.30f, 0.05f, 0.30f, 1.90f, 0.61f, ROW_DETAIL);
        // The rungs are at y 0.30, 0.60, 0.90 and 1.20, the last one 0.15 below the house floor at
        // 1.35.
        for (int k = 0; k < 4; k++)
            prize_row(g_mesh_box, 0x825432, 0.40f, 0.05f, 0.10f, -0.30f, 0.30f + 0.30f * (float)k, 0.25f);
        break;
    }
    case 250: {  // Toy Barn
        prize_row(g_mesh_box, 0xDC3232, 1.60f, 1.20f, 1.40f, 0.0f, 0.60f, 0.0f);
        prize_row(g_mesh_roof, 0x64646A, 1.80f, 0.80f, 1.60f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.70f, 0.80f, 0.05f, 0.0f, 0.40f, 0.71f, ROW_DETAIL);
        // The red strip's front is at z 0.75 and the white door's at 0.735, so it lies over the
        // door and splits it into two leaves.
        prize_row(g_mesh_box, 0xDC3232, 0.05f, 0.80f, 0.06f, 0.0f, 0.40f, 0.72f, ROW_DETAIL);
        prize_row(g_mesh_box, 0xF4F2EC, 1.62f, 0.10f, 0.10f, 0.0f, 1.20f, 0.70f);
        break;
    }
    case 251: {  // Covered Bridge: two crossing gables over the deck
        prize_row(g_mesh_box, 0x825432, 2.60f, 0.15f, 1.00f, 0.0f, 0.50f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 2.60f, 1.00f, 0.10f, 0.0f, 1.05f, 0.45f);
        prize_row(g_mesh_box, 0xDC3232, 2.60f, 1.00f, 0.10f, 0.0f, 1.05f, -0.45f);
        prize_row(g_mesh_roof, 0x46464C, 2.80f, 0.50f, 1.20f, 0.0f, 1.80f, 0.0f);
        // Width and length are swapped against the row above, so after the quarter turn this gable
        // covers the same 2.80 by 1.20 area with its ridge along the bridge.
        prize_row_turned(g_mesh_roof, 0x46464C, 1.20f, 0.50f, 2.80f, 0.0f, 1.80f, 0.0f,
                         1.5708f, 0.0f, 0.0f);
        prize_row(g_mesh_box, 0x969692, 0.20f, 0.50f, 1.00f, -1.20f, 0.25f, 0.0f);
        prize_row(g_mesh_box, 0x969692, 0.20f, 0.50f, 1.00f, 1.20f, 0.25f, 0.0f);
        break;
    }
    case 252: {  // Bandstand
        prize_row(g_mesh_prism12, 0xF4F2EC, 2.20f, 0.40f, 2.20f, 0.0f, 0.20f, 0.0f);
        for (int k = 0; k < 6; k++) {
            float a = 1.05f * (float)k;
            // The posts fill y 0.40 to 1.60 exactly, from the floor's top to the base of the roof;
            // a change to either one has to resize them.
            prize_row(g_mesh_prism8, 0xF4F2EC, 0.10f, 1.20f, 0.10f,
                      0.95f * sinf(a), 1.00f, 0.95f * cosf(a));
        }
        prize_row(g_mesh_cone6, 0x3CAA50, 2.50f, 0.80f, 2.50f, 0.0f, 2.00f, 0.0f);
        prize_row(g_mesh_ball, 0xECBE3C, 0.20f, 0.20f, 0.20f, 0.0f, 2.45f, 0.0f);
        break;
    }
    case 253: {  // Sandcastle: corner towers start at the diagonal, each followed by its roof
        prize_row(g_mesh_prism12, 0xE6C88C, 2.00f, 0.40f, 2.00f, 0.0f, 0.20f, 0.0f);
        for (int k = 0; k < 4; k++) {
            // The 0.785 start puts the first tower at about x 0.46, z 0.46. Towers rise from the
            // base at y 0.40 to 1.40, where their roofs begin.
            float a = 0.785f + 1.57f * (float)k;
            float x = 0.65f * sinf(a);
            float z = 0.65f * cosf(a);
            prize_row(g_mesh_prism8, 0xE6C88C, 0.45f, 1.00f, 0.45f, x, 0.90f, z);
            prize_row(g_mesh_cone6, 0xE6C88C, 0.45f, 0.30f, 0.45f, x, 1.55f, z);
        }
        prize_row(g_mesh_prism8, 0xE6C88C, 0.70f, 1.60f, 0.70f, 0.0f, 1.20f, 0.0f);
        prize_row(g_mesh_cone6, 0xE6C88C, 0.70f, 0.40f, 0.70f, 0.0f, 2.20f, 0.0f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.02f, 0.40f, 0.02f, 0.0f, 2.50f, 0.0f);
        prize_row(g_mesh_wedge, 0xDC3232, 0.02f, 0.15f, 0.25f, 0.0f, 2.60f, 0.12f);
        break;
    }
    case 254: {  // Water Wheel: paddles circle the axle in the y-z plane, pitched by their angle
        prize_row(g_mesh_box, 0xAA6E3C, 1.20f, 1.40f, 1.00f, -0.50f, 0.70f, 0.0f);
        prize_row(g_mesh_roof, 0xDC3232, 1.30f, 0.60f, 1.20f, -0.50f, 1.70f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x825432, 1.80f, 0.30f, 1.80f, 0.40f, 1.00f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        for (int k = 0; k < 8; k++) {
            float a = 0.785f * (float)k;
            // Here y takes the sine and z the cosine, so k = 0 is at the +z side, level with the
            // axle, and k = 2 is at the top near y 1.80. The same angle goes in as pitch, the turn
            // about the axle's direction.
            prize_row_turned(g_mesh_box, 0x825432, 0.32f, 0.50f, 0.30f,
                             0.60f, 1.00f + 0.80f * sinf(a), 0.80f * cosf(a), 0.0f, a, 0.0f);
        }
        // The axle spans x -0.20 to 0.60, so it starts inside the mill, whose wall is at 0.10, and
        // passes right through the wheel at 0.25 to 0.55.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.10f, 0.80f, 0.10f, 0.20f, 1.00f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 255: {  // Dollhouse
        prize_row(g_mesh_box, 0xF096BE, 1.80f, 1.60f, 1.00f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_roof, 0x9650C8, 2.00f, 0.80f, 1.20f, 0.0f, 2.00f, 0.0f);
        // These pairs are x and y, unlike the wheel and fender tables; z is fixed at 0.51, which
        // leaves the panes 0.035 proud of the front wall.
        for (const float *w : DOLLHOUSE_WINDOWS)
            prize_row(g_mesh_box, 0x8CC8FA, 0.35f, 0.35f, 0.05f, w[0], w[1], 0.51f, ROW_DETAIL);
        prize_row(g_mesh_box, 0xF4F2EC, 0.30f, 0.50f, 0.05f, 0.0f, 0.25f, 0.51f, ROW_DETAIL);
        prize_row(g_mesh_box, 0xDC3232, 0.30f, 0.50f, 0.30f, 0.60f, 2.10f, 0.0f);
        break;
    }
    // A number outside 224 to 255 adds no rows and reports nothing.
    default:
        break;
    }
}
