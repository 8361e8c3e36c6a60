// Prizes 96..127: sixteen things of space and sixteen of the sea. Constant
// data, no draws.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>
#include <cstdint>

namespace {

// Builds the space and sea models for prize numbers 96 to 127. prizes_096_127_build selects one
// builder, and that builder issues rows of mesh, colour, full sizes and centre position, with yaw,
// pitch and roll added where a piece is turned. Loops place repeated parts, mostly by taking the
// sine and cosine of an angle that grows with the index. The builders share no data and do not
// call one another, so a change to one model leaves the others as they are.
void ringed_planet_build() {
    prize_row(g_mesh_ball, 0xE6BE78, 1.60f, 1.60f, 1.60f, 0.0f, 1.00f, 0.0f);
    // Both ring discs must keep the same centre and roll to look like one ring. The inner one is
    // 0.08 thick against 0.06, so it stands out 0.01 on both faces instead of being buried in the
    // wider disc.
    prize_row_turned(g_mesh_prism12, 0xD2AA6E, 2.80f, 0.06f, 2.80f, 0.0f, 1.00f, 0.0f, 0.0f, 0.0f, 0.35f);
    prize_row_turned(g_mesh_prism12, 0xBE8C5A, 2.30f, 0.08f, 2.30f, 0.0f, 1.00f, 0.0f, 0.0f, 0.0f, 0.35f);
}

// The craters' x follows one step and their height another.
void moon_build() {
    prize_row(g_mesh_ball, 0xC8C8C4, 1.80f, 1.80f, 1.80f, 0.0f, 0.90f, 0.0f);
    // The z offsets are 0.75 for even and 0.55 for odd indices, so the craters gather on the +z
    // side. The first is at x 0, y 1.5, z 0.75.
    for (int i = 0; i < 6; i++)
        prize_row(g_mesh_prism12, 0x969692, 0.40f, 0.06f, 0.40f,
                  0.6f * sinf(1.3f * (float)i), 0.9f + 0.6f * cosf(2.1f * (float)i),
                  (i % 2) ? 0.55f : 0.75f);
}

void star_build() {
    for (int i = 0; i < 5; i++) {
        // 1.2566 is a fifth of a turn.
        float a = 1.2566f * (float)i;
        // A roll of a points a pyramid's tip to (sin a, cos a), the same direction as its offset,
        // so the points face outwards. Being 1.00 long and centred 0.55 out, they run from 0.05 to
        // 1.05 from the middle, and the box covers their inner ends.
        prize_row_turned(g_mesh_pyramid, 0xFAD228, 0.60f, 1.00f, 0.30f,
                         0.55f * sinf(a), 1.2f + 0.55f * cosf(a), 0.0f, 0.0f, 0.0f, a, ROW_GLOW);
    }
    prize_row(g_mesh_box, 0xFAD228, 0.70f, 0.70f, 0.30f, 0.0f, 1.20f, 0.0f, ROW_GLOW);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.06f, 0.70f, 0.06f, 0.0f, 0.35f, 0.0f);
}

void comet_build() {
    prize_row(g_mesh_ball, 0x8CC8FA, 0.80f, 0.80f, 0.80f, 0.80f, 1.50f, 0.0f);
    prize_row(g_mesh_ball, 0xF4F2EC, 0.50f, 0.50f, 0.50f, 0.80f, 1.50f, 0.0f, ROW_GLOW);
    for (int i = 0; i < 4; i++) {
        // The widths shrink from 0.40 to 0.25 over the four tail cones.
        float w = 0.40f - 0.05f * (float)i;
        // The roll of 1.2 aims the cone's point at +x and slightly up. For i = 0 it ends near
        // (0.70, 1.37, -0.30), inside the head of radius 0.40, so the tail starts there and widens
        // away from it.
        prize_row_turned(g_mesh_cone6, (i % 2) ? 0x8CC8FA : 0xF4F2EC, w, 1.50f, w,
                         0.0f, 1.1f + 0.1f * (float)i, -0.3f + 0.2f * (float)i, 0.0f, 0.0f, 1.2f);
    }
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 1.20f, 0.05f, 0.0f, 0.60f, 0.0f);
}

