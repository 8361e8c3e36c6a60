// Prize models 160..191: sport things and tools. Constant data, written in
// their fixed order; runs of like parts step their angle by the decimal
// constants below in single precision, never by fractions of pi.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>

// Picks one model by its number and lays it down as a run of rows, one per part, so the order of
// the calls is the order of the rows. A row gives mesh, colour, size along x, y and z, then the
// part's centre; the turned kind adds yaw, pitch and roll in radians. With y up, a part whose
// centre height is half its size stands on y = 0. A positive roll tips a part's top toward +x, so
// 1.5708 lays a prism's axis along x, while the same pitch lays it along z. A number outside
// 160..191 adds no rows.
void prizes_160_191_build(int prize) {
    switch (prize) {
    case 160: {  // Soccer Ball
        prize_row(g_mesh_ball, 0xF4F2EC, 1.60f, 1.60f, 1.60f, 0.0f, 0.80f, 0.0f);
        // The patches go round the ball by a and up and down by b, and the unequal steps scatter
        // them. Their heights start at 1.30, 0.64 and 0.40 for k = 0, 1 and 2. A patch centre is
        // at least 0.60 from the ball's middle, so with its own radius of 0.225 it reaches 0.825
        // or more and breaks the 0.80 surface.
        for (int k = 0; k < 6; k++) {
            float a = 1.05f * (float)k;
            float b = 1.9f * (float)k;
            prize_row(g_mesh_ball, 0x1E1E22, 0.45f, 0.45f, 0.45f,
                      0.60f * sinf(a), 0.80f + 0.50f * cosf(b), 0.60f * cosf(a));
        }
        break;
    }
    case 161: {  // Basketball
        prize_row(g_mesh_ball, 0xFA8C28, 1.60f, 1.60f, 1.60f, 0.0f, 0.80f, 0.0f);
        prize_row(g_mesh_prism12, 0x1E1E22, 0.04f, 1.62f, 1.62f, 0.0f, 0.80f, 0.0f, ROW_DETAIL);
        // The disc is 0.02 wider than the ball, so at its widest it reaches 0.01 past the surface
        // as a seam. The roll here points its axis along x and the pitch in the next call points
        // it along z, which makes two upright seams that cross at the top and bottom.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.62f, 0.04f, 1.62f, 0.0f, 0.80f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.62f, 0.04f, 1.62f, 0.0f, 0.80f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        break;
    }
    case 162: {  // Baseball Bat
        // Half the length is 1.20, so a roll of 1.2 puts the lower end 1.20 * sin(1.2) = 1.12 to
        // the left and 1.20 * cos(1.2) = 0.43 down, at about (-1.12, 0.17). The cap's centre is
        // typed in to match, so a new roll or length means moving the cap as well.
        prize_row_turned(g_mesh_prism12, 0xC8A064, 0.35f, 2.40f, 0.35f, 0.0f, 0.60f, 0.0f,
                         0.0f, 0.0f, 1.2f);
        // The cap sits on the bat's lower end, which the roll puts at -x.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.20f, 0.30f, 0.20f, -1.10f, 0.15f, 0.0f,
                         0.0f, 0.0f, 1.2f);
        break;
    }
    case 163: {  // Bowling Pin
        prize_row(g_mesh_ball, 0xF4F2EC, 0.90f, 1.40f, 0.90f, 0.0f, 0.70f, 0.0f);
        prize_row(g_mesh_prism8, 0xF4F2EC, 0.45f, 0.60f, 0.45f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_ball, 0xF4F2EC, 0.60f, 0.60f, 0.60f, 0.0f, 2.00f, 0.0f);
        // The stripes are 0.02 wider than the 0.45 neck, which keeps their sides out of the neck's
        // own surface. At 0.10 tall they cover 1.40 to 1.50 and 1.57 to 1.67, leaving a white gap
        // of 0.07.
        prize_row(g_mesh_prism12, 0xDC3232, 0.47f, 0.10f, 0.47f, 0.0f, 1.45f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_prism12, 0xDC3232, 0.47f, 0.10f, 0.47f, 0.0f, 1.62f, 0.0f, ROW_DETAIL);
        break;
    }
    case 164: {  // Tennis Racket
        prize_row(g_mesh_prism8, 0x1E1E22, 0.12f, 1.00f, 0.12f, 0.0f, 0.50f, 0.0f);
        // The pitch stands the disc up, so its z size of 1.60 becomes the height. The head then
        // runs from y 0.95 to 2.55 and overlaps the handle, which ends at 1.00, by 0.05.
        prize_row_turned(g_mesh_prism12, 0xDC3232, 1.20f, 0.10f, 1.60f, 0.0f, 1.75f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // Smaller than the red disc by 0.10 all round, which leaves that much as the frame, and
        // 0.01 thicker so that it shows 0.005 proud on both faces instead of being hidden inside.
        prize_row_turned(g_mesh_prism12, 0xF0F0DC, 1.00f, 0.11f, 1.40f, 0.0f, 1.75f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // The strings stand at x = -0.30, -0.10, 0.10 and 0.30, even about the middle. Their depth
        // of 0.12 beats the bed's 0.11, so they show on both faces.
        for (int k = 0; k < 4; k++)
            prize_row(g_mesh_box, 0x1E1E22, 0.02f, 1.20f, 0.12f,
                      -0.30f + 0.20f * (float)k, 1.75f, 0.0f, ROW_DETAIL);
        break;
    }
    case 165: {  // Golf Flag
        prize_row(g_mesh_prism8, 0xF4F2EC, 0.06f, 2.60f, 0.06f, 0.0f, 1.30f, 0.0f);
        // Centred half its 0.90 depth out from the pole, so the flag starts at the pole's axis and
        // flies toward +z.
        prize_row(g_mesh_wedge, 0xDC3232, 0.03f, 0.60f, 0.90f, 0.0f, 2.30f, 0.45f);
        prize_row(g_mesh_prism12, 0x3CAA50, 1.20f, 0.06f, 1.20f, 0.0f, 0.03f, 0.0f);
        // The green's top is at 0.06 and this disc's is at 0.075, so the dark hole shows as a thin
        // layer on top. Lowering it by 0.015 would put the two tops in one plane.
        prize_row(g_mesh_prism12, 0x1E1E22, 0.30f, 0.07f, 0.30f, 0.0f, 0.04f, 0.0f);
        break;
    }
    case 166: {  // Skateboard: back truck and wheels, then front
        prize_row(g_mesh_box, 0x9650C8, 0.60f, 0.08f, 2.00f, 0.0f, 0.40f, 0.0f);
        const float ends[2] = {-0.70f, 0.70f};
        // One pass adds three rows, the crossbar, the -x wheel and the +x wheel, so the deck and
        // both ends make seven rows. The roll points the wheel axes along x, across the deck.
        for (float z : ends) {
            prize_row(g_mesh_box, 0xC8CCD4, 0.50f, 0.10f, 0.10f, 0.0f, 0.30f, z);
            prize_row_turned(g_mesh_prism12, 0xFAD228, 0.20f, 0.12f, 0.20f, -0.25f, 0.15f, z,
                             0.0f, 0.0f, 1.5708f);
            prize_row_turned(g_mesh_prism12, 0xFAD228, 0.20f, 0.12f, 0.20f, 0.25f, 0.15f, z,
                             0.0f, 0.0f, 1.5708f);
        }
        break;
    }
    case 167: {  // Surfboard
        prize_row(g_mesh_ball, 0x50C8DC, 0.80f, 2.60f, 0.15f, 0.0f, 1.30f, 0.0f);
        // The flattened ball is 0.15 deep at its middle and thins toward the edges, while the
        // stripe stays 0.17 deep, so it shows on both faces all the way along.
        prize_row(g_mesh_box, 0xF4F2EC, 0.10f, 2.30f, 0.17f, 0.0f, 1.30f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_wedge, 0x1E1E22, 0.05f, 0.30f, 0.30f, 0.0f, 0.35f, -0.10f);
        break;
    }
    case 168: {  // Hockey Stick
        // The roll of 0.3 carries the lower end to about (-0.30, 0.04). That falls inside the
        // blade below, which spans x from -0.90 to -0.10, so the two stay joined.
        prize_row_turned(g_mesh_box, 0x825432, 0.12f, 2.00f, 0.12f, 0.0f, 1.00f, 0.0f,
                         0.0f, 0.0f, 0.3f);
        prize_row(g_mesh_box, 0x825432, 0.80f, 0.20f, 0.12f, -0.50f, 0.10f, 0.0f);
        prize_row(g_mesh_prism12, 0x1E1E22, 0.40f, 0.12f, 0.40f, 0.50f, 0.06f, 0.30f);
        break;
    }
    case 169: {  // Gold Medal
        prize_row(g_mesh_box, 0x3C78DC, 0.20f, 1.00f, 0.04f, -0.25f, 1.50f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 0.20f, 1.00f, 0.04f, 0.25f, 1.50f, 0.0f);
        prize_row(g_mesh_prism12, 0xECBE3C, 0.90f, 0.15f, 0.90f, 0.0f, 0.70f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xECBE3C, 0.90f, 0.15f, 0.90f, 0.0f, 0.70f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_pyramid, 0xFAD228, 0.30f, 0.30f, 0.03f, 0.0f, 0.70f, 0.09f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.04f, 2.00f, 0.04f, 0.0f, 1.00f, -0.10f);
        break;
    }
    case 170: {  // Football
        prize_row_turned(g_mesh_ball, 0x824628, 0.90f, 0.90f, 1.60f, 0.0f, 0.60f, 0.0f,
                         0.0f, 0.3f, 0.0f);
        // The cross laces fall at z = -0.15, -0.05, 0.05 and 0.15, and the long lace that follows
        // runs from -0.25 to 0.25, past the outer two.
        for (int k = 0; k < 4; k++)
            prize_row(g_mesh_box, 0xF4F2EC, 0.18f, 0.04f, 0.04f,
                      0.0f, 1.06f, -0.15f + 0.10f * (float)k);
        prize_row(g_mesh_box, 0xF4F2EC, 0.04f, 0.04f, 0.50f, 0.0f, 1.06f, 0.0f, ROW_DETAIL);
        break;
    }
    case 171: {  // Flying Disc
        prize_row(g_mesh_prism12, 0xDC3232, 1.80f, 0.15f, 1.80f, 0.0f, 0.60f, 0.0f);
        // The narrower disc hangs below as the rim: it covers y 0.45 to 0.65 against the plate's
        // 0.525 to 0.675, so its top stays buried in the plate. The stand ends at 0.50, inside
        // this rim.
        prize_row(g_mesh_prism12, 0xDC3232, 1.60f, 0.20f, 1.60f, 0.0f, 0.55f, 0.0f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.06f, 0.50f, 0.06f, 0.0f, 0.25f, 0.0f);
        break;
    }
    case 172: {  // Roller Skate
        prize_row(g_mesh_box, 0xF4F2EC, 0.60f, 0.90f, 1.00f, 0.0f, 0.75f, -0.10f);
        prize_row(g_mesh_box, 0xF4F2EC, 0.60f, 0.40f, 1.40f, 0.0f, 0.45f, 0.10f);
        prize_row(g_mesh_box, 0xDC3232, 0.62f, 0.12f, 1.42f, 0.0f, 0.30f, 0.10f, ROW_DETAIL);
        // One wide roller serves as both wheels of an end. The roll lays its 0.50 length across
        // the boot, and a radius of 0.15 at height 0.15 rests it on y = 0.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.50f, 0.30f, 0.0f, 0.15f, -0.45f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.50f, 0.30f, 0.0f, 0.15f, 0.45f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 173: {  // Dumbbell: bar, then each end's plate and outer plate, left first
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.15f, 1.20f, 0.15f, 0.0f, 0.50f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        const float sides[2] = {-1.0f, 1.0f};
        // The sign s scales the x offset alone, giving plates at -0.50 and -0.68, then 0.50 and
        // 0.68. Swapping the two signs would change the row order but not the shape.
        for (float s : sides) {
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.00f, 0.15f, 1.00f, 0.50f * s, 0.50f, 0.0f,
                             0.0f, 0.0f, 1.5708f);
            prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.80f, 0.12f, 0.80f, 0.68f * s, 0.50f, 0.0f,
                             0.0f, 0.0f, 1.5708f);
        }
        break;
    }
    case 174: {  // Ping Pong Paddle: the rubber sits just behind the blade
        prize_row_turned(g_mesh_prism12, 0xDC3232, 1.40f, 0.12f, 1.50f, 0.0f, 1.40f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // The shift of -0.005 puts all of the extra 0.01 of thickness at the back, reaching z =
        // -0.07 against the blade's -0.06. Without it the black would stand out in front of the
        // red as well.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.40f, 0.13f, 1.50f, 0.0f, 1.40f, -0.005f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0x825432, 0.30f, 1.00f, 0.20f, 0.0f, 0.50f, 0.0f);
        break;
    }
    case 175: {  // Shuttlecock
        prize_row(g_mesh_ball, 0xF4F2EC, 0.60f, 0.60f, 0.60f, 0.0f, 0.30f, 0.0f);
        prize_row(g_mesh_cone6, 0xF4F2EC, 1.40f, 1.60f, 1.40f, 0.0f, 1.20f, 0.0f);
        for (int k = 0; k < 8; k++) {
            // Eight steps of 0.785 make 6.28, a hair under a full turn of 6.283, so the ribs close
            // the ring evenly. For k = 2 the angle is 1.57, which puts the rib at x = 0.40 and z
            // close to 0.
            float a = 0.785f * (float)k;
            prize_row(g_mesh_box, 0xC8C8C8, 0.03f, 1.50f, 0.03f,
                      0.40f * sinf(a), 1.10f, 0.40f * cosf(a));
        }
        break;
    }
    case 176: {  // Hammer
        prize_row(g_mesh_box, 0x825432, 0.18f, 2.00f, 0.18f, 0.0f, 1.00f, 0.0f);
        prize_row(g_mesh_box, 0xC8CCD4, 1.00f, 0.35f, 0.35f, 0.0f, 2.00f, 0.0f);
        // Spans x from -0.85 to -0.45, overlapping the head's end at -0.50 by 0.05 so that no gap
        // opens between them.
        prize_row(g_mesh_wedge, 0xC8CCD4, 0.40f, 0.35f, 0.35f, -0.65f, 2.00f, 0.0f);
        break;
    }
    case 177: {  // Wrench
        prize_row(g_mesh_box, 0xC8CCD4, 0.25f, 1.80f, 0.12f, 0.0f, 0.90f, 0.0f);
        prize_row(g_mesh_prism12, 0xC8CCD4, 0.60f, 0.12f, 0.60f, 0.0f, 1.95f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.70f, 0.12f, 0.70f, 0.0f, 1.95f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // Deeper than the standing head by 0.02, so the dark block shows on both faces, and its
        // top at 2.40 passes the head's top at 2.30.
        prize_row(g_mesh_box, 0x3C4650, 0.25f, 0.40f, 0.14f, 0.0f, 2.20f, 0.0f);
        break;
    }
    case 178: {  // Saw
        prize_row(g_mesh_wedge, 0xC8CCD4, 0.05f, 0.60f, 2.00f, 0.0f, 0.70f, 0.0f);
        prize_row(g_mesh_box, 0xDC3232, 0.15f, 0.60f, 0.40f, 0.0f, 0.90f, -1.10f);
        // Ten teeth run from z = -0.90 to 0.90 along a blade that ends at -1.00 and 1.00. They
        // reach down to y = 0.37, which is 0.03 below the blade's edge at 0.40.
        for (int k = 0; k < 10; k++)
            prize_row(g_mesh_pyramid, 0xC8CCD4, 0.04f, 0.10f, 0.10f,
                      0.0f, 0.42f, -0.90f + 0.20f * (float)k);
        break;
    }
    case 179: {  // Screwdriver
        prize_row(g_mesh_prism8, 0xFAD228, 0.50f, 1.00f, 0.50f, 0.0f, 0.50f, 0.0f);
        prize_row(g_mesh_prism8, 0xC8CCD4, 0.12f, 1.20f, 0.12f, 0.0f, 1.60f, 0.0f);
        prize_row(g_mesh_box, 0xC8CCD4, 0.20f, 0.12f, 0.03f, 0.0f, 2.20f, 0.0f);
        prize_row(g_mesh_prism8, 0x1E1E22, 0.52f, 0.12f, 0.52f, 0.0f, 0.30f, 0.0f, ROW_DETAIL);
        break;
    }
    case 180: {  // Paint Brush
        prize_row(g_mesh_box, 0xDC3232, 0.15f, 1.40f, 0.10f, 0.0f, 0.70f, 0.0f);
        prize_row(g_mesh_box, 0xC8CCD4, 0.30f, 0.30f, 0.15f, 0.0f, 1.50f, 0.0f);
        prize_row(g_mesh_box, 0xC8965A, 0.35f, 0.60f, 0.12f, 0.0f, 1.95f, 0.0f);
        // The paint is 0.01 larger than the bristles in width and depth and ends at 2.275, above
        // their 2.25, so it wraps the tip on every side.
        prize_row(g_mesh_box, 0x3C78DC, 0.36f, 0.15f, 0.13f, 0.0f, 2.20f, 0.0f);
        break;
    }
    case 181: {  // Paint Can
        prize_row(g_mesh_prism12, 0xC8CCD4, 1.30f, 1.30f, 1.30f, 0.0f, 0.65f, 0.0f);
        prize_row(g_mesh_prism12, 0xC8CCD4, 1.32f, 0.08f, 1.32f, 0.0f, 1.30f, 0.0f);
        prize_row(g_mesh_prism12, 0x3C78DC, 1.32f, 0.50f, 1.32f, 0.0f, 0.60f, 0.0f, ROW_DETAIL);
        prize_row(g_mesh_ball, 0x3C78DC, 0.50f, 0.30f, 0.20f, 0.40f, 1.35f, 0.40f);
        // The handle: a thin rod laid along x across the lid.
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.04f, 1.40f, 0.04f, 0.0f, 1.50f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 182: {  // Ladder: the rails lean one way, the rungs step the other
        prize_row_turned(g_mesh_box, 0xD2AA64, 0.12f, 2.60f, 0.12f, -0.40f, 1.25f, 0.0f,
                         0.0f, -0.15f, 0.0f);
        prize_row_turned(g_mesh_box, 0xD2AA64, 0.12f, 2.60f, 0.12f, 0.40f, 1.25f, 0.0f,
                         0.0f, -0.15f, 0.0f);
        // Rung heights go 0.30, 0.80, 1.30, 1.80, 2.30 while z goes from 0.06 to -0.10. Both come
        // from k, so a rung added here needs the rails' length checked too.
        for (int k = 0; k < 5; k++)
            prize_row(g_mesh_box, 0xD2AA64, 0.80f, 0.08f, 0.10f,
                      0.0f, 0.30f + 0.50f * (float)k, 0.06f - 0.04f * (float)k);
        break;
    }
    case 183: {  // Toolbox
        prize_row(g_mesh_box, 0xDC3232, 1.60f, 0.70f, 0.70f, 0.0f, 0.35f, 0.0f);
        prize_row(g_mesh_wedge, 0xDC3232, 1.60f, 0.30f, 0.70f, 0.0f, 0.85f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.60f, 0.10f, 0.10f, 0.0f, 1.10f, 0.0f);
        // The posts sit under the two ends of the 0.60 grip and rise to its centre line at 1.10.
        // Their feet, at 0.80, start below the lid's top at 1.00.
        prize_row(g_mesh_box, 0x1E1E22, 0.08f, 0.30f, 0.08f, -0.30f, 0.95f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.08f, 0.30f, 0.08f, 0.30f, 0.95f, 0.0f);
        break;
    }
    case 184: {  // Flashlight
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.50f, 1.40f, 0.50f, 0.0f, 0.30f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.70f, 0.40f, 0.70f, 0.0f, 0.35f, 0.80f,
                         0.0f, 1.5708f, 0.0f);
        // The head ends at z = 1.00, so half of this 0.05 disc stands 0.025 in front of it. Being
        // narrower than the head, it leaves a dark ring round the light.
        prize_row_turned(g_mesh_prism12, 0xFFFAC8, 0.55f, 0.05f, 0.55f, 0.0f, 0.35f, 1.00f,
                         0.0f, 1.5708f, 0.0f, ROW_GLOW);
        prize_row(g_mesh_box, 0xDC3232, 0.15f, 0.10f, 0.20f, 0.0f, 0.60f, 0.0f);
        break;
    }
    case 185: {  // Lantern
        prize_row(g_mesh_prism12, 0x1E1E22, 0.90f, 0.20f, 0.90f, 0.0f, 0.10f, 0.0f);
        prize_row(g_mesh_prism12, 0xFFD278, 0.70f, 1.00f, 0.70f, 0.0f, 0.70f, 0.0f, ROW_GLOW);
        for (int k = 0; k < 4; k++) {
            // Quarter turns put the bars in front, right, back and left. At 0.40 out and 0.06
            // wide, their inner sides are at 0.37, clear of the glass radius of 0.35.
            float a = 1.57f * (float)k;
            prize_row(g_mesh_box, 0x1E1E22, 0.06f, 1.00f, 0.06f,
                      0.40f * sinf(a), 0.70f, 0.40f * cosf(a));
        }
        prize_row(g_mesh_cone6, 0x1E1E22, 0.90f, 0.40f, 0.90f, 0.0f, 1.40f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.50f, 0.06f, 0.50f, 0.0f, 1.75f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        break;
    }
    case 186: {  // Magnet: each leg followed by its pole tip, left first
        const float legs[2] = {-0.45f, 0.45f};
        for (float x : legs) {
            prize_row(g_mesh_box, 0xDC3232, 0.45f, 1.20f, 0.45f, x, 0.90f, 0.0f);
            prize_row(g_mesh_box, 0xC8CCD4, 0.46f, 0.30f, 0.46f, x, 0.15f, 0.0f);
        }
        // The width of 1.35 is twice 0.45 + 0.225, the outer side of a leg, so the disc's sides
        // line up with the legs. Its centre is at 1.50, where the legs end, so its upper half
        // forms the bend.
        prize_row_turned(g_mesh_prism12, 0xDC3232, 1.35f, 0.45f, 1.35f, 0.0f, 1.50f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        break;
    }
    case 187: {  // Gear: each tooth is rolled by its own angle so it lies along the rim
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 1.60f, 0.30f, 1.60f, 0.0f, 0.95f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // With 0.90 to the centre and 0.30 of height, a tooth runs from 0.75 to 1.05 out, its root
        // 0.05 inside the 0.80 wheel. For k = 1 the angle 0.785 gives a centre near (0.64, 1.59).
        for (int k = 0; k < 8; k++) {
            float a = 0.785f * (float)k;
            prize_row_turned(g_mesh_box, 0xC8CCD4, 0.35f, 0.30f, 0.30f,
                             0.90f * sinf(a), 0.95f + 0.90f * cosf(a), 0.0f, 0.0f, 0.0f, a);
        }
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.50f, 0.32f, 0.50f, 0.0f, 0.95f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        break;
    }
    case 188: {  // Padlock
        prize_row(g_mesh_box, 0xECBE3C, 1.20f, 1.00f, 0.50f, 0.0f, 0.50f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.90f, 0.15f, 0.90f, 0.0f, 1.10f, 0.0f,
                         0.0f, 0.0f, 1.5708f);
        prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.90f, 0.15f, 0.90f, 0.0f, 1.10f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        // The body's front is at z = 0.25 and the keyhole reaches 0.285, so it shows on the front
        // with its back sunk in the body.
        prize_row(g_mesh_ball, 0x1E1E22, 0.20f, 0.30f, 0.05f, 0.0f, 0.50f, 0.26f, ROW_DETAIL);
        break;
    }
    case 189: {  // Old Key
        prize_row_turned(g_mesh_prism12, 0xECBE3C, 0.90f, 0.20f, 0.90f, 0.0f, 1.60f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.40f, 0.22f, 0.40f, 0.0f, 1.60f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0xECBE3C, 0.18f, 1.20f, 0.15f, 0.0f, 0.60f, 0.0f);
        // Centred at x = 0.20 and 0.40 wide, this tooth and the next start on the shaft's centre
        // line and stick out to +x alone.
        prize_row(g_mesh_box, 0xECBE3C, 0.40f, 0.15f, 0.15f, 0.20f, 0.15f, 0.0f);
        prize_row(g_mesh_box, 0xECBE3C, 0.40f, 0.15f, 0.15f, 0.20f, 0.45f, 0.0f);
        break;
    }
    case 190: {  // Hourglass: the upper glass is the lower cone turned over
        prize_row(g_mesh_prism12, 0x825432, 1.20f, 0.15f, 1.20f, 0.0f, 0.08f, 0.0f);
        prize_row(g_mesh_prism12, 0x825432, 1.20f, 0.15f, 1.20f, 0.0f, 1.92f, 0.0f);
        prize_row(g_mesh_cone6, 0xDCF0FA, 0.90f, 0.90f, 0.90f, 0.0f, 0.60f, 0.0f);
        // The lower cone covers y 0.15 to 1.05 and this one 0.95 to 1.85, so they overlap by 0.10
        // about the middle and form the neck. The half turn of roll is what brings the two narrow
        // ends together.
        prize_row_turned(g_mesh_cone6, 0xDCF0FA, 0.90f, 0.90f, 0.90f, 0.0f, 1.40f, 0.0f,
                         0.0f, 0.0f, 3.1416f);
        prize_row(g_mesh_ball, 0xDCB478, 0.50f, 0.30f, 0.50f, 0.0f, 0.30f, 0.0f);
        for (int k = 0; k < 3; k++) {
            // Three steps of 2.1 make about a full turn. The posts run from y 0.10 to 1.90, into
            // both plates, and their outer sides at 0.59 stay within the plates' 0.60 radius.
            float a = 2.1f * (float)k;
            prize_row(g_mesh_prism8, 0x825432, 0.08f, 1.80f, 0.08f,
                      0.55f * sinf(a), 1.00f, 0.55f * cosf(a));
        }
        break;
    }
    case 191: {  // Pocket Watch
        prize_row_turned(g_mesh_prism12, 0xECBE3C, 1.60f, 0.30f, 1.60f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row_turned(g_mesh_prism12, 0xF4F2EC, 1.40f, 0.32f, 1.40f, 0.0f, 1.00f, 0.0f,
                         0.0f, 1.5708f, 0.0f);
        prize_row(g_mesh_box, 0x1E1E22, 0.05f, 0.50f, 0.05f, 0.0f, 1.20f, 0.17f);
        // The roll and the offset work together: the inner end lands near (-0.04, 0.93), close to
        // the dial's centre at (0, 1.00), and the outer end near (0.34, 1.07). At z = 0.17 both
        // hands reach past the dial's face at 0.16.
        prize_row_turned(g_mesh_box, 0x1E1E22, 0.05f, 0.40f, 0.05f, 0.15f, 1.00f, 0.17f,
                         0.0f, 0.0f, 1.2f);
        prize_row(g_mesh_prism12, 0xECBE3C, 0.25f, 0.20f, 0.25f, 0.0f, 1.90f, 0.0f);
        prize_row(g_mesh_prism12, 0xECBE3C, 0.06f, 0.40f, 0.06f, 0.0f, 0.60f, 0.0f);
        break;
    }
    default:
        break;
    }
}
