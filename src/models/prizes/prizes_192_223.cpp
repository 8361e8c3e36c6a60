// Prize models 192..223: old gadgets and things to wear. Constant data,
// written in their fixed order; runs of like parts step their angle by the
// decimal constants below in single precision.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>

namespace {

// The Game Controller's four face buttons, in writing order.
struct FaceButton {
    // Packed as 0xRRGGBB, like the colours written straight into the rows.
    uint32_t colour;
    // The height is left out because the loop that reads the table gives all the buttons the same
    // y of 0.85.
    float x, z;
};
// A two by two block about x = 0.50, z = 0, read along +x first and then toward +z. The loop adds
// one row per entry in this order, so moving an entry moves its row.
const FaceButton CONTROLLER_BUTTONS[4] = {
    {0xDC3232, 0.40f, -0.10f},
    {0x3CAA50, 0.60f, -0.10f},
    {0x3C78DC, 0.40f, 0.10f},
    {0xFAD228, 0.60f, 0.10f},
};

// The Old TV's feet: (-x, -z), (+x, -z), (-x, +z), (+x, +z).
const float TV_FEET[4][2] = {{-0.80f, -0.50f}, {0.80f, -0.50f}, {-0.80f, 0.50f}, {0.80f, 0.50f}};

// Signs to multiply an x offset by, with -x first. Used where a pair of parts differs by its side
// alone; swapping them would swap the rows of the headphones and the sunglasses.
const float LEFT_RIGHT[2] = {-1.0f, 1.0f};

}  // namespace