void satellite_build() {
    prize_row(g_mesh_box, 0xECBE3C, 0.80f, 0.80f, 0.80f, 0.0f, 1.30f, 0.0f);
    // The panel is 1.40 long and centred 1.10 out, so its inner edge is at 0.40, exactly the side
    // of the 0.80 body.
    prize_row(g_mesh_box, 0x283C8C, 1.40f, 0.05f, 0.70f, -1.10f, 1.30f, 0.0f);
    prize_row(g_mesh_box, 0x283C8C, 1.40f, 0.05f, 0.70f, 1.10f, 1.30f, 0.0f);
    // Half a turn makes the cone open upwards like a dish. Its point is at y 1.70, right on the
    // body's top face.
    prize_row_turned(g_mesh_cone6, 0xC8CCD4, 0.60f, 0.40f, 0.60f, 0.0f, 1.90f, 0.0f, 0.0f, 0.0f, PRIZE_PI);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 0.80f, 0.05f, 0.0f, 0.40f, 0.0f);
}

void space_helmet_build() {
    prize_row(g_mesh_ball, 0xF4F2EC, 1.60f, 1.60f, 1.60f, 0.0f, 0.90f, 0.0f);
    // The visor is a flattened ball set mostly inside the shell. Its front reaches z 0.85 against
    // the shell's 0.80, so just a shallow bulge shows.
    prize_row(g_mesh_ball, 0xF0B43C, 1.10f, 0.80f, 0.40f, 0.0f, 1.00f, 0.65f, ROW_GLOW);
    prize_row(g_mesh_prism12, 0xC8CCD4, 1.20f, 0.25f, 1.20f, 0.0f, 0.12f, 0.0f);
}

void meteor_build() {
    prize_row(g_mesh_ball, 0x78645A, 1.20f, 1.10f, 1.20f, 0.0f, 1.40f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // The flames go from 0.50 wide at i = 0 to 0.26 at i = 3.
        float w = 0.50f - 0.08f * (float)i;
        // The half turn points the cones down. A step lowers them by 0.15 and moves them 0.2 along
        // +z, and the colour changes from orange to yellow after the second.
        prize_row_turned(g_mesh_cone6, i < 2 ? 0xFA8C28 : 0xFAD228, w, 1.00f, w,
                         0.0f, 0.6f - 0.15f * (float)i, 0.2f * (float)i, 0.0f, 0.0f, PRIZE_PI, ROW_GLOW);
    }
}

void space_station_build() {
    prize_row_turned(g_mesh_prism12, 0xC8CCD4, 0.40f, 2.40f, 0.40f, 0.0f, 1.40f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.40f, 0.40f, 1.40f, 0.0f, 1.40f, 0.0f);
    // The tube ends at x 1.20 on either side and the panel begins at 1.05, so they overlap by 0.15
    // and look joined.
    prize_row(g_mesh_box, 0x283C8C, 0.90f, 0.05f, 0.50f, -1.50f, 1.40f, 0.0f);
    prize_row(g_mesh_box, 0x283C8C, 0.90f, 0.05f, 0.50f, 1.50f, 1.40f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.08f, 1.00f, 0.08f, 0.0f, 0.50f, 0.0f);
}

// Each leg splays toward its own corner.
void moon_lander_build() {
    prize_row(g_mesh_pyramid, 0xECBE3C, 1.40f, 0.60f, 1.40f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_box, 0xECBE3C, 1.20f, 0.60f, 1.20f, 0.0f, 0.75f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // The index encodes the corner: its low bit picks the x side, and the first two legs take
        // the -z side. So 0 to 3 give (-,-), (+,-), (-,+), (+,+) for x and z.
        bool odd = (i % 2) != 0, back = i < 2;
        prize_row_turned(g_mesh_box, 0xC8CCD4, 0.08f, 0.90f, 0.08f,
                         odd ? 0.70f : -0.70f, 0.35f, back ? -0.70f : 0.70f,
                         0.0f, back ? -0.4f : 0.4f, odd ? 0.4f : -0.4f);
    }
    prize_row(g_mesh_ball, 0x8CC8FA, 0.50f, 0.40f, 0.50f, 0.0f, 1.60f, 0.0f);
}

