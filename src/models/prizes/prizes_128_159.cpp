// Prizes 128..159: sixteen things of the garden and sixteen of the kitchen.
// Constant data, no draws.
#include "models/prizes/prize_rows.h"
#include "models/prizes/prizes.h"

#include <cmath>
#include <cstdint>

namespace {

// Colours are packed with red in the high byte. Five blooms share three entries through i % 3, so
// blooms 3 and 4 repeat the first two colours.
const uint32_t FLOWER_COLOURS[3] = {0xDC3232, 0xFAD228, 0xF096BE};
// Widths run from the bottom ring to the top one. beehive_build loops to a literal 5, so a change
// of length here needs the same change there.
const float BEEHIVE_RING_WIDTHS[5] = {1.10f, 1.30f, 1.30f, 1.10f, 0.90f};

// Each stem is followed by its own bloom; odd blooms stand higher.
void flower_pot_build() {
    // The centre height is half the size: 0.90 tall at y = 0.45 spans 0 to 0.90, so the pot rests
    // on the ground. Change a height and the centre must move with it.
    prize_row(g_mesh_prism8, 0xC8643C, 1.20f, 0.90f, 1.20f, 0.0f, 0.45f, 0.0f);
    for (int i = 0; i < 5; i++) {
        // 1.26 is a rounded fifth of a full turn in radians (2π / 5 is about 1.257), which spreads
        // the five stems evenly around the pot.
        float a = 1.26f * (float)i;
        float sa = sinf(a), ca = cosf(a);
        // The stem spans 0.80 to 1.60, so its lowest 0.10 is sunk in the pot. It stands at radius
        // 0.2 while its bloom sits at 0.3, making the flowers spread outward.
        prize_row(g_mesh_prism8, 0x3CAA50, 0.05f, 0.80f, 0.05f, 0.2f * sa, 1.20f, 0.2f * ca);
        prize_row(g_mesh_ball, FLOWER_COLOURS[i % 3], 0.35f, 0.35f, 0.35f,
                  0.3f * sa, (i % 2) ? 1.80f : 1.65f, 0.3f * ca);
    }
}

void watering_can_build() {
    prize_row(g_mesh_prism12, 0x3CAA50, 1.20f, 1.00f, 0.90f, 0.0f, 0.50f, 0.0f);
    // The last three arguments are turn angles in radians. Here the last one tips the spout toward
    // +x: half its length times sin(0.9) is about 0.39, so its tip lands near x = 1.14, where the
    // cone is placed.
    prize_row_turned(g_mesh_prism8, 0x3CAA50, 0.12f, 1.00f, 0.12f, 0.75f, 0.90f, 0.0f, 0.0f, 0.0f, -0.9f);
    prize_row(g_mesh_cone6, 0x3CAA50, 0.30f, 0.20f, 0.30f, 1.15f, 1.15f, 0.0f);
    // The quarter turn lays the 0.80 length along x, so the handle runs from x = -0.60 to 0.20.
    prize_row_turned(g_mesh_prism12, 0x3CAA50, 0.08f, 0.80f, 0.08f, -0.20f, 1.30f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
}

// Two petal discs cross: one flat, one upright.
void sunflower_build() {
    prize_row(g_mesh_prism8, 0x3CAA50, 0.12f, 2.20f, 0.12f, 0.0f, 1.10f, 0.0f);
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.60f, 0.10f, 0.30f, 0.30f, 1.00f, 0.0f, 0.0f, 0.0f, -0.4f);
    prize_row(g_mesh_prism12, 0xFAD228, 1.60f, 0.12f, 1.60f, 0.0f, 2.30f, 0.08f);
    prize_row_turned(g_mesh_prism12, 0xFAD228, 1.60f, 0.12f, 1.60f, 0.0f, 2.30f, 0.06f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // At z = 0.10 and 0.16 thick, the centre reaches z = 0.18, while the upright petals end at
    // 0.12. That 0.06 keeps the brown face in front of the yellow one.
    prize_row_turned(g_mesh_prism12, 0x825432, 0.80f, 0.16f, 0.80f, 0.0f, 2.30f, 0.10f,
                     0.0f, PRIZE_QUARTER, 0.0f);
}

void tulip_build() {
    prize_row(g_mesh_prism8, 0x3CAA50, 0.08f, 1.40f, 0.08f, 0.0f, 0.70f, 0.0f);
    // The two leaves are mirror images: both the x offset and the sign of the lean flip. Changing
    // one without the other makes the pair lopsided.
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.25f, 0.90f, 0.10f, -0.20f, 0.60f, 0.0f, 0.0f, 0.0f, 0.3f);
    prize_row_turned(g_mesh_ball, 0x3CAA50, 0.25f, 0.90f, 0.10f, 0.20f, 0.60f, 0.0f, 0.0f, 0.0f, -0.3f);
    prize_row(g_mesh_ball, 0xDC3232, 0.70f, 0.90f, 0.70f, 0.0f, 1.60f, 0.0f);
    for (int i = 0; i < 3; i++) {
        // 2.1 is about a third of a full turn. The three tips are centred at 2.10, just above the
        // bloom's top at 2.05, so their bases stay buried in it.
        float a = 2.1f * (float)i;
        prize_row(g_mesh_pyramid, 0xDC3232, 0.30f, 0.30f, 0.30f, 0.18f * sinf(a), 2.10f, 0.18f * cosf(a));
    }
}

void cactus_pot_build() {
    prize_row(g_mesh_prism8, 0xC8643C, 1.00f, 0.70f, 1.00f, 0.0f, 0.35f, 0.0f);
    prize_row(g_mesh_prism8, 0x286E32, 0.60f, 1.30f, 0.60f, 0.0f, 1.30f, 0.0f);
    for (int side = 0; side < 2; side++) {
        // s is -1 for the left side and +1 for the right; multiplying only x by it mirrors the arm
        // across the trunk.
        float s = side == 0 ? -1.0f : 1.0f;
        prize_row(g_mesh_prism8, 0x286E32, 0.30f, 0.60f, 0.30f, 0.45f * s, 1.40f, 0.0f);
        // This short piece joins arm to trunk: it spans 0.15 to 0.45 in x, starting inside the
        // trunk (half width 0.30) and ending under the middle of the arm.
        prize_row(g_mesh_prism8, 0x286E32, 0.30f, 0.30f, 0.30f, 0.30f * s, 1.15f, 0.0f);
    }
    // The flower's lowest 0.05 is sunk into the trunk, which ends at 1.95. It is the one row in
    // these builders that carries ROW_GLOW.
    prize_row(g_mesh_ball, 0xF096BE, 0.20f, 0.20f, 0.20f, 0.0f, 2.00f, 0.0f, ROW_GLOW);
}

void birdhouse_build() {
    prize_row(g_mesh_prism8, 0x825432, 0.10f, 1.20f, 0.10f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_box, 0xC8A06E, 0.90f, 0.90f, 0.90f, 0.0f, 1.60f, 0.0f);
    prize_row(g_mesh_roof, 0xDC3232, 1.10f, 0.50f, 1.10f, 0.0f, 2.30f, 0.0f);
    prize_row(g_mesh_prism12, 0x1E1E22, 0.30f, 0.30f, 0.30f, 0.0f, 1.70f, 0.46f, ROW_DETAIL);
    // Turned to face z, the 0.05 thick disc spans 0.435 to 0.485. The front wall is at 0.45, so
    // the dark hole shows 0.035 in front of it.
    prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.30f, 0.05f, 0.30f, 0.0f, 1.70f, 0.46f,
                     0.0f, PRIZE_QUARTER, 0.0f);
}