// Adds the rows of the one model whose number matches, from top to bottom of its case, and adds
// none for a number outside 192..223. Sizes come before centres, and the turned rows end with yaw,
// pitch and roll in radians. Much of the layering rests on small differences: a part laid over
// another is made 0.01 or 0.02 larger, or set slightly forward, so that their surfaces don't share
// a plane. When resizing a body, resize what is laid over it too.
void prizes_192_223_build(int prize) {
    switch (prize) {
    case 192: {  // Old Radio: the cloth lies flat, the speaker stands at the same centre
        prize_row(g_mesh_box, 0xAA6E3C, 1.60f, 1.10f, 0.60f, 0.0f, 0.55f, 0.0f);
        prize_row(g_mesh_prism12, 0xDCC8A0, 0.70f, 0.05f, 0.70f, -0.35f, 0.55f, 0.31f, ROW_DETAIL);
        // The cabinet's front is at z = 0.30 and this disc runs from 0.285 to 0.335, so it is
        // seated in the wood and stands 0.035 out. The pitch turns its round face to the front.
        prize_row_turned(g_mesh_prism12, 0x503C28, 0.70f, 0.05f, 0.70f, -0.35f, 0.55f, 0.31f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.20f, 0.10f, 0.20f, 0.45f, 0.40f, 0.33f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.20f, 0.10f, 0.20f, 0.45f, 0.75f, 0.33f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.03f, 1.00f, 0.03f, 0.50f, 1.50f, -0.20f);
        break;
    }
    case 193: {  // Record
        // The three discs share one centre and get thicker as they get narrower: 0.06, 0.07, 0.08.
        // Each smaller one therefore shows 0.005 proud on both sides; at equal thickness their
        // faces would coincide.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 2.00f, 0.06f, 2.00f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xDC3232, 0.70f, 0.07f, 0.70f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.10f, 0.08f, 0.10f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.10f, 0.30f, 0.0f, 0.05f, 0.0f);
        break;
    }
    case 194: {  // Cassette Tape
        prize_row(g_mesh_box, 0x1E1E22, 2.00f, 1.30f, 0.20f, 0.0f, 0.65f, 0.0f);
        prize_row(g_mesh_box, 0xF0DCC8, 1.40f, 0.40f, 0.22f, 0.0f, 0.80f, 0.0f);
        // Depth grows by layer, 0.20 for the shell, 0.22 for the window and 0.24 for the reels, so
        // each shows 0.01 in front of the last, and likewise behind. The stripe after the reels
        // shares the window's depth but starts at y = 1.00, where the window ends, so they don't
        // overlap.
        prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.35f, 0.24f, 0.35f, -0.40f, 0.80f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xF4F2EC, 0.35f, 0.24f, 0.35f, 0.40f, 0.80f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 1.60f, 0.20f, 0.22f, 0.0f, 1.10f, 0.0f, ROW_DETAIL);
        break;
    }
    case 195: {  // Camera
        prize_row(g_mesh_box, 0x1E1E22, 1.60f, 1.00f, 0.70f, 0.0f, 0.50f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.70f, 0.50f, 0.70f, 0.10f, 0.50f, 0.50f,
                         0.0f, 1.5708f, 0.0f);
        // Sharing the barrel's centre, the glass is 0.02 longer and comes out 0.01 at the front,
        // at z = 0.76. Its back end is buried in the body, whose front is at 0.35.
        prize_row_turned(g_mesh_prism12, 0x283C5A, 0.50f, 0.52f, 0.50f, 0.10f, 0.50f, 0.50f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0xC8CCD4, 0.30f, 0.15f, 0.30f, -0.50f, 1.05f, 0.0f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.20f, 0.12f, 0.05f, 0.50f, 0.80f, 0.36f, ROW_GLOW);
        break;
    }
    case 196: {  // Old TV
        prize_row(g_mesh_box, 0xAA6E3C, 1.80f, 1.40f, 1.20f, 0.0f, 0.90f, 0.0f);
        prize_row(g_mesh_box, 0xA0DCD2, 1.20f, 1.00f, 0.05f, -0.15f, 0.95f, 0.61f, ROW_GLOW);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.15f, 0.10f, 0.15f, 0.70f, 0.70f, 0.62f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.15f, 0.10f, 0.15f, 0.70f, 1.10f, 0.62f,
                         0.0f, 1.5708f, 0.0f);
        // The roll signs spread the rods into a V. This one's lower end lands near x = -0.08, y =
        // 1.51, just below the cabinet's top at 1.60, and the next mirrors it, so both seem to
        // rise from one spot.
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.04f, 0.90f, 0.04f, -0.30f, 1.90f, 0.0f,
                         0.0f, 0.0f, -0.5f);
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.04f, 0.90f, 0.04f, 0.30f, 1.90f, 0.0f,
                         0.0f, 0.0f, 0.5f);
        // Each entry is a pair, so f[0] is x and f[1] is z. The feet run from y = 0 to 0.20,
        // exactly where the cabinet's underside begins, so a change to either height must be
        // matched in the other.
        for (const float *f : TV_FEET)
            prize_row(g_mesh_box, 0x1E1E22, 0.08f, 0.20f, 0.08f, f[0], 0.10f, f[1]);
        break;
    }
    case 197: {  // Rotary Phone: the dial stands, its face lies flat
        prize_row(g_mesh_box, 0xDC3232, 1.40f, 0.60f, 1.20f, 0.0f, 0.30f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xDC3232, 1.00f, 0.10f, 1.00f, 0.0f, 0.65f, 0.10f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_prism12, 0xF4F2EC, 0.90f, 0.08f, 0.90f, 0.0f, 0.62f, 0.10f);
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.30f, 0.40f, -0.55f, 0.95f, -0.30f);
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.30f, 0.40f, 0.55f, 0.95f, -0.30f);
        // The roll lays the grip along x from -0.60 to 0.60. The balls at -0.55 and 0.55 have a
        // radius of 0.20, so they swallow its ends.
        prize_row_turned(g_mesh_prism12, 0xDC3232, 0.25f, 1.20f, 0.25f, 0.0f, 1.00f, -0.30f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 198: {  // Game Controller
        prize_row(g_mesh_ball, 0x3C3C46, 1.80f, 0.50f, 1.00f, 0.0f, 0.60f, 0.0f);
        prize_row(g_mesh_ball, 0x3C3C46, 0.60f, 0.50f, 0.60f, -0.75f, 0.55f, -0.25f);
        prize_row(g_mesh_ball, 0x3C3C46, 0.60f, 0.50f, 0.60f, 0.75f, 0.55f, -0.25f);
        for (const FaceButton &b : CONTROLLER_BUTTONS)
            prize_row(g_mesh_ball, b.colour, 0.18f, 0.12f, 0.18f, b.x, 0.85f, b.z);
        prize_row(g_mesh_box, 0x1E1E22, 0.40f, 0.10f, 0.12f, -0.50f, 0.88f, 0.0f);
        break;
    }
    case 199: {  // Joystick
        prize_row(g_mesh_box, 0x1E1E22, 1.20f, 0.40f, 1.20f, 0.0f, 0.20f, 0.0f);
        // Tilted forward (a negative pitch tips the top toward +z) under the knob.
        prize_row_turned(g_mesh_prism8, 0x1E1E22, 0.15f, 1.20f, 0.15f, 0.0f, 0.90f, 0.0f,
                         0.0f, -0.2f, 0.0f);
        // The knob's place follows from the stick's tilt. Half its length is 0.60, so with a pitch
        // of -0.2 the top sits at y = 0.90 + 0.59 = 1.49 and z = 0.12, within the knob's radius of
        // 0.20. Changing the tilt means working out this centre again.
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.40f, 0.40f, 0.0f, 1.55f, 0.12f, ROW_GLOW);
        prize_row(g_mesh_ball, 0xDC3232, 0.25f, 0.12f, 0.25f, 0.40f, 0.45f, 0.35f);
        break;
    }
    case 200: {  // Old Computer
        prize_row(g_mesh_box, 0xE6DCC8, 1.40f, 1.10f, 1.10f, 0.0f, 1.15f, -0.10f);
        // The case is set back to z = -0.10, which puts its front at 0.45; the screen runs from
        // 0.435 to 0.485 and so stands just clear of it.
        prize_row(g_mesh_box, 0x3CC878, 0.90f, 0.70f, 0.05f, 0.0f, 1.20f, 0.46f, ROW_GLOW);
        prize_row(g_mesh_box, 0xE6DCC8, 1.60f, 0.15f, 0.70f, 0.0f, 0.30f, 0.30f);
        prize_row(g_mesh_box, 0xE6DCC8, 1.30f, 0.50f, 1.00f, 0.0f, 0.50f, -0.15f);
        break;
    }
    case 201: {  // Headphones: band segments rolled along their arc, then cup and cushion per side
        for (int k = 0; k < 7; k++) {
            // The angle runs from -1.2 to 1.2, measured from straight up, about a centre at y =
            // 0.60. For k = 3 it is 0 and the piece sits at the top, at y = 1.45. Neighbours are
            // 0.4 * 0.85 = 0.34 apart along the arc while a piece is 0.40 long, so they overlap
            // and the band has no breaks.
            float a = -1.2f + 0.4f * (float)k;
            prize_row_turned(g_mesh_box, 0x1E1E22, 0.40f, 0.14f, 0.30f,
                             0.85f * sinf(a), 0.60f + 0.85f * cosf(a), 0.0f, 0.0f, 0.0f, a);
        }
        for (float s : LEFT_RIGHT) {
            prize_row_turned(g_mesh_prism12, 0xDC3232, 0.70f, 0.35f, 0.70f, 0.82f * s, 0.36f, 0.0f,
                             0.0f, 0.0f, 1.5708f);
            // The cushion goes on the inner side of the cup. It covers 0.57 to 0.67 out from the
            // middle and the cup begins at 0.645, so the two overlap by 0.025.
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.50f, 0.10f, 0.50f, 0.62f * s, 0.36f, 0.0f,
                             0.0f, 0.0f, 1.5708f);
        }
        break;
    }
    case 202: {  // Microphone
        prize_row(g_mesh_prism8, 0x1E1E22, 0.12f, 1.20f, 0.12f, 0.0f, 0.60f, 0.0f);
        prize_row(g_mesh_prism12, 0x1E1E22, 0.80f, 0.10f, 0.80f, 0.0f, 0.05f, 0.0f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.30f, 0.60f, 0.30f, 0.0f, 1.50f, 0.0f);
        prize_row(g_mesh_ball, 0xC8CCD4, 0.60f, 0.70f, 0.60f, 0.0f, 2.00f, 0.0f);
        break;
    }
    case 203: {  // Light Bulb
        prize_row(g_mesh_ball, 0xFFF5BE, 1.40f, 1.60f, 1.40f, 0.0f, 1.50f, 0.0f, ROW_GLOW);
        prize_row(g_mesh_prism12, 0xC8CCD4, 0.60f, 0.50f, 0.60f, 0.0f, 0.50f, 0.0f);
        // Rings at y = 0.35, 0.48 and 0.61 stay within the metal cap, which runs from 0.25 to
        // 0.75, and are 0.02 wider so that they stand out from it.
        for (int k = 0; k < 3; k++)
            prize_row(g_mesh_prism12, 0x969696, 0.62f, 0.05f, 0.62f,
                      0.0f, 0.35f + 0.13f * (float)k, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0x1E1E22, 0.30f, 0.15f, 0.30f, 0.0f, 0.18f, 0.0f);
        break;
    }
    case 204: {  // Battery
        prize_row(g_mesh_prism12, 0x1E1E22, 0.90f, 1.60f, 0.90f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_prism12, 0xFA8C28, 0.92f, 0.60f, 0.92f, 0.0f, 1.30f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xC8CCD4, 0.30f, 0.20f, 0.30f, 0.0f, 1.70f, 0.0f);
        break;
    }
    case 205: {  // Typewriter: three rows of four keys, each row higher and further back
        prize_row(g_mesh_box, 0x1E1E22, 1.80f, 0.50f, 1.20f, 0.0f, 0.25f, 0.0f);
        prize_row(g_mesh_wedge, 0x1E1E22, 1.80f, 0.40f, 0.80f, 0.0f, 0.60f, -0.20f);
        for (int k = 0; k < 12; k++) {
            // The remainder gives the column and the whole-number division gives the row, both
            // before the cast; dividing as floats would slide each key a little up and back
            // instead of in steps. For k = 6 the column is 2 and the row is 1, so the key is at
            // (0.20, 0.67, 0.15).
            float j = (float)(k % 4);
            float i = (float)(k / 4);
            prize_row(g_mesh_prism8, 0xF4F2EC, 0.12f, 0.06f, 0.12f,
                      -0.60f + 0.40f * j, 0.55f + 0.12f * i, 0.35f - 0.20f * i);
        }
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.25f, 1.60f, 0.25f, 0.0f, 0.95f, -0.45f,
                         0.0f, 0.0f, 1.5708f);
        prize_row(g_mesh_box, 0xF4F2EC, 1.20f, 0.60f, 0.05f, 0.0f, 1.20f, -0.60f);
        break;
    }
    case 206: {  // Calculator: keys row by row from the top, the right column orange
        prize_row(g_mesh_box, 0x32323C, 1.00f, 1.60f, 0.25f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_box, 0xAAD2A0, 0.70f, 0.30f, 0.05f, 0.0f, 1.30f, 0.13f, ROW_GLOW);
        for (int k = 0; k < 12; k++) {
            // The column stays a whole number so that the colour test below can compare it
            // exactly. For k = 5 it is 2, in row 1, which makes an orange key at x = 0.25, y =
            // 0.75.
            int j = k % 3;
            float i = (float)(k / 3);
            uint32_t colour = j == 2 ? 0xFA8C28 : 0xC8C8C8;
            prize_row(g_mesh_box, colour, 0.18f, 0.12f, 0.05f,
                      -0.25f + 0.25f * (float)j, 0.95f - 0.20f * i, 0.13f);
        }
        break;
    }
    case 207: {  // Walkie Talkie
        prize_row(g_mesh_box, 0xFAD228, 0.60f, 1.40f, 0.40f, 0.0f, 0.70f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.10f, 0.80f, 0.10f, 0.20f, 1.80f, 0.0f);
        // The front of the case is at z = 0.20. This panel and the light after it are centred at
        // 0.21 and 0.05 deep, so they reach 0.235 with their backs sunk in.
        prize_row(g_mesh_box, 0x1E1E22, 0.40f, 0.40f, 0.05f, 0.0f, 0.90f, 0.21f, ROW_DETAIL);
        prize_row(g_mesh_box, 0xDC3232, 0.12f, 0.12f, 0.05f, -0.15f, 1.30f, 0.21f, ROW_GLOW);
        break;
    }
    case 208: {  // Top Hat
        prize_row(g_mesh_prism12, 0x1E1E22, 1.80f, 0.10f, 1.80f, 0.0f, 0.05f, 0.0f);
        prize_row(g_mesh_prism12, 0x1E1E22, 1.10f, 1.30f, 1.10f, 0.0f, 0.75f, 0.0f);
        // Sits from y 0.15 to 0.35, above the brim's top at 0.10, and is 0.02 wider than the crown
        // so the ribbon shows.
        prize_row(g_mesh_prism12, 0xDC3232, 1.12f, 0.20f, 1.12f, 0.0f, 0.25f, 0.0f, ROW_DETAIL);
        break;
    }
    case 209: {  // Crown: unturned points along the band, each followed by its gem
        prize_row(g_mesh_prism12, 0xECBE3C, 1.40f, 0.50f, 1.40f, 0.0f, 0.25f, 0.0f);
        // Six steps of 1.05 make 6.3, about one full turn. The points start at y = 0.50, right on
        // the band's top, and the gems sit at the band's own radius of 0.70, so they are half sunk
        // in it.
        for (int k = 0; k < 6; k++) {
            float a = 1.05f * (float)k;
            prize_row(g_mesh_pyramid, 0xECBE3C, 0.35f, 0.60f, 0.20f,
                      0.62f * sinf(a), 0.80f, 0.62f * cosf(a));
            // Blue for even k and red for odd. With an even number of gems the colours still
            // alternate where the last meets the first; an odd count would put two blues side by
            // side.
            uint32_t gem = (k % 2) ? 0xDC3232 : 0x3C78DC;
            prize_row(g_mesh_ball, gem, 0.15f, 0.15f, 0.15f, 0.70f * sinf(a), 0.30f, 0.70f * cosf(a));
        }
        break;
    }
    case 210: {  // Sunglasses: lens then arm, left first
        for (float s : LEFT_RIGHT) {
            // The pitch turns the flat face forward, so the z size of 0.65 becomes the lens
            // height. The lens covers 0.10 to 0.90 out from the middle, and the arm at 0.92 runs
            // back from z = 0 to -1.00.
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.80f, 0.10f, 0.65f, 0.50f * s, 0.90f, 0.0f,
                             0.0f, 1.5708f, 0.0f);
            prize_row(g_mesh_box, 0x1E1E22, 0.06f, 0.06f, 1.00f, 0.92f * s, 1.00f, -0.50f);
        }
        // Reaches 0.15 to each side, 0.05 past the inner edges of the lenses at 0.10, so it joins
        // them.
        prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.06f, 0.06f, 0.0f, 1.05f, 0.0f);
        break;
    }
    case 211: {  // Sneaker
        prize_row(g_mesh_box, 0xF4F2EC, 0.80f, 0.20f, 2.00f, 0.0f, 0.10f, 0.0f);
        prize_row(g_mesh_box, 0x3C78DC, 0.75f, 0.50f, 1.50f, 0.0f, 0.45f, -0.20f);
        prize_row(g_mesh_ball, 0x3C78DC, 0.75f, 0.50f, 0.70f, 0.0f, 0.40f, 0.62f);
        prize_row(g_mesh_box, 0x3C78DC, 0.75f, 0.50f, 0.70f, 0.0f, 0.90f, -0.60f);
        for (int k = 0; k < 3; k++)
            prize_row(g_mesh_box, 0xF4F2EC, 0.50f, 0.04f, 0.08f,
                      0.0f, 0.72f - 0.05f * (float)k, -0.15f + 0.20f * (float)k, ROW_DETAIL);
        // Wider than the 0.75 upper by 0.02, so it comes through by 0.01 on each side of the shoe
        // and stays buried everywhere else.
        prize_row(g_mesh_box, 0xF4F2EC, 0.77f, 0.12f, 0.70f, 0.0f, 0.50f, -0.20f, ROW_DETAIL);
        break;
    }
    case 212: {  // Cowboy Boot
        prize_row(g_mesh_box, 0x825432, 0.70f, 1.80f, 0.90f, 0.0f, 0.90f, -0.20f);
        prize_row(g_mesh_box, 0x825432, 0.70f, 0.50f, 1.60f, 0.0f, 0.25f, 0.20f);
        prize_row(g_mesh_box, 0x1E1E22, 0.72f, 0.20f, 0.40f, 0.0f, 0.10f, -0.50f);
        // Bands at y = 0.80, 1.10 and 1.40. They are wider than the shaft by 0.02 but shallower,
        // 0.60 against 0.90, so they show on the two sides and not at the front or back.
        for (int k = 0; k < 3; k++)
            prize_row(g_mesh_box, 0xDCB464, 0.72f, 0.06f, 0.60f, 0.0f, 0.80f + 0.30f * (float)k, -0.20f);
        break;
    }
    case 213: {  // Umbrella
        prize_row(g_mesh_prism8, 0x1E1E22, 0.06f, 2.30f, 0.06f, 0.0f, 1.15f, 0.0f);
        prize_row(g_mesh_cone6, 0xDC3232, 2.40f, 0.70f, 2.40f, 0.0f, 2.15f, 0.0f);
        // Nearly the same slope as the canopy, 0.65 / 0.38 against 1.20 / 0.70, but with its tip
        // at 2.52 instead of 2.50. It therefore lies just outside the red as a pale centre; a
        // different ratio would make it sink in or flare out.
        prize_row(g_mesh_cone6, 0xF4F2EC, 1.30f, 0.38f, 1.30f, 0.0f, 2.33f, 0.0f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.04f, 0.30f, 0.04f, 0.0f, 2.60f, 0.0f);
        // The hook is two parts: this bar runs forward along the floor to z = 0.27, and the short
        // upright that follows stands at that end.
        prize_row(g_mesh_box, 0x1E1E22, 0.06f, 0.06f, 0.30f, 0.0f, 0.03f, 0.12f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.06f, 0.15f, 0.06f, 0.0f, 0.10f, 0.27f);
        break;
    }
    case 214: {  // Bow Tie: the two wings point inward at the knot
        // The rolls have opposite signs, so the tops of both wings meet at x = 0, inside the knot.
        // After the turn the y size of 0.90 is the wing's length and the x size of 1.00 its
        // height.
        prize_row_turned(g_mesh_pyramid, 0xDC3232, 1.00f, 0.90f, 0.40f, -0.45f, 1.00f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_pyramid, 0xDC3232, 1.00f, 0.90f, 0.40f, 0.45f, 1.00f, 0.0f,
                         0.0f, 0.0f, -1.5708f);
        prize_row(g_mesh_ball, 0xAA1E28, 0.35f, 0.35f, 0.42f, 0.0f, 1.00f, 0.0f);
        prize_row(g_mesh_ball, 0xF4F2EC, 0.12f, 0.12f, 0.12f, -0.60f, 1.15f, 0.20f, ROW_DETAIL);
        prize_row(g_mesh_ball, 0xF4F2EC, 0.12f, 0.12f, 0.12f, 0.60f, 1.15f, 0.20f, ROW_DETAIL);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 0.60f, 0.05f, 0.0f, 0.30f, 0.0f);
        break;
    }
    case 215: {  // Mitten
        prize_row(g_mesh_ball, 0xDC3232, 1.00f, 1.40f, 0.50f, 0.0f, 1.00f, 0.0f);
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.70f, 0.40f, 0.50f, 1.20f, 0.0f);
        prize_row(g_mesh_prism12, 0xF4F2EC, 1.00f, 0.40f, 0.60f, 0.0f, 0.20f, 0.0f);
        break;
    }
    case 216: {  // Backpack
        prize_row(g_mesh_box, 0x3CAA50, 1.20f, 1.60f, 0.60f, 0.0f, 0.80f, 0.0f);
        // Reaches from z = 0.28 to 0.48, so it starts 0.02 inside the pack, whose front is at
        // 0.30, and bulges out from there. The straps go on the opposite side, at negative z.
        prize_row(g_mesh_box, 0x286E32, 0.90f, 0.60f, 0.20f, 0.0f, 0.60f, 0.38f);
        prize_row(g_mesh_ball, 0x3CAA50, 1.20f, 0.60f, 0.60f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.12f, 1.40f, 0.10f, -0.40f, 0.90f, -0.35f);
        prize_row(g_mesh_box, 0x1E1E22, 0.12f, 1.40f, 0.10f, 0.40f, 0.90f, -0.35f);
        break;
    }
    case 217: {  // Cowboy Hat: the right brim curl comes first
        prize_row(g_mesh_ball, 0x825432, 2.20f, 0.25f, 1.60f, 0.0f, 0.25f, 0.0f);
        prize_row(g_mesh_ball, 0x825432, 1.00f, 0.80f, 0.90f, 0.0f, 0.60f, 0.0f);
        prize_row(g_mesh_ball, 0x1E1E22, 1.02f, 0.20f, 0.92f, 0.0f, 0.45f, 0.0f, ROW_DETAIL);
        // The offset and the roll change sign together, which makes the second curl a mirror image
        // of this one. LEFT_RIGHT would give the same shape but with the rows in the other order.
        prize_row_turned(g_mesh_ball, 0x825432, 0.80f, 0.30f, 1.40f, 0.80f, 0.35f, 0.0f,
                         0.0f, 0.0f, 0.5f);
        prize_row_turned(g_mesh_ball, 0x825432, 0.80f, 0.30f, 1.40f, -0.80f, 0.35f, 0.0f,
                         0.0f, 0.0f, -0.5f);
        break;
    }
    case 218: {  // Baseball Cap
        prize_row(g_mesh_prism12, 0x3C78DC, 1.20f, 0.30f, 1.20f, 0.0f, 0.15f, 0.0f);
        prize_row(g_mesh_ball, 0x3C78DC, 1.20f, 1.00f, 1.20f, 0.0f, 0.35f, 0.0f);
        // Runs from z = 0.30 to 1.20. The crown's radius is 0.60, so the back of the peak is
        // hidden inside it and the front half or so sticks out.
        prize_row(g_mesh_prism12, 0x3C78DC, 1.00f, 0.06f, 0.90f, 0.0f, 0.06f, 0.75f);
        prize_row(g_mesh_ball, 0xF4F2EC, 0.20f, 0.15f, 0.20f, 0.0f, 0.85f, 0.0f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.40f, 0.30f, 0.05f, 0.0f, 0.40f, 0.60f, ROW_DETAIL);
        break;
    }
    case 219: {  // Party Hat
        prize_row(g_mesh_cone6, 0x9650C8, 1.20f, 1.80f, 1.20f, 0.0f, 0.90f, 0.0f);
        // The bands narrow with the cone. Its width is 1.20 * (1 - y / 1.80), which gives 1.00,
        // 0.67 and 0.33 at these three heights, and the bands are 1.20, 0.85 and 0.50 wide, so
        // they all stand out from it. Moving one up or down means resizing it.
        prize_row(g_mesh_prism12, 0xFAD228, 1.20f, 0.15f, 1.20f, 0.0f, 0.30f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xFAD228, 0.85f, 0.15f, 0.85f, 0.0f, 0.80f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xFAD228, 0.50f, 0.15f, 0.50f, 0.0f, 1.30f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_ball, 0xFAD228, 0.35f, 0.35f, 0.35f, 0.0f, 1.85f, 0.0f);
        break;
    }
    case 220: {  // Wizard Hat: glowing stars climbing round the cone
        prize_row(g_mesh_prism12, 0x282878, 2.40f, 0.08f, 2.40f, 0.0f, 0.04f, 0.0f);
        prize_row(g_mesh_cone6, 0x282878, 1.30f, 2.20f, 1.30f, 0.0f, 1.10f, 0.0f);
        // One k drives both the turn and the climb, from y = 0.50 to 1.70. The last angle is 5.2,
        // short of a full turn, so no star comes straight above another. The same angle is passed
        // as yaw, so a star turns as its place goes round.
        for (int k = 0; k < 5; k++) {
            float a = 1.3f * (float)k;
            prize_row_turned(g_mesh_pyramid, 0xFAD228, 0.25f, 0.25f, 0.05f,
                             0.45f * sinf(a), 0.50f + 0.30f * (float)k, 0.45f * cosf(a),
                             a, 0.0f, 0.0f, ROW_GLOW);
        }
        break;
    }
    case 221: {  // Bowler Hat
        prize_row(g_mesh_prism12, 0x1E1E22, 1.80f, 0.08f, 1.80f, 0.0f, 0.04f, 0.0f);
        prize_row(g_mesh_ball, 0x1E1E22, 1.20f, 1.10f, 1.20f, 0.0f, 0.50f, 0.0f);
        prize_row(g_mesh_prism12, 0x643C28, 1.22f, 0.15f, 1.22f, 0.0f, 0.25f, 0.0f, ROW_DETAIL);
        break;
    }
    case 222: {  // Ring
        prize_row_turned(g_mesh_prism12, 0xECBE3C, 1.60f, 0.30f, 1.60f, 0.0f, 0.95f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // The hole is a black disc and not an opening. It is 0.02 thicker than the gold, so it
        // shows 0.01 proud on both faces and leaves a gold band 0.20 wide.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.20f, 0.32f, 1.20f, 0.0f, 0.95f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // The stone's underside is at 1.65 and the band's top at 1.75, so it is sunk 0.10 into the
        // gold.
        prize_row(g_mesh_ball, 0xC8F0FF, 0.60f, 0.60f, 0.60f, 0.0f, 1.95f, 0.0f, ROW_NIGHT_GLOW);
        break;
    }
    case 223: {  // Necklace: beads hang from the top on a loop, leaving a gap at the clasp
        for (int k = 0; k < 14; k++) {
            // Fourteen steps of 0.45 make 6.3, about a full turn, so one more bead would land on
            // the first. The first is at the top, at y = 1.60 and z = 0.15; near half a turn the
            // loop is lowest, about y = 0.40, and has swung back to z = -0.15.
            float a = 0.45f * (float)k;
            prize_row(g_mesh_ball, 0xF4F2EC, 0.25f, 0.25f, 0.25f, 0.70f * sinf(a),
                      1.60f - 0.60f * (1.0f - cosf(a)), 0.15f * cosf(a), ROW_NIGHT_GLOW);
        }
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.50f, 0.30f, 0.0f, 0.50f, 0.10f, ROW_GLOW);
        // A stand from the floor up to y = 0.50, the pendant's centre height.
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 0.50f, 0.05f, 0.0f, 0.25f, 0.0f);
        break;
    }
    default:
        break;
    }
}