void moon_rover_build() {
    prize_row(g_mesh_box, 0xC8CCD4, 1.40f, 0.40f, 1.00f, 0.0f, 0.60f, 0.0f);
    part_add_wheels(0.60f, 0.40f, 0.30f);
    // The mast starts at y 0.75, inside the body whose top is 0.80, passes through the flat panel
    // at 0.85 and ends at 1.45 just below the dish.
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.05f, 0.70f, 0.05f, 0.40f, 1.10f, -0.30f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 0.60f, 0.05f, 0.60f, 0.40f, 1.50f, -0.30f);
    prize_row(g_mesh_box, 0x283C8C, 1.20f, 0.05f, 0.80f, 0.0f, 0.85f, 0.0f);
}

void little_planet_build() {
    prize_row(g_mesh_ball, 0x3C78DC, 1.40f, 1.40f, 1.40f, 0.0f, 0.80f, 0.0f);
    for (int i = 0; i < 3; i++) {
        // 2.1 is close to a third of a turn, so the three land masses spread round the globe.
        float a = 2.1f * (float)i;
        // The height rises by 0.3 a step, which puts land low, middle and high. The flattened
        // balls sit mostly inside the globe, and just their outer parts show as continents.
        prize_row(g_mesh_ball, 0x3CAA50, 0.70f, 0.50f, 0.70f,
                  0.45f * sinf(a), 0.6f + 0.3f * (float)i, 0.45f * cosf(a));
    }
    prize_row(g_mesh_ball, 0xC8CCD4, 0.40f, 0.40f, 0.40f, 1.00f, 1.60f, 0.0f);
}

void sun_build() {
    prize_row(g_mesh_ball, 0xFFC83C, 1.80f, 1.80f, 1.80f, 0.0f, 1.30f, 0.0f, ROW_GLOW);
    for (int i = 0; i < 8; i++) {
        float a = 0.785f * (float)i;
        // The rays are 0.60 long and centred 1.15 out, so their bases are at 0.85, just under the
        // sun's radius of 0.90, and their tips at 1.45. The roll equals the position angle, which
        // keeps them pointing outwards.
        prize_row_turned(g_mesh_pyramid, 0xFA8C28, 0.35f, 0.60f, 0.15f,
                         1.15f * sinf(a), 1.3f + 1.15f * cosf(a), 0.0f, 0.0f, 0.0f, a, ROW_GLOW);
    }
}

void asteroid_build() {
    prize_row_turned(g_mesh_ball, 0x6E645A, 1.60f, 1.10f, 1.30f, 0.0f, 0.60f, 0.0f, 0.4f, 0.3f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // 1.5 is a little under a quarter turn, so the four craters are spaced slightly unevenly.
        float a = 1.5f * (float)i;
        prize_row(g_mesh_prism12, 0x504A42, 0.35f, 0.06f, 0.35f,
                  0.5f * sinf(a), 1.00f, 0.4f * cosf(a), ROW_DETAIL);
    }
}