// The handles fall toward the wheel, so their grips at the back stand higher.
void wheelbarrow_build() {
    prize_row(g_mesh_box, 0x3CAA50, 1.00f, 0.40f, 1.20f, 0.0f, 0.80f, 0.05f);
    // The tray's top is at 1.00 and this thinner, darker slab is centred there, so 0.025 of it
    // shows above. Its smaller footprint leaves a rim of tray colour around it.
    prize_row(g_mesh_box, 0x286E32, 0.85f, 0.05f, 1.05f, 0.0f, 1.00f, 0.05f, ROW_DETAIL);
    // The centre height equals the wheel's radius, 0.30, so the wheel just touches the ground.
    prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.60f, 0.15f, 0.60f, 0.0f, 0.30f, 0.90f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        prize_row_turned(g_mesh_box, 0x825432, 0.06f, 0.06f, 1.90f, 0.40f * s, 0.75f, -0.20f,
                         0.0f, -0.18f, 0.0f);
        prize_row(g_mesh_box, 0x825432, 0.06f, 0.55f, 0.06f, 0.35f * s, 0.28f, -0.45f);
    }
    prize_row(g_mesh_box, 0x825432, 0.70f, 0.06f, 0.06f, 0.0f, 0.32f, 0.90f);
}

void mushroom_build() {
    prize_row(g_mesh_prism8, 0xFAF0D2, 0.50f, 1.00f, 0.50f, 0.0f, 0.50f, 0.0f);
    prize_row(g_mesh_ball, 0xDC3232, 1.80f, 1.00f, 1.80f, 0.0f, 1.15f, 0.0f);
    for (int i = 0; i < 6; i++) {
        float a = 1.05f * (float)i;
        // At radius 0.55 the cap's surface is at about y = 1.55, and the spots top out at 1.56.
        // They barely break the surface, so a small drop in height or radius would bury them.
        prize_row(g_mesh_ball, 0xF4F2EC, 0.25f, 0.12f, 0.25f, 0.55f * sinf(a), 1.50f, 0.55f * cosf(a));
    }
}

