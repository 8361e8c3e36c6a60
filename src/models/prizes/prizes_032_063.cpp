// Prizes 32..63: sixteen fruits and sixteen sweets. Constant data, no draws.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>
#include <cstdint>

namespace {

// Appends the parts of one fruit or sweet to the model that the caller has open, chosen by prize
// number in the switch at the end. The builders share no state apart from that model and do not
// depend on each other, so any one can be altered alone. Heights are measured from y = 0, and
// neighbouring pieces usually overlap a little so that joins stay closed. Where a ring or scatter
// is needed, the loop index is turned into an angle whose sine and cosine give the position, which
// makes the result the same on each build.
const uint32_t JELLY_BEAN_COLOURS[4] = {0xDC3232, 0xFAD228, 0x3CAA50, 0x9650C8};

void apple_build() {
    prize_row(g_mesh_ball, 0xDC3232, 1.40f, 1.30f, 1.40f, 0.0f, 0.70f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.10f, 0.40f, 0.10f, 0.0f, 1.45f, 0.0f);
    // The negative roll raises the +x end, so the leaf climbs away from the stem.
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.50f, 0.10f, 0.25f, 0.25f, 1.50f, 0.0f, 0.0f, 0.0f, -0.4f);
}

void pear_build() {
    prize_row(g_mesh_ball, 0xBED246, 1.20f, 1.10f, 1.20f, 0.0f, 0.55f, 0.0f);
    // The upper ball begins at 0.8, inside the lower one that ends at 1.1; this overlap forms the
    // neck.
    prize_row(g_mesh_ball, 0xBED246, 0.80f, 0.90f, 0.80f, 0.0f, 1.25f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.08f, 0.35f, 0.08f, 0.0f, 1.80f, 0.0f);
}

// Each banana is five boxes bent along an arc; its two ends sit on the same
// arc just beyond the last boxes.
void banana_build() {
    // Three bananas lie side by side 0.32 apart in z, each 0.12 higher than the one before.
    for (int r = 0; r < 3; r++) {
        for (int k = 0; k < 5; k++) {
            // Angles run from -0.8 to 0.8 on an arc of radius 1, lowest in the middle: k = 2 gives
            // a = 0 and height 0.45 for the first banana. Rolling by -a lays the box along the
            // arc, and its 0.44 length exceeds the 0.4 step, so the boxes overlap.
            float a = 0.4f * (float)k - 0.8f;
            prize_row_turned(g_mesh_box, 0xFAD228, 0.44f, 0.30f, 0.30f,
                             sinf(a), 1.45f - cosf(a) + 0.12f * (float)r, 0.32f * (float)(r - 1),
                             0.0f, 0.0f, -a);
        }
    }
    const float ENDS[2] = {-1.0f, 1.0f};
    for (int r = 0; r < 3; r++) {
        for (int e = 0; e < 2; e++) {
            float a = ENDS[e];
            prize_row_turned(g_mesh_box, 0x825432, 0.12f, 0.14f, 0.14f,
                             sinf(a), 1.45f - cosf(a) + 0.12f * (float)r, 0.32f * (float)(r - 1),
                             0.0f, 0.0f, -a);
        }
    }
}

void cherries_build() {
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        prize_row(g_mesh_ball, 0xB41428, 0.70f, 0.70f, 0.70f, 0.4f * s, 0.35f, 0.0f);
        // The stem leans inwards as it rises, from about x = 0.4 at the cherry to nearly 0 at the
        // top. The sign is in both the offset and the roll, so the two stems meet under the leaf;
        // changing one without the other would part them.
        prize_row_turned(g_mesh_box, 0x286E32, 0.06f, 1.00f, 0.06f, 0.2f * s, 1.15f, 0.0f,
                         0.0f, 0.0f, -0.42f * s);
    }
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.40f, 0.08f, 0.20f, 0.20f, 1.68f, 0.0f, 0.0f, 0.0f, -0.3f);
}

void lemon_build() {
    prize_row(g_mesh_ball, 0xFAD228, 1.00f, 1.00f, 1.50f, 0.0f, 0.60f, 0.0f);
    // The tips are centred on the ends of the body, at half its 1.5 length, so half of each one is
    // buried.
    prize_row(g_mesh_ball, 0xFAD228, 0.25f, 0.25f, 0.35f, 0.0f, 0.60f, 0.75f);
    prize_row(g_mesh_ball, 0xFAD228, 0.25f, 0.25f, 0.35f, 0.0f, 0.60f, -0.75f);
}