// Fins face the body with their tall side; the flames hang half below the
// ground, points down.
void big_rocket_build() {
    prize_row(g_mesh_prism8, 0xF4F2EC, 0.60f, 2.20f, 0.60f, 0.0f, 1.30f, 0.0f);
    prize_row(g_mesh_cone6, 0xDC3232, 0.60f, 0.80f, 0.60f, 0.0f, 2.80f, 0.0f);
    for (int i = 0; i < 4; i++) {
        float a = 1.5708f * (float)i;
        // The fin is 0.60 long and centred 0.35 out, so it runs from 0.05 inside the body to 0.65.
        // The yaw equals the position angle, which keeps the tall side inwards on all four.
        prize_row_turned(g_mesh_wedge, 0xDC3232, 0.06f, 0.80f, 0.60f,
                         0.35f * sinf(a), 0.50f, 0.35f * cosf(a), a, 0.0f, 0.0f);
    }
    prize_row(g_mesh_prism12, 0x8CC8FA, 0.30f, 0.05f, 0.30f, 0.0f, 1.80f, 0.31f, ROW_DETAIL);
    for (int i = 0; i < 3; i++) {
        float a = 2.1f * (float)i;
        // The flames' wide ends are at y 0.25, just above the body's lower end at 0.20, so no gap
        // shows between them.
        prize_row_turned(g_mesh_cone6, 0xFA8C28, 0.30f, 0.50f, 0.30f,
                         0.15f * sinf(a), 0.0f, 0.15f * cosf(a), 0.0f, 0.0f, PRIZE_PI, ROW_GLOW);
    }
}

void space_probe_build() {
    prize_row(g_mesh_ball, 0xECBE3C, 0.90f, 0.90f, 0.90f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 1.60f, 0.08f, 1.60f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.04f, 1.20f, 0.04f, 0.0f, 2.00f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.08f, 0.80f, 0.08f, 0.0f, 0.40f, 0.0f);
    // The booms swing outwards by yaw, with the sign following the side. Their inner ends come to
    // about x 0.32 from the middle at z 0, inside the ball of radius 0.45, and the outer ends
    // reach about x 0.88, z 0.81.
    prize_row_turned(g_mesh_box, 0xC8CCD4, 0.04f, 0.04f, 1.00f, -0.60f, 1.20f, 0.40f, -0.6f, 0.0f, 0.0f);
    prize_row_turned(g_mesh_box, 0xC8CCD4, 0.04f, 0.04f, 1.00f, 0.60f, 1.20f, 0.40f, 0.6f, 0.0f, 0.0f);
}

// A spiral widening by 0.045 per star; each star's height is 1.3 plus half
// its z offset.
void galaxy_swirl_build() {
    prize_row(g_mesh_ball, 0xF4F2EC, 0.60f, 0.60f, 0.60f, 0.0f, 1.30f, 0.0f, ROW_GLOW);
    for (int i = 0; i < 24; i++) {
        // The radius runs from 0.2, inside the core ball, to 1.235 for the last star.
        float r = 0.2f + 0.045f * (float)i;
        float a = 0.5f * (float)i;
        // The sine is kept because y and z both need it. Feeding the same r * s to both is what
        // tilts the flat spiral as a whole, by a slope of one half.
        float s = sinf(a);
        prize_row(g_mesh_ball, (i % 2) ? 0x9650C8 : 0x8CC8FA, 0.18f, 0.18f, 0.18f,
                  r * cosf(a), 1.3f + 0.5f * r * s, r * s, ROW_GLOW);
    }
}