// Each scale is 5 darker in red than the one below it.
void pinecone_build() {
    for (int i = 0; i < 5; i++) {
        // Each scale is narrower by 0.15, from 1.00 down to 0.40 at i = 4. The cones are 0.50 tall
        // but rise by 0.35, so neighbours overlap by 0.15 and leave no gap.
        float w = 1.00f - 0.15f * (float)i;
        // The shift binds tighter than the OR, so only the red byte varies, from 0x96 down to 0x82
        // at i = 4; green and blue stay at 0x64 and 0x3C.
        uint32_t colour = (uint32_t)(0x96 - 5 * i) << 16 | 0x643Cu;
        prize_row(g_mesh_cone6, colour, w, 0.50f, w, 0.0f, 0.30f + 0.35f * (float)i, 0.0f);
    }
    prize_row(g_mesh_ball, 0x8C5A32, 0.60f, 0.50f, 0.60f, 0.0f, 0.30f, 0.0f);
}

void beehive_build() {
    for (int i = 0; i < 5; i++) {
        float w = BEEHIVE_RING_WIDTHS[i];
        // Rings are 0.36 tall but spaced 0.34 apart; the 0.02 overlap closes the seams between
        // them.
        prize_row(g_mesh_prism12, 0xE6B43C, w, 0.36f, w, 0.0f, 0.20f + 0.34f * (float)i, 0.0f);
    }
    // The entrance is centred at z = 0.65, exactly the radius of the second ring (1.30 / 2), so
    // half its depth sticks out of the hive.
    prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.20f, 0.10f, 0.0f, 0.40f, 0.65f, ROW_DETAIL);
    // The sine only scatters the bees' heights and uses no random draw: for i = 0, 1, 2 they are
    // about 1.20, 1.47 and 0.97, the same on each build.
    for (int i = 0; i < 3; i++)
        prize_row(g_mesh_ball, 0xFAD228, 0.20f, 0.15f, 0.15f,
                  0.80f + 0.20f * (float)i, 1.2f + 0.3f * sinf(2.0f * (float)i), 0.30f);
}