void orange_build() {
    prize_row(g_mesh_ball, 0xFA8C28, 1.40f, 1.40f, 1.40f, 0.0f, 0.70f, 0.0f);
    prize_row(g_mesh_box, 0x286E32, 0.15f, 0.15f, 0.15f, 0.0f, 1.42f, 0.0f);
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.45f, 0.08f, 0.22f, 0.22f, 1.45f, 0.0f, 0.0f, 0.0f, -0.3f);
}

// Rows of 4, 3, 2 and 1 grapes; z alternates through the whole run, not
// per row.
void grapes_build() {
    // Neighbours are 0.38 apart and 0.42 wide, so they overlap. X and Y are read in pairs, and
    // each row is centred on x = 0.
    const float X[10] = {-0.57f, -0.19f, 0.19f, 0.57f, -0.38f, 0.0f, 0.38f, -0.19f, 0.19f, 0.0f};
    const float Y[10] = {1.50f, 1.50f, 1.50f, 1.50f, 1.15f, 1.15f, 1.15f, 0.80f, 0.80f, 0.45f};
    for (int i = 0; i < 10; i++)
        prize_row(g_mesh_ball, 0x9650C8, 0.42f, 0.42f, 0.42f, X[i], Y[i], (i % 2) ? 0.15f : 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.08f, 0.30f, 0.08f, 0.0f, 1.85f, 0.0f);
}

void strawberry_build() {
    // The half turn points the cone down, with its tip at 0.05. The flat ball then covers the open
    // wide end at the top.
    prize_row_turned(g_mesh_cone6, 0xDC3232, 1.20f, 1.40f, 1.20f, 0.0f, 0.75f, 0.0f, 0.0f, 0.0f, PRIZE_PI);
    prize_row(g_mesh_ball, 0xDC3232, 1.20f, 0.40f, 1.20f, 0.0f, 1.40f, 0.0f);
    for (int i = 0; i < 5; i++) {
        float a = 1.26f * (float)i;
        // Yaw equal to the angle leaves the leaf's long x side running along the ring rather than
        // outwards, and the roll tips one end down.
        prize_row_turned(g_mesh_ball, 0x3CAA50, 0.50f, 0.08f, 0.20f,
                         0.25f * sinf(a), 1.60f, 0.25f * cosf(a), a, 0.0f, 0.5f);
    }
    for (int i = 0; i < 8; i++) {
        float a = 0.8f * (float)i;
        // Heights repeat every three seeds as 0.70, 0.95 and 1.20 while the angle keeps advancing,
        // so the seeds wind around in a staggered pattern.
        prize_row(g_mesh_box, 0xFAD228, 0.06f, 0.06f, 0.06f,
                  0.45f * sinf(a), 0.70f + 0.25f * (float)(i % 3), 0.45f * cosf(a), ROW_DETAIL);
    }
}

void peach_build() {
    prize_row(g_mesh_ball, 0xFAAA78, 1.40f, 1.35f, 1.40f, 0.0f, 0.68f, 0.0f);
    // The blush reaches z = 0.75, past the fruit's own 0.70, so it shows on the front side.
    prize_row(g_mesh_ball, 0xF5826E, 1.00f, 0.90f, 0.50f, 0.25f, 0.75f, 0.50f);
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.45f, 0.08f, 0.22f, 0.20f, 1.42f, 0.0f, 0.0f, 0.0f, -0.3f);
}

void plum_build() {
    prize_row(g_mesh_ball, 0x6E3282, 1.20f, 1.30f, 1.20f, 0.0f, 0.65f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.08f, 0.30f, 0.08f, 0.0f, 1.40f, 0.0f);
}