void anchor_build() {
    prize_row(g_mesh_prism8, 0x5A6476, 0.20f, 1.60f, 0.20f, 0.0f, 1.00f, 0.0f);
    prize_row_turned(g_mesh_prism12, 0x5A6476, 0.60f, 0.14f, 0.60f, 0.0f, 2.05f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row_turned(g_mesh_prism12, 0x5A6476, 0.12f, 1.10f, 0.12f, 0.0f, 1.60f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        // The roll leans the arm's upper end outwards. It runs from about (0.04, 0.15) by the foot
        // of the shank to (0.66, 0.65), and the sign s mirrors both position and roll.
        prize_row_turned(g_mesh_box, 0x5A6476, 0.18f, 0.80f, 0.18f, 0.35f * s, 0.40f, 0.0f,
                         0.0f, 0.0f, 0.9f * s);
        // The fluke is centred just beyond the arm's end at (0.66, 0.65), so it has to move if the
        // arm's angle or length changes.
        prize_row_turned(g_mesh_pyramid, 0x5A6476, 0.35f, 0.35f, 0.18f, 0.68f * s, 0.72f, 0.0f,
                         0.0f, 0.0f, 0.5f * s);
    }
    // The ball covers the place where the shank and both arms meet.
    prize_row(g_mesh_ball, 0x5A6476, 0.35f, 0.30f, 0.30f, 0.0f, 0.18f, 0.0f);
}

void seashell_build() {
    for (int i = 0; i < 7; i++) {
        // One value serves as both the x offset and the roll, from -0.6 to 0.6. The ribs therefore
        // lean outwards more the farther they are from the middle, which opens the fan.
        float t = -0.6f + 0.2f * (float)i;
        prize_row_turned(g_mesh_wedge, 0xFAC8B4, 0.30f, 1.00f, 1.20f, t, 0.50f, 0.0f, 0.0f, 0.0f, t);
    }
    prize_row(g_mesh_ball, 0xFAD2BE, 0.40f, 0.30f, 0.40f, 0.0f, 0.15f, 0.55f);
}

void starfish_build() {
    for (int i = 0; i < 5; i++) {
        float a = 1.2566f * (float)i;
        // The same layout as the star's points, on a smaller circle of radius 0.45 around y 1.0;
        // offset angle and roll must stay equal.
        prize_row_turned(g_mesh_pyramid, 0xFA8C28, 0.50f, 1.00f, 0.25f,
                         0.45f * sinf(a), 1.0f + 0.45f * cosf(a), 0.0f, 0.0f, 0.0f, a);
    }
    prize_row(g_mesh_ball, 0xFA8C28, 0.60f, 0.60f, 0.30f, 0.0f, 1.00f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.06f, 0.50f, 0.06f, 0.0f, 0.25f, 0.0f);
}

void ship_in_a_bottle_build() {
    prize_row_turned(g_mesh_prism12, 0xC8EBF0, 0.90f, 1.80f, 0.90f, 0.0f, 0.50f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The neck starts at x 0.85, inside the body that ends at 0.90, and reaches 1.35, where the
    // cork begins at 1.34.
    prize_row_turned(g_mesh_prism12, 0xC8EBF0, 0.35f, 0.50f, 0.35f, 1.10f, 0.50f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_box, 0x825432, 0.12f, 0.20f, 0.40f, 1.40f, 0.50f, 0.0f);
    // The ship has to fit inside the glass, a cylinder of radius 0.45 around y 0.50. The hull's
    // underside is at y 0.175, where the glass is still about 0.31 from the middle on either side,
    // against the hull's 0.125.
    prize_row(g_mesh_box, 0x825432, 1.00f, 0.15f, 0.25f, 0.0f, 0.25f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.03f, 0.50f, 0.03f, 0.0f, 0.55f, 0.0f);
    prize_row(g_mesh_wedge, 0xF4F2EC, 0.03f, 0.40f, 0.30f, 0.0f, 0.55f, 0.10f);
}

void sailboat_build() {
    prize_row(g_mesh_ball, 0xF4F2EC, 0.80f, 0.40f, 2.00f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.08f, 2.20f, 0.08f, 0.0f, 1.40f, 0.0f);
    prize_row(g_mesh_wedge, 0xF4F2EC, 0.05f, 1.80f, 1.00f, 0.0f, 1.40f, -0.50f);
    prize_row(g_mesh_wedge, 0xDC3232, 0.05f, 1.20f, 0.60f, 0.0f, 1.00f, 0.40f);
    // At 0.82 against the hull's 0.80, the stripe shows by 0.01 at the widest part of the hull and
    // sinks into it where the hull curves in.
    prize_row(g_mesh_box, 0x3C78DC, 0.82f, 0.10f, 1.80f, 0.0f, 0.35f, 0.0f, ROW_DETAIL);
}

void goldfish_bowl_build() {
    prize_row(g_mesh_ball, 0xAADCF5, 1.60f, 1.40f, 1.60f, 0.0f, 0.70f, 0.0f);
    prize_row_turned(g_mesh_ball, 0xFA8C28, 0.50f, 0.35f, 0.25f, 0.0f, 0.70f, 0.0f, 0.3f, 0.0f, 0.0f);
    prize_row_turned(g_mesh_pyramid, 0xFA8C28, 0.30f, 0.30f, 0.06f, -0.30f, 0.70f, -0.10f,
                     0.3f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_prism12, 0xAADCF5, 1.00f, 0.10f, 1.00f, 0.0f, 1.40f, 0.0f);
}

// Every leg leans its foot outward from the head.
void octopus_build() {
    prize_row(g_mesh_ball, 0x9650C8, 1.00f, 1.00f, 1.00f, 0.0f, 1.00f, 0.0f);
    for (int i = 0; i < 8; i++) {
        float a = 0.785f * (float)i;
        float sa = sinf(a), ca = cosf(a);
        // The lean is split between pitch and roll according to the leg's direction. At i = 0 it
        // is all pitch, 0.6, which moves the foot about 0.28 towards +z; near i = 2 it is all
        // roll, about -0.6, which moves the foot towards +x.
        prize_row_turned(g_mesh_prism8, 0x9650C8, 0.18f, 1.00f, 0.18f,
                         0.5f * sa, 0.30f, 0.5f * ca, 0.0f, 0.6f * ca, -0.6f * sa);
    }
    // The eyes' centres lie almost exactly on the head's surface, about 0.50 from its middle, so
    // half of each eye stands out.
    prize_row(g_mesh_ball, 0xF4F2EC, 0.18f, 0.18f, 0.18f, -0.20f, 1.10f, 0.45f, ROW_DETAIL);
    prize_row(g_mesh_ball, 0xF4F2EC, 0.18f, 0.18f, 0.18f, 0.20f, 1.10f, 0.45f, ROW_DETAIL);
}

// The left side is complete before the right side mirrors it.
void crab_build() {
    prize_row(g_mesh_ball, 0xDC3232, 1.40f, 0.60f, 1.00f, 0.0f, 0.50f, 0.0f);
    for (int side = 0; side < 2; side++) {
        // Multiplying x and roll by s yields the mirror image, so both sides come from the same
        // numbers. Heights and z offsets stay unsigned.
        float s = side == 0 ? -1.0f : 1.0f;
        prize_row(g_mesh_ball, 0xDC3232, 0.40f, 0.30f, 0.40f, 0.9f * s, 0.90f, 0.40f);
        // The legs step outwards and forwards together: x 0.4, 0.6, 0.8 with z -0.20, -0.05, 0.10.
        for (int j = 0; j < 3; j++)
            prize_row_turned(g_mesh_box, 0xDC3232, 0.08f, 0.60f, 0.08f,
                             s * (0.4f + 0.2f * (float)j), 0.25f, -0.20f + 0.15f * (float)j,
                             0.0f, 0.0f, 0.6f * s);
        prize_row(g_mesh_prism8, 0xDC3232, 0.05f, 0.30f, 0.05f, 0.2f * s, 0.90f, 0.30f);
    }
}

void whale_build() {
    prize_row(g_mesh_ball, 0x3C5A8C, 2.00f, 1.00f, 1.00f, 0.0f, 0.55f, 0.0f);
    prize_row(g_mesh_ball, 0xC8D2DC, 1.60f, 0.40f, 0.80f, 0.10f, 0.30f, 0.0f, ROW_DETAIL);
    prize_row_turned(g_mesh_wedge, 0x3C5A8C, 0.10f, 0.40f, 0.80f, -1.10f, 0.60f, 0.25f, 0.0f, 0.0f, 0.6f);
    prize_row_turned(g_mesh_wedge, 0x3C5A8C, 0.10f, 0.40f, 0.80f, -1.10f, 0.60f, -0.25f, 0.0f, 0.0f, -0.6f);
    // The drops are 0.12 wide and 0.40 high but move by just 0.08 in x and y, so they overlap into
    // one slanting spout.
    for (int i = 0; i < 3; i++)
        prize_row(g_mesh_ball, 0x8CC8FA, 0.12f, 0.40f, 0.12f,
                  0.50f + 0.08f * (float)i, 1.20f + 0.08f * (float)i, 0.0f);
}

void pearl_build() {
    prize_row(g_mesh_prism12, 0xF0C8D2, 1.20f, 0.40f, 1.20f, 0.0f, 0.20f, 0.0f);
    // The pearl's lowest point is at y 0.35, which sinks it 0.05 into the base and makes it look
    // seated.
    prize_row(g_mesh_ball, 0xF4F2EC, 0.90f, 0.90f, 0.90f, 0.0f, 0.80f, 0.0f, ROW_NIGHT_GLOW);
}

void buoy_build() {
    prize_row(g_mesh_prism12, 0xDC3232, 1.20f, 0.60f, 1.20f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_cone6, 0xDC3232, 1.00f, 1.20f, 1.00f, 0.0f, 1.20f, 0.0f);
    // The band is 0.01 wider than the float, just enough to bring its surface outside the red one.
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.21f, 0.20f, 1.21f, 0.0f, 0.40f, 0.0f, ROW_DETAIL);
    prize_row(g_mesh_ball, 0xFAD228, 0.30f, 0.30f, 0.30f, 0.0f, 1.90f, 0.0f, ROW_GLOW);
}

void life_ring_build() {
    prize_row_turned(g_mesh_prism12, 0xFA8C28, 1.80f, 0.40f, 1.80f, 0.0f, 0.95f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The ring has no real hole: a dark disc, 0.42 deep against 0.40, shows on both faces and
    // stands for the opening.
    prize_row_turned(g_mesh_prism12, 0x1E1E22, 1.00f, 0.42f, 1.00f, 0.0f, 0.95f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    for (int i = 0; i < 4; i++) {
        // The start of 0.785, an eighth of a turn, puts the four bands on the diagonals.
        float a = 0.785f + 1.5708f * (float)i;
        // The roll turns the band's 0.42 side along the radius, so at 0.7 out it covers 0.49 to
        // 0.91, slightly more than the ring's 0.50 to 0.90. Its depth of 0.44 also exceeds the
        // dark disc's 0.42, so it wraps the ring on both faces.
        prize_row_turned(g_mesh_box, 0xF4F2EC, 0.20f, 0.42f, 0.44f,
                         0.7f * sinf(a), 0.95f + 0.7f * cosf(a), 0.0f, 0.0f, 0.0f, a);
    }
}

void submarine_build() {
    prize_row(g_mesh_ball, 0xFAD228, 2.20f, 0.80f, 0.80f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_box, 0xFAD228, 0.60f, 0.50f, 0.40f, 0.10f, 1.10f, 0.0f);
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.06f, 0.40f, 0.06f, 0.20f, 1.50f, 0.0f);
    for (int i = 0; i < 3; i++)
        prize_row(g_mesh_prism12, 0x8CC8FA, 0.20f, 0.42f, 0.20f, -0.60f + 0.40f * (float)i, 0.65f, 0.0f,
                  ROW_DETAIL);
    // The quarter roll lays the fin flat, with its 0.06 side upright. It is centred on the hull's
    // end at x -1.10, so half of it is set into the stern.
    prize_row_turned(g_mesh_wedge, 0xFAD228, 0.06f, 0.40f, 0.40f, -1.10f, 0.60f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
}

void compass_build() {
    prize_row(g_mesh_prism12, 0xECBE3C, 1.60f, 0.30f, 1.60f, 0.0f, 0.15f, 0.0f);
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.40f, 0.05f, 1.40f, 0.0f, 0.32f, 0.0f);
    // The two halves of the needle meet at the centre base to base: a
    // quarter turn down lays a pyramid's apex toward +z, the yaw of the south
    // half then points it to -z.
    prize_row_turned(g_mesh_pyramid, 0xDC3232, 0.25f, 0.70f, 0.05f, 0.0f, 0.36f, 0.30f,
                     0.0f, -PRIZE_QUARTER, 0.0f);
    prize_row_turned(g_mesh_pyramid, 0x3C78DC, 0.25f, 0.70f, 0.05f, 0.0f, 0.36f, -0.30f,
                     PRIZE_PI, -PRIZE_QUARTER, 0.0f);
}

void treasure_map_build() {
    prize_row(g_mesh_box, 0xE6D2A0, 1.80f, 0.05f, 1.40f, 0.0f, 0.05f, 0.0f);
    // The quarter pitch lays the roll along z at 1.40, the sheet's own depth, and its centre is on
    // the sheet's edge at x -0.90, so the paper seems to curl up there.
    prize_row_turned(g_mesh_prism12, 0xC8AA78, 0.25f, 1.40f, 0.25f, -0.90f, 0.12f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row_turned(g_mesh_prism12, 0xC8AA78, 0.25f, 1.40f, 0.25f, 0.90f, 0.12f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The trail runs evenly in x from -0.60 to 0.40 while a sine moves it in z, ending short of
    // the cross at x 0.55.
    for (int i = 0; i < 5; i++)
        prize_row(g_mesh_box, 0xDC3232, 0.12f, 0.02f, 0.12f,
                  -0.60f + 0.25f * (float)i, 0.09f, 0.4f * sinf(1.3f * (float)i), ROW_DETAIL);
    // Two bars with swapped x and z sizes share one centre and form the cross, so they must be
    // moved together.
    prize_row(g_mesh_box, 0xDC3232, 0.25f, 0.02f, 0.06f, 0.55f, 0.09f, 0.30f, ROW_DETAIL);
    prize_row(g_mesh_box, 0xDC3232, 0.06f, 0.02f, 0.25f, 0.55f, 0.09f, 0.30f, ROW_DETAIL);
}

void message_in_a_bottle_build() {
    prize_row_turned(g_mesh_prism12, 0x78C8AA, 0.60f, 1.40f, 0.60f, 0.0f, 0.30f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.2f);
    // The neck takes the same turns as the body. It starts at z 0.65, within the body's 0.70, so
    // the two parts join.
    prize_row_turned(g_mesh_prism8, 0x78C8AA, 0.25f, 0.40f, 0.25f, 0.0f, 0.45f, 0.85f,
                     0.0f, PRIZE_QUARTER, 0.2f);
    // The paper is 0.30 square in section and half the bottle's length, so it fits within the
    // glass radius of 0.30: its corners are about 0.21 from its own centre line, which lies 0.02
    // above the bottle's.
    prize_row(g_mesh_box, 0xFAF0D2, 0.30f, 0.30f, 0.70f, 0.0f, 0.32f, 0.0f);
}

}  // namespace

// Outside code reaches the builders through this switch alone, since they sit in an unnamed
// namespace. A new builder has no effect until a case calls it.
void prizes_096_127_build(int prize) {
    switch (prize) {
        case 96: ringed_planet_build(); break;
        case 97: moon_build(); break;
        case 98: star_build(); break;
        case 99: comet_build(); break;
        case 100: satellite_build(); break;
        case 101: space_helmet_build(); break;
        case 102: meteor_build(); break;
        case 103: space_station_build(); break;
        case 104: moon_lander_build(); break;
        case 105: moon_rover_build(); break;
        case 106: little_planet_build(); break;
        case 107: sun_build(); break;
        case 108: asteroid_build(); break;
        case 109: big_rocket_build(); break;
        case 110: space_probe_build(); break;
        case 111: galaxy_swirl_build(); break;
        case 112: anchor_build(); break;
        case 113: seashell_build(); break;
        case 114: starfish_build(); break;
        case 115: ship_in_a_bottle_build(); break;
        case 116: sailboat_build(); break;
        case 117: goldfish_bowl_build(); break;
        case 118: octopus_build(); break;
        case 119: crab_build(); break;
        case 120: whale_build(); break;
        case 121: pearl_build(); break;
        case 122: buoy_build(); break;
        case 123: life_ring_build(); break;
        case 124: submarine_build(); break;
        case 125: compass_build(); break;
        case 126: treasure_map_build(); break;
        case 127: message_in_a_bottle_build(); break;
        // A number outside 96 to 127 leaves the model without rows from here, and the caller gets
        // no sign of it.
        default: break;
    }
}