void butterfly_build() {
    prize_row(g_mesh_prism8, 0x1E1E22, 0.10f, 0.90f, 0.10f, 0.0f, 0.45f, 0.0f);
    prize_row(g_mesh_ball, 0x1E1E22, 0.15f, 1.00f, 0.15f, 0.0f, 1.30f, 0.0f);
    for (int side = 0; side < 2; side++) {
        float s = side == 0 ? -1.0f : 1.0f;
        // The wing is thin along x before the turn. Multiplying the angle by s as well as the
        // offset keeps the two sides mirrored.
        prize_row_turned(g_mesh_ball, 0xFA8C28, 0.06f, 0.90f, 1.10f, 0.50f * s, 1.50f, 0.10f,
                         0.0f, 0.0f, 0.9f * s);
        // The lower wing's angle, 2.2, is past a quarter turn (about 1.57), which swings it the
        // other way from the upper wing's 0.9.
        prize_row_turned(g_mesh_ball, 0xFA8C28, 0.06f, 0.60f, 0.70f, 0.40f * s, 1.00f, 0.05f,
                         0.0f, 0.0f, 2.2f * s);
    }
}

void snail_build() {
    prize_row(g_mesh_ball, 0xAABE78, 1.20f, 0.50f, 1.80f, 0.0f, 0.25f, 0.10f);
    prize_row(g_mesh_ball, 0xC88C50, 1.20f, 1.20f, 0.50f, 0.0f, 0.90f, -0.30f);
    prize_row(g_mesh_prism12, 0xA0643C, 0.80f, 0.52f, 0.80f, 0.0f, 0.90f, -0.30f, ROW_DETAIL);
    // The disc is 0.52 thick against the shell's 0.50, so it shows by 0.01 on each face. At 0.50
    // or less it would vanish inside the shell.
    prize_row_turned(g_mesh_prism12, 0xA0643C, 0.70f, 0.52f, 0.70f, 0.0f, 0.90f, -0.30f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    prize_row(g_mesh_prism8, 0xAABE78, 0.04f, 0.40f, 0.04f, -0.15f, 0.65f, 0.90f);
    prize_row(g_mesh_prism8, 0xAABE78, 0.04f, 0.40f, 0.04f, 0.15f, 0.65f, 0.90f);
}

void ladybug_build() {
    prize_row(g_mesh_ball, 0xDC3232, 1.60f, 1.00f, 1.80f, 0.0f, 0.50f, 0.0f);
    prize_row(g_mesh_ball, 0x1E1E22, 0.80f, 0.60f, 0.60f, 0.0f, 0.50f, 0.90f);
    // The black strip's top is at 1.05, 0.05 above the red body, so it reads as the line between
    // the wing cases.
    prize_row(g_mesh_box, 0x1E1E22, 0.05f, 0.90f, 1.80f, 0.0f, 0.60f, 0.0f, ROW_DETAIL);
    // Each z value places one spot on the left and one on the right, giving three matched pairs.
    const float Z[3] = {-0.50f, -0.05f, 0.40f};
    for (int j = 0; j < 3; j++) {
        prize_row(g_mesh_ball, 0x1E1E22, 0.30f, 0.12f, 0.30f, -0.40f, 0.95f, Z[j]);
        prize_row(g_mesh_ball, 0x1E1E22, 0.30f, 0.12f, 0.30f, 0.40f, 0.95f, Z[j]);
    }
}

void bird_bath_build() {
    prize_row(g_mesh_prism8, 0xC8CCD4, 0.40f, 1.20f, 0.40f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 1.80f, 0.30f, 1.80f, 0.0f, 1.30f, 0.0f);
    // The bowl ends at 1.45 and the water at 1.485. The narrower water disc leaves a stone rim
    // showing around it.
    prize_row(g_mesh_prism12, 0x8CC8FA, 1.50f, 0.05f, 1.50f, 0.0f, 1.46f, 0.0f);
    prize_row(g_mesh_ball, 0x3C78DC, 0.30f, 0.30f, 0.40f, 0.40f, 1.60f, 0.0f);
    prize_row(g_mesh_box, 0xC8CCD4, 1.00f, 0.20f, 1.00f, 0.0f, 0.10f, 0.0f);
}

void scarecrow_build() {
    prize_row(g_mesh_prism8, 0x825432, 0.10f, 2.20f, 0.10f, 0.0f, 1.10f, 0.0f);
    // Turned along x, the crossbar reaches 0.90 to either side. The straw hands start at 0.825, so
    // they overlap its ends.
    prize_row_turned(g_mesh_prism12, 0x825432, 0.08f, 1.80f, 0.08f, 0.0f, 1.60f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_box, 0x506EAA, 0.60f, 0.80f, 0.40f, 0.0f, 1.40f, 0.0f);
    prize_row(g_mesh_ball, 0xDCB478, 0.60f, 0.60f, 0.60f, 0.0f, 2.10f, 0.0f);
    prize_row(g_mesh_cone6, 0xFAD228, 1.00f, 0.40f, 1.00f, 0.0f, 2.45f, 0.0f);
    prize_row(g_mesh_ball, 0xFAD228, 0.25f, 0.35f, 0.20f, -0.95f, 1.60f, 0.0f);
    prize_row(g_mesh_ball, 0xFAD228, 0.25f, 0.35f, 0.20f, 0.95f, 1.60f, 0.0f);
}

void hose_reel_build() {
    prize_row_turned(g_mesh_prism12, 0x3CAA50, 1.40f, 0.80f, 1.40f, 0.0f, 0.90f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The hub is 0.85 long through a drum of 0.80, so it sticks out 0.025 at each end and stays
    // visible.
    prize_row_turned(g_mesh_prism12, 0xDC3232, 0.50f, 0.85f, 0.50f, 0.0f, 0.90f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The legs lean in opposite directions, tops inward and feet apart, so this sign and the next
    // row's must stay opposite.
    prize_row_turned(g_mesh_box, 0xDC3232, 0.10f, 1.00f, 0.10f, -0.50f, 0.45f, 0.0f, 0.0f, 0.0f, -0.3f);
    prize_row_turned(g_mesh_box, 0xDC3232, 0.10f, 1.00f, 0.10f, 0.50f, 0.45f, 0.0f, 0.0f, 0.0f, 0.3f);
}

void kettle_build() {
    prize_row(g_mesh_ball, 0xDC3232, 1.40f, 1.20f, 1.40f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_prism12, 0xDC3232, 0.60f, 0.20f, 0.60f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_ball, 0x1E1E22, 0.20f, 0.20f, 0.20f, 0.0f, 1.35f, 0.0f);
    prize_row_turned(g_mesh_prism8, 0xDC3232, 0.15f, 0.70f, 0.15f, 0.80f, 0.80f, 0.0f, 0.0f, 0.0f, -0.7f);
    // A disc stood on edge serves as the handle. It reaches 0.45 above its centre, to y = 1.70,
    // while its lower part sinks into the body.
    prize_row_turned(g_mesh_prism12, 0x1E1E22, 0.90f, 0.12f, 0.90f, 0.0f, 1.25f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
}

void mug_build() {
    prize_row(g_mesh_prism12, 0x3C78DC, 1.20f, 1.40f, 1.20f, 0.0f, 0.70f, 0.0f);
    prize_row(g_mesh_prism12, 0x6E3C1E, 1.00f, 0.05f, 1.00f, 0.0f, 1.38f, 0.0f);
    // The handle disc spans x = 0.30 to 1.10. The mug's radius is 0.60, so only the outer 0.50
    // shows, as a rounded ear.
    prize_row_turned(g_mesh_prism12, 0x3C78DC, 0.80f, 0.15f, 0.80f, 0.70f, 0.70f, 0.0f,
                     0.0f, PRIZE_QUARTER, 0.0f);
    // The band is 0.02 wider than the mug, because surfaces at equal depth would flicker against
    // each other.
    prize_row(g_mesh_prism12, 0xF4F2EC, 1.22f, 0.15f, 1.22f, 0.0f, 0.90f, 0.0f, ROW_DETAIL);
}

void toaster_build() {
    prize_row(g_mesh_box, 0xC8CCD4, 1.60f, 1.00f, 0.90f, 0.0f, 0.50f, 0.0f);
    // The slices are centred on the toaster's top at 1.00, so half of each one's 0.40 height
    // stands out.
    prize_row(g_mesh_box, 0xC89650, 0.60f, 0.40f, 0.12f, -0.38f, 1.00f, 0.0f);
    prize_row(g_mesh_box, 0xC89650, 0.60f, 0.40f, 0.12f, 0.38f, 1.00f, 0.0f);
    prize_row(g_mesh_box, 0x1E1E22, 0.10f, 0.30f, 0.10f, 0.85f, 0.60f, 0.0f);
}

void frying_pan_build() {
    prize_row(g_mesh_prism12, 0x1E1E22, 1.60f, 0.20f, 1.60f, 0.0f, 0.10f, 0.0f);
    // The handle runs from x = 0.70 to 2.10 and so begins 0.10 inside the pan's edge at 0.80.
    prize_row_turned(g_mesh_prism12, 0x825432, 0.15f, 1.40f, 0.15f, 1.40f, 0.12f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row(g_mesh_ball, 0xF4F2EC, 0.60f, 0.15f, 0.60f, -0.10f, 0.22f, 0.0f);
    // The yolk is as thick as the white but centred 0.03 higher, which lets it show through the
    // top.
    prize_row(g_mesh_ball, 0xFAD228, 0.30f, 0.15f, 0.30f, -0.10f, 0.25f, 0.0f);
}

// Unlike the left-first pairs elsewhere, the handles start with +x.
void rolling_pin_build() {
    prize_row_turned(g_mesh_prism12, 0xDCB482, 0.50f, 1.80f, 0.50f, 0.0f, 0.30f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The handle starts at x = 0.85, inside the roller that ends at 0.90, so no gap opens between
    // them.
    prize_row_turned(g_mesh_prism12, 0x825432, 0.20f, 0.50f, 0.20f, 1.10f, 0.30f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    prize_row_turned(g_mesh_prism12, 0x825432, 0.20f, 0.50f, 0.20f, -1.10f, 0.30f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
}

void whisk_build() {
    prize_row(g_mesh_prism8, 0x825432, 0.15f, 0.90f, 0.15f, 0.0f, 0.45f, 0.0f);
    // 0.785 is about an eighth of a full turn. A flat loop looks the same after half a turn, so
    // four of them cover the circle and look like eight wires.
    for (int i = 0; i < 4; i++)
        prize_row_turned(g_mesh_ball, 0xC8CCD4, 0.06f, 1.20f, 0.70f, 0.0f, 1.50f, 0.0f,
                         0.785f * (float)i, 0.0f, 0.0f);
}

void blender_build() {
    prize_row(g_mesh_box, 0xDC3232, 0.90f, 0.60f, 0.90f, 0.0f, 0.30f, 0.0f);
    prize_row(g_mesh_prism12, 0xBEE6F5, 0.80f, 1.20f, 0.80f, 0.0f, 1.20f, 0.0f);
    prize_row(g_mesh_ball, 0xF096BE, 0.60f, 0.50f, 0.60f, 0.0f, 1.00f, 0.0f);
    prize_row(g_mesh_prism12, 0x1E1E22, 0.85f, 0.15f, 0.85f, 0.0f, 1.85f, 0.0f);
}

void cookie_jar_build() {
    prize_row(g_mesh_prism12, 0xF0DCBE, 1.30f, 1.20f, 1.30f, 0.0f, 0.60f, 0.0f);
    // The lid is a flattened ball centred just above the jar's top at 1.20. Its upper 0.25 shows
    // as a dome and the rest is hidden in the jar.
    prize_row(g_mesh_ball, 0xF0DCBE, 1.10f, 0.40f, 1.10f, 0.0f, 1.25f, 0.0f);
    prize_row(g_mesh_ball, 0xDC3232, 0.30f, 0.30f, 0.30f, 0.0f, 1.50f, 0.0f);
    prize_row(g_mesh_prism12, 0x3C78DC, 1.32f, 0.20f, 1.32f, 0.0f, 0.50f, 0.0f, ROW_DETAIL);
}

void salt_shaker_build() {
    prize_row(g_mesh_prism12, 0xF4F2EC, 0.70f, 1.40f, 0.70f, 0.0f, 0.70f, 0.0f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 0.70f, 0.40f, 0.70f, 0.0f, 1.60f, 0.0f);
    prize_row(g_mesh_ball, 0xC8CCD4, 0.70f, 0.40f, 0.70f, 0.0f, 1.60f, 0.0f);
    // X and Z are read with the same index and together give the corners of a 2 by 2 grid of
    // holes, so the two arrays must keep matching order and length.
    const float X[4] = {-0.08f, 0.08f, -0.08f, 0.08f};
    const float Z[4] = {-0.08f, -0.08f, 0.08f, 0.08f};
    for (int i = 0; i < 4; i++)
        prize_row(g_mesh_box, 0x1E1E22, 0.06f, 0.05f, 0.06f, X[i], 1.82f, Z[i], ROW_DETAIL);
}

void pepper_mill_build() {
    prize_row(g_mesh_prism12, 0x825432, 0.60f, 1.60f, 0.60f, 0.0f, 0.80f, 0.0f);
    prize_row(g_mesh_prism8, 0x825432, 0.50f, 0.30f, 0.50f, 0.0f, 1.75f, 0.0f);
    prize_row(g_mesh_ball, 0x825432, 0.20f, 0.20f, 0.20f, 0.0f, 1.95f, 0.0f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 0.62f, 0.15f, 0.62f, 0.0f, 0.50f, 0.0f, ROW_DETAIL);
}

void soup_pot_build() {
    prize_row(g_mesh_prism12, 0xC8CCD4, 1.80f, 1.10f, 1.80f, 0.0f, 0.55f, 0.0f);
    prize_row(g_mesh_prism12, 0xC8CCD4, 1.85f, 0.12f, 1.85f, 0.0f, 1.15f, 0.0f);
    prize_row(g_mesh_ball, 0x1E1E22, 0.30f, 0.20f, 0.30f, 0.0f, 1.25f, 0.0f);
    prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.12f, 0.20f, -1.00f, 0.95f, 0.0f);
    // Each side handle spans 0.85 to 1.15 from the centre, so it is set 0.05 into the pot's wall
    // at 0.90.
    prize_row(g_mesh_box, 0x1E1E22, 0.30f, 0.12f, 0.20f, 1.00f, 0.95f, 0.0f);
}

void egg_cup_build() {
    prize_row(g_mesh_prism8, 0x3C78DC, 0.80f, 0.50f, 0.80f, 0.0f, 0.25f, 0.0f);
    // The stem spans 0.45 to 0.75, overlapping the foot below and the cup above by 0.05 each.
    prize_row(g_mesh_prism8, 0x3C78DC, 0.30f, 0.30f, 0.30f, 0.0f, 0.60f, 0.0f);
    prize_row(g_mesh_prism12, 0x3C78DC, 0.80f, 0.40f, 0.80f, 0.0f, 0.90f, 0.0f);
    prize_row(g_mesh_ball, 0xF4F2EC, 0.70f, 0.90f, 0.70f, 0.0f, 1.30f, 0.0f);
}

void cheese_wedge_build() {
    prize_row(g_mesh_wedge, 0xFAD228, 1.60f, 1.00f, 1.20f, 0.0f, 0.50f, 0.0f);
    const float X[3] = {-0.50f, -0.05f, 0.40f};
    // Y and Z share the row index: the lower holes sit forward at z = 0.30 and the upper ones back
    // at 0.05, following the slope. Edit them as pairs.
    const float Y[2] = {0.35f, 0.65f};
    const float Z[2] = {0.30f, 0.05f};
    for (int row = 0; row < 2; row++)
        for (int k = 0; k < 3; k++)
            prize_row(g_mesh_prism12, 0xDCB41E, 0.20f, 0.06f, 0.20f, X[k], Y[row], Z[row]);
}

void bread_loaf_build() {
    prize_row(g_mesh_box, 0xC88C46, 1.80f, 0.50f, 1.00f, 0.0f, 0.25f, 0.0f);
    // Sizes apply before the turn: the 1.80 becomes the loaf's length along x, matching the base,
    // and the 1.00 becomes its height, so the crust peaks at 1.05.
    prize_row_turned(g_mesh_prism12, 0xBE7837, 1.00f, 1.80f, 0.90f, 0.0f, 0.55f, 0.0f,
                     0.0f, 0.0f, PRIZE_QUARTER);
    // The cuts fall at x = -0.60, -0.20, 0.20 and 0.60, centred on the loaf, and all take the same
    // slant of 0.5.
    for (int i = 0; i < 4; i++)
        prize_row_turned(g_mesh_box, 0xF0D296, 0.08f, 0.04f, 0.70f, -0.60f + 0.40f * (float)i, 1.00f, 0.0f,
                         0.5f, 0.0f, 0.0f);
}

void milk_carton_build() {
    prize_row(g_mesh_box, 0xF4F2EC, 1.00f, 1.40f, 1.00f, 0.0f, 0.70f, 0.0f);
    // The carton body ends at 1.40 and the 0.50 tall roof starts there; a change to the body's
    // height must shift this centre too.
    prize_row(g_mesh_roof, 0xF4F2EC, 1.00f, 0.50f, 1.00f, 0.0f, 1.65f, 0.0f);
    prize_row(g_mesh_box, 0x3C78DC, 1.02f, 0.50f, 1.02f, 0.0f, 0.80f, 0.0f, ROW_DETAIL);
    prize_row(g_mesh_box, 0x3C78DC, 0.30f, 0.20f, 0.15f, 0.0f, 1.90f, 0.20f);
}

// Every pickle leans by the same 0.1, wherever it stands in the jar.
void pickle_jar_build() {
    prize_row(g_mesh_prism12, 0xC8E6D2, 1.10f, 1.60f, 1.10f, 0.0f, 0.80f, 0.0f);
    for (int i = 0; i < 4; i++) {
        // A quarter turn per pickle. At 0.25 from the centre with a radius of 0.175, they stay
        // inside the jar's radius of 0.55.
        float a = 1.5708f * (float)i;
        prize_row_turned(g_mesh_ball, 0x5A8C32, 0.35f, 1.00f, 0.35f,
                         0.25f * sinf(a), 0.70f, 0.25f * cosf(a), 0.0f, 0.0f, 0.1f);
    }
    prize_row(g_mesh_prism12, 0xECBE3C, 1.15f, 0.25f, 1.15f, 0.0f, 1.70f, 0.0f);
}

}  // namespace

// This switch is the only link between a prize number and its builder, so reordering the functions
// above is harmless but renumbering a case changes which prize appears. Builders return nothing;
// their output goes through the row calls. A number outside 128..159 reaches default and adds no
// rows, with no error reported.
void prizes_128_159_build(int prize) {
    switch (prize) {
        case 128: flower_pot_build(); break;
        case 129: watering_can_build(); break;
        case 130: sunflower_build(); break;
        case 131: tulip_build(); break;
        case 132: cactus_pot_build(); break;
        case 133: birdhouse_build(); break;
        case 134: wheelbarrow_build(); break;
        case 135: mushroom_build(); break;
        case 136: pinecone_build(); break;
        case 137: beehive_build(); break;
        case 138: butterfly_build(); break;
        case 139: snail_build(); break;
        case 140: ladybug_build(); break;
        case 141: bird_bath_build(); break;
        case 142: scarecrow_build(); break;
        case 143: hose_reel_build(); break;
        case 144: kettle_build(); break;
        case 145: mug_build(); break;
        case 146: toaster_build(); break;
        case 147: frying_pan_build(); break;
        case 148: rolling_pin_build(); break;
        case 149: whisk_build(); break;
        case 150: blender_build(); break;
        case 151: cookie_jar_build(); break;
        case 152: salt_shaker_build(); break;
        case 153: pepper_mill_build(); break;
        case 154: soup_pot_build(); break;
        case 155: egg_cup_build(); break;
        case 156: cheese_wedge_build(); break;
        case 157: bread_loaf_build(); break;
        case 158: milk_carton_build(); break;
        case 159: pickle_jar_build(); break;
        default: break;
    }
}