void kiwi_build() {
    prize_row(g_mesh_ball, 0x8C643C, 1.30f, 1.10f, 1.10f, 0.0f, 0.55f, 0.0f);
    // The quarter roll turns the disc to face +x, so its 0.05 thickness lies along x and its 0.90
    // width becomes the height. It ends at 0.685, and the pale core at 0.70, so each layer shows
    // in front of the last.
    prize_row_turned(g_mesh_prism12, 0x78C83C, 0.90f, 0.05f, 0.75f, 0.66f, 0.55f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row_turned(g_mesh_prism12, 0xF0F0C8, 0.30f, 0.06f, 0.25f, 0.67f, 0.55f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
}

void coconut_build() {
    prize_row(g_mesh_ball, 0x6E4628, 1.40f, 1.30f, 1.40f, 0.0f, 0.65f, 0.0f);
    for (int i = 0; i < 3; i++) {
        float a = 2.1f * (float)i;
        // The three marks sit near the top of the shell at 1.28, a third of a turn apart.
        prize_row(g_mesh_ball, 0x1E1E22, 0.15f, 0.15f, 0.15f, 0.2f * sinf(a), 1.28f, 0.2f * cosf(a),
                  ROW_DETAIL);
    }
}

void mango_build() {
    prize_row_turned(g_mesh_ball, 0xFAB432, 1.00f, 1.50f, 1.00f, 0.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.3f);
    prize_row(g_mesh_ball, 0xDC5032, 0.90f, 0.80f, 0.90f, -0.12f, 1.00f, 0.0f, ROW_DETAIL);
    prize_row(g_mesh_prism8, 0x825432, 0.08f, 0.30f, 0.08f, -0.20f, 1.55f, 0.0f);
}

void blueberries_build() {
    prize_row(g_mesh_ball, 0x465ABE, 0.55f, 0.55f, 0.55f, 0.0f, 0.30f, 0.0f);
    for (int i = 1; i <= 6; i++) {
        float a = 0.9f * (float)i;
        // Berries 1 to 3 lie on the ground around the central one; 4 to 6 continue the same turn
        // at 0.75 as an upper layer.
        prize_row(g_mesh_ball, 0x465ABE, 0.55f, 0.55f, 0.55f,
                  0.45f * sinf(a), i <= 3 ? 0.30f : 0.75f, 0.45f * cosf(a));
    }
}

void lime_build() {
    prize_row(g_mesh_ball, 0x82C83C, 1.10f, 1.10f, 1.50f, 0.0f, 0.60f, 0.0f);
    // Just one tip is added, at the +z end.
    prize_row(g_mesh_ball, 0x82C83C, 0.20f, 0.20f, 0.30f, 0.0f, 0.60f, 0.75f);
}

void pumpkin_build() {
    for (int i = 0; i < 6; i++) {
        float a = 1.05f * (float)i;
        // Six ribs a sixth of a turn apart. Yaw equal to the angle points each rib's 1.50 length
        // outwards, so it reaches 0.4 + 0.75 = 1.15 from the axis, while the inner ends merge in
        // the middle.
        prize_row_turned(g_mesh_ball, 0xFA8C28, 0.80f, 1.30f, 1.50f,
                         0.4f * sinf(a), 0.65f, 0.4f * cosf(a), a, 0.0f, 0.0f);
    }
    prize_row(g_mesh_prism8, 0x286E32, 0.18f, 0.50f, 0.18f, 0.0f, 1.40f, 0.0f);
}

// The swirl lies flat through the upright candy disc, so it stays unturned.
void lollipop_build() {
    prize_row(g_mesh_prism8, 0xF4F2EC, 0.08f, 1.40f, 0.08f, 0.0f, 0.70f, 0.0f);
    // A quarter pitch stands the disc upright with its flat faces towards +z and -z. Its lower
    // edge at 1.20 covers the top of the stick at 1.40.
    prize_row_turned(g_mesh_prism12, 0xF096BE, 1.40f, 0.25f, 1.40f, 0.0f, 1.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.00f, 0.27f, 1.00f, 0.0f, 1.90f, 0.0f, ROW_DETAIL);
    // At 0.29 thick against the candy's 0.25, the centre stands out 0.02 on both faces.
    prize_row_turned(g_mesh_prism12, 0xDC3232, 0.55f, 0.29f, 0.55f, 0.0f, 1.90f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
}

void candy_cane_build() {
    for (int i = 0; i < 6; i++)
        prize_row(g_mesh_box, (i % 2) ? 0xF4F2EC : 0xDC3232, 0.30f, 0.30f, 0.30f,
                  0.0f, 0.15f + 0.3f * (float)i, 0.0f);
    for (int j = 0; j < 4; j++) {
        // The hook starts where the stem's spacing would put a seventh block, at x = 0 and height
        // 1.95, then bends towards +x. At a = 1.5 the last block is near x = 0.33 and height 2.30.
        float a = 0.5f * (float)j;
        prize_row(g_mesh_box, (j % 2) ? 0xDC3232 : 0xF4F2EC, 0.30f, 0.30f, 0.30f,
                  0.35f - 0.35f * cosf(a), 1.95f + 0.35f * sinf(a), 0.0f);
    }
}

void cookie_build() {
    prize_row_turned(g_mesh_prism12, 0xDCB478, 1.80f, 0.30f, 1.80f, 0.0f, 0.95f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    for (int i = 0; i < 7; i++) {
        // The angle is measured from straight up in the plane of the upright face. Steps of 2.4
        // jump well past a third of a turn, so successive chips land far apart: chip 1 is near x =
        // 0.37, y = 0.54.
        float a = 2.4f * (float)i;
        prize_row(g_mesh_box, 0x50321E, 0.15f, 0.15f, 0.08f,
                  0.55f * sinf(a), 0.95f + 0.55f * cosf(a), 0.15f, ROW_DETAIL);
    }
}

// Every layer is a wedge laid on its side.
void cake_slice_build() {
    // After the quarter roll the first size is the height and the second the width in x, so this
    // layer is 0.80 tall and 1.20 wide.
    prize_row_turned(g_mesh_wedge, 0xFAF0D2, 0.80f, 1.20f, 1.80f, 0.0f, 0.40f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // Each filling is 0.02 larger than the sponge in width and depth; equal sizes would put their
    // faces in the same plane.
    prize_row_turned(g_mesh_wedge, 0xF096BE, 0.10f, 1.22f, 1.82f, 0.0f, 0.27f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row_turned(g_mesh_wedge, 0xF096BE, 0.10f, 1.22f, 1.82f, 0.0f, 0.54f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row_turned(g_mesh_wedge, 0xF4F2EC, 0.12f, 1.24f, 1.84f, 0.0f, 0.84f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The cherry's underside is at 0.90, exactly the top of the icing.
    prize_row(g_mesh_ball, 0xDC3232, 0.30f, 0.30f, 0.30f, -0.30f, 1.05f, -0.55f);
}

void pie_build() {
    prize_row(g_mesh_prism12, 0xDCB478, 1.80f, 0.50f, 1.80f, 0.0f, 0.25f, 0.0f);
    prize_row(g_mesh_ball, 0xC88C46, 1.70f, 0.40f, 1.70f, 0.0f, 0.55f, 0.0f);
    const float Z[4] = {-0.6f, -0.2f, 0.2f, 0.6f};
    // Strips are centred at 0.72, so their upper faces are level with the highest point of the
    // filling at 0.75.
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, 0xDCB478, 1.60f, 0.06f, 0.12f, 0.0f, 0.72f, Z[i], ROW_DETAIL);
}

void pretzel_build() {
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        // The loops are whole discs stood upright; being 0.90 wide and 0.70 apart, they overlap in
        // the middle.
        prize_row_turned(g_mesh_prism12, 0xAA6428, 0.90f, 0.22f, 0.90f, 0.35f * s, 1.05f, 0.0f,
                         0.0f, PRIZE_QUARTER, 0.0f);
        // The legs come close together at the bottom, near x = 0.03, and spread to about 0.47 at
        // the top, inside the loops.
        prize_row_turned(g_mesh_box, 0xAA6428, 0.22f, 1.00f, 0.22f, 0.25f * s, 0.55f, 0.0f,
                         0.0f, 0.0f, 0.45f * s);
    }
    for (int i = 0; i < 6; i++) {
        // Grains follow an oval 0.6 wide and 0.4 high at one radian apart. They are centred at z =
        // 0.13, just ahead of the dough's face at 0.11.
        float a = (float)i;
        prize_row(g_mesh_box, 0xF4F2EC, 0.06f, 0.06f, 0.06f,
                  0.6f * sinf(a), 1.05f + 0.4f * cosf(a), 0.13f, ROW_DETAIL);
    }
}

void muffin_build() {
    prize_row(g_mesh_prism8, 0xF0DCC8, 1.20f, 0.90f, 1.20f, 0.0f, 0.45f, 0.0f);
    // The top is wider than the cup and starts at 0.65, inside it, so it bulges over the rim at
    // 0.90.
    prize_row(g_mesh_ball, 0x965A32, 1.50f, 1.00f, 1.50f, 0.0f, 1.15f, 0.0f);
    for (int i = 0; i < 6; i++) {
        float a = 1.1f * (float)i;
        prize_row(g_mesh_ball, 0x3C1E50, 0.15f, 0.15f, 0.15f, 0.4f * sinf(a), 1.50f, 0.4f * cosf(a),
                  ROW_DETAIL);
    }
}

void popsicle_build() {
    prize_row(g_mesh_prism8, 0xDCB478, 0.12f, 0.60f, 0.12f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_ball, 0xFA78A0, 0.90f, 1.60f, 0.45f, 0.0f, 1.35f, 0.0f);
    // A slightly larger shell around the tip, ending at the same height of 2.15, recolours it
    // without splitting the ice into two parts.
    prize_row(g_mesh_ball, 0x963CA0, 0.92f, 0.50f, 0.47f, 0.0f, 1.90f, 0.0f, ROW_DETAIL);
}

void macaron_build() {
    prize_row(g_mesh_prism12, 0xB4E6BE, 1.40f, 0.40f, 1.40f, 0.0f, 0.20f, 0.0f);
    // The cream is narrower than the shells by 0.05 on each side, which leaves the groove between
    // them.
    prize_row(g_mesh_prism12, 0xFAF0D2, 1.30f, 0.25f, 1.30f, 0.0f, 0.52f, 0.0f);
    prize_row(g_mesh_prism12, 0xB4E6BE, 1.40f, 0.40f, 1.40f, 0.0f, 0.85f, 0.0f);
}

void jelly_bean_jar_build() {
    prize_row(g_mesh_prism12, 0xDCEBF5, 1.10f, 1.40f, 1.10f, 0.0f, 0.70f, 0.0f);
    for (int i = 0; i < 14; i++) {
        float a = 1.7f * (float)i;
        // Colour repeats every four beans and height every five, so no two of the fourteen share
        // both. The beans stay inside the jar, reaching 0.35 + 0.11 = 0.46 from the axis against a
        // radius of 0.55.
        prize_row(g_mesh_ball, JELLY_BEAN_COLOURS[i % 4], 0.22f, 0.30f, 0.22f,
                  0.35f * sinf(a), 0.25f + 0.22f * (float)(i % 5), 0.35f * cosf(a), ROW_DETAIL);
    }
    prize_row(g_mesh_prism12, 0xDC3232, 1.15f, 0.20f, 1.15f, 0.0f, 1.50f, 0.0f);
}

void chocolate_bar_build() {
    prize_row(g_mesh_box, 0x6E3C1E, 1.60f, 0.30f, 1.00f, 0.0f, 0.15f, 0.0f);
    const float X[3] = {-0.5f, 0.0f, 0.5f};
    const float Z[2] = {-0.22f, 0.22f};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            prize_row(g_mesh_box, 0x784222, 0.45f, 0.12f, 0.40f, X[i], 0.35f, Z[j]);
    prize_row(g_mesh_box, 0xDC3232, 0.70f, 0.32f, 1.02f, 0.45f, 0.15f, 0.0f, ROW_DETAIL);
}

void pancake_stack_build() {
    for (int i = 0; i < 5; i++) {
        // Each pancake is 0.03 narrower than the one below and 0.21 higher; the fifth is 1.38 wide
        // and centred at 0.94.
        float w = 1.5f - 0.03f * (float)i;
        prize_row(g_mesh_prism12, 0xE6AA5A, w, 0.20f, w, 0.0f, 0.10f + 0.21f * (float)i, 0.0f);
    }
    prize_row(g_mesh_box, 0xFAD228, 0.40f, 0.12f, 0.40f, 0.0f, 1.12f, 0.0f);
    prize_row(g_mesh_ball, 0x8C461E, 0.80f, 0.10f, 0.60f, 0.30f, 1.08f, 0.20f, ROW_DETAIL);
}

void waffle_build() {
    prize_row(g_mesh_box, 0xDCA046, 1.60f, 0.30f, 1.60f, 0.0f, 0.15f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // The same offset serves as z for one ridge and as x for the other, so both directions
        // keep equal spacing: -0.6, -0.2, 0.2 and 0.6.
        float p = -0.6f + 0.4f * (float)i;
        prize_row(g_mesh_box, 0xB47832, 1.60f, 0.08f, 0.10f, 0.0f, 0.32f, p, ROW_DETAIL);
        prize_row(g_mesh_box, 0xB47832, 0.10f, 0.08f, 1.60f, p, 0.32f, 0.0f, ROW_DETAIL);
    }
    prize_row(g_mesh_ball, 0xFAF0D2, 0.50f, 0.30f, 0.50f, 0.20f, 0.40f, 0.20f);
}

void cotton_candy_build() {
    prize_row(g_mesh_prism8, 0xF4F2EC, 0.10f, 0.90f, 0.10f, 0.0f, 0.45f, 0.0f);
    prize_row(g_mesh_ball, 0xF096BE, 1.40f, 1.40f, 1.40f, 0.0f, 1.50f, 0.0f);
    // The second puff is off the axis in both x and z, so the outline is lopsided from the front
    // and from the side.
    prize_row(g_mesh_ball, 0xFAB4D2, 0.90f, 0.90f, 0.90f, 0.40f, 1.80f, 0.20f);
}

void gingerbread_house_build() {
    prize_row(g_mesh_box, 0xAA6E3C, 1.40f, 0.90f, 1.20f, 0.0f, 0.45f, 0.0f);
    // The roof rests on the walls at 0.90 and overhangs them by 0.1 on each side.
    prize_row(g_mesh_roof, 0x965F32, 1.60f, 0.80f, 1.40f, 0.0f, 1.30f, 0.0f);
    prize_row(g_mesh_box, 0xF4F2EC, 1.62f, 0.10f, 0.10f, 0.0f, 0.90f, 0.62f, ROW_DETAIL);
    // The door's back is at 0.595, just inside the front wall at 0.6, so it is attached and still
    // stands out.
    prize_row(g_mesh_box, 0xF05A78, 0.35f, 0.50f, 0.05f, 0.0f, 0.25f, 0.62f, ROW_DETAIL);
    for (int i = 0; i < 5; i++)
        prize_row(g_mesh_ball, (i % 2) ? 0xDC3232 : 0x3CAA50, 0.12f, 0.12f, 0.12f,
                  -0.6f + 0.3f * (float)i, 1.05f, 0.65f, ROW_DETAIL);
}

void sundae_build() {
    prize_row(g_mesh_prism12, 0xDCE6F0, 1.20f, 0.70f, 1.20f, 0.0f, 0.35f, 0.0f);
    // Each scoop is smaller than the one below and starts inside it. This one begins at 0.50,
    // beneath the rim of the glass at 0.70.
    prize_row(g_mesh_ball, 0xFAF0D2, 1.10f, 0.80f, 1.10f, 0.0f, 0.90f, 0.0f);
    prize_row(g_mesh_ball, 0xF096BE, 0.90f, 0.60f, 0.90f, 0.0f, 1.30f, 0.0f);
    prize_row(g_mesh_ball, 0x784628, 0.60f, 0.40f, 0.60f, 0.0f, 1.60f, 0.0f);
    prize_row(g_mesh_ball, 0xDC3232, 0.25f, 0.25f, 0.25f, 0.0f, 1.85f, 0.0f);
}

}  // namespace

// The case number is the prize number itself, not an offset into the range, so swapping two calls
// swaps the models of two prizes. Any other number adds no parts; the caller's model then stays
// empty but is still registered.
void prizes_032_063_build(int prize) {
    switch (prize) {
        case 32: apple_build(); break;
        case 33: pear_build(); break;
        case 34: banana_build(); break;
        case 35: cherries_build(); break;
        case 36: lemon_build(); break;
        case 37: orange_build(); break;
        case 38: grapes_build(); break;
        case 39: strawberry_build(); break;
        case 40: peach_build(); break;
        case 41: plum_build(); break;
        case 42: kiwi_build(); break;
        case 43: coconut_build(); break;
        case 44: mango_build(); break;
        case 45: blueberries_build(); break;
        case 46: lime_build(); break;
        case 47: pumpkin_build(); break;
        case 48: lollipop_build(); break;
        case 49: candy_cane_build(); break;
        case 50: cookie_build(); break;
        case 51: cake_slice_build(); break;
        case 52: pie_build(); break;
        case 53: pretzel_build(); break;
        case 54: muffin_build(); break;
        case 55: popsicle_build(); break;
        case 56: macaron_build(); break;
        case 57: jelly_bean_jar_build(); break;
        case 58: chocolate_bar_build(); break;
        case 59: pancake_stack_build(); break;
        case 60: waffle_build(); break;
        case 61: cotton_candy_build(); break;
        case 62: gingerbread_house_build(); break;
        case 63: sundae_build(); break;
        default: break;
    }
}
